// Keyboard, input method, mouse selection, clipboard, context menu, clearing and scrolling
// of TerminalWidget.
#include "TerminalWidget.h"

#include "ConfigManager.h"
#include "Logging.h"
#include "TerminalBroadcast.h"
#include "TerminalEmulator.h"
#include "TerminalKeys.h"
#include "TerminalLinks.h"
#include "TerminalSearchBar.h"
#include "TerminalView.h"
#include "TranslationManager.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QUrl>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 kDoubleTabMs = 300;

// Where copy on select puts the text and the middle button takes it from: the primary
// selection where the desktop has one.
QClipboard::Mode selectionMode()
{
    return QApplication::clipboard()->supportsSelection() ? QClipboard::Selection : QClipboard::Clipboard;
}

bool copyOnSelect()
{
    return ConfigManager::instance()->globalConfig().copyOnSelect;
}

// The order matters: CRLF pairs are folded first, so "a\r\nb" becomes "a\nb" and not "a\n\nb". Any
// lone CR left after that counts as a line end of its own.
QString normalizeLineEnds(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

// Sends the bytes through localInput as UTF-8 text. An empty sequence, such as a key that
// translates to nothing, emits no signal at all.
void TerminalWidget::emitBytes(const QByteArray &bytes)
{
    if (!bytes.isEmpty())
        emit localInput(QString::fromUtf8(bytes));
}

// Rebuilds every input mode from one JSON state object. Missing keys read as false or empty, so an
// absent or unknown "mouseTracking" name gives MouseTracking::None, and any encoding other than
// exactly "SGR" gives Default. The whole struct then replaces m_inputModes, so no field from an
// earlier state survives.
void TerminalWidget::takeInputModes(const QJsonObject &state)
{
    InputModes modes;
    modes.keys.applicationCursorKeys = state.value(QLatin1String("applicationCursorKeys")).toBool();
    const QString tracking = state.value(QLatin1String("mouseTracking")).toString();
    using TerminalKeys::MouseTracking;
    modes.mouse.tracking = tracking == QLatin1String("x10")     ? MouseTracking::X10
                           : tracking == QLatin1String("vt200") ? MouseTracking::Vt200
                           : tracking == QLatin1String("drag")  ? MouseTracking::Drag
                           : tracking == QLatin1String("any")   ? MouseTracking::Any
                                                                : MouseTracking::None;
    modes.mouse.encoding = state.value(QLatin1String("mouseEncoding")).toString() == QLatin1String("SGR")
                               ? TerminalKeys::MouseEncoding::Sgr
                               : TerminalKeys::MouseEncoding::Default;
    modes.alternateScreen = state.value(QLatin1String("alternateScreen")).toBool();
    modes.bracketedPaste = state.value(QLatin1String("bracketedPaste")).toBool();
    m_inputModes = modes;
}

void TerminalWidget::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // A key with no text and no known code is left unaccepted, so it can still reach the parent
    // widget.
    if (event->text().isEmpty() && key == Qt::Key_unknown) {
        event->ignore();
        return;
    }
    event->accept();

    using TerminalKeys::Action;
    // translateKey decides both the shortcut action and the bytes to send, using the current
    // cursor-key mode. Only Action::Send falls through to the typing path below.
    const TerminalKeys::KeyResult result =
        TerminalKeys::translateKey(key, event->modifiers(), event->text(), inputModes().keys);
    switch (result.action) {
    case Action::Ignore:
        return;
    case Action::Copy:
        copy();
        return;
    case Action::Paste:
        paste();
        return;
    case Action::SelectAll:
        selectAll();
        return;
    case Action::Find:
        openSearch();
        return;
    case Action::ScrollPageUp:
    case Action::ScrollPageDown:
        // Paging is not a Tab, so it also ends a pending double Tab.
        m_tabPending = false;
        scrollPage(result.action == Action::ScrollPageUp ? -1 : 1);
        return;
    case Action::ScrollToTop:
    case Action::ScrollToBottom:
        // Refresh the range first, so that minimum and maximum reflect the current line count
        // before jumping to an end.
        updateScrollBar();
        if (m_scrollBar)
            m_scrollBar->setValue(result.action == Action::ScrollToTop ? m_scrollBar->minimum() : m_scrollBar->maximum());
        return;
    case Action::ZoomIn:
    case Action::ZoomOut:
    case Action::ZoomReset:
        zoom(result.action);
        return;
    case Action::PreviousTab:
    case Action::NextTab:
    case Action::MoveTabLeft:
    case Action::MoveTabRight:
    case Action::NewTab:
    case Action::CloseTab:
        emit tabAction(result.action);
        return;
    case Action::Send:
        break;
    }

    // Menus from the keyboard while Alt+letter belongs to the shell (readline's words).
    if (key == Qt::Key_F10 && !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        && !inputModes().alternateScreen) {
        emit menuRequested();
        return;
    }
    // Other receiving terminals replay the key through typeKey, which translates it under their
    // own modes. This happens before this terminal's reconnect check, so the others get the key
    // even while this one is disconnected.
    if (isBroadcasting()) {
        for (TerminalWidget *receiver : m_broadcast->receivers()) {
            if (receiver != this)
                receiver->typeKey(key, event->modifiers(), event->text());
        }
    }

    // A dropped connection waits for Enter; nothing else typed has anywhere to go.
    if (m_reconnectOffered && !m_connected) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            reconnect();
        return;
    }

    QByteArray bytes = result.bytes;
    // A Tab that arrives within kDoubleTabMs of the previous Tab is sent as two Tabs and forces a
    // full repaint. The timer restarts on every Tab, so a run of quick Tabs keeps doubling; any
    // other key clears the pending state.
    if (bytes == "\t") {
        if (m_tabPending && m_tabTimer.isValid() && m_tabTimer.elapsed() < kDoubleTabMs) {
            bytes = QByteArrayLiteral("\t\t");
            m_fullRepaint = true;
        }
        m_tabPending = true;
        m_tabTimer.restart();
    } else {
        m_tabPending = false;
    }
    // Typing answers the output at the bottom and ends the selection, as in other terminals.
    m_stickToBottom = true;
    // The forced scroll jumps to the bottom even if the user had scrolled up. m_stickToBottom is
    // set first so that later output keeps following.
    scrollToBottom(true);
    clearSelection();
    emitBytes(bytes);
}

