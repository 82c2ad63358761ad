/*
 * Runs the terminal scripts inside the real headless emulator and checks what leaves them. Covered
 * are script loading and the checks on compiled script forms, the chunked write path for remote
 * data, the frame state machine's choice of state, and the exact JSON change messages sent to
 * native code. Most tests use Probed, a TerminalEngine that wraps the scripts' global entry points
 * so that writes, frame events, rendered states and sent messages are recorded into global arrays.
 * A test feeds data, settles on a rendered frame and reads those arrays back. Work happens on
 * later event-loop passes, so results are awaited with QTRY_ macros bounded by kWaitMs, and
 * clearRecords separates one step's records from the next.
 */
#include "EngineTestSupport.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "TestMain.h"

namespace {

// Generous: the emulator parses slowly in sanitizer builds on a busy machine.
constexpr int kWaitMs = 60000;

// Records, in the engine itself, what the scripts hand to the emulator, to the frame machine,
// to the renderer and to native code. Modules reach each other through globals at call time,
// so wrapping the global entry points sees every call.
const char kProbe[] = R"(
    globalThis.__trace = [];
    globalThis.__renders = [];
    globalThis.__sent = [];
    (function () {
        const writeNow = TerminalCore.writeNow;
        TerminalCore.writeNow = function (data) {
            __trace.push('write:' + data.length);
            return writeNow(data);
        };
        const pushEvent = TerminalFSM.pushEvent;
        TerminalFSM.pushEvent = function (type, payload) {
            __trace.push(type);
            return pushEvent(type, payload);
        };
        const render = TerminalRender.render;
        TerminalRender.render = function (frame) {
            __renders.push(frame.state);
            return render(frame);
        };
        const emitOutput = terminalBridge.emitOutput;
        terminalBridge.emitOutput = function (json) {
            __sent.push(json);
            return emitOutput(json);
        };
    })();
)";

// Builds "line from" through "line to" joined with CRLF and no trailing break, so lines(0, 59) is
// 60 lines and the cursor stays on the last one. The scroll positions the tests expect are derived
// from these counts.
QString lines(int from, int to)
{
    QStringList result;
    for (int i = from; i <= to; ++i)
        result << QStringLiteral("line %1").arg(i);
    return result.join(QStringLiteral("\r\n"));
}

} // namespace

// The terminal scripts around the real emulator: remote data path, frame state machine,
// renderer and the change messages they send.
class TestTerminalScripts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadsEmulatorAndScripts();
    void everyScriptRunsFromItsCompiledForm();
    void compiledFormIsUsedOnlyWhenItMatches_data();
    void compiledFormIsUsedOnlyWhenItMatches();
    void freshTerminalDumpsEmptyRows();
    void earlyDataIsWrittenInOrderOnceTheTerminalExists();
    void largeBurstIsWrittenInChunks();
    void onlyChangedLinesLeave();
    void idleFramesGoOutOnTheNextPass();
    void frameStateResolution_data();
    void frameStateResolution();
    void messagesHaveTheirExactFormat();
    void movedViewportSendsFullViewport_data();
    void movedViewportSendsFullViewport();
    void userScrollThatMovesNothingSendsNothing();
    void flushRowsAreAbsoluteBufferLines();
    void resizeIgnoresTinyAndUnchangedSizes();
    void cursorFlag();
    void cursorPositionAndViewport();
    void remoteDataReachesNativeSignals();
    void scriptInputIsBatched();
    void failedParseLeavesLaterOutputShown_data();
    void failedParseLeavesLaterOutputShown();
    void cellKeepsAFewDozenCodePoints();

private:
    // An engine with kProbe evaluated at construction, so every later call through the wrapped
    // globals is recorded; the helpers read the records back as JSON through value and integer.
    struct Probed : TerminalEngine
    {
        Probed() { QVERIFY(wrapper.eval(kProbe)); }

        // Calls the global onRemoteData the way native code does; the writes to the emulator only
        // happen on later event-loop passes, as largeBurstIsWrittenInChunks shows.
        void feed(const QString &data) { QVERIFY(wrapper.call(QStringLiteral("onRemoteData"), data)); }
        QStringList trace() { return list(QStringLiteral("__trace")); }
        QStringList sent() { return list(QStringLiteral("__sent")); }
        int sentCount() { return integer(QStringLiteral("__sent.length")); }
        // An index past the end gives an empty string and therefore an empty object.
        QJsonObject message(int i)
        {
            return QJsonDocument::fromJson(sent().value(i).toUtf8()).object();
        }
        // Numbers in a record, such as render states, are turned into strings so that every record
        // compares as a QStringList.
        QStringList list(const QString &name)
        {
            QStringList result;
            for (const QJsonValue &v : value(name).toArray())
                result << (v.isString() ? v.toString() : QString::number(v.toDouble()));
            return result;
        }
        // Pushes one event and waits for its frame, so everything before it has been rendered.
        void settle()
        {
            // The wait ends once the render count is one above the count taken before the push.
            const int renders = integer(QStringLiteral("__renders.length"));
            QVERIFY(wrapper.eval("TerminalFSM.pushEvent('OutPut', 1);"));
            QTRY_COMPARE_WITH_TIMEOUT(integer(QStringLiteral("__renders.length")), renders + 1, kWaitMs);
        }
        // Truncates the arrays in place, so indices in later checks count from this point.
        void clearRecords() { QVERIFY(wrapper.eval("__trace.length = 0; __renders.length = 0; __sent.length = 0;")); }
    };
};

