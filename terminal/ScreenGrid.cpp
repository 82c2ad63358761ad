#include "ScreenGrid.h"

namespace {

TermCell blankCell()
{
    return TermCell();
}

void makeBlank(TermCell &cell)
{
    cell.ch.clear();
    cell.isWide = false;
    cell.isContinuation = false;
}

} // namespace

void ScreenGrid::reset(int cols, int rows)
{
    m_cols = cols;
    m_lines.clear();
    const TermRow row(cols, blankCell());
    m_lines.reserve(rows);
    for (int i = 0; i < rows; ++i)
        m_lines.append(row);
}

void ScreenGrid::growTo(int lines)
{
    while (m_lines.size() < lines)
        m_lines.append(TermRow());
}

TermRow &ScreenGrid::fittedRow(int row)
{
    TermRow &cells = m_lines[row];
    if (cells.size() > m_cols)
        cells.resize(m_cols);
    while (cells.size() < m_cols)
        cells.append(blankCell());
    return cells;
}

void ScreenGrid::setCell(int row, int col, const QString &text)
{
    if (row < 0 || col < 0)
        return;
    growTo(row + 1);
    if (col >= m_cols)
        return;
    TermRow &cells = fittedRow(row);

    if (text.isEmpty()) {
        makeBlank(cells[col]);
        return;
    }

    const uint codePoint = text.toUcs4().value(0);
    TermCell &cell = cells[col];
    cell.ch = text;
    cell.isContinuation = false;
    cell.isWide = isFullWidthChar(codePoint);
    int end = col + 1;
    if (cell.isWide && end < m_cols) {
        TermCell &half = cells[end];
        half.ch = QStringLiteral(" ");
        half.isWide = false;
        half.isContinuation = true;
        ++end;
    }
    for (int c = end; c < m_cols; ++c)
        makeBlank(cells[c]);
}

void ScreenGrid::setLine(int row, const QString &text)
{
    if (row < 0)
        return;
    growTo(row + 1);
    if (m_cols <= 0)
        return;
    TermRow &cells = fittedRow(row);
    for (TermCell &cell : cells)
        makeBlank(cell);

    // Walk by code point: a surrogate pair is one character, and a combining mark belongs to
    // the cell before it, as in the emulator's own cells. Cells are filled left to right on a
    // blank row, which is what writing them one by one would leave, without clearing the rest
    // of the row after every cell.
    int col = 0;
    int lastCol = -1;
    int i = 0;
    while (i < text.size() && col < m_cols) {
        int len = 1;
        uint codePoint = text.at(i).unicode();
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            len = 2;
        }
        if (lastCol >= 0 && isZeroWidthChar(codePoint)) {
            cells[lastCol].ch += text.mid(i, len);
        } else {
            TermCell &cell = cells[col];
            cell.ch = text.mid(i, len);
            cell.isWide = isFullWidthChar(codePoint);
            lastCol = col;
            if (cell.isWide && col + 1 < m_cols) {
                TermCell &half = cells[col + 1];
                half.ch = QStringLiteral(" ");
                half.isContinuation = true;
            }
            col += cell.isWide ? 2 : 1;
        }
        i += len;
    }
}

TermLines ScreenGrid::viewport(int top, int rows) const
{
    TermLines cache;
    cache.reserve(qMax(0, rows));
    for (int i = 0; i < rows; ++i) {
        const int line = top + i;
        if (hasLine(line))
            cache.append(m_lines.at(line));
        else
            cache.append(TermRow(qMax(0, m_cols), blankCell()));
    }
    return cache;
}

bool ScreenGrid::isFullWidthChar(uint cp)
{
    return (cp >= 0x1100 && cp <= 0x115F) || cp == 0x2329 || cp == 0x232A
        || (cp >= 0x2E80 && cp <= 0xA4CF && cp != 0x303F) || (cp >= 0xAC00 && cp <= 0xD7A3)
        || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE10 && cp <= 0xFE19)
        || (cp >= 0xFE30 && cp <= 0xFE6F) || (cp >= 0xFF00 && cp <= 0xFF60)
        || (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x2FFFD)
        || (cp >= 0x30000 && cp <= 0x3FFFD);
}

bool ScreenGrid::isZeroWidthChar(uint cp)
{
    if (cp == 0x200B || cp == 0x200C || cp == 0x200D || cp == 0x200E || cp == 0x200F)
        return true;
    const QChar::Category category = QChar::category(char32_t(cp));
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing;
}
