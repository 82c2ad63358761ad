/*
 * Paints a terminal's screen and passes its input on to the owning TerminalWidget. The widget
 * supplies the rows (viewportCache()), the cursor, and which cells are selected, matched or in the
 * hovered link. The view turns dirty rows into repaint rectangles, and paintEvent draws only the
 * rows in the damaged region. Alike cells are grouped into runs that get one background fill and
 * one glyph run per font. Shaped glyphs are cached per style and emptied when the font or cell
 * size changes. Resizes and font changes recompute the cell size and emit the new column and row
 * counts.
 */
#include "TerminalView.h"

#include "BoxDrawing.h"

#include "ConfigManager.h"
#include "Logging.h"
#include "TerminalFont.h"
#include "TerminalWidget.h"
#include "ThemeApplier.h"

#include <QFontDatabase>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QElapsedTimer>
#include <QApplication>
#include <QPainter>
#include <QScopeGuard>
#include <QPaintEvent>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>

namespace {

// Converts one theme's raw RGB values into the QColor palette the painter uses.
TerminalView::Palette makePalette(QRgb fg, QRgb bg, const QRgb (&ansi)[16], QRgb selection, QRgb selectionText,
                                  QRgb cursor)
{
    TerminalView::Palette p;
    p.foreground = QColor::fromRgb(fg);
    p.background = QColor::fromRgb(bg);
    for (int i = 0; i < 16; ++i)
        p.ansi[i] = QColor::fromRgb(ansi[i]);
    p.selectionBackground = QColor::fromRgb(selection);
    p.selectionText = QColor::fromRgb(selectionText);
    p.cursor = QColor::fromRgb(cursor);
    return p;
}

// Base colours darkened where they would fade into a light background.
constexpr QRgb kLightAnsi[16] = {0x000000, 0xB21818, 0x1E8E1E, 0x9A7000, 0x1F4FC4, 0xA2299A, 0x0E8A96, 0x8A8A8A,
                                 0x555555, 0xE03E3E, 0x2FA82F, 0xBF9000, 0x3B6FE0, 0xC63CC6, 0x17A7B5, 0xC8C8C8};
constexpr QRgb kDarkAnsi[16] = {0x000000, 0xCD3131, 0x0DBC79, 0xE5E510, 0x2472C8, 0xBC3FBC, 0x11A8CD, 0xE5E5E5,
                                0x666666, 0xF14C4C, 0x23D18B, 0xF5F543, 0x3B8EEA, 0xD670D6, 0x29B8DB, 0xFFFFFF};

// The xterm 256-colour table above the 16 base colours: a 6x6x6 cube, then 24 greys.
QColor colour256(int index)
{
    // Indices 16 to 231 form the cube, with i = index - 16: red from i / 36, green from (i / 6) %
    // 6, blue from i % 6. For example, index 196 gives i = 180 and levels 5, 0, 0, which is (255,
    // 0, 0). Indices 232 to 255 are greys from 8 in steps of 10, so 255 gives 238.
    if (index < 232) {
        static constexpr int levels[6] = {0, 95, 135, 175, 215, 255};
        const int i = index - 16;
        return QColor(levels[(i / 36) % 6], levels[(i / 6) % 6], levels[i % 6]);
    }
    const int grey = 8 + 10 * (index - 232);
    return QColor(grey, grey, grey);
}

// The channel-wise average of two colours; dim text uses it to sit halfway between foreground and
// background.
QColor mix(const QColor &a, const QColor &b)
{
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

} // namespace

// Search matches other than the current one (which is selected), the same in both themes.
const QColor TerminalView::kMatchBackground(255, 214, 90);

// Both palettes are built once and returned by reference, so setTheme() can detect a change by
// comparing addresses. Any name but "dark" gets the light palette.
const TerminalView::Palette &TerminalView::palette(const QString &theme)
{
    static const Palette light =
        makePalette(qRgb(40, 40, 40), qRgb(250, 248, 240), kLightAnsi, qRgb(180, 210, 255), qRgb(0, 0, 0), qRgb(0, 0, 0));
    static const Palette dark = makePalette(qRgb(212, 212, 212), qRgb(30, 30, 30), kDarkAnsi, qRgb(38, 79, 120),
                                            qRgb(255, 255, 255), qRgb(230, 230, 230));
    return theme == QLatin1String("dark") ? dark : light;
}

TerminalView::TerminalView(TerminalWidget *terminal, QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_terminal(terminal)
    , m_metrics(QFont())
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setFocusPolicy(Qt::StrongFocus);
    // Moves without a button pressed reach programs that asked for every mouse move.
    viewport()->setMouseTracking(true);
    // paintEvent fills every pixel, including the strips below the last row and right of the last
    // column, so Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // The scroll area's own bars stay off. setScrollBarWidth() only reserves a right margin of the
    // given width.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    const GlobalConfig &config = ConfigManager::instance()->globalConfig();
    m_font = TerminalFont::fromSettings(config);
    viewport()->setFont(m_font);
    // Cell metrics are needed before the first resize divides the viewport by them.
    computeCellMetrics();

    setFrameShape(QFrame::NoFrame);
    setLineWidth(0);
    viewport()->setContentsMargins(8, 8, 8, 8);

    viewport()->setAutoFillBackground(true);
    // Applied now, and again on every configuration change and every style change.
    followTheme();
    connect(ConfigManager::instance(), &ConfigManager::globalConfigChanged, this, &TerminalView::followTheme);

    // Rows the widget marks dirty become repaint rectangles; see updateRows().
    if (m_terminal)
        connect(m_terminal, &TerminalWidget::rowsDirty, this, &TerminalView::updateRows);
}

void TerminalView::followTheme()
{
    // The theme in force (the settings dialog applies its choice at once), else the stored one.
    const ThemeApplier *applier = ThemeApplier::instance();
    // Both a null ThemeApplier and an empty current theme fall back to the configured theme name.
    const QString applied = applier ? applier->currentTheme() : QString();
    setTheme(applied.isEmpty() ? ConfigManager::instance()->globalConfig().theme : applied);
}

void TerminalView::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    // A new theme installs a new application style sheet, which every widget hears of.
    if (event->type() == QEvent::StyleChange)
        followTheme();
}

