// Frame state machine: collects the events of one frame, reduces them to one state by priority
// (reported with the message) and drives one render per frame: at once when the terminal is
// idle, at most one per 16 ms while output keeps coming.

globalThis.TerminalFSM = (function () {
  const FRAME_MS = 16;

  const State = Object.freeze({
    IDLE: 0,
    OUTPUT: 1,
    USER_SCROLL: 2,
    AUTO_SCROLL: 3,
    RESIZE: 4,
  });

  const EVENT_RULES = {
    UserScroll: { priority: 100, state: State.USER_SCROLL },
    resize: { priority: 80, state: State.RESIZE },
    AutoScroll: { priority: 50, state: State.AUTO_SCROLL },
    OutPut: { priority: 1, state: State.OUTPUT },
  };

  let eventQueue = [];
  let frameScheduled = false;
  let frameId = 0;
  let resizePending = false;
  let lastFrameAt = -FRAME_MS;
  // A tab out of sight renders nothing (only a change of input modes, which keys sent to it by
  // broadcast need); once shown again, one frame brings its screen up to date.
  let shown = true;
  let missed = false;

  function pushEvent(type, payload) {
    if (type === 'resize') {
      resizePending = true;
    }
    eventQueue.push({ type: type, payload: payload, ts: performance.now() });
    jsLog('[fsm] push type=' + type, 'queue=' + eventQueue.length);
    scheduleFrame();
  }

  function scheduleFrame() {
    if (frameScheduled) {
      jsLog('[fsm] schedule skipped (already scheduled)');
      return;
    }
    frameScheduled = true;
    frameId++;
    const id = frameId;
    setTimeout(function () {
      runFrame(id);
    }, 0);
  }

  // An idle terminal renders on the next event-loop pass, so an echo shows at once. Output
  // handed over meanwhile means load: then frames stay FRAME_MS apart and batch what is
  // written in between.
  function runFrame(id) {
    const wait = TerminalCore.writePending() ? FRAME_MS - (performance.now() - lastFrameAt) : 0;
    if (wait > 0) {
      setTimeout(function () {
        runFrame(id);
      }, wait);
      return;
    }
    const started = performance.now();
    lastFrameAt = started;
    processFrame(id);
    jsLog('[fsm] frame ' + id + ' cost=' + (performance.now() - started).toFixed(2) + 'ms');
  }

  function resolveState() {
    if (resizePending) {
      return State.RESIZE;
    }
    let best = null;
    for (const event of eventQueue) {
      const rule = EVENT_RULES[event.type];
      if (rule && (!best || rule.priority > best.priority)) {
        best = rule;
      }
    }
    return best ? best.state : State.IDLE;
  }

  function processFrame(id) {
    try {
      const t = getTerm();
      if (!t) {
        eventQueue = [];
        return;
      }
      const frame = { id: id, state: resolveState(), rows: t.rows, cols: t.cols };
      // Events pushed while rendering belong to the next frame.
      eventQueue = [];
      resizePending = false;
      if (!shown && !TerminalRender.modesChanged()) {
        missed = true;
        return;
      }
      TerminalRender.render(frame);
    } finally {
      // Even a failed render must not leave the machine waiting for a frame that never comes.
      frameScheduled = false;
      if (eventQueue.length > 0) {
        scheduleFrame();
      }
    }
  }

  function setShown(value) {
    shown = value;
    if (shown && missed) {
      missed = false;
      pushEvent('OutPut', 1);
    }
  }

  return { State, pushEvent, setShown };
})();
