/*
 * Checks the sshd fixture that other tests build on. It starts servers with password or key-only
 * authentication and confirms the listening log line and the SSH banner. It checks the host key
 * fingerprint and known_hosts entries, and that stop closes the port. It also checks that shells
 * started through the server keep their history and related files in a per-server scratch folder
 * that stop removes, and that folders left by ended test processes are cleared at the next start.
 * Last, it checks the refusedPort and SilentTcpServer helpers.
 */
#include "SshServer.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QUuid>

// The shared sshd fixture itself: other SSH, SFTP and window tests rely on it.
class TestSshServer : public QObject
{
    Q_OBJECT

private slots:
    void serverSpeaksSsh_data()
    {
        QTest::addColumn<SshServer::Auth>("auth");
        QTest::newRow("password") << SshServer::Auth::Password;
        QTest::newRow("public key only") << SshServer::Auth::PublicKeyOnly;
    }

    void serverSpeaksSsh()
    {
        QFETCH(SshServer::Auth, auth);
        SshServer server(auth);
        VELMO_START_SSH_SERVER(server);
        QVERIFY(server.isRunning());
        QVERIFY(server.port() != 0);
        QVERIFY(QFile::exists(server.hostKeyPath() + QStringLiteral(".pub")));
        QVERIFY(!SshServer::userHome().isEmpty());
        QVERIFY(server.log().contains(QStringLiteral("Server listening on 127.0.0.1 port %1").arg(server.port())));

        QTcpSocket socket;
        socket.connectToHost(SshServer::host(), server.port());
        QVERIFY(socket.waitForConnected(5000));
        // An SSH server speaks first with its version line; canReadLine waits until the whole line
        // has arrived.
        QTRY_VERIFY_WITH_TIMEOUT(socket.canReadLine(), 10000);
        QVERIFY(socket.readLine().startsWith("SSH-2.0-OpenSSH"));
        // Connecting and reading the banner makes no password attempt.
        QCOMPARE(server.passwordAttempts(), 0);

        const QString fp = server.hostKeyFingerprint();
        // A SHA-256 digest is 32 bytes, which is 43 base64 characters without padding.
        QVERIFY2(QRegularExpression(QStringLiteral("^ED25519 key SHA256:[A-Za-z0-9+/]{43}$")).match(fp).hasMatch(),
                 qPrintable(fp));
        // Before trustHostKey, known_hosts has no entry for this name on this port.
        QVERIFY(!server.knownHostsTrustKey(QStringLiteral("web01")));
        QVERIFY(server.trustHostKey(QStringLiteral("web01")));
        QFile known(QDir::homePath() + QStringLiteral("/.ssh/known_hosts"));
        QVERIFY(known.open(QIODevice::ReadOnly));
        // The entry is appended at the end and, for a non-default port, uses the "[host]:port"
        // form followed by the public key.
        QVERIFY(known.readAll().endsWith(QStringLiteral("[web01]:%1 ").arg(server.port()).toUtf8()
                                         + server.publicHostKey() + '\n'));
        QVERIFY(server.knownHostsTrustKey(QStringLiteral("web01")));

        server.stop();
        QVERIFY(!server.isRunning());
        QTcpSocket again;
        again.connectToHost(SshServer::host(), server.port());
        // After stop, nothing accepts on the old port.
        QVERIFY(!again.waitForConnected(5000));
    }

    void twoServersRunSideBySide()
    {
        SshServer a;
        SshServer b(SshServer::Auth::PublicKeyOnly);
        VELMO_START_SSH_SERVER(a);
        VELMO_START_SSH_SERVER(b);
        // Each server gets its own port and host key, so tests can run several at once.
        QVERIFY(a.port() != b.port());
        QVERIFY(a.hostKeyPath() != b.hostKeyPath());
    }