// True only when a broadcast group exists and lists this widget as receiving. Key presses,
// input-method commits and pastes all check this before fanning out.
bool TerminalWidget::isBroadcasting() const
{
    return m_broadcast && m_broadcast->isReceiving(this);
}

// Entry point for keys broadcast from another terminal. The translation is the same as for a local
// press, but shortcut actions are dropped and only Send bytes are typed. typeText does not
// broadcast again, and there is no double-Tab handling here.
void TerminalWidget::typeKey(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    if (m_reconnectOffered && !m_connected)
        return;
    const TerminalKeys::KeyResult result = TerminalKeys::translateKey(key, modifiers, text, inputModes().keys);
    if (result.action != TerminalKeys::Action::Send)
        return;
    typeText(QString::fromUtf8(result.bytes));
}

// Sink for text that does not come from this widget's keyboard. Like a keystroke, it jumps to the
// bottom and ends the selection, then emits localInput directly.
void TerminalWidget::typeText(const QString &text)
{
    if (text.isEmpty())
        return;
    m_stickToBottom = true;
    scrollToBottom(true);
    clearSelection();
    emit localInput(text);
}

void TerminalWidget::zoom(TerminalKeys::Action action)
{
    if (!m_view)
        return;
    // This terminal only; the setting stays what it is.
    constexpr int kSmallest = 4;
    constexpr int kLargest = 72;
    const int current = m_view->terminalFont().pointSize();
    // Example: at 11 points, ZoomIn gives 12, ZoomOut gives 10, and ZoomReset gives the configured
    // fontSize. Each result is clamped to 4..72, so ZoomOut at 4 stays at 4.
    const int size = action == TerminalKeys::Action::ZoomIn    ? current + 1
                     : action == TerminalKeys::Action::ZoomOut ? current - 1
                                                               : ConfigManager::instance()->globalConfig().fontSize;
    m_view->setFontSize(qBound(kSmallest, size, kLargest));
}

// direction is -1 for up and +1 for down, and one page is m_visibleRows. Example: with 40 visible
// rows at value 100, a page up sets 60. The scroll bar clamps the value to its range, and its
// valueChanged signal moves the view.
void TerminalWidget::scrollPage(int direction)
{
    updateScrollBar(); // its range may still wait for the coalescing timer
    if (m_scrollBar && m_visibleRows > 0)
        m_scrollBar->setValue(m_scrollBar->value() + direction * m_visibleRows);
}

void TerminalWidget::inputMethodEvent(QInputMethodEvent *event)
{
    // Only committed text is sent; it clears the selection, is mirrored to receivers through
    // typeText, then goes out from here. Preedit-only events send nothing but are still accepted.
    if (!event->commitString().isEmpty()) {
        clearSelection();
        if (isBroadcasting()) {
            for (TerminalWidget *receiver : m_broadcast->receivers()) {
                if (receiver != this)
                    receiver->typeText(event->commitString());
            }
        }
        emitBytes(event->commitString().toUtf8());
    }
    event->accept();
}

QVariant TerminalWidget::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // The view answers in its own coordinates. Translating by its position gives this widget's
    // coordinates, so the candidate window opens at the terminal cursor.
    if (query == Qt::ImCursorRectangle && m_view)
        return m_view->inputMethodQuery(query).toRect().translated(m_view->pos());
    return QWidget::inputMethodQuery(query);
}

bool TerminalWidget::focusNextPrevChild(bool)
{
    // Returning false keeps Tab and Shift+Tab from moving focus away, so they reach keyPressEvent
    // and the shell.
    return false;
}

