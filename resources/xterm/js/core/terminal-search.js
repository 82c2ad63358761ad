// Finding text in the whole buffer, scrollback included. Rows that wrap are searched as one
// line; every match is reported as buffer cells, so wide and combined characters count as
// the cells they take on screen.

globalThis.TerminalSearch = (function () {
  function fold(text, caseSensitive) {
    const composed = text.normalize('NFC');
    if (caseSensitive) {
      return composed;
    }
    const lower = composed.toLowerCase();
    // A few characters grow when lowered; they keep their case so positions stay put.
    return lower.length === composed.length ? lower : composed;
  }

  // Rows first..last as one text, with the cell of every UTF-16 unit.
  function mapRows(buffer, first, last, caseSensitive) {
    const cell = buffer.getNullCell();
    let text = '';
    const rows = [];
    const cols = [];
    const widths = [];
    for (let r = first; r <= last; r++) {
      const line = buffer.getLine(r);
      for (let x = 0; line && x < line.length; x++) {
        line.getCell(x, cell);
        const width = cell.getWidth();
        if (width === 0) {
          continue; // the second half of a wide character
        }
        const chars = cell.getChars();
        const piece = fold(chars === '' ? ' ' : chars, caseSensitive);
        for (let k = 0; k < piece.length; k++) {
          rows.push(r);
          cols.push(x);
          widths.push(width);
        }
        text += piece;
      }
    }
    return { text, rows, cols, widths };
  }

  // Every match as [row, col, endRow, endCol] (end column exclusive), top to bottom.
  function find(query, caseSensitive) {
    const buffer = term && term.buffer && term.buffer.active;
    if (!buffer || !query) {
      return [];
    }
    const needle = fold(query, caseSensitive);
    const matches = [];
    let first = 0;
    while (first < buffer.length) {
      let last = first;
      while (last + 1 < buffer.length && buffer.getLine(last + 1).isWrapped) {
        last++;
      }
      // A cheap look at the plain text first; only lines that may match are mapped cell by cell.
      let plain = '';
      for (let r = first; r <= last; r++) {
        plain += buffer.getLine(r).translateToString(false);
      }
      if (fold(plain, caseSensitive).indexOf(needle) !== -1) {
        const mapped = mapRows(buffer, first, last, caseSensitive);
        let from = 0;
        for (;;) {
          const at = mapped.text.indexOf(needle, from);
          if (at === -1) {
            break;
          }
          const end = at + needle.length - 1;
          matches.push([mapped.rows[at], mapped.cols[at], mapped.rows[end], mapped.cols[end] + mapped.widths[end]]);
          from = at + needle.length;
        }
      }
      first = last + 1;
    }
    return matches;
  }

  return { find };
})();
