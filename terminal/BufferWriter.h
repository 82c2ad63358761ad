#pragma once

struct JSContext;

// Writes the commonest output straight into the emulator's buffer, natively: printable ASCII
// that fits on its line, CR, a line feed (or a wrap) on the screen or at the bottom of a buffer
// without a scroll region (a new line added, or the oldest recycled once it is full), and SGR
// sequences whose outcome for the current pen is known. The scripts' quick writer calls it in a
// loop and does the rest itself (see terminal-core.js), so the buffer ends up exactly as the
// emulator's own print, line feed and parser leave it.
//
// Installed into a context as the global `BufferWriter`:
//   write(text, start, state) -> where it stopped; `state` names the emulator's objects
//     (parser, buffer, lines, attr, erase, tracker) and its settings (cols, wraps,
//     joinState, plain: no link or extended attribute in the pen); on return it holds lineFeeds (line feeds done), trimmed (lines recycled) and
//     scrolled (whether the buffer scrolled).
//   remember(text, start, end, fg, bg, newFg, newBg): the SGR sequence text[start, end) turns
//     the pen (fg, bg) into (newFg, newBg).
namespace BufferWriter {
void install(JSContext *context);
}
