// Dirty-row tracking over the tail of the emulator's buffer.
// `term` is declared here, at the top level of a global script, so every terminal script of
// this engine shares it; TerminalCore.init assigns it once.

let term = null;

function getTerm() {
  if (!term || !term.buffer || !term.buffer.active || !term.rows) {
    return null;
  }
  return term;
}

// Flag i stands for buffer line base + i; the window always covers the last buffer lines.
function toDirtyIndex(t, y) {
  const flags = t._dirtyLines;
  const base = Math.max(0, t.buffer.active.length - flags.length);
  const i = y - base;
  return i >= 0 && i < flags.length ? i : -1;
}

function rebuildDirtyLines() {
  const t = getTerm();
  if (!t) {
    return;
  }
  t._dirtyLines = new Uint8Array(t.rows).fill(1);
}

function ensureDirtyLines() {
  const t = getTerm();
  if (!t) {
    return null;
  }
  const wanted = Math.min(t.buffer.active.length, Math.max(t.rows * 3, 200));
  const old = t._dirtyLines;
  if (!old || old.length !== wanted) {
    const next = new Uint8Array(wanted);
    const oldLength = old ? old.length : 0;
    const keep = Math.min(oldLength, wanted);
    for (let i = 0; i < keep; i++) {
      next[i] = old[i];
    }
    if (oldLength < wanted) {
      next.fill(1, oldLength);
    }
    t._dirtyLines = next;
  }
  return t;
}

function markDirtyFromWrite(fromRow, toRow) {
  const t = ensureDirtyLines();
  if (!t) {
    return;
  }
  for (let y = fromRow; y <= toRow; y++) {
    const i = toDirtyIndex(t, y);
    if (i >= 0) {
      t._dirtyLines[i] = 1;
    }
  }
}

function markViewportDirty() {
  const t = ensureDirtyLines();
  if (!t) {
    return;
  }
  const buffer = t.buffer.active;
  const top = buffer.viewportY;
  const end = Math.min(top + t.rows, buffer.length);
  let marked = 0;
  for (let y = top; y < end; y++) {
    const i = toDirtyIndex(t, y);
    if (i >= 0) {
      t._dirtyLines[i] = 1;
      marked++;
    }
  }
  if (marked === 0) {
    jsLog('[force] viewport outside dirty window');
  }
}

// Returns the dirty buffer lines inside the viewport, ascending, and clears every flag:
// rows outside the viewport are discarded, since a later scroll marks its viewport anyway.
function fetchDirtyRows() {
  const t = ensureDirtyLines();
  if (!t) {
    return [];
  }
  const buffer = t.buffer.active;
  const flags = t._dirtyLines;
  const base = Math.max(0, buffer.length - flags.length);
  const top = buffer.viewportY;
  const bottom = top + t.rows;
  const rows = [];
  for (let i = 0; i < flags.length; i++) {
    if (!flags[i]) {
      continue;
    }
    const y = base + i;
    if (y >= top && y < bottom) {
      rows.push(y);
    }
    flags[i] = 0;
  }
  return rows;
}

globalThis.TerminalBuffer = {
  rebuildDirtyLines,
  ensureDirtyLines,
  markDirtyFromWrite,
  markViewportDirty,
  fetchDirtyRows,
};