void TerminalView::setTheme(const QString &theme)
{
    // Pointer comparison works because palette() returns one of two static objects. The same theme
    // leaves the viewport untouched.
    const Palette *next = &palette(theme);
    if (next == m_palette)
        return;
    m_palette = next;
    QPalette pal = viewport()->palette();
    // Base and Window carry the terminal background, so the viewport's automatic fill matches the
    // cells.
    pal.setColor(QPalette::All, QPalette::Base, m_palette->background);
    pal.setColor(QPalette::All, QPalette::Window, m_palette->background);
    pal.setColor(QPalette::All, QPalette::Text, m_palette->foreground);
    viewport()->setPalette(pal);
    viewport()->update();
}

// A colour word packs a mode and a value. The 16-colour mode keeps the low four bits. 256-colour
// values below 16 use the theme's base colours and the rest use the fixed table. RGB values are
// taken as they are. The default colour is the theme's foreground or background, depending on
// which one is asked for.
QColor TerminalView::resolve(quint32 colour, bool foreground) const
{
    const quint32 value = TermCell::valueOf(colour);
    switch (TermCell::modeOf(colour)) {
    case TermCell::Palette16:
        return m_palette->ansi[value & 15];
    case TermCell::Palette256:
        return value < 16 ? m_palette->ansi[value] : colour256(int(value));
    case TermCell::Rgb:
        return QColor::fromRgb(QRgb(value));
    case TermCell::DefaultColour:
        break;
    }
    return foreground ? m_palette->foreground : m_palette->background;
}

