// SftpClient against a real OpenSSH server's internal-sftp on loopback.
#include "SftpClient.h"
#include "SftpTestUtil.h"
#include "SshServer.h"
#include "SshSession.h"
#include "TestMain.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <memory>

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
    void transfersKeepContent_data();
    void transfersKeepContent();
    void mkdirAndStat();
    void downloadChunkReadsOneBlock();
    void failedDownloadKeepsNoFileAndOldCopy();
    void abortStopsDownloadAndLaterUploads();
    void uploadReplacesTargetOnlyWhenComplete_data();
    void uploadReplacesTargetOnlyWhenComplete();

private:
    // The session owns the libssh2 handle; the client must go first.
    struct Connection
    {
        std::unique_ptr<SshSession> session;
        std::unique_ptr<SftpClient> client;
        ~Connection() { client.reset(); }
    };
    std::unique_ptr<Connection> connect();

    SshServer m_server;
    QString m_remoteDir; // absolute, as the server sees it
    std::unique_ptr<QTemporaryDir> m_localDir;
};

void TestSftpClient::initTestCase()
{
    VELMO_START_SSH_SERVER(m_server);
    QVERIFY(m_server.trustHostKey());
}

void TestSftpClient::init()
{
    m_remoteDir = SshServer::userHome() + QLatin1Char('/') + SftpTest::uniqueName(QStringLiteral("client"));
    m_localDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_localDir->isValid());
}

void TestSftpClient::cleanup()
{
    QDir(m_remoteDir).removeRecursively();
    m_localDir.reset();
}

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
        QVERIFY(entry.name != QLatin1String(".") && entry.name != QLatin1String(".."));
        QCOMPARE(entry.path, prefix + entry.name);
        QVERIFY2(!entry.path.contains(QLatin1String("//")), qPrintable(entry.path));
        if (entry.name == expectedEntry) {
            found = true;
            QVERIFY(entry.isDir);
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
    QTest::newRow("directory 0700, type bits ignored") << long(040700) << "rwx------";
    QTest::newRow("setuid and sticky not shown") << long(07777) << "rwxrwxrwx";
}

void TestSftpClient::formatPermissions()
{
    QFETCH(long, mode);
    QFETCH(QString, text);
    SftpClient client(static_cast<LIBSSH2_SESSION *>(nullptr));
    QCOMPARE(client.formatPermissions(mode), text);
}

void TestSftpClient::formatMTime()
{
    SftpClient client(static_cast<LIBSSH2_SESSION *>(nullptr));
    QCOMPARE(client.formatMTime(0), QString());
    QCOMPARE(client.formatMTime(-5), QString());
    const long when = 1700000000;
    QCOMPARE(client.formatMTime(when),
             QDateTime::fromSecsSinceEpoch(when).toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}

void TestSftpClient::transfersKeepContent_data()
{
    QTest::addColumn<qint64>("size");
    QTest::newRow("empty") << qint64(0);
    QTest::newRow("one byte") << qint64(1);
    QTest::newRow("exactly one block") << qint64(32768);
    QTest::newRow("blocks and a rest") << qint64(5 * 1024 * 1024 + 123);
}

void TestSftpClient::transfersKeepContent()
{
    QFETCH(qint64, size);
    auto connection = connect();
    QVERIFY(connection);
    SftpClient &client = *connection->client;
    QVERIFY(client.mkdir(m_remoteDir));

    const QString source = m_localDir->filePath(QStringLiteral("source.bin"));
    QVERIFY(SftpTest::writeRandomFile(source, size));
    const QString remote = m_remoteDir + QStringLiteral("/copy.bin");

    qint64 lastSent = 0;
    qint64 uploadTotal = -2;
    QVERIFY(client.uploadFile(source, remote, [&](qint64 sent, qint64 total) {
        QVERIFY(sent > lastSent || sent == total);
        lastSent = sent;
        uploadTotal = total;
    }));
    QCOMPARE(lastSent, size);
    if (size > 0)
        QCOMPARE(uploadTotal, size);
    QCOMPARE(SftpTest::sha256Of(remote), SftpTest::sha256Of(source));
    QCOMPARE(client.fileSize(remote), size);

    const QString target = m_localDir->filePath(QStringLiteral("back.bin"));
    qint64 received = 0;
    QVERIFY(client.downloadFile(remote, target, [&](qint64 done, qint64 total) {
        received = done;
        QCOMPARE(total, size);
    }));
    QCOMPARE(received, size);
    QCOMPARE(SftpTest::sha256Of(target), SftpTest::sha256Of(source));
}

void TestSftpClient::mkdirAndStat()
{
    auto connection = connect();
    QVERIFY(connection);
    SftpClient &client = *connection->client;
    QVERIFY(!client.dirExists(m_remoteDir));
    QVERIFY(client.mkdir(m_remoteDir));
    QVERIFY(client.dirExists(m_remoteDir));
    QVERIFY(client.fileExists(m_remoteDir));
    // An existing folder is fine and says nothing.
    QVERIFY(client.mkdir(m_remoteDir));
    QVERIFY(client.mkdir(m_remoteDir + QLatin1Char('/')));

    // Only the last level is created.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("mkdir failed")));
    QVERIFY(!client.mkdir(m_remoteDir + QStringLiteral("/x/y")));
    QVERIFY(!client.dirExists(m_remoteDir + QStringLiteral("/x")));
    QCOMPARE(client.fileSize(m_remoteDir + QStringLiteral("/none")), qint64(-1));
    QVERIFY(!client.fileExists(m_remoteDir + QStringLiteral("/none")));
}

void TestSftpClient::downloadChunkReadsOneBlock()
{
    auto connection = connect();
    QVERIFY(connection);
    QVERIFY(connection->client->mkdir(m_remoteDir));
    const QString remote = m_remoteDir + QStringLiteral("/chunk.txt");
    QVERIFY(SftpTest::writeFile(m_localDir->filePath(QStringLiteral("c")), "0123456789"));
    QVERIFY(connection->client->uploadFile(m_localDir->filePath(QStringLiteral("c")), remote, {}));

    QByteArray out;
    QVERIFY(connection->client->downloadChunk(remote, 3, 4, out));
    QCOMPARE(out, QByteArray("3456"));
    QVERIFY(connection->client->downloadChunk(remote, 8, 100, out));
    QCOMPARE(out, QByteArray("89"));
    QVERIFY(!connection->client->downloadChunk(m_remoteDir + QStringLiteral("/none"), 0, 4, out));
}

void TestSftpClient::failedDownloadKeepsNoFileAndOldCopy()
{
    auto connection = connect();
    QVERIFY(connection);
    const QString fresh = m_localDir->filePath(QStringLiteral("fresh.txt"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("open failed")));
    QVERIFY(!connection->client->downloadFile(m_remoteDir + QStringLiteral("/none"), fresh, {}));
    QVERIFY(!QFile::exists(fresh));
}

void TestSftpClient::abortStopsDownloadAndLaterUploads()
{
    auto connection = connect();
    QVERIFY(connection);
    SftpClient &client = *connection->client;
    QVERIFY(client.mkdir(m_remoteDir));
    const QString source = m_localDir->filePath(QStringLiteral("big.bin"));
    QVERIFY(SftpTest::writeRandomFile(source, 8 * 1024 * 1024));
    const QString remote = m_remoteDir + QStringLiteral("/big.bin");
    QVERIFY(client.uploadFile(source, remote, {}));

    // An earlier copy of the target survives an interrupted download untouched.
    const QString target = m_localDir->filePath(QStringLiteral("target.bin"));
    QVERIFY(SftpTest::writeFile(target, "earlier copy"));
    qint64 received = 0;
    QVERIFY(!client.downloadFile(remote, target, [&](qint64 done, qint64) {
        received = done;
        if (done >= 1024 * 1024)
            client.abort();
    }));
    QVERIFY(received >= 1024 * 1024);
    QVERIFY(received < 8 * 1024 * 1024);
    QFile earlier(target);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("earlier copy"));
    QCOMPARE(QDir(m_localDir->path()).entryList(QDir::Files).size(), 2); // no leftover temporary file

    QTest::ignoreMessage(QtWarningMsg, "Cannot upload: SFTP client is invalid or aborted!");
    QVERIFY(!client.uploadFile(source, m_remoteDir + QStringLiteral("/again.bin"), {}));
    QVERIFY(!client.downloadFile(remote, m_localDir->filePath(QStringLiteral("again.bin")), {}));
    QVERIFY(!QFile::exists(m_localDir->filePath(QStringLiteral("again.bin"))));
}

