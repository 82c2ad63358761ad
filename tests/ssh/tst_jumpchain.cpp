#include "JumpChain.h"
#include "SshServer.h"
#include "SshServerSession.h"
#include "SshSession.h"
#include "TestMain.h"

#include <QDeadlineTimer>
#include <QSignalSpy>

#include <poll.h>

namespace {

QString address(const SshServer &server)
{
    return QStringLiteral("%1:%2").arg(SshServer::host()).arg(server.port());
}

// Accepts every host-key question later, from the event loop, as the main window does, and
// remembers how each was named.
QStringList *acceptAll(SshSession &session)
{
    auto *asked = new QStringList;
    QObject::connect(&session, &QObject::destroyed, [asked] { delete asked; });
    QObject::connect(
        &session, &SshSession::hostKeyUnknown, &session,
        [&session, asked](const QString &host) {
            asked->append(host);
            emit session.hostKeyAcceptedOnce();
        },
        Qt::QueuedConnection);
    return asked;
}

QByteArray readUntil(SshSession &session, const QByteArray &needle)
{
    QByteArray seen;
    char buffer[8192];
    QDeadlineTimer deadline(20000);
    while (!seen.contains(needle) && !deadline.hasExpired()) {
        const qint64 n = session.read(buffer, sizeof buffer);
        if (n > 0) {
            seen.append(buffer, n);
            continue;
        }
        if (n != LIBSSH2_ERROR_EAGAIN)
            break;
        pollfd p{session.socketFd(), POLLIN, 0};
        ::poll(&p, 1, 100);
    }
    return seen;
}

} // namespace