void TestTerminalScripts::initTestCase()
{
    // The scripts log every chunk and frame as debug output, which the program never prints.
    QLoggingCategory::setFilterRules(QStringLiteral("velmoshell.web.debug=false"));
}

void TestTerminalScripts::loadsEmulatorAndScripts()
{
    // The emulator comes first and the entry script terminal.js last;
    // earlyDataIsWrittenInOrderOnceTheTerminalExists relies on this order when it holds the last
    // one back.
    QCOMPARE(TerminalScripts::resourcePaths(),
             QStringList({":/xterm/js/vender/xterm-headless-6.0.0.js", ":/xterm/js/core/terminal-buffer.js",
                          ":/xterm/js/core/terminal-core.js", ":/xterm/js/core/terminal-fsm.js",
                          ":/xterm/js/core/terminal-input.js", ":/xterm/js/core/terminal-render.js",
                          ":/xterm/js/core/terminal-search.js", ":/xterm/js/terminal.js"}));
    LogCapture logs;
    TerminalEngine engine;
    // The default engine loads every script, so term exists at its 80 by 24 default.
    QVERIFY(engine.wrapper.isReady());
    QCOMPARE(engine.value(QStringLiteral("typeof module.exports.Terminal")).toString(), QStringLiteral("function"));
    QCOMPARE(engine.integer(QStringLiteral("term.cols")), 80);
    QCOMPARE(engine.integer(QStringLiteral("term.rows")), 24);
    QCOMPARE(engine.value(QStringLiteral("globalThis.termReady === true && __VELMO_TERMINAL_LOADED__ === true")),
             QJsonValue(true));
    // RESIZE is expected to be 4, the state later tests see for resize frames.
    QCOMPARE(engine.value(QStringLiteral("[typeof TerminalCore.init, typeof TerminalInput.scrollBy,"
                                         " typeof TerminalFSM.pushEvent, typeof TerminalRender.render,"
                                         " typeof TerminalBuffer.takeChanges, TerminalFSM.State.RESIZE]")),
             QJsonValue(QJsonArray({"function", "function", "function", "function", "function", 4})));
    // Loading logs no warning, and the engine reports its start exactly once.
    QCOMPARE(logs.messages(QtWarningMsg), QStringList());
    QCOMPARE(logs.count(QStringLiteral("QuickJS initialized successfully"), QtInfoMsg), 1);

    // A second evaluation of the entry script leaves the terminal alone.
    QVERIFY(engine.wrapper.evalFile(QStringLiteral(":/xterm/js/terminal.js")));
    // initTerminal run after the re-evaluation must not rebuild the terminal at 100 by 30; the
    // width stays at the first 80.
    QVERIFY(engine.wrapper.eval("initTerminal(100, 30);"));
    QCOMPARE(engine.integer(QStringLiteral("term.cols")), 80);
}

// What the build makes of the scripts: each compiled form is there, made from the script as
// shipped, and the engine they build is the terminal.
void TestTerminalScripts::everyScriptRunsFromItsCompiledForm()
{
    LogCapture logs;
    TerminalEngine engine(TerminalEngine::HostOnly);
    // HostOnly leaves the scripts unloaded, so the module, exports, navigator and window globals
    // are defined by hand before the scripts run.
    QVERIFY(engine.wrapper.eval("var exports = {}; var module = { exports: exports };"
                                "globalThis.navigator = { userAgent: 'QuickJS', platform: 'Qt' }; globalThis.window = globalThis;"));
    for (const QString &path : TerminalScripts::resourcePaths()) {
        QFile source(path);
        // The compiled form sits under the same resource path with a trailing c, for example
        // terminal.js and terminal.jsc.
        QFile compiled(path + QLatin1Char('c'));
        QVERIFY2(source.open(QIODevice::ReadOnly) && compiled.open(QIODevice::ReadOnly), qPrintable(path));
        // run returns true only when the compiled form was used, as the next test's table shows,
        // so this requires every script's compiled form to be accepted.
        QVERIFY2(TerminalScripts::run(engine.wrapper, path, source.readAll(), compiled.readAll()), qPrintable(path));
    }
    QVERIFY(engine.wrapper.isReady());
    QCOMPARE(engine.integer(QStringLiteral("term.cols")), 80);
    QCOMPARE(engine.value(QStringLiteral("typeof TerminalRender.render")).toString(), QStringLiteral("function"));
    QCOMPARE(logs.messages(QtWarningMsg), QStringList());
}

// A compiled form that was not made from this source, or was damaged, is never read: the source
// runs instead, and the engine goes on.
void TestTerminalScripts::compiledFormIsUsedOnlyWhenItMatches_data()
{
    // compiledFrom is the text handed to the compiler, damage names a change made to its output
    // afterwards, and usesCompiled is what run must return.
    QTest::addColumn<QByteArray>("compiledFrom");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("usesCompiled");

    const QByteArray source = "globalThis.answer = (function () { return 6 * 7; })();";
    QTest::newRow("made from this source") << source << QString() << true;
    // Its compiled form sets answer to 41; answer must still come out as 42, which shows the
    // source ran instead.
    QTest::newRow("made from an older source") << QByteArray("globalThis.answer = 41;") << QString() << false;
    QTest::newRow("a bytecode byte changed") << source << QStringLiteral("flip bytecode") << false;
    QTest::newRow("digest changed") << source << QStringLiteral("flip digest") << false;
    QTest::newRow("cut short") << source << QStringLiteral("truncate") << false;
    QTest::newRow("unreadable bytecode, digest matching") << source << QStringLiteral("garbage") << false;
    QTest::newRow("missing") << source << QStringLiteral("empty") << false;
}

