#pragma once

#include "TermCell.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QPointer>
#include <QSet>

#include <vector>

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
    // Leaves `width` pixels at the right edge to the scroll bar lying over them, so that no
    // column hides under it.
    void setScrollBarWidth(int width);
    void setFontSize(int size);
    void setFontFamily(const QString &family);
    int cellWidth() const { return m_cellWidth; }
    int cellHeight() const { return m_cellHeight; }
    int columns() const { return m_cols; }
    int rows() const { return m_rows; }
    const QFont &terminalFont() const { return m_font; }
    // How long the last paint took (what the terminal paces its repaints by during a flood).
    qint64 lastPaintMicroseconds() const { return m_lastPaintMicroseconds; }
    // The input method places its candidate window at the cursor cell.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // Colours of one theme: default text and background, the 16 base colours, selection and
    // cursor. The terminal area follows the program's theme ("light" or "dark").
    static const QColor kMatchBackground;

    struct Palette
    {
        QColor foreground;
        QColor background;
        QColor ansi[16];
        QColor selectionBackground;
        QColor selectionText;
        QColor cursor;
    };
    static const Palette &palette(const QString &theme);
    void setTheme(const QString &theme);
    // Takes the palette of the program's theme; open terminals follow a change at once.
    void followTheme();
    const Palette &colours() const { return *m_palette; }
    // A cell colour word (TermCell layout) in this palette; `foreground` picks the default.
    QColor resolve(quint32 colour, bool foreground) const;

signals:
    void inputFromJs(QString data);
    void ptyResizeRequested(int cols, int rows);
    void sendInput(QString text);
    void cursorMoved(int row, int col);

public slots:
    void notifySshReady();
    void updateRows(const QSet<int> &rows);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // How one cell is painted; cells that look alike are painted as one run.
    struct Look
    {
        QColor fg;
        QColor bg;
        bool bold = false;
        bool italic = false;
        TermCell::UnderlineStyle underline = TermCell::NoUnderline;
        bool overline = false;
        bool strikethrough = false;
        bool invisible = false;
        bool operator==(const Look &o) const
        {
            return fg == o.fg && bg == o.bg && bold == o.bold && italic == o.italic && underline == o.underline
                && overline == o.overline && strikethrough == o.strikethrough && invisible == o.invisible;
        }
    };
    // The look of a cell: its colours and attributes, then selection (and any later overlay).
    Look lookOf(const TermCell &cell, bool selected, bool matched) const;
    void computeCellMetrics();
    void forwardMouse(QMouseEvent *event);
    void paintRow(QPainter &p, int row, const TermRow &cells, int viewportTop);
    void paintRun(QPainter &p, const TermRow &cells, int from, int to, int y, const Look &look);
    void drawUnderline(QPainter &p, TermCell::UnderlineStyle style, int left, int right, int y);
    // The characters of cells from .. to - 1 in the painter's pen, each at its own cell.
    void drawCharacters(QPainter &p, const TermRow &cells, int from, int to, int y, int style);
    void drawCursor(QPainter &p, int row);
    // The cursor's look follows the keyboard focus.
    void updateCursorRow();
    static int styleOf(const Look &look) { return (look.bold ? 1 : 0) + (look.italic ? 2 : 0); }

    // How one character of one style is drawn: a glyph in the font of m_batches[font] (the
    // terminal font or the fallback font the text layout picked) with its advance, which
    // centres it in its cells. What does not shape to a single glyph (AsText) is drawn as text.
    struct Glyph
    {
        enum : int { Unknown = -2, AsText = -1 };
        int font = Unknown;
        quint32 index = 0;
        qreal x = 0;
        qreal advance = 0;
    };
    // A cell of several code points (a letter with combining marks), shaped once per style.
    struct Cluster
    {
        QList<QGlyphRun> runs; // placed with the line's baseline at `ascent`
        qreal ascent = 0;
        qreal advance = 0;
    };
    const Cluster &clusterFor(int style, const QString &text);
    const Glyph &glyphFor(int style, uint codePoint);
    Glyph shape(int style, uint codePoint);
    void clearGlyphs();

    QPointer<TerminalWidget> m_terminal;
    int m_cellWidth = 10;
    int m_cellHeight = 18;
    int m_ascent = 0;
    int m_cols = 80;
    int m_rows = 24;
    QFont m_font;
    QFont m_styledFonts[4]; // plain, bold, italic, bold italic
    // The font and cell (ascent, width, height) the glyph cache was shaped for.
    QFont m_shapedFont;
    QRect m_shapedCell;
    QFontMetrics m_metrics;
    // Shaped once per style and character: Latin-1 in a table, the rest by (style, code point).
    static constexpr uint kTableSize = 256;
    static constexpr qsizetype kMaxGlyphs = 65536;
    Glyph m_glyphTable[4][kTableSize];
    QHash<quint32, Glyph> m_glyphs;
    QHash<QString, Cluster> m_clusters[4];
    // One batch per font (the terminal font and the fallback fonts used so far) gathers the
    // glyphs of the run being drawn, so that a run is one call per font.
    struct GlyphBatch
    {
        QGlyphRun run; // in the batch's font, pointing at the arrays below when drawn
        std::vector<quint32> indexes;
        std::vector<QPointF> positions;
    };
    std::vector<GlyphBatch> m_batches;
    const Palette *m_palette = nullptr;
    TermLines m_paintedRows;
    qint64 m_lastPaintMicroseconds = 0;
};
