/*
 * Exercises QuickJSWrapper on a live QuickJS engine. It covers the setTimeout and clearTimeout
 * functions the wrapper provides, console output routed to Qt's message log, and eval, evalFile,
 * evalString, evalValue and call. It also covers conversion of script values to QJsonValue and the
 * fatal state an uncaught exception can leave the wrapper in. LogCapture records Qt messages so
 * tests can count exact log lines, and the QTRY macros spin the event loop until timers or promise
 * jobs have run. Most tests use a HostOnly TerminalEngine; two build a bare wrapper and bridge to
 * control registration, init, injection and destruction.
 */
#include "EngineTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>

#include "TestMain.h"

// The JavaScript host of a terminal tab: timers, evaluation, calls, value conversion and the
// fatal state, on a real QuickJS engine.
class TestQuickJSWrapper : public QObject
{
    Q_OBJECT

private slots:
    // Must stay first: timer ids are process-wide and this checks the very first ones.
    void timerIdsStartAtOneAndRiseAcrossWrappers();
    void setTimeoutRejectsWhatItCannotSchedule_data();
    void setTimeoutRejectsWhatItCannotSchedule();
    void clearTimeoutCancelsOnlyPendingTimers();
    void throwingTimerCallbackLeavesEngineUsable();
    void consoleHasEveryMethod_data();
    void consoleHasEveryMethod();
    void throwingFileMakesEngineFatal();
    void twoExceptionsAreReportedOnce();
    void callByDottedPath_data();
    void callByDottedPath();
    void callPassesThisAndUtf8Argument();
    void valueConversion_data();
    void valueConversion();
    void evalStringConvertsCompletionValue();
    void missingFileIsNotFatal();
    void destroyingWrapperCancelsOnlyItsOwnTimers();
    void jobPumpRunsPromiseJobs();

private:
    // Writes the source to script.js in the directory, replacing any earlier content, and returns
    // the path. A test that calls it twice runs its second script from the same file.
    static QString tempScript(QTemporaryDir &dir, const QByteArray &source)
    {
        const QString path = dir.filePath(QStringLiteral("script.js"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(source);
        return path;
    }
};

// Ids come from one counter shared by both engines and handed out in call order. first gets 1 and
// 3, second gets 2 and 4.
void TestQuickJSWrapper::timerIdsStartAtOneAndRiseAcrossWrappers()
{
    TerminalEngine first(TerminalEngine::HostOnly);
    TerminalEngine second(TerminalEngine::HostOnly);
    QCOMPARE(first.integer(QStringLiteral("setTimeout(function () {}, 0)")), 1);
    QCOMPARE(second.integer(QStringLiteral("setTimeout(function () {}, 0)")), 2);
    QCOMPARE(first.integer(QStringLiteral("setTimeout(function () {}, 0)")), 3);
    // A rejected call takes no id.
    first.value(QStringLiteral("setTimeout(function () {})"));
    // 4 rather than 5 shows the one-argument setTimeout just before used no id.
    QCOMPARE(second.integer(QStringLiteral("setTimeout(function () {}, 0)")), 4);
}

// Each call lacks something setTimeout needs: a delay, a function rather than a code string, or
// any argument at all. Each returns undefined instead of an id.
void TestQuickJSWrapper::setTimeoutRejectsWhatItCannotSchedule_data()
{
    QTest::addColumn<QString>("call");
    QTest::newRow("one argument") << "setTimeout(function () { globalThis.fired = true; })";
    QTest::newRow("code string") << "setTimeout('globalThis.fired = true', 0)";
    QTest::newRow("no argument") << "setTimeout()";
}

void TestQuickJSWrapper::setTimeoutRejectsWhatItCannotSchedule()
{
    QFETCH(QString, call);
    TerminalEngine engine(TerminalEngine::HostOnly);
    QCOMPARE(engine.value(QStringLiteral("typeof ") + call).toString(), QStringLiteral("undefined"));
    // A later timer firing shows that the event loop ran past the rejected one.
    engine.value(QStringLiteral("setTimeout(function () { globalThis.sentinel = true; }, 5)"));
    QTRY_VERIFY(engine.value(QStringLiteral("globalThis.sentinel === true")).toBool());
    // The unset global reads as null because undefined converts to null.
    QVERIFY(engine.value(QStringLiteral("globalThis.fired")).isNull());
}

// clearTimeout ignores fired, unknown and repeated ids, a missing argument and a non-number
// without throwing. It cancels only the timer it names, so 'cancelled' never appears in the log
// while 'kept' does.
void TestQuickJSWrapper::clearTimeoutCancelsOnlyPendingTimers()
{
    TerminalEngine engine(TerminalEngine::HostOnly);
    engine.value(QStringLiteral("globalThis.log = [];"
                                "globalThis.early = setTimeout(function () { log.push('early'); }, 0);"));
    QTRY_COMPARE(engine.value(QStringLiteral("log.join()")).toString(), QStringLiteral("early"));

    engine.value(QStringLiteral("globalThis.cancelled = setTimeout(function () { log.push('cancelled'); }, 5);"
                                "setTimeout(function () { log.push('kept'); }, 10);"
                                "clearTimeout(early);"     // already fired
                                "clearTimeout(987654);"    // never issued
                                "clearTimeout();"
                                "clearTimeout('not a number');"
                                "clearTimeout(cancelled);"
                                "clearTimeout(cancelled);"));
    QTRY_COMPARE(engine.value(QStringLiteral("log.join()")).toString(), QStringLiteral("early,kept"));
    // eval still returning true shows none of those calls left the engine fatal.
    QVERIFY(engine.wrapper.eval("1"));
}

// An exception thrown by a timer callback is logged but does not make the engine fatal. The later
// timer still runs, and call still works.
void TestQuickJSWrapper::throwingTimerCallbackLeavesEngineUsable()
{
    LogCapture logs;
    TerminalEngine engine(TerminalEngine::HostOnly);
    engine.value(QStringLiteral("setTimeout(function () { throw new Error('boom'); }, 0);"
                                "setTimeout(function () { globalThis.after = 1; }, 5);"));
    QTRY_COMPARE(engine.integer(QStringLiteral("globalThis.after")), 1);
    // Math.max is reached through a dotted path and needs no argument, so true means the wrapper
    // still accepts calls.
    QVERIFY(engine.wrapper.call(QStringLiteral("Math.max")));
    QCOMPARE(logs.count(QStringLiteral("[QuickJS Fatal]")), 0);
    // The exception itself is in the log, with where it came from.
    QCOMPARE(logs.count(QStringLiteral("boom")), 1);
}

// Each console method maps to a Qt message level. error and a failed assert go to critical, warn
// to warning and info to info, while debug, log and trace go to debug. Arguments are joined by one
// space and objects print as JSON, so ('Parsing error: ', { code: 233 }) shows two spaces before
// the object.
void TestQuickJSWrapper::consoleHasEveryMethod_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("logged");

    QTest::newRow("error") << "console.error('Parsing error: ', { code: 233 })" << int(QtCriticalMsg)
                           << "Parsing error:  {\"code\":233}";
    QTest::newRow("warn") << "console.warn('careful', 2)" << int(QtWarningMsg) << "careful 2";
    QTest::newRow("info") << "console.info('fyi')" << int(QtInfoMsg) << "fyi";
    QTest::newRow("debug") << "console.debug('details')" << int(QtDebugMsg) << "details";
    QTest::newRow("log") << "console.log('plain')" << int(QtDebugMsg) << "plain";
    QTest::newRow("trace") << "console.trace('where')" << int(QtDebugMsg) << "where";
    QTest::newRow("failed assertion") << "console.assert(1 > 2, 'one is small')" << int(QtCriticalMsg)
                                      << "Assertion failed one is small";
    // An Error object prints as its name and message.
    QTest::newRow("error object") << "console.error(new TypeError('bad type'))" << int(QtCriticalMsg)
                                  << "TypeError: bad type";
}

void TestQuickJSWrapper::consoleHasEveryMethod()
{
    QFETCH(QString, call);
    QFETCH(int, level);
    QFETCH(QString, logged);
    LogCapture logs;
    TerminalEngine engine(TerminalEngine::HostOnly);
    QVERIFY(engine.wrapper.eval(call.toUtf8()));
    const QStringList lines = logs.messages(QtMsgType(level));
    // filter matches substrings, so the expected text need only be part of one line. On failure,
    // all captured lines are printed.
    QVERIFY2(lines.filter(logged).size() == 1, qPrintable(lines.join(QLatin1Char('\n'))));
    // and at no higher level
    if (level != QtCriticalMsg) {
        // For warning, the level above is critical. For info and debug, only warning is checked.
        const QtMsgType above = level == QtWarningMsg ? QtCriticalMsg : QtWarningMsg;
        QCOMPARE(logs.messages(above).filter(logged).size(), 0);
    }
}

// An uncaught exception from evalFile makes the wrapper fatal and logs one Fatal line with the
// message. Afterwards eval, evalFile, evalValue, evalString and call all fail, and the Fatal line
// is not repeated.
void TestQuickJSWrapper::throwingFileMakesEngineFatal()
{
    LogCapture logs;
    QTemporaryDir dir;
    TerminalEngine engine(TerminalEngine::HostOnly);
    QVERIFY(engine.wrapper.eval("function ok() { return 1; }"));
    QVERIFY(!engine.wrapper.evalFile(tempScript(dir, "globalThis.partial = 1;\nthrow new Error('broken script');\n")));
    QCOMPARE(logs.count(QStringLiteral("[QuickJS Fatal]")), 1);
    QCOMPARE(logs.count(QStringLiteral("broken script")), 1);

    // Even a harmless file is refused once the wrapper is fatal.
    QVERIFY(!engine.wrapper.evalFile(tempScript(dir, "globalThis.later = 1;")));
    QVERIFY(engine.wrapper.evalValue(QStringLiteral("1 + 1")).isNull());
    QVERIFY(engine.wrapper.evalString("'text'").isNull());
    QVERIFY(!engine.wrapper.call(QStringLiteral("ok")));
    QVERIFY(!engine.wrapper.call(QStringLiteral("ok"), QStringLiteral("argument")));
    {
        StderrCapture stderrText;
        // A refused eval writes a fixed line to stderr rather than to the Qt log.
        QVERIFY(!engine.wrapper.eval("globalThis.later = 2;"));
        QCOMPARE(stderrText.text(), QStringLiteral("QuickJS not initialized or fatal error!\n"));
    }
    QCOMPARE(logs.count(QStringLiteral("[QuickJS Fatal]")), 1);
}

void TestQuickJSWrapper::twoExceptionsAreReportedOnce()
{
    LogCapture logs;
    TerminalEngine engine(TerminalEngine::HostOnly);
    // evalString reports but stays usable, so a second exception can happen.
    QVERIFY(engine.wrapper.evalString("throw new Error('first')").isNull());
    QVERIFY(engine.wrapper.evalString("throw new Error('second')").isNull());
    QCOMPARE(engine.wrapper.evalString("'still ' + 'working'"), QStringLiteral("still working"));
    QVERIFY(!engine.wrapper.eval("throw new Error('third')"));
    // Across three thrown errors the log holds a single Fatal line and mentions "first" once and
    // "second" not at all. Meanwhile evalString kept returning results between them.
    QCOMPARE(logs.count(QStringLiteral("[QuickJS Fatal]")), 1);
    QCOMPARE(logs.count(QStringLiteral("first")), 1);
    QCOMPARE(logs.count(QStringLiteral("second")), 0);
}

// call resolves a dotted path starting from the global object. A missing global or a non-function
// only logs a warning and leaves the engine usable. An undefined middle part or a function that
// throws makes the engine fatal.
void TestQuickJSWrapper::callByDottedPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("fatal");
    QTest::addColumn<QString>("warning");

