/*
 * Tests JsBridge in two ways: from inside a real QuickJS engine, through the terminalBridge object
 * its scripts see, and directly from C++. Most tests build a HostOnly TerminalEngine, run script
 * through engine.value or engine.wrapper.eval, and watch the bridge's signals with QSignalSpy or a
 * queued connection. emitOutput parses its JSON text and routes it by its type member to
 * deltaReceived or flushReceived. sendInput emits UTF-8 bytes and onViewportChanged emits an
 * integer. sameWords and encodeLine return values to the script, and the last tests cover
 * callString into script and a bridge that is gone or was never registered.
 */
#include "EngineTestSupport.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QJsonObject>

#include "TestMain.h"

// The bridge between a tab's scripts and native code: terminalBridge's native functions and
// the signals that carry change messages.
class TestJsBridge : public QObject
{
    Q_OBJECT

private slots:
    void emitOutputRoutesChangeMessages_data();
    void emitOutputRoutesChangeMessages();
    void emitOutputWithoutArgumentReturnsUndefined();
    void changeMessagesArriveQueuedInOrder();
    void sendInputEmitsUtf8Bytes();
    void onViewportChangedConvertsToInteger_data();
    void onViewportChangedConvertsToInteger();
    void sameWordsComparesTypedArrays_data();
    void sameWordsComparesTypedArrays();
    void encodeLineMakesRuns_data();
    void encodeLineMakesRuns();
    void requestRepaintAndSlotsReemit();
    void jsLogWritesDebugMessage();
    void callString();
    void callStringWithoutContext();
    void functionsWithoutBridgeDoNothing();
};

// Each argument is script source pasted into the call, mostly a quoted JSON string. Only an object
// whose type member is exactly the string "delta" or "flush" is routed. Arrays, invalid or cut-off
// JSON, other, missing or non-string types, and a script object all produce no signal.
void TestJsBridge::emitOutputRoutesChangeMessages_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<int>("deltas");
    QTest::addColumn<int>("flushes");

    QTest::newRow("delta with empty ops") << R"('{"type":"delta","state":1,"ops":[]}')" << 1 << 0;
    QTest::newRow("flush") << R"('{"type":"flush","state":5,"lines":[{"row":0,"text":"x"}]}')" << 0 << 1;
    QTest::newRow("array") << R"('[{"type":"delta"}]')" << 0 << 0;
    QTest::newRow("not json") << "'type: delta'" << 0 << 0;
    QTest::newRow("truncated json") << R"('{"type":"delta"')" << 0 << 0;
    QTest::newRow("other type") << R"('{"type":"deltas"}')" << 0 << 0;
    QTest::newRow("type not a string") << R"('{"type":1}')" << 0 << 0;
    QTest::newRow("no type") << R"('{"ops":[]}')" << 0 << 0;
    // A script object with the right type is not converted; the message must arrive as JSON text.
    QTest::newRow("object, not json text") << "{ type: 'delta' }" << 0 << 0;
}

void TestJsBridge::emitOutputRoutesChangeMessages()
{
    QFETCH(QString, argument);
    QFETCH(int, deltas);
    QFETCH(int, flushes);

    TerminalEngine engine(TerminalEngine::HostOnly);
    QSignalSpy deltaSpy(&engine.bridge, &JsBridge::deltaReceived);
    QSignalSpy flushSpy(&engine.bridge, &JsBridge::flushReceived);
    // typeof shows emitOutput returns undefined for every row, whether routed or not.
    QCOMPARE(engine.value(QStringLiteral("typeof terminalBridge.emitOutput(%1)").arg(argument)).toString(),
             QStringLiteral("undefined"));
    QCOMPARE(deltaSpy.count(), deltas);
    QCOMPARE(flushSpy.count(), flushes);

    // The whole object travels, members unchanged.
    const QString text = engine.wrapper.evalString(argument.toUtf8());
    if (deltas)
        QCOMPARE(deltaSpy.at(0).at(0).toJsonObject(), QJsonDocument::fromJson(text.toUtf8()).object());
    if (flushes)
        QCOMPARE(flushSpy.at(0).at(0).toJsonObject(), QJsonDocument::fromJson(text.toUtf8()).object());
}

