/*
 * Draws box-drawing and block characters from geometry rather than from the font. draw chooses a
 * Cell painter by code point: blocks and shades from U+2580, rounded corners U+256D to U+2570,
 * diagonals U+2571 to U+2573, and every other line character through lines. lines reads each arm's
 * weight from kArms and hands dashed characters to dashed. Cell holds the rectangle, its middle
 * and the thicknesses derived from its size, so every stroke of one character shares one geometry.
 * Arms are centred on the middle, so cells of equal size meet at the same pixels.
 */
#include "BoxDrawing.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace BoxDrawing {

namespace {

// Two-bit arm weights as stored in kArms; 0 means there is no arm on that side.
enum Weight { None = 0, Light = 1, Heavy = 2, Double = 3 };

// U+2500 to U+257F: the weight of the arm going up (bits 0-1), right (2-3), down (4-5) and
// left (6-7) from the middle of the cell.
constexpr unsigned char kArms[128] = {
    0x44, 0x88, 0x11, 0x22, 0x44, 0x88, 0x11, 0x22, 0x44, 0x88, 0x11, 0x22, 0x14, 0x18, 0x24, 0x28,
    0x50, 0x90, 0x60, 0xA0, 0x05, 0x09, 0x06, 0x0A, 0x41, 0x81, 0x42, 0x82, 0x15, 0x19, 0x16, 0x25,
    0x26, 0x1A, 0x29, 0x2A, 0x51, 0x91, 0x52, 0x61, 0x62, 0x92, 0xA1, 0xA2, 0x54, 0x94, 0x58, 0x98,
    0x64, 0xA4, 0x68, 0xA8, 0x45, 0x85, 0x49, 0x89, 0x46, 0x86, 0x4A, 0x8A, 0x55, 0x95, 0x59, 0x99,
    0x56, 0x65, 0x66, 0x96, 0x5A, 0xA5, 0x69, 0x9A, 0xA9, 0xA6, 0x6A, 0xAA, 0x44, 0x88, 0x11, 0x22,
    0xCC, 0x33, 0x1C, 0x34, 0x3C, 0xD0, 0x70, 0xF0, 0x0D, 0x07, 0x0F, 0xC1, 0x43, 0xC3, 0x1D, 0x37,
    0x3F, 0xD1, 0x73, 0xF3, 0xDC, 0x74, 0xFC, 0xCD, 0x47, 0xCF, 0xDD, 0x77, 0xFF, 0x14, 0x50, 0x41,
    0x05, 0x00, 0x00, 0x00, 0x40, 0x01, 0x04, 0x10, 0x80, 0x02, 0x08, 0x20, 0x48, 0x21, 0x84, 0x12,
};

// One weight per direction from the middle of the cell.
struct Arms
{
    int up, right, down, left;
};

Arms armsOf(uint codePoint)
{
    // Only valid for U+2500 to U+257F. draw sends block characters elsewhere, so this index stays
    // within the table.
    const unsigned char bits = kArms[codePoint - 0x2500];
    return {bits & 3, (bits >> 2) & 3, (bits >> 4) & 3, (bits >> 6) & 3};
}

// How many dashes a dashed line has, 0 for a solid one.
int dashesOf(uint codePoint)
{
    // Each range covers the four light and heavy, horizontal and vertical variants of one dash
    // count.
    if (codePoint >= 0x2504 && codePoint <= 0x2507)
        return 3;
    if (codePoint >= 0x2508 && codePoint <= 0x250B)
        return 4;
    if (codePoint >= 0x254C && codePoint <= 0x254F)
        return 2;
    return 0;
}

class Cell
{
public:
    // The light thickness grows with the cell: for 9x18, min(18, 18) = 18 and (18 + 8) / 20 = 1,
    // giving light 1, heavy 2 and gap 2; for 16x32, (32 + 8) / 20 = 2, giving light 2, heavy 4 and
    // gap 3. The middle rounds down, so width 9 puts m_cx at x + 4.
    Cell(QPainter &p, const QRect &r, const QColor &c)
        : m_p(p)
        , m_colour(c)
        , m_x(r.x())
        , m_y(r.y())
        , m_w(r.width())
        , m_h(r.height())
        , m_cx(r.x() + r.width() / 2)
        , m_cy(r.y() + r.height() / 2)
        , m_light(std::max(1, (std::min(r.width() * 2, r.height()) + 8) / 20))
        , m_heavy(2 * m_light)
        , m_gap(m_light + 1)
    {
    }

