// Keyboard, input method, mouse selection, clipboard, context menu, clearing and scrolling
// of TerminalWidget.
#include "TerminalWidget.h"

#include "Logging.h"
#include "QuickJSWrapper.h"
#include "TerminalView.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>

namespace {

constexpr qint64 kDoubleTabMs = 300;

// Fixed sequences of the keys that do not send their text.
QByteArray keySequence(int key)
{
    switch (key) {
    case Qt::Key_Escape: return QByteArrayLiteral("\x1b");
    case Qt::Key_Backspace: return QByteArrayLiteral("\x7f");
    case Qt::Key_Insert: return QByteArrayLiteral("\x1b[2~");
    case Qt::Key_Delete: return QByteArrayLiteral("\x1b[3~");
    case Qt::Key_Home: return QByteArrayLiteral("\x1b[H");
    case Qt::Key_End: return QByteArrayLiteral("\x1b[F");
    case Qt::Key_Left: return QByteArrayLiteral("\x1b[D");
    case Qt::Key_Up: return QByteArrayLiteral("\x1b[A");
    case Qt::Key_Right: return QByteArrayLiteral("\x1b[C");
    case Qt::Key_Down: return QByteArrayLiteral("\x1b[B");
    case Qt::Key_PageUp: return QByteArrayLiteral("\x1b[5~");
    case Qt::Key_PageDown: return QByteArrayLiteral("\x1b[6~");
    case Qt::Key_F1: return QByteArrayLiteral("\x1bOP");
    case Qt::Key_F2: return QByteArrayLiteral("\x1bOQ");
    case Qt::Key_F3: return QByteArrayLiteral("\x1bOR");
    case Qt::Key_F4: return QByteArrayLiteral("\x1bOS");
    case Qt::Key_F5: return QByteArrayLiteral("\x1b[15~");
    case Qt::Key_F6: return QByteArrayLiteral("\x1b[17~");
    case Qt::Key_F7: return QByteArrayLiteral("\x1b[18~");
    case Qt::Key_F8: return QByteArrayLiteral("\x1b[19~");
    case Qt::Key_F9: return QByteArrayLiteral("\x1b[20~");
    case Qt::Key_F10: return QByteArrayLiteral("\x1b[21~");
    case Qt::Key_F11: return QByteArrayLiteral("\x1b[23~");
    case Qt::Key_F12: return QByteArrayLiteral("\x1b[24~");
    default: return QByteArray();
    }
}

QString normalizeLineEnds(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

void TerminalWidget::emitBytes(const QByteArray &bytes)
{
    if (!bytes.isEmpty())
        emit localInput(QString::fromUtf8(bytes));
}

void TerminalWidget::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (event->text().isEmpty() && key == Qt::Key_unknown) {
        event->ignore();
        return;
    }
    event->accept();
    const Qt::KeyboardModifiers mods = event->modifiers();

    if ((mods & Qt::ShiftModifier) && key == Qt::Key_Insert) {
        paste();
        return;
    }

    if (mods & Qt::ControlModifier) {
        if (key == Qt::Key_C) {
            if (hasSelection()) {
                copy();
            } else {
                m_tabPending = false;
                emitBytes(QByteArray(1, '\x03'));
            }
        } else if (key == Qt::Key_V) {
            paste();
        } else if (key == Qt::Key_A) {
            selectAll();
        } else if (key >= Qt::Key_B && key <= Qt::Key_Z) {
            m_tabPending = false;
            emitBytes(QByteArray(1, char(key - Qt::Key_A + 1)));
        }
        return;
    }

    QByteArray bytes;
    switch (key) {
    case Qt::Key_Tab:
        if (m_tabPending && m_tabTimer.isValid() && m_tabTimer.elapsed() < kDoubleTabMs) {
            bytes = QByteArrayLiteral("\t\t");
            m_fullRepaint = true;
        } else {
            bytes = QByteArrayLiteral("\t");
        }
        m_tabPending = true;
        m_tabTimer.restart();
        emitBytes(bytes);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_stickToBottom = true;
        scrollToBottom(true);
        bytes = QByteArrayLiteral("\r");
        break;
    case Qt::Key_PageUp:
        updateScrollBar(); // its range may still wait for the coalescing timer
        if (m_visibleRows < m_totalLines && m_viewportTop > 0) {
            m_tabPending = false;
            if (m_scrollBar)
                m_scrollBar->setValue(qMax(0, m_viewportTop - m_visibleRows));
            return;
        }
        bytes = keySequence(key);
        break;
    case Qt::Key_PageDown:
        updateScrollBar();
        if (m_visibleRows < m_totalLines && m_viewportTop < m_totalLines - m_visibleRows) {
            m_tabPending = false;
            if (m_scrollBar)
                m_scrollBar->setValue(qMin(m_totalLines, m_viewportTop + m_visibleRows));
            return;
        }
        bytes = keySequence(key);
        break;
    default:
        bytes = keySequence(key);
        if (bytes.isEmpty())
            bytes = event->text().toUtf8();
        break;
    }
    if (bytes.isEmpty())
        return;
    m_tabPending = false;
    emitBytes(bytes);
}

void TerminalWidget::inputMethodEvent(QInputMethodEvent *event)
{
    if (!event->commitString().isEmpty())
        emitBytes(event->commitString().toUtf8());
    event->accept();
}

QVariant TerminalWidget::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImCursorRectangle)
        return QRect(0, 0, 1, fontMetrics().height());
    return QWidget::inputMethodQuery(query);
}