// With no argument there is no signal, and the plain eval afterwards shows the engine still runs
// script.
void TestJsBridge::emitOutputWithoutArgumentReturnsUndefined()
{
    TerminalEngine engine(TerminalEngine::HostOnly);
    QSignalSpy deltaSpy(&engine.bridge, &JsBridge::deltaReceived);
    QSignalSpy flushSpy(&engine.bridge, &JsBridge::flushReceived);
    QCOMPARE(engine.value(QStringLiteral("typeof terminalBridge.emitOutput()")).toString(),
             QStringLiteral("undefined"));
    QCOMPARE(deltaSpy.count() + flushSpy.count(), 0);
    QVERIFY(engine.wrapper.eval("1"));
}

// Both signals feed one receiver over queued connections, so the collected ids show the delivery
// order across both kinds. That order, a, b, c, matches the order of the emitOutput calls.
void TestJsBridge::changeMessagesArriveQueuedInOrder()
{
    TerminalEngine engine(TerminalEngine::HostOnly);
    QStringList received;
    QObject receiver;
    connect(&engine.bridge, &JsBridge::deltaReceived, &receiver,
            [&](const QJsonObject &m) { received << m.value(QStringLiteral("id")).toString(); }, Qt::QueuedConnection);
    connect(&engine.bridge, &JsBridge::flushReceived, &receiver,
            [&](const QJsonObject &m) { received << m.value(QStringLiteral("id")).toString(); }, Qt::QueuedConnection);

    QVERIFY(engine.wrapper.eval(R"(
        terminalBridge.emitOutput('{"type":"flush","id":"a"}');
        terminalBridge.emitOutput('{"type":"delta","id":"b"}');
        terminalBridge.emitOutput('{"type":"flush","id":"c"}');
    )"));
    // Nothing is applied while the script call is still on the stack.
    QVERIFY(received.isEmpty());
    // QTRY_COMPARE spins the event loop until the queued calls have been delivered.
    QTRY_COMPARE(received, QStringList({"a", "b", "c"}));
}

// Input leaves the bridge as UTF-8 bytes whether it comes from script or from C++. The escaped
// "\\r" reaches the script as an escape and arrives as a carriage return. The second,
// argument-less sendInput emits nothing, so the count stays 1.
void TestJsBridge::sendInputEmitsUtf8Bytes()
{
    TerminalEngine engine(TerminalEngine::HostOnly);
    QSignalSpy inputSpy(&engine.bridge, &JsBridge::inputFromJs);
    QVERIFY(engine.wrapper.eval("terminalBridge.sendInput('ls -l 中\\r'); terminalBridge.sendInput();"));
    QCOMPARE(inputSpy.count(), 1);
    QCOMPARE(inputSpy.at(0).at(0).toByteArray(), QByteArray("ls -l \xe4\xb8\xad\r"));

    engine.bridge.sendInput(QStringLiteral("é"));
    QCOMPARE(inputSpy.count(), 2);
    QCOMPARE(inputSpy.at(1).at(0).toByteArray(), QByteArray("\xc3\xa9"));
}

// The argument is converted to an integer by truncation, so 7.9 gives 7 and a numeric string is
// parsed. A value that gives no number, such as 'top' or a Symbol, becomes 0. Every row still
// emits exactly one signal.
void TestJsBridge::onViewportChangedConvertsToInteger_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<int>("viewportY");
    QTest::newRow("number") << "42" << 42;
    QTest::newRow("fraction") << "7.9" << 7;
    QTest::newRow("numeric string") << "'12'" << 12;
    QTest::newRow("non-numeric string") << "'top'" << 0;
    QTest::newRow("symbol") << "Symbol('y')" << 0;
}

