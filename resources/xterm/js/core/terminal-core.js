// The terminal's life (creation, resize) and the remote data path into the emulator:
// data is buffered and written in bounded chunks on timer ticks, and every chunk is reported
// to the frame state machine.

if (typeof globalThis.queueMicrotask !== 'function') {
  globalThis.queueMicrotask = function (fn) {
    setTimeout(fn, 0);
  };
}

globalThis.TerminalCore = (function () {
  // Largest number of UTF-16 units handed to the emulator per tick, so a burst of output
  // cannot block the GUI thread in one go.
  const WRITE_CHUNK_SIZE = 32 * 1024;

  let termReady = false;
  let earlyInputBuffer = [];
  let writeBuffer = '';
  let flushScheduled = false;

  function terminalClass() {
    if (typeof module !== 'undefined' && module && module.exports && module.exports.Terminal) {
      return module.exports.Terminal;
    }
    if (typeof exports !== 'undefined' && exports && exports.Terminal) {
      return exports.Terminal;
    }
    return globalThis.Terminal;
  }

  function init(cols, rows) {
    if (term) {
      jsLog('initTerminal ignored (already initialized)');
      return;
    }
    jsLog('initTerminal cols=' + cols, 'rows=' + rows);
    const Terminal = terminalClass();
    if (typeof Terminal !== 'function') {
      throw new Error('Terminal class not found');
    }
    term = new Terminal({
      cols: cols,
      rows: rows,
      allowTransparency: false,
      scrollback: 5000,
      convertEol: false,
      disableStdin: true,
      allowProposedApi: true,
    });
    capCellCodePoints();
    printAsciiQuickly();
    TerminalBuffer.invalidate();
    if (term.buffer.active) {
      termReady = true;
      globalThis.termReady = true;
      jsLog('[JS] term ready (deferred)');
      const early = earlyInputBuffer;
      earlyInputBuffer = [];
      for (const text of early) {
        writeSync(text);
      }
    }
  }

  // A cell keeps at most this many code points, as other terminals do: a flood of combining
  // marks after one letter adds nothing more to it.
  const MAX_CELL_CODE_POINTS = 32;
  const COMBINED = 0x200000;

  function codePointCount(text) {
    let count = 0;
    for (let i = 0; i < text.length; i++) {
      const unit = text.charCodeAt(i);
      if (unit < 0xdc00 || unit > 0xdfff) {
        count++;
      }
    }
    return count;
  }

  function capCellCodePoints() {
    const line = term._core.buffer.lines.get(0);
    const proto = line && Object.getPrototypeOf(line);
    if (!proto || typeof proto.addCodepointToCell !== 'function' || proto.__velmoCapped) {
      return;
    }
    const add = proto.addCodepointToCell;
    proto.addCodepointToCell = function (index, codePoint, width) {
      const chars = this._combined[index];
      if ((this._data[index * 3] & COMBINED) && chars && chars.length >= MAX_CELL_CODE_POINTS &&
          codePointCount(chars) >= MAX_CELL_CODE_POINTS) {
        return;
      }
      add.call(this, index, codePoint, width);
    };
    proto.__velmoCapped = true;
  }

  // Printable ASCII is most of what arrives; the emulator's own print asks, per character, for
  // its width, charset, links and insert mode, which this interpreter makes slow. Where none of
  // that can matter, the cells that fit on the line are written straight into it, exactly as the
  // emulator would; everything else, and whatever follows in the same call, goes to its print.
  const HAS_EXTENDED = 0x10000000;
  const WIDTH_ONE = 1 << 22;
  let asciiJoinState = 0;

  function printAsciiQuickly() {
    const handler = term._core._inputHandler;
    const proto = Object.getPrototypeOf(handler);
    if (typeof proto.print !== 'function' || proto.print.emulatorPrint) {
      return;
    }
    const print = proto.print;
    // What the emulator's print leaves as the joining state after a one-column character.
    asciiJoinState = handler._unicodeService.charProperties(0x41, 0);
    const fast = function (data, start, end) {
      const buffer = this._activeBuffer;
      const cols = this._bufferService.cols;
      let x = buffer.x;
      const room = Math.min(end, start + cols - x);
      const attr = this._curAttrData;
      if (room <= start || this._charsetService.charset || this._coreService.modes.insertMode ||
          this._optionsService.rawOptions.screenReaderMode || attr.extended.urlId) {
        return print.call(this, data, start, end);
      }
      let stop = start;
      while (stop < room && data[stop] > 0x1f && data[stop] < 0x7f) {
        stop++;
      }
      if (stop === start) {
        return print.call(this, data, start, end);
      }
      const line = buffer.lines.get(buffer.ybase + buffer.y);
      this._dirtyRowTracker.markDirty(buffer.y);
      // Writing over the right half of a wide character blanks its left half.
      if (x && line.getWidth(x - 1) === 2) {
        line.setCellFromCodepoint(x - 1, 0, 1, attr);
      }
      const cells = line._data;
      const fg = attr.fg;
      const bg = attr.bg;
      const count = stop - start;
      if (bg & HAS_EXTENDED) {
        for (let c = x; c < x + count; c++) {
          line._extendedAttrs[c] = attr.extended;
        }
      }
      for (let i = start, k = x * 3; i < stop; i++, k += 3) {
        cells[k] = data[i] | WIDTH_ONE;
        cells[k + 1] = fg;
        cells[k + 2] = bg;
      }
      x += count;
      buffer.x = x;
      this._parser.precedingJoinState = asciiJoinState;
      if (stop < end) {
        return print.call(this, data, stop, end);
      }
      // The right half of a wide character whose left half was just overwritten becomes a
      // blank, as in print.
      if (x < cols && line.getWidth(x) === 0 && !line.hasContent(x)) {
        line.setCellFromCodepoint(x, 0, 1, attr);
      }
      this._dirtyRowTracker.markDirty(buffer.y);
    };
    fast.emulatorPrint = print;
    proto.print = fast;
  }

  // Plain lines and pen changes are most of any flood, and the parser takes them one character
  // and one sequence parameter at a time. The quick writer hands them to the native
  // BufferWriter, which writes printable ASCII that fits on its line, CR, a line feed or wrap at
  // the bottom of a full buffer, and the SGR sequences whose outcome for the pen it knows
  // straight into the buffer, as the emulator would. What it stops at is done here: a line feed
  // elsewhere, text that wraps elsewhere or carries links or extended attributes (the
  // emulator's print), an SGR sequence it has not met with this pen (parsed by the emulator,
  // its outcome remembered). Anything else goes to the emulator itself.
  let scratch = new Uint32Array(1024);
  const writerState = {
    parser: null, buffer: null, lines: null, attr: null, erase: null, tracker: null, cols: 0,
    wraps: true, joinState: 0, plain: true, userScrolling: false, lineFeeds: 0, trimmed: 0, scrolled: false,
  };

  function toScratch(text, start, end) {
    if (scratch.length < end - start) {
      scratch = new Uint32Array(end - start);
    }
    for (let i = start; i < end; i++) {
      scratch[i - start] = text.charCodeAt(i);
    }
    return end - start;
  }

  // Where the SGR sequence at `start` ends (after its 'm'), or -1 when it is something else or
  // not complete.
  function sgrEnd(text, start) {
    if (text.charCodeAt(start + 1) !== 0x5b) {
      return -1;
    }
    for (let i = start + 2; i < text.length; i++) {
      const c = text.charCodeAt(i);
      if (c === 0x6d) {
        return i + 1;
      }
      if (c < 0x30 || c > 0x3b) { // digits, ':' and ';' only
        return -1;
      }
    }
    return -1;
  }

  function plainPen(attr) {
    return !(attr.bg & HAS_EXTENDED) && attr.extended.ext === 0 && attr.extended.urlId === 0;
  }

  function quickWrite(text, start) {
    const core = term._core;
    const handler = core._inputHandler;
    const parser = handler._parser;
    const options = handler._optionsService.rawOptions;
    if (core._writeBuffer._writeBuffer.length > core._writeBuffer._bufferOffset || parser.currentState !== 0 ||
        handler._stringDecoder._interim !== 0 || handler._parseStack.paused || options.convertEol ||
        options.screenReaderMode || handler._charsetService.charset || handler._coreService.modes.insertMode) {
      return start;
    }
    const bufferService = handler._bufferService;
    const buffer = handler._activeBuffer;
    const state = writerState;
    state.parser = parser;
    state.buffer = buffer;
    state.lines = buffer.lines;
    state.erase = handler._eraseAttrDataInternal;
    state.tracker = handler._dirtyRowTracker;
    state.cols = bufferService.cols;
    state.wraps = !!handler._coreService.decPrivateModes.wraparound;
    state.joinState = asciiJoinState;
    state.userScrolling = !!bufferService.isUserScrolling;
    const lineFeedHeard = core._onLineFeed.hasListeners();
    let scrolled = false;
    let i = start;
    const n = text.length;
    while (i < n) {
      const attr = handler._curAttrData;
      state.attr = attr;
      state.plain = attr.extended.ext === 0 && attr.extended.urlId === 0;
      i = BufferWriter.write(text, i, state);
      if (state.trimmed > 0) {
        buffer.lines.onTrimEmitter.fire(state.trimmed);
      }
      if (lineFeedHeard) {
        for (let k = 0; k < state.lineFeeds; k++) {
          handler._onLineFeed.fire();
        }
      }
      scrolled = scrolled || state.scrolled;
      if (i >= n) {
        break;
      }
      let c = text.charCodeAt(i);
      if (c >= 0x20 && c < 0x7f) {
        // Wraps, links or extended attributes: the emulator's print, with the rest of the run.
        let end = i + 1;
        while (end < n && (c = text.charCodeAt(end)) >= 0x20 && c < 0x7f) {
          end++;
        }
        const length = toScratch(text, i, end);
        handler.print(scratch, 0, length);
        i = end;
      } else if (c === 0x0a) {
        handler.lineFeed();
        parser.precedingJoinState = 0;
        i++;
      } else if (c === 0x1b) {
        const end = sgrEnd(text, i);
        if (end < 0) {
          break;
        }
        const fg = attr.fg;
        const bg = attr.bg;
        const plain = plainPen(attr);
        const length = toScratch(text, i, end);
        parser.parse(scratch, length);
        if (plain && plainPen(attr)) {
          BufferWriter.remember(text, i, end, fg, bg, attr.fg, attr.bg);
        }
        i = end;
      } else {
        break;
      }
    }
    if (scrolled) {
      bufferService._onScroll.fire(buffer.ydisp);
    }
    return i;
  }

  function writeSync(text) {
    if (typeof text !== 'string') {
      return;
    }
    if (!termReady) {
      earlyInputBuffer.push(text);
      return;
    }
    jsLog('[writeSync-buffered] append size=' + text.length);
    writeBuffer += text;
    scheduleFlush();
  }

  function scheduleFlush() {
    if (flushScheduled) {
      return;
    }
    flushScheduled = true;
    setTimeout(function () {
      flushScheduled = false;
      flushWriteBuffer();
    }, 0);
  }

  // Output handed over and not yet written into the emulator.
  function writePending() {
    return writeBuffer.length > 0;
  }

  function scheduleRemainder() {
    if (writeBuffer.length > 0) {
      scheduleFlush();
    }
  }

  function flushWriteBuffer() {
    if (!writeBuffer || !term) {
      return;
    }
    const chunk = writeBuffer.slice(0, WRITE_CHUNK_SIZE);
    writeBuffer = writeBuffer.slice(WRITE_CHUNK_SIZE);

    const core = term._core;
    const emulatorBuffer = core && core._writeBuffer;
    if (!emulatorBuffer) {
      return;
    }
    const startTop = core._bufferService.buffer.ydisp;

    const t0 = performance.now();
    // Through the module's own face, where tests watch the chunks.
    TerminalCore.writeNow(chunk);
    jsLog('[flush] chunk=' + chunk.length, 'parse=' + (performance.now() - t0).toFixed(2) + 'ms',
          'remaining=' + writeBuffer.length);

    TerminalFSM.pushEvent(core._bufferService.buffer.ydisp !== startTop ? 'AutoScroll' : 'OutPut', 1);
    scheduleRemainder();
  }

  // Parses `text` now: what the quick writer can do goes straight into the buffer, the rest
  // through the emulator's parser, line by line.
  function writeNow(text) {
    const core = term._core;
    const emulatorBuffer = core._writeBuffer;
    let at = 0;
    try {
      while (at < text.length) {
        const done = quickWrite(text, at);
        if (done === text.length) {
          break;
        }
        // The emulator's parser takes the line the quick writer stopped in (and a sequence cut
        // off at the end of the last chunk, once that is complete), then the quick writer goes on.
        const lineEnd = text.indexOf('\n', done);
        const next = lineEnd >= 0 ? lineEnd + 1 : text.length;
        emulatorBuffer.write(done === 0 && next === text.length ? text : text.slice(done, next));
        emulatorBuffer._innerWrite();
        at = next;
      }
    } catch (e) {
      dropFailedWrite(core, e);
    }
  }

  // A chunk whose parsing threw stays at the head of the emulator's write queue and would be
  // parsed again, and throw again, before anything after it: drop it and start the parser afresh.
  function dropFailedWrite(core, error) {
    console.error('[flush] parsing a chunk failed, dropped:', error);
    const queue = core._writeBuffer;
    queue._writeBuffer.length = 0;
    queue._callbacks.length = 0;
    queue._pendingData = 0;
    queue._bufferOffset = 0;
    core._inputHandler._parser.reset();
  }

  // A screen that is not reflowed (the alternate one) keeps a wide character whose right half
  // no longer fits in the last column; nothing can show it there, so it becomes a blank cell.
  function clearCutWideCharacters() {
    const last = term.cols - 1;
    for (const buffer of [term._core.buffers.normal, term._core.buffers.alt]) {
      const CellData = buffer.getNullCell().constructor;
      const cell = new CellData();
      for (let y = 0; y < buffer.lines.length; y++) {
        const line = buffer.lines.get(y);
        if (line && line.length > last && line.getWidth(last) === 2) {
          line.loadCell(last, cell);
          line.setCellFromCodepoint(last, 0, 1, cell);
        }
      }
    }
  }

  function resize(cols, rows) {
    jsLog('resize is called');
    if (!term || cols < 2 || rows < 2) {
      return;
    }
    if (term.cols === cols && term.rows === rows) {
      return;
    }
    const narrower = cols < term.cols;
    term.resize(cols, rows);
    if (narrower) {
      clearCutWideCharacters();
    }
    term._epoch = (term._epoch || 0) + 1;
    jsLog('resizeTerminal ' + cols + 'x' + rows);
    TerminalBuffer.invalidate();
    TerminalFSM.pushEvent('resize', 10);
  }

  // How many line feeds of plain text push every line now in the buffer out of it, when plain
  // text (and pen changes) in front of them may go unparsed with the same result: the normal
  // screen without a scroll region, followed to its end, the parser between sequences and nothing
  // waiting. The cursor first goes down to the bottom row, then every line feed adds a line, the
  // buffer's length of them leaving none of the old ones. 0 when any of that does not hold.
  function skipCapacity() {
    if (!term || writeBuffer.length > 0) {
      return 0;
    }
    const core = term._core;
    const buffer = core.buffer;
    const inputHandler = core._inputHandler;
    if (buffer !== core._bufferService.buffers.normal || buffer.scrollTop !== 0 ||
        buffer.scrollBottom !== term.rows - 1 || buffer.ydisp !== buffer.ybase ||
        core._bufferService.isUserScrolling || inputHandler._parser.currentState !== 0 ||
        inputHandler._stringDecoder._interim !== 0) {
      return 0;
    }
    return buffer.lines.maxLength + (term.rows - 1 - buffer.y);
  }

  // What native code needs to skip: [capacity, cursor column, columns, auto-wrap on].
  function skipState() {
    const capacity = skipCapacity();
    if (capacity === 0) {
      return [0, 0, 0, false];
    }
    const core = term._core;
    return [capacity, core.buffer.x, term.cols, !!core.coreService.decPrivateModes.wraparound];
  }

  // The whole buffer (scrollback included) as a JSON array of strings, for copying.
  function dumpBuffer() {
    const buffer = term && term.buffer && term.buffer.active;
    if (!buffer) {
      jsLog('[dumpBuffer] ❌ no term/buffer');
      return '[]';
    }
    jsLog('[dumpBuffer] baseY=' + buffer.baseY, 'length=' + buffer.length,
          'rows=' + term.rows, 'cols=' + term.cols);
    const lines = [];
    for (let i = 0; i < buffer.length; i++) {
      const line = buffer.getLine(i);
      lines.push(line ? line.translateToString(true).replace(/\s+$/, '') : '');
    }
    jsLog('[dumpBuffer] lines=' + lines.length);
    return JSON.stringify(lines);
  }

  return { init, writeNow, writeSync, writePending, resize, skipCapacity, skipState, dumpBuffer };
})();
