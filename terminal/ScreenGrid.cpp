/*
 * Holds the terminal's lines as rows of cells filled from the renderer's run lists, and hands out
 * fixed-size windows of them. reset() sets the column count that every later row uses. setRuns()
 * grows the grid as needed and rebuilds one row, dropFront() and truncate() trim it, and
 * viewport() copies rows for display, padding with blank rows.
 */
#include "ScreenGrid.h"

void ScreenGrid::reset(int cols, int rows)
{
    m_cols = cols;
    m_lines.clear();
    TermRow row;
    // Each row starts with cols default cells; a negative column count gives rows with no cells.
    row.cells.resize(qMax(0, cols));
    m_lines.reserve(rows);
    for (int i = 0; i < rows; ++i)
        m_lines.append(row);
}

void ScreenGrid::growTo(int lines)
{
    // Rows added here have no cells, and viewport() shows them as blank.
    while (m_lines.size() < lines)
        m_lines.append(TermRow());
}

void ScreenGrid::setRuns(int row, const QJsonArray &runs, const QJsonArray &links, bool wrapped)
{
    if (row < 0)
        return;
    growTo(row + 1);
    TermRow &target = m_lines[row];
    target.wrapped = wrapped;
    target.clusters.clear();
    target.links.clear();
    // links is a flat list of triples: start column, end column and target. Both ends are clamped
    // to the columns and empty ranges are dropped. With 80 columns, (70, 90, t) becomes [70, 80).
    for (qsizetype l = 0; l + 2 < links.size(); l += 3) {
        const int from = qBound(0, links.at(l).toInt(), m_cols);
        const int to = qBound(from, links.at(l + 1).toInt(), m_cols);
        if (to > from)
            target.links.append({from, to, links.at(l + 2).toString()});
    }
    QList<TermCell> &cells = target.cells;
    cells.resize(qMax(0, m_cols));
    // The row is cleared to default cells first, so columns the runs do not reach stay empty.
    cells.fill(TermCell());

    int col = 0;
    bool zeroWidth = false;
    // runs is a flat list of triples: foreground, background and text. Each UTF-16 unit normally
    // fills one column, and text past the last column is dropped.
    for (qsizetype r = 0; r + 2 < runs.size() && col < m_cols; r += 3) {
        // Whole numbers only: converting any other double (NaN, 1e300) to an integer is undefined.
        const quint32 fg = quint32(runs.at(r).toInteger());
        const quint32 bg = quint32(runs.at(r + 1).toInteger());
        const QString text = runs.at(r + 2).toString();
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n && col < m_cols; ++i) {
            TermCell &cell = cells[col];
            cell.fg = fg;
            cell.bg = bg;
            const char16_t unit = text.at(i).unicode();
            // A zero-width marker fills no column; it flags the next cell written as a
            // continuation.
            if (unit == kZeroWidthMarker) {
                zeroWidth = true;
                continue;
            }
            if (unit == kEmptyMarker) {
                cell.code = 0;
            } else if (unit == kContinuationMarker) {
                cell.code = TermCell::ContinuationFlag;
                if (col > 0)
                    cells[col - 1].code |= TermCell::WideFlag;
            } else if (unit == kClusterOpen) {
                // A cluster runs to its close marker, or to the end of the text when there is
                // none. The cell keeps the cluster's first code point, and the row keeps the full
                // text by column.
                const qsizetype close = text.indexOf(QChar(kClusterClose), i + 1);
                const qsizetype end = close < 0 ? n : close;
                const QString cluster = text.mid(i + 1, end - i - 1);
                const uint first = cluster.toUcs4().value(0);
                cell.code = TermCell::ClusterFlag | (first & TermCell::CodePointMask);
                target.clusters.insert(col, cluster);
                i = end;
            } else if (QChar::isHighSurrogate(unit) && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
                cell.code = QChar::surrogateToUcs4(unit, text.at(i + 1).unicode());
                ++i;
            } else {
                cell.code = unit;
            }
            if (zeroWidth) {
                cell.code |= TermCell::ContinuationFlag;
                zeroWidth = false;
            }
            ++col;
        }
    }
}

void ScreenGrid::dropFront(int count)
{
    if (count <= 0)
        return;
    // A count beyond the number of lines removes every line.
    m_lines.remove(0, qMin<qsizetype>(count, m_lines.size()));
}

void ScreenGrid::truncate(int count)
{
    // Only shrinks; a larger or negative count is ignored.
    if (count >= 0 && count < m_lines.size())
        m_lines.resize(count);
}

TermLines ScreenGrid::viewport(int top, int rows) const
{
    TermLines cache;
    cache.reserve(qMax(0, rows));
    TermRow blank;
    blank.cells.resize(qMax(0, m_cols));
    for (int i = 0; i < rows; ++i) {
        const int line = top + i;
        // Lines past the grid, and rows grown with no cells, come back as blank rows of the
        // current width, so a positive rows always yields exactly that many entries.
        if (hasLine(line) && !m_lines.at(line).isEmpty())
            cache.append(m_lines.at(line));
        else
            cache.append(blank);
    }
    return cache;
}