void TestJsBridge::onViewportChangedConvertsToInteger()
{
    QFETCH(QString, argument);
    QFETCH(int, viewportY);
    TerminalEngine engine(TerminalEngine::HostOnly);
    QSignalSpy spy(&engine.bridge, &JsBridge::onViewportChangedSignal);
    QVERIFY(engine.wrapper.eval(QStringLiteral("terminalBridge.onViewportChanged(%1);").arg(argument).toUtf8()));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), viewportY);
}

// sameWords(a, b, n) compares the first n words of two Uint32Array values and returns true when
// they match. A count of 0 matches even arrays of different lengths. It returns false rather than
// throwing for short arrays, byte arrays, plain arrays, and a missing, negative or non-numeric
// count.
void TestJsBridge::sameWordsComparesTypedArrays_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<bool>("same");
    const QString abc = QStringLiteral("new Uint32Array([1, 2, 0xffffffff])");
    QTest::newRow("equal") << abc + ", " + abc + ", 3" << true;
    QTest::newRow("last word differs") << abc + ", new Uint32Array([1, 2, 0xfffffffe]), 3" << false;
    QTest::newRow("first word differs") << abc + ", new Uint32Array([0, 2, 0xffffffff]), 3" << false;
    // Words past the count are ignored: only 1 and 2 are compared.
    QTest::newRow("differs only after count") << abc + ", new Uint32Array([1, 2, 7]), 2" << true;
    QTest::newRow("zero count") << abc + ", new Uint32Array([5]), 0" << true;
    // subarray(1) of [9, 1, 2, 0xffffffff] views [1, 2, 0xffffffff] and equals abc. In the next
    // row the view is [2, 0xffffffff, 4], so the offset into the buffer is respected.
    QTest::newRow("view into a larger buffer") << "new Uint32Array([9, 1, 2, 0xffffffff]).subarray(1), " + abc + ", 3"
                                               << true;
    QTest::newRow("view starts elsewhere") << "new Uint32Array([1, 2, 0xffffffff, 4]).subarray(1), " + abc + ", 3"
                                           << false;
    QTest::newRow("first shorter than count") << "new Uint32Array([1, 2]), new Uint32Array([1, 2]), 3" << false;
    QTest::newRow("second shorter than count") << abc + ", new Uint32Array([1, 2]), 3" << false;
    QTest::newRow("bytes, not words") << "new Uint8Array([1, 2, 3]), new Uint8Array([1, 2, 3]), 3" << false;
    QTest::newRow("plain arrays") << "[1, 2, 3], [1, 2, 3], 3" << false;
    QTest::newRow("no count") << abc + ", " + abc << false;
    QTest::newRow("negative count") << abc + ", " + abc + ", -1" << false;
    QTest::newRow("count not a number") << abc + ", " + abc + ", Symbol('n')" << false;
}

void TestJsBridge::sameWordsComparesTypedArrays()
{
    QFETCH(QString, arguments);
    QFETCH(bool, same);
    TerminalEngine engine(TerminalEngine::HostOnly);
    const QJsonValue result = engine.value(QStringLiteral("terminalBridge.sameWords(%1)").arg(arguments));
    // The result must be a real boolean even for rejected input.
    QVERIFY(result.isBool());
    QCOMPARE(result.toBool(), same);
    // Nothing left pending for the next script.
    QCOMPARE(engine.integer(QStringLiteral("1 + 1")), 2);
}

