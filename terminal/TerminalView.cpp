#include "TerminalView.h"

#include "ConfigManager.h"
#include "Logging.h"
#include "TerminalWidget.h"

#include <QFontDatabase>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>

const QColor TerminalView::kBackground(250, 248, 240);
const QColor TerminalView::kText(40, 40, 40);
const QColor TerminalView::kSelection(180, 210, 255);

TerminalView::TerminalView(TerminalWidget *terminal, QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_terminal(terminal)
    , m_metrics(QFont())
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setFocusPolicy(Qt::StrongFocus);
    // Moves without a button pressed reach programs that asked for every mouse move.
    viewport()->setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_font.setFamily(QStringLiteral("Lucida Console"));
    m_font.setPointSize(qMax(1, ConfigManager::instance()->globalConfig().fontSize));
    m_font.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    viewport()->setFont(m_font);
    computeCellMetrics();

    setFrameShape(QFrame::NoFrame);
    setLineWidth(0);
    viewport()->setContentsMargins(8, 8, 8, 8);

    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::All, QPalette::Base, QColor(255, 250, 240));
    pal.setColor(QPalette::All, QPalette::Text, Qt::black);
    viewport()->setPalette(pal);
    viewport()->setAutoFillBackground(true);

    if (m_terminal)
        connect(m_terminal, &TerminalWidget::rowsDirty, this, &TerminalView::updateRows);
}

void TerminalView::computeCellMetrics()
{
    m_metrics = QFontMetrics(m_font);
    m_cellWidth = m_metrics.horizontalAdvance(QLatin1Char('M'));
    m_cellHeight = m_metrics.height();
    m_ascent = m_metrics.ascent();
}

void TerminalView::updateAndEmitPtySize()
{
    if (m_cellWidth <= 0 || m_cellHeight <= 0)
        return;
    m_cols = viewport()->width() / m_cellWidth;
    m_rows = viewport()->height() / m_cellHeight;
    qCInfo(uiLog) << "TerminalView size:" << m_cols << "x" << m_rows;
    emit ptyResizeRequested(m_cols, m_rows);
}

void TerminalView::notifySshReady()
{
    updateAndEmitPtySize();
}

void TerminalView::onJsReady() {}

void TerminalView::setBridge(QObject *) {}

void TerminalView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    computeCellMetrics();
    updateAndEmitPtySize();
}

void TerminalView::setFontSize(int size)
{
    if (size < 1 || size == m_font.pointSize())
        return;
    m_font.setPointSize(size);
    viewport()->setFont(m_font);
    computeCellMetrics();
    qCInfo(uiLog) << "TerminalView font size changed:" << size << "cellWidth=" << m_cellWidth
                  << "cellHeight=" << m_cellHeight;
    updateAndEmitPtySize();
    viewport()->update();
}

void TerminalView::updateRows(const QSet<int> &rows)
{
    if (!m_terminal || rows.isEmpty())
        return;
    QList<int> sorted(rows.begin(), rows.end());
    std::sort(sorted.begin(), sorted.end());
    const int width = viewport()->width();
    int first = sorted.first();
    int last = first;
    const auto flush = [&] {
        viewport()->update(0, first * m_cellHeight, width, (last - first + 1) * m_cellHeight);
    };
    for (int i = 1; i < sorted.size(); ++i) {
        if (sorted.at(i) == last + 1) {
            last = sorted.at(i);
            continue;
        }
        flush();
        first = last = sorted.at(i);
    }
    flush();
}

void TerminalView::paintEvent(QPaintEvent *event)
{
    if (!m_terminal || !m_terminal->isScreenReady())
        return;
    m_paintedRows = m_terminal->viewportCache();

    QPainter p(viewport());
    p.setFont(m_font);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setCompositionMode(QPainter::CompositionMode_Source);

    const QRect area = event->rect();
    const int first = qMax(0, area.top() / m_cellHeight);
    const int last = area.bottom() / m_cellHeight;
    // One engine query per paint: which buffer line the first row shows, for the selection.
    const int viewportTop = m_terminal->getViewportY();
    for (int row = first; row <= last && row < m_paintedRows.size(); ++row)
        paintRow(p, row, m_paintedRows.at(row), viewportTop);

    const int cursorRow = m_terminal->cursorRow();
    if (cursorRow >= first && cursorRow <= last)
        drawCursor(p, m_paintedRows);

    const int bottom = int(m_paintedRows.size()) * m_cellHeight;
    if (bottom < viewport()->height())
        p.fillRect(0, bottom, viewport()->width(), viewport()->height() - bottom, kBackground);
}

