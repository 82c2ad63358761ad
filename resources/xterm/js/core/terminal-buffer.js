// Buffer tracking: which buffer the emulator shows and how many lines it dropped from the top
// since the last frame. Native code keeps its rows under the emulator's line numbers, so it must
// drop the same lines, and start afresh when the buffer itself is replaced.
// `term` is declared here, at the top level of a global script, so every terminal script of
// this engine shares it; TerminalCore.init assigns it once.

let term = null;

function getTerm() {
  if (!term || !term.buffer || !term.buffer.active || !term.rows) {
    return null;
  }
  return term;
}

globalThis.TerminalBuffer = (function () {
  let watchedNormal = null;
  let watchedAlt = null;
  let lastActive = null;
  let trimmed = 0;
  let resetPending = true;

  function watch(buffer) {
    buffer.lines.onTrim(function (count) {
      if (term && term._core.buffer === buffer) {
        trimmed += count;
      }
    });
  }

  // The emulator's own buffer objects (internal API: cells are read straight from them).
  function buffers() {
    const set = term._core._bufferService.buffers;
    if (set.normal !== watchedNormal) {
      watchedNormal = set.normal;
      watch(set.normal);
      resetPending = true;
    }
    if (set.alt !== watchedAlt) {
      watchedAlt = set.alt;
      watch(set.alt);
      resetPending = true;
    }
    return set;
  }

  // At creation, and after a resize, which reflows every line so that the lines native code
  // holds no longer match.
  function invalidate() {
    if (getTerm()) {
      buffers();
    }
    resetPending = true;
  }

  // What happened to the active buffer since the last call: { buffer, reset, trimmed }.
  function takeChanges() {
    buffers();
    const active = term._core.buffer;
    const changes = {
      buffer: active,
      reset: resetPending || active !== lastActive,
      trimmed: trimmed,
    };
    lastActive = active;
    resetPending = false;
    trimmed = 0;
    return changes;
  }

  return { invalidate, takeChanges };
})();