    // A shell of the server keeps its history (and less, top and xauth their files) in the
    // server's own folder, which goes with the server: nothing of a test stays in the home.
    void shellsKeepTheirFilesInTheServersFolder()
    {
        SshServer server(SshServer::Auth::PublicKeyOnly);
        VELMO_START_SSH_SERVER(server);
        const QString scratch = server.scratchFolder();
        QVERIFY(QFileInfo(scratch).isDir());
        // The scratch folder sits directly in the user's home folder.
        QCOMPARE(QFileInfo(scratch).absolutePath(), SshServer::userHome());
        QVERIFY(server.trustHostKey());

        // A fresh marker keeps history lines from earlier runs from matching.
        const QByteArray marker = "velmo-history-" + QUuid::createUuid().toByteArray(QUuid::Id128);
        QProcess ssh;
        ssh.setProcessChannelMode(QProcess::MergedChannels);
        // -tt forces a terminal so bash runs interactively and saves history. -F /dev/null skips
        // the user's ssh config, and BatchMode makes ssh fail instead of prompting.
        ssh.start(QStringLiteral("ssh"),
                  {QStringLiteral("-tt"), QStringLiteral("-F"), QStringLiteral("/dev/null"), QStringLiteral("-o"),
                   QStringLiteral("BatchMode=yes"), QStringLiteral("-o"), QStringLiteral("IdentitiesOnly=yes"),
                   QStringLiteral("-o"),
                   QStringLiteral("UserKnownHostsFile=") + QDir::homePath() + QStringLiteral("/.ssh/known_hosts"),
                   QStringLiteral("-i"), server.clientKeyPath(), QStringLiteral("-p"), QString::number(server.port()),
                   SshServer::user() + QLatin1Char('@') + SshServer::host()});
        QVERIFY2(ssh.waitForStarted(10000), qPrintable(ssh.errorString()));
        // Prints the four variables, then the marker, then exits so ssh ends and waitForFinished
        // can return.
        ssh.write("echo \"files=$HISTFILE:$LESSHISTFILE:$XDG_CONFIG_HOME:$XAUTHORITY\"; echo " + marker + "\nexit\n");
        QVERIFY(ssh.waitForFinished(30000));
        const QString output = QString::fromUtf8(ssh.readAll());
        QVERIFY2(output.contains(QStringLiteral("files=%1/.bash_history:%1/.lesshst:%1/.config:%1/.Xauthority").arg(scratch)),
                 qPrintable(output));

        const auto contains = [&marker](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) && file.readAll().contains(marker);
        };
        // History reaches the file around the shell's exit, so this polls rather than checking
        // once.
        QTRY_VERIFY_WITH_TIMEOUT(contains(scratch + QStringLiteral("/.bash_history")), 10000);
        QVERIFY(!contains(SshServer::userHome() + QStringLiteral("/.bash_history")));
        server.stop();
        // stop removes the scratch folder along with everything the shell wrote.
        QVERIFY(!QFileInfo::exists(scratch));
    }

    // The folder of a test process that ended without stopping its server goes when the next
    // server starts; one of a process still running stays.
    void foldersOfEndedRuns_data()
    {
        QTest::addColumn<bool>("ended");
        QTest::newRow("ended run") << true;
        QTest::newRow("run still going") << false;
    }
    void foldersOfEndedRuns()
    {
        QFETCH(bool, ended);
        qint64 pid = QCoreApplication::applicationPid();
        if (ended) {
            QProcess done;
            done.start(QStringLiteral("true"));
            QVERIFY(done.waitForStarted(10000));
            // The pid of a process that has already finished, for a folder whose owner has ended.
            pid = done.processId();
            QVERIFY(done.waitForFinished(10000));
        }
        // A folder named like a server's scratch folder for that pid.
        const QString left = SshServer::userHome() + QStringLiteral("/.velmo-sshd-%1-0123456789ab").arg(pid);
        QVERIFY(QDir().mkpath(left + QStringLiteral("/.config/procps")));
        // Removes the folder however the test ends, since the kept case leaves it behind.
        const auto removeLeft = qScopeGuard([&] { QDir(left).removeRecursively(); });
        SshServer server;
        VELMO_START_SSH_SERVER(server);
        // Starting a server removes the folder only when its process has ended.
        QCOMPARE(QFileInfo::exists(left), !ended);
    }

    void refusedPortRefuses()
    {
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), refusedPort());
        QVERIFY(!socket.waitForConnected(5000));
        // The error must be a refusal, not a timeout.
        QCOMPARE(socket.error(), QAbstractSocket::ConnectionRefusedError);
    }

    void silentServerAcceptsAndSaysNothing()
    {
        SilentTcpServer silent;
        QVERIFY(silent.isListening());
        QSignalSpy accepted(&silent, &QTcpServer::newConnection);
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), silent.port());
        QVERIFY(socket.waitForConnected(5000));
        QVERIFY(accepted.wait(5000));
        // No data within 300 ms while still connected: the server accepted the connection and says
        // nothing.
        QVERIFY(!socket.waitForReadyRead(300));
        QCOMPARE(socket.state(), QAbstractSocket::ConnectedState);
    }
};

VELMO_TEST_MAIN(TestSshServer)
#include "tst_sshserver.moc"
