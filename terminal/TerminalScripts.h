#pragma once

#include <QByteArray>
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

// Runs one script: its bytecode compiled at build time ("name.jsc" beside "name.js") when that
// was made from this very source and is whole, else the source itself. True when the bytecode
// was used. `name` names the script in exception messages.
bool run(QuickJSWrapper &engine, const QString &name, const QByteArray &source, const QByteArray &compiled);

} // namespace TerminalScripts
