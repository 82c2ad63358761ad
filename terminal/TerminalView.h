#pragma once

#include "TermCell.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <QFontMetrics>
#include <QPointer>
#include <QSet>

class TerminalWidget;

// Paints one tab's terminal from its widget's viewport cache: dirty rows in merged runs, the
// cursor and the background. Measures the character cell and reports how many columns and
// rows fit. Created by the TerminalWidget and placed in its layout; GUI thread only.
class TerminalView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    TerminalView(TerminalWidget *terminal, QWidget *parent = nullptr);

    void updateAndEmitPtySize();
    void setFontSize(int size);
    int cellWidth() const { return m_cellWidth; }
    int cellHeight() const { return m_cellHeight; }
    int columns() const { return m_cols; }
    int rows() const { return m_rows; }
    const QFont &terminalFont() const { return m_font; }

    static const QColor kBackground;
    static const QColor kText;
    static const QColor kSelection;

signals:
    void inputFromJs(QString data);
    void ptyResizeRequested(int cols, int rows);
    void sendInput(QString text);
    void cursorMoved(int row, int col);

public slots:
    void notifySshReady();
    void onJsReady();
    void setBridge(QObject *b);
    void updateRows(const QSet<int> &rows);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private slots:
    void drawCursor(QPainter &p, QList<QList<TermCell>> lines);
    void updateCursor();

private:
    void computeCellMetrics();
    void forwardMouse(QMouseEvent *event);
    void paintRow(QPainter &p, int row, const TermRow &cells, int viewportTop);

    QPointer<TerminalWidget> m_terminal;
    int m_cellWidth = 10;
    int m_cellHeight = 18;
    int m_ascent = 0;
    int m_cols = 80;
    int m_rows = 24;
    QFont m_font;
    QFontMetrics m_metrics;
    TermLines m_paintedRows;
};