void TerminalView::paintRow(QPainter &p, int row, const TermRow &cells, int viewportTop)
{
    const int y = row * m_cellHeight;
    const int line = row + viewportTop;
    int x = 0;
    int i = 0;
    const int n = int(cells.size());
    while (i < n && i < m_cols) {
        const TermCell &cell = cells.at(i);
        if (cell.isContinuation) {
            ++i;
            continue;
        }
        int w = m_cellWidth;
        if (cell.isWide)
            w = qMax(2 * m_cellWidth, m_metrics.horizontalAdvance(cell.ch));
        const QRect rect(x, y, w, m_cellHeight);

        QColor bg;
        QColor fg;
        if (m_terminal->isCellSelected(line, i)) {
            bg = kSelection;
            fg = Qt::black;
        } else {
            bg = cell.bg.isValid() && cell.bg != QColor(Qt::black) ? cell.bg : kBackground;
            fg = cell.fg.isValid() && cell.fg != QColor(Qt::white) ? cell.fg : kText;
        }
        if (bg.lightness() > 200)
            fg = Qt::black;
        else if (bg.lightness() < 50)
            fg = Qt::white;
        p.fillRect(rect, bg);
        if (!cell.ch.isEmpty()) {
            p.setPen(fg);
            p.drawText(rect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::AlignBaseline, cell.ch);
        }
        if (cell.underline) {
            p.setPen(fg);
            p.drawLine(rect.left(), rect.bottom() - 1, rect.right(), rect.bottom() - 1);
        }
        x += w;
        i += cell.isWide ? 2 : 1;
    }
    if (x < viewport()->width())
        p.fillRect(x, y, viewport()->width() - x, m_cellHeight, kBackground);
}

void TerminalView::drawCursor(QPainter &p, QList<QList<TermCell>> lines)
{
    if (!m_terminal || !m_terminal->isBlinkOn() || !m_terminal->isCursorShown())
        return;
    if (!m_terminal->getXtermCursorFlag())
        return;
    const QPair<int, int> cursor = m_terminal->getCursor();
    const int col = cursor.first;
    const int row = cursor.second;
    if (row < 0 || row >= lines.size())
        return;
    p.fillRect(col * m_cellWidth, row * m_cellHeight, m_cellWidth, m_cellHeight, Qt::black);
}

void TerminalView::updateCursor()
{
    viewport()->update();
}

// Keys, input-method text, mouse, wheel and context menu all belong to the terminal widget.

void TerminalView::keyPressEvent(QKeyEvent *event)
{
    if (m_terminal)
        m_terminal->handleKeyPress(event);
}

void TerminalView::inputMethodEvent(QInputMethodEvent *event)
{
    if (m_terminal)
        m_terminal->handleInputMethod(event);
}

bool TerminalView::focusNextPrevChild(bool)
{
    return false;
}

void TerminalView::forwardMouse(QMouseEvent *event)
{
    if (!m_terminal)
        return;
    const QPointF pos = viewport()->mapTo(m_terminal, event->position());
    QMouseEvent forwarded(event->type(), pos, event->scenePosition(), event->globalPosition(), event->button(),
                          event->buttons(), event->modifiers());
    QCoreApplication::sendEvent(m_terminal, &forwarded);
    event->setAccepted(forwarded.isAccepted());
}

void TerminalView::mousePressEvent(QMouseEvent *event)
{
    forwardMouse(event);
}

void TerminalView::mouseMoveEvent(QMouseEvent *event)
{
    forwardMouse(event);
}

void TerminalView::mouseReleaseEvent(QMouseEvent *event)
{
    forwardMouse(event);
}

void TerminalView::mouseDoubleClickEvent(QMouseEvent *event)
{
    forwardMouse(event);
}

void TerminalView::wheelEvent(QWheelEvent *event)
{
    if (!m_terminal)
        return;
    const QPointF pos = viewport()->mapTo(m_terminal, event->position());
    QWheelEvent forwarded(pos, event->globalPosition(), event->pixelDelta(), event->angleDelta(), event->buttons(),
                          event->modifiers(), event->phase(), event->inverted());
    QCoreApplication::sendEvent(m_terminal, &forwarded);
    event->setAccepted(forwarded.isAccepted());
}

void TerminalView::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_terminal)
        return;
    QContextMenuEvent forwarded(event->reason(), viewport()->mapTo(m_terminal, event->pos()), event->globalPos(),
                                event->modifiers());
    QCoreApplication::sendEvent(m_terminal, &forwarded);
}