TerminalView::Look TerminalView::lookOf(const TermCell &cell, bool selected, bool matched) const
{
    Look look;
    look.bold = cell.bold();
    look.italic = cell.italic();
    look.underline = cell.underlineStyle();
    look.overline = cell.overline();
    look.strikethrough = cell.strikethrough();
    look.invisible = cell.invisible();
    // Selection wins over a search match. Both replace the cell's colours outright, ignoring
    // inverse, dim and bold brightening, while the text attributes set above are kept.
    if (selected) {
        look.fg = m_palette->selectionText;
        look.bg = m_palette->selectionBackground;
        return look;
    }
    if (matched) {
        look.fg = Qt::black;
        look.bg = kMatchBackground;
        return look;
    }
    quint32 fgWord = cell.fg;
    // Bold text in one of the eight base colours is shown in its bright variant.
    const TermCell::ColourMode fgMode = TermCell::modeOf(fgWord);
    // Example: bold text in palette index 1 is drawn as index 9. Indices 8 and above, RGB and
    // default colours are left alone.
    if (look.bold && (fgMode == TermCell::Palette16 || fgMode == TermCell::Palette256)
        && TermCell::valueOf(fgWord) < 8)
        fgWord = TermCell::colour(fgMode, TermCell::valueOf(fgWord) + 8);
    look.fg = resolve(fgWord, true);
    look.bg = resolve(cell.bg, false);
    // Inverse swaps after resolving, so a default background becomes the foreground colour. Dim
    // then blends the resulting foreground halfway towards the resulting background.
    if (cell.inverse())
        std::swap(look.fg, look.bg);
    if (cell.dim())
        look.fg = mix(look.fg, look.bg);
    return look;
}

void TerminalView::computeCellMetrics()
{
    // Cell width is the advance of 'M', which treats the font as fixed-pitch. Height is the font's
    // line height, and glyphs sit on the ascent.
    m_metrics = QFontMetrics(m_font);
    m_cellWidth = m_metrics.horizontalAdvance(QLatin1Char('M'));
    m_cellHeight = m_metrics.height();
    m_ascent = m_metrics.ascent();
    // Every resize comes here; the shaped glyphs stay unless the font or its size in pixels
    // (another screen) changed.
    const QRect cell(0, m_ascent, m_cellWidth, m_cellHeight);
    if (m_font == m_shapedFont && cell == m_shapedCell)
        return;
    m_shapedFont = m_font;
    m_shapedCell = cell;
    // Four styled fonts indexed by style bits: 1 bold, 2 italic, 3 both.
    for (int style = 0; style < 4; ++style) {
        QFont font = m_font;
        font.setBold(style & 1);
        font.setItalic(style & 2);
        m_styledFonts[style] = font;
    }
    // Cached glyphs and batches refer to the previous fonts, so they are dropped with them.
    clearGlyphs();
}

// Refills the per-code-point tables with default glyphs and drops the hashed glyphs, the cluster
// shapes and the batches. Glyph font numbers are positions in m_batches, so the batches must be
// cleared together with the glyphs.
void TerminalView::clearGlyphs()
{
    for (auto &table : m_glyphTable)
        std::fill(std::begin(table), std::end(table), Glyph());
    m_glyphs.clear();
    for (auto &clusters : m_clusters)
        clusters.clear();
    m_batches.clear();
}

// Shapes a cell's full text, such as a base letter with combining marks, once per style, and
// caches the glyph runs, the line's ascent and the advance. A style's cache that reaches
// kMaxGlyphs entries is emptied wholesale before the insert. The returned reference is only good
// until the next call for that style.
const TerminalView::Cluster &TerminalView::clusterFor(int style, const QString &text)
{
    QHash<QString, Cluster> &clusters = m_clusters[style];
    auto it = clusters.find(text);
    if (it != clusters.end())
        return it.value();
    if (clusters.size() >= kMaxGlyphs)
        clusters.clear();
    Cluster cluster;
    const QFont &font = m_styledFonts[style];
    QTextLayout layout(text, font, viewport());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (line.isValid()) {
        cluster.runs = layout.glyphRuns();
        cluster.ascent = line.ascent();
    }
    cluster.advance = QFontMetricsF(font, viewport()).horizontalAdvance(text);
    return clusters.insert(text, cluster).value();
}