void TestTerminalScripts::compiledFormIsUsedOnlyWhenItMatches()
{
    QFETCH(QByteArray, compiledFrom);
    QFETCH(QString, damage);
    QFETCH(bool, usesCompiled);
    const QByteArray source = "globalThis.answer = (function () { return 6 * 7; })();";

    // Compiled by the build's own tool.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile script(dir.filePath(QStringLiteral("script.js")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(compiledFrom);
    script.close();
    QProcess tool;
    // VELMO_JSC is the build's compiler; its arguments are the input file, the script name and the
    // output path.
    tool.start(QStringLiteral(VELMO_JSC), {script.fileName(), QStringLiteral("script.js"), dir.filePath(QStringLiteral("script.jsc"))});
    QVERIFY(tool.waitForFinished(kWaitMs));
    QCOMPARE(tool.exitCode(), 0);
    QFile output(dir.filePath(QStringLiteral("script.jsc")));
    QVERIFY(output.open(QIODevice::ReadOnly));
    QByteArray compiled = output.readAll();

    // VJSC1 takes 5 bytes and a SHA-256 digest 32, so bytecode starts at offset 37. Requiring more
    // than 53 bytes places the byte at size minus 8 inside the bytecode and keeps the header whole
    // after chop(10).
    constexpr int kHeader = 5 + 32; // magic and digest
    QVERIFY(compiled.startsWith("VJSC1") && compiled.size() > kHeader + 16);
    if (damage == QLatin1String("flip bytecode"))
        compiled[compiled.size() - 8] = char(compiled.at(compiled.size() - 8) ^ 0x40);
    else if (damage == QLatin1String("flip digest"))
        compiled[7] = char(compiled.at(7) ^ 0x01);
    else if (damage == QLatin1String("truncate"))
        compiled.chop(10);
    else if (damage == QLatin1String("garbage"))
        compiled = "VJSC1" + QCryptographicHash::hash(source + "not bytecode", QCryptographicHash::Sha256) + "not bytecode";
    else if (damage == QLatin1String("empty"))
        compiled.clear();

    TerminalEngine engine(TerminalEngine::HostOnly);
    // Every case must leave the engine ready with answer at 42, so a rejected compiled form falls
    // back to the source and later evaluation, checked with 1 + 1, still works.
    QCOMPARE(TerminalScripts::run(engine.wrapper, QStringLiteral("script.js"), source, compiled), usesCompiled);
    QVERIFY(engine.wrapper.isReady());
    QCOMPARE(engine.integer(QStringLiteral("answer")), 42);
    QCOMPARE(engine.integer(QStringLiteral("1 + 1")), 2);
}

void TestTerminalScripts::freshTerminalDumpsEmptyRows()
{
    TerminalEngine engine;
    const QString dump = engine.wrapper.evalString("TerminalCore.dumpBuffer()");
    // A fresh 24-row terminal dumps one empty string per row.
    QCOMPARE(QJsonDocument::fromJson(dump.toUtf8()).array(), QJsonArray::fromStringList(QStringList(24, QString())));
}

void TestTerminalScripts::earlyDataIsWrittenInOrderOnceTheTerminalExists()
{
    TerminalEngine engine(TerminalEngine::HostOnly);
    QVERIFY(engine.wrapper.eval("var exports = {}; var module = { exports: exports };"
                                "globalThis.navigator = { userAgent: 'QuickJS', platform: 'Qt' }; globalThis.window = globalThis;"));
    const QStringList scripts = TerminalScripts::resourcePaths();
    // Every script except the last one, the entry script, is loaded, so the data below arrives
    // while term is still null.
    for (const QString &path : scripts.mid(0, scripts.size() - 1))
        QVERIFY(engine.wrapper.evalFile(path));
    QVERIFY(engine.wrapper.eval("globalThis.jsLog = function () {};"));

    QVERIFY(engine.wrapper.call(QStringLiteral("TerminalInput.onRemoteData"), QStringLiteral("first ")));
    QVERIFY(engine.wrapper.call(QStringLiteral("TerminalInput.onRemoteData"), QStringLiteral("second\r\n")));
    QVERIFY(engine.wrapper.call(QStringLiteral("TerminalInput.onRemoteData"), QStringLiteral("third")));
    // Three pieces of data have arrived and no terminal exists yet; they must be held until one
    // does.
    QCOMPARE(engine.value(QStringLiteral("term")), QJsonValue(QJsonValue::Null));

    QVERIFY(engine.wrapper.evalFile(scripts.last()));
    // Once terminal.js creates the terminal, the held pieces are written in arrival order: the
    // first two join on row 0 and the third starts row 1.
    QTRY_COMPARE_WITH_TIMEOUT(engine.wrapper.evalString("JSON.parse(TerminalCore.dumpBuffer()).slice(0, 2).join('|')"),
                              QStringLiteral("first second|third"), kWaitMs);
}