bool TerminalWidget::eventFilter(QObject *watched, QEvent *event)
{
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Selection

int TerminalWidget::cellWidth() const
{
    // The 10 by 18 pixel fallbacks apply before the view exists or has measured its font, so the
    // cell divisions below never divide by zero.
    return m_view && m_view->cellWidth() > 0 ? m_view->cellWidth() : 10;
}

int TerminalWidget::cellHeight() const
{
    return m_view && m_view->cellHeight() > 0 ? m_view->cellHeight() : 18;
}

QPointF TerminalWidget::viewportPosition(const QPointF &pos) const
{
    return m_view ? m_view->viewport()->mapFrom(this, pos) : pos;
}

QPoint TerminalWidget::cellAt(const QPointF &pos) const
{
    // The row painted under the point; the column boundary nearest to it, as selections start
    // and end between characters.
    const QPointF at = viewportPosition(pos);
    // Example with 10-pixel cells: x=14 rounds to column 1 and x=16 to column 2, so a click on a
    // character's right half starts after it. The row is floored and offset by m_viewportTop to
    // give a scrollback line. Neither value is clamped here; callers clamp with qMax.
    const int col = qRound(at.x() / cellWidth());
    const int row = int(std::floor(at.y() / cellHeight())) + m_viewportTop;
    return QPoint(col, row);
}

// The program gets the mouse when it asked for reports; Shift keeps it for local selection.
bool TerminalWidget::reportMouse(QMouseEvent *event, TerminalKeys::MouseEventKind kind)
{
    if (event->modifiers() & Qt::ShiftModifier)
        return false;
    const TerminalKeys::MouseReport report = inputModes().mouse;
    if (report.tracking == TerminalKeys::MouseTracking::None)
        return false;
    Qt::MouseButton button = event->button();
    // A motion event carries no changing button, so the held button is reported, preferring left,
    // then middle, then right. With nothing held, NoButton goes to encodeMouse as is.
    if (kind == TerminalKeys::MouseEventKind::Move) {
        const Qt::MouseButtons held = event->buttons();
        button = held & Qt::LeftButton     ? Qt::LeftButton
                 : held & Qt::MiddleButton ? Qt::MiddleButton
                 : held & Qt::RightButton  ? Qt::RightButton
                                           : Qt::NoButton;
    }
    // Reports use screen cells clamped to the grid, not the scrollback line that cellAt gives.
    const QPoint cell = screenCellAt(event->position());
    emitBytes(TerminalKeys::encodeMouse(report, kind, button, event->modifiers(), cell.x(), cell.y()));
    event->accept();
    return true;
}

QPoint TerminalWidget::screenCellAt(const QPointF &pos) const
{
    const QPointF at = viewportPosition(pos);
    // Unlike cellAt, both axes are floored and clamped with no viewport offset, because reports
    // address the visible screen. With 80 columns, a point past the right edge is column 79.
    const int col = qBound(0, int(std::floor(at.x() / cellWidth())), qMax(0, m_cols - 1));
    const int row = qBound(0, int(std::floor(at.y() / cellHeight())), qMax(0, m_rows - 1));
    return QPoint(col, row);
}

TerminalWidget::CellLink TerminalWidget::linkAt(const QPointF &pos) const
{
    // Rows here index m_viewportCache directly. Hyperlinks set by the program win over links found
    // in the text.
    const QPointF at = viewportPosition(pos);
    const int row = int(std::floor(at.y() / cellHeight()));
    const int col = int(std::floor(at.x() / cellWidth()));
    if (row < 0 || row >= m_viewportCache.size() || col < 0)
        return {};
    const TermRow &cells = m_viewportCache.at(row);
    // A hyperlink the program put there, when its address is one a browser may open.
    for (const TermLink &hyperlink : cells.links) {
        if (col >= hyperlink.from && col < hyperlink.to)
            return {row + m_viewportTop, hyperlink.from, hyperlink.to, hyperlink.uri,
                    TerminalLinks::isOpenableUrl(hyperlink.uri)};
    }
    // The row as text, with the column of every character.
    QString text;
    // columns maps each character index of text back to its grid cell. Continuation cells are
    // skipped, and a cell of several code units gets one entry per unit. Example: "a" at 0, a wide
    // character at 1 with its continuation at 2, and "b" at 3 give columns [0,1,3]. For col 2,
    // lower_bound lands on index 2, whose column 3 is greater than 2, so there is no link.
    QList<int> columns;
    for (int c = 0; c < cells.size(); ++c) {
        if (cells.at(c).isContinuation())
            continue;
        const QString piece = cells.at(c).hasCharacter() ? cells.text(c) : QStringLiteral(" ");
        for (int k = 0; k < piece.size(); ++k)
            columns << c;
        text += piece;
    }
    const int index = int(std::lower_bound(columns.cbegin(), columns.cend(), col) - columns.cbegin());
    if (index >= columns.size() || columns.at(index) > col)
        return {};
    const TerminalLinks::Link link = TerminalLinks::linkAt(text, index);
    if (!link.isValid())
        return {};
    // The end column is exclusive: the last character's cell plus its width, which is 2 for a wide
    // cell.
    const int last = link.start + link.length - 1;
    return {row + m_viewportTop, columns.at(link.start),
            columns.at(last) + (cells.at(columns.at(last)).isWide() ? 2 : 1), link.target, link.url};
}

void TerminalWidget::setHoverLink(const CellLink &link)
{
    // Only line, start column and target are compared. Motion inside one link therefore changes
    // nothing and causes no repaint.
    if (link.line == m_hoverLink.line && link.startCol == m_hoverLink.startCol && link.target == m_hoverLink.target)
        return;
    m_hoverLink = link;
    // The cursor is a pointing hand over a link and an I-beam otherwise.
    setCursor(link.line >= 0 ? Qt::PointingHandCursor : Qt::IBeamCursor);
    m_fullRepaint = true;
    doRepaint();
}

bool TerminalWidget::isCellInHoveredLink(int line, int col) const
{
    // A hovered link lies on one line; its end column is exclusive.
    return line == m_hoverLink.line && col >= m_hoverLink.startCol && col < m_hoverLink.endCol;
}

void TerminalWidget::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    // Focus is taken on every press, even one that is reported to the program.
    setFocus(Qt::OtherFocusReason);
    // The checks run in order. Ctrl+left click opens a link first; then mouse reporting may take
    // the press. The right button is consumed so only contextMenuEvent acts on it. The middle
    // button pastes the selection clipboard only with copy-on-select on. Any other button but left
    // is left alone.
    if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier)) {
        const CellLink link = linkAt(event->position());
        if (link.url) {
            QDesktopServices::openUrl(QUrl(link.target));
            event->accept();
            return;
        }
    }
    if (reportMouse(event, TerminalKeys::MouseEventKind::Press))
        return;
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    if (event->button() == Qt::MiddleButton && copyOnSelect()) {
        pasteFrom(selectionMode());
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    qCInfo(uiLog) << "Mouse LeftButton is pressed";
    m_selectAllMode = false;
    m_dragging = true;
    // Clicks in quick succession at one place: the second selects a word, the third the
    // whole line, the fourth starts afresh.
    const bool again = m_lastClick.isValid() && m_lastClick.elapsed() < QApplication::doubleClickInterval()
                       && (event->position() - m_lastClickPos).manhattanLength() < QApplication::startDragDistance();
    // Example: m_clicks goes 1 to 2 (word), 2 to 3 (line), then 3 to 3%3+1 = 1, so a fourth quick
    // click starts a character selection again.
    m_clicks = again ? m_clicks % 3 + 1 : 1;
    m_lastClick.start();
    m_lastClickPos = event->position();
    if (m_clicks > 1) {
        m_selectUnit = m_clicks == 2 ? SelectUnit::Word : SelectUnit::Line;
        // The span under the first multi-click stays the anchor. mouseMoveEvent then extends the
        // selection by whole words or lines from it.
        m_anchorSpan = spanAt(event->position(), m_selectUnit);
        selectFrom(m_anchorSpan, m_anchorSpan);
        event->accept();
        return;
    }
    m_selectUnit = SelectUnit::Character;
    const QPoint cell = cellAt(event->position());
    // Negative cells clamp to 0. Both ends start at the anchor, so a click with no drag is an
    // empty selection that mouseReleaseEvent drops.
    m_anchorCol = qMax(0, cell.x());
    m_anchorRow = qMax(0, cell.y());
    m_selStartRow = m_selEndRow = m_anchorRow;
    m_selStartCol = m_selEndCol = m_anchorCol;
    m_selectionActive = true;
    m_fullRepaint = true;
    doRepaint();
    event->accept();
}

void TerminalWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        // With no drag in progress, motion updates the hovered link (only while Ctrl is held) and
        // is passed to reportMouse.
        setHoverLink(event->modifiers() & Qt::ControlModifier ? linkAt(event->position()) : CellLink());
        reportMouse(event, TerminalKeys::MouseEventKind::Move);
        return;
    }
    if (m_selectUnit != SelectUnit::Character) {
        selectFrom(m_anchorSpan, spanAt(event->position(), m_selectUnit));
        event->accept();
        return;
    }
    const QPoint cell = cellAt(event->position());
    const int row = cell.y();
    const int col = cell.x();
    // The anchor stays fixed, and the pointer becomes whichever end comes later in reading order.
    // Example: anchor (5,10) with the pointer at (3,2) gives start (3,2) and end (5,10).
    if (row > m_anchorRow || (row == m_anchorRow && col >= m_anchorCol)) {
        m_selStartRow = m_anchorRow;
        m_selStartCol = m_anchorCol;
        m_selEndRow = row;
        m_selEndCol = col;
    } else {
        m_selStartRow = row;
        m_selStartCol = col;
        m_selEndRow = m_anchorRow;
        m_selEndCol = m_anchorCol;
    }
    m_fullRepaint = true;
    doRepaint();
    event->accept();
}

void TerminalWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // The release that ends a local drag stays local. Otherwise a program that reads the mouse
    // gets the release.
    if (!m_dragging && reportMouse(event, TerminalKeys::MouseEventKind::Release))
        return;
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    // Equal ends mean a click without a drag, so the selection disappears. A real selection goes
    // to the selection clipboard when copy-on-select is on.
    if (m_selEndRow == m_selStartRow && m_selEndCol == m_selStartCol)
        m_selectionActive = false;
    else if (copyOnSelect())
        copyTo(selectionMode());
    m_fullRepaint = true;
    doRepaint();
    event->accept();
}

void TerminalWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Counted with the presses: a double-click event right after a press of the same click
    // (still held) adds nothing.
    if (m_dragging && event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    // In the usual press, release, double-click sequence, the double-click arrives with the button
    // up. It then counts as the next press through mousePressEvent.
    mousePressEvent(event);
}

TerminalSelection::Span TerminalWidget::spanAt(const QPointF &pos, SelectUnit unit) const
{
    const QPointF at = viewportPosition(pos);
    // The line is absolute, the row plus m_viewportTop, and the column is clamped to the grid.
    // Word spans use the configured wordCharacters.
    const int line = qMax(0, int(std::floor(at.y() / cellHeight())) + m_viewportTop);
    const int col = qBound(0, int(std::floor(at.x() / cellWidth())), qMax(0, m_cols - 1));
    if (unit == SelectUnit::Line)
        return TerminalSelection::logicalLineAt(m_screen, line);
    return TerminalSelection::wordAt(m_screen, line, col, ConfigManager::instance()->globalConfig().wordCharacters);
}

void TerminalWidget::selectFrom(const TerminalSelection::Span &anchor, const TerminalSelection::Span &pointer)
{
    const auto before = [](int lineA, int colA, int lineB, int colB) {
        return lineA < lineB || (lineA == lineB && colA < colB);
    };
    const bool pointerFirst = before(pointer.startLine, pointer.startCol, anchor.startLine, anchor.startCol);
    const bool pointerLast = before(anchor.endLine, anchor.endCol, pointer.endLine, pointer.endCol);
    m_selStartRow = pointerFirst ? pointer.startLine : anchor.startLine;
    m_selStartCol = pointerFirst ? pointer.startCol : anchor.startCol;
    m_selEndRow = pointerLast ? pointer.endLine : anchor.endLine;
    m_selEndCol = pointerLast ? pointer.endCol : anchor.endCol;
    m_selectionActive = true;
    m_fullRepaint = true;
    doRepaint();
}

bool TerminalWidget::isCellSelected(int line, int col) const
{
    if (!m_selectionActive || line < m_selStartRow || line > m_selEndRow)
        return false;
    if (line == m_selStartRow && col < m_selStartCol)
        return false;
    if (line == m_selEndRow)
        return col < m_selEndCol;
    return true;
}