void TestSftpClient::uploadReplacesTargetOnlyWhenComplete_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("complete") << "complete";
    QTest::newRow("cancelled halfway") << "cancelled";
    QTest::newRow("neither folder nor file writable") << "refused";
    QTest::newRow("only the file writable, written in place") << "in place";
    QTest::newRow("target is a folder") << "folder";
}

void TestSftpClient::uploadReplacesTargetOnlyWhenComplete()
{
    QFETCH(QString, ending);
    auto connection = connect();
    QVERIFY(connection);
    SftpClient &client = *connection->client;
    QVERIFY(client.mkdir(m_remoteDir));
    const QString source = m_localDir->filePath(QStringLiteral("new.bin"));
    QVERIFY(SftpTest::writeRandomFile(source, 8 * 1024 * 1024));
    const QString target = m_remoteDir + QStringLiteral("/target.bin");
    if (ending == QLatin1String("folder")) {
        QVERIFY(client.mkdir(target));
    } else {
        QVERIFY(SftpTest::writeFile(target, "earlier copy"));
        const QFileDevice::Permissions mode = ending == QLatin1String("refused")
            ? QFileDevice::ReadOwner : QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        QVERIFY(QFile::setPermissions(target, mode));
        QVERIFY(SftpTest::giveToAccount(target, SshServer::user()));
    }
    const bool folderLocked = ending == QLatin1String("refused") || ending == QLatin1String("in place");
    if (folderLocked)
        QVERIFY(QFile::setPermissions(m_remoteDir, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    auto writable = qScopeGuard([this] {
        QFile::setPermissions(m_remoteDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });

    if (ending == QLatin1String("folder"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("upload target is a folder")));
    if (folderLocked)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("writing it in place")));
    qint64 sent = 0;
    const bool ok = client.uploadFile(source, target, [&](qint64 done, qint64) {
        sent = done;
        if (ending == QLatin1String("cancelled") && done >= 1024 * 1024)
            client.abort();
    });
    QCOMPARE(ok, ending == QLatin1String("complete") || ending == QLatin1String("in place"));
    if (ok) {
        QCOMPARE(SftpTest::sha256Of(target), SftpTest::sha256Of(source));
        // The replaced file keeps the earlier copy's permissions.
        QCOMPARE(QFileInfo(target).permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    } else if (ending == QLatin1String("folder")) {
        QVERIFY(QFileInfo(target).isDir());
    } else {
        if (ending == QLatin1String("cancelled"))
            QVERIFY(sent >= 1024 * 1024 && sent < 8 * 1024 * 1024);
        QFile earlier(target);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier copy"));
    }
    // Neither the temporary file nor the set-aside earlier copy stays behind.
    const QStringList left = QDir(m_remoteDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QCOMPARE(left, QStringList{QStringLiteral("target.bin")});
}

VELMO_TEST_MAIN(TestSftpClient)
#include "tst_sftpclient.moc"