void TestTerminalScripts::largeBurstIsWrittenInChunks()
{
    Probed engine;
    // 100000 characters make three chunks of 32768 and a last one of 1696, since 3 × 32768 =
    // 98304.
    engine.feed(QString(100000, QLatin1Char('x')));
    // Nothing reaches the emulator inside the native call.
    QCOMPARE(engine.trace(), QStringList());
    // A zero-delay timer chain marks event-loop passes between the chunks.
    QVERIFY(engine.wrapper.eval("(function tick(n) { __trace.push('tick');"
                                " if (n > 0) setTimeout(function () { tick(n - 1); }, 0); })(4);"));
    QTRY_COMPARE_WITH_TIMEOUT(engine.trace().filter(QStringLiteral("write:")).size(), 4, kWaitMs);
    const QStringList trace = engine.trace();
    QCOMPARE(trace.filter(QStringLiteral("write:")),
             QStringList({"write:32768", "write:32768", "write:32768", "write:1696"}));
    // Every chunk is followed by its own frame event, and no two chunks share a tick.
    QStringList shape;
    for (const QString &entry : trace)
        shape << (entry.startsWith(QStringLiteral("write:")) ? QStringLiteral("write") : entry);
    // In the first eleven entries, each of the first three passes writes one chunk and pushes
    // AutoScroll, and the fourth pass writes the last chunk.
    QCOMPARE(shape.mid(0, 11).join(','),
             QStringLiteral("tick,write,AutoScroll,tick,write,AutoScroll,tick,write,AutoScroll,tick,write"));
    // Thirteen entries in all: five ticks, four writes and four AutoScroll events.
    QTRY_COMPARE_WITH_TIMEOUT(engine.trace().size(), 13, kWaitMs);

    // Everything arrived: 100000 cells of 80 columns.
    engine.settle();
    // 100000 characters at 80 per row wrap to 1250 rows, and the last row is full.
    QCOMPARE(engine.integer(QStringLiteral("term.buffer.active.length")), 1250);
    QCOMPARE(engine.integer(QStringLiteral("term.buffer.active.getLine(1249).translateToString(true).length")), 80);
}

void TestTerminalScripts::onlyChangedLinesLeave()
{
    Probed engine;
    // A shell that never switches on bracketed paste (dash, routers): no mode of any kind.
    engine.feed(QStringLiteral("Welcome\r\n$ "));
    // The banner's frame is rendered and then forgotten, so only the changes that follow are
    // counted.
    engine.settle();
    engine.clearRecords();

    // Rewriting a line with \r sends that line whole, nothing else.
    engine.feed(QStringLiteral("\r$ progress 50%\r$ progress 100% done"));
    // Both rewrites arrive in one write; the message holds row 1 with its final text and default
    // colours 0, 0.
    QTRY_COMPARE_WITH_TIMEOUT(engine.trace().filter(QStringLiteral("write:")).size(), 1, kWaitMs);
    engine.settle();
    QJsonArray lines = engine.message(engine.sentCount() - 1).value(QStringLiteral("lines")).toArray();
    QCOMPARE(lines, QJsonArray({QJsonObject{{"row", 1}, {"runs", QJsonArray{0, 0, "$ progress 100% done"}}}}));

    // Cursor-addressed writes far apart: exactly the rows written.
    engine.clearRecords();
    // Escape coordinates are one-based, so rows 5 and 8 show up in the message as rows 4 and 7.
    engine.feed(QStringLiteral("\x1b[5;10Hmarked\x1b[8;3Hsecond"));
    engine.settle();
    lines = engine.message(engine.sentCount() - 1).value(QStringLiteral("lines")).toArray();
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).toObject().value(QStringLiteral("row")).toInt(), 4);
    QCOMPARE(lines.at(1).toObject().value(QStringLiteral("row")).toInt(), 7);

    // Only the cursor moved: a message without lines that carries the cursor.
    engine.clearRecords();
    // Moves the cursor to row 2, column 4 without writing anything; the message reports it
    // zero-based as 3 and 1.
    engine.feed(QStringLiteral("\x1b[2;4H"));
    engine.settle();
    QCOMPARE(engine.sentCount(), 1);
    const QJsonObject moved = engine.message(0);
    QCOMPARE(moved.value(QStringLiteral("lines")).toArray().size(), 0);
    QCOMPARE(moved.value(QStringLiteral("cursorX")).toInt(), 3);
    QCOMPARE(moved.value(QStringLiteral("cursorY")).toInt(), 1);

    // Nothing changed: nothing is sent.
    engine.settle();
    QCOMPARE(engine.sentCount(), 1);
}

void TestTerminalScripts::idleFramesGoOutOnTheNextPass()
{
    Probed engine;
    engine.feed(QStringLiteral("$ "));
    engine.settle();
    // Typed characters echoed one after the other, each right after the last frame: an idle
    // terminal renders every one within the event-loop passes that follow its write, without
    // waiting out a frame interval.
    for (const QString &echo : {QStringLiteral("l"), QStringLiteral("s")}) {
        engine.clearRecords();
        engine.feed(echo);
        // tick(3) runs on four passes, each recording how many renders have happened so far.
        QVERIFY(engine.wrapper.eval("(function tick(n) { __trace.push('tick:' + __renders.length);"
                                    " if (n > 0) setTimeout(function () { tick(n - 1); }, 0); })(3);"));
        QTRY_COMPARE_WITH_TIMEOUT(engine.trace().filter(QStringLiteral("tick:")).size(), 4, kWaitMs);
        // By the fourth pass exactly one frame has been rendered, the one for the echoed
        // character.
        QCOMPARE(engine.trace().filter(QStringLiteral("tick:")).last(), QStringLiteral("tick:1"));
        // The first message after clearing must carry only the echoed line.
        const QJsonArray lines = engine.message(0).value(QStringLiteral("lines")).toArray();
        QCOMPARE(lines.size(), 1);
    }
    // Both echoes land after the prompt on row 0.
    QCOMPARE(engine.value(QStringLiteral("term.buffer.active.getLine(0).translateToString(true)")).toString(),
             QStringLiteral("$ ls"));
}