    QTest::newRow("global function") << "record" << true << false << "";
    QTest::newRow("member function") << "outer.inner.record" << true << false << "";
    QTest::newRow("undefined middle part") << "outer.missing.record" << false << true << "[QuickJS Fatal]";
    QTest::newRow("missing global") << "noSuchFunction" << false << false
                                    << "QuickJS target is NOT a function: noSuchFunction";
    QTest::newRow("not a function") << "outer.value" << false << false
                                    << "QuickJS target is NOT a function: outer.value";
    QTest::newRow("throwing function") << "thrower" << false << true << "[QuickJS Fatal]";
}

void TestQuickJSWrapper::callByDottedPath()
{
    QFETCH(QString, path);
    QFETCH(bool, result);
    QFETCH(bool, fatal);
    QFETCH(QString, warning);

    LogCapture logs;
    TerminalEngine engine(TerminalEngine::HostOnly);
    QVERIFY(engine.wrapper.eval("globalThis.calls = 0;"
                                "function record() { calls++; }"
                                "function thrower() { throw new TypeError('thrown on purpose'); }"
                                "globalThis.outer = { value: 5, inner: { record: record } };"));
    QCOMPARE(engine.wrapper.call(path), result);
    if (!warning.isEmpty())
        QCOMPARE(logs.count(warning), 1);
    // Both this eval and the second call to record succeed only when the first call did not make
    // the engine fatal.
    QCOMPARE(engine.wrapper.eval("calls;"), !fatal);
    QCOMPARE(engine.wrapper.call(QStringLiteral("record")), !fatal);
}

