#include "ConfigManager.h"
#include "SshServer.h"
#include "SshServerSession.h"
#include "SshWorker.h"
#include "TerminalController.h"
#include "TerminalView.h"
#include "TerminalWidget.h"
#include "TestMain.h"
#include "EngineTestSupport.h"

#include <QJsonArray>
#include <QKeyEvent>
#include <QPointer>
#include <QThread>
#include <QRegularExpression>
#include <QTcpServer>

// Whole terminal tabs against a real sshd on loopback: typing, output, reconnecting, closing,
// the grid following the emulator through real streams, and a flood stopped with Control+C.
class TestTerminalSession : public QObject
{
    Q_OBJECT

    static QString rowText(const TermRow &row)
    {
        QString out = row.toString();
        while (out.endsWith(QLatin1Char(' ')))
            out.chop(1);
        return out;
    }

    static QStringList visibleRows(const TerminalWidget &w)
    {
        QStringList rows;
        for (const TermRow &row : w.viewportCache())
            rows << rowText(row);
        return rows;
    }

    // The emulator's own text of the rows it shows.
    static QStringList engineRows(TerminalWidget &w)
    {
        const QJsonArray rows = engineValue(w, QStringLiteral(
                                        "(function () { var b = term.buffer.active, out = [];"
                                        " for (var y = b.viewportY; y < b.viewportY + term.rows; y++) {"
                                        "   var l = b.getLine(y); out.push(l ? l.translateToString(true) : ''); }"
                                        " return out; })()"))
                                    .toArray();
        QStringList out;
        for (const QJsonValue &row : rows) {
            QString text = row.toString(); // written spaces count as content there
            while (text.endsWith(QLatin1Char(' ')))
                text.chop(1);
            out << text;
        }
        return out;
    }

    static bool showsRow(const TerminalWidget &w, const QString &text)
    {
        return visibleRows(w).contains(text);
    }