void TestTerminalScripts::frameStateResolution_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("state");

    // In these rows the expected state is the highest among the pushed types: OutPut 1, UserScroll
    // 2, AutoScroll 3, resize 4; an unknown type gives 0.
    QTest::newRow("output only") << "OutPut,OutPut" << 1;
    QTest::newRow("five outputs and a user scroll")
        << "OutPut,OutPut,OutPut,OutPut,OutPut,UserScroll" << 2;
    QTest::newRow("resize wins over user scroll") << "UserScroll,resize" << 4;
    QTest::newRow("auto scroll over output") << "OutPut,AutoScroll,OutPut" << 3;
    QTest::newRow("unknown types ignored") << "bogus" << 0;
}

void TestTerminalScripts::frameStateResolution()
{
    QFETCH(QString, events);
    QFETCH(int, state);

    Probed engine;
    QString pushes;
    // All events are pushed in one evaluation, so they fall into the same frame.
    for (const QString &type : events.split(QLatin1Char(',')))
        pushes += QStringLiteral("TerminalFSM.pushEvent('%1', 1);").arg(type);
    QVERIFY(engine.wrapper.eval(pushes.toUtf8()));
    QTRY_COMPARE_WITH_TIMEOUT(engine.integer(QStringLiteral("__renders.length")), 1, kWaitMs);
    QCOMPARE(engine.integer(QStringLiteral("__renders[0]")), state);
    // Everything of that frame went into that single render.
    engine.settle();
    // settle adds exactly one more render, so none of the first batch's events were left over for
    // a second frame.
    QCOMPARE(engine.integer(QStringLiteral("__renders.length")), 2);
    QVERIFY(engine.sentCount() <= 2);
}

void TestTerminalScripts::messagesHaveTheirExactFormat()
{
    Probed engine;
    // A 6 by 2 grid keeps the whole message small enough to compare as one string.
    QVERIFY(engine.wrapper.eval("resizeTerminal(6, 2);"));
    QTRY_COMPARE_WITH_TIMEOUT(engine.sentCount(), 1, kWaitMs);
    // After a resize every line is new: the grid starts afresh.
    QCOMPARE(engine.sent().at(0),
             QStringLiteral(R"({"type":"flush","state":4,"viewportY":0,"rows":2,"cols":6,"totalLines":2,)"
                            R"("cursorX":0,"cursorY":0,"cursorShown":true,)"
                            R"("lines":[{"row":0,"runs":[]},{"row":1,"runs":[]}],)"
                            R"("modes":{"applicationCursorKeys":false,"mouseTracking":"none",)"
                            R"("mouseEncoding":"DEFAULT","alternateScreen":false,"bracketedPaste":false},)"
                            R"("reset":true})"));

    // Plain ab is followed by bold red c. Runs come as triples of foreground, background and text,
    // so the colour change opens a new triple.
    engine.feed(QStringLiteral("ab\x1b[1;31mc"));
    // Each flush is awaited by its index in the sent records; the 150994945 below is 0x9000001 in
    // decimal.
    QTRY_COMPARE_WITH_TIMEOUT(engine.sentCount(), 2, kWaitMs);
    // Runs of fg, bg and text; bold red is the emulator's word 0x9000001.
    QCOMPARE(engine.sent().at(1),
             QStringLiteral(R"({"type":"flush","state":1,"viewportY":0,"rows":2,"cols":6,"totalLines":2,)"
                            R"("cursorX":3,"cursorY":0,"cursorShown":true,)"
                            R"("lines":[{"row":0,"runs":[0,0,"ab",150994945,0,"c"]}]})"));

    // Empty cells keep their columns, a wide character is followed by its continuation, a
    // letter with a combining mark is one cell.
    engine.feed(QString::fromUtf8("\x1b[0m\r\n\x1b[2C中e\u0301"));
    // After SGR 0 and a line break, the cursor skips two columns on row 1, and those columns
    // become two empty-cell markers before the wide character.
    QTRY_COMPARE_WITH_TIMEOUT(engine.sentCount(), 3, kWaitMs);
    // U+FDD0 to U+FDD3 are Unicode noncharacters; the expected text uses them as markers for an
    // empty cell, a wide character's continuation, and the start and end of a cluster.
    const QString empty(QChar(0xFDD0));
    const QString continuation(QChar(0xFDD1));
    const QString cluster = QChar(0xFDD2) + QString::fromUtf8("e\u0301") + QChar(0xFDD3);
    QCOMPARE(engine.message(2).value(QStringLiteral("lines")).toArray(),
             QJsonArray({QJsonObject{{"row", 1},
                                     {"runs", QJsonArray{0, 0, empty + empty + QString::fromUtf8("中") + continuation
                                                                   + cluster}}}}));

    // A mode the program switches on travels with the next message, even when nothing else changed.
    engine.feed(QStringLiteral("\x1b[?2004h"));
    // ESC [ ? 2004 h changes no cell, so the fourth message is sent for the mode alone.
    QTRY_COMPARE_WITH_TIMEOUT(engine.sentCount(), 4, kWaitMs);
    QCOMPARE(engine.message(3).value(QStringLiteral("modes")).toObject().value(QStringLiteral("bracketedPaste")),
             QJsonValue(true));
    QVERIFY(engine.message(3).value(QStringLiteral("lines")).toArray().isEmpty());
}

