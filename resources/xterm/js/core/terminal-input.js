// Remote data entry, alternate-screen detection and user scrolling.

globalThis.TerminalInput = (function () {
  const ESC = '\x1b';
  const ENTER_ALT = [ESC + '[?1049h', ESC + '[?1047h', ESC + '[?47h', ESC + '[2J'];
  // Leaving a full-screen program; the shown cursor and bracketed paste (sent with every
  // shell prompt) count as well.
  const EXIT_ALT = [ESC + '[?1049l', ESC + '[?1047l', ESC + '[?47l', ESC + '[?25h', ESC + '[?2004h'];
  const SEND_DELAY_MS = 5;

  let isAlt = false;
  // Once an exit has been seen every later chunk refreshes the whole viewport.
  let isAltModeFirstReset = false;
  let queue = '';
  let scheduled = false;

  function containsAny(text, sequences) {
    for (const sequence of sequences) {
      if (text.indexOf(sequence) !== -1) {
        return true;
      }
    }
    return false;
  }

  function detectAltScreen(text) {
    if (text.indexOf(ESC) === -1) {
      return;
    }
    if (containsAny(text, ENTER_ALT)) {
      jsLog('[input] ENTER ALT SCREEN');
      isAlt = true;
    }
    if (containsAny(text, EXIT_ALT)) {
      jsLog('[input] EXIT ALT SCREEN');
      isAlt = false;
      isAltModeFirstReset = true;
    }
    if (text.indexOf(ESC + '[H') !== -1) {
      jsLog('[input] CURSOR HOME');
    }
  }

  function needFullRefresh() {
    return isAlt || isAltModeFirstReset;
  }

  function scrollBy(delta) {
    if (!getTerm()) {
      return;
    }
    jsLog('[input] scrollBy delta=' + delta, 'viewportY=' + term.buffer.active.viewportY);
    term.scrollLines(delta);
    TerminalBuffer.markViewportDirty();
    TerminalFSM.pushEvent('UserScroll', 10);
  }

  function onRemoteData(data) {
    jsLog('[input] onRemoteData size=' + (data ? data.length : 0));
    TerminalCore.writeSync(data);
  }

  function sendInput(text) {
    queue += text;
    if (scheduled) {
      return;
    }
    scheduled = true;
    setTimeout(function () {
      const pending = queue;
      queue = '';
      scheduled = false;
      if (typeof terminalBridge !== 'undefined' && typeof terminalBridge.sendInput === 'function') {
        terminalBridge.sendInput(pending);
      }
    }, SEND_DELAY_MS);
  }

  // No frame event here: native code calls this after every applied flush while it follows
  // the output, and an event would make every flush cause another one.
  function scrollToBottom() {
    if (!getTerm()) {
      return;
    }
    jsLog('scrollToBottom');
    term.scrollToBottom();
  }

  return { detectAltScreen, needFullRefresh, scrollBy, onRemoteData, sendInput, scrollToBottom };
})();