// A line's cells, as the emulator keeps them, become the change message's runs: colours, the
// underline style and overline in bg, markers for empty cells, second halves, clusters and
// zero-width characters, trailing default blanks left out.
void TestJsBridge::encodeLineMakesRuns_data()
{
    QTest::addColumn<QString>("cells"); // [content, fg, bg] per cell, in script
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("combined");
    QTest::addColumn<QString>("extended");
    QTest::addColumn<QString>("runs"); // as JSON
    const QString none = QStringLiteral("{}");
    // W: one column wide; 2W: two.
    QTest::newRow("text, trailing blanks left out") << "[a|W,0,0, b|W,0,0, W,0,0, W,0,0]" << 4 << none << none
                                                    << R"([0,0,"ab"])";
    // Adjacent cells with the same fg and bg join one run, written as fg, bg, text. Here a and b
    // share fg 1, c has fg 2, and d differs in bg, so four cells give three runs.
    QTest::newRow("colour runs") << "[a|W,1,0, b|W,1,0, c|W,2,0, d|W,2,7]" << 4 << none << none
                                 << R"([1,0,"ab",2,0,"c",2,7,"d"])";
    // An empty cell inside the line keeps its place as a marker. A trailing blank is only dropped
    // when its colours are default, so the blank with bg 5 stays as a run of its own.
    QTest::newRow("empty cell inside, coloured blank at the end")
        << "[a|W,0,0, W,0,0, b|W,0,0, W,0,5]" << 4 << none << none << R"([0,0,"a\ufdd0b",0,5,"\ufdd0"])";
    // The second-half cell of a wide character, with content 0, also becomes a marker. The astral
    // row shows the same for a character written as a surrogate pair.
    QTest::newRow("wide character and its second half") << "[0x4e2d|2W,0,0, 0,0,0, c|W,0,0]" << 3 << none << none
                                                         << R"([0,0,"中\ufdd1c"])";
    QTest::newRow("astral wide character") << "[0x1f600|2W,0,0, 0,0,0]" << 2 << none << none
                                           << QString::fromUtf8(R"([0,0,"😀\ufdd1"])");
    // Marker characters already present in cell content come out as U+FFFD, so the only markers in
    // the output are the ones encodeLine adds.
    QTest::newRow("marker character from the server") << "[0xfdd2|W,0,0, 0xfdd0|W,0,0]" << 2 << none << none
                                                       << R"([0,0,"\ufffd\ufffd"])";
    // Here the first cell's text comes from the combined map under key 0 and is wrapped between
    // two markers. A marker inside that text becomes U+FFFD, while the surrogate pair passes
    // through intact.
    QTest::newRow("cluster") << "[0x200000|W,0,0, x|W,0,0]" << 2 << R"({0: "e\u0301\ufdd3\ud83d\ude00"})" << none
                             << QString::fromUtf8(R"([0,0,"\ufdd2e\u0301\ufffd😀\ufdd3x"])");
    // A zero-width character with no width bits, in a cell of its own, is kept and preceded by a
    // marker.
    QTest::newRow("zero-width character in a cell of its own") << "[a|W,0,0, 0x200d,0,0, b|W,0,0]" << 3 << none
                                                                << none << R"([0,0,"a\ufdd4\u200db"])";
    // extended holds per-cell underline styles keyed by cell index. They are merged into the bg
    // value of each run, so the output bg values differ from the input words.
    QTest::newRow("underline style, link and overline")
        << "[a|W,3,0x10000004, b|W,3,0x50000004, c|W,3,0x40000000]" << 3 << none
        << "{0: {underlineStyle: 3}, 1: {underlineStyle: 5}}"
        << R"([3,805306372,"a",3,3489660932,"b",3,2147483648,"c"])";
    // count limits the cells read: only cell 0 is encoded although the array holds two.
    QTest::newRow("only the first cells") << "[a|W,0,0, b|W,4,0]" << 1 << none << none << R"([0,0,"a"])";
    // When every cell is a default blank the result is an empty array.
    QTest::newRow("nothing") << "[W,0,0, W,0,0]" << 2 << none << none << "[]";
    QTest::newRow("italic and dim kept, other bg bits not")
        << "[a|W,0,0x0c000000, b|W,0,0x20000000]" << 2 << none << none << R"([0,201326592,"a",0,0,"b"])";
}