bool TerminalWidget::focusNextPrevChild(bool)
{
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
    return m_view && m_view->cellWidth() > 0 ? m_view->cellWidth() : 10;
}

int TerminalWidget::cellHeight() const
{
    return m_view && m_view->cellHeight() > 0 ? m_view->cellHeight() : 18;
}

QPoint TerminalWidget::cellAt(const QPointF &pos) const
{
    const int col = qRound(pos.x() / cellWidth());
    const int row = qRound(pos.y() / cellHeight()) + m_viewportTop;
    return QPoint(col, row);
}

void TerminalWidget::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    setFocus(Qt::OtherFocusReason);
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    qCInfo(uiLog) << "Mouse LeftButton is pressed";
    m_selectAllMode = false;
    m_dragging = true;
    const QPoint cell = cellAt(event->position());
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
    if (!m_dragging)
        return;
    const QPoint cell = cellAt(event->position());
    const int row = cell.y();
    const int col = cell.x();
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
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    if (m_selEndRow == m_selStartRow && m_selEndCol == m_selStartCol)
        m_selectionActive = false;
    m_fullRepaint = true;
    doRepaint();
    event->accept();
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
    return m_selectionActive
        && (m_selectAllMode || m_selEndRow != m_selStartRow || m_selEndCol != m_selStartCol);
}

void TerminalWidget::selectAll()
{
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
    if (!m_selectionActive)
        return;
    m_selectionActive = false;
    m_selectAllMode = false;
    m_fullRepaint = true;
    doRepaint();
}

QString TerminalWidget::selectedText()
{
    if (!m_selectionActive)
        return QString();
    qCInfo(uiLog) << "selectAll flag:" << m_selectAllMode << " active:" << m_selectionActive;

    if (m_selectAllMode) {
        const QString dump = m_engine ? m_engine->evalString("TerminalCore.dumpBuffer()") : QString();
        QString text;
        const QJsonArray lines = QJsonDocument::fromJson(dump.toUtf8()).array();
        for (const QJsonValue &line : lines)
            text += line.toString() + QLatin1Char('\n');
        return text;
    }

    static const QRegularExpression trailingSpace(QStringLiteral("\\s+$"));
    const int first = qMax(0, m_selStartRow);
    const int last = qMin(m_selEndRow, m_totalLines - 1);
    QString text;
    for (int line = first; line <= last; ++line) {
        const int cacheIndex = line - m_viewportTop;
        const TermRow cells = cacheIndex >= 0 && cacheIndex < m_viewportCache.size()
                                  ? m_viewportCache.at(cacheIndex)
                                  : TermRow();
        const int from = line == first ? qMax(0, m_selStartCol) : 0;
        const int to = qMin<int>(line == last ? m_selEndCol : m_cols, cells.size());
        QString lineText;
        for (int c = from; c < to; ++c) {
            const TermCell &cell = cells.at(c);
            if (cell.isContinuation)
                continue;
            lineText += cell.ch.isEmpty() ? QStringLiteral(" ") : cell.ch;
        }
        lineText.remove(trailingSpace);
        text += lineText;
        if (line != last)
            text += QLatin1Char('\n');
    }
    return text;
}