bool TerminalWidget::hasSelection() const
{
    // An active selection with equal ends counts as none, except in select-all mode.
    return m_selectionActive
        && (m_selectAllMode || m_selEndRow != m_selStartRow || m_selEndCol != m_selStartCol);
}

void TerminalWidget::selectAll()
{
    // The end column m_cols is exclusive, so every cell of the last line is marked.
    // m_selectAllMode sends text fetching to the emulator's full buffer instead of the grid.
    if (m_totalLines <= 0 || m_cols <= 0)
        return;
    m_selStartRow = 0;
    m_selStartCol = 0;
    m_selEndRow = m_totalLines - 1;
    m_selEndCol = m_cols;
    m_selectionActive = true;
    m_selectAllMode = true;
    m_fullRepaint = true;
    doRepaint();
}

void TerminalWidget::toggleSelectAll()
{
    if (m_selectionActive)
        clearSelection();
    else
        selectAll();
}

void TerminalWidget::clearSelection()
{
    // Returning early avoids a repaint when nothing was selected.
    if (!m_selectionActive)
        return;
    m_selectionActive = false;
    m_selectAllMode = false;
    m_fullRepaint = true;
    doRepaint();
}

void TerminalWidget::fetchSelectedText(QObject *context, std::function<void(const QString &)> done)
{
    // Ordinary selections answer at once from the grid. Select-all is asynchronous: callbacks
    // queue in m_bufferReaders, and only the first one queued starts a read with a new id.
    if (!m_selectionActive || !m_selectAllMode) {
        done(selectedText());
        return;
    }
    // Everything: the scrollback the grid never received lives in the emulator only.
    if (m_bufferReaders.isEmpty())
        m_emulator->readBuffer(++m_bufferReadId);
    m_bufferReaders.append({context, std::move(done)});
}

void TerminalWidget::onBufferText(int id, const QString &text)
{
    // Replies to an older read id are dropped.
    if (id != m_bufferReadId)
        return;
    // The list is swapped out before any callback runs. A callback that fetches again therefore
    // starts a fresh read. A reader whose context tests false is skipped.
    const auto readers = std::exchange(m_bufferReaders, {});
    for (const auto &reader : readers) {
        if (reader.first)
            reader.second(text);
    }
}

QString TerminalWidget::selectedText() const
{
    // Select-all returns empty here; its text comes through fetchSelectedText. Lines outside the
    // cached viewport contribute no characters.
    if (!m_selectionActive || m_selectAllMode)
        return QString();

    static const QRegularExpression trailingSpace(QStringLiteral("\\s+$"));
    const int first = qMax(0, m_selStartRow);
    const int last = qMin(m_selEndRow, m_totalLines - 1);
    QString text;
    for (int line = first; line <= last; ++line) {
        const int cacheIndex = line - m_viewportTop;
        const TermRow cells = cacheIndex >= 0 && cacheIndex < m_viewportCache.size()
                                  ? m_viewportCache.at(cacheIndex)
                                  : TermRow();
        // The first line starts at m_selStartCol, the last stops before m_selEndCol, and middle
        // lines take every cell. Empty cells read as a space so columns keep their spacing.
        const int from = line == first ? qMax(0, m_selStartCol) : 0;
        const int to = qMin<int>(line == last ? m_selEndCol : m_cols, cells.size());
        QString lineText;
        for (int c = from; c < to; ++c) {
            if (cells.at(c).isContinuation())
                continue;
            const QString cellText = cells.text(c);
            lineText += cellText.isEmpty() ? QStringLiteral(" ") : cellText;
        }
        // A row that runs on into the next one (wrapped) is one line of text with it.
        const int nextIndex = cacheIndex + 1;
        // A wrapped next row continues this one. Example: a 100-character command wrapped at 80
        // columns comes back as one line, with no newline and its spaces kept. A row that ends on
        // its own loses trailing whitespace.
        const bool runsOn = line != last && nextIndex >= 0 && nextIndex < m_viewportCache.size()
                            && m_viewportCache.at(nextIndex).wrapped;
        if (!runsOn)
            lineText.remove(trailingSpace);
        text += lineText;
        if (line != last && !runsOn)
            text += QLatin1Char('\n');
    }
    return text;
}

void TerminalWidget::copy()
{
    copyTo(QClipboard::Clipboard);
}

void TerminalWidget::copyTo(QClipboard::Mode mode)
{
    // The lambda captures only the mode, so it needs no widget state when a select-all read
    // answers later.
    fetchSelectedText(this, [mode](const QString &text) {
        if (!text.isEmpty())
            QApplication::clipboard()->setText(text, mode);
    });
    // Select-all mode ends as soon as the request is made.
    m_selectAllMode = false;
}

void TerminalWidget::paste()
{
    pasteFrom(QClipboard::Clipboard);
}

