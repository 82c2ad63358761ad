// Listings from a scripted SFTP server whose entry names try to leave the download folder.
#include "SftpClient.h"
#include "SftpDialog.h"
#include "SftpTestUtil.h"
#include "TestMain.h"
#include "WorkerHarness.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeView>

class TestSftpHostile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void safeEntryNames_data();
    void safeEntryNames();
    void listingLeavesOutUnsafeNames();
    void folderDownloadStaysInside();
    void dialogShowsSkippedNames();

private:
    std::unique_ptr<WorkerHarness> readyWorker();

    QProcess m_server;
    quint16 m_port = 0;
};

void TestSftpHostile::initTestCase()
{
    const QString script = QStringLiteral(VELMO_SFTP_TEST_DIR "/hostile_sftp_server.py");
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.start(QStringLiteral("/usr/bin/python3"), {script});
    QVERIFY2(m_server.waitForStarted(10000), qPrintable(m_server.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(m_server.canReadLine(), 20000);
    const QList<QByteArray> fields = m_server.readLine().trimmed().split(' ');
    QCOMPARE(fields.size(), 2);
    m_port = quint16(fields.at(0).toUInt());
    QVERIFY(m_port > 0);
    QVERIFY(SftpTest::trustHost(QStringLiteral("127.0.0.1"), QString::fromLatin1(fields.at(1))));
}

void TestSftpHostile::cleanupTestCase()
{
    m_server.closeWriteChannel();
    if (!m_server.waitForFinished(5000)) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

std::unique_ptr<WorkerHarness> TestSftpHostile::readyWorker()
{
    SshConfig config;
    config.host = QStringLiteral("127.0.0.1");
    config.port = m_port;
    config.user = QStringLiteral("tester");
    config.password = QStringLiteral("secret");
    auto harness = std::make_unique<WorkerHarness>(config);
    harness->init();
    if (!QTest::qWaitFor([&] { return harness->ready || !harness->initFailure.isEmpty(); }, 20000)
        || !harness->ready)
        return nullptr;
    return harness;
}

void TestSftpHostile::safeEntryNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << QByteArray("report.txt") << true;
    QTest::newRow("leading dot") << QByteArray(".bashrc") << true;
    QTest::newRow("three dots") << QByteArray("...") << true;
    QTest::newRow("utf-8") << QByteArray("报告.txt") << true;
    QTest::newRow("backslash") << QByteArray("a\\b") << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("dot") << QByteArray(".") << false;
    QTest::newRow("dot dot") << QByteArray("..") << false;
    QTest::newRow("parent path") << QByteArray("../x") << false;
    QTest::newRow("inner slash") << QByteArray("a/b") << false;
    QTest::newRow("absolute") << QByteArray("/etc/passwd") << false;
    QTest::newRow("nul") << QByteArray("a\0b", 3) << false;
    QTest::newRow("control") << QByteArray("a\x01") << false;
    QTest::newRow("newline") << QByteArray("a\nb") << false;
    QTest::newRow("delete") << QByteArray("a\x7f") << false;
}

void TestSftpHostile::safeEntryNames()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, safe);
    QCOMPARE(SftpClient::isSafeEntryName(name), safe);
}

void TestSftpHostile::listingLeavesOutUnsafeNames()
{
    auto harness = readyWorker();
    QVERIFY(harness);
    harness->call("listDir", Q_ARG(QString, QStringLiteral("/hostile")));
    QTRY_COMPARE_WITH_TIMEOUT(harness->listings.size(), 1, 20000);

    QStringList names;
    for (const RemoteFileInfo &entry : harness->listings.first().second)
        names << entry.name;
    QCOMPARE(names, (QStringList{QStringLiteral("good.txt"), QStringLiteral("sub")}));

    // Reported with their control characters made visible, so the status log stays one line each.
    QCOMPARE(harness->skipped.size(), 1);
    const QString report = harness->skipped.first();
    QVERIFY(report.startsWith(QStringLiteral("/hostile:")));
    for (const char *shown : {"../escape.txt", "a/b.txt", "/tmp/velmo-absolute.txt", "ctl\\x01name.txt",
                              "nul\\x00name.txt", "del\\x7fname.txt", "line\\x0abreak.txt"})
        QVERIFY2(report.contains(QString::fromUtf8(shown)), shown);
    QVERIFY(!report.contains(QLatin1Char('\n')));
}

void TestSftpHostile::folderDownloadStaysInside()
{
    auto harness = readyWorker();
    QVERIFY(harness);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString target = root.filePath(QStringLiteral("chosen/hostile"));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/velmo-absolute.txt")));

    harness->call("downloadDir", Q_ARG(int, 2), Q_ARG(QString, QStringLiteral("/hostile")), Q_ARG(QString, target));
    QTRY_VERIFY_WITH_TIMEOUT(harness->finishedEvent(2), 20000);
    QVERIFY(harness->finishedEvent(2)->ok);

    QStringList found;
    QDirIterator it(root.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(root.path()).relativeFilePath(it.next());
    found.sort();
    QCOMPARE(found, (QStringList{QStringLiteral("chosen"), QStringLiteral("chosen/hostile"),
                                 QStringLiteral("chosen/hostile/good.txt"), QStringLiteral("chosen/hostile/sub"),
                                 QStringLiteral("chosen/hostile/sub/emptydir"),
                                 QStringLiteral("chosen/hostile/sub/inner.txt")}));
    QFile good(target + QStringLiteral("/good.txt"));
    QVERIFY(good.open(QIODevice::ReadOnly));
    QCOMPARE(good.readAll(), QByteArray("good content\n"));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/velmo-absolute.txt")));
    QVERIFY(harness->skipped.size() >= 2); // the folder and its sub-folder each had unsafe names
}

void TestSftpHostile::dialogShowsSkippedNames()
{
    SshConfig config;
    config.host = QStringLiteral("127.0.0.1");
    config.port = m_port;
    config.user = QStringLiteral("tester");
    config.password = QStringLiteral("secret");
    SftpDialog dialog(nullptr, QStringLiteral("hostile"), config);
    dialog.show();
    // The server starts the account in /hostile, so the first listing already carries the names.
    auto *log = dialog.findChild<QTextEdit *>();
    QVERIFY(log);
    QTRY_VERIFY_WITH_TIMEOUT(log->toPlainText().contains(QStringLiteral("已跳过不安全的远程文件名（/hostile）")), 20000);
    QVERIFY(log->toPlainText().contains(QStringLiteral("../escape.txt")));
    QVERIFY(log->toPlainText().contains(QStringLiteral("ctl\\x01name.txt")));
    QTreeView *remote = dialog.findChildren<QTreeView *>().value(1);
    QVERIFY(remote);
    QTRY_COMPARE_WITH_TIMEOUT(remote->model()->rowCount(), 3, 20000); // "..", sub, good.txt
}

VELMO_TEST_MAIN(TestSftpHostile)
#include "tst_sftphostile.moc"