void TerminalWidget::copy()
{
    const QString text = selectedText();
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text, QClipboard::Clipboard);
    m_selectAllMode = false;
}

void TerminalWidget::paste()
{
    const QString text = QApplication::clipboard()->text(QClipboard::Clipboard);
    if (text.isEmpty())
        return;
    emit localInput(normalizeLineEnds(text));
}

void TerminalWidget::contextMenuEvent(QContextMenuEvent *event)
{
    const auto tr = [](const char *key) { return QCoreApplication::translate("MainWindow", key); };
    QMenu menu(this);
    QAction *copyAction = menu.addAction(tr("拷贝"), this, &TerminalWidget::copy);
    copyAction->setEnabled(m_selectionActive);
    menu.addAction(tr("粘贴"), this, &TerminalWidget::paste);
    QAction *copyPaste = menu.addAction(tr("拷贝并粘贴"), this, [this] {
        copy();
        paste();
    });
    copyPaste->setEnabled(m_selectionActive);
    menu.addAction(tr("全选"), this, &TerminalWidget::selectAll);
    menu.addAction(tr("清空缓冲区"), this, &TerminalWidget::clearScrollback);
    menu.addAction(tr("清空屏幕"), this, &TerminalWidget::clearScreen);
    menu.exec(event->globalPos());
}

void TerminalWidget::clearScreen()
{
    if (m_engine)
        m_engine->eval("term.clear();");
    m_viewportCache.clear();
    m_fullRepaint = true;
    m_cacheStale = true;
    doRepaint();
}

void TerminalWidget::clearScrollback()
{
    if (m_engine)
        m_engine->eval("term.write('\\x1b[3J'); term.clear();");
    m_viewportCache.clear();
    m_fullRepaint = true;
    m_cacheStale = true;
    doRepaint();
}

void TerminalWidget::sendCommandWindowInput(const QString &text)
{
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
    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    m_scrollBar->show();
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &TerminalWidget::onScrollBarValueChanged);
    updateScrollBarGeometry();
}

void TerminalWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_scrollBar)
        updateScrollBarGeometry();
}

void TerminalWidget::updateScrollBarGeometry()
{
    if (!m_scrollBar)
        return;
    const int barWidth = m_scrollBar->sizeHint().width();
    m_scrollBar->setGeometry(width() - barWidth, 0, barWidth, height());
    m_scrollBar->raise();
    if (!m_view)
        return;
    m_visibleRows = m_view->viewport()->height() / cellHeight();
    const QSignalBlocker block(m_scrollBar);
    m_scrollBar->setPageStep(m_visibleRows);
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
    if (m_scrollBar)
        m_scrollBar->setValue(m_scrollBar->value() - event->angleDelta().y() / 120);
    m_fullRepaint = true;
    requestRepaint();
    requestScrollBarUpdate();
    event->accept();
}

void TerminalWidget::onScrollBarValueChanged(int value)
{
    if (!m_view || !m_engine || value == m_viewportTop)
        return;
    if (value < m_viewportTop)
        m_stickToBottom = false;
    if (value >= qMax(0, m_totalLines - m_visibleRows))
        m_stickToBottom = true;
    m_engine->eval(QStringLiteral("globalThis.scrollBy(%1);").arg(value - m_viewportTop).toUtf8());
    // The engine clamps the scroll; its viewport top is the one the next flush refers to.
    getViewportY();
    m_fullRepaint = true;
    requestRepaint();
}

void TerminalWidget::scrollToBottom(bool force)
{
    if (!force && !m_stickToBottom)
        return;
    if (m_engine)
        m_engine->eval("globalThis.scrollToBottom();");
    // The engine's bottom is its line count minus its own row count; the view's row count
    // differs from it while the view is hidden or a resize is on its way.
    const int pageRows = m_rows > 0 ? m_rows : m_visibleRows;
    const int bottom = qMax(0, m_totalLines - pageRows);
    if (bottom == m_viewportTop)
        return;
    m_viewportTop = bottom;
    if (m_scrollBar) {
        const QSignalBlocker block(m_scrollBar);
        m_scrollBar->setValue(bottom);
    }
    m_fullRepaint = true;
    requestRepaint();
}