const TerminalView::Glyph &TerminalView::glyphFor(int style, uint codePoint)
{
    // Code points below kTableSize index a per-style array directly and are shaped on first use.
    if (codePoint < kTableSize) {
        Glyph &glyph = m_glyphTable[style][codePoint];
        if (glyph.font == Glyph::Unknown)
            glyph = shape(style, codePoint);
        return glyph;
    }
    // The style goes above bit 21, which leaves room for every code point up to 0x10FFFF.
    const quint32 key = (quint32(style) << 21) | codePoint;
    auto it = m_glyphs.find(key);
    if (it == m_glyphs.end()) {
        // Output that cycles through all of Unicode must not grow the cache without end.
        if (m_glyphs.size() >= kMaxGlyphs)
            m_glyphs.clear();
        it = m_glyphs.insert(key, shape(style, codePoint));
    }
    return it.value();
}

// Shapes one code point with the styled font and records which real font the layout chose (as a
// position in m_batches), the glyph index, its offset and its advance. Anything that does not come
// out as exactly one glyph in one run stays AsText rather than getting a batch number.
TerminalView::Glyph TerminalView::shape(int style, uint codePoint)
{
    Glyph glyph;
    glyph.font = Glyph::AsText;
    const char32_t character = codePoint;
    // The text layout picks the font as drawText would, a fallback font for what the terminal
    // font lacks.
    QTextLayout layout(QString::fromUcs4(&character, 1), m_styledFonts[style], viewport());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return glyph;
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs.first().glyphIndexes().size() != 1)
        return glyph;
    const QGlyphRun &run = runs.first();
    const QRawFont font = run.rawFont();
    const auto sameFont = [&font](const GlyphBatch &batch) { return batch.run.rawFont() == font; };
    // There is one batch per distinct raw font, fallback fonts included. Glyphs store a batch's
    // position, so batches are only appended until clearGlyphs().
    auto batch = std::find_if(m_batches.begin(), m_batches.end(), sameFont);
    if (batch == m_batches.end()) {
        m_batches.emplace_back().run.setRawFont(font);
        batch = m_batches.end() - 1;
    }
    glyph.font = int(batch - m_batches.begin());
    glyph.index = run.glyphIndexes().first();
    glyph.x = run.positions().first().x();
    // The advance is measured with the styled font's metrics and is used by drawCharacters to
    // centre the glyph in its cells.
    glyph.advance = QFontMetricsF(m_styledFonts[style], viewport()).horizontalAdvance(layout.text());
    return glyph;
}

// Only whole cells count: a viewport 805 pixels wide with 9-pixel cells gives 89 columns. Nothing
// is emitted while a cell dimension is zero.
void TerminalView::updateAndEmitPtySize()
{
    if (m_cellWidth <= 0 || m_cellHeight <= 0)
        return;
    m_cols = viewport()->width() / m_cellWidth;
    m_rows = viewport()->height() / m_cellHeight;
    qCInfo(uiLog) << "TerminalView size:" << m_cols << "x" << m_rows;
    emit ptyResizeRequested(m_cols, m_rows);
}

// Margins are set only when the width differs, so repeated calls cause no resize.
void TerminalView::setScrollBarWidth(int width)
{
    // The viewport shrinks, and its resize reports the new number of columns.
    if (viewportMargins().right() != width)
        setViewportMargins(0, 0, width, 0);
}

// Emits the current grid size again without any resize.
void TerminalView::notifySshReady()
{
    updateAndEmitPtySize();
}

