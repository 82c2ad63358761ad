/*
 * Tests SshWorker in two ways: offline checks that reach into the worker's members to drive
 * plain-text classification, input chunking, the wake descriptor, the poll timeout and hang-up
 * handling without any network, and end-to-end checks that run a worker on its own thread against
 * a local SshServer. WorkerRun owns that thread and gathers output, the connected flag and the
 * disconnect count on the test thread. The server is started once in initTestCase, and init skips
 * every server-bound test when it is not running.
 */
#include "SshServer.h"
#include "SshServerSession.h"
#include "SshSession.h"
#include "SshWorker.h"
#include "TestMain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QThread>
#include <QUuid>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Runs a worker on its own thread wired like the terminal controller does, and collects
// what it reports on the test thread.
class WorkerRun : public QObject
{
    Q_OBJECT
public:
    // The worker is created without a parent so it can be moved to m_thread; start then runs on
    // that thread, disconnected quits it, and finished deletes the worker there. The three
    // collector lambdas have this as context, which lives on the test thread, so they run queued
    // on the test thread and need no locking.
    explicit WorkerRun(const SshConfig &config)
    {
        m_worker = new SshWorker(config);
        m_worker->moveToThread(&m_thread);
        connect(&m_thread, &QThread::started, m_worker, &SshWorker::start);
        connect(m_worker, &SshWorker::disconnected, &m_thread, &QThread::quit);
        connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
        connect(m_worker, &SshWorker::output, this, [this](const QByteArray &data) { output += data; });
        connect(m_worker, &SshWorker::connected, this, [this] { connected = true; });
        connect(m_worker, &SshWorker::disconnected, this, [this] { ++disconnects; });
    }
    // stop is only called while the thread runs and the QPointer still holds the worker. quit and
    // wait always follow, since destroying a QThread that is still running is fatal in Qt.
    ~WorkerRun() override
    {
        if (!m_thread.isFinished() && m_worker)
            m_worker->stop();
        m_thread.quit();
        m_thread.wait();
    }
    SshWorker *worker() const { return m_worker; }
    void start() { m_thread.start(); }
    bool isFinished() const { return m_thread.isFinished(); }

    // Raw bytes in arrival order, appended by each output signal.
    QByteArray output;
    bool connected = false;
    // Counts every disconnected emission, so tests can tell one from two.
    int disconnects = 0;

private:
    QThread m_thread;
    // QPointer becomes null once deleteLater has run on the worker thread, which keeps the
    // destructor from touching a deleted worker.
    QPointer<SshWorker> m_worker;
};

} // namespace

class TestSshWorker : public QObject
{
    Q_OBJECT

    SshServer m_server;

    bool startServer()
    {
        // The short-circuit keeps a running server from being started again; the host key is
        // trusted only after a successful start.
        return m_server.isRunning() || (m_server.start() && m_server.trustHostKey());
    }

private slots:
    void initTestCase()
    {
        // A failed start that gives a skip reason is not a failure here; init skips the tests that
        // need the server instead.
        if (!startServer() && m_server.skipReason().isEmpty())
            QFAIL(qPrintable(m_server.errorString()));
    }

