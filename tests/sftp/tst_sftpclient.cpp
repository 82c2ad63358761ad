// SftpClient against a real OpenSSH server's internal-sftp on loopback.
#include "SftpClient.h"
#include "SftpTestUtil.h"
#include "SshServer.h"
#include "SshSession.h"
#include "TestMain.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <memory>

// Each test gets a fresh remote folder name and a local temporary folder. Tests that need the
// remote folder create it through the client.
class TestSftpClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listingBuildsPaths_data();
    void listingBuildsPaths();
    void listingMissingFolderIsEmpty();
    void formatPermissions_data();
    void formatPermissions();
    void formatMTime();
    void mkdirAndStat();
    void downloadChunkReadsOneBlock();

private:
    // The session owns the libssh2 handle; the client must go first.
    struct Connection
    {
        std::unique_ptr<SshSession> session;
        std::unique_ptr<SftpClient> client;
        // Resetting client here frees it before session whatever order the members are declared
        // in.
        ~Connection() { client.reset(); }
    };
    std::unique_ptr<Connection> connect();

    SshServer m_server;
    QString m_remoteDir; // absolute, as the server sees it
    std::unique_ptr<QTemporaryDir> m_localDir;
};

void TestSftpClient::initTestCase()
{
    // Clears folders that earlier runs with the "client" prefix left behind, before the server
    // starts.
    SftpTest::removeFoldersOfEndedRuns(QStringLiteral("client"));
    VELMO_START_SSH_SERVER(m_server);
    // The host key is trusted up front so that opening a session does not stop at the unknown-host
    // question.
    QVERIFY(m_server.trustHostKey());
}

void TestSftpClient::init()
{
    // Only a name. The folder does not exist yet, which mkdirAndStat relies on.
    m_remoteDir = SshServer::userHome() + QLatin1Char('/') + SftpTest::uniqueName(QStringLiteral("client"));
    m_localDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_localDir->isValid());
}

void TestSftpClient::cleanup()
{
    m_localDir.reset();
    QVERIFY(SftpTest::removeRemoteFolder(m_remoteDir));
}

// Returns nullptr when the session cannot be opened. Blocking mode makes each SftpClient call wait
// for the server's reply.
std::unique_ptr<TestSftpClient::Connection> TestSftpClient::connect()
{
    auto connection = std::make_unique<Connection>();
    connection->session = std::make_unique<SshSession>(sshServerConfig(m_server));
    if (!connection->session->open(false))
        return nullptr;
    libssh2_session_set_blocking(connection->session->rawSession(), 1);
    connection->client = std::make_unique<SftpClient>(connection->session->rawSession());
    return connection;
}

// The prefix is the path with exactly one slash added when it lacks one: "/home" and "/home/" both
// give "/home/" plus the entry name.
void TestSftpClient::listingBuildsPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("expectedEntry");

    QTest::newRow("root") << "/" << "/" << "home";
    QTest::newRow("folder with slash") << "/home/" << "/home/" << SshServer::user();
    QTest::newRow("folder without slash") << "/home" << "/home/" << SshServer::user();
    QTest::newRow("no leading slash") << "home" << "home/" << SshServer::user();
}

void TestSftpClient::listingBuildsPaths()
{
    QFETCH(QString, path);
    QFETCH(QString, prefix);
    QFETCH(QString, expectedEntry);

    auto connection = connect();
    QVERIFY(connection);
    QVERIFY(connection->client->isValid());
    const QList<RemoteFileInfo> entries = connection->client->listDir(path);
    QVERIFY(!entries.isEmpty());

    bool found = false;
    for (const RemoteFileInfo &entry : entries) {
        // The listing leaves out "." and "..".
        QVERIFY(entry.name != QLatin1String(".") && entry.name != QLatin1String(".."));
        QCOMPARE(entry.path, prefix + entry.name);
        QVERIFY2(!entry.path.contains(QLatin1String("//")), qPrintable(entry.path));
        if (entry.name == expectedEntry) {
            found = true;
            QVERIFY(entry.isDir);
            // Permissions are always nine characters, as in "rwxr-xr-x".
            QCOMPARE(entry.permissions.size(), 9);
            QVERIFY(!entry.mtime.isEmpty());
        }
    }
    QVERIFY(found);
}