void TestTerminalScripts::movedViewportSendsFullViewport_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<int>("state");
    QTest::newRow("output frame") << "OutPut" << 1;
    QTest::newRow("resize frame") << "resize" << 4;
}

void TestTerminalScripts::movedViewportSendsFullViewport()
{
    QFETCH(QString, event);
    QFETCH(int, state);

    Probed engine;
    // 60 lines on 24 rows leave the bottom viewport at 60 - 24 = 36.
    engine.feed(lines(0, 59));
    engine.settle();
    QTRY_COMPARE_WITH_TIMEOUT(engine.integer(QStringLiteral("term.buffer.active.viewportY")), 36, kWaitMs);
    engine.clearRecords();

    // Scrolling back 10 puts the viewport at 26. Both an output frame and a resize frame then send
    // all 24 visible rows, 26 through 49, by absolute row number.
    QVERIFY(engine.wrapper.eval(
        QStringLiteral("term.scrollLines(-10); TerminalFSM.pushEvent('%1', 1);").arg(event).toUtf8()));
    QTRY_COMPARE_WITH_TIMEOUT(engine.sentCount(), 1, kWaitMs);
    const QJsonObject flush = engine.message(0);
    QCOMPARE(flush.value(QStringLiteral("type")).toString(), QStringLiteral("flush"));
    QCOMPARE(flush.value(QStringLiteral("state")).toInt(), state);
    QCOMPARE(flush.value(QStringLiteral("viewportY")).toInt(), 26);
    QCOMPARE(flush.value(QStringLiteral("totalLines")).toInt(), 60);
    const QJsonArray rows = flush.value(QStringLiteral("lines")).toArray();
    QCOMPARE(rows.size(), 24);
    QCOMPARE(rows.first().toObject(), (QJsonObject{{"row", 26}, {"runs", QJsonArray{0, 0, "line 26"}}}));
    QCOMPARE(rows.last().toObject(), (QJsonObject{{"row", 49}, {"runs", QJsonArray{0, 0, "line 49"}}}));
}

void TestTerminalScripts::userScrollThatMovesNothingSendsNothing()
{
    Probed engine;
    // settle renders the start screen, and clearing afterwards leaves the scroll frame as the only
    // record.
    engine.settle();
    engine.clearRecords();
    // Without scrollback the viewport cannot move: nothing changed, nothing is sent.
    QVERIFY(engine.wrapper.eval("scrollBy(-5);"));
    QTRY_COMPARE_WITH_TIMEOUT(engine.integer(QStringLiteral("__renders.length")), 1, kWaitMs);
    // The frame resolves to the user-scroll state 2 but sends no message.
    QCOMPARE(engine.integer(QStringLiteral("__renders[0]")), 2);
    QCOMPARE(engine.sentCount(), 0);

    // Up to the top of a long scrollback: the whole viewport goes out; further up, nothing.
    engine.feed(lines(0, 299));
    engine.settle();
    // Scrolling up 400 stops at the top, viewportY 0. The wait is for render 3 because settle
    // added the second.
    QVERIFY(engine.wrapper.eval("scrollBy(-400);"));
    QTRY_COMPARE_WITH_TIMEOUT(engine.integer(QStringLiteral("__renders.length")), 3, kWaitMs);
    const QJsonObject top = engine.message(engine.sentCount() - 1);
    QCOMPARE(top.value(QStringLiteral("viewportY")).toInt(-1), 0);
    QCOMPARE(top.value(QStringLiteral("lines")).toArray().size(), 24);
    const int sent = engine.sentCount();
    // At the top, another scroll still renders a user-scroll frame but sends nothing.
    QVERIFY(engine.wrapper.eval("scrollBy(-5);"));
    QTRY_COMPARE_WITH_TIMEOUT(engine.integer(QStringLiteral("__renders.length")), 4, kWaitMs);
    QCOMPARE(engine.integer(QStringLiteral("__renders[3]")), 2);
    QCOMPARE(engine.sentCount(), sent);
}