void TerminalView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Metrics come first, since the column and row counts are divided by them.
    // computeCellMetrics() keeps the glyph caches when nothing changed.
    computeCellMetrics();
    updateAndEmitPtySize();
}

void TerminalView::setFontSize(int size)
{
    // Sizes below 1 and the current size are ignored, which avoids a needless re-shape and pty
    // resize.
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

void TerminalView::setFontFamily(const QString &family)
{
    // Empty: the desktop's fixed-pitch font.
    const QString wanted = family.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::FixedFont).family() : family;
    if (wanted == m_font.family())
        return;
    m_font.setFamily(wanted);
    viewport()->setFont(m_font);
    computeCellMetrics();
    qCInfo(uiLog) << "TerminalView font family changed:" << wanted << "cellWidth=" << m_cellWidth
                  << "cellHeight=" << m_cellHeight;
    updateAndEmitPtySize();
    viewport()->update();
}

// Merges the dirty row numbers into runs of consecutive rows and requests one full-width repaint
// per run. For example, rows {3, 4, 5, 9} give two rectangles: rows 3 to 5, and row 9. Sorting is
// needed because a QSet has no order.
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
    // Nothing is painted until the widget reports its screen ready.
    if (!m_terminal || !m_terminal->isScreenReady())
        return;
    QElapsedTimer clock;
    clock.start();
    // The guard records the paint's duration in microseconds on every way out.
    const auto measure = qScopeGuard([&] { m_lastPaintMicroseconds = clock.nsecsElapsed() / 1000; });
    // The rows are kept in m_paintedRows, so drawCursor() reads the same rows this paint draws.
    m_paintedRows = m_terminal->viewportCache();

    QPainter p(viewport());
    p.setRenderHint(QPainter::TextAntialiasing, true);

    // Only the rows the update asked for; the rectangles of a region run top to bottom.
    const QRegion &region = event->region();
    // Which buffer line the first row shows, for the selection.
    const int viewportTop = m_terminal->viewportTop();
    // Only whole rows: the grid may still have more rows than fit (the view just shrank).
    const int shown = std::min(int(m_paintedRows.size()), m_rows);
    int painted = -1;
    for (const QRect &rect : region) {
        // painted remembers the last row drawn, so a row touched by two rectangles is drawn once.
        // A rectangle from y = 40 to y = 79 with 20-pixel cells covers rows 2 and 3.
        const int first = qMax(painted + 1, rect.top() / m_cellHeight);
        const int last = qMin(rect.bottom() / m_cellHeight, shown - 1);
        for (int row = first; row <= last; ++row)
            paintRow(p, row, m_paintedRows.at(row), viewportTop);
        painted = qMax(painted, last);
    }

    // This is the cursor's row within the view. It can be negative or past the bottom when the
    // view is scrolled back, and drawCursor() then draws nothing.
    const int cursorRow = m_terminal->cursorRow() - viewportTop;
    if (region.intersects(QRect(0, cursorRow * m_cellHeight, viewport()->width(), m_cellHeight)))
        drawCursor(p, cursorRow);

    // The area below the last whole row is filled with background, since the viewport is opaque.
    const int bottom = shown * m_cellHeight;
    if (bottom < viewport()->height())
        p.fillRect(0, bottom, viewport()->width(), viewport()->height() - bottom, m_palette->background);
}

