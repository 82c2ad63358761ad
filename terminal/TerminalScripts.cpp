/*
 * Loads the terminal's JavaScript into a QuickJS engine. load() installs the host bridge and two
 * small global shims, then runs each resource script in the order resourcePaths() gives. For each
 * script, run() uses the build-time bytecode only when its embedded digest proves the bytecode
 * matches the source; otherwise it parses the source.
 */
#include "TerminalScripts.h"

#include "Logging.h"
#include "QuickJSWrapper.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

// Gives the bundle the browser globals it reads; window is made the global object itself.
const char kEnvironmentShim[] =
    "globalThis.navigator = { userAgent: 'QuickJS', platform: 'Qt', language: 'en-US', languages: ['en-US'] };\n"
    "globalThis.window = globalThis;\n";

// The bundle is a CommonJS build: it attaches Terminal to module.exports.
const char kModuleShim[] = "var exports = {};\n"
                           "var module = { exports: exports };\n";

// Compiled form (tools/velmo_jsc): this magic, the SHA-256 of the source followed by the
// bytecode, the bytecode.
constexpr char kCompiledMagic[] = "VJSC1";
// Five, since sizeof counts the terminating NUL.
constexpr qsizetype kMagicSize = sizeof(kCompiledMagic) - 1;
constexpr qsizetype kDigestSize = 32;

QByteArray readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(webLog) << "Failed to open JS file:" << path;
        return QByteArray();
    }
    return file.readAll();
}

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

bool run(QuickJSWrapper &engine, const QString &name, const QByteArray &source, const QByteArray &compiled)
{
    // The file needs the magic, the 32-byte digest and at least one byte of bytecode. Anything
    // shorter, or without the magic, goes straight to parsing the source.
    if (compiled.startsWith(kCompiledMagic) && compiled.size() > kMagicSize + kDigestSize) {
        const QByteArray bytecode = compiled.mid(kMagicSize + kDigestSize);
        QCryptographicHash digest(QCryptographicHash::Sha256);
        digest.addData(source);
        digest.addData(bytecode);
        // The digest covers source and bytecode together. Bytecode made from another source, or
        // cut short, therefore fails the check. A bytecode evaluation that reports failure also
        // falls through to parsing.
        if (digest.result() == QByteArrayView(compiled).sliced(kMagicSize, kDigestSize)) {
            if (engine.evalBytecode(bytecode))
                return true;
        } else {
            qCWarning(webLog) << "Compiled script does not match its source; parsing the source";
        }
    }
    engine.eval(source, name.toUtf8().constData());
    return false;
}

void load(QuickJSWrapper &engine)
{
    engine.injectJsBridge();
    // Both shims must run before the bundle, which reads navigator and window and attaches its
    // export to module.exports.
    engine.eval(QByteArray(kEnvironmentShim));
    engine.eval(QByteArray(kModuleShim));
    // Each compiled file sits beside its script with a 'c' appended, so ".js" becomes ".jsc". A
    // file that cannot be opened reads as empty, which means the source is parsed. run()'s result
    // is not used here.
    for (const QString &path : resourcePaths())
        run(engine, path, readResource(path), readResource(path + QLatin1Char('c')));
    qCInfo(webLog) << "QuickJS initialized successfully";
}

} // namespace TerminalScripts
