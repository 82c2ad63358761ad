#pragma once

#include "ScreenGrid.h"

// What a double-click (a word) and a triple-click (a logical line) select in the grid. Pure
// functions over the grid's lines, which know which rows continue the one before (wrapped).
namespace TerminalSelection {

// From startLine/startCol to endLine/endCol, the end column not included.
struct Span
{
    int startLine = 0;
    int startCol = 0;
    int endLine = 0;
    int endCol = 0;
};

// Letters and digits of any script, and the characters in `extra`, as GNOME Terminal counts them.
bool isWordCharacter(const QString &cellText, const QString &extra);

// The word under the cell, across wrapped rows; a cell that is not part of a word alone.
Span wordAt(const ScreenGrid &grid, int line, int col, const QString &extra);

// The line with every row wrapped into it before and after.
Span logicalLineAt(const ScreenGrid &grid, int line);

} // namespace TerminalSelection
