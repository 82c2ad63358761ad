/*
 * Starts two local SSH servers and has a worker harness reach the second through the first as its
 * jump host. A seeded random file goes up into a fresh folder under the server account's home,
 * comes back down and must equal the original byte for byte, and the folder's listing must then
 * name it. Login counts on both servers show the chain logged into each host once.
 */
#include "SshServer.h"
#include "SshServerSession.h"
#include "TestMain.h"
#include "WorkerHarness.h"

#include <QRandomGenerator>

// The file transfer dialog's worker reaches a server behind a jump host like a terminal does.
class TestSftpJump : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Both servers must run before their keys can be trusted; trusting both keeps set-up from
        // stopping at a host-key question for either hop.
        VELMO_START_SSH_SERVER(m_jumpServer);
        VELMO_START_SSH_SERVER(m_target);
        QVERIFY(m_jumpServer.trustHostKey());
        QVERIFY(m_target.trustHostKey());
    }

    // A file goes up through the chain and comes back unchanged; the listing shows it.
    void transfersThroughJumpHost()
    {
        QTemporaryDir local;
        QTemporaryDir remote(SshServer::userHome() + QStringLiteral("/velmo-sftpjump-XXXXXX"));
        QVERIFY(local.isValid() && remote.isValid());
        // The folder is opened to everyone so the account the server logs in as can write the
        // upload into it.
        QFile::setPermissions(remote.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                                 | QFile::WriteOther | QFile::ExeOther);
        // 3 MiB plus 17 bytes, so the size is not a round number; seed 7 gives the same bytes on
        // each run.
        QByteArray data(3 * 1024 * 1024 + 17, Qt::Uninitialized);
        QRandomGenerator generator{7u};
        for (char &c : data)
            c = char(generator.generate());
        QFile source(local.filePath(QStringLiteral("up.bin")));
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write(data);
        source.close();

        SshConfig config = sshServerConfig(m_target);
        // The target's config carries the jump server's config as its only jump host; init then
        // sets up the whole chain.
        config.jumpHosts = {sshServerConfig(m_jumpServer)};
        WorkerHarness harness(config);
        harness.init();
        QTRY_VERIFY2_WITH_TIMEOUT(harness.ready, qPrintable(harness.initFailure), 30000);

        const QString remoteFile = remote.filePath(QStringLiteral("up.bin"));
        // Task ids 2 and 3 keep the upload's and the download's recorded events apart.
        harness.call("uploadFile", Q_ARG(int, 2), Q_ARG(QString, source.fileName()), Q_ARG(QString, remoteFile));
        QTRY_VERIFY_WITH_TIMEOUT(harness.finishedEvent(2), 60000);
        QVERIFY2(harness.finishedEvent(2)->ok, qPrintable(harness.finishedEvent(2)->text));
        const QString back = local.filePath(QStringLiteral("back.bin"));
        harness.call("downloadFile", Q_ARG(int, 3), Q_ARG(QString, remoteFile), Q_ARG(QString, back));
        QTRY_VERIFY_WITH_TIMEOUT(harness.finishedEvent(3), 60000);
        QVERIFY2(harness.finishedEvent(3)->ok, qPrintable(harness.finishedEvent(3)->text));
        QFile result(back);
        QVERIFY(result.open(QIODevice::ReadOnly));
        QVERIFY(result.readAll() == data);

        harness.call("listDir", Q_ARG(QString, remote.path()));
        QTRY_COMPARE_WITH_TIMEOUT(harness.listings.size(), 1, 30000);
        QStringList names;
        for (const RemoteFileInfo &entry : harness.listings.first().second)
            names.append(entry.name);
        QVERIFY2(names.contains(QStringLiteral("up.bin")), qPrintable(names.join(QLatin1Char(' '))));
        // Both servers saw one login: the jump host's and the target's own.
        QCOMPARE(m_jumpServer.logins(), 1);
        QCOMPARE(m_target.logins(), 1);
    }

private:
    SshServer m_jumpServer;
    SshServer m_target;
};

VELMO_TEST_MAIN(TestSftpJump)
#include "tst_sftpjump.moc"
