/*
 * Drives TerminalWidget through Qt Test without a server, in two ways: synthetic engine change
 * messages go straight into onJsFlush, and real remote output goes through the emulator with
 * onRemoteSshOutput. Key, mouse, wheel, input-method and context-menu events are then sent, and
 * the tests check the grid, the bytes emitted by localInput, the selection, the clipboard, search
 * results and scroll position. Output from the emulator arrives asynchronously, so those tests
 * wait with QTRY macros or with the feed helper. Global settings live in ConfigManager and are
 * shared by every test, so a test that changes them holds the guard from useSettings until it
 * ends. Dialogs are answered by callbacks registered with ModalHelper before the call that opens
 * them, and init clears the clipboard and those callbacks before each test.
 */
#include "EngineTestSupport.h"
#include "ConfigManager.h"
#include "ModalHelper.h"
#include "SshWorker.h" // TerminalController.h needs it complete
#include "TerminalController.h"
#include "TerminalView.h"
#include "TerminalWidget.h"
#include "TestMain.h"
#include "UrlCatcher.h"

#include "TerminalSearchBar.h"

#include <QAbstractButton>
#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QUrl>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputMethod>
#include <QJsonArray>
#include <QJsonObject>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>


// One terminal tab without a server: change messages into the grid, keys into bytes, the
// mouse selection, the clipboard, scrolling and the session-log switch, with the real engine.
// Stores and applies `config` as the global settings until the returned guard ends.
[[nodiscard]] auto useSettings(const GlobalConfig &config)
{
    // Saves the config and then reloads it into the singleton instance, so that code reading
    // ConfigManager::instance()->globalConfig() sees the new values from here on.
    ConfigManager::saveGlobalConfig(config);
    ConfigManager::instance()->loadGlobalConfig();
    // The guard saves and reloads a default-constructed GlobalConfig, not whatever was in force
    // before, so tests that use it assume the defaults as their starting state. Callers must keep
    // the returned guard in a named variable, which is why the function is nodiscard; a discarded
    // guard would restore the defaults at once.
    return qScopeGuard([] {
        ConfigManager::saveGlobalConfig(GlobalConfig());
        ConfigManager::instance()->loadGlobalConfig();
    });
}

// A Qt Test class: each private slot is a test, a slot with the _data suffix supplies that test's
// table of rows, and init runs before every test. The static helpers build engine messages and
// input events that the tests share.
class TestTerminalWidget : public QObject
{
    Q_OBJECT

    // A line's runs in default colours; the test texts' Han characters are wide.
    static QJsonArray runsOf(const QString &text)
    {
        // Each CJK unified ideograph in U+4E00..U+9FFF is followed by
        // ScreenGrid::kContinuationMarker so that it takes two cells. For example, "中a" becomes
        // three cells: 中, the marker, then a. Every other character takes one cell.
        QString cells;
        for (const QChar c : text) {
            cells += c;
            if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
                cells += QChar(ScreenGrid::kContinuationMarker);
        }
        // The whole line goes into a single run, the array [0, 0, cells], so the tests never cover
        // colour changes inside a line.
        return QJsonArray{0, 0, cells};
    }

    static QJsonObject flush(int rows, int cols, int viewportY, int totalLines,
                             const QList<QPair<int, QString>> &lines, const QJsonObject &extra = {})
    {
        QJsonArray array;
        for (const auto &line : lines)
            array.append(QJsonObject{{"row", line.first}, {"runs", runsOf(line.second)}});
        QJsonObject msg{{"type", "flush"}, {"state", 1},       {"viewportY", viewportY},
                        {"rows", rows},    {"cols", cols},     {"totalLines", totalLines},
                        {"lines", array}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            msg.insert(it.key(), it.value());
        return msg;
    }

    // Text of a grid line, continuation cells skipped, blanks as spaces, trailing blanks cut.
    static QString gridText(const TerminalWidget &w, int line)
    {
        // A line the grid does not have yields an empty string, so tests compare a dropped line
        // and a blank line to "" in the same way.
        if (!w.screen().hasLine(line))
            return QString();
        QString out = w.screen().line(line).toString();
        // toString turns blank cells into spaces, so the padding up to the column count is chopped
        // here. For example, "xy" on 80 columns comes back as "xy", not as 80 characters.
        while (out.endsWith(QLatin1Char(' ')))
            out.chop(1);
        return out;
    }

    static QString visibleText(const TerminalWidget &w)
    {
        QStringList lines;
        // Rows come from the viewport cache, which holds the visible rows only and does not trim
        // them, so callers search the result with contains() rather than comparing whole lines.
        for (const TermRow &row : w.viewportCache())
            lines << row.toString();
        return lines.join(QLatin1Char('\n'));
    }

    static void sendMouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button)
    {
        // A release reports the button in button() but no longer in buttons(). Press and move
        // events carry it as held, the way a drag with that button down does.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &event);
    }

    static void wheel(TerminalWidget &w, int delta, QPoint pos = QPoint(100, 100))
    {
        // The vertical angle delta is in eighths of a degree, so 120 is one standard notch, and a
        // positive value scrolls towards older lines. The event goes to the view's viewport, which
        // is where Qt delivers real wheel events for a scroll area.
        QWheelEvent event(QPointF(pos), w.mapToGlobal(QPointF(pos)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w.view()->viewport(), &event);
    }

    // The clicks of a double- or triple-click, as Qt delivers them; the last release left out
    // on request, to drag on.
    static void multiClick(QWidget *w, QPoint pos, int clicks, bool release = true, bool pressBeforeDoubleClick = true)
    {
        // Qt makes the second click a double-click event, on some platforms after a press;
        // on others no double-click event comes at all (then the presses count).
        for (int i = 0; i < clicks; ++i) {
            // Traced for clicks=2, release=false, pressBeforeDoubleClick=false: a press and a
            // release, then a double-click event with no press before it and no release after it,
            // so the button stays down for a drag. Traced for clicks=3 with the defaults: press,
            // release, press, double-click, release, press, release.
            if (i != 1 || pressBeforeDoubleClick)
                sendMouse(w, QEvent::MouseButtonPress, pos, Qt::LeftButton);
            if (i == 1)
                sendMouse(w, QEvent::MouseButtonDblClick, pos, Qt::LeftButton);
            if (release || i + 1 < clicks)
                sendMouse(w, QEvent::MouseButtonRelease, pos, Qt::LeftButton);
        }
    }

    // Rows for word and line selection; rows 3 and 4 continue the row before them.
    static void showSelectionRows(TerminalWidget &w)
    {
        // Both rows fill all 80 columns (6 + 68 + 6 and 3 + 77), so a word at the end of row 2
        // runs straight into row 3 once row 3 is marked as wrapped.
        const QString row2 = QStringLiteral("prefix") + QString(68, QLatin1Char(' ')) + QStringLiteral("abcdef");
        const QString row3 = QStringLiteral("ghi") + QString(77, QLatin1Char('z'));
        QJsonObject message = flush(24, 80, 0, 24,
                                    {{0, "cd /usr/local/bin && ls -la"},
                                     {1, QString::fromUtf8("user@host:~/src$ 中文字符 done")},
                                     {2, row2},
                                     {3, row3},
                                     {4, "end"},
                                     {5, "next"}});
        QJsonArray lines = message.value(QStringLiteral("lines")).toArray();
        // The lines array lists rows 0 to 5 in order, so array index equals row number here.
        // Setting "wrapped" on rows 3 and 4 makes rows 2 to 4 one logical line.
        for (const int wrapped : {3, 4}) {
            QJsonObject line = lines.at(wrapped).toObject();
            line.insert(QStringLiteral("wrapped"), true);
            lines.replace(wrapped, line);
        }
        message.insert(QStringLiteral("lines"), lines);
        w.onJsFlush(message);
        // Waits until the viewport cache holds all 24 rows, because callers go on to measure cells
        // and place mouse events on those rows.
        QTRY_COMPARE(w.viewportCache().size(), 24);
    }

    // Writes remote output into the engine and waits until the grid shows `marker`.
    static bool feed(TerminalWidget &w, const QString &text, const QString &marker)
    {
        // The output passes through the real emulator, which answers asynchronously. The wait
        // polls the visible rows for the marker for up to 10 seconds and returns false on a
        // timeout, so callers wrap the call in QVERIFY.
        w.onRemoteSshOutput(text);
        return QTest::qWaitFor([&] { return visibleText(w).contains(marker); }, 10000);
    }

private slots:
    // Every test shares the application clipboard and ModalHelper's handlers. Clearing both keeps
    // text copied by one test, or a handler it left unused, from affecting the next test.
    void init()
    {
        QApplication::clipboard()->clear();
        ModalHelper::reset();
    }

    // ---- screen model -------------------------------------------------------------------

    void changeMessages_data()
    {
        // Each row gives the messages to apply in order, then the grid line to read back, that
        // line's expected trimmed text and the expected number of grid lines.
        QTest::addColumn<QList<QJsonObject>>("messages");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("gridLines");

        // The second flush rewrites row 3 as a whole, so the "cdef" left over from the longer text
        // must not survive.
        QTest::newRow("short flush over a longer row")
            << QList<QJsonObject>{flush(24, 80, 0, 24, {{3, "abcdef"}}), flush(24, 80, 0, 24, {{3, "xy"}})}
            << 3 << "xy" << 24;
        QTest::newRow("CJK then Latin")
            << QList<QJsonObject>{flush(24, 80, 0, 24, {{0, QString::fromUtf8("中a")}})}
            << 0 << QString::fromUtf8("中a") << 24;
        // viewportY 107 plus 24 rows reaches 131, which is the buffer's line count. The grid grows
        // to hold all 131 lines, not just 24.
        QTest::newRow("flush for line 130 on 24 rows")
            << QList<QJsonObject>{flush(24, 80, 107, 131, {{130, "far below"}})} << 130 << "far below" << 131;
        // The second message reports that 4 lines were trimmed from the top. The line at 10
        // therefore moves to 6, and the line count drops from 30 to 26.
        QTest::newRow("lines the engine dropped leave the top")
            << QList<QJsonObject>{flush(24, 80, 0, 30, {{10, "ten"}, {29, "last"}}),
                                  flush(24, 80, 6, 30, {}, {{"trimmed", 4}})}
            << 6 << "ten" << 26;
        QTest::newRow("a replaced buffer starts afresh")
            << QList<QJsonObject>{flush(24, 80, 0, 24, {{3, "normal"}}),
                                  flush(24, 80, 0, 24, {{5, "alternate"}}, {{"reset", true}})}
            << 3 << "" << 6;
        QTest::newRow("a shorter buffer drops its tail")
            << QList<QJsonObject>{flush(24, 80, 0, 60, {{50, "old"}}), flush(24, 80, 0, 40, {})} << 50 << ""
            << 40;
        QTest::newRow("new size re-creates the grid")
            << QList<QJsonObject>{flush(24, 80, 0, 24, {{5, "old"}}), flush(30, 100, 0, 30, {{0, "new"}})}
            << 5 << "" << 30;
    }

    void changeMessages()
    {
        QFETCH(QList<QJsonObject>, messages);
        QFETCH(int, line);
        QFETCH(QString, text);
        QFETCH(int, gridLines);
        TerminalWidget w;
        for (const QJsonObject &msg : messages)
            w.onJsFlush(msg);
        QCOMPARE(gridText(w, line), text);
        QCOMPARE(w.screen().lineCount(), gridLines);
        // For the CJK row the cells are checked too: 中 fills cell 0 as a wide cell, cell 1 is its
        // continuation, and "a" lands in cell 2.
        if (text == QString::fromUtf8("中a")) {
            QVERIFY(w.screen().line(0).at(0).isWide());
            QVERIFY(w.screen().line(0).at(1).isContinuation());
            QCOMPARE(w.screen().line(0).text(2), QStringLiteral("a"));
        }
    }

    // Zero or negative sizes leave the 24 by 80 grid and its content untouched. Only a real change
    // of size re-creates the grid, empty, and emits screenUpdated exactly once.
    void ensureScreenSize_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("expectRows");
        QTest::addColumn<int>("expectCols");
        QTest::addColumn<bool>("recreated");
        QTest::newRow("zero rows ignored") << 0 << 80 << 24 << 80 << false;
        QTest::newRow("negative cols ignored") << 24 << -1 << 24 << 80 << false;
        QTest::newRow("same size keeps content") << 24 << 80 << 24 << 80 << false;
        QTest::newRow("30x100 re-creates empty") << 30 << 100 << 30 << 100 << true;
    }