// The function runs with this bound to the object before the last dot. The QString argument
// reaches script intact, including a character outside the 16-bit range, and a call without an
// argument passes none at all.
void TestQuickJSWrapper::callPassesThisAndUtf8Argument()
{
    TerminalEngine engine(TerminalEngine::HostOnly);
    QVERIFY(engine.wrapper.eval("globalThis.target = { name: 'target', take: function (text) {"
                                "  globalThis.seen = { self: this.name, text: text, count: arguments.length }; } };"));
    QVERIFY(engine.wrapper.call(QStringLiteral("target.take"), QStringLiteral("héllo 中文 \U0001F600")));
    const QJsonObject seen = engine.value(QStringLiteral("seen")).toObject();
    QCOMPARE(seen.value(QStringLiteral("self")).toString(), QStringLiteral("target"));
    QCOMPARE(seen.value(QStringLiteral("text")).toString(), QStringLiteral("héllo 中文 \U0001F600"));
    QCOMPARE(seen.value(QStringLiteral("count")).toInt(), 1);

    QVERIFY(engine.wrapper.call(QStringLiteral("target.take")));
    QCOMPARE(engine.value(QStringLiteral("seen.count")).toInt(), 0);
}

// undefined, Symbols and BigInts become null, and so do holes in an array. Non-enumerable
// properties are skipped, and a function converts like an object with its own properties. A
// reference back to an enclosing object becomes null.
void TestQuickJSWrapper::valueConversion_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expectedJson");

    QTest::newRow("object with mixed array") << "({ member: [1, true, null, 'text'] })"
                                             << R"({"member":[1,true,null,"text"]})";
    QTest::newRow("undefined") << "undefined" << "null";
    QTest::newRow("fraction") << "0.25" << "0.25";
    QTest::newRow("utf-8 string") << "'中文 ✓'" << "\"中文 ✓\"";
    QTest::newRow("nested") << "({ a: { b: [ { c: 'd' } ] }, e: false })" << R"({"a":{"b":[{"c":"d"}]},"e":false})";
    QTest::newRow("non-enumerable skipped")
        << "Object.defineProperty({ shown: 1 }, 'hidden', { value: 2, enumerable: false })" << R"({"shown":1})";
    QTest::newRow("function is an object") << "(function () { const f = function () {}; f.tag = 'x'; return f; })()"
                                           << R"({"tag":"x"})";
    QTest::newRow("symbol") << "Symbol('s')" << "null";
    QTest::newRow("big integer") << "10n" << "null";
    QTest::newRow("sparse array") << "[1, , 3]" << "[1,null,3]";
    QTest::newRow("cycle cut off") << "(function () { const o = { name: 'o' }; o.self = o; return o; })()"
                                   << R"({"name":"o","self":null})";
}

