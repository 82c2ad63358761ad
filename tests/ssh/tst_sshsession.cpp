#include "SshServer.h"
#include "SshSession.h"
#include "TestMain.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QThread>

#include <poll.h>

#include <atomic>
#include <functional>

namespace {

enum class Answer { None, Once, Save, Reject };

QString knownHostsFile()
{
    return QDir::homePath() + QStringLiteral("/.ssh/known_hosts");
}

QByteArray fileContents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(data), data.size());
}

SshConfig configFor(const SshServer &server, const QString &host = SshServer::host())
{
    SshConfig c;
    c.host = host;
    c.port = server.port();
    c.user = SshServer::user();
    c.password = SshServer::password();
    return c;
}

// Answers the host-key question the way the main window does: later, from the event loop.
void answerWith(SshSession &session, Answer answer)
{
    QObject::connect(
        &session, &SshSession::hostKeyUnknown, &session,
        [&session, answer] {
            switch (answer) {
            case Answer::Once:
                emit session.hostKeyAcceptedOnce();
                break;
            case Answer::Save:
                emit session.hostKeyAcceptedSave();
                break;
            case Answer::Reject:
            case Answer::None:
                emit session.hostKeyRejected();
                break;
            }
        },
        Qt::QueuedConnection);
}

bool waitForSocket(const SshSession &session, short events)
{
    pollfd p{session.socketFd(), events, 0};
    return ::poll(&p, 1, 100) >= 0;
}

QByteArray readUntil(SshSession &session, const QByteArray &needle, int timeoutMs = 15000)
{
    QByteArray seen;
    char buffer[8192];
    QDeadlineTimer deadline(timeoutMs);
    while (!seen.contains(needle) && !deadline.hasExpired()) {
        const qint64 n = session.read(buffer, sizeof buffer);
        if (n > 0) {
            seen.append(buffer, n);
            continue;
        }
        if (n != LIBSSH2_ERROR_EAGAIN)
            break;
        waitForSocket(session, POLLIN);
    }
    return seen;
}

bool writeAll(SshSession &session, QByteArray data)
{
    QDeadlineTimer deadline(15000);
    while (!data.isEmpty() && !deadline.hasExpired()) {
        const qint64 n = session.write(data.constData(), data.size());
        if (n > 0)
            data.remove(0, n);
        else if (n == LIBSSH2_ERROR_EAGAIN)
            waitForSocket(session, POLLOUT);
        else
            return false;
    }
    return data.isEmpty();
}

// Runs open() on a thread of its own, as the SSH worker does; the session lives and dies
// there. requestStop() may come from the test thread at any time.
class ThreadedOpen : public QObject
{
    Q_OBJECT
public:
    explicit ThreadedOpen(const SshConfig &config)
    {
        m_thread.reset(QThread::create([this, config] {
            SshSession session(config);
            connect(&session, &SshSession::hostKeyUnknown, this, &ThreadedOpen::hostKeyAsked,
                    Qt::QueuedConnection);
            {
                QMutexLocker locker(&m_mutex);
                m_session = &session;
            }
            const bool ok = session.open();
            {
                QMutexLocker locker(&m_mutex);
                m_session = nullptr;
            }
            m_result = ok ? 1 : 0;
        }));
        m_thread->start();
    }
    ~ThreadedOpen() override { m_thread->wait(); }

    void requestStop()
    {
        QMutexLocker locker(&m_mutex);
        if (m_session)
            m_session->requestStop();
    }
    bool isFinished() const { return m_thread->isFinished(); }
    int result() const { return m_result.load(); }

signals:
    void hostKeyAsked();

private:
    std::unique_ptr<QThread> m_thread;
    QMutex m_mutex;
    SshSession *m_session = nullptr;
    std::atomic_int m_result{-1};
};

} // namespace

Q_DECLARE_METATYPE(Answer)

class TestSshSession : public QObject
{
    Q_OBJECT

    SshServer m_server;

    // Writes the server's key under its loopback address, so that opens do not ask.
    void trust(const SshServer &server)
    {
        QCOMPARE(server.hostKeyFingerprint().size(), 64);
        QVERIFY(server.trustHostKey());
    }

private slots:
    void init()
    {
        QDir(QDir::homePath() + QStringLiteral("/.ssh")).removeRecursively();
    }