    static void typeText(QWidget *target, const QString &text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(target, &press);
        }
    }

    static void pressKey(QWidget *target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                         const QString &text = QString())
    {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QCoreApplication::sendEvent(target, &press);
    }

    // Types a command with key events and waits until `expectRow` is a whole visible row.
    static bool run(TerminalWidget &w, const QString &command, const QString &expectRow, int timeoutMs = 30000)
    {
        typeText(w.view(), command);
        pressKey(w.view(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        return QTest::qWaitFor([&] { return showsRow(w, expectRow); }, timeoutMs);
    }

    SessionInfo sessionFor(const SshServer &server) const
    {
        SessionInfo info = sshServerSession(server);
        info.name = QStringLiteral("loopback");
        return info;
    }

    // Starts the session, trusts the host key once and waits for a working shell.
    bool open(TerminalWidget &w, const SshServer &server, int n = 1)
    {
        connect(&w, &TerminalWidget::hostKeyUnknown, &w, &TerminalWidget::hostKeyAcceptedOnce,
                Qt::UniqueConnection);
        w.setSessionInfo(sessionFor(server));
        QSignalSpy connected(w.controller(), &TerminalController::connected);
        w.startSession(sessionFor(server));
        // Keys typed before the shell runs are not sent anywhere.
        if (!connected.wait(20000))
            return false;
        return run(w, QStringLiteral("echo ready_$((%1+2))").arg(n), QStringLiteral("ready_%1").arg(n + 2));
    }

    std::unique_ptr<SshServer> m_server;
    std::unique_ptr<TerminalWidget> m_w;

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<SshServer>();
        VELMO_START_SSH_SERVER(*m_server);
    }

    void init()
    {
        m_w = std::make_unique<TerminalWidget>();
        m_w->resize(900, 560);
        m_w->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    }

    void cleanup() { m_w.reset(); }

    void cleanupTestCase() { m_server.reset(); }

    void typingShowsOutputAfterTheBanner()
    {
        TerminalWidget &w = *m_w;
        QVERIFY(open(w, *m_server));
        QVERIFY(run(w, QStringLiteral("echo velmo_$((6*7))"), QStringLiteral("velmo_42")));

        const QStringList rows = visibleRows(w);
        const QString banner = QStringLiteral("正在连接 %1@%2:%3 ...")
                                   .arg(SshServer::user(), SshServer::host())
                                   .arg(m_server->port());
        int firstText = 0;
        while (firstText < rows.size() && rows.at(firstText).isEmpty())
            ++firstText;
        QCOMPARE(rows.value(firstText), banner);
        QVERIFY(rows.value(firstText + 1).isEmpty()); // the empty line after the banner
        const int answer = int(rows.indexOf(QStringLiteral("velmo_42")));
        QVERIFY(answer > firstText + 1);
        QVERIFY(rows.at(answer - 1).endsWith(QStringLiteral("echo velmo_$((6*7))")));

        // The view asked for its own size and the remote side uses it.
        QVERIFY(run(w, QStringLiteral("stty size"),
                    QStringLiteral("%1 %2").arg(w.view()->rows()).arg(w.view()->columns())));
    }

    void reconnectKeepsScrollback()
    {
        TerminalWidget &w = *m_w;
        QVERIFY(open(w, *m_server, 1));
        QVERIFY(run(w, QStringLiteral("echo first_$((10+1))"), QStringLiteral("first_11")));
        w.prepareForDeletion();
        QVERIFY(QTest::qWaitFor([&] { return visibleRows(w).join('\n').contains(QStringLiteral("连接已断开")); },
                                10000));
        QVERIFY(open(w, *m_server, 2));

        w.selectAll();
        const QString all = selectionText(w);
        const int old = int(all.indexOf(QStringLiteral("\nfirst_11\n")));
        const int secondBanner = int(all.lastIndexOf(QStringLiteral("正在连接")));
        QVERIFY(old >= 0);
        QVERIFY(secondBanner > old);
        // The notice and the new banner each keep a line of their own.
        QCOMPARE(all.at(secondBanner - 1), QLatin1Char('\n'));
        QVERIFY2(all.indexOf(QStringLiteral("连接已断开\n"), old) > old, qPrintable(all));
        QVERIFY(all.indexOf(QStringLiteral("\nready_4\n"), secondBanner) > secondBanner);
    }

    // Why a connection failed and that it closed each start a row of their own, whatever the
    // column the failure left the cursor in.
    void failureNoticesStartTheirOwnRows()
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close(); // nothing listens there now: refused

        TerminalWidget &w = *m_w;
        SessionInfo info = sessionFor(*m_server);
        info.port = port;
        w.setSessionInfo(info);
        w.startSession(info);
        QTRY_VERIFY_WITH_TIMEOUT(showsRow(w, QStringLiteral("连接已断开")), 20000);
        QVERIFY2(showsRow(w, QStringLiteral("连接被拒绝：127.0.0.1:%1").arg(port)), qPrintable(visibleRows(w).join('\n')));
    }

    // A connection whose server stops answering is noticed through keepalives; the tab offers
    // a reconnect (Enter, or by itself when the session asks for it) and keeps the old text.
    void droppedConnectionIsNoticedAndReconnected_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::newRow("press Enter") << false;
        QTest::newRow("automatic reconnect") << true;
    }

    void droppedConnectionIsNoticedAndReconnected()
    {
        QFETCH(bool, automatic);
        // Its own server, to be frozen; it drops a client that leaves its keepalives unanswered.
        SshServer server;
        server.setExtraConfig({QStringLiteral("ClientAliveInterval 1"), QStringLiteral("ClientAliveCountMax 2")});
        VELMO_START_SSH_SERVER(server);
        GlobalConfig config = ConfigManager::instance()->globalConfig();
        config.keepaliveInterval = 2;
        ConfigManager::saveGlobalConfig(config);
        ConfigManager::instance()->loadGlobalConfig();
        const auto restore = qScopeGuard([] {
            ConfigManager::saveGlobalConfig(GlobalConfig());
            ConfigManager::instance()->loadGlobalConfig();
        });

        TerminalWidget &w = *m_w;
        QVERIFY(open(w, server));
        SessionInfo info = sessionFor(server);
        info.autoReconnect = automatic;
        w.setSessionInfo(info);
        QVERIFY(run(w, QStringLiteral("echo before_$((20+1))"), QStringLiteral("before_21")));

        // Idle well past the server's patience and our own interval: both sides keep it up.
        QTest::qWait(6000);
        QVERIFY(w.isConnected());
        QVERIFY(run(w, QStringLiteral("echo alive_$((1+1))"), QStringLiteral("alive_2")));

        // The server freezes: nothing answers any more, and the tab says so.
        QVERIFY(server.suspend());
        QTRY_VERIFY_WITH_TIMEOUT(w.isReconnectOffered(), 30000);
        QVERIFY(!w.isConnected());
        const QString offer = automatic ? QStringLiteral("秒后自动重新连接，按 Enter 键立即重新连接")
                                        : QStringLiteral("按 Enter 键重新连接");
        QTRY_VERIFY(visibleRows(w).join('\n').contains(offer));
        server.resume();

        QSignalSpy connected(w.controller(), &TerminalController::connected);
        if (!automatic) {
            typeText(w.view(), QStringLiteral("x")); // only Enter reconnects
            QVERIFY(w.isReconnectOffered());
            pressKey(w.view(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier); // local keys still work
            QVERIFY(w.hasSelection());
            pressKey(w.view(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        }
        QVERIFY(connected.wait(30000));
        QVERIFY(w.isConnected());
        QVERIFY(run(w, QStringLiteral("echo after_$((2+1))"), QStringLiteral("after_3")));

        w.selectAll();
        const QString all = selectionText(w);
        const int before = int(all.indexOf(QStringLiteral("\nbefore_21\n")));
        QVERIFY(before >= 0);
        QVERIFY(all.indexOf(QStringLiteral("连接已断开"), before) > before);
        QVERIFY(all.indexOf(QStringLiteral("\nafter_3\n"), before) > before);
    }

    void closingWithOutputQueued()
    {
        QVERIFY(open(*m_w, *m_server));
        QSignalSpy output(m_w->controller(), &TerminalController::outputReady);
        typeText(m_w->view(), QStringLiteral("seq 1 2000000"));
        pressKey(m_w->view(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QTRY_VERIFY(output.size() > 20);
        QTRY_VERIFY(m_w->pendingOutputSize() > 0);
        QPointer<QThread> thread = m_w->controller()->findChild<QThread *>();
        QVERIFY(thread);
        QPointer<TerminalController> controller = m_w->controller();
        m_w->prepareForDeletion();
        m_w.reset(); // engine, bridge and timers go with it while output is still queued
        QVERIFY(controller.isNull());
        // The worker thread still stops and goes away on its own; the output it still sends
        // reaches nobody.
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), 15000);
    }

    void gridFollowsTheEmulator()
    {
        TerminalWidget &w = *m_w;
        QVERIFY(open(w, *m_server));
        const auto settle = [&](const QString &marker) {
            if (!run(w, QStringLiteral("echo %1_$((2*3))").arg(marker), marker + QStringLiteral("_6"), 60000))
                return false;
            // Every visible row equals the engine's row, and both look at the same lines.
            return QTest::qWaitFor([&] {
                return w.viewportTop() == engineViewportY(w) && visibleRows(w) == engineRows(w);
            }, 10000);
        };
        const auto check = [&](const QString &marker) {
            const bool same = settle(marker);
            if (!same) {
                const QStringList a = visibleRows(w), b = engineRows(w);
                for (int i = 0; i < qMax(a.size(), b.size()); ++i)
                    if (a.value(i) != b.value(i))
                        qWarning() << "row" << i << a.value(i) << "vs" << b.value(i);
            }
            if (!same)
                qWarning().noquote() << "top" << w.viewportTop() << "engine top" << engineViewportY(w) << "total"
                                     << w.totalLines() << "rows" << w.screenRows() << "native:\n" << visibleRows(w).join('\n') << "\nengine:\n"
                                     << engineRows(w).join('\n');
            return same;
        };

        typeText(w.view(), QStringLiteral("ls -l --color=always /etc /usr/bin | head -300\r"));
        QVERIFY(check(QStringLiteral("ls")));

        typeText(w.view(), QStringLiteral("printf '\\344\\270\\255\\346\\226\\207\\343\\200\\202\\357\\274\\214ok "
                                          "\\360\\237\\230\\200x e\\314\\201y\\n'\r"));
        QVERIFY(check(QStringLiteral("wide")));

        typeText(w.view(), QStringLiteral("seq 1 20000\r"));
        QTest::qWait(50);
        w.resize(700, 420); // a resize in the middle of a stream
        QVERIFY(check(QStringLiteral("seq")));

        typeText(w.view(), QStringLiteral("top -b -n 1 | head -60\r"));
        QVERIFY(check(QStringLiteral("top")));

        // A full-screen program, opened and closed.
        typeText(w.view(), QStringLiteral("seq 1 500 | less\r"));
        QTRY_VERIFY_WITH_TIMEOUT(showsRow(w, QStringLiteral("1")) && engineRows(w) == visibleRows(w), 90000);
        pressKey(w.view(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QTRY_VERIFY_WITH_TIMEOUT(!showsRow(w, QStringLiteral("1")) && engineRows(w) == visibleRows(w), 90000);
        typeText(w.view(), QStringLiteral("q"));
        // less may drop a key that arrives while it handles a window change: the resize waits
        // until it has gone.
        QTRY_VERIFY_WITH_TIMEOUT(
            engineValue(w, QStringLiteral("term.buffer.active.type")).toString() == QLatin1String("normal"), 90000);
        w.resize(900, 560);
        QVERIFY(check(QStringLiteral("less")));
    }

    void floodThenControlC()
    {
        TerminalWidget &w = *m_w;
        QVERIFY(open(w, *m_server));
        TerminalController *controller = w.controller();

        // Everything the controller hands over, to check that it arrives complete and in order.
        QString received;
        qint64 maxPending = 0;
        connect(controller, &TerminalController::outputReady, &w, [&](const QString &text) {
            received += text;
            maxPending = qMax(maxPending, w.pendingOutputSize());
        });

        // About 22 MB of output; Control+C once the flood is well under way (VELMO_FLOOD_MB sets
        // how much must have arrived first, 2 MB unless given).
        typeText(w.view(), QStringLiteral("seq 1 2600000\r"));
        const int megabytes = qEnvironmentVariableIsSet("VELMO_FLOOD_MB") ? qEnvironmentVariableIntValue("VELMO_FLOOD_MB") : 2;
        const qint64 target = qint64(qBound(1, megabytes, 20)) * 1000 * 1000;
        QVERIFY(QTest::qWaitFor([&] { return received.size() >= target; }, 240000));
        QElapsedTimer sinceCtrlC;
        sinceCtrlC.start();
        pressKey(w.view(), Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
        QVERIFY(run(w, QStringLiteral("echo back_$((40+2))"), QStringLiteral("back_42"), 120000));
        qInfo() << "prompt back" << sinceCtrlC.elapsed() << "ms after Control+C;" << received.size()
                << "characters received; most waiting for the engine:" << maxPending;

        // Waiting output stayed bounded: the worker stopped reading while the engine was behind
        // (plain text may run further ahead, up to its own bound).
        QVERIFY2(maxPending <= TerminalWidget::kPlainOutputLimit + TerminalWidget::kOutputLimit + 65536,
                 qPrintable(QString::number(maxPending)));

        // The numbers that arrived are consecutive from 1 up to where Control+C stopped them.
        const QRegularExpression first(QStringLiteral("[\\r\\n]1\\r\\n2\\r\\n3\\r\\n"));
        const QRegularExpressionMatch start = first.match(received);
        QVERIFY(start.hasMatch());
        qsizetype pos = start.capturedStart() + 1;
        qint64 expected = 1;
        while (true) {
            const qsizetype end = received.indexOf(QStringLiteral("\r\n"), pos);
            if (end < 0)
                break;
            const QStringView line = QStringView(received).mid(pos, end - pos);
            bool ok = false;
            const qint64 value = line.toLongLong(&ok);
            if (!ok)
                break;
            QCOMPARE(value, expected);
            ++expected;
            pos = end + 2;
        }
        QVERIFY(expected > 200000);

        // The emulator got the same numbers: its scrollback holds a consecutive run.
        w.selectAll();
        const QStringList lines = selectionText(w).split('\n');
        qint64 previous = -1;
        int consecutive = 0;
        for (const QString &line : lines) {
            bool ok = false;
            const qint64 value = line.toLongLong(&ok);
            if (ok && previous >= 0 && value == previous + 1)
                ++consecutive;
            else if (ok && previous >= 0)
                QCOMPARE(value, previous + 1);
            previous = ok ? value : -1;
        }
        QVERIFY(consecutive > 4000);
    }
};

VELMO_TEST_MAIN(TestTerminalSession)
#include "tst_terminalsession.moc"
