#include "SshServer.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>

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
        QTRY_VERIFY_WITH_TIMEOUT(socket.canReadLine(), 10000);
        QVERIFY(socket.readLine().startsWith("SSH-2.0-OpenSSH"));
        QCOMPARE(server.passwordAttempts(), 0);

        const QString fp = server.hostKeyFingerprint();
        QVERIFY2(QRegularExpression(QStringLiteral("^ED25519 key SHA256:[A-Za-z0-9+/]{43}$")).match(fp).hasMatch(),
                 qPrintable(fp));
        QVERIFY(!server.knownHostsTrustKey(QStringLiteral("web01")));
        QVERIFY(server.trustHostKey(QStringLiteral("web01")));
        QFile known(QDir::homePath() + QStringLiteral("/.ssh/known_hosts"));
        QVERIFY(known.open(QIODevice::ReadOnly));
        QVERIFY(known.readAll().endsWith(QStringLiteral("[web01]:%1 ").arg(server.port()).toUtf8()
                                         + server.publicHostKey() + '\n'));
        QVERIFY(server.knownHostsTrustKey(QStringLiteral("web01")));

        server.stop();
        QVERIFY(!server.isRunning());
        QTcpSocket again;
        again.connectToHost(SshServer::host(), server.port());
        QVERIFY(!again.waitForConnected(5000));
    }

    void twoServersRunSideBySide()
    {
        SshServer a;
        SshServer b(SshServer::Auth::PublicKeyOnly);
        VELMO_START_SSH_SERVER(a);
        VELMO_START_SSH_SERVER(b);
        QVERIFY(a.port() != b.port());
        QVERIFY(a.hostKeyPath() != b.hostKeyPath());
    }

    void refusedPortRefuses()
    {
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), refusedPort());
        QVERIFY(!socket.waitForConnected(5000));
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
        QVERIFY(!socket.waitForReadyRead(300));
        QCOMPARE(socket.state(), QAbstractSocket::ConnectedState);
    }
};

VELMO_TEST_MAIN(TestSshServer)
#include "tst_sshserver.moc"