void TestJsBridge::encodeLineMakesRuns()
{
    QFETCH(QString, cells);
    QFETCH(int, count);
    QFETCH(QString, combined);
    QFETCH(QString, extended);
    QFETCH(QString, runs);
    TerminalEngine engine(TerminalEngine::HostOnly);
    // Letters stand for their codes; W and 2W for the width bits.
    QString words = cells;
    // "2W" must be replaced first; replacing W alone would turn "2W" into "20x400000".
    words.replace(QStringLiteral("2W"), QStringLiteral("0x800000")).replace(QLatin1Char('W'), QStringLiteral("0x400000"));
    // Next, a lowercase letter followed by "|" becomes its character code, so "a|W,0,0" ends as
    // "'a'.charCodeAt(0)|0x400000,0,0". The word boundary leaves hex digits such as the d in
    // 0x4e2d alone, because there d follows a digit.
    words.replace(QRegularExpression(QStringLiteral("\\b([a-z])\\|")), QStringLiteral("'\\1'.charCodeAt(0)|"));
    // combined and extended are pasted in as script object literals. Both sides are compared as
    // parsed JSON, so whitespace in the expected text does not matter.
    const QString script = QStringLiteral("JSON.stringify(terminalBridge.encodeLine(new Uint32Array(%1), %2, %3, %4))")
                               .arg(words)
                               .arg(count)
                               .arg(combined, extended);
    QCOMPARE(QJsonDocument::fromJson(engine.value(script).toString().toUtf8()),
             QJsonDocument::fromJson(runs.toUtf8()));
}

// A bridge with no engine still re-emits each slot's signal with the same arguments. emitOutput
// called from C++ with plain text goes out as outputFromJs. The last part checks that the repaint
// signal also fires when script calls requestRepaint.
void TestJsBridge::requestRepaintAndSlotsReemit()
{
    JsBridge bridge;
    QSignalSpy repaint(&bridge, &JsBridge::requestRepaintSignal);
    QSignalSpy ready(&bridge, &JsBridge::JSReady);
    QSignalSpy terminalReady(&bridge, &JsBridge::terminalReady);
    QSignalSpy resize(&bridge, &JsBridge::ptyResizeRequested);
    QSignalSpy output(&bridge, &JsBridge::outputFromJs);
    QSignalSpy viewport(&bridge, &JsBridge::onViewportChangedSignal);
    bridge.requestRepaint();
    bridge.jsReady();
    bridge.onTerminalReady();
    bridge.resizePty(120, 40);
    bridge.emitOutput(QStringLiteral("screen"));
    bridge.onViewportChanged(9);
    QCOMPARE(repaint.count(), 1);
    QCOMPARE(ready.count(), 1);
    QCOMPARE(terminalReady.count(), 1);
    QCOMPARE(resize.at(0), QVariantList({120, 40}));
    QCOMPARE(output.at(0).at(0).toString(), QStringLiteral("screen"));
    QCOMPARE(viewport.at(0).at(0).toInt(), 9);

    TerminalEngine engine(TerminalEngine::HostOnly);
    QSignalSpy scriptRepaint(&engine.bridge, &JsBridge::requestRepaintSignal);
    QVERIFY(engine.wrapper.eval("terminalBridge.requestRepaint();"));
    QCOMPARE(scriptRepaint.count(), 1);
}

// jsLog writes only its first argument at debug level, turning a number into text, and here
// produces no warning.
void TestJsBridge::jsLogWritesDebugMessage()
{
    LogCapture logs;
    TerminalEngine engine(TerminalEngine::HostOnly);
    QVERIFY(engine.wrapper.eval("terminalBridge.jsLog('[probe] first', 'ignored'); terminalBridge.jsLog(42);"));
    QCOMPARE(logs.count(QStringLiteral("[probe] first"), QtDebugMsg), 1);
    QCOMPARE(logs.count(QStringLiteral("ignored"), QtDebugMsg), 0);
    QVERIFY(logs.messages(QtDebugMsg).contains(QStringLiteral("42")));
    QVERIFY(logs.messages(QtWarningMsg).isEmpty());
}