    // Anything other than Heavy gets the light thickness, since each line of a double pair is
    // light.
    int thickness(int weight) const { return weight == Heavy ? m_heavy : m_light; }

    // A horizontal line from x0 to x1 (exclusive) centred on y, and its vertical twin.
    void hline(int x0, int x1, int y, int t)
    {
        // An empty or reversed span draws nothing, so callers may pass a start at or past the end.
        if (x1 > x0)
            m_p.fillRect(x0, y - t / 2, x1 - x0, t, m_colour);
    }
    void vline(int y0, int y1, int x, int t)
    {
        if (y1 > y0)
            m_p.fillRect(x - t / 2, y0, t, y1 - y0, m_colour);
    }

    // The first and the one-past-last pixel of a line of thickness t centred on c.
    static int lo(int c, int t) { return c - t / 2; }
    // For c = 8 and t = 3: lo is 7 and hi is 10, so pixels 7 to 9; for t = 2: lo is 7 and hi is 9,
    // so pixels 7 and 8.
    static int hi(int c, int t) { return c - t / 2 + t; }

    // Where one line of a double arm begins (towards the middle): `near` is the perpendicular
    // arm on this line's side, `far` the one on the other side; c is the middle.
    int doubleStart(int near, int far, int c) const
    {
        // With double arms up and right, the upper horizontal line starts at the right line of the
        // vertical pair and the lower one at the left line, so the two pairs nest into a corner. A
        // single perpendicular arm is covered from its near edge.
        if (near == Double)
            return lo(c + m_gap, m_light);
        if (near != None)
            return lo(c, thickness(near));
        if (far == Double)
            return lo(c - m_gap, m_light);
        if (far != None)
            return lo(c, thickness(far));
        return c;
    }
    // The mirror of doubleStart for arms that go left or up. It returns the one-past-last pixel,
    // with the sides of the gap swapped.
    int doubleEnd(int near, int far, int c) const
    {
        if (near == Double)
            return hi(c - m_gap, m_light);
        if (near != None)
            return hi(c, thickness(near));
        if (far == Double)
            return hi(c + m_gap, m_light);
        if (far != None)
            return hi(c, thickness(far));
        return c;
    }

    // Each arm runs from the cell's edge towards the middle and reaches just far enough to cover
    // the perpendicular stroke it meets, so corners and tees close without overhang.
    void lines(uint codePoint)
    {
        const Arms a = armsOf(codePoint);
        if (const int dashes = dashesOf(codePoint)) {
            dashed(a, dashes);
            return;
        }
        // The thickness of the single (light or heavy) vertical and horizontal strokes through the
        // middle, or 0 where there are none. With cx = 4, a heavy vertical of 2 and a light right
        // arm, the arm starts at lo(4, 2) = 3, the heavy line's left edge.
        const auto single = [this](int weight) { return weight == Light || weight == Heavy ? thickness(weight) : 0; };
        const int vertical = std::max(single(a.up), single(a.down));
        const int horizontal = std::max(single(a.left), single(a.right));
        const bool doubleVertical = a.up == Double || a.down == Double;
        const bool doubleHorizontal = a.left == Double || a.right == Double;
        const bool verticalThrough = a.up != None && a.down != None;
        const bool horizontalThrough = a.left != None && a.right != None;
        const int x1 = m_x + m_w;
        const int y1 = m_y + m_h;

        // A double arm is two light lines at the middle minus and plus m_gap, with their ends
        // taken from doubleStart and doubleEnd.
        if (a.right == Double) {
            hline(doubleStart(a.up, a.down, m_cx), x1, m_cy - m_gap, m_light);
            hline(doubleStart(a.down, a.up, m_cx), x1, m_cy + m_gap, m_light);
        } else if (a.right != None) {
            // Across double lines when the line goes on through, else up to the near or far one.
            const int start = !doubleVertical ? (vertical ? lo(m_cx, vertical) : m_cx)
                              : a.left != None ? m_cx
                              : verticalThrough ? lo(m_cx + m_gap, m_light)
                                                : lo(m_cx - m_gap, m_light);
            hline(start, x1, m_cy, thickness(a.right));
        }
        if (a.left == Double) {
            hline(m_x, doubleEnd(a.up, a.down, m_cx), m_cy - m_gap, m_light);
            hline(m_x, doubleEnd(a.down, a.up, m_cx), m_cy + m_gap, m_light);
        } else if (a.left != None) {
            const int end = !doubleVertical ? (vertical ? hi(m_cx, vertical) : m_cx)
                            : a.right != None ? m_cx
                            : verticalThrough ? hi(m_cx - m_gap, m_light)
                                              : hi(m_cx + m_gap, m_light);
            hline(m_x, end, m_cy, thickness(a.left));
        }
        // The vertical arms mirror the horizontal ones, with the roles of the axes swapped.
        if (a.down == Double) {
            vline(doubleStart(a.left, a.right, m_cy), y1, m_cx - m_gap, m_light);
            vline(doubleStart(a.right, a.left, m_cy), y1, m_cx + m_gap, m_light);
        } else if (a.down != None) {
            const int start = !doubleHorizontal ? (horizontal ? lo(m_cy, horizontal) : m_cy)
                              : a.up != None ? m_cy
                              : horizontalThrough ? lo(m_cy + m_gap, m_light)
                                                  : lo(m_cy - m_gap, m_light);
            vline(start, y1, m_cx, thickness(a.down));
        }
        if (a.up == Double) {
            vline(m_y, doubleEnd(a.left, a.right, m_cy), m_cx - m_gap, m_light);
            vline(m_y, doubleEnd(a.right, a.left, m_cy), m_cx + m_gap, m_light);
        } else if (a.up != None) {
            const int end = !doubleHorizontal ? (horizontal ? hi(m_cy, horizontal) : m_cy)
                            : a.down != None ? m_cy
                            : horizontalThrough ? hi(m_cy - m_gap, m_light)
                                                : hi(m_cy + m_gap, m_light);
            vline(m_y, end, m_cx, thickness(a.up));
        }
    }

