// Entry layer: the global functions native code calls. It only forwards to the modules and
// creates an 80x24 terminal when nobody has done so; the real size arrives via resizeTerminal.

(function () {
  if (globalThis.__VELMO_TERMINAL_LOADED__) {
    (console.warn || console.log)('[terminal] already loaded');
    return;
  }
  globalThis.__VELMO_TERMINAL_LOADED__ = true;

  // Never throws: logging must not break the terminal.
  globalThis.jsLog = function (...args) {
    let msg = '';
    try {
      msg = args.map(function (arg) { return String(arg); }).join(' ');
      if (typeof terminalBridge !== 'undefined' && typeof terminalBridge.jsLog === 'function') {
        terminalBridge.jsLog(msg);
      } else {
        console.log(msg);
      }
    } catch (e) {
      try {
        console.log('[jsLog fallback]', msg);
      } catch (ignored) {
        // nothing left to report to
      }
    }
  };

  globalThis.onRemoteData = function (data) {
    TerminalInput.onRemoteData(data);
  };

  globalThis.resizeTerminal = function (cols, rows) {
    TerminalCore.resize(cols, rows);
  };

  globalThis.scrollBy = function (delta) {
    jsLog('[scrollBy]', delta);
    TerminalInput.scrollBy(delta);
  };

  globalThis.scrollToLine = function (line) {
    TerminalInput.scrollToLine(line);
  };

  globalThis.scrollToBottom = function () {
    jsLog('scrollToBottom');
    TerminalInput.scrollToBottom();
  };

  globalThis.getViewportY = function () {
    return term ? term._core._bufferService.buffer.ydisp : 0;
  };

  globalThis.getCursorX = function () {
    return term ? term.buffer.active.cursorX : 0;
  };

  globalThis.getCursorY = function () {
    return term ? term.buffer.active.cursorY : 0;
  };

  function cursorHidden() {
    if (term.cursorHidden === true) {
      return true;
    }
    // The emulator keeps DECTCEM (ESC [?25l / h) in its core service.
    const coreService = term._core && term._core.coreService;
    return !!(coreService && coreService.isCursorHidden);
  }

  globalThis.cursorFlag = function () {
    if (!term || !term.buffer || !term.buffer.active) {
      return false;
    }
    if (cursorHidden()) {
      return false;
    }
    const buffer = term.buffer.active;
    if (buffer.type === 'alternate') {
      return true;
    }
    return buffer.viewportY >= buffer.baseY;
  };

  // What the running program asked of keys, mouse and pastes: cursor-key mode, mouse reporting,
  // whether it runs on the alternate screen (where the wheel becomes arrow keys) and whether it
  // wants pastes wrapped in bracketed-paste markers.
  globalThis.getInputModes = function () {
    if (!term) {
      return { applicationCursorKeys: false, mouseTracking: 'none', mouseEncoding: 'DEFAULT',
               alternateScreen: false, bracketedPaste: false };
    }
    const mouse = term._core && term._core.coreMouseService;
    return {
      applicationCursorKeys: !!term.modes.applicationCursorKeysMode,
      mouseTracking: term.modes.mouseTrackingMode,
      mouseEncoding: mouse ? mouse.activeEncoding : 'DEFAULT',
      alternateScreen: term.buffer.active.type === 'alternate',
      bracketedPaste: !!term.modes.bracketedPasteMode,
    };
  };

  globalThis.getBufferTotalLines = function () {
    return term ? term.buffer.active.length : 0;
  };

  globalThis.initTerminal = function (cols, rows) {
    TerminalCore.init(cols, rows);
  };

  globalThis.dumpBuffer = function () {
    TerminalCore.dumpBuffer();
  };

  globalThis.sendInput = function (text) {
    jsLog('[sendInput]', text);
    TerminalInput.sendInput(text);
  };

  jsLog('[terminal] loaded');
  if (term === null) {
    initTerminal(80, 24);
  }
})();