// Cell state is asked of the widget by buffer line, which is row plus viewportTop, and by column.
void TerminalView::paintRow(QPainter &p, int row, const TermRow &cells, int viewportTop)
{
    const int y = row * m_cellHeight;
    const int line = row + viewportTop;
    const int n = qMin(cells.size(), m_cols);
    // Cells that look alike form one run: one background fill, and one text call where the font
    // allows it. The look is worked out again only where colours or selection change.
    int runStart = 0;
    Look runLook;
    quint32 lastFg = 0;
    quint32 lastBg = 0;
    bool lastSelected = false;
    bool lastMatched = false;
    bool lastLinked = false;
    for (int col = 0; col < n; ++col) {
        const TermCell &cell = cells.at(col);
        const bool selected = m_terminal->isCellSelected(line, col);
        // A selected cell is never also painted as a match.
        const bool matched = !selected && m_terminal->isCellMatched(line, col);
        const bool linked = m_terminal->isCellInHoveredLink(line, col);
        if (col > 0 && cell.fg == lastFg && cell.bg == lastBg && selected == lastSelected && matched == lastMatched
            && linked == lastLinked)
            continue;
        Look look = lookOf(cell, selected, matched);
        // A hovered link adds a single underline only where the cell has none of its own.
        if (linked && look.underline == TermCell::NoUnderline)
            look.underline = TermCell::SingleUnderline;
        lastLinked = linked;
        lastFg = cell.fg;
        lastBg = cell.bg;
        lastSelected = selected;
        lastMatched = matched;
        // Cells whose colour words differ but resolve to the same look still extend the current
        // run.
        if (col > 0 && look == runLook)
            continue;
        // A new look closes the previous run at this column.
        if (col > 0)
            paintRun(p, cells, runStart, col, y, runLook);
        runStart = col;
        runLook = look;
    }
    if (n > 0)
        paintRun(p, cells, runStart, n, y, runLook);
    // Columns past the row's cells, or past m_cols, are filled with background up to the
    // viewport's right edge.
    const int x = n * m_cellWidth;
    if (x < viewport()->width())
        p.fillRect(x, y, viewport()->width() - x, m_cellHeight, m_palette->background);
}

// Draws the background for the whole run, then the characters in the run's pen, then the lines.
// Invisible text keeps its background and decorations. Lines span from the run's first pixel to
// its last, with the underline two pixels above the cell's bottom.
void TerminalView::paintRun(QPainter &p, const TermRow &cells, int from, int to, int y, const Look &look)
{
    p.fillRect(from * m_cellWidth, y, (to - from) * m_cellWidth, m_cellHeight, look.bg);
    p.setPen(look.fg);
    if (!look.invisible)
        drawCharacters(p, cells, from, to, y, styleOf(look));
    const int left = from * m_cellWidth;
    const int right = to * m_cellWidth - 1;
    if (look.underline != TermCell::NoUnderline)
        drawUnderline(p, look.underline, left, right, y + m_cellHeight - 2);
    if (look.overline)
        p.drawLine(left, y, right, y);
    if (look.strikethrough)
        p.drawLine(left, y + m_cellHeight / 2, right, y + m_cellHeight / 2);
}

// Double draws two lines two pixels apart. Styles not listed get one straight line.
void TerminalView::drawUnderline(QPainter &p, TermCell::UnderlineStyle style, int left, int right, int y)
{
    switch (style) {
    case TermCell::DoubleUnderline:
        p.drawLine(left, y, right, y);
        p.drawLine(left, y - 2, right, y - 2);
        return;
    case TermCell::CurlyUnderline: {
        // A wave of two pixels' height, one period every four pixels, ending on the last pixel.
        QPainterPath wave(QPointF(left, y));
        // From left = 0 to right = 5: x = 0 curves to x = 2 and then to x = 4. Then x = 4 curves
        // to 5, clamped by min, and skips its second half.
        for (int x = left; x < right; x += 4) {
            wave.quadTo(QPointF(x + 1, y - 2), QPointF(std::min(x + 2, right), y - 1));
            if (x + 2 < right)
                wave.quadTo(QPointF(x + 3, y), QPointF(std::min(x + 4, right), y - 1));
        }
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
        p.restore();
        return;
    }
    case TermCell::DottedUnderline:
    case TermCell::DashedUnderline: {
        // The pen is restored so the overline and strikethrough that follow stay solid.
        const QPen pen = p.pen();
        QPen styled = pen;
        styled.setStyle(style == TermCell::DottedUnderline ? Qt::DotLine : Qt::DashLine);
        p.setPen(styled);
        p.drawLine(left, y, right, y);
        p.setPen(pen);
        return;
    }
    default:
        p.drawLine(left, y, right, y);
        return;
    }
}