    // Three dashes across 12 pixels: each slot is 4 wide and the gap is max(1, 12 / 9) = 1, so the
    // dashes cover [0,3), [4,7) and [8,11).
    void dashed(const Arms &a, int dashes)
    {
        // A dashed character has arms either left and right or up and down, so its left arm alone
        // tells which.
        const bool horizontal = a.left != None;
        const int t = thickness(horizontal ? a.left : a.up);
        const int length = horizontal ? m_w : m_h;
        for (int i = 0; i < dashes; ++i) {
            const int from = i * length / dashes;
            const int to = (i + 1) * length / dashes - std::max(1, length / (dashes * 3));
            if (horizontal)
                hline(m_x + from, m_x + to, m_cy, t);
            else
                vline(m_y + from, m_y + to, m_cx, t);
        }
    }

    // A straight run from the cell's edge to r short of the middle, a quadratic curve with its
    // control point at the middle, then a straight run to the other edge. r is half the shorter
    // side.
    void arc(uint codePoint)
    {
        const Arms a = armsOf(codePoint);
        const qreal r = std::min(m_w, m_h) / 2.0;
        // With an odd light thickness the filled lines cover the pixel from m_cx to m_cx + 1, so
        // the path runs half a pixel over and the antialiased stroke lands on that same column.
        const qreal cx = m_cx + (m_light % 2 ? 0.5 : 0.0);
        const qreal cy = m_cy + (m_light % 2 ? 0.5 : 0.0);
        // dx is +1 when the arm goes right, -1 when it goes left; dy is +1 when it goes down, -1
        // when it goes up.
        const qreal dx = a.right != None ? 1 : -1;
        const qreal dy = a.down != None ? 1 : -1;
        QPainterPath path(QPointF(cx, dy > 0 ? m_y + m_h : m_y));
        path.lineTo(cx, cy + dy * r);
        path.quadTo(cx, cy, cx + dx * r, cy);
        path.lineTo(dx > 0 ? m_x + m_w : m_x, cy);
        stroke(path);
    }

    void diagonal(uint codePoint)
    {
        QPainterPath path;
        // U+2571 draws only the rising line, U+2572 only the falling one, and U+2573 both.
        if (codePoint != 0x2572) { // upper right to lower left
            path.moveTo(m_x + m_w, m_y);
            path.lineTo(m_x, m_y + m_h);
        }
        if (codePoint != 0x2571) { // upper left to lower right
            path.moveTo(m_x, m_y);
            path.lineTo(m_x + m_w, m_y + m_h);
        }
        stroke(path);
    }