class TestJumpChain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!SshServer::passwordLogin())
            QSKIP("the chain's tests mix password and key logins, which needs sshd as root");
        VELMO_START_SSH_SERVER(m_keyServer);
        VELMO_START_SSH_SERVER(m_passwordServer);
    }

    // Each hop checks its own host key, named for the user, and logs in its own way; the shell
    // then runs on the server behind.
    void shellThroughOneJumpHost_data()
    {
        QTest::addColumn<bool>("jumpByKey");
        QTest::newRow("jump host by key, target by password") << true;
        QTest::newRow("jump host by password, target by key") << false;
    }
    void shellThroughOneJumpHost()
    {
        QFETCH(bool, jumpByKey);
        SshServer &jumpServer = jumpByKey ? m_keyServer : m_passwordServer;
        SshServer &target = jumpByKey ? m_passwordServer : m_keyServer;
        QFile::remove(QDir::homePath() + QStringLiteral("/.ssh/known_hosts"));
        const int jumpLogins = jumpServer.logins();
        const int targetLogins = target.logins();

        SshConfig config = login(target);
        config.jumpHosts = {login(jumpServer)};
        SshSession session(config);
        QStringList *asked = acceptAll(session);
        QVERIFY2(session.open(true), qPrintable(session.failureText()));

        QCOMPARE(*asked, (QStringList{QStringLiteral("跳板机 1/1：") + address(jumpServer),
                                      QStringLiteral("目标主机：") + address(target)}));
        QCOMPARE(jumpServer.logins(), jumpLogins + 1);
        QCOMPARE(target.logins(), targetLogins + 1);
        // Our one TCP connection is the jump host's; keystrokes for the target go through it.
        QCOMPARE(jumpServer.connectionsNoDelay(), QList<bool>{true});
        QCOMPARE(target.connectionsNoDelay(), QList<bool>());
        // The shell's own view of its connection ends with the target's port.
        const QByteArray marker = "through-" + QByteArray::number(target.port()) + "\r\n";
        const QByteArray command = "echo \"through-${SSH_CONNECTION##* }\"\n";
        QCOMPARE(session.write(command.constData(), command.size()), qint64(command.size()));
        QVERIFY(readUntil(session, marker).contains(marker));
    }

    // Two jump hosts: the key server, the password server, then the key server again as target.
    void shellThroughTwoJumpHosts()
    {
        QFile::remove(QDir::homePath() + QStringLiteral("/.ssh/known_hosts"));
        SshConfig config = login(m_keyServer);
        config.jumpHosts = {login(m_keyServer), login(m_passwordServer)};
        SshSession session(config);
        QStringList *asked = acceptAll(session);
        QVERIFY2(session.open(true), qPrintable(session.failureText()));
        QCOMPARE(*asked, (QStringList{QStringLiteral("跳板机 1/2：") + address(m_keyServer),
                                      QStringLiteral("跳板机 2/2：") + address(m_passwordServer),
                                      QStringLiteral("目标主机：") + address(m_keyServer)}));
        const QByteArray command = "echo two-$((20+22))-hops\n";
        QCOMPARE(session.write(command.constData(), command.size()), qint64(command.size()));
        QVERIFY(readUntil(session, "two-42-hops\r\n").contains("two-42-hops\r\n"));
    }

    // A wrong password says on which server it was wrong.
    void wrongPasswordNamesTheHop_data()
    {
        QTest::addColumn<bool>("onJumpHost");
        QTest::newRow("on the jump host") << true;
        QTest::newRow("on the second hop") << false;
    }
    void wrongPasswordNamesTheHop()
    {
        QFETCH(bool, onJumpHost);
        QVERIFY(m_keyServer.trustHostKey());
        QVERIFY(m_passwordServer.trustHostKey());
        SshServer &jumpServer = onJumpHost ? m_passwordServer : m_keyServer;
        SshServer &target = onJumpHost ? m_keyServer : m_passwordServer;
        SshConfig config = login(target);
        config.jumpHosts = {login(jumpServer)};
        (onJumpHost ? config.jumpHosts.first() : config).password = QStringLiteral("not-the-password");
        const int targetLogins = target.logins();
        SshSession session(config);
        QVERIFY(!session.open(false));
        const QString named = onJumpHost ? QStringLiteral("跳板机 1/1：%1：").arg(address(jumpServer))
                                         : QStringLiteral("目标主机：%1：").arg(address(target));
        QVERIFY2(session.failureText().startsWith(named), qPrintable(session.failureText()));
        QVERIFY2(session.failureText().contains(QStringLiteral("密码错误")), qPrintable(session.failureText()));
        QCOMPARE(target.logins(), targetLogins);
    }

    // The jump host cannot reach the next one: the failure says so, naming both.
    void unreachableNextHop()
    {
        QVERIFY(m_keyServer.trustHostKey());
        SshConfig config = login(m_passwordServer);
        config.port = refusedPort();
        config.jumpHosts = {login(m_keyServer)};
        SshSession session(config);
        QVERIFY(!session.open(false));
        QVERIFY2(session.failureText().startsWith(QStringLiteral("跳板机 1/1：%1：无法连接到下一跳 %2:%3")
                                                      .arg(address(m_keyServer), SshServer::host())
                                                      .arg(config.port)),
                 qPrintable(session.failureText()));
    }

    // A stop while a hop waits for its host-key answer ends the open at once.
    void stopWhileJumpHostAsks()
    {
        QFile::remove(QDir::homePath() + QStringLiteral("/.ssh/known_hosts"));
        SshConfig config = login(m_passwordServer);
        config.jumpHosts = {login(m_keyServer)};
        SshSession session(config);
        QSignalSpy asked(&session, &SshSession::hostKeyUnknown);
        connect(&session, &SshSession::hostKeyUnknown, &session, [&session] { session.requestStop(); },
                Qt::QueuedConnection);
        const int targetLogins = m_passwordServer.logins();
        QVERIFY(!session.open(false));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(m_passwordServer.logins(), targetLogins);
    }

private:
    // The test account, by key on the key server and by password on the other.
    SshConfig login(const SshServer &server) const
    {
        SshConfig c = sshServerConfig(server);
        if (&server == &m_keyServer) {
            c.auth = SshAuthMethod::KeyFile;
            c.keyFile = server.clientKeyPath();
        } else {
            c.auth = SshAuthMethod::Password;
        }
        return c;
    }

    SshServer m_keyServer{SshServer::Auth::PublicKeyOnly};
    SshServer m_passwordServer{SshServer::Auth::Password};
};

VELMO_TEST_MAIN(TestJumpChain)
#include "tst_jumpchain.moc"
