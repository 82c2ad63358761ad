#pragma once

#include "TermCell.h"

#include <QJsonArray>

// The native copy of the engine's buffer: rows of cells indexed by buffer line (0 = oldest
// line the engine keeps). Lines not yet received are empty rows. Plain data, owned by one
// TerminalWidget and used on the GUI thread only.
class ScreenGrid
{
public:
    // Drops all content and creates `rows` rows of `cols` default cells.
    void reset(int cols, int rows);

    int cols() const { return m_cols; }
    int lineCount() const { return int(m_lines.size()); }
    bool hasLine(int line) const { return line >= 0 && line < m_lines.size(); }
    const TermRow &line(int line) const { return m_lines.at(line); }

    // Replaces a whole row by the runs of a change message: fg, bg and text for each run of
    // cells sharing colours and attributes; columns after the last run become default cells.
    // `links`: first column, column after the last and address of each hyperlink; `wrapped`:
    // the row continues the one before.
    void setRuns(int row, const QJsonArray &runs, const QJsonArray &links = QJsonArray(), bool wrapped = false);
    // Lines the engine dropped from the top of its buffer go here too, so line numbers agree.
    void dropFront(int count);
    // Forgets lines from `count` on (the engine's buffer got shorter).
    void truncate(int count);

    // Copies of lines top .. top + rows - 1 (shared rows, no cell copied); missing lines become
    // rows of default cells.
    TermLines viewport(int top, int rows) const;

    // Markers in a run's text (noncharacters, never part of real text).
    static constexpr char16_t kEmptyMarker = 0xFDD0;        // a cell without a character
    static constexpr char16_t kContinuationMarker = 0xFDD1; // right half of the wide character before
    static constexpr char16_t kClusterOpen = 0xFDD2;        // one cell of several code points ...
    static constexpr char16_t kClusterClose = 0xFDD3;       // ... ends here
    static constexpr char16_t kZeroWidthMarker = 0xFDD4;    // the next cell takes no column

private:
    void growTo(int lines);

    int m_cols = 80;
    TermLines m_lines;
};