void TestQuickJSWrapper::valueConversion()
{
    QFETCH(QString, source);
    QFETCH(QString, expectedJson);
    TerminalEngine engine(TerminalEngine::HostOnly);
    const QJsonValue value = engine.value(source);
    // The expected JSON is wrapped in an array and read back out, because fromJson needs an object
    // or array at the top level and some rows expect a bare null or number.
    const QJsonValue expected =
        QJsonDocument::fromJson(QByteArray("[") + expectedJson.toUtf8() + "]").array().at(0);
    QCOMPARE(value, expected);
    if (value.isArray() || value.isObject()) {
        // Numbers always arrive as doubles, in member order.
        const QJsonArray member = value.toObject().value(QStringLiteral("member")).toArray();
        if (!member.isEmpty()) {
            QCOMPARE(member.at(0).type(), QJsonValue::Double);
            QCOMPARE(member.at(1).type(), QJsonValue::Bool);
            QCOMPARE(member.at(2).type(), QJsonValue::Null);
            QCOMPARE(member.at(3).type(), QJsonValue::String);
        }
    }
}

// evalString returns the completion value as text, so a number comes back as its digits. undefined
// comes back as the word "undefined", whereas evalValue gives null for it.
void TestQuickJSWrapper::evalStringConvertsCompletionValue()
{
    TerminalEngine engine(TerminalEngine::HostOnly);
    QCOMPARE(engine.wrapper.evalString("JSON.stringify(['a', 'ü'])"), QStringLiteral("[\"a\",\"ü\"]"));
    QCOMPARE(engine.wrapper.evalString("40 + 2"), QStringLiteral("42"));
    QCOMPARE(engine.wrapper.evalString("undefined"), QStringLiteral("undefined"));
}