void TestSftpClient::listingMissingFolderIsEmpty()
{
    auto connection = connect();
    QVERIFY(connection);
    // Both warnings must be printed, or the test fails, so the failing open is also checked to
    // report itself.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("opendir failed")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("FX_NO_SUCH_FILE")));
    QVERIFY(connection->client->listDir(m_remoteDir + QStringLiteral("/missing")).isEmpty());
}

void TestSftpClient::formatPermissions_data()
{
    QTest::addColumn<long>("mode");
    QTest::addColumn<QString>("text");
    QTest::newRow("0755") << 0755L << "rwxr-xr-x";
    QTest::newRow("0644") << 0644L << "rw-r--r--";
    QTest::newRow("0000") << 0L << "---------";
    // Only the lowest nine bits count: 040700 gives "rwx------", and 07777 shows no setuid, setgid
    // or sticky marks.
    QTest::newRow("directory 0700, type bits ignored") << long(040700) << "rwx------";
    QTest::newRow("setuid and sticky not shown") << long(07777) << "rwxrwxrwx";
}

void TestSftpClient::formatPermissions()
{
    QFETCH(long, mode);
    QFETCH(QString, text);
    // A null session is enough, since formatting needs no connection.
    SftpClient client(static_cast<LIBSSH2_SESSION *>(nullptr));
    QCOMPARE(client.formatPermissions(mode), text);
}

void TestSftpClient::formatMTime()
{
    SftpClient client(static_cast<LIBSSH2_SESSION *>(nullptr));
    // Zero and negative times give an empty string. The expected text is built with the same
    // local-time format, so the test holds in any time zone.
    QCOMPARE(client.formatMTime(0), QString());
    QCOMPARE(client.formatMTime(-5), QString());
    const long when = 1700000000;
    QCOMPARE(client.formatMTime(when),
             QDateTime::fromSecsSinceEpoch(when).toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}

void TestSftpClient::mkdirAndStat()
{
    auto connection = connect();
    QVERIFY(connection);
    SftpClient &client = *connection->client;
    QVERIFY(!client.dirExists(m_remoteDir));
    QVERIFY(client.mkdir(m_remoteDir));
    QVERIFY(client.dirExists(m_remoteDir));
    // fileExists is true for a folder as well.
    QVERIFY(client.fileExists(m_remoteDir));
    // An existing folder is fine and says nothing.
    QVERIFY(client.mkdir(m_remoteDir));
    QVERIFY(client.mkdir(m_remoteDir + QLatin1Char('/')));

    // Only the last level is created.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("mkdir failed")));
    // mkdir is not recursive: with /x missing, /x/y fails and leaves nothing behind.
    QVERIFY(!client.mkdir(m_remoteDir + QStringLiteral("/x/y")));
    QVERIFY(!client.dirExists(m_remoteDir + QStringLiteral("/x")));
    // A missing file reports size -1.
    QCOMPARE(client.fileSize(m_remoteDir + QStringLiteral("/none")), qint64(-1));
    QVERIFY(!client.fileExists(m_remoteDir + QStringLiteral("/none")));
}

void TestSftpClient::downloadChunkReadsOneBlock()
{
    auto connection = connect();
    QVERIFY(connection);
    QVERIFY(connection->client->mkdir(m_remoteDir));
    const QString remote = m_remoteDir + QStringLiteral("/chunk.txt");
    // The server runs on loopback, so its folder is written directly on the local disk.
    QVERIFY(SftpTest::writeFile(remote, "0123456789"));

    QByteArray out;
    // Reads length bytes from the offset: 3 and 4 give "3456". At offset 8 only two bytes remain,
    // so 100 gives "89", and out is replaced rather than appended to.
    QVERIFY(connection->client->downloadChunk(remote, 3, 4, out));
    QCOMPARE(out, QByteArray("3456"));
    QVERIFY(connection->client->downloadChunk(remote, 8, 100, out));
    QCOMPARE(out, QByteArray("89"));
    // A missing file makes downloadChunk return false.
    QVERIFY(!connection->client->downloadChunk(m_remoteDir + QStringLiteral("/none"), 0, 4, out));
}

VELMO_TEST_MAIN(TestSftpClient)
#include "tst_sftpclient.moc"
