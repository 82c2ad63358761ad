#pragma once

#include "TermCell.h"

// The native copy of the engine's buffer: rows of cells indexed by absolute buffer line
// (0 = oldest line the engine keeps). Lines not yet received are empty rows. Plain data,
// owned by one TerminalWidget and used on the GUI thread only.
class ScreenGrid
{
public:
    // Drops all content and creates `rows` rows of `cols` default cells.
    void reset(int cols, int rows);

    int cols() const { return m_cols; }
    int lineCount() const { return int(m_lines.size()); }
    bool hasLine(int line) const { return line >= 0 && line < m_lines.size(); }
    const TermRow &line(int line) const { return m_lines.at(line); }

    // Writes one cell; a write ends the row's content at that cell (or at its continuation).
    void setCell(int row, int col, const QString &text);
    // Replaces a whole row by the text of a flush line, columns following the emulator's widths.
    void setLine(int row, const QString &text);

    // Copies of lines top .. top + rows - 1 (shared rows, no cell copied); missing lines become
    // rows of default cells.
    TermLines viewport(int top, int rows) const;

    // Same width rule as the emulator (xterm.js Unicode 6 tables), so columns never drift.
    static bool isFullWidthChar(uint codePoint);
    // Characters that join the previous cell instead of taking a column of their own.
    static bool isZeroWidthChar(uint codePoint);

private:
    void growTo(int lines);
    TermRow &fittedRow(int row);

    int m_cols = 80;
    TermLines m_lines;
};