// callString calls a global function by name with an object as this and returns the result as
// text, so 42 comes back as "42". A missing name, a non-function or a throwing function gives an
// empty string and one log line naming the case.
void TestJsBridge::callString()
{
    LogCapture logs;
    TerminalEngine engine(TerminalEngine::HostOnly);
    QVERIFY(engine.wrapper.eval("function greet() { return 'grüß ' + typeof this; }"
                                "function answer() { return 42; }"
                                "function fails() { throw new Error('nope'); }"
                                "globalThis.notAFunction = 'text';"));
    QCOMPARE(engine.bridge.callString(QStringLiteral("greet")), QStringLiteral("grüß object"));
    QCOMPARE(engine.bridge.callString(QStringLiteral("answer")), QStringLiteral("42"));

    QCOMPARE(engine.bridge.callString(QStringLiteral("missing")), QString());
    QCOMPARE(logs.count(QStringLiteral("callString: \"missing\" is not a function")), 1);
    QCOMPARE(engine.bridge.callString(QStringLiteral("notAFunction")), QString());
    QCOMPARE(logs.count(QStringLiteral("callString: \"notAFunction\" is not a function")), 1);
    QCOMPARE(engine.bridge.callString(QStringLiteral("fails")), QString());
    QCOMPARE(logs.count(QStringLiteral("callString: \"fails\" JS exception")), 1);

    // The exception stays pending for the engine's own reporting.
    engine.wrapper.dumpException();
    // dumpException reports the pending exception at critical level, with its message and the
    // stack line of fails. After that, plain script runs again.
    QCOMPARE(logs.count(QStringLiteral("[QuickJS Exception] nope"), QtCriticalMsg), 1);
    QCOMPARE(logs.count(QStringLiteral("at fails"), QtCriticalMsg), 1);
    QVERIFY(engine.wrapper.eval("1"));
}

// Without a context the bridge cannot call anything; it returns an empty string and logs the
// reason.
void TestJsBridge::callStringWithoutContext()
{
    LogCapture logs;
    JsBridge bridge;
    QCOMPARE(bridge.callString(QStringLiteral("anything")), QString());
    QCOMPARE(logs.count(QStringLiteral("callString: JSContext is null")), 1);
}

void TestJsBridge::functionsWithoutBridgeDoNothing()
{
    // An engine whose bridge is gone (or was never registered) must not reach it.
    auto bridge = std::make_unique<JsBridge>();
    // The bridge is registered and injected, then destroyed while the wrapper lives on. Every
    // terminalBridge function must then return without effect or exception, so the eval still
    // succeeds.
    QuickJSWrapper wrapper;
    wrapper.registerJsBridge(bridge.get());
    QVERIFY(wrapper.init());
    wrapper.injectJsBridge();
    bridge.reset();
    QVERIFY(wrapper.eval("terminalBridge.emitOutput('{\"type\":\"flush\"}');"
                         "terminalBridge.sendInput('x');"
                         "terminalBridge.requestRepaint();"
                         "terminalBridge.onViewportChanged(3);"
                         "terminalBridge.jsLog('x');"));

    // A wrapper that never had a bridge registered still defines terminalBridge after injection,
    // and emitOutput there returns undefined.
    QuickJSWrapper unregistered;
    QVERIFY(unregistered.init());
    unregistered.injectJsBridge();
    QCOMPARE(unregistered.evalValue(QStringLiteral("typeof terminalBridge.emitOutput('{\"type\":\"delta\"}')")),
             QJsonValue(QStringLiteral("undefined")));
}

VELMO_TEST_MAIN(TestJsBridge)
#include "tst_jsbridge.moc"