void TerminalWidget::pasteFrom(QClipboard::Mode mode)
{
    // Line ends are normalized before counting lines and sending.
    const QString text = normalizeLineEnds(QApplication::clipboard()->text(mode));
    if (text.isEmpty())
        return;
    // While broadcasting, the receivers list is used as it is, with no skipping of this widget as
    // on the key path.
    const QList<TerminalWidget *> targets = isBroadcasting() ? m_broadcast->receivers() : QList<TerminalWidget *>{this};
    // Without the bracket every line break runs what precedes it at once: asked once for all.
    const bool unbracketed = std::any_of(targets.cbegin(), targets.cend(), [](const TerminalWidget *target) {
        return !target->inputModes().bracketedPaste;
    });
    if (unbracketed && text.contains(QLatin1Char('\n'))) {
        // Example: "a\nb\n" has two breaks and ends with one, giving 2 lines. "a\nb" has one break
        // plus an unterminated last line, also giving 2.
        const qsizetype lines = text.count(QLatin1Char('\n')) + (text.endsWith(QLatin1Char('\n')) ? 0 : 1);
        // The question defaults to No, so pressing Enter on the dialog sends nothing.
        const QMessageBox::StandardButton answer = QMessageBox::question(
            this, tr("确认粘贴"), tr("要粘贴的内容有 %1 行，每一行都会立即作为命令执行。是否发送？").arg(lines),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
    }
    for (TerminalWidget *target : targets)
        target->sendPaste(text);
}

void TerminalWidget::sendPaste(QString text)
{
    // A terminal that is waiting to reconnect drops the paste.
    if (m_reconnectOffered && !m_connected)
        return;
    // In bracketed mode the text is wrapped in the start and end markers, so the program receives
    // it as one pasted block.
    if (inputModes().bracketedPaste) {
        const QString start = QStringLiteral("\x1b[200~");
        const QString end = QStringLiteral("\x1b[201~");
        // A marker inside the text would close the bracket early and run the rest as typed.
        text.remove(start).remove(end);
        text = start + text + end;
    }
    emit localInput(text);
}

void TerminalWidget::contextMenuEvent(QContextMenuEvent *event)
{
    // The right button belongs to a program that reads the mouse; Shift brings the menu back.
    if (event->reason() == QContextMenuEvent::Mouse && !(event->modifiers() & Qt::ShiftModifier)
        && inputModes().mouse.tracking != TerminalKeys::MouseTracking::None)
        return;
    QMenu menu(this);
    // A link under the pointer adds an entry that copies its target to the clipboard.
    const CellLink link = linkAt(event->pos());
    if (link.line >= 0) {
        const QString target = link.target;
        menu.addAction(TranslationManager::translate(QStringLiteral("TerminalWidget"),
                                                     QStringLiteral(QT_TRANSLATE_NOOP("TerminalWidget", "复制链接"))),
                       this, [target] { QApplication::clipboard()->setText(target, QClipboard::Clipboard); });
        menu.addSeparator();
    }
    // The keys are shown beside the entries; the terminal's key table handles them.
    QAction *copyAction = menu.addAction(tr("拷贝"), this, &TerminalWidget::copy);
    copyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    // Copy and copy-and-paste need m_selectionActive, which a select-all also sets.
    copyAction->setEnabled(m_selectionActive);
    menu.addAction(tr("粘贴"), this, &TerminalWidget::paste)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    // Copies to the clipboard, then pastes from it, so the selection is sent back as input.
    QAction *copyPaste = menu.addAction(tr("拷贝并粘贴"), this, [this] {
        copy();
        paste();
    });
    copyPaste->setEnabled(m_selectionActive);
    menu.addAction(tr("全选"), this, &TerminalWidget::selectAll)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    menu.addAction(tr("清空缓冲区"), this, &TerminalWidget::clearScrollback);
    menu.addAction(tr("清空屏幕"), this, &TerminalWidget::clearScreen);
    menu.exec(event->globalPos());
}

void TerminalWidget::clearScreen()
{
    // clearScreen passes false where clearScrollback passes true. Both drop the local row cache
    // and mark it stale.
    m_emulator->clear(false);
    m_viewportCache.clear();
    m_fullRepaint = true;
    m_cacheStale = true;
    doRepaint();
}

void TerminalWidget::clearScrollback()
{
    m_emulator->clear(true);
    m_viewportCache.clear();
    m_fullRepaint = true;
    m_cacheStale = true;
    doRepaint();
}

void TerminalWidget::sendCommandWindowInput(const QString &text)
{
    // Unlike typing, the selection stays and nothing is broadcast. Line ends are normalized before
    // commandWindowInput is emitted.
    if (text.isEmpty())
        return;
    m_stickToBottom = true;
    scrollToBottom(true);
    emit commandWindowInput(normalizeLineEnds(text));
}

// ---------------------------------------------------------------------------------------------
// Scrolling

void TerminalWidget::initScrollBar()
{
    // The bar is a child of this widget and is placed by hand in updateScrollBarGeometry. Its
    // valueChanged signal drives all scrolling of the view.
    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    m_scrollBar->show();
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &TerminalWidget::onScrollBarValueChanged);
    updateScrollBarGeometry();
}

void TerminalWidget::resizeEvent(QResizeEvent *event)
{
    // The scroll bar and search bar are positioned against the widget's edges, so each resize
    // places them again.
    QWidget::resizeEvent(event);
    if (m_scrollBar)
        updateScrollBarGeometry();
    placeSearchBar();
    updateBroadcastMarker();
}

// ---------------------------------------------------------------------------------------------
// Find

void TerminalWidget::openSearch()
{
    // The bar is created on the first open, so its connections are made only once. Closing it
    // clears the matches and their highlight and hands focus back to the terminal.
    if (!m_searchBar) {
        m_searchBar = new TerminalSearchBar(this);
        // Text and case are read again on each change, so every edit starts a new search.
        const auto search = [this] { find(m_searchBar->text(), m_searchBar->caseSensitive()); };
        connect(m_searchBar, &TerminalSearchBar::searchChanged, this, search);
        connect(m_searchBar, &TerminalSearchBar::previousRequested, this, &TerminalWidget::findPrevious);
        connect(m_searchBar, &TerminalSearchBar::nextRequested, this, &TerminalWidget::findNext);
        connect(m_searchBar, &TerminalSearchBar::closed, this, [this] {
            m_matches.clear();
            m_matchIndex = -1;
            m_fullRepaint = true;
            doRepaint();
            activateTerminal();
        });
    }
    placeSearchBar();
    m_searchBar->open();
}