    // What may be read ahead (the larger bound of unparsed output) is text, line ends and pen
    // changes only; anything else, wherever it stands in a long run, keeps the smaller bound.
    void plainTextIsRecognised_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("plain");
        QTest::newRow("text and line ends") << QByteArray("ls -la\r\n\ttotal 0\n") << true;
        QTest::newRow("UTF-8 and a no-break space") << QByteArray("\xe4\xb8\xad\xc2\xa0x") << true;
        QTest::newRow("pen changes") << QByteArray("\x1b[01;34mdir\x1b[0m \x1b[38:2::1:2:3mx\x1b[m") << true;
        // An escape sequence cut off at the end of the buffer still counts as plain text.
        QTest::newRow("pen change cut off at the end") << QByteArray("abc\x1b[01;3") << true;
        QTest::newRow("cursor move") << QByteArray("abc\x1b[2J") << false;
        QTest::newRow("title") << QByteArray("\x1b]0;t\x07") << false;
        QTest::newRow("backspace") << QByteArray("ab\bc") << false;
        QTest::newRow("delete") << QByteArray("ab\x7f") << false;
        QTest::newRow("C1 control") << QByteArray("ab\xc2\x9b" "2J") << false;
        // A lone 0xC2 at the end could begin a C1 control, so the bound stays small.
        QTest::newRow("C2 at the end") << QByteArray("ab\xc2") << false;
        // A control at every place of a long run of text, past the quick eight-byte steps.
        const QByteArray run(40, 'x');
        for (int at = 0; at < 20; ++at) {
            QTest::addRow("bell at %d", at) << QByteArray(run).insert(at, '\a') << false;
            QTest::addRow("escape at %d", at) << QByteArray(run).insert(at, "\x1b(0") << false;
            // A three-byte UTF-8 character at any offset keeps the run plain.
            QTest::addRow("high byte at %d", at) << QByteArray(run).insert(at, "\xe4\xb8\xad") << true;
        }
    }

    void plainTextIsRecognised()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, plain);
        QCOMPARE(SshWorker::isPlainText(data.constData(), data.size()), plain);
    }

    void init()
    {
        const QByteArray test = QTest::currentTestFunction();
        // These four tests build a worker with a default SshConfig and never connect, so they run
        // even without a server.
        if (!m_server.isRunning() && test != "inputIsQueuedInPieces" && test != "hangUpWhileOutputPausedDoesNotSpin"
            && test != "requestsWakeTheLoop" && test != "idleLoopSleepsUntilKeepalive")
            QSKIP(qPrintable(m_server.skipReason()));
    }

    void inputIsQueuedInPieces()
    {
        SshWorker worker{SshConfig{}};
        const QByteArray paste(10000, 'x');
        // Bytes sent while the worker is not running are dropped.
        worker.sendInput(paste); // not running: dropped
        QVERIFY(worker.m_chunkQueue.isEmpty());
        QVERIFY(worker.m_pendingInput.isEmpty());

        // Setting these two fields makes sendInput treat the worker as having a live loop.
        worker.m_running = true;
        worker.m_loopState = 1;
        worker.sendInput(QByteArray());
        // Empty input queues nothing and asks for no write.
        QVERIFY(!worker.m_writeInterest);
        worker.sendInput(paste);
        worker.sendInput("tail");
        QList<qsizetype> sizes;
        QByteArray joined;
        for (const QByteArray &piece : std::as_const(worker.m_chunkQueue)) {
            sizes.append(piece.size());
            joined += piece;
        }
        // 10000 bytes split into 4096, 4096 and 8192 short of 10000, which is 1808. The later
        // "tail" becomes its own piece rather than being merged into the last one.
        QCOMPARE(sizes, (QList<qsizetype>{4096, 4096, 1808, 4}));
        QCOMPARE(joined, paste + "tail");
        QVERIFY(worker.m_pendingInput.isEmpty());
        QVERIFY(worker.m_writeInterest);
    }

    void requestsWakeTheLoop_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<bool>("wakes");
        // The integer selects a case in the switch below.
        QTest::newRow("typed input") << 0 << true;
        QTest::newRow("resize") << 1 << true;
        QTest::newRow("log switched") << 2 << true;
        QTest::newRow("stop") << 3 << true;
        // Outstanding output equal to the limit of 100 pauses reading, so an acknowledgement has
        // to wake the loop. With nothing outstanding (next row), reading is not paused and the
        // acknowledgement leaves the loop asleep.
        QTest::newRow("acknowledgement while paused") << 4 << true;
        QTest::newRow("acknowledgement while reading") << 5 << false;
    }

    void requestsWakeTheLoop()
    {
        QFETCH(int, request);
        QFETCH(bool, wakes);
        // A quiet connection: the loop's poll() waits on it and on the wake descriptor.
        int fds[2];
        // A socket pair that never becomes readable, so only the wake descriptor can end a wait.
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        auto closeSocket = qScopeGuard([&fds] {
            ::close(fds[0]);
            ::close(fds[1]);
        });
        SshWorker worker{SshConfig{}};
        worker.m_running = true;
        worker.m_loopState = 1;
        worker.setOutputLimit(100);
        worker.m_outstandingOutput = request == 4 ? 100 : 0;
        const auto woken = [&worker] {
            // A zero timeout just tests whether the wake descriptor is readable right now.
            pollfd p{worker.m_wakeFd, POLLIN, 0};
            return ::poll(&p, 1, 0) == 1 && (p.revents & POLLIN);
        };
        QVERIFY(!woken());
        // The loop announces a pause while it polls; the acknowledgement arrives meanwhile.
        worker.m_pausedWaiting = worker.outputPaused();
        switch (request) {
        case 0: worker.sendInput("ls\n"); break;
        case 1: worker.resizePty(100, 30); break;
        case 2: worker.setLogEnabled(false, QString()); break;
        case 3: worker.stop(); break;
        default: worker.acknowledgeOutput(50); break;
        }
        QCOMPARE(woken(), wakes);
        if (!wakes)
            return;
        // The next pass takes the wake-up and waits again afterwards.
        worker.m_pausedWaiting = false;
        // handleSelect drains the wake descriptor, so no wake-up is left over for the next pass.
        QVERIFY(worker.handleSelect(fds[0]));
        QVERIFY(!woken());
    }

    void pasteReachesServerWholeAndInOrder()
    {
        const QString name = QStringLiteral("paste-%1").arg(QUuid::createUuid().toString(QUuid::Id128));
        const QString remoteFile = SshServer::userHome() + QLatin1Char('/') + name;
        const auto removeFile = qScopeGuard([&] { QFile::remove(remoteFile); });
        QByteArray paste;
        // Each line is 4 digits, a colon, 94 letters and a newline, which is 100 bytes, and 100
        // lines make 10000.
        for (int line = 0; line < 100; ++line)
            paste += QByteArray::number(line).rightJustified(4, '0') + ':' + QByteArray(94, char('a' + line % 26)) + '\n';
        QCOMPARE(paste.size(), 10000);

        WorkerRun run(sshServerConfig(m_server));
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.connected, 15000);
        // Raw mode: every byte goes to head unchanged, whatever the line lengths.
        run.worker()->sendInput("stty raw -echo; head -c 10000 > " + name.toUtf8()
                                + "; stty sane; echo \"paste\"\"-done\"\n");
        run.worker()->sendInput(paste);
        QTRY_VERIFY_WITH_TIMEOUT(run.output.contains("paste-done"), 20000);
        QFile file(remoteFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), paste);
    }

    void exitEndsWithChannelEofAndTwoDisconnects()
    {
        WorkerRun run(sshServerConfig(m_server));
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.connected, 15000);
        QVERIFY(run.worker()->isShellReady());
        // ignoreMessage also requires this warning, so the test fails if the channel EOF is not
        // logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[CHANNEL EOF\\] id= \\d+ shellReady= true$")));
        run.worker()->sendInput("exit\n");
        QTRY_VERIFY_WITH_TIMEOUT(run.isFinished(), 15000);
        // Exiting the shell produces two disconnected signals, unlike stop, which produces one.
        QTRY_COMPARE(run.disconnects, 2);
        QVERIFY(run.output.contains("exit"));
    }

    // An idle connection's loop sleeps until its next keepalive; only what the socket cannot
    // signal brings it back sooner.
    void idleLoopSleepsUntilKeepalive_data()
    {
        QTest::addColumn<qint64>("keepaliveDueMs");
        QTest::addColumn<QString>("pending");
        QTest::addColumn<int>("shortest");
        QTest::addColumn<int>("longest");
        // The due time is measured from m_heard. A keepalive 30 s ahead gives a timeout between 20
        // and 30 s. A value of -1 (no keepalives) waits without limit, and an overdue one gives 0.
        QTest::newRow("idle, keepalive in 30 s") << qint64(30000) << QString() << 20000 << 30000;
        QTest::newRow("idle, no keepalives") << qint64(-1) << QString() << -1 << -1;
        QTest::newRow("keepalive overdue") << qint64(0) << QString() << 0 << 0;
        // States the socket cannot signal cap the wait at 100 ms.
        QTest::newRow("libssh2 holds output") << qint64(30000) << QStringLiteral("held") << 100 << 100;
        QTest::newRow("resize would have blocked") << qint64(30000) << QStringLiteral("resize") << 100 << 100;
        QTest::newRow("closing") << qint64(-1) << QStringLiteral("close") << 100 << 100;
    }

    void idleLoopSleepsUntilKeepalive()
    {
        QFETCH(qint64, keepaliveDueMs);
        QFETCH(QString, pending);
        QFETCH(int, shortest);
        QFETCH(int, longest);
        SshWorker worker{SshConfig{}};
        // Starts the clock that keepalive due times are measured from.
        worker.m_heard.start();
        worker.m_keepaliveDueMs = keepaliveDueMs;
        worker.m_outputHeld = pending == QLatin1String("held");
        worker.m_resizePending = pending == QLatin1String("resize");
        if (pending == QLatin1String("close"))
            worker.m_session->requestClose();
        const int timeout = worker.pollTimeout();
        QVERIFY2(timeout >= shortest && timeout <= longest, qPrintable(QString::number(timeout)));
    }

    void hangUpWhileOutputPausedDoesNotSpin_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::newRow("output paused") << true;
        QTest::newRow("output flowing") << false;
    }

    void hangUpWhileOutputPausedDoesNotSpin()
    {
        QFETCH(bool, paused);
        // A connection whose other end is gone: poll() reports the hang-up at once, whether or
        // not reading was asked for.
        int fds[2];
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        ::close(fds[1]);
        auto closeSocket = qScopeGuard([&fds] { ::close(fds[0]); });

        SshWorker worker{SshConfig{}};
        // A limit of 1 with 1 byte outstanding pauses reading.
        worker.setOutputLimit(1);
        worker.m_outstandingOutput = paused ? 1 : 0;
        QElapsedTimer clock;
        clock.start();
        // If every round waits out the poll interval, ten rounds take at least 100 ms in all,
        // about 10 ms each on average.
        for (int round = 0; round < 10; ++round) {
            QVERIFY(worker.handleSelect(fds[0]));
            // Flowing output reads the hang-up and ends the connection; paused output leaves it
            // for the read after the pause.
            QCOMPARE(worker.m_canRead, !paused);
            QVERIFY(!worker.m_socketError);
            if (!paused)
                return;
        }
        // Ten rounds that each wait out the poll interval instead of returning at once: a loop
        // that spins gets through them in microseconds.
        QVERIFY2(clock.elapsed() >= 100, qPrintable(QString::number(clock.elapsed())));
    }

    void stopWhileRunningDisconnectsOnce()
    {
        WorkerRun run(sshServerConfig(m_server));
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.connected, 15000);
        run.worker()->stop();
        QTRY_VERIFY_WITH_TIMEOUT(run.isFinished(), 5000);
        // Delivers any queued disconnected signals, so a second one would be counted before the
        // comparison.
        QCoreApplication::processEvents();
        QCOMPARE(run.disconnects, 1);
    }

    void stopEndsConnectToSilentServer()
    {
        // A listener that accepts connections but never speaks, so the handshake hangs until stop
        // ends it.
        SilentTcpServer silent;
        QSignalSpy accepted(&silent, &QTcpServer::newConnection);
        SshConfig config;
        config.host = QStringLiteral("127.0.0.1");
        config.port = silent.port();
        // The handshake failure is logged when stop cuts the connect short, and the test requires
        // that warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("STEP 3 FAILED: handshake")));
        WorkerRun run(config);
        run.start();
        // Waiting for the accept makes sure stop arrives while the handshake is in progress.
        QVERIFY(accepted.wait(10000));
        run.worker()->stop();
        QTRY_VERIFY_WITH_TIMEOUT(run.isFinished(), 5000);
        QTRY_COMPARE(run.disconnects, 1);
        // connected must never have been reported for a server that never answered.
        QVERIFY(!run.connected);
    }

    void rawLogHoldsExactlyTheBytesReceived()
    {
        QTemporaryDir dir;
        const QString logPath = dir.filePath(QStringLiteral("raw.log"));
        WorkerRun run(sshServerConfig(m_server));
        // Logging is switched on before start, so the very first received bytes are recorded.
        run.worker()->setLogEnabled(true, logPath); // before the first byte arrives
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.connected, 15000);
        // The octal escapes make printf emit é, €, a 0x01 byte and ESC[0m. The arithmetic gives
        // -42 only in the output, never in the echoed command.
        run.worker()->sendInput("printf 'caf\\303\\251 \\342\\202\\254 \\001\\033[0m%s\\n' \"-$((6*7))\"\n");
        QTRY_VERIFY_WITH_TIMEOUT(run.output.contains("caf\xc3\xa9 \xe2\x82\xac \x01\x1b[0m-42"), 15000);

        run.worker()->setLogEnabled(false, QString());
        // The split quotes and the arithmetic keep "after-2" out of the echoed command line.
        run.worker()->sendInput("echo \"af\"\"ter-$((1+1))\"\n");
        QTRY_VERIFY_WITH_TIMEOUT(run.output.contains("after-2"), 15000);

        QFile log(logPath);
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray logged = log.readAll();
        QVERIFY(logged.contains("caf\xc3\xa9 \xe2\x82\xac \x01\x1b[0m-42"));
        QVERIFY(!logged.contains("after"));
        // The log must be an exact prefix of the received output: every byte from the start until
        // logging was switched off, and nothing else.
        QCOMPARE(logged, run.output.left(logged.size()));
    }
};

VELMO_TEST_MAIN(TestSshWorker)
#include "tst_sshworker.moc"