    void shellRunsCommands()
    {
        VELMO_START_SSH_SERVER(m_server);
        trust(m_server);
        SshSession session(configFor(m_server));
        QSignalSpy asked(&session, &SshSession::hostKeyUnknown);
        QSignalSpy ready(&session, &SshSession::shellReady);
        answerWith(session, Answer::Reject);
        QVERIFY(session.open());
        QCOMPARE(asked.count(), 0);
        QCOMPARE(ready.count(), 1);
        QVERIFY(session.isReady());
        QVERIFY(session.hasChannel());
        QVERIFY(session.socketFd() >= 0);

        QVERIFY(readUntil(session, "$ ").endsWith("$ "));
        QVERIFY(writeAll(session, "echo \"T=$TERM\"\n"));
        const QByteArray out = readUntil(session, "T=xterm-256color\r\n");
        QVERIFY2(out.contains("echo \"T=$TERM\""), out.constData()); // the echo of the command
        QVERIFY2(out.contains("T=xterm-256color\r\n"), out.constData());
    }

    void ptySize_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("default") << 0 << 0 << QByteArray("S=24 80");
        QTest::newRow("resized before open") << 132 << 43 << QByteArray("S=43 132");
    }

    void ptySize()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QByteArray, expected);
        VELMO_START_SSH_SERVER(m_server);
        trust(m_server);
        SshSession session(configFor(m_server));
        if (columns > 0)
            QCOMPARE(session.resizePty(columns, rows), -1); // no channel yet: stored only
        QVERIFY(session.open());
        QVERIFY(writeAll(session, "echo \"S=$(stty size)\"\n"));
        QVERIFY(readUntil(session, expected + "\r\n").contains(expected + "\r\n"));

        // A window change on the running channel reaches the pseudo-terminal.
        int rc = LIBSSH2_ERROR_EAGAIN;
        QDeadlineTimer deadline(10000);
        while ((rc = session.resizePty(100, 30)) == LIBSSH2_ERROR_EAGAIN && !deadline.hasExpired())
            waitForSocket(session, POLLOUT);
        QCOMPARE(rc, 0);
        QVERIFY(writeAll(session, "echo \"S=$(stty size)\"\n"));
        QVERIFY(readUntil(session, "S=30 100\r\n").contains("S=30 100\r\n"));
    }

    void openFailsAtItsStep_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("wrong password") << QStringLiteral("wrong password");
        QTest::newRow("refused port") << QStringLiteral("refused port");
        QTest::newRow("public key only server") << QStringLiteral("public key only");
    }

    void openFailsAtItsStep()
    {
        QFETCH(QString, failure);
        VELMO_START_SSH_SERVER(m_server);
        SshServer keyOnly(SshServer::Auth::PublicKeyOnly);
        SshServer *server = &m_server;
        SshConfig config = configFor(m_server);
        if (failure == QLatin1String("wrong password")) {
            trust(m_server);
            config.password = QStringLiteral("not-the-password");
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("STEP 4 FAILED: auth")));
        } else if (failure == QLatin1String("refused port")) {
            config.port = refusedPort();
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ConnectionRefusedError")));
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("STEP 1 FAILED: socket connect timeout \"Connection refused\"")));
        } else {
            VELMO_START_SSH_SERVER(keyOnly);
            server = &keyOnly;
            config = configFor(keyOnly);
            trust(keyOnly);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("STEP 4 FAILED: auth")));
        }
        const int attemptsBefore = server->passwordAttempts();
        SshSession session(config);
        QSignalSpy ready(&session, &SshSession::shellReady);
        answerWith(session, Answer::Reject);
        QVERIFY(!session.open());
        QCOMPARE(ready.count(), 0);
        QVERIFY(!session.isReady());
        const int expectedAttempts = failure == QLatin1String("wrong password") ? 1 : 0;
        QTRY_COMPARE(server->passwordAttempts() - attemptsBefore, expectedAttempts);
    }

    void fingerprintMatchesSshKeygen()
    {
        VELMO_START_SSH_SERVER(m_server);
        const QString oracle = m_server.hostKeyFingerprint();
        QCOMPARE(oracle.size(), 64);
        SshSession session(configFor(m_server));
        QSignalSpy asked(&session, &SshSession::hostKeyUnknown);
        answerWith(session, Answer::Once);
        QVERIFY(session.open(false));
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(0).toString(), SshServer::host());
        QCOMPARE(asked.at(0).at(1).toString(), oracle);
        QCOMPARE(session.hostKeyFingerprint(), oracle);
        QVERIFY(session.isReady());
        QVERIFY(!session.hasChannel());
    }

    void hostKeyAnswers_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("asksAgain");
        QTest::newRow("accept once") << Answer::Once << true << false << true;
        QTest::newRow("trust and save") << Answer::Save << true << true << false;
        QTest::newRow("reject") << Answer::Reject << false << false << true;
    }

    void hostKeyAnswers()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, opens);
        QFETCH(bool, saved);
        QFETCH(bool, asksAgain);
        VELMO_START_SSH_SERVER(m_server);
        const QString fp = m_server.hostKeyFingerprint();
        const int attemptsBefore = m_server.passwordAttempts();
        {
            SshSession session(configFor(m_server));
            QSignalSpy asked(&session, &SshSession::hostKeyUnknown);
            answerWith(session, answer);
            if (!opens) {
                QTest::ignoreMessage(QtWarningMsg, "[HOSTKEY] user REJECT host key");
                QTest::ignoreMessage(QtWarningMsg, "[HOSTKEY] verify FAILED (rejected by user)");
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("STEP 3 FAILED: handshake")));
            }
            QCOMPARE(session.open(false), opens);
            QCOMPARE(asked.count(), 1);
        }
        // A rejected key ends the connection before any password is sent.
        QTRY_COMPARE(m_server.passwordAttempts() - attemptsBefore, opens ? 1 : 0);
        if (saved) {
            QCOMPARE(fileContents(knownHostsFile()), (SshServer::host() + QLatin1Char(' ') + fp + '\n').toUtf8());
        } else {
            QVERIFY(!QFile::exists(knownHostsFile()));
            QVERIFY(!QDir(QDir::homePath() + QStringLiteral("/.ssh")).exists());
        }

        SshSession next(configFor(m_server));
        QSignalSpy askedAgain(&next, &SshSession::hostKeyUnknown);
        answerWith(next, Answer::Once);
        QVERIFY(next.open(false));
        QCOMPARE(askedAgain.count(), asksAgain ? 1 : 0);
    }

    void hostTextIsTheKey()
    {
        VELMO_START_SSH_SERVER(m_server);
        trust(m_server);
        // Same server, other name: asked again.
        SshSession byName(configFor(m_server, QStringLiteral("localhost")));
        QSignalSpy asked(&byName, &SshSession::hostKeyUnknown);
        answerWith(byName, Answer::Once);
        QVERIFY(byName.open(false));
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(0).toString(), QStringLiteral("localhost"));
    }

    void openSshLinesNeverMatch()
    {
        VELMO_START_SSH_SERVER(m_server);
        const QByteArray publicKey = fileContents(m_server.hostKeyPath() + QStringLiteral(".pub")).trimmed();
        const QByteArray sha = "SHA256:" + QByteArray::fromHex(m_server.hostKeyFingerprint().toLatin1()).toBase64();
        const QByteArray foreign = "127.0.0.1 " + publicKey + "\n[127.0.0.1]:" + QByteArray::number(m_server.port())
            + " " + publicKey + "\n127.0.0.1 " + sha + "\n";
        writeFile(knownHostsFile(), foreign);

        SshSession session(configFor(m_server));
        QSignalSpy asked(&session, &SshSession::hostKeyUnknown);
        answerWith(session, Answer::Save);
        QVERIFY(session.open(false));
        QCOMPARE(asked.count(), 1);
        // The foreign lines stay untouched; ours is appended after them.
        QCOMPARE(fileContents(knownHostsFile()),
                 foreign + "127.0.0.1 " + m_server.hostKeyFingerprint().toLatin1() + "\n");
    }

    void knownHostsLineRules_data()
    {
        const QByteArray fp(64, 'a');
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("known");
        QTest::newRow("no file") << QByteArray() << false;
        QTest::newRow("exact") << "web01 " + fp + "\n" << true;
        QTest::newRow("no final line feed") << "web01 " + fp << true;
        QTest::newRow("trailing space") << "web01 " + fp + " \n" << true;
        QTest::newRow("trailing tab") << "web01 " + fp + "\t\n" << true;
        QTest::newRow("leading blanks") << "  \tweb01 " + fp + "\n" << true;
        QTest::newRow("carriage return") << "web01 " + fp + "\r\n" << true;
        QTest::newRow("after other lines") << "\n\nother " + fp + "\nweb01 " + QByteArray(64, 'b') + "\nweb01 " + fp + "\n" << true;
        QTest::newRow("two spaces") << "web01  " + fp + "\n" << false;
        QTest::newRow("tab separated") << "web01\t" + fp + "\n" << false;
        QTest::newRow("third field") << "web01 " + fp + " comment\n" << false;
        QTest::newRow("upper-case fingerprint") << "web01 " + fp.toUpper() + "\n" << false;
        QTest::newRow("host case differs") << "WEB01 " + fp + "\n" << false;
        QTest::newRow("host with port") << "[web01]:22 " + fp + "\n" << false;
        QTest::newRow("openssh layout") << QByteArray("web01 ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIHb\n") << false;
        QTest::newRow("other fingerprint") << "web01 " + QByteArray(64, 'b') + "\n" << false;
    }

    void knownHostsLineRules()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, known);
        if (!file.isEmpty())
            writeFile(knownHostsFile(), file);
        SshSession session(SshConfig{});
        QCOMPARE(session.knownHostsPath(), knownHostsFile());
        QCOMPARE(session.isHostKnown(QStringLiteral("web01"), QString(64, QLatin1Char('a'))), known);
    }

    void addKnownHostAppendsOneLine_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("no folder") << QByteArray() << QByteArray("web01 fp\n");
        QTest::newRow("empty file") << QByteArray("") << QByteArray("web01 fp\n");
        QTest::newRow("existing lines") << QByteArray("a b\n") << QByteArray("a b\nweb01 fp\n");
        QTest::newRow("last line unterminated") << QByteArray("a b") << QByteArray("a b\nweb01 fp\n");
    }

    void addKnownHostAppendsOneLine()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        if (!before.isNull())
            writeFile(knownHostsFile(), before);
        SshSession session(SshConfig{});
        session.addKnownHost(QStringLiteral("web01"), QStringLiteral("fp"));
        QCOMPARE(fileContents(knownHostsFile()), after);
        QVERIFY(session.isHostKnown(QStringLiteral("web01"), QStringLiteral("fp")));
    }

    void standardErrorWhenStandardOutputIsEmpty()
    {
        VELMO_START_SSH_SERVER(m_server);
        trust(m_server);
        SshSession session(configFor(m_server));
        QVERIFY(session.open(false));
        // A channel without a terminal keeps the two streams apart.
        LIBSSH2_CHANNEL *channel = nullptr;
        QDeadlineTimer deadline(10000);
        while (!(channel = libssh2_channel_open_session(session.rawSession()))
               && libssh2_session_last_errno(session.rawSession()) == LIBSSH2_ERROR_EAGAIN && !deadline.hasExpired())
            waitForSocket(session, POLLIN);
        QVERIFY(channel);
        session.m_channel = channel;
        int rc;
        while ((rc = libssh2_channel_exec(channel, "printf only-on-stderr >&2")) == LIBSSH2_ERROR_EAGAIN
               && !deadline.hasExpired())
            waitForSocket(session, POLLIN);
        QCOMPARE(rc, 0);
        // Let the command finish, so that its end of data is already there at the first read:
        // the standard error bytes must not be lost behind it.
        QVERIFY(waitForSocket(session, POLLIN));
        QTest::qWait(300);
        QCOMPARE(readUntil(session, "only-on-stderr"), QByteArray("only-on-stderr"));

        // Both streams drained and closed: end of data.
        char buffer[64];
        qint64 n = LIBSSH2_ERROR_EAGAIN;
        while ((n = session.read(buffer, sizeof buffer)) == LIBSSH2_ERROR_EAGAIN && !deadline.hasExpired())
            waitForSocket(session, POLLIN);
        QCOMPARE(n, 0);
    }

    void withoutChannel()
    {
        SshSession session(SshConfig{});
        QVERIFY(qobject_cast<TerminalSession *>(&session) == static_cast<TerminalSession *>(&session));
        QVERIFY(session.supportsResize());
        QCOMPARE(session.socketFd(), -1);
        char buffer[16];
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QCOMPARE(session.read(buffer, sizeof buffer), qint64(-1));
        QCOMPARE(session.resizePty(120, 40), -1);
        QCOMPARE(session.m_ptyColumns, 120);
        QCOMPARE(session.m_ptyRows, 40);
        QTest::ignoreMessage(QtWarningMsg, "[SESSION WRITE FAILED] reason=no_channel");
        QCOMPARE(session.write("x", 1), qint64(-1));
    }

    void closeMachineOfNeverOpenedSession()
    {
        SshSession session(SshConfig{});
        session.handleClose(); // not closing: nothing happens
        QCOMPARE(session.m_closeState, 0);
        QVERIFY(!session.isClosing());

        session.close();
        QVERIFY(session.isClosing());
        QCOMPARE(session.m_closeState, 1);
        session.requestClose(); // a second request changes nothing
        QCOMPARE(session.m_closeState, 1);

        session.handleClose();
        QCOMPARE(session.m_closeState, 6);
        QVERIFY(!session.isCloseDone());
        session.handleClose();
        QVERIFY(session.isCloseDone());
        session.handleClose();
        QVERIFY(session.isCloseDone());
    }

    void closeMachineOfRunningShell()
    {
        VELMO_START_SSH_SERVER(m_server);
        trust(m_server);
        SshSession session(configFor(m_server));
        QVERIFY(session.open());
        QVERIFY(readUntil(session, "$ ").endsWith("$ "));
        session.requestClose();
        QDeadlineTimer deadline(15000);
        QList<int> states;
        while (!session.isCloseDone() && !deadline.hasExpired()) {
            session.handleClose();
            if (states.isEmpty() || states.last() != session.m_closeState)
                states.append(session.m_closeState);
            if (!session.isCloseDone()) {
                char buffer[4096];
                session.read(buffer, sizeof buffer); // the worker's loop keeps reading while closing
                waitForSocket(session, POLLIN);
            }
        }
        QVERIFY2(session.isCloseDone(), qPrintable(QStringLiteral("stuck in state %1").arg(session.m_closeState)));
        QCOMPARE(states.last(), 7);
        QVERIFY(!session.isReady());
        QVERIFY(!session.hasChannel());
        QVERIFY(!session.rawSession());
    }

    void stopEndsOpenOnSilentServer()
    {
        SilentTcpServer silent;
        QVERIFY(silent.isListening());
        QSignalSpy accepted(&silent, &QTcpServer::newConnection);
        SshConfig config;
        config.host = QStringLiteral("127.0.0.1");
        config.port = silent.port();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("STEP 3 FAILED: handshake")));
        ThreadedOpen open(config);
        QVERIFY(accepted.wait(10000));
        QVERIFY(!open.isFinished());
        open.requestStop();
        QTRY_VERIFY_WITH_TIMEOUT(open.isFinished(), 5000);
        QCOMPARE(open.result(), 0);
    }

    void stopEndsHostKeyWait()
    {
        VELMO_START_SSH_SERVER(m_server);
        const int attemptsBefore = m_server.passwordAttempts();
        QTest::ignoreMessage(QtWarningMsg, "[HOSTKEY] verify FAILED (rejected by user)");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("STEP 3 FAILED: handshake")));
        ThreadedOpen open(configFor(m_server));
        QSignalSpy asked(&open, &ThreadedOpen::hostKeyAsked);
        QVERIFY(asked.wait(15000));
        QVERIFY(!open.isFinished());
        open.requestStop();
        QTRY_VERIFY_WITH_TIMEOUT(open.isFinished(), 5000);
        QCOMPARE(open.result(), 0);
        QCOMPARE(m_server.passwordAttempts(), attemptsBefore);
        QVERIFY(!QFile::exists(knownHostsFile()));
    }

    void outputSurvivesEventLoopOfOwningThread()
    {
        VELMO_START_SSH_SERVER(m_server);
        trust(m_server);
        SshSession session(configFor(m_server));
        QVERIFY(session.open());
        QVERIFY(writeAll(session, "echo \"ma\"\"rk-$((6*7))\"\n"));
        // The thread that owns the socket spins its event loop while the answer arrives; the
        // bytes must stay for libssh2.
        QTest::qWait(500);
        QVERIFY(readUntil(session, "mark-42\r\n").contains("mark-42\r\n"));
    }
};

VELMO_TEST_MAIN(TestSshSession)
#include "tst_sshsession.moc"