void TerminalWidget::placeSearchBar()
{
    if (!m_searchBar)
        return;
    const int barWidth = m_scrollBar ? m_scrollBar->width() : 0;
    // The width is the size hint plus 120, capped at the widget width minus the bar and 8 pixels,
    // and never capped below 200. Example: hint 300, widget 600, bar 15 gives min(420, max(200,
    // 577)) = 420, placed 4 pixels below the top and 4 left of the bar.
    const QSize size(qMin(m_searchBar->sizeHint().width() + 120, qMax(200, width() - barWidth - 8)),
                     m_searchBar->sizeHint().height());
    m_searchBar->setGeometry(width() - barWidth - 4 - size.width(), 4, size.width(), size.height());
}

void TerminalWidget::find(const QString &text, bool caseSensitive)
{
    // The emulator searches its whole buffer; only the answer to the latest question counts.
    ++m_searchId;
    // Empty text skips the emulator and clears results at once. The id is still bumped, so any
    // answer still on its way is ignored.
    if (!text.isEmpty()) {
        m_emulator->find(m_searchId, text, caseSensitive);
        return;
    }
    onFound(m_searchId, QJsonArray());
}

void TerminalWidget::onFound(int id, const QJsonArray &found)
{
    // Answers to superseded searches are dropped.
    if (id != m_searchId)
        return;
    m_matches.clear();
    for (const QJsonValue &value : found) {
        // Each match is four numbers: row, column, end row and end column, with the end exclusive
        // as the selection uses it.
        const QJsonArray m = value.toArray();
        m_matches.append({m.at(0).toInt(), m.at(1).toInt(), m.at(2).toInt(), m.at(3).toInt()});
    }
    // The newest output is nearest: start at the bottom and go up from there.
    m_matchIndex = int(m_matches.size()) - 1;
    showMatch();
    emit searchFinished();
}

bool TerminalWidget::isCellMatched(int line, int col) const
{
    // Binary search keeps per-cell painting cheap. Example: matches (1,0)-(1,3) and (5,2)-(5,6).
    // For cell (5,4), the first match ending after it is the second, which starts at (5,2), so the
    // cell is matched. For cell (3,0) the same match starts after the cell, so it is not.
    if (m_matches.isEmpty())
        return false;
    // The first match that ends after this cell; matches run top to bottom and do not overlap.
    const auto it = std::lower_bound(m_matches.cbegin(), m_matches.cend(), std::make_pair(line, col),
                                     [](const SearchMatch &m, const std::pair<int, int> &cell) {
                                         return m.endRow < cell.first
                                                || (m.endRow == cell.first && m.endCol <= cell.second);
                                     });
    if (it == m_matches.cend())
        return false;
    return it->row < line || (it->row == line && it->col <= col);
}

void TerminalWidget::findPrevious()
{
    if (m_matches.isEmpty())
        return;
    // The index wraps around. Example: with 5 matches, previous from 0 gives 4, and next from 4
    // gives 0.
    m_matchIndex = (m_matchIndex - 1 + int(m_matches.size())) % int(m_matches.size());
    showMatch();
}

void TerminalWidget::findNext()
{
    if (m_matches.isEmpty())
        return;
    m_matchIndex = (m_matchIndex + 1) % int(m_matches.size());
    showMatch();
}

// Selects the current match and scrolls it into view, about the middle when it was away.
void TerminalWidget::showMatch()
{
    if (m_searchBar)
        m_searchBar->setResult(m_matchIndex, int(m_matches.size()));
    if (m_matchIndex < 0) {
        clearSelection();
        return;
    }
    const SearchMatch &match = m_matches.at(m_matchIndex);
    updateScrollBar();
    if (m_scrollBar && m_visibleRows > 0
        && (match.row < m_viewportTop || match.endRow >= m_viewportTop + m_visibleRows))
        m_scrollBar->setValue(match.row - m_visibleRows / 2);
    m_selStartRow = match.row;
    m_selStartCol = match.col;
    m_selEndRow = match.endRow;
    m_selEndCol = match.endCol;
    m_selectionActive = true;
    // The match becomes an ordinary selection, so copy takes exactly its text.
    m_selectAllMode = false;
    m_fullRepaint = true;
    doRepaint();
}

void TerminalWidget::updateScrollBarGeometry()
{
    if (!m_scrollBar)
        return;
    const int barWidth = m_scrollBar->sizeHint().width();
    // The bar spans the full height at the right edge and is raised above the view.
    m_scrollBar->setGeometry(width() - barWidth, 0, barWidth, height());
    m_scrollBar->raise();
    if (!m_view)
        return;
    // The view is told the bar width.
    m_view->setScrollBarWidth(barWidth);
    // Integer division ignores a partial row: 500 pixels at 18 per row gives 27 rows.
    m_visibleRows = m_view->viewport()->height() / cellHeight();
    // Blocking signals keeps these programmatic changes out of onScrollBarValueChanged. The bar
    // only mirrors m_viewportTop here and must not send a scroll request to the emulator.
    const QSignalBlocker block(m_scrollBar);
    m_scrollBar->setPageStep(m_visibleRows);
    // The value is the top line, so the maximum is the line count minus the visible rows: 1000
    // lines with 27 visible gives 973.
    m_scrollBar->setMaximum(qMax(0, m_totalLines - m_visibleRows));
    m_scrollBar->setValue(m_viewportTop);
}