// Spaces, right halves of wide characters and empty cells draw nothing. Box-drawing code points
// are drawn as shapes filling their cells, so lines join from cell to cell. Single glyphs are
// collected into per-font batches and drawn with one glyph run per font at the end. Clusters, and
// code points that did not shape to one glyph, are drawn at once.
void TerminalView::drawCharacters(QPainter &p, const TermRow &cells, int from, int to, int y, int style)
{
    // Every glyph sits at its own cell whatever the font's advance, so nothing drifts along
    // the row; a glyph narrower or wider than its cells is centred in them.
    const qreal baseline = y + m_ascent;
    for (int col = from; col < to; ++col) {
        const TermCell &cell = cells.at(col);
        const uint cp = cell.codePoint();
        // A cluster that starts with a space is still drawn, for the marks that follow it.
        if (cell.isContinuation() || !cell.hasCharacter() || (cp == 0x20 && !cell.isCluster()))
            continue;
        const int width = (cell.isWide() ? 2 : 1) * m_cellWidth;
        if (!cell.isCluster() && BoxDrawing::covers(cp)) {
            BoxDrawing::draw(p, cp, QRect(col * m_cellWidth, y, width, m_cellHeight), p.pen().color());
            continue;
        }
        const Glyph *glyph = cell.isCluster() ? nullptr : &glyphFor(style, cp);
        if (!glyph || glyph->font < 0) {
            // Letters with combining marks and the like: shaped as text, placed the same way.
            const Cluster &cluster = clusterFor(style, cells.text(col));
            // Centred in the cell: a cluster 6 pixels wide in a 9-pixel cell at column 4 starts at
            // 36 + qRound(1.5) = 38. The y offset subtracts the ascent because the layout's runs
            // are placed from the line's top.
            const QPointF origin(col * m_cellWidth + qRound((width - cluster.advance) / 2), baseline - cluster.ascent);
            for (const QGlyphRun &run : cluster.runs)
                p.drawGlyphRun(origin, run);
            continue;
        }
        GlyphBatch &batch = m_batches[glyph->font];
        batch.indexes.push_back(glyph->index);
        // glyph->x keeps the horizontal offset the layout gave the glyph.
        batch.positions.emplace_back(col * m_cellWidth + glyph->x + qRound((width - glyph->advance) / 2), baseline);
    }
    // Each batch is emptied after drawing, so the next run starts with no glyphs.
    for (size_t font = 0; font < m_batches.size(); ++font) {
        GlyphBatch &batch = m_batches[font];
        if (batch.indexes.empty())
            continue;
        batch.run.setRawData(batch.indexes.data(), batch.positions.data(), int(batch.indexes.size()));
        p.drawGlyphRun(QPointF(), batch.run);
        batch.indexes.clear();
        batch.positions.clear();
    }
}

