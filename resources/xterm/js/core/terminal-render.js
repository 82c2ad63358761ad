// Turns a frame into one change message for native code: a "delta" of changed cells or a
// "flush" of whole rows, handed to terminalBridge.emitOutput as JSON text.

globalThis.TerminalRender = (function () {
  // Characters last sent per row, one entry per column.
  let lastSnapshot = [];
  let lastViewportY = 0;
  let scratchCell = null;

  // One entry per column: the cell's characters, '' for a cell without one (erased, never
  // written, second half of a wide character), ' ' where the line has no cell at all.
  function rowChars(buffer, line, cols) {
    if (!scratchCell) {
      scratchCell = buffer.getNullCell();
    }
    const chars = new Array(cols);
    for (let c = 0; c < cols; c++) {
      const cell = line.getCell(c, scratchCell);
      chars[c] = cell ? cell.getChars() : ' ';
    }
    return chars;
  }

  function send(message, tag) {
    try {
      terminalBridge.emitOutput(JSON.stringify(message));
    } catch (e) {
      jsLog('[' + tag + '] ❌ emit error: ' + (e && e.message));
    }
  }

  function emitFullViewport(frame) {
    const buffer = frame.buffer;
    const end = Math.min(frame.viewportY + term.rows, buffer.length);
    const lines = [];
    for (let y = frame.viewportY; y < end; y++) {
      const line = buffer.getLine(y);
      if (!line) {
        continue;
      }
      const chars = rowChars(buffer, line, frame.cols);
      lastSnapshot[y] = chars;
      lines.push({ row: y, text: chars.join('') });
    }
    if (lines.length === 0) {
      jsLog('[emitFullViewport] ❌ empty viewport, skip');
      return;
    }
    send({
      type: 'flush',
      state: frame.state,
      viewportY: frame.viewportY,
      rows: frame.rows,
      cols: frame.cols,
      totalLines: buffer.length,
      lines: lines,
    }, 'emitFullViewport');
  }

  function emitFlush(frame) {
    if (frame.dirty.length === 0) {
      return;
    }
    const buffer = frame.buffer;
    const lines = [];
    for (const y of frame.dirty) {
      const line = buffer.getLine(y);
      if (!line) {
        continue;
      }
      lines.push({ row: y, text: rowChars(buffer, line, frame.cols).join('') });
    }
    if (lines.length === 0) {
      return;
    }
    send({
      type: 'flush',
      state: frame.state,
      viewportY: frame.viewportY,
      rows: frame.rows,
      cols: frame.cols,
      totalLines: buffer.length,
      bufferVersion: 0,
      lines: lines,
    }, 'emitFlush');
  }

  function emitResizeFlush(frame) {
    const buffer = frame.buffer;
    const snapshot = [];
    const lines = [];
    for (let screenRow = 0; screenRow < frame.rows; screenRow++) {
      const y = frame.viewportY + screenRow;
      const line = buffer.getLine(y);
      if (!line) {
        continue;
      }
      const chars = rowChars(buffer, line, frame.cols);
      snapshot[screenRow] = chars;
      lines.push({ row: y, text: chars.join('') });
    }
    lastSnapshot = snapshot;
    lastViewportY = frame.viewportY;
    send({
      type: 'flush',
      state: frame.state,
      viewportY: frame.viewportY,
      rows: frame.rows,
      cols: frame.cols,
      totalLines: buffer.length,
      lines: lines,
    }, 'emitResizeFlush');
  }

  function flushDelta(frame) {
    const buffer = frame.buffer;
    if (!buffer || !term.rows) {
      return;
    }
    let rows = frame.dirty;
    if (rows.length === 0) {
      jsLog('[flushDelta] 🔥 FORCE FULL SCREEN SCAN');
      rows = [];
      for (let r = 0; r < term.rows; r++) {
        rows.push(r);
      }
    }
    const ops = [];
    let processed = 0;
    let skipped = 0;
    let missing = 0;
    let unchanged = 0;
    for (const r of rows) {
      // Rows count from the top of the buffer's last page.
      if (r < 0 || r >= term.rows) {
        skipped++;
        continue;
      }
      const y = frame.baseY + r;
      if (y < 0 || y >= buffer.length) {
        skipped++;
        continue;
      }
      const line = buffer.getLine(y);
      if (!line) {
        missing++;
        continue;
      }
      processed++;
      const chars = rowChars(buffer, line, term.cols);
      const previous = lastSnapshot[r];
      const before = ops.length;
      for (let c = 0; c < chars.length; c++) {
        if (!previous || previous[c] !== chars[c]) {
          ops.push({ row: r, col: c, ch: chars[c] });
        }
      }
      if (ops.length === before) {
        unchanged++;
      }
      lastSnapshot[r] = chars;
    }
    jsLog('[flushDelta] processed=' + processed, 'skipped=' + skipped, 'missing=' + missing,
          'unchanged=' + unchanged, 'ops=' + ops.length);
    if (ops.length > 0) {
      send({
        type: 'delta',
        state: frame.state,
        ops: ops,
        viewportY: frame.viewportY,
        rows: frame.rows,
        cols: frame.cols,
      }, 'flushDelta');
      return;
    }
    jsLog('[flushDelta] ⚠️ delta=0 → fallback flush');
    emitFlush(frame);
  }

  function render(frame) {
    const State = TerminalFSM.State;
    // A moved viewport invalidates everything native code shows, whatever the state.
    if (frame.viewportY !== lastViewportY) {
      lastViewportY = frame.viewportY;
      lastSnapshot = [];
      emitFullViewport(frame);
      return;
    }
    lastViewportY = frame.viewportY;
    switch (frame.state) {
    case State.RESIZE:
      emitResizeFlush(frame);
      break;
    case State.FLUSHING:
    case State.AUTO_SCROLL:
      emitFlush(frame);
      break;
    case State.USER_SCROLL:
      if (frame.dirty.length === 0) {
        jsLog('[render] USER_SCROLL skip empty flush');
        return;
      }
      emitFlush(frame);
      break;
    default:
      flushDelta(frame);
      break;
    }
  }

  return { render };
})();