    void block(uint codePoint)
    {
        const auto fill = [this](int x, int y, int w, int h) { m_p.fillRect(x, y, w, h, m_colour); };
        // Rounds to the nearest pixel: three eighths of 18 is (54 + 4) / 8 = 7.
        const auto eighths = [](int size, int n) { return (size * n + 4) / 8; };
        const int halfW = m_w / 2;
        const int halfH = m_h / 2;
        if (codePoint == 0x2580) {
            fill(m_x, m_y, m_w, halfH);
        } else if (codePoint <= 0x2588) {
            // U+2581 to U+2588 fill n eighths from the bottom, so U+2588 fills the whole cell.
            const int h = eighths(m_h, int(codePoint - 0x2580));
            fill(m_x, m_y + m_h - h, m_w, h);
        } else if (codePoint <= 0x258F) {
            // U+2589 to U+258F fill 7 down to 1 eighths from the left.
            fill(m_x, m_y, eighths(m_w, int(0x2590 - codePoint)), m_h);
        } else if (codePoint == 0x2590) {
            // The right half takes the odd pixel: a width of 9 gives 4 on the left and 5 on the
            // right. The quadrants split the same way, so they tile the cell exactly.
            fill(m_x + halfW, m_y, m_w - halfW, m_h);
        } else if (codePoint <= 0x2593) {
            QColor shade = m_colour;
            // U+2591 to U+2593 cover the whole cell in the colour at alpha 0.25, 0.5 and 0.75.
            shade.setAlphaF(0.25 * (codePoint - 0x2590));
            m_p.fillRect(m_x, m_y, m_w, m_h, shade);
        } else if (codePoint == 0x2594) {
            fill(m_x, m_y, m_w, eighths(m_h, 1));
        } else if (codePoint == 0x2595) {
            const int w = eighths(m_w, 1);
            fill(m_x + m_w - w, m_y, w, m_h);
        } else {
            // Quadrants: upper left, upper right, lower left, lower right.
            static constexpr unsigned char kQuadrants[10] = {4, 8, 1, 1 | 4 | 8, 1 | 8, 1 | 2 | 4, 1 | 2 | 8, 2, 2 | 4, 2 | 4 | 8};
            // From U+2596 to U+259F, one bit per quadrant: 1, 2, 4 and 8 in the order named above.
            const unsigned char q = kQuadrants[codePoint - 0x2596];
            if (q & 1)
                fill(m_x, m_y, halfW, halfH);
            if (q & 2)
                fill(m_x + halfW, m_y, m_w - halfW, halfH);
            if (q & 4)
                fill(m_x, m_y + halfH, halfW, m_h - halfH);
            if (q & 8)
                fill(m_x + halfW, m_y + halfH, m_w - halfW, m_h - halfH);
        }
    }

private:
    // The clip keeps the antialiased edges and flat caps inside the cell. save and restore leave
    // the caller's painter as it was.
    void stroke(const QPainterPath &path)
    {
        m_p.save();
        m_p.setClipRect(QRect(m_x, m_y, m_w, m_h));
        m_p.setRenderHint(QPainter::Antialiasing, true);
        m_p.setBrush(Qt::NoBrush);
        m_p.setPen(QPen(m_colour, m_light, Qt::SolidLine, Qt::FlatCap));
        m_p.drawPath(path);
        m_p.restore();
    }

    QPainter &m_p;
    QColor m_colour;
    int m_x, m_y, m_w, m_h, m_cx, m_cy;
    int m_light, m_heavy, m_gap;
};

} // namespace

// The tables behind draw are indexed from U+2500, so callers must check this before calling draw.
bool covers(uint codePoint)
{
    return codePoint >= 0x2500 && codePoint <= 0x259F;
}

// A fresh Cell for each character, so cells of different sizes can be drawn one after another.
void draw(QPainter &painter, uint codePoint, const QRect &cell, const QColor &colour)
{
    Cell box(painter, cell, colour);
    if (codePoint >= 0x2580)
        box.block(codePoint);
    else if (codePoint >= 0x256D && codePoint <= 0x2570)
        box.arc(codePoint);
    else if (codePoint >= 0x2571 && codePoint <= 0x2573)
        box.diagonal(codePoint);
    else
        box.lines(codePoint);
}

} // namespace BoxDrawing
