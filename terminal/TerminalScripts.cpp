#include "TerminalScripts.h"

#include "Logging.h"
#include "QuickJSWrapper.h"

namespace {

const char kEnvironmentShim[] =
    "globalThis.navigator = { userAgent: 'QuickJS', platform: 'Qt', language: 'en-US', languages: ['en-US'] };\n"
    "globalThis.window = globalThis;\n";

// The bundle is a CommonJS build: it attaches Terminal to module.exports.
const char kModuleShim[] = "var exports = {};\n"
                           "var module = { exports: exports };\n";

} // namespace

namespace TerminalScripts {

QStringList resourcePaths()
{
    return {
        QStringLiteral(":/xterm/js/vender/xterm-headless-6.0.0.js"),
        QStringLiteral(":/xterm/js/core/terminal-buffer.js"),
        QStringLiteral(":/xterm/js/core/terminal-core.js"),
        QStringLiteral(":/xterm/js/core/terminal-fsm.js"),
        QStringLiteral(":/xterm/js/core/terminal-input.js"),
        QStringLiteral(":/xterm/js/core/terminal-render.js"),
        QStringLiteral(":/xterm/js/core/terminal-search.js"),
        QStringLiteral(":/xterm/js/terminal.js"),
    };
}

void load(QuickJSWrapper &engine)
{
    engine.injectJsBridge();
    engine.eval(QByteArray(kEnvironmentShim));
    engine.eval(QByteArray(kModuleShim));
    for (const QString &path : resourcePaths())
        engine.evalFile(path);
    qCInfo(webLog) << "QuickJS initialized successfully";
}

} // namespace TerminalScripts