void TerminalWidget::updateScrollBar()
{
    if (!m_scrollBar || !m_view)
        return;
    m_visibleRows = m_view->viewport()->height() / cellHeight();
    if (m_visibleRows <= 0)
        return;
    // The m_last copies make repeated calls a no-op when nothing has changed since the last
    // update.
    if (m_visibleRows == m_lastVisibleRows && m_totalLines == m_lastTotalLines
        && m_viewportTop == m_lastViewportTop)
        return;
    m_lastVisibleRows = m_visibleRows;
    m_lastTotalLines = m_totalLines;
    m_lastViewportTop = m_viewportTop;
    const QSignalBlocker block(m_scrollBar);
    m_scrollBar->setPageStep(m_visibleRows);
    m_scrollBar->setMaximum(qMax(0, m_totalLines - m_visibleRows));
    if (m_scrollBar->value() != m_viewportTop)
        m_scrollBar->setValue(m_viewportTop);
}

void TerminalWidget::requestScrollBarUpdate()
{
    // m_scrollBarUpdatePending stays set until doScrollBarUpdate clears it. Requests made before
    // then do not start the timer again.
    if (m_scrollBarUpdatePending)
        return;
    m_scrollBarUpdatePending = true;
    m_scrollBarTimer.start();
}

void TerminalWidget::doScrollBarUpdate()
{
    m_scrollBarUpdatePending = false;
    updateScrollBarGeometry();
    updateScrollBar();
}

void TerminalWidget::wheelEvent(QWheelEvent *event)
{
    // The event is accepted even when nothing happens, so the wheel never scrolls a parent widget.
    event->accept();
    const int delta = event->angleDelta().y();
    if (delta == 0)
        return;
    const InputModes modes = inputModes();
    const bool report = modes.mouse.tracking != TerminalKeys::MouseTracking::None
                        && !(event->modifiers() & Qt::ShiftModifier);
    // A program that reads the mouse gets one report per notch; everything else moves by the
    // desktop's lines per notch. Touchpads and fine wheels send parts of a notch: they add up.
    const int perNotch = report ? 1 : qMax(1, QApplication::wheelScrollLines());
    // A change of direction discards what was left over from the other direction. Example with 3
    // lines per notch: a touchpad delta of 40 adds 120, which is 1 step with 0 left over. A delta
    // of -50 adds -150, which is -1 step with -30 left over.
    if ((m_wheelRemainder > 0) != (delta > 0))
        m_wheelRemainder = 0;
    m_wheelRemainder += delta * perNotch;
    const int steps = m_wheelRemainder / 120; // positive: towards older lines
    m_wheelRemainder -= steps * 120;
    if (steps == 0)
        return;

    if (report) {
        const QPoint cell = screenCellAt(event->position());
        const auto kind = steps > 0 ? TerminalKeys::MouseEventKind::WheelUp : TerminalKeys::MouseEventKind::WheelDown;
        const QByteArray one = TerminalKeys::encodeMouse(modes.mouse, kind, Qt::NoButton, event->modifiers(),
                                                         cell.x(), cell.y());
        // One encoded report is repeated once per step.
        emitBytes(one.repeated(qAbs(steps)));
        return;
    }
    if (modes.alternateScreen) {
        // A full-screen program without mouse reports has no history to scroll: it gets arrows.
        const int key = steps > 0 ? Qt::Key_Up : Qt::Key_Down;
        // The arrow bytes follow the current cursor-key mode, so an application-mode program gets
        // the form it expects.
        const QByteArray arrow = TerminalKeys::translateKey(key, Qt::NoModifier, QString(), modes.keys).bytes;
        emitBytes(arrow.repeated(qAbs(steps)));
        return;
    }
    // Positive steps mean older lines, so the bar value goes down. setValue then moves the view
    // through onScrollBarValueChanged.
    if (m_scrollBar)
        m_scrollBar->setValue(m_scrollBar->value() - steps);
    m_fullRepaint = true;
    requestRepaint();
    requestScrollBarUpdate();
}

void TerminalWidget::onScrollBarValueChanged(int value)
{
    // Scrolling up from the view lets go of the bottom. Reaching the bar's last position sticks to
    // it again, so new output is followed.
    if (!m_view || value == m_viewportTop)
        return;
    if (value < m_viewportTop)
        m_stickToBottom = false;
    if (value >= qMax(0, m_totalLines - m_visibleRows))
        m_stickToBottom = true;
    // The view moves at once; the emulator's change message after it brings lines the grid lacks.
    m_viewportTop = qBound(0, value, qMax(0, m_totalLines - qMax(1, m_rows)));
    // The top is clamped against the engine's row count m_rows, and at least one row.
    // m_scrollsInFlight counts requests the emulator has not yet answered; scrollToBottom consults
    // it.
    ++m_scrollsInFlight;
    m_emulator->scrollToLine(m_viewportTop);
    m_fullRepaint = true;
    requestRepaint();
}

void TerminalWidget::scrollToBottom(bool force)
{
    // Without force, this acts only while the view sticks to the bottom.
    if (!force && !m_stickToBottom)
        return;
    // The engine's bottom is its line count minus its own row count; the view's row count
    // differs from it while the view is hidden or a resize is on its way.
    const int pageRows = m_rows > 0 ? m_rows : m_visibleRows;
    const int bottom = qMax(0, m_totalLines - pageRows);
    // The emulator is asked only when its viewport is elsewhere or a scroll is still pending, so
    // repeated calls at the bottom send nothing. Example: 1000 lines and 24 rows give a bottom of
    // 976.
    if (m_engineViewportY != bottom || m_scrollsInFlight > 0) {
        ++m_scrollsInFlight;
        m_emulator->scrollToBottom();
    }
    if (bottom == m_viewportTop)
        return;
    m_viewportTop = bottom;
    if (m_scrollBar) {
        // Blocking signals stops this move from going back through onScrollBarValueChanged and
        // sending a second scroll request.
        const QSignalBlocker block(m_scrollBar);
        m_scrollBar->setValue(bottom);
    }
    m_fullRepaint = true;
    requestRepaint();
}
