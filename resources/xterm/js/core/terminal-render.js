// Turns a frame into one change message for native code and hands it to
// terminalBridge.emitOutput as JSON text. A message carries whole lines of the viewport under
// their buffer line numbers, cell-exact: characters, widths, colours and attributes, as runs of
// cells that share attributes. Lines are compared with what was last sent for the same screen
// row, so only lines the emulator changed leave, whatever the program did to them.

globalThis.TerminalRender = (function () {
  // Cell layout of the emulator's lines (three 32-bit words per cell: content, fg, bg); the
  // runs themselves, with their markers, are made natively (JsBridge's encodeLine).
  const HAS_EXTENDED = 0x10000000;

  // Per screen row: the line's cells as last sent, and its clusters.
  let snapshot = [];
  let lastViewportY = -1;
  let lastCols = 0;
  let lastTotal = -1;
  let lastCursor = '';
  let lastModes = '';

  // The cell's extended attributes, when it has any.
  function extendedOf(line, c) {
    return (line._data[c * 3 + 2] & HAS_EXTENDED) ? line._extendedAttrs[c] : undefined;
  }

  // Whether any cell of the line has extended attributes (underline styles, links); most lines
  // have none, and their cells need no look at them.
  function hasExtended(line, cols) {
    return terminalBridge.hasExtended(line._data, cols);
  }

  // The line's hyperlinks as a flat list: first column, column after the last, address.
  function encodeLinks(line, cols) {
    const links = [];
    const service = term._core._oscLinkService;
    let id = 0;
    for (let c = 0; c <= cols; c++) {
      const extended = c < cols ? extendedOf(line, c) : undefined;
      const cellId = extended ? extended.urlId : 0;
      if (cellId === id) {
        continue;
      }
      if (id) {
        links[links.length - 2] = c;
      }
      id = cellId;
      if (id) {
        const data = service && service.getLinkData(id);
        if (data && data.uri) {
          links.push(c, c + 1, data.uri);
        } else {
          id = 0;
        }
      }
    }
    return links;
  }

  // Flat list: fg, bg, text for every run; trailing blank cells with default colours are left
  // out (native code fills the row with them). Encoded natively (terminalBridge.encodeLine).
  function encodeLine(line, cols) {
    return terminalBridge.encodeLine(line._data, Math.min(cols, line.length), line._combined, line._extendedAttrs);
  }

  function sameAsSnapshot(entry, line, cols) {
    if (!entry || entry.wrapped !== line.isWrapped || !terminalBridge.sameWords(line._data, entry.data, cols * 3)) {
      return false;
    }
    // The cells are those sent, flags included: the same cells hold several code points, and
    // the line has extended attributes exactly when it had them.
    for (const c of entry.combinedCells) {
      if (line._combined[c] !== entry.combined[c]) {
        return false;
      }
    }
    for (let c = 0; entry.hasExtended && c < cols; c++) {
      if (extendedKey(line, c) !== entry.extended[c]) {
        return false;
      }
    }
    return true;
  }

  // What of a cell's extended attributes reaches native code, comparable.
  function extendedKey(line, c) {
    const extended = extendedOf(line, c);
    return extended ? extended.underlineStyle + ':' + extended.urlId : undefined;
  }

  function remember(line, cols, lineHasExtended) {
    const combined = {};
    for (const key in line._combined) {
      combined[key] = line._combined[key];
    }
    const extended = {};
    for (let c = 0; lineHasExtended && c < cols; c++) {
      const key = extendedKey(line, c);
      if (key !== undefined) {
        extended[c] = key;
      }
    }
    const data = line._data.slice(0, cols * 3);
    const combinedCells = terminalBridge.combinedCells(data, cols);
    return { data: data, combined: combined, combinedCells: combinedCells, extended: extended,
             hasExtended: lineHasExtended, wrapped: line.isWrapped };
  }

  function send(message) {
    try {
      terminalBridge.emitOutput(JSON.stringify(message));
    } catch (e) {
      jsLog('[render] ❌ emit error: ' + (e && e.message));
    }
  }

  function render(frame) {
    const changes = TerminalBuffer.takeChanges();
    const buffer = changes.buffer;
    const rows = frame.rows;
    const cols = frame.cols;
    const viewportY = buffer.ydisp;
    // Anything that moves lines under the screen rows makes every row new.
    const whole = changes.reset || changes.trimmed > 0 || viewportY !== lastViewportY || cols !== lastCols ||
                  snapshot.length !== rows;
    if (whole) {
      snapshot = new Array(rows);
    }
    const lines = [];
    for (let r = 0; r < rows; r++) {
      const y = viewportY + r;
      const line = buffer.lines.get(y);
      if (!line) {
        snapshot[r] = undefined;
        continue;
      }
      if (!whole && sameAsSnapshot(snapshot[r], line, cols)) {
        continue;
      }
      const extended = hasExtended(line, Math.min(cols, line.length));
      snapshot[r] = remember(line, cols, extended);
      const entry = { row: y, runs: encodeLine(line, cols) };
      const links = extended ? encodeLinks(line, Math.min(cols, line.length)) : [];
      if (links.length > 0) {
        entry.links = links;
      }
      if (line.isWrapped) {
        entry.wrapped = true;
      }
      lines.push(entry);
    }

    const totalLines = buffer.lines.length;
    const cursorY = buffer.ybase + buffer.y;
    const cursorX = Math.min(buffer.x, cols - 1);
    const cursorShown = cursorFlag();
    const cursor = cursorX + ',' + cursorY + ',' + cursorShown;
    // What the program asked of keys, mouse and pastes travels with the rows: native code reads
    // it on every key press and never asks the emulator, which runs on a thread of its own.
    const modes = getInputModes();
    const modesText = JSON.stringify(modes);
    const modesChanged = modesText !== lastModes;
    if (!whole && !modesChanged && lines.length === 0 && totalLines === lastTotal && cursor === lastCursor) {
      return;
    }
    lastModes = modesText;
    lastViewportY = viewportY;
    lastCols = cols;
    lastTotal = totalLines;
    lastCursor = cursor;

    const message = {
      type: 'flush',
      state: frame.state,
      viewportY: viewportY,
      rows: rows,
      cols: cols,
      totalLines: totalLines,
      cursorX: cursorX,
      cursorY: cursorY,
      cursorShown: cursorShown,
      lines: lines,
    };
    if (modesChanged) {
      message.modes = modes;
    }
    if (changes.reset) {
      message.reset = true;
    }
    if (changes.trimmed > 0 && !changes.reset) {
      message.trimmed = changes.trimmed;
    }
    send(message);
  }

  // The program changed key, mouse or paste modes since the last message.
  function modesChanged() {
    return JSON.stringify(getInputModes()) !== lastModes;
  }

  return { render, modesChanged };
})();
