// Remote data entry, user scrolling and input from scripts.

globalThis.TerminalInput = (function () {
  let queue = '';
  let scheduled = false;

  function scrollBy(delta) {
    if (!getTerm()) {
      return;
    }
    jsLog('[input] scrollBy delta=' + delta, 'viewportY=' + term.buffer.active.viewportY);
    term.scrollLines(delta);
    TerminalFSM.pushEvent('UserScroll', 10);
  }

  // Native code scrolls its view at once and tells the emulator where to: absolute, so that
  // requests still on their way cannot add up to a different place.
  function scrollToLine(line) {
    if (!getTerm()) {
      return;
    }
    term.scrollToLine(line);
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
    }, 0);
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

  return { scrollBy, scrollToLine, onRemoteData, sendInput, scrollToBottom };
})();