// A file that cannot be opened only logs one line naming the path. The engine stays usable, unlike
// after a file that throws.
void TestQuickJSWrapper::missingFileIsNotFatal()
{
    LogCapture logs;
    TerminalEngine engine(TerminalEngine::HostOnly);
    QVERIFY(!engine.wrapper.evalFile(QStringLiteral(":/no/such/script.js")));
    QCOMPARE(logs.count(QStringLiteral("Failed to open JS file: \":/no/such/script.js\"")), 1);
    QVERIFY(engine.wrapper.eval("1"));
    QCOMPARE(engine.integer(QStringLiteral("6 * 7")), 42);
}

// Both wrappers schedule two timers each. Destroying one clears its bridge's context and stops its
// pending timers, while the survivor's two timers still fire.
void TestQuickJSWrapper::destroyingWrapperCancelsOnlyItsOwnTimers()
{
    JsBridge doomedBridge;
    auto doomed = std::make_unique<QuickJSWrapper>();
    doomed->registerJsBridge(&doomedBridge);
    QVERIFY(doomed->init());
    doomed->injectJsBridge();
    TerminalEngine survivor(TerminalEngine::HostOnly);
    QSignalSpy doomedRepaints(&doomedBridge, &JsBridge::requestRepaintSignal);
    QSignalSpy survivorRepaints(&survivor.bridge, &JsBridge::requestRepaintSignal);

    const QByteArray schedule = "setTimeout(function () { terminalBridge.requestRepaint(); }, 10);"
                                "setTimeout(function () { terminalBridge.requestRepaint(); }, 20);";
    QVERIFY(doomed->eval(schedule));
    QVERIFY(survivor.wrapper.eval(schedule));
    // The wrapper goes before its 10 ms timers fire; the bridge outlives it and must receive none
    // of their repaints.
    doomed.reset();
    QCOMPARE(doomedBridge.context(), nullptr);

    QTRY_COMPARE(survivorRepaints.count(), 2);
    QCOMPARE(doomedRepaints.count(), 0);
}

// Promise jobs run in two ways. The pump, driven by the event loop, is awaited with QTRY.
// flushJobsBlocking runs the whole chain at once, so the value is set as soon as it returns.
void TestQuickJSWrapper::jobPumpRunsPromiseJobs()
{
    TerminalEngine engine(TerminalEngine::HostOnly);
    // Queued before the pump's first tick.
    QVERIFY(engine.wrapper.eval("Promise.resolve(1).then(function (v) { globalThis.resolved = v + 1; });"));
    QTRY_COMPARE(engine.integer(QStringLiteral("globalThis.resolved")), 2);

    QVERIFY(engine.wrapper.eval("Promise.resolve().then(function () { return 1; })"
                                ".then(function () { globalThis.chained = 'done'; });"));
    engine.wrapper.flushJobsBlocking();
    QCOMPARE(engine.value(QStringLiteral("globalThis.chained")).toString(), QStringLiteral("done"));
}

VELMO_TEST_MAIN(TestQuickJSWrapper)
#include "tst_quickjswrapper.moc"