void TestTerminalScripts::flushRowsAreAbsoluteBufferLines()
{
    Probed engine;
    // 124 lines over 24 rows put baseY at 124 - 24 = 100.
    engine.feed(lines(0, 123));
    engine.settle();
    QCOMPARE(engine.integer(QStringLiteral("term.buffer.active.baseY")), 100);
    engine.clearRecords();

    // The text lands on the last line, whose row is reported as the absolute 123, not as its
    // viewport row 23.
    engine.feed(QStringLiteral(" $"));
    QTRY_COMPARE_WITH_TIMEOUT(engine.sentCount(), 1, kWaitMs);
    const QJsonObject flush = engine.message(0);
    QCOMPARE(flush.value(QStringLiteral("viewportY")).toInt(), 100);
    QCOMPARE(flush.value(QStringLiteral("totalLines")).toInt(), 124);
    const QJsonArray rows = flush.value(QStringLiteral("lines")).toArray();
    QCOMPARE(rows, QJsonArray({QJsonObject{{"row", 123}, {"runs", QJsonArray{0, 0, "line 123 $"}}}}));

    // A full buffer drops lines from its top; the message says how many.
    engine.feed(QStringLiteral("\r\n") + lines(124, 5200));
    QTRY_COMPARE_WITH_TIMEOUT(engine.value(QStringLiteral("term.buffer.active.getLine(term.buffer.active.length - 1)"
                                                          ".translateToString(true)")),
                              QJsonValue(QStringLiteral("line 5200")), kWaitMs);
    engine.settle();
    QCOMPARE(engine.integer(QStringLiteral("term.buffer.active.length")), 5024);
    engine.clearRecords();
    // Two new lines push two old ones off the top: trimmed is 2 and totalLines stays at 5024.
    engine.feed(QStringLiteral("\r\none\r\ntwo"));
    QTRY_COMPARE_WITH_TIMEOUT(engine.sentCount(), 1, kWaitMs);
    QCOMPARE(engine.message(0).value(QStringLiteral("trimmed")).toInt(), 2);
    QCOMPARE(engine.message(0).value(QStringLiteral("totalLines")).toInt(), 5024);
}

void TestTerminalScripts::resizeIgnoresTinyAndUnchangedSizes()
{
    Probed engine;
    // Sizes with a side of 1 and the current 80 by 24 push no event; only 120 by 40 does, so the
    // trace holds a single resize.
    QVERIFY(engine.wrapper.eval("resizeTerminal(1, 40); resizeTerminal(40, 1); resizeTerminal(80, 24);"));
    QVERIFY(engine.wrapper.eval("resizeTerminal(120, 40);"));
    QCOMPARE(engine.trace(), QStringList({"resize"}));
    // Packs both sizes into one integer: 120 × 1000 + 40 = 120040.
    QCOMPARE(engine.integer(QStringLiteral("term.cols * 1000 + term.rows")), 120040);
    // _epoch stands at 1 after the single accepted resize.
    QCOMPARE(engine.integer(QStringLiteral("term._epoch")), 1);
    QTRY_COMPARE_WITH_TIMEOUT(engine.sentCount(), 1, kWaitMs);
    // The flush after the resize carries all 40 rows.
    QCOMPARE(engine.message(0).value(QStringLiteral("lines")).toArray().size(), 40);
}

void TestTerminalScripts::cursorFlag()
{
    Probed engine;
    // The checks below expect the flag off when scrolled back or when the cursor is hidden, and
    // still on in the alternate buffer after a scroll request.
    const QString flag = QStringLiteral("cursorFlag() ? 1 : 0");
    QCOMPARE(engine.integer(flag), 1);
    engine.feed(lines(0, 99));
    engine.settle();
    QVERIFY(engine.wrapper.eval("globalThis.scrollBy(-10);"));
    QCOMPARE(engine.integer(flag), 0);
    QVERIFY(engine.wrapper.eval("globalThis.scrollToBottom();"));
    QCOMPARE(engine.integer(flag), 1);

    engine.feed(QStringLiteral("\x1b[?25l"));
    engine.settle();
    QCOMPARE(engine.integer(flag), 0);
    // Shows the cursor again and switches to the alternate screen; a scroll there leaves the flag
    // on.
    engine.feed(QStringLiteral("\x1b[?25h\x1b[?1049h"));
    engine.settle();
    QCOMPARE(engine.value(QStringLiteral("term.buffer.active.type")).toString(), QStringLiteral("alternate"));
    QVERIFY(engine.wrapper.eval("globalThis.scrollBy(-10);"));
    QCOMPARE(engine.integer(flag), 1);
}

void TestTerminalScripts::cursorPositionAndViewport()
{
    Probed engine;
    // 30 lines, then CUP to row 5, column 7. getCursorX and getCursorY are zero-based, giving 6
    // and 4, and viewportY is 30 - 24 = 6.
    engine.feed(lines(0, 29) + QStringLiteral("\x1b[5;7H"));
    engine.settle();
    QCOMPARE(engine.integer(QStringLiteral("getCursorX()")), 6);
    QCOMPARE(engine.integer(QStringLiteral("getCursorY()")), 4);
    QCOMPARE(engine.integer(QStringLiteral("getViewportY()")), 6);
    QCOMPARE(engine.integer(QStringLiteral("getBufferTotalLines()")), 30);
    // Scrolling up 2 moves viewportY to 4 at once, without waiting for a frame.
    QVERIFY(engine.wrapper.eval("scrollBy(-2);"));
    QCOMPARE(engine.integer(QStringLiteral("getViewportY()")), 4);
}