void TerminalView::drawCursor(QPainter &p, int row)
{
    // Only the terminal the keys go to blinks a block; the others (other tiles, a window in the
    // background) show a steady outline, so that among tiles the one typed into stands out.
    const QWidget *focus = QApplication::focusWidget();
    const bool takesKeys = focus && (focus == this || focus == viewport() || focus == m_terminal);
    // A terminal with the focus draws nothing during the blink's off phase. A cursor the widget
    // reports as hidden or not visible draws nothing whether focused or not.
    if ((takesKeys && !m_terminal->isBlinkOn()) || !m_terminal->isCursorShown() || !m_terminal->isCursorVisible())
        return;
    // Rows outside the painted rows are skipped, which covers a cursor scrolled out of view.
    if (row < 0 || row >= std::min(int(m_paintedRows.size()), m_rows))
        return;
    const TermRow &cells = m_paintedRows.at(row);
    const int col = m_terminal->cursorCol();
    if (col < 0 || col >= cells.size())
        return;
    const TermCell &cell = cells.at(col);
    const int y = row * m_cellHeight;
    const int width = (cell.isWide() ? 2 : 1) * m_cellWidth;
    // Without the focus, the cursor is a one-pixel outline drawn inside the cell's edges.
    if (!takesKeys) {
        p.save();
        p.setPen(QPen(m_palette->cursor, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(col * m_cellWidth, y, width - 1, m_cellHeight - 1);
        p.restore();
        return;
    }
    // A block in the cursor colour, with the cell's character in the cell's own background.
    const Look look = lookOf(cell, false, false);
    p.fillRect(col * m_cellWidth, y, width, m_cellHeight, m_palette->cursor);
    if (!look.invisible) {
        // When the cell's background equals the cursor colour the character would vanish, so the
        // theme background is used instead.
        p.setPen(look.bg == m_palette->cursor ? m_palette->background : look.bg);
        drawCharacters(p, cells, col, col + 1, y, styleOf(look));
    }
}

// Keys, input-method text, mouse, wheel and context menu all belong to the terminal widget.

bool TerminalView::event(QEvent *event)
{
    // Alt+letter is the shell's (readline's word keys, Alt+b in every receiver of a broadcast),
    // not the menus' mnemonics: F10 opens the menus from a terminal.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
        // Key codes below Key_Escape are the printable keys. Accepting the override stops a
        // mnemonic or shortcut from taking Alt with one of them, so it arrives as a key press.
        if (mods == Qt::AltModifier && key->key() != Qt::Key_Alt && key->key() < Qt::Key_Escape) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void TerminalView::keyPressEvent(QKeyEvent *event)
{
    // Every key goes to the widget, which translates it.
    if (m_terminal)
        m_terminal->handleKeyPress(event);
}

void TerminalView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // Repainting the cursor row switches the cursor between blinking block and outline.
    updateCursorRow();
}

void TerminalView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    updateCursorRow();
}

bool TerminalView::viewportEvent(QEvent *event)
{
    // A click gives the viewport itself the focus.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        updateCursorRow();
    return QAbstractScrollArea::viewportEvent(event);
}

void TerminalView::updateCursorRow()
{
    if (m_terminal && m_cellHeight > 0)
        viewport()->update(0, (m_terminal->cursorRow() - m_terminal->viewportTop()) * m_cellHeight,
                           viewport()->width(), m_cellHeight);
}

QVariant TerminalView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // Input methods place their candidate window at the cursor cell. The viewport's position is
    // added because the answer is in this widget's coordinates.
    if (query == Qt::ImCursorRectangle && m_terminal) {
        const int row = m_terminal->cursorRow() - m_terminal->viewportTop();
        return QRect(viewport()->pos() + QPoint(m_terminal->cursorCol() * m_cellWidth, row * m_cellHeight),
                     QSize(m_cellWidth, m_cellHeight));
    }
    return QAbstractScrollArea::inputMethodQuery(query);
}

void TerminalView::inputMethodEvent(QInputMethodEvent *event)
{
    if (m_terminal)
        m_terminal->handleInputMethod(event);
}

// Returning false keeps Tab and Shift+Tab as keys for the terminal instead of moving the focus.
bool TerminalView::focusNextPrevChild(bool)
{
    return false;
}

// Re-sends the event to the terminal widget with the position mapped from viewport to widget
// coordinates. Whether the widget accepted it is copied back, so propagation follows the widget's
// decision.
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
    // Same mapping as forwardMouse(), keeping the deltas, phase and inversion.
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
    // The context menu is forwarded the same way, but its acceptance is not copied back.
    QContextMenuEvent forwarded(event->reason(), viewport()->mapTo(m_terminal, event->pos()), event->globalPos(),
                                event->modifiers());
    QCoreApplication::sendEvent(m_terminal, &forwarded);
}
