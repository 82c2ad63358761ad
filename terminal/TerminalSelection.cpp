/*
 * Finds the cells a double- or triple-click selects. wordAt() grows a span from the clicked cell
 * in both directions while the cells hold word characters. It steps onto the previous or next row
 * only where the later row's wrapped flag says it continues the earlier one. logicalLineAt() joins
 * whole rows the same way. Wide characters are handled by snapping a right-half cell to its left
 * half and by stepping over two cells.
 */
#include "TerminalSelection.h"

namespace TerminalSelection {

namespace {

// The wrapped flag sits on the later row, so line continues line - 1 when it exists and is
// flagged.
bool continues(const ScreenGrid &grid, int line)
{
    return grid.hasLine(line) && grid.line(line).wrapped;
}

// The cell holding the character at line/col: a wide character's right half belongs to it.
int characterColumn(const TermRow &row, int col)
{
    return col > 0 && col < row.size() && row.at(col).isContinuation() && !row.at(col).hasCharacter() ? col - 1 : col;
}

bool isWordCell(const ScreenGrid &grid, int line, int col, const QString &extra)
{
    if (!grid.hasLine(line))
        return false;
    const TermRow &row = grid.line(line);
    col = characterColumn(row, col);
    return col >= 0 && col < row.size() && isWordCharacter(row.text(col), extra);
}

} // namespace

bool isWordCharacter(const QString &cellText, const QString &extra)
{
    if (cellText.isEmpty())
        return false;
    // Only the first code point decides, so a letter followed by combining marks still counts.
    // extra is matched only for code points below 0x10000.
    const char32_t first = cellText.toUcs4().value(0);
    return QChar::isLetterOrNumber(first) || (first < 0x10000 && extra.contains(QChar(char16_t(first))));
}

Span wordAt(const ScreenGrid &grid, int line, int col, const QString &extra)
{
    const int cols = grid.cols();
    col = grid.hasLine(line) ? characterColumn(grid.line(line), col) : col;
    const auto widthAt = [&](int l, int c) {
        return grid.hasLine(l) && c < grid.line(l).size() && grid.line(l).at(c).isWide() ? 2 : 1;
    };
    // A click off any word selects just that cell, two columns wide for a wide character.
    if (!isWordCell(grid, line, col, extra))
        return {line, col, line, col + widthAt(line, col)};

    Span span{line, col, line, col};
    // Backwards, onto the row this one continues when it starts with part of the word.
    for (int l = line, c = col;;) {
        int previousLine = l;
        int previous = c - 1;
        // At column 0 the walk moves to the last column of the line above, but only when this line
        // is wrapped from it.
        if (previous < 0) {
            if (!continues(grid, l))
                break;
            previousLine = l - 1;
            previous = cols - 1;
        }
        if (grid.hasLine(previousLine))
            previous = characterColumn(grid.line(previousLine), previous);
        if (!isWordCell(grid, previousLine, previous, extra))
            break;
        l = span.startLine = previousLine;
        c = span.startCol = previous;
    }
    // Forwards, onto the next row when it continues this one.
    int l = line;
    int c = col;
    for (;;) {
        // Steps past a wide character's second cell, so the next check lands on the following
        // character.
        int next = c + widthAt(l, c);
        int nextLine = l;
        if (next >= cols) {
            if (!continues(grid, l + 1))
                break;
            nextLine = l + 1;
            next = 0;
        }
        if (!isWordCell(grid, nextLine, next, extra))
            break;
        l = nextLine;
        c = next;
    }
    span.endLine = l;
    // The end column is exclusive: a word whose last character is wide and starts at column 10
    // ends at 12.
    span.endCol = c + widthAt(l, c);
    return span;
}

Span logicalLineAt(const ScreenGrid &grid, int line)
{
    int first = line;
    while (first > 0 && continues(grid, first))
        --first;
    int last = line;
    while (continues(grid, last + 1))
        ++last;
    // Runs from column 0 of the first row to the full grid width of the last row.
    return {first, 0, last, grid.cols()};
}

} // namespace TerminalSelection
