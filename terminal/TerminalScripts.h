#pragma once

#include <QStringList>

class QuickJSWrapper;

// The terminal engine's scripts: the emulator bundle and our own scripts around it.
namespace TerminalScripts {

// Resource paths in the order they must be evaluated.
QStringList resourcePaths();

// Prepares an engine after a successful init(): host globals, the browser and CommonJS shims
// the emulator bundle expects, then every script in order. A failing script does not stop the
// sequence; the engine is then fatal and refuses the rest.
void load(QuickJSWrapper &engine);

} // namespace TerminalScripts