void TestTerminalScripts::remoteDataReachesNativeSignals()
{
    TerminalEngine engine;
    QList<QJsonObject> messages;
    QObject receiver;
    // Both signals feed one list through queued connections, so messages are collected only as the
    // event loop runs.
    auto collect = [&](const QJsonObject &m) { messages << m; };
    connect(&engine.bridge, &JsBridge::deltaReceived, &receiver, collect, Qt::QueuedConnection);
    connect(&engine.bridge, &JsBridge::flushReceived, &receiver, collect, Qt::QueuedConnection);

    QVERIFY(engine.wrapper.call(QStringLiteral("onRemoteData"), QStringLiteral("login banner\r\n")));
    QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 1, kWaitMs);
    // The first output after start arrives as a flush.
    QCOMPARE(messages.at(0).value(QStringLiteral("type")).toString(), QStringLiteral("flush"));
    QVERIFY(engine.wrapper.call(QStringLiteral("onRemoteData"), QStringLiteral("$ ")));
    QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 2, kWaitMs);
    // The prompt on the second line is the only changed line, so it comes first in the second
    // message's lines.
    QCOMPARE(messages.at(1).value(QStringLiteral("lines")).toArray().at(0).toObject().value(QStringLiteral("runs")),
             QJsonValue(QJsonArray{0, 0, "$ "}));
}

void TestTerminalScripts::scriptInputIsBatched()
{
    TerminalEngine engine;
    QSignalSpy input(&engine.bridge, &JsBridge::inputFromJs);
    // Three sends happen in one evaluation. No signal fires during it; afterwards one signal
    // carries all three joined as ls and a carriage return.
    QVERIFY(engine.wrapper.eval("sendInput('l'); sendInput('s'); sendInput('\\r');"));
    QCOMPARE(input.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(input.count(), 1, kWaitMs);
    QCOMPARE(input.at(0).at(0).toByteArray(), QByteArray("ls\r"));
    // A later send starts a new batch with a signal of its own.
    QVERIFY(engine.wrapper.eval("sendInput('x');"));
    QTRY_COMPARE_WITH_TIMEOUT(input.count(), 2, kWaitMs);
    QCOMPARE(input.at(1).at(0).toByteArray(), QByteArray("x"));
}

void TestTerminalScripts::failedParseLeavesLaterOutputShown_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("logged");

    // What `cat` of a binary file sends: the emulator reports a parse error through console.error.
    QTest::newRow("ESC before UTF-8") << QString() << QString::fromUtf8("\x1b\xc3\xa9") << "Parsing error";
    QTest::newRow("ESC before an undecodable byte") << QString() << QString::fromUtf8("\x1b\xef\xbf\xbd")
                                                    << "Parsing error";
    // Any handler that throws while a chunk is parsed.
    QTest::newRow("throwing sequence handler")
        << "term.parser.registerCsiHandler({ final: 'y' }, function () { throw new Error('handler broke'); });"
        << "before\x1b[y" << "handler broke";
}

void TestTerminalScripts::failedParseLeavesLaterOutputShown()
{
    QFETCH(QString, setup);
    QFETCH(QString, output);
    QFETCH(QString, logged);
    LogCapture logs;
    TerminalEngine engine;
    // Only the handler row has setup: it makes parsing of before ESC [ y throw inside the
    // emulator.
    if (!setup.isEmpty())
        QVERIFY(engine.wrapper.eval(setup.toUtf8()));
    QVERIFY(engine.wrapper.call(QStringLiteral("onRemoteData"), output));
    // What failed is in the log; a chunk whose parsing threw is lost, what follows it is not.
    QTRY_VERIFY_WITH_TIMEOUT(logs.count(logged) >= 1, kWaitMs);
    // Data sent after the failure must still reach the buffer.
    QVERIFY(engine.wrapper.call(QStringLiteral("onRemoteData"), QStringLiteral("\r\nnext line\r\n")));
    QTRY_VERIFY_WITH_TIMEOUT(engine.wrapper.evalString("TerminalCore.dumpBuffer()").contains(QStringLiteral("next line")),
                             kWaitMs);
    // Later output is parsed once, not behind a chunk that fails again and again.
    QVERIFY(engine.wrapper.call(QStringLiteral("onRemoteData"), QStringLiteral("third line\r\n")));
    QTRY_VERIFY_WITH_TIMEOUT(engine.wrapper.evalString("TerminalCore.dumpBuffer()").contains(QStringLiteral("third line")),
                             kWaitMs);
    // The emulator's internal write queue must be empty afterwards, so no failing chunk stays
    // queued.
    QCOMPARE(engine.integer(QStringLiteral("term._core._writeBuffer._writeBuffer.length")), 0);
    // The failure must not be logged as a fatal engine error.
    QCOMPARE(logs.count(QStringLiteral("[QuickJS Fatal]")), 0);
}

void TestTerminalScripts::cellKeepsAFewDozenCodePoints()
{
    TerminalEngine engine;
    // A thousand combining acute accents follow a, then b.
    const QString marks(1000, QChar(0x0301));
    QVERIFY(engine.wrapper.call(QStringLiteral("onRemoteData"), QStringLiteral("a") + marks + QStringLiteral("b")));
    QTRY_VERIFY_WITH_TIMEOUT(engine.wrapper.evalString("TerminalCore.dumpBuffer()").contains(QLatin1Char('b')), kWaitMs);
    // Cell 0 keeps a and the first 31 marks, 32 code points in all; the remaining marks are
    // dropped, and b still goes to cell 1.
    QCOMPARE(engine.value(QStringLiteral("term.buffer.active.getLine(0).getCell(0).getChars()")).toString(),
             QStringLiteral("a") + marks.left(31));
    QCOMPARE(engine.value(QStringLiteral("term.buffer.active.getLine(0).getCell(1).getChars()")).toString(),
             QStringLiteral("b"));
}

VELMO_TEST_MAIN(TestTerminalScripts)
#include "tst_terminalscripts.moc"