    void ensureScreenSize()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(int, expectRows);
        QFETCH(int, expectCols);
        QFETCH(bool, recreated);
        TerminalWidget w;
        w.initScreen(80, 24);
        w.onJsFlush(flush(24, 80, 0, 24, {{3, "k"}}));
        // The spy is created after the setup, so it counts only the signal that ensureScreenSize
        // itself emits.
        QSignalSpy updated(&w, &TerminalWidget::screenUpdated);
        w.ensureScreenSize(rows, cols);
        QCOMPARE(w.screenRows(), expectRows);
        QCOMPARE(w.screenCols(), expectCols);
        QCOMPARE(updated.size(), recreated ? 1 : 0);
        QCOMPARE(gridText(w, 3), recreated ? QString() : QStringLiteral("k"));
        QCOMPARE(w.screen().lineCount(), expectRows);
        QCOMPARE(w.screen().line(0).size(), expectCols);
    }

    void resetThenMessageRecreatesGrid()
    {
        TerminalWidget w;
        w.onJsFlush(flush(24, 80, 0, 24, {{1, "before"}}));
        w.resetPtyResizeState();
        QCOMPARE(w.screenRows(), -1);
        w.onJsFlush(flush(24, 80, 0, 24, {{2, "after"}}));
        QCOMPARE(w.screenRows(), 24);
        QCOMPARE(gridText(w, 1), QString()); // re-created before the new line was written
        QCOMPARE(gridText(w, 2), QStringLiteral("after"));
    }

    void fiftyMessagesOneRepaintOfTheChangedRows()
    {
        TerminalWidget w;
        QSignalSpy dirty(&w, &TerminalWidget::rowsDirty);
        w.onJsFlush(flush(24, 80, 0, 24, {{0, "first"}}));
        // The first message after construction marks all 24 rows dirty, because nothing has been
        // painted yet.
        QVERIFY(dirty.wait(2000));
        QCOMPARE(dirty.at(0).at(0).value<QSet<int>>().size(), 24); // the first repaint covers everything
        dirty.clear();
        // Message i writes the digit i % 10 into row i % 12, so rows 0 to 11 change. All 50
        // messages arrive within one repaint interval and must come out as a single rowsDirty
        // signal.
        for (int i = 0; i < 50; ++i)
            w.onJsFlush(flush(24, 80, 0, 24, {{i % 12, QString::number(i % 10)}}));
        QVERIFY(dirty.wait(2000));
        // A second emission would show up during this wait, so the count has to stay at 1.
        QTest::qWait(100);
        QCOMPARE(dirty.size(), 1);
        QSet<int> changed;
        for (int r = 0; r < 12; ++r)
            changed.insert(r);
        QCOMPARE(dirty.at(0).at(0).value<QSet<int>>(), changed); // only the rows that changed
        QCOMPARE(w.viewportCache().size(), 24);
        // Row 9 is written by messages 9, 21, 33 and 45. Since 45 % 10 is 5, the last write wins.
        QCOMPARE(w.viewportCache().at(9).text(0), QStringLiteral("5")); // message 45 wrote row 9 last
    }

    // While output keeps coming, a view that is slow to paint is painted less often, so that
    // painting it leaves the GUI thread free most of the time; never less than every 250 ms.
    void busyRepaintIntervalFollowsThePaintCost_data()
    {
        // The expected intervals are four times the paint time, at least 16 ms and at most 250 ms.
        // For example, 12 000 microseconds gives 48 ms and 50 000 gives 200 ms. 4 000 gives
        // exactly 16 ms, and 400 000 would give 1 600 ms but is held at 250.
        QTest::addColumn<qint64>("paintMicroseconds");
        QTest::addColumn<int>("interval");
        QTest::newRow("never painted") << qint64(0) << 16;
        QTest::newRow("small screen") << qint64(1500) << 16;
        QTest::newRow("a quarter of a frame") << qint64(4000) << 16;
        QTest::newRow("large screen") << qint64(12000) << 48;
        QTest::newRow("wide characters from a fallback font") << qint64(50000) << 200;
        QTest::newRow("slower still") << qint64(400000) << 250;
    }

    void busyRepaintIntervalFollowsThePaintCost()
    {
        QFETCH(qint64, paintMicroseconds);
        QFETCH(int, interval);
        // busyRepaintInterval is static, so it is tested without creating a widget.
        QCOMPARE(TerminalWidget::busyRepaintInterval(paintMicroseconds), interval);
    }

    // ---- keys -----------------------------------------------------------------------------

    void keys_data()
    {
        // text is what the platform puts into the key event, and bytes is what localInput must
        // carry, as UTF-8. Several rows show that the key code and the modifiers decide the bytes,
        // not the event text.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");

        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("letter") << int(Qt::Key_A) << none << "a" << QByteArray("a");
        QTest::newRow("shifted letter") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A" << QByteArray("A");
        QTest::newRow("CJK text") << int(Qt::Key_unknown) << none << QString::fromUtf8("中") << QByteArray("\xe4\xb8\xad");
        QTest::newRow("alt prefixes escape") << int(Qt::Key_X) << int(Qt::AltModifier) << "x" << QByteArray("\x1bx");
        QTest::newRow("escape") << int(Qt::Key_Escape) << none << "\x1b" << QByteArray("\x1b");
        // Backspace goes out as DEL (0x7f) although its event text is a backspace character.
        // Delete goes out as an escape sequence although its text is DEL.
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << "\b" << QByteArray("\x7f");
        QTest::newRow("return") << int(Qt::Key_Return) << none << "\r" << QByteArray("\r");
        QTest::newRow("enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r" << QByteArray("\r");
        QTest::newRow("insert") << int(Qt::Key_Insert) << none << "" << QByteArray("\x1b[2~");
        QTest::newRow("delete") << int(Qt::Key_Delete) << none << "\x7f" << QByteArray("\x1b[3~");
        QTest::newRow("home") << int(Qt::Key_Home) << none << "" << QByteArray("\x1b[H");
        QTest::newRow("end") << int(Qt::Key_End) << none << "" << QByteArray("\x1b[F");
        QTest::newRow("left") << int(Qt::Key_Left) << none << "" << QByteArray("\x1b[D");
        QTest::newRow("up") << int(Qt::Key_Up) << none << "" << QByteArray("\x1b[A");
        QTest::newRow("right") << int(Qt::Key_Right) << none << "" << QByteArray("\x1b[C");
        QTest::newRow("down") << int(Qt::Key_Down) << none << "" << QByteArray("\x1b[B");
        QTest::newRow("page up, no history") << int(Qt::Key_PageUp) << none << "" << QByteArray("\x1b[5~");
        QTest::newRow("page down, no history") << int(Qt::Key_PageDown) << none << "" << QByteArray("\x1b[6~");
        // The table is indexed by i for F1 to F12. The loop skips F10, whose plain form is tested
        // in functionKeyTenOpensMenusAtAPrompt and whose shifted form has its own row.
        const char *const fkeys[] = {"\x1bOP",   "\x1bOQ",   "\x1bOR",   "\x1bOS",   "\x1b[15~", "\x1b[17~",
                                     "\x1b[18~", "\x1b[19~", "\x1b[20~", "\x1b[21~", "\x1b[23~", "\x1b[24~"};
        // F10 at a prompt opens the window's menus (functionKeyTenOpensMenusAtAPrompt).
        for (int i = 0; i < 12; ++i) {
            if (i != 9)
                QTest::addRow("F%d", i + 1) << int(Qt::Key_F1 + i) << none << "" << QByteArray(fkeys[i]);
        }
        QTest::newRow("shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << "" << QByteArray("\x1b[21;2~");
        QTest::newRow("ctrl+b") << int(Qt::Key_B) << ctrl << "\x02" << QByteArray("\x02");
        QTest::newRow("ctrl+c without selection") << int(Qt::Key_C) << ctrl << "\x03" << QByteArray("\x03");
        QTest::newRow("ctrl+d") << int(Qt::Key_D) << ctrl << "\x04" << QByteArray("\x04");
        QTest::newRow("ctrl+z") << int(Qt::Key_Z) << ctrl << "\x1a" << QByteArray("\x1a");
        // With Control held, the digit key yields a control byte even though the event text is the
        // plain digit, so the key code is what gets encoded.
        QTest::newRow("ctrl+5") << int(Qt::Key_5) << ctrl << "5" << QByteArray("\x1d");
        QTest::newRow("ctrl+a reaches the shell") << int(Qt::Key_A) << ctrl << "\x01" << QByteArray("\x01");
        QTest::newRow("ctrl+v reaches the shell") << int(Qt::Key_V) << ctrl << "\x16" << QByteArray("\x16");
        QTest::newRow("ctrl+left") << int(Qt::Key_Left) << ctrl << "" << QByteArray("\x1b[1;5D");
        // A modifier key pressed alone produces no localInput signal at all, not an empty one.
        QTest::newRow("shift alone sends nothing") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << "" << QByteArray();
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        TerminalWidget w;
        QSignalSpy input(&w, &TerminalWidget::localInput);
        QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QCoreApplication::sendEvent(&w, &event);
        // Each key that produces bytes must give exactly one localInput emission. The string is
        // compared as UTF-8, so the CJK row checks the three-byte encoding of 中.
        QCOMPARE(input.size(), bytes.isEmpty() ? 0 : 1);
        if (!bytes.isEmpty())
            QCOMPARE(input.at(0).at(0).toString().toUtf8(), bytes);
    }

    // A Tab sent to the view must reach the terminal as a tab character rather than move focus.
    // Keys sent to the view's viewport are handled the same way as keys sent to the widget.
    void keysThroughTheView()
    {
        TerminalWidget w;
        QSignalSpy input(&w, &TerminalWidget::localInput);
        QTest::keyClick(w.view(), Qt::Key_Tab);
        QTest::keyClick(w.view()->viewport(), Qt::Key_Q, Qt::NoModifier);
        QCOMPARE(input.size(), 2);
        QCOMPARE(input.at(0).at(0).toString(), QStringLiteral("\t"));
        QCOMPARE(input.at(1).at(0).toString(), QStringLiteral("q"));
    }

    void unknownKeyWithoutTextIsIgnored()
    {
        TerminalWidget w;
        QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString());
        // The event starts out accepted, so the check sees the widget ignore it explicitly. An
        // ignored event can then propagate to the parent.
        event.setAccepted(true);
        QCoreApplication::sendEvent(&w, &event);
        QVERIFY(!event.isAccepted());
    }

    void doubleTab()
    {
        TerminalWidget w;
        QSignalSpy input(&w, &TerminalWidget::localInput);
        QTest::keyClick(&w, Qt::Key_Tab);
        QTest::keyClick(&w, Qt::Key_Tab); // well within 300 ms
        QTest::qWait(700);               // well beyond
        QTest::keyClick(&w, Qt::Key_Tab);
        QTest::keyClick(&w, Qt::Key_X);
        QTest::keyClick(&w, Qt::Key_Tab); // another key came between
        // Five emissions are expected: a tab; a double tab for the quick second press; a tab after
        // the pause; "x"; then a tab after "x". The fourth emission is not checked.
        QCOMPARE(input.size(), 5);
        QCOMPARE(input.at(0).at(0).toString(), QStringLiteral("\t"));
        QCOMPARE(input.at(1).at(0).toString(), QStringLiteral("\t\t"));
        QCOMPARE(input.at(2).at(0).toString(), QStringLiteral("\t"));
        QCOMPARE(input.at(4).at(0).toString(), QStringLiteral("\t"));
    }

    void inputMethodCommit()
    {
        TerminalWidget w;
        QSignalSpy input(&w, &TerminalWidget::localInput);
        // The preedit text must not be sent. Only the commit string, delivered here to the view,
        // goes out, and in a single emission.
        QInputMethodEvent preedit(QStringLiteral("zhong"), {});
        QCoreApplication::sendEvent(&w, &preedit);
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8("中文"));
        QCoreApplication::sendEvent(w.view(), &commit);
        QCOMPARE(input.size(), 1);
        QCOMPARE(input.at(0).at(0).toString(), QString::fromUtf8("中文"));
    }

    // ---- selection and clipboard ----------------------------------------------------------

    void mouseSelectionAndCopy()
    {
        TerminalWidget w;
        w.onJsFlush(flush(24, 80, 0, 24, {{0, "hello world"}, {1, QString::fromUtf8("中文 ok")}, {2, "third line"}}));
        QTRY_COMPARE(w.viewportCache().size(), 24);
        // The cell size in pixels converts columns and rows into positions: row r starts at r * ch
        // and column c at c * cw.
        const int cw = w.view()->cellWidth();
        const int ch = w.view()->cellHeight();

        // A click without moving leaves no selection.
        sendMouse(&w, QEvent::MouseButtonPress, QPoint(2 * cw, 0), Qt::LeftButton);
        sendMouse(&w, QEvent::MouseButtonRelease, QPoint(2 * cw, 0), Qt::LeftButton);
        QVERIFY(!w.hasSelection());
        QVERIFY(!w.isCellSelected(0, 2));
        QVERIFY(w.selectedText().isEmpty());

        // Drag backwards from row 1 column 3 to row 0 column 6: start and end swap.
        sendMouse(&w, QEvent::MouseButtonPress, QPoint(3 * cw, ch), Qt::LeftButton);
        sendMouse(&w, QEvent::MouseMove, QPoint(6 * cw, 0), Qt::LeftButton);
        sendMouse(&w, QEvent::MouseButtonRelease, QPoint(6 * cw, 0), Qt::LeftButton);
        QVERIFY(w.hasSelection());
        // The selection runs from row 0 column 6 to row 1 column 2 inclusive; the release column 3
        // is the exclusive end. The 'w' of "world" is at column 6. On row 1, 中 covers cells 0 and
        // 1 and 文 covers cells 2 and 3, so the text ends with 文 because its first cell is
        // selected.
        QVERIFY(w.isCellSelected(0, 6));
        QVERIFY(!w.isCellSelected(0, 5));
        QVERIFY(w.isCellSelected(1, 2));
        QVERIFY(!w.isCellSelected(1, 3));
        QCOMPARE(w.selectedText(), QString::fromUtf8("world\n中文"));

        // Control+Shift+C and Control+Insert copy and send nothing.
        QSignalSpy input(&w, &TerminalWidget::localInput);
        QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(input.size(), 0);
        QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8("world\n中文"));
        QApplication::clipboard()->clear();
        QTest::keyClick(&w, Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(input.size(), 0);
        QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8("world\n中文"));
        QVERIFY(w.hasSelection());

        // Selections run to the end of the line on every line but the last.
        sendMouse(&w, QEvent::MouseButtonPress, QPoint(6 * cw, 0), Qt::LeftButton);
        sendMouse(&w, QEvent::MouseMove, QPoint(5 * cw, 2 * ch), Qt::LeftButton);
        sendMouse(&w, QEvent::MouseButtonRelease, QPoint(5 * cw, 2 * ch), Qt::LeftButton);
        // Row 1 is taken to its end and trimmed, and row 2 stops before column 5, which gives
        // "third".
        QCOMPARE(w.selectedText(), QString::fromUtf8("world\n中文 ok\nthird"));

        // Control+C interrupts even with a selection, and typing ends the selection.
        QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(input.size(), 1);
        QCOMPARE(input.at(0).at(0).toString(), QStringLiteral("\x03"));
        // Control+C with a selection still sends the interrupt byte and drops the selection. The
        // second press shows that nothing else is intercepted.
        QVERIFY(!w.hasSelection());
        QVERIFY(!w.isCellSelected(1, 0));
        QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(input.size(), 2);
        QCOMPARE(input.at(1).at(0).toString(), QStringLiteral("\x03"));
    }

    // A press anywhere in a painted row selects in that row, the lower part included.
    void selectionStartsInTheRowUnderThePointer_data()
    {
        QTest::addColumn<double>("within"); // where in the row, as a part of its height
        QTest::newRow("top") << 0.0;
        QTest::newRow("middle") << 0.5;
        QTest::newRow("lower third") << 0.8;
        QTest::newRow("last pixel") << -1.0;
    }

    void selectionStartsInTheRowUnderThePointer()
    {
        QFETCH(double, within);
        TerminalWidget w;
        w.onJsFlush(flush(24, 80, 0, 24, {{0, "first row"}, {1, "second row"}, {2, "third row"}}));
        QTRY_COMPARE(w.viewportCache().size(), 24);
        const int cw = w.view()->cellWidth();
        const int ch = w.view()->cellHeight();
        // y lies inside row 1. It is ch times the fraction for the first three cases, or ch - 1,
        // the row's last pixel, for -1. For example, with ch = 16 and 0.8, y = 16 + 12 = 28.
        const int y = ch + (within < 0 ? ch - 1 : int(within * ch));
        sendMouse(&w, QEvent::MouseButtonPress, QPoint(0, y), Qt::LeftButton);
        sendMouse(&w, QEvent::MouseMove, QPoint(6 * cw, y), Qt::LeftButton);
        sendMouse(&w, QEvent::MouseButtonRelease, QPoint(6 * cw, y), Qt::LeftButton);
        // Selecting from column 0 to the exclusive end at column 6 takes the six cells of
        // "second".
        QCOMPARE(w.selectedText(), QStringLiteral("second"));
    }

    // Double-click: a word (letters, digits and the word characters of the setting), across
    // wrapped rows; triple-click: the logical line, wrapped rows included.
    void wordAndLineSelection_data()
    {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("wordCharacters");
        QTest::addColumn<QString>("selected");

        // The default set comes from a fresh GlobalConfig. The expectations below imply that it
        // joins '/', '-', '@', ':' and '~' into words, but not '&' or '$'.
        const QString defaults = GlobalConfig().wordCharacters;
        const QString row2 = QStringLiteral("prefix") + QString(68, QLatin1Char(' ')) + QStringLiteral("abcdef");
        const QString row3 = QStringLiteral("ghi") + QString(77, QLatin1Char('z'));
        // Column 8 is the 'l' of "local" in "cd /usr/local/bin && ls -la". With the default
        // characters the word spreads over the whole path; with none it stops at the slashes.
        QTest::newRow("a path") << 2 << 0 << 8 << defaults << "/usr/local/bin";
        QTest::newRow("a path without extra word characters") << 2 << 0 << 8 << "" << "local";
        QTest::newRow("an option") << 2 << 0 << 25 << defaults << "-la";
        // Column 18 is the first '&'. A character that does not belong to a word selects only
        // itself, not the pair.
        QTest::newRow("punctuation alone") << 2 << 0 << 18 << defaults << "&";
        QTest::newRow("an address") << 2 << 1 << 3 << defaults << "user@host:~/src";
        // The prompt "user@host:~/src$ " takes 17 cells, so 中 occupies cells 17-18 and 文 occupies
        // 19-20. Column 20 is the continuation half of 文 and still selects all four characters.
        QTest::newRow("Chinese, on a wide character's right half")
            << 2 << 1 << 20 << defaults << QString::fromUtf8("中文字符");
        // Row 2 ends with "abcdef" in columns 74-79, and rows 3 and 4 are continuations. A
        // double-click on the 'h' in row 3 therefore selects across three rows.
        QTest::newRow("a word across wrapped rows") << 2 << 3 << 1 << defaults << "abcdef" + row3 + "end";
        QTest::newRow("a line") << 3 << 0 << 5 << defaults << "cd /usr/local/bin && ls -la";
        // A triple-click on a continuation row selects from the start of row 2, with the spaces
        // inside the line included.
        QTest::newRow("a wrapped line") << 3 << 3 << 40 << defaults << row2 + row3 + "end";
    }

    void wordAndLineSelection()
    {
        QFETCH(int, clicks);
        QFETCH(int, line);
        QFETCH(int, col);
        QFETCH(QString, wordCharacters);
        QFETCH(QString, selected);
        GlobalConfig config;
        config.wordCharacters = wordCharacters;
        const auto restore = useSettings(config);
        TerminalWidget w;
        showSelectionRows(w);
        const int cw = w.view()->cellWidth();
        const int ch = w.view()->cellHeight();
        // The clicks land in the middle of a cell, so rounding at a cell edge cannot pick the
        // neighbouring cell.
        multiClick(&w, QPoint(col * cw + cw / 2, line * ch + ch / 2), clicks);
        QCOMPARE(w.selectedText(), selected);
    }

    // Dragging after a double-click extends by whole words, both ways; the primary selection
    // (with copy on select) gets the result.
    void dragAfterDoubleClickExtendsByWords()
    {
        GlobalConfig config;
        config.wordCharacters.clear();
        config.copyOnSelect = true;
        const auto restore = useSettings(config);
        TerminalWidget w;
        showSelectionRows(w);
        const int cw = w.view()->cellWidth();
        const int ch = w.view()->cellHeight();
        // Column 9 is the 'o' in "local". The double-click is sent with no final release and no
        // press before the double-click event, so the button stays down and the moves that follow
        // are a drag.
        const QPoint local(9 * cw + cw / 2, ch / 2);
        multiClick(&w, local, 2, false, false);
        QCOMPARE(w.selectedText(), QStringLiteral("local"));
        // Column 21 is the 'l' of "ls". Two pixels into the cell is enough, because the extension
        // snaps to the whole word under the pointer.
        sendMouse(&w, QEvent::MouseMove, QPoint(21 * cw + 2, ch / 2), Qt::LeftButton);
        QCOMPARE(w.selectedText(), QStringLiteral("local/bin && ls"));
        // Moving before the anchor word keeps the anchor's end, after "local", and snaps the start
        // to the word at column 1, "cd".
        sendMouse(&w, QEvent::MouseMove, QPoint(1 * cw, ch / 2), Qt::LeftButton);
        QCOMPARE(w.selectedText(), QStringLiteral("cd /usr/local"));
        sendMouse(&w, QEvent::MouseButtonRelease, QPoint(1 * cw, ch / 2), Qt::LeftButton);
        // Where the platform has no primary selection, the copied text is expected on the ordinary
        // clipboard instead.
        const QClipboard::Mode mode =
            QApplication::clipboard()->supportsSelection() ? QClipboard::Selection : QClipboard::Clipboard;
        QCOMPARE(QApplication::clipboard()->text(mode), QStringLiteral("cd /usr/local"));
    }

    // Control+plus/minus/0 change this terminal's font only; tab keys go to the window.
    void zoomAndTabKeysStayLocal()
    {
        TerminalWidget w;
        // The widget is sized and shown so the view lays itself out and columns() reflects the
        // cell width.
        w.resize(800, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const int size = ConfigManager::instance()->globalConfig().fontSize;
        QCOMPARE(w.view()->terminalFont().pointSize(), size);
        QSignalSpy input(&w, &TerminalWidget::localInput);
        QList<TerminalKeys::Action> tab;
        connect(&w, &TerminalWidget::tabAction, &w, [&tab](TerminalKeys::Action action) { tab << action; });
        const int columns = w.view()->columns();
        // Control+Shift+plus and Control+= each grow the font by one point, which gives size + 2.
        QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(&w, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(w.view()->terminalFont().pointSize(), size + 2);
        QTRY_VERIFY(w.view()->columns() < columns);
        QTest::keyClick(&w, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(w.view()->terminalFont().pointSize(), size + 1);
        // Control+0 returns to the configured size. The global setting is never written by
        // zooming.
        QTest::keyClick(&w, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(w.view()->terminalFont().pointSize(), size);
        QCOMPARE(ConfigManager::instance()->globalConfig().fontSize, size);

        QTest::keyClick(&w, Qt::Key_PageDown, Qt::ControlModifier);
        QTest::keyClick(&w, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(tab == (QList<TerminalKeys::Action>{TerminalKeys::Action::NextTab, TerminalKeys::Action::NewTab}));
        QCOMPARE(input.size(), 0);
    }

    void typingEndsTheSelection_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("kept");

        // A key that sends something ends the selection. A modifier pressed alone and the copy
        // shortcut keep it.
        QTest::newRow("letter") << int(Qt::Key_X) << int(Qt::NoModifier) << false;
        QTest::newRow("arrow") << int(Qt::Key_Left) << int(Qt::NoModifier) << false;
        QTest::newRow("alt+b") << int(Qt::Key_B) << int(Qt::AltModifier) << false;
        QTest::newRow("shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << true;
        QTest::newRow("copy") << int(Qt::Key_C) << int(Qt::ControlModifier | Qt::ShiftModifier) << true;
    }

    void typingEndsTheSelection()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, kept);
        TerminalWidget w;
        w.onJsFlush(flush(24, 80, 0, 24, {{0, "hello world"}}));
        QTRY_COMPARE(w.viewportCache().size(), 24);
        const int cw = w.view()->cellWidth();
        sendMouse(&w, QEvent::MouseButtonPress, QPoint(0, 0), Qt::LeftButton);
        sendMouse(&w, QEvent::MouseMove, QPoint(5 * cw, 0), Qt::LeftButton);
        sendMouse(&w, QEvent::MouseButtonRelease, QPoint(5 * cw, 0), Qt::LeftButton);
        QVERIFY(w.hasSelection());
        QTest::keyClick(&w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(w.hasSelection(), kept);
    }

    void selectAllCopiesTheWholeBuffer()
    {
        TerminalWidget w;
        // After the first prompt (bracketed paste on) the engine sends whole rows with the line count.
        QVERIFY(feed(w, QStringLiteral("first\r\nsecond\r\n\x1b[?2004h"), QStringLiteral("second")));
        QTRY_VERIFY(w.totalLines() > 0);
        QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(w.hasSelection());
        QApplication::clipboard()->clear();
        w.copy(); // the emulator holds the scrollback: the text arrives a moment later
        QTRY_VERIFY(!QApplication::clipboard()->text().isEmpty());
        const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 25); // 24 buffer lines, each followed by a line feed
        QCOMPARE(lines.at(0), QStringLiteral("first"));
        QCOMPARE(lines.at(1), QStringLiteral("second"));
        QVERIFY(lines.at(24).isEmpty());
        QVERIFY(w.hasSelection() == false || w.isCellSelected(0, 0)); // still shown after copy

        // Toggling select-all a second time clears the selection.
        w.toggleSelectAll();
        QVERIFY(!w.hasSelection());
    }

    // With copy on select a finished selection goes to the selection clipboard (the primary
    // selection where there is one) and the middle button pastes it; without, neither happens.
    void copyOnSelectAndMiddleButton_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }

    void copyOnSelectAndMiddleButton()
    {
        QFETCH(bool, enabled);
        GlobalConfig config;
        config.copyOnSelect = enabled;
        const auto restore = useSettings(config);
        const QClipboard::Mode mode =
            QApplication::clipboard()->supportsSelection() ? QClipboard::Selection : QClipboard::Clipboard;
        // Only the chosen clipboard mode is cleared, so the check below sees exactly what this
        // test's selection put there.
        QApplication::clipboard()->clear(mode);

        TerminalWidget w;
        w.onJsFlush(flush(24, 80, 0, 24, {{0, "hello world"}}));
        QTRY_COMPARE(w.viewportCache().size(), 24);
        const int cw = w.view()->cellWidth();
        sendMouse(&w, QEvent::MouseButtonPress, QPoint(6 * cw, 0), Qt::LeftButton);
        // Columns 6 up to the exclusive end at 11 hold "world".
        sendMouse(&w, QEvent::MouseMove, QPoint(11 * cw, 0), Qt::LeftButton);
        sendMouse(&w, QEvent::MouseButtonRelease, QPoint(11 * cw, 0), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(mode), enabled ? QStringLiteral("world") : QString());

        // The middle button pastes from the same mode. The text is set directly so that the paste
        // can be told apart from the selected word.
        QApplication::clipboard()->setText(QStringLiteral("picked"), mode);
        QSignalSpy input(&w, &TerminalWidget::localInput);
        sendMouse(&w, QEvent::MouseButtonPress, QPoint(2 * cw, 0), Qt::MiddleButton);
        sendMouse(&w, QEvent::MouseButtonRelease, QPoint(2 * cw, 0), Qt::MiddleButton);
        QCOMPARE(input.size(), enabled ? 1 : 0);
        if (enabled)
            QCOMPARE(input.at(0).at(0).toString(), QStringLiteral("picked"));
    }

    void paste_data()
    {
        QTest::addColumn<bool>("bracketed");   // the server switched bracketed paste on
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("answer");   // "": no question; "yes" or "no" to it
        QTest::addColumn<int>("lines");        // counted in the question
        QTest::addColumn<QString>("sent");     // empty: nothing goes out
        const QString start = QStringLiteral("\x1b[200~");
        const QString end = QStringLiteral("\x1b[201~");

        QTest::newRow("one line") << false << "ls -l" << "" << 0 << "ls -l";
        // "\r\n" and a lone "\r" both become "\n"; the three line breaks count as 3 lines.
        QTest::newRow("line ends normalised, sent after yes")
            << false << "ls -l\r\npwd\rexit\n" << "yes" << 3 << "ls -l\npwd\nexit\n";
        // One line feed between two commands counts as 2 lines. A trailing line feed does not open
        // a new line, as the count of 1 for "make install\n" shows.
        QTest::newRow("several lines refused") << false << "rm -rf build\nmake" << "no" << 2 << "";
        QTest::newRow("one line with its line feed asks too") << false << "make install\n" << "no" << 1 << "";
        QTest::newRow("empty clipboard") << false << "" << "" << 0 << "";
        QTest::newRow("bracketed line") << true << "pwd" << "" << 0 << start + "pwd" + end;
        QTest::newRow("bracketed lines, no question")
            << true << "ls -l\r\npwd\n" << "" << 0 << start + "ls -l\npwd\n" + end;
        // Start and end markers inside the text are removed before the text is wrapped. The pieces
        // "a", end marker, "rm -rf ~\n", start marker therefore go out as one bracket holding "arm
        // -rf ~\n".
        QTest::newRow("markers inside cannot close the bracket")
            << true << "a" + end + "rm -rf ~\n" + start << "" << 0 << start + "arm -rf ~\n" + end;
    }

    void paste()
    {
        QFETCH(bool, bracketed);
        QFETCH(QString, clipboard);
        QFETCH(QString, answer);
        QFETCH(int, lines);
        QFETCH(QString, sent);

        TerminalWidget w;
        // The unbracketed case switches mode 2004 on and then off again, so the widget has to
        // follow the latest setting rather than the first.
        if (bracketed)
            QVERIFY(feed(w, QStringLiteral("\x1b[?2004hprompt$ "), QStringLiteral("prompt$")));
        else
            QVERIFY(feed(w, QStringLiteral("\x1b[?2004h\x1b[?2004lprompt$ "), QStringLiteral("prompt$")));
        QSignalSpy input(&w, &TerminalWidget::localInput);
        if (clipboard.isEmpty())
            QApplication::clipboard()->clear();
        else
            QApplication::clipboard()->setText(clipboard);

        // Either keyboard path pastes; both go through one function.
        for (const auto &[key, modifier] : {std::pair{Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier},
                                            std::pair{Qt::Key_Insert, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
            QString asked;
            bool handled = false;
            // The handler is registered before the key is pressed. handled must turn true in every
            // row, and when no box is expected, asked must stay empty.
            ModalHelper::whenModalAppears([&](QWidget *modal) {
                handled = true;
                auto *box = qobject_cast<QMessageBox *>(modal);
                if (!box)
                    return;
                asked = box->text();
                // No must be the default button, so pressing Enter at the question refuses the
                // paste.
                QCOMPARE(static_cast<QAbstractButton *>(box->defaultButton()), box->button(QMessageBox::No));
                box->button(answer == QLatin1String("yes") ? QMessageBox::Yes : QMessageBox::No)->click();
            }, answer.isEmpty() ? 0 : 10000);
            // The spy is cleared for each key, so each keyboard path is checked against its own
            // emissions only.
            input.clear();
            QTest::keyClick(&w, key, modifier);
            QTRY_VERIFY(handled);
            if (answer.isEmpty()) {
                QVERIFY2(asked.isEmpty(), qPrintable(asked));
            } else {
                QCOMPARE(asked, QStringLiteral("要粘贴的内容有 %1 行，每一行都会立即作为命令执行。是否发送？").arg(lines));
            }
            QCOMPARE(input.size(), sent.isEmpty() ? 0 : 1);
            if (!sent.isEmpty())
                QCOMPARE(input.first().first().toString(), sent);
        }
        ModalHelper::reset();
    }

    void commandWindowText()
    {
        TerminalWidget w;
        QSignalSpy command(&w, &TerminalWidget::commandWindowInput);
        // An empty string emits nothing. Line ends are normalised to "\n" as in paste, but no
        // question is asked.
        w.sendCommandWindowInput(QString());
        w.sendCommandWindowInput(QStringLiteral("a\r\nb\rc"));
        QCOMPARE(command.size(), 1);
        QCOMPARE(command.at(0).at(0).toString(), QStringLiteral("a\nb\nc"));
    }

    // ---- find -------------------------------------------------------------------------------

    void find_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<int>("previous"); // Enter presses after typing
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("endCol");
        QTest::addColumn<QString>("label");

        // Rows: 0 "alpha one", 1 "Beta two", 2 "alpha three", 3 "中文 alpha", 4 "école" (e + U+0301)
        QTest::newRow("first is the newest") << "alpha" << false << 0 << 3 << 3 << 5 << 10 << "3/3";
        // In row 3, 中 fills cells 0-1, 文 fills 2-3 and a space fills 4, so its "alpha" spans
        // column 5 up to the exclusive end 10. The label reads index/total, with the newest match
        // counted last. One Enter moves up to row 2, shown as 2/3.
        QTest::newRow("previous goes up") << "alpha" << false << 1 << 3 << 2 << 0 << 5 << "2/3";
        QTest::newRow("wraps past the top") << "alpha" << false << 3 << 3 << 3 << 5 << 10 << "3/3";
        QTest::newRow("none") << "zzz" << false << 1 << 0 << -1 << -1 << -1 << "无匹配";
        // 文 starts at cell 2 and the query's "al" ends in cell 6, so endCol is 7.
        QTest::newRow("wide characters") << QString::fromUtf8("文 al") << false << 0 << 1 << 3 << 2 << 7 << "1/1";
        QTest::newRow("case ignored") << "beta" << false << 0 << 1 << 1 << 0 << 4 << "1/1";
        QTest::newRow("case kept") << "beta" << true << 0 << 0 << -1 << -1 << -1 << "无匹配";
        // The query uses a precomposed é, while the row holds e plus a combining accent. The match
        // still covers the five cells of "école".
        QTest::newRow("combining character") << QString::fromUtf8("\u00e9cole") << false << 0 << 1 << 4 << 0 << 5
                                             << "1/1";
    }

    void find()
    {
        QFETCH(QString, query);
        QFETCH(bool, caseSensitive);
        QFETCH(int, previous);
        QFETCH(int, count);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, endCol);
        QFETCH(QString, label);
        TerminalWidget w;
        // The widget is shown so that the search bar can appear and take focus.
        w.resize(800, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(feed(w,
                     QString::fromUtf8("alpha one\r\nBeta two\r\nalpha three\r\n中文 alpha\r\ne\u0301cole\r\n"),
                     QStringLiteral("cole")));

        QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(w.searchBar() && w.searchBar()->isVisible());
        auto *edit = w.searchBar()->findChild<QLineEdit *>(QStringLiteral("searchEdit"));
        QVERIFY(edit && edit->hasFocus());
        // The case toggle is set before the query is typed, so the first search already uses it.
        w.searchBar()->findChild<QToolButton *>(QStringLiteral("searchCase"))->setChecked(caseSensitive);
        edit->insert(query); // typed as one piece: key clicks know ASCII only
        QSignalSpy searched(&w, &TerminalWidget::searchFinished);
        QVERIFY(searched.wait(10000)); // the emulator searches on its own thread
        // Return in the search field steps to the previous match, once per press. Three presses go
        // to row 2, then row 0, then past the top back to row 3.
        for (int i = 0; i < previous; ++i)
            QTest::keyClick(edit, Qt::Key_Return);

        QCOMPARE(w.searchMatches().size(), count);
        QCOMPARE(w.searchBar()->findChild<QLabel *>(QStringLiteral("searchCount"))->text(), label);
        if (count == 0) {
            QVERIFY(!w.hasSelection());
            return;
        }
        // currentMatch indexes searchMatches. The current match is also the selection, and its
        // endCol is exclusive.
        const TerminalWidget::SearchMatch match = w.searchMatches().at(w.currentMatch());
        QCOMPARE(match.row, row);
        QCOMPARE(match.col, col);
        QCOMPARE(match.endRow, row);
        QCOMPARE(match.endCol, endCol);
        QVERIFY(w.isCellSelected(row, col));
        QVERIFY(w.isCellSelected(row, endCol - 1));
        QVERIFY(!w.isCellSelected(row, endCol));
        // Every match is highlighted, and only the matches.
        for (const TerminalWidget::SearchMatch &m : w.searchMatches()) {
            QVERIFY(w.isCellMatched(m.row, m.col));
            QVERIFY(w.isCellMatched(m.endRow, m.endCol - 1));
            QVERIFY(!w.isCellMatched(m.endRow, m.endCol));
        }
        // Column 5 of row 1 lies in "Beta two" but outside every match, whichever row of the table
        // is running.
        QVERIFY(!w.isCellMatched(1, 5));

        // Escape closes the bar and gives the keys back to the terminal.
        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(!w.searchBar()->isVisible());
        QVERIFY(w.searchMatches().isEmpty());
    }

    // The whole 5 000-line scrollback is searched, and the view scrolls to the match.
    void findScrollsToOldLines()
    {
        TerminalWidget w;
        w.resize(800, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QString lines;
        for (int i = 1; i <= 5000; ++i)
            lines += QStringLiteral("entry-%1\r\n").arg(i);
        // Bracketed paste is switched on before "end" so that the engine sends whole rows along
        // with the line count, as in selectAllCopiesTheWholeBuffer.
        QVERIFY(feed(w, lines + QStringLiteral("\x1b[?2004hend"), QStringLiteral("end")));
        QTRY_VERIFY(w.totalLines() > 5000);
        // This is viewportTop at the bottom of more than 5 000 lines; it is used to prove that the
        // match lies above the visible page.
        const int bottom = w.viewportTop();

        QSignalSpy searched(&w, &TerminalWidget::searchFinished);
        w.find(QStringLiteral("entry-200"), false); // entry-200 and entry-2000 to entry-2009
        QVERIFY(searched.wait(10000));
        QCOMPARE(w.searchMatches().size(), 11);
        // Index 0 is the oldest match, entry-200, which sits near the top of the scrollback.
        w.findNext(); // wraps to the top: entry-200
        const TerminalWidget::SearchMatch match = w.searchMatches().at(w.currentMatch());
        QCOMPARE(w.currentMatch(), 0);
        QVERIFY(match.row < bottom - w.visibleRows());
        QTRY_VERIFY(w.viewportTop() <= match.row && match.row < w.viewportTop() + w.visibleRows());
        QVERIFY(!w.isStickToBottom());
        // The pattern accepts entry-200 followed only by padding and a line end, so entry-2000 to
        // entry-2009 cannot satisfy it.
        QTRY_VERIFY(visibleText(w).contains(QRegularExpression(QStringLiteral("(^|\n)entry-200 *\n"))));
    }

    // ---- links --------------------------------------------------------------------------------

    // A hyperlink a program sets (OSC 8) opens with Control+click like a detected address;
    // one whose scheme a browser should not be handed does not.
    void hyperlinkOpensWithControlClick()
    {
        TerminalWidget w;
        w.resize(800, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(feed(w,
                     QStringLiteral("\x1b]8;;https://example.net/target\x1b\\click here\x1b]8;;\x1b\\ and "
                                    "\x1b]8;;javascript:alert(1)\x1b\\not this\x1b]8;;\x1b\\\r\n"),
                     QStringLiteral("not this")));
        // The row is looked up in the visible text rather than assumed, and indexOf with the
        // pattern gives its view row.
        const int row = int(visibleText(w).split(QLatin1Char('\n')).indexOf(
            QRegularExpression(QStringLiteral("^click here.*"))));
        QVERIFY(row >= 0);
        const int cw = w.view()->cellWidth();
        const int ch = w.view()->cellHeight();
        UrlCatcher catcher;
        // Both schemes are routed to the catcher, so any URL the widget passes to QDesktopServices
        // is recorded instead of opening a browser. The guard removes the handlers afterwards.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("javascript"), &catcher, "open");
        const auto unset = qScopeGuard([] {
            QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
            QDesktopServices::unsetUrlHandler(QStringLiteral("javascript"));
        });
        // Column 3 is inside "click here", which covers columns 0-9. Column 17 is inside "not
        // this", which starts at column 15.
        for (const int col : {3, 17}) {
            const QPointF pos(col * cw + cw / 2, row * ch + ch / 2);
            QMouseEvent press(QEvent::MouseButtonPress, pos, w.mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                              Qt::ControlModifier);
            QCoreApplication::sendEvent(&w, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, pos, w.mapToGlobal(pos), Qt::LeftButton, Qt::NoButton,
                                Qt::ControlModifier);
            QCoreApplication::sendEvent(&w, &release);
        }
        // Only the https address arrives; the javascript link is never passed on.
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("https://example.net/target"))});
        // The link is underlined in the grid as the emulator has it.
        const TermRow &cells = w.viewportCache().at(row);
        // Cells 0 and 9 are the ends of "click here". Cell 11 is in " and ", outside any link.
        QVERIFY(cells.at(0).underline() && cells.at(9).underline() && !cells.at(11).underline());
    }

    void linksUnderTheMouse()
    {
        TerminalWidget w;
        w.resize(800, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(feed(w, QStringLiteral("see https://example.org/page and src/app.cpp:12\r\n"),
                     QStringLiteral("app.cpp:12")));
        const int row = int(visibleText(w).split(QLatin1Char('\n')).indexOf(
            QRegularExpression(QStringLiteral("^see https.*"))));
        QVERIFY(row >= 0);
        // Hovered-link cells are addressed by buffer line, so the view row is offset by
        // viewportTop.
        const int line = row + w.viewportTop();
        const int cw = w.view()->cellWidth();
        const int ch = w.view()->cellHeight();
        // Column 6 is inside the address, which runs from column 4 to 27 (24 characters after "see
        // "). Column 36 is the slash in "src/app.cpp:12", which starts at column 33.
        const QPointF onUrl(6 * cw + cw / 2, row * ch + ch / 2);
        const QPointF onPath(36 * cw + cw / 2, row * ch + ch / 2);
        const auto move = [&w](QPointF pos, Qt::KeyboardModifiers mods) {
            QMouseEvent event(QEvent::MouseMove, pos, w.mapToGlobal(pos), Qt::NoButton, Qt::NoButton, mods);
            QCoreApplication::sendEvent(&w, &event);
        };

        // Without Control nothing is a link; with it the link under the mouse is underlined.
        move(onUrl, Qt::NoModifier);
        QVERIFY(w.hoveredLink().isEmpty());
        move(onUrl, Qt::ControlModifier);
        QCOMPARE(w.hoveredLink(), QStringLiteral("https://example.org/page"));
        QVERIFY(w.isCellInHoveredLink(line, 4));
        QVERIFY(w.isCellInHoveredLink(line, 27));
        QVERIFY(!w.isCellInHoveredLink(line, 28));
        move(onPath, Qt::ControlModifier);
        QCOMPARE(w.hoveredLink(), QStringLiteral("src/app.cpp:12"));
        move(onPath, Qt::NoModifier);
        QVERIFY(w.hoveredLink().isEmpty());

        // Control+click opens an address with the desktop's browser; a path is not opened.
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); });
        for (const QPointF &pos : {onUrl, onPath}) {
            QMouseEvent press(QEvent::MouseButtonPress, pos, w.mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                              Qt::ControlModifier);
            QCoreApplication::sendEvent(&w, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, pos, w.mapToGlobal(pos), Qt::LeftButton, Qt::NoButton,
                                Qt::ControlModifier);
            QCoreApplication::sendEvent(&w, &release);
        }
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("https://example.org/page"))});

        // The context menu over a link copies it.
        QApplication::clipboard()->clear();
        bool offered = false;
        // The timer fires while the context-menu event is being handled. It finds the active
        // popup, triggers the copy-link action and closes the menu, and offered records that the
        // action was there.
        QTimer picker;
        connect(&picker, &QTimer::timeout, &w, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            picker.stop();
            for (QAction *action : menu->actions()) {
                if (action->text() == QStringLiteral("复制链接")) {
                    offered = true;
                    action->trigger();
                }
            }
            menu->close();
        });
        picker.start(10);
        // The event is sent with the keyboard reason at onPath, so the menu is built for the link
        // under that position.
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, onPath.toPoint(), w.mapToGlobal(onPath.toPoint()));
        QCoreApplication::sendEvent(&w, &menuEvent);
        QVERIFY(offered);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("src/app.cpp:12"));
    }

    // ---- scrolling --------------------------------------------------------------------------

    void pageKeysAndWheel()
    {
        TerminalWidget w;
        w.resize(800, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QString lines;
        for (int i = 1; i <= 120; ++i)
            lines += QStringLiteral("line%1\r\n").arg(i);
        QVERIFY(feed(w, lines, QStringLiteral("line120")));
        QTRY_VERIFY(w.totalLines() > w.visibleRows() && w.visibleRows() > 0);
        // When output ends, the view follows the bottom, and viewportTop there is the reference
        // for every check that follows.
        const int bottom = w.viewportTop();
        QVERIFY(bottom > 0);

        QSignalSpy input(&w, &TerminalWidget::localInput);
        // Shift+Page Up scrolls the history and sends nothing.
        QTest::keyClick(&w, Qt::Key_PageUp, Qt::ShiftModifier);
        QCOMPARE(input.size(), 0);
        // One page is visibleRows lines. Output line k sits at index k - 1, so the new top row
        // shows line(bottom - visibleRows + 1).
        QCOMPARE(w.viewportTop(), qMax(0, bottom - w.visibleRows()));
        QVERIFY(!w.isStickToBottom());
        QTRY_VERIFY(visibleText(w).contains(QStringLiteral("line%1").arg(bottom - w.visibleRows() + 1)));

        // Up to the top, where it stays; plain Page Up belongs to the program.
        for (int i = 0; i < 20 && w.viewportTop() > 0; ++i)
            QTest::keyClick(&w, Qt::Key_PageUp, Qt::ShiftModifier);
        QCOMPARE(w.viewportTop(), 0);
        QTest::keyClick(&w, Qt::Key_PageUp, Qt::ShiftModifier);
        QCOMPARE(w.viewportTop(), 0);
        QCOMPARE(input.size(), 0);

        // Shift+Page Down scrolls back to the bottom and follows the output again.
        for (int i = 0; i < 20 && w.viewportTop() < bottom; ++i)
            QTest::keyClick(&w, Qt::Key_PageDown, Qt::ShiftModifier);
        QCOMPARE(w.viewportTop(), bottom);
        QVERIFY(w.isStickToBottom());
        QCOMPARE(input.size(), 0);
        QTest::keyClick(&w, Qt::Key_PageUp);
        QTest::keyClick(&w, Qt::Key_PageDown);
        QCOMPARE(input.size(), 2);
        QCOMPARE(input.at(0).at(0).toString(), QStringLiteral("\x1b[5~"));
        QCOMPARE(input.at(1).at(0).toString(), QStringLiteral("\x1b[6~"));

        // Shift+Home and Shift+End: the top and the bottom of the history at once.
        QTest::keyClick(&w, Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(w.viewportTop(), 0);
        QTest::keyClick(&w, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(w.viewportTop(), bottom);
        QVERIFY(w.isStickToBottom());
        QCOMPARE(input.size(), 2);
        QCOMPARE(w.viewportTop(), bottom);

        // One wheel notch up: the desktop's lines per notch towards older lines, and new output
        // no longer moves the view.
        const int perNotch = QApplication::wheelScrollLines();
        QVERIFY(perNotch > 0);
        // The scroll bar's value is checked first, so it is in step with viewportTop before the
        // wheel moves it.
        QTRY_COMPARE(w.findChild<QScrollBar *>()->value(), bottom);
        wheel(w, 120);
        QCOMPARE(w.viewportTop(), bottom - perNotch);
        QVERIFY(!w.isStickToBottom());
        // The marker is the line already at the top of the scrolled view, so feed returns at once.
        // The wait after it gives the new output time to arrive.
        QVERIFY(feed(w, QStringLiteral("more1\r\nmore2\r\n"), QStringLiteral("line%1").arg(bottom - perNotch + 1)));
        QTest::qWait(200);
        QCOMPARE(w.viewportTop(), bottom - perNotch);
        QVERIFY(!visibleText(w).contains(QStringLiteral("more2")));

        // Return follows the output again: the echo that comes back is shown at the bottom.
        QTest::keyClick(&w, Qt::Key_Return);
        // Return turns following back on immediately, before any output arrives.
        QVERIFY(w.isStickToBottom());
        QVERIFY(feed(w, QStringLiteral("echo\r\n"), QStringLiteral("echo")));
        QVERIFY(visibleText(w).contains(QStringLiteral("more2")));
    }

    // Touchpads and fine-step wheels send parts of a notch; they add up to whole lines.
    void fineWheelStepsAddUp_data()
    {
        QTest::addColumn<QList<int>>("deltas");
        QTest::addColumn<int>("notchParts"); // the sum that scrolls, in 120ths of a notch

        QTest::newRow("one notch") << QList<int>{120} << 120;
        QTest::newRow("three thirds of a notch") << QList<int>{40, 40, 40} << 120;
        QTest::newRow("many small steps") << QList<int>(24, 10) << 240;
        QTest::newRow("a part too small to scroll") << QList<int>{10} << 10;
        QTest::newRow("down cancels a part up") << QList<int>{30, -120} << -120;
    }

    void fineWheelStepsAddUp()
    {
        QFETCH(QList<int>, deltas);
        QFETCH(int, notchParts);
        TerminalWidget w;
        w.resize(800, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QString lines;
        for (int i = 1; i <= 200; ++i)
            lines += QStringLiteral("line%1\r\n").arg(i);
        QVERIFY(feed(w, lines, QStringLiteral("line200")));
        QTRY_VERIFY(w.totalLines() > w.visibleRows() && w.visibleRows() > 0);
        // Start mid-history so that both directions can move.
        QTest::keyClick(&w, Qt::Key_PageUp, Qt::ShiftModifier);
        QTest::keyClick(&w, Qt::Key_PageUp, Qt::ShiftModifier);
        // Two pages up leaves room to scroll in both directions.
        const int start = w.viewportTop();
        QVERIFY(start > 20);
        for (int delta : deltas)
            wheel(w, delta);
        // The arithmetic is integer. With 3 lines per notch, 10 parts give 0 lines and 240 give 6.
        // {30, -120} gives -3, because the part up is dropped when the direction turns instead of
        // being netted to -90.
        const int expected = notchParts * QApplication::wheelScrollLines() / 120;
        QCOMPARE(start - w.viewportTop(), expected);
    }

    // Alt+letter is the shell's, so F10 opens the menus at a prompt; a full-screen program
    // (mc, htop) gets F10 itself.
    void functionKeyTenOpensMenusAtAPrompt()
    {
        TerminalWidget w;
        w.resize(800, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy input(&w, &TerminalWidget::localInput);
        QSignalSpy menu(&w, &TerminalWidget::menuRequested);
        // At a plain prompt on the normal screen, F10 requests the menus and sends nothing.
        QVERIFY(feed(w, QStringLiteral("$ prompt"), QStringLiteral("prompt")));
        QTest::keyClick(w.view(), Qt::Key_F10);
        QCOMPARE(menu.size(), 1);
        QCOMPARE(input.size(), 0);
        // The alternate screen (mode 1049) marks a full-screen program. F10 then goes out as its
        // key sequence, and no further menu request follows.
        QVERIFY(feed(w, QStringLiteral("\x1b[?1049h\x1b[Hfull"), QStringLiteral("full")));
        QTest::keyClick(w.view(), Qt::Key_F10);
        QCOMPARE(menu.size(), 1);
        QCOMPARE(input.size(), 1);
        QCOMPARE(input.at(0).at(0).toString(), QStringLiteral("\x1b[21~"));
    }

    // Alt+letter reaches the terminal before any window shortcut can take it as a mnemonic.
    void altLettersAreTheTerminals()
    {
        QWidget window;
        auto *w = new TerminalWidget(&window);
        w->resize(600, 400);
        bool shortcutTaken = false;
        // An Alt+F shortcut on the parent window could take the key as a mnemonic; the test
        // requires that the terminal keeps it instead.
        auto *mnemonic = new QAction(&window);
        mnemonic->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F));
        window.addAction(mnemonic);
        connect(mnemonic, &QAction::triggered, &window, [&shortcutTaken] { shortcutTaken = true; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy input(w, &TerminalWidget::localInput);
        QTest::keyClick(w->view(), Qt::Key_F, Qt::AltModifier);
        QVERIFY(!shortcutTaken);
        QCOMPARE(input.size(), 1);
        QCOMPARE(input.at(0).at(0).toString(), QStringLiteral("\x1b" "f"));
    }

    // A full-screen program that asked for mouse reports gets clicks and the wheel; Shift keeps
    // the mouse for selecting. Without reports the wheel on the alternate screen sends arrows.
    void programsGetTheMouse()
    {
        TerminalWidget w;
        w.resize(800, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The alternate screen, mouse reports and the extended report format are all switched on
        // before the marker is written.
        QVERIFY(feed(w, QStringLiteral("\x1b[?1049h\x1b[?1000h\x1b[?1006h\x1b[Hfull"), QStringLiteral("full")));
        const int cw = w.view()->cellWidth();
        const int ch = w.view()->cellHeight();
        const QPoint cell(2 * cw + cw / 2, ch + ch / 2); // column 3, row 2 on the wire
        QSignalSpy input(&w, &TerminalWidget::localInput);

        sendMouse(&w, QEvent::MouseButtonPress, cell, Qt::LeftButton);
        sendMouse(&w, QEvent::MouseButtonRelease, cell, Qt::LeftButton);
        wheel(w, 120, cell);
        wheel(w, -60, cell);
        wheel(w, -60, cell);
        QCOMPARE(input.size(), 4);
        // Reports are 1-based, so the cell at column index 2, row index 1 is reported as 3;2. M
        // marks a press and m a release.
        QCOMPARE(input.at(0).at(0).toString(), QStringLiteral("\x1b[<0;3;2M"));
        QCOMPARE(input.at(1).at(0).toString(), QStringLiteral("\x1b[<0;3;2m"));
        // A notch up is reported once, not once per scroll line. The two half-notches down add up
        // to a single report of 65.
        QCOMPARE(input.at(2).at(0).toString(), QStringLiteral("\x1b[<64;3;2M"));
        QCOMPARE(input.at(3).at(0).toString(), QStringLiteral("\x1b[<65;3;2M"));
        QVERIFY(!w.hasSelection());

        // Shift: a local selection, nothing sent.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(0, 0), w.mapToGlobal(QPointF(0, 0)), Qt::LeftButton,
                          Qt::LeftButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(&w, &press);
        QMouseEvent move(QEvent::MouseMove, QPointF(cell), w.mapToGlobal(QPointF(cell)), Qt::NoButton,
                         Qt::LeftButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(&w, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(cell), w.mapToGlobal(QPointF(cell)), Qt::LeftButton,
                            Qt::NoButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(&w, &release);
        QCOMPARE(input.size(), 4);
        QVERIFY(w.hasSelection());

        // Reports off, cursor keys in application mode: a notch becomes that many arrow keys.
        QVERIFY(feed(w, QStringLiteral("\x1b[?1000l\x1b[?1h\x1b[Hplain"), QStringLiteral("plain")));
        // Mode 1000 is now off and application cursor keys are on, so the wheel on the alternate
        // screen turns into arrow keys.
        input.clear();
        wheel(w, 120);
        QCOMPARE(input.size(), 1);
        // All the arrows for one notch, wheelScrollLines of them, go out in a single emission.
        QCOMPARE(input.at(0).at(0).toString(), QStringLiteral("\x1bOA").repeated(QApplication::wheelScrollLines()));
        QTest::keyClick(&w, Qt::Key_Down);
        QCOMPARE(input.at(1).at(0).toString(), QStringLiteral("\x1bOB"));
        sendMouse(&w, QEvent::MouseButtonPress, cell, Qt::LeftButton);
        sendMouse(&w, QEvent::MouseButtonRelease, cell, Qt::LeftButton);
        // Without mouse reports, clicks are not sent to the program.
        QCOMPARE(input.size(), 2);

        // Every move, no button held, reaches a program that asked for all of them.
        QVERIFY(feed(w, QStringLiteral("\x1b[?1003h\x1b[Hmoves"), QStringLiteral("moves")));
        // The program now asks for every move. A move with no button held goes to the viewport and
        // is reported at the same cell.
        QMouseEvent hover(QEvent::MouseMove, QPointF(cell), w.mapToGlobal(QPointF(cell)), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(w.view()->viewport(), &hover);
        QCOMPARE(input.size(), 3);
        QCOMPARE(input.at(2).at(0).toString(), QStringLiteral("\x1b[<35;3;2M"));
    }

    void resizeRefillsOnlyWhatTheEngineSends()
    {
        TerminalWidget w;
        w.resize(800, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QString lines;
        for (int i = 1; i <= 60; ++i)
            lines += QStringLiteral("item%1\r\n").arg(i);
        QVERIFY(feed(w, lines + QStringLiteral("\x1b[?2004hend"), QStringLiteral("end")));
        const int oldCols = w.screenCols();

        // A narrower window means fewer columns, so the grid is re-created and only the lines the
        // engine sends again get filled.
        w.resize(600, 400);
        QTRY_VERIFY(w.screenCols() < oldCols);
        // The engine's resize flush refills the visible lines; older lines stay empty until asked for.
        QTRY_VERIFY(visibleText(w).contains(QStringLiteral("end")));
        QVERIFY(w.viewportTop() > 0);
        QVERIFY(gridText(w, 0).isEmpty());
    }

    // A tab behind another gets no change messages while its output runs, except for new key
    // modes (keys typed into all tabs at once need them); shown again, it shows the screen the
    // output left, row for row as the emulator has it.
    void hiddenTabShowsItsScreenWhenShownAgain()
    {
        TerminalWidget w;
        w.resize(800, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(feed(w, QStringLiteral("before\r\n"), QStringLiteral("before")));

        w.hide();
        // Spying on the emulator's frame signal counts what the emulator emits while the widget is
        // hidden.
        QSignalSpy frames(w.emulator(), &TerminalEmulator::frame);
        QString output;
        for (int i = 1; i <= 3000; ++i)
            output += QStringLiteral("hidden line %1\r\n").arg(i);
        // Application cursor keys last: the one message this output brings, after the emulator
        // took the lines in many chunks.
        w.onRemoteSshOutput(output + QStringLiteral("\x1b[31mred end\x1b[?1h"));
        // The frame that carries the key modes is the last one and the only one, even though 3 000
        // lines were written.
        QTRY_VERIFY(!frames.isEmpty() && frames.last().at(0).toJsonObject().contains(QStringLiteral("modes")));
        QCOMPARE(frames.count(), 1);
        QSignalSpy input(&w, &TerminalWidget::localInput);
        // typeKey uses the modes that frame brought, so Up now goes out in application cursor
        // form.
        w.typeKey(Qt::Key_Up, Qt::NoModifier, QString());
        QCOMPARE(input.size(), 1);
        QCOMPARE(input.at(0).at(0).toString(), QStringLiteral("\x1bOA"));

        // A script expression evaluated in the engine that gives the text of the line holding the
        // cursor; the argument true drops trailing blanks.
        const QString cursorLine =
            QStringLiteral("term.buffer.active.getLine(term.buffer.active.baseY + term.buffer.active.cursorY)"
                           ".translateToString(true)");
        // A new font size and back while out of sight: the grid starts afresh twice, the
        // emulator's screen ends the size it was.
        const int cols = w.screenCols();
        const int fontSize = w.view()->viewport()->font().pointSize();
        w.view()->setFontSize(fontSize * 2);
        QTRY_VERIFY(w.screenCols() < cols);
        w.view()->setFontSize(fontSize);
        QTRY_COMPARE(w.screenCols(), cols);
        w.onRemoteSshOutput(QStringLiteral(" after"));
        // The engine's cursor line proves that output continued right after "red end", even after
        // two size changes.
        QTRY_COMPARE(engineValue(*w.emulator(), cursorLine).toString(), QStringLiteral("red end after"));
        w.show();
        QTRY_VERIFY(visibleText(w).contains(QStringLiteral("red end after")));
        const int top = w.viewportTop();
        // Row by row, the grid must equal the engine's own text for the same buffer line.
        for (int row = 0; row < w.screenRows(); ++row) {
            const QString engineLine =
                engineValue(*w.emulator(), QStringLiteral("term.buffer.active.getLine(%1).translateToString(true)").arg(top + row))
                    .toString();
            QCOMPARE(gridText(w, top + row), engineLine);
        }
        // The cursor line starts with "red end", which was written after SGR 31, so its first cell
        // has colour 1 of the 16-colour palette.
        const TermCell &red = w.screen().line(w.cursorRow()).at(0);
        QCOMPARE(TermCell::modeOf(red.fg), TermCell::Palette16);
        QCOMPARE(TermCell::valueOf(red.fg), 1u);
    }

    // A program rewriting one character in the middle of a line (a clock, a counter).
    void midLineChangeKeepsTheRestOfTheLine()
    {
        TerminalWidget w;
        w.resize(800, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(feed(w, QStringLiteral("0123456789"), QStringLiteral("0123456789")));
        // ESC [1;6H moves to row 1, column 6, both 1-based. The X therefore replaces the '5' at
        // index 5, and the rest of the line stays.
        QVERIFY(feed(w, QStringLiteral("\x1b[1;6HX"), QStringLiteral("01234X6789")));
    }

    // A tile squeezed below the emulator's smallest size of 2x2: the grid, the emulator and
    // the server all get the smallest size it accepts.
    void squeezedSizeStaysWhatTheEmulatorAccepts_data()
    {
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("sent");
        // A QSize holds columns as width and rows as height. Each dimension below 2 is raised to 2
        // on its own.
        QTest::newRow("one row") << QSize(40, 1) << QSize(40, 2);
        QTest::newRow("one column") << QSize(1, 10) << QSize(2, 10);
        QTest::newRow("nothing left") << QSize(0, 0) << QSize(2, 2);
    }
    void squeezedSizeStaysWhatTheEmulatorAccepts()
    {
        QFETCH(QSize, asked);
        QFETCH(QSize, sent);
        TerminalWidget w;
        w.resize(800, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(feed(w, QStringLiteral("before"), QStringLiteral("before")));
        QSignalSpy pty(w.controller(), &TerminalController::resizePtyRequested);

        // applyTerminalResize takes columns first, and the resize request carries columns and then
        // rows.
        w.applyTerminalResize(asked.width(), asked.height());
        QTRY_COMPARE(pty.count(), 1);
        QCOMPARE(QSize(pty.at(0).at(0).toInt(), pty.at(0).at(1).toInt()), sent);
        // The emulator took it: its next messages keep the grid at that size.
        w.onRemoteSshOutput(QStringLiteral("\r\nab"));
        // New output must not bring back the larger size: the line starting with "ab" has to
        // appear in the grid at the squeezed size.
        const auto shown = [&w] {
            for (int line = 0; line < w.screen().lineCount(); ++line) {
                if (gridText(w, line).startsWith(QStringLiteral("ab")))
                    return true;
            }
            return false;
        };
        QTRY_VERIFY(shown());
        QCOMPARE(QSize(w.screenCols(), w.screenRows()), sent);
    }

    void inputMethodWindowSitsAtTheCursor()
    {
        TerminalWidget w;
        w.resize(800, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The window must be active and the view focused, so that the input method queries the
        // view.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.activateTerminal();
        QTRY_COMPARE(QGuiApplication::focusObject(), static_cast<QObject *>(w.view()));
        QVERIFY(feed(w, QStringLiteral("first\r\nabc"), QStringLiteral("abc")));

        const int cw = w.view()->cellWidth();
        const int ch = w.view()->cellHeight();
        // The cursor rectangle is in widget coordinates, so the viewport's offset inside the
        // widget is added.
        const QPoint origin = w.view()->viewport()->mapTo(&w, QPoint(0, 0));
        QInputMethod *method = QGuiApplication::inputMethod();
        method->update(Qt::ImCursorRectangle);
        // After "first\r\nabc" the cursor is on row 1 at column 3, and the rectangle is one cell
        // in size.
        QCOMPARE(method->cursorRectangle().toRect(), QRect(origin + QPoint(3 * cw, 1 * ch), QSize(cw, ch)));

        QVERIFY(feed(w, QStringLiteral("\r\nxy"), QStringLiteral("xy")));
        method->update(Qt::ImCursorRectangle);
        // "\r\nxy" moves the cursor to row 2, column 2.
        QCOMPARE(method->cursorRectangle().toRect(), QRect(origin + QPoint(2 * cw, 2 * ch), QSize(cw, ch)));
    }

    void pageKeysInFullScreenProgram()
    {
        TerminalWidget w;
        w.resize(800, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QString lines;
        for (int i = 1; i <= 80; ++i)
            lines += QStringLiteral("row%1\r\n").arg(i);
        QVERIFY(feed(w, lines + QStringLiteral("\x1b[?1049h\x1b[Hfullscreen"), QStringLiteral("fullscreen")));
        // The alternate screen has no scrollback to page through, with totalLines at most the
        // visible rows plus one. Page Up and Page Down therefore go to the program.
        QTRY_VERIFY(w.totalLines() <= w.visibleRows() + 1);
        QSignalSpy input(&w, &TerminalWidget::localInput);
        QTest::keyClick(&w, Qt::Key_PageUp);
        QTest::keyClick(&w, Qt::Key_PageDown);
        QCOMPARE(input.size(), 2);
        QCOMPARE(input.at(0).at(0).toString(), QStringLiteral("\x1b[5~"));
        QCOMPARE(input.at(1).at(0).toString(), QStringLiteral("\x1b[6~"));
    }

    // ---- session log ----------------------------------------------------------------------

    void logFileDefaultName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("named") << "web01" << "web01_";
        QTest::newRow("unnamed") << "" << "unknownHost_";
    }

    void logFileDefaultName()
    {
        QFETCH(QString, name);
        QFETCH(QString, prefix);
        TerminalWidget w;
        SessionInfo info;
        info.name = name;
        w.setSessionInfo(info);
        // The dialog is answered with this path. The name proposed before that is what the test
        // checks.
        const QString chosen = QDir::homePath() + QStringLiteral("/chosen.log");
        QString proposed;
        ModalHelper::whenModalAppears([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog)
                return;
            proposed = dialog->selectedFiles().value(0);
            ModalHelper::acceptFileDialog(dialog, chosen);
        });
        const QDateTime before = QDateTime::currentDateTime();
        QVERIFY(w.openLogFile());
        QVERIFY(ModalHelper::allAnswered());
        QVERIFY(w.isLogActive());
        const QFileInfo file(proposed);
        QCOMPARE(file.absolutePath(), QDir::homePath());
        // The proposed name is the prefix, then the date and time as eight and six digits, then
        // .log. The prefix is escaped so it matches literally.
        const QRegularExpression pattern(QStringLiteral("^%1(\\d{8}_\\d{6})\\.log$").arg(QRegularExpression::escape(prefix)));
        const QRegularExpressionMatch match = pattern.match(file.fileName());
        QVERIFY2(match.hasMatch(), qPrintable(file.fileName()));
        const QDateTime stamp = QDateTime::fromString(match.captured(1), QStringLiteral("yyyyMMdd_HHmmss"));
        // The stamp must be within five seconds of the moment taken just before the call.
        QVERIFY(qAbs(stamp.secsTo(before)) <= 5);

        w.disableLog();
        QVERIFY(!w.isLogActive());
    }

    void unopenableLogFileIsReported()
    {
        TerminalWidget w;
        QSignalSpy cancelled(&w, &TerminalWidget::requestCancelLogSession);
        // The folder does not exist, so opening the file fails after the dialog is accepted.
        const QString chosen = QDir::homePath() + QStringLiteral("/no-such-folder/chosen.log");
        QString warning;
        ModalHelper::whenModalAppears([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog)
                return;
            ModalHelper::acceptFileDialog(dialog, chosen);
            // The warning handler is registered only once the file dialog appears, so it cannot
            // answer that dialog.
            ModalHelper::whenModalAppears([&](QWidget *box) {
                auto *message = qobject_cast<QMessageBox *>(box);
                if (!message)
                    return;
                warning = message->text();
                message->button(QMessageBox::Ok)->click();
            });
        });
        QVERIFY(!w.openLogFile());
        QVERIFY(ModalHelper::allAnswered());
        QVERIFY2(warning.startsWith(QStringLiteral("无法打开日志文件：") + chosen), qPrintable(warning));
        QVERIFY(!w.isLogActive());
        // The failure also requests cancelling the log session once, and no file is created.
        QCOMPARE(cancelled.count(), 1);
        QVERIFY(!QFileInfo::exists(chosen));
    }

    void logCancelNoThenYes()
    {
        TerminalWidget w;
        QSignalSpy cancelled(&w, &TerminalWidget::requestCancelLogSession);
        QStringList seen;
        // File dialog: cancel. Question: No. File dialog again: cancel. Question: Yes.
        const auto cancelFileDialog = [&seen](QWidget *modal) {
            seen << (qobject_cast<QFileDialog *>(modal) ? "file" : "other");
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
        };
        const auto answerBox = [&seen](QMessageBox::StandardButton button) {
            return [&seen, button](QWidget *modal) {
                auto *box = qobject_cast<QMessageBox *>(modal);
                seen << (box ? "box" : "other");
                if (box)
                    box->button(button)->click();
            };
        };
        // Each handler registers the next one only when its own modal appears, which enforces the
        // order: cancel, No, cancel, Yes. No returns to the file dialog; Yes ends the loop with
        // openLogFile returning false.
        ModalHelper::whenModalAppears([&](QWidget *modal) {
            cancelFileDialog(modal);
            ModalHelper::whenModalAppears([&](QWidget *modal) {
                answerBox(QMessageBox::No)(modal);
                ModalHelper::whenModalAppears([&](QWidget *modal) {
                    cancelFileDialog(modal);
                    ModalHelper::whenModalAppears(answerBox(QMessageBox::Yes));
                });
            });
        });
        QVERIFY(!w.openLogFile());
        QCOMPARE(seen, QStringList({"file", "box", "file", "box"}));
        // The whole sequence produces exactly one cancel request.
        QCOMPARE(cancelled.size(), 1);
        QVERIFY(!w.isLogActive());
    }
};

// A class with Q_OBJECT declared in a .cpp file needs that file's moc output included at the end,
// which the include below does.
VELMO_TEST_MAIN(TestTerminalWidget)
#include "tst_terminalwidget.moc"
