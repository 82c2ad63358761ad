// SftpWorker on its own thread against a real OpenSSH server: set-up, file and folder
// transfers, ordering, cancellation, host-key question and set-up failures.
#include "LatencyProxy.h"
#include "SftpClient.h"
#include "SftpFileMover.h"
#include "SftpTestUtil.h"
#include "SshServer.h"
#include "TestMain.h"
#include "WorkerHarness.h"

#include <QDirIterator>
#include <QSignalSpy>
#include <QMap>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <memory>

#include <sys/stat.h>

// Each test gets a fresh remote folder under the server account's home and a fresh local temporary
// folder, both made in init and removed in cleanup. The server runs on this machine, so remote
// results are checked with plain file calls on the remote paths. Most tests build their worker
// through readyWorker.
class TestSftpWorker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readyWithInitialDir();
    void fileTransfers();
    void transfersKeepContent_data();
    void transfersKeepContent();
    void uploadReplacesTargetOnlyWhenComplete_data();
    void uploadReplacesTargetOnlyWhenComplete();
    void failingFileRequests();
    void directoryUploadSkipsHidden();
    void emptyDirectoryUpload();
    void directoryUploadSendsEachFolderOnce();
    void directoryDownloadRecreatesTree();
    void treeDownloadFollowsTheWalk_data();
    void treeDownloadFollowsTheWalk();
    void treeDownloadWithFewChannels_data();
    void treeDownloadWithFewChannels();
    void mkdirCreatesWholePath();
    void transfersRunSideBySide();
    void parallelFolderArrivesWhole_data();
    void parallelFolderArrivesWhole();
    void smallFilesPassLargeOnes_data();
    void smallFilesPassLargeOnes();
    void folderUploadOverAnEarlierCopy();
    void cancellingOneLeavesTheOthers_data();
    void cancellingOneLeavesTheOthers();
    void serverWithFewChannels();
    void cancelledUploadLeavesItsChannelUsable();
    void cancelAsUploadIsPlaced();
    void cancelDuringDownload_data();
    void cancelDuringDownload();
    void interruptedTransferResumes_data();
    void interruptedTransferResumes();
    void permissionsRoundTrip_data();
    void permissionsRoundTrip();
    void newEntriesAndLinks();
    void initFailures_data();
    void initFailures();
    void hostKeyQuestion_data();
    void hostKeyQuestion();

private:
    SshConfig config() const;
    // Returns null when set-up fails or times out, so every caller checks the pointer before using
    // it.
    std::unique_ptr<WorkerHarness> readyWorker() { return readyWorker(config()); }
    std::unique_ptr<WorkerHarness> readyWorker(const SshConfig &config);
    // The server's config reached through the proxy, whose port the known hosts then know.
    SshConfig throughProxy(const LatencyProxy &proxy) const;
    // Joins with a slash and no normalising, so a name may hold subfolders such as "a/b/c".
    QString remote(const QString &name) const { return m_remoteDir + QLatin1Char('/') + name; }
    QString local(const QString &name) const { return m_localDir->filePath(name); }

    SshServer m_server;
    // The server's host-key fingerprint, read once and compared with what the host-key question
    // shows.
    QString m_fingerprint;
    // The per-test folder, handed to the server's account so the worker may write inside it.
    QString m_remoteDir;
    // Held by pointer so cleanup can delete the folder before the next init makes a new one.
    std::unique_ptr<QTemporaryDir> m_localDir;
};

void TestSftpWorker::initTestCase()
{
    // Leftover folders from runs that have ended go first, so names made in init start clean.
    SftpTest::removeFoldersOfEndedRuns(QStringLiteral("worker"));
    VELMO_START_SSH_SERVER(m_server);
    // Read once, before any test forgets the known hosts.
    m_fingerprint = m_server.hostKeyFingerprint();
    QVERIFY(!m_fingerprint.isEmpty());
}

void TestSftpWorker::init()
{
    // Known hosts are reset and the server's key trusted again before each test, since
    // hostKeyQuestion forgets them and throughProxy appends entries for proxy ports.
    SftpTest::forgetHosts();
    QVERIFY(m_server.trustHostKey());
    m_remoteDir = SshServer::userHome() + QLatin1Char('/') + SftpTest::uniqueName(QStringLiteral("worker"));
    QVERIFY(QDir().mkpath(m_remoteDir));
    // The folder is made by the test's own user and then handed to the account the worker logs in
    // as.
    QVERIFY(SftpTest::giveToAccount(m_remoteDir, SshServer::user()));
    m_localDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_localDir->isValid());
}

void TestSftpWorker::cleanup()
{
    // The local folder goes first; the remote one goes through the helper, which must succeed or
    // the test fails.
    m_localDir.reset();
    QVERIFY(SftpTest::removeRemoteFolder(m_remoteDir));
}

SshConfig TestSftpWorker::config() const
{
    return sshServerConfig(m_server);
}

SshConfig TestSftpWorker::throughProxy(const LatencyProxy &proxy) const
{
    // Entries in known_hosts are keyed by "[host]:port", so the server's key is appended again
    // under the proxy's port; without it set-up through the proxy would stop at a host-key
    // question.
    QFile knownHosts(QDir::homePath() + QStringLiteral("/.ssh/known_hosts"));
    if (!knownHosts.open(QIODevice::Append))
        qWarning() << "cannot add the proxy to" << knownHosts.fileName();
    knownHosts.write(QStringLiteral("[%1]:%2 ").arg(SshServer::host()).arg(proxy.port()).toUtf8()
                     + m_server.publicHostKey() + '\n');
    // Only the port changes; the host stays the server's, so the worker connects to the proxy.
    SshConfig viaProxy = config();
    viaProxy.port = proxy.port();
    return viaProxy;
}

std::unique_ptr<WorkerHarness> TestSftpWorker::readyWorker(const SshConfig &config)
{
    auto harness = std::make_unique<WorkerHarness>(config);
    harness->init();
    // Waits up to 20 s for either outcome; a failure is logged with its reason so the caller's
    // check on null has context.
    if (!QTest::qWaitFor([&] { return harness->ready || !harness->initFailure.isEmpty(); }, 20000)
        || !harness->ready)
        qWarning() << "worker failed:" << harness->initFailure;
    return harness->ready ? std::move(harness) : nullptr;
}

void TestSftpWorker::readyWithInitialDir()
{
    auto harness = readyWorker();
    QVERIFY(harness);
    // The folder the server starts the account in, computed on the worker thread.
    QCOMPARE(harness->initialDir, SshServer::userHome());
}

void TestSftpWorker::fileTransfers()
{
    auto harness = readyWorker();
    QVERIFY(harness);
    // 3 MiB plus 17 bytes so the last piece is not a round size; the empty file checks a transfer
    // with nothing to send.
    const qint64 size = 3 * 1024 * 1024 + 17;
    QVERIFY(SftpTest::writeRandomFile(local(QStringLiteral("source.bin")), size));
    QVERIFY(SftpTest::writeFile(local(QStringLiteral("empty.txt")), QByteArray()));

    harness->call("uploadFile", Q_ARG(int, 2), Q_ARG(QString, local(QStringLiteral("source.bin"))),
                  Q_ARG(QString, remote(QStringLiteral("copy.bin"))));
    harness->call("uploadFile", Q_ARG(int, 3), Q_ARG(QString, local(QStringLiteral("empty.txt"))),
                  Q_ARG(QString, remote(QStringLiteral("empty.txt"))));
    // Transfers run side by side: the copy is fetched once it is there.
    QTRY_VERIFY_WITH_TIMEOUT(harness->finishedEvent(2), 30000);
    // The download is asked for only after the upload has finished, so the remote copy is whole.
    harness->call("downloadFile", Q_ARG(int, 4), Q_ARG(QString, remote(QStringLiteral("copy.bin"))),
                  Q_ARG(QString, local(QStringLiteral("back.bin"))));
    QTRY_VERIFY_WITH_TIMEOUT(harness->finishedEvent(4), 30000);

    // A task's events run Started first, then Progress, then one finished event last; the loop
    // checks each event between the first and the last.
    const QList<WorkerEvent> upload = harness->eventsOf(2);
    QCOMPARE(upload.first().kind, WorkerEvent::Started);
    // The title is a fixed prefix followed by the file's bare name, not its path.
    QCOMPARE(upload.first().text, QStringLiteral("上传 source.bin"));
    qint64 last = 0;
    // Progress never falls, always carries the file's size as total, and its last value is the
    // whole size.
    for (int i = 1; i < upload.size() - 1; ++i) {
        QCOMPARE(upload.at(i).kind, WorkerEvent::Progress);
        QCOMPARE(upload.at(i).total, size);
        QVERIFY(upload.at(i).done >= last);
        last = upload.at(i).done;
    }
    QCOMPARE(last, size);
    QVERIFY(upload.last().ok);
    // A successful finish carries empty text.
    QCOMPARE(upload.last().text, QString());

    const QList<WorkerEvent> empty = harness->eventsOf(3);
    QCOMPARE(empty.size(), 2); // started and finished, no progress
    QVERIFY(empty.last().ok);
    QVERIFY(QFileInfo::exists(remote(QStringLiteral("empty.txt"))));

    const QList<WorkerEvent> download = harness->eventsOf(4);
    QCOMPARE(download.first().text, QStringLiteral("下载 copy.bin"));
    // The event before the finished one is the last progress, which must cover all 3145745 bytes.
    QCOMPARE(download.at(download.size() - 2).done, size);
    QCOMPARE(download.at(download.size() - 2).total, size);
    QVERIFY(download.last().ok);
    // The round trip and the remote copy both match the source by checksum.
    QCOMPARE(SftpTest::sha256Of(local(QStringLiteral("back.bin"))), SftpTest::sha256Of(local(QStringLiteral("source.bin"))));
    QCOMPARE(SftpTest::sha256Of(remote(QStringLiteral("copy.bin"))), SftpTest::sha256Of(local(QStringLiteral("source.bin"))));
}

void TestSftpWorker::transfersKeepContent_data()
{
    // Edge sizes: nothing, a single byte, 32768 bytes, and 5 MiB plus 123, which leaves a partial
    // piece at the end.
    QTest::addColumn<qint64>("size");
    QTest::newRow("empty") << qint64(0);
    QTest::newRow("one byte") << qint64(1);
    QTest::newRow("exactly one block") << qint64(32768);
    QTest::newRow("blocks and a rest") << qint64(5 * 1024 * 1024 + 123);
}

void TestSftpWorker::transfersKeepContent()
{
    QFETCH(qint64, size);
    auto harness = readyWorker();
    QVERIFY(harness);
    QVERIFY(SftpTest::writeRandomFile(local(QStringLiteral("source.bin")), size));
    harness->call("uploadFile", Q_ARG(int, 2), Q_ARG(QString, local(QStringLiteral("source.bin"))),
                  Q_ARG(QString, remote(QStringLiteral("copy.bin"))));
    QTRY_VERIFY_WITH_TIMEOUT(harness->finishedEvent(2), 30000);
    harness->call("downloadFile", Q_ARG(int, 3), Q_ARG(QString, remote(QStringLiteral("copy.bin"))),
                  Q_ARG(QString, local(QStringLiteral("back.bin"))));
    QTRY_VERIFY_WITH_TIMEOUT(harness->finishedEvent(3), 30000);

    // Each way: rising progress against the file's size, ending at all of it.
    for (int taskId : {2, 3}) {
        const QList<WorkerEvent> events = harness->eventsOf(taskId);
        QVERIFY2(events.last().ok, qPrintable(events.last().text));
        // For the empty row no progress event need come; last then stays 0, which still equals
        // size 0.
        qint64 last = 0;
        for (const WorkerEvent &event : events) {
            if (event.kind != WorkerEvent::Progress)
                continue;
            QCOMPARE(event.total, size);
            QVERIFY(event.done >= last);
            last = event.done;
        }
        QCOMPARE(last, size);
    }
    // The remote size is checked apart from the checksum, so a copy with extra bytes at its end
    // also fails.
    QCOMPARE(QFileInfo(remote(QStringLiteral("copy.bin"))).size(), size);
    QCOMPARE(SftpTest::sha256Of(remote(QStringLiteral("copy.bin"))), SftpTest::sha256Of(local(QStringLiteral("source.bin"))));
    QCOMPARE(SftpTest::sha256Of(local(QStringLiteral("back.bin"))), SftpTest::sha256Of(local(QStringLiteral("source.bin"))));
}

void TestSftpWorker::uploadReplacesTargetOnlyWhenComplete_data()
{
    // Each row names how the upload over an existing target should end.
    QTest::addColumn<QString>("ending");
    QTest::newRow("complete") << "complete";
    QTest::newRow("cancelled halfway") << "cancelled";
    QTest::newRow("neither folder nor file writable") << "refused";
    QTest::newRow("only the file writable, written in place") << "in place";
    QTest::newRow("target is a folder") << "folder";
}

void TestSftpWorker::uploadReplacesTargetOnlyWhenComplete()
{
    QFETCH(QString, ending);
    auto harness = readyWorker();
    QVERIFY(harness);
    const QString source = local(QStringLiteral("new.bin"));
    QVERIFY(SftpTest::writeRandomFile(source, 8 * 1024 * 1024));
    const QString target = remote(QStringLiteral("target.bin"));
    // In the folder row the target is a folder the account owns, so nothing may replace it.
    if (ending == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(target));
        QVERIFY(SftpTest::giveToAccount(target, SshServer::user()));
    } else {
        QVERIFY(SftpTest::writeFile(target, "earlier copy"));
        // The refused row leaves the earlier file readable only; every other row leaves it
        // writable by its owner.
        const QFileDevice::Permissions mode = ending == QLatin1String("refused")
            ? QFileDevice::ReadOwner : QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        QVERIFY(QFile::setPermissions(target, mode));
        QVERIFY(SftpTest::giveToAccount(target, SshServer::user()));
    }
    // For refused and in place the folder loses its write bit, so nothing new can be made beside
    // the target; in place still succeeds because the file itself stays writable.
    const bool folderLocked = ending == QLatin1String("refused") || ending == QLatin1String("in place");
    if (folderLocked)
        QVERIFY(QFile::setPermissions(m_remoteDir, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Restores the folder's write bit when the test ends, even after an early failed check, so
    // cleanup can remove it.
    auto writable = qScopeGuard([this] {
        QFile::setPermissions(m_remoteDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });

    // The user agrees to replace what is there.
    SftpWorker *worker = harness->worker;
    QStringList asked;
    // The direct connection answers in the thread that emits the question, so the collision is
    // settled without the test's event loop.
    connect(worker, &SftpWorker::collision, worker, [worker, &asked](int taskId, const QString &path) {
        asked.append(path);
        worker->answerCollision(taskId, path, SftpWorker::Overwrite);
    }, Qt::DirectConnection);
    qint64 sent = 0;
    // Cancels once 1 MiB of the 8 MiB has gone, so the cancel lands midway; sent keeps the last
    // amount reported.
    harness->onProgress = [&](int taskId, qint64 done) {
        sent = done;
        if (ending == QLatin1String("cancelled") && done >= 1024 * 1024)
            worker->cancelTask(taskId);
    };
    harness->call("uploadFile", Q_ARG(int, 2), Q_ARG(QString, source), Q_ARG(QString, target));
    QTRY_VERIFY_WITH_TIMEOUT(harness->finishedEvent(2), 30000);
    const bool ok = harness->finishedEvent(2)->ok;
    // Only the complete and in-place rows succeed.
    QCOMPARE(ok, ending == QLatin1String("complete") || ending == QLatin1String("in place"));
    // Every row, the folder one included, asks exactly once, about the target path.
    QCOMPARE(asked, QStringList{target});
    if (ok) {
        QCOMPARE(SftpTest::sha256Of(target), SftpTest::sha256Of(source));
        // The replaced file keeps the earlier copy's permissions.
        QCOMPARE(QFileInfo(target).permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    } else if (ending == QLatin1String("folder")) {
        QVERIFY(QFileInfo(target).isDir());
    } else {
        if (ending == QLatin1String("cancelled")) {
            QCOMPARE(harness->finishedEvent(2)->text, QStringLiteral("已取消"));
            // A sent amount between 1 MiB and 8 MiB shows the cancel came after some data moved
            // and before all of it had.
            QVERIFY(sent >= 1024 * 1024 && sent < 8 * 1024 * 1024);
        }
        // Cancelled and refused uploads leave the earlier content as it was.
        QFile earlier(target);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier copy"));
    }
    // No part file stays behind (a cancelled one is removed by a request sent as it stops).
    QTRY_COMPARE_WITH_TIMEOUT(QDir(m_remoteDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                              QStringList{QStringLiteral("target.bin")}, 20000);
}

// Three requests that fail before any data moves: a folder given to uploadFile, a missing remote
// file, and a missing local folder given to uploadDir.
void TestSftpWorker::failingFileRequests()
{
    auto harness = readyWorker();
    QVERIFY(harness);
    QVERIFY(QDir().mkpath(local(QStringLiteral("folder"))));

    harness->call("uploadFile", Q_ARG(int, 2), Q_ARG(QString, local(QStringLiteral("folder"))),
                  Q_ARG(QString, remote(QStringLiteral("folder"))));
    harness->call("downloadFile", Q_ARG(int, 3), Q_ARG(QString, remote(QStringLiteral("missing.txt"))),
                  Q_ARG(QString, local(QStringLiteral("missing.txt"))));
    harness->call("uploadDir", Q_ARG(int, 4), Q_ARG(QString, local(QStringLiteral("nothere"))),
                  Q_ARG(QString, remote(QStringLiteral("nothere"))));
    // Only task 4 is waited for; tasks 2 and 3 are read right after, so they are expected to have
    // finished by then.
    QTRY_VERIFY_WITH_TIMEOUT(harness->finishedEvent(4), 20000);

    // A folder given as a file: the bare name as title and a clear reason.
    QCOMPARE(harness->eventsOf(2).first().text, QStringLiteral("folder"));
    QCOMPARE(harness->finishedEvent(2)->text, QStringLiteral("本地文件不存在"));
    QCOMPARE(harness->finishedEvent(3)->text, QStringLiteral("下载失败"));
    QVERIFY(!QFileInfo::exists(local(QStringLiteral("missing.txt"))));
    // Neither the file nor its part path is left after the failed download.
    QVERIFY(!QFileInfo::exists(SftpFileMover::partPath(local(QStringLiteral("missing.txt")))));
    QCOMPARE(harness->eventsOf(4).first().text, QStringLiteral("上传目录 nothere"));
    QCOMPARE(harness->finishedEvent(4)->text, QStringLiteral("本地目录不存在"));
}

void TestSftpWorker::directoryUploadSkipsHidden()
{
    auto harness = readyWorker();
    QVERIFY(harness);
    const QString tree = local(QStringLiteral("tree"));
    // Visible files at three depths, an empty folder, and a hidden file and hidden folder that
    // must not be sent.
    QVERIFY(QDir().mkpath(tree + QStringLiteral("/sub/deeper")));
    QVERIFY(QDir().mkpath(tree + QStringLiteral("/.hiddendir")));
    QVERIFY(QDir().mkpath(tree + QStringLiteral("/emptysub")));
    QVERIFY(SftpTest::writeRandomFile(tree + QStringLiteral("/a.bin"), 100000));
    QVERIFY(SftpTest::writeRandomFile(tree + QStringLiteral("/sub/b.bin"), 70000));
    QVERIFY(SftpTest::writeRandomFile(tree + QStringLiteral("/sub/deeper/c.bin"), 5));
    QVERIFY(SftpTest::writeFile(tree + QStringLiteral("/.hidden"), "secret"));
    QVERIFY(SftpTest::writeFile(tree + QStringLiteral("/.hiddendir/x"), "secret"));

    harness->call("uploadDir", Q_ARG(int, 7), Q_ARG(QString, tree), Q_ARG(QString, remote(QStringLiteral("up"))));
    QTRY_VERIFY_WITH_TIMEOUT(harness->finishedEvent(7), 30000);
    QVERIFY(harness->finishedEvent(7)->ok);

    const QList<WorkerEvent> events = harness->eventsOf(7);
    QCOMPARE(events.first().text, QStringLiteral("上传目录 tree"));
    // Only the visible files count: 100000 + 70000 + 5 = 170005; the hidden files' 12 bytes must
    // stay out of both done and total.
    const qint64 total = 100000 + 70000 + 5;
    const WorkerEvent &lastProgress = events.at(events.size() - 2);
    QCOMPARE(lastProgress.done, total);
    QCOMPARE(lastProgress.total, total);
    for (const WorkerEvent &event : events) {
        if (event.kind == WorkerEvent::Progress)
            QVERIFY(event.done <= total);
    }

    const QString up = remote(QStringLiteral("up"));
    QCOMPARE(SftpTest::sha256Of(up + QStringLiteral("/a.bin")), SftpTest::sha256Of(tree + QStringLiteral("/a.bin")));
    QCOMPARE(SftpTest::sha256Of(up + QStringLiteral("/sub/b.bin")), SftpTest::sha256Of(tree + QStringLiteral("/sub/b.bin")));
    QCOMPARE(SftpTest::sha256Of(up + QStringLiteral("/sub/deeper/c.bin")),
             SftpTest::sha256Of(tree + QStringLiteral("/sub/deeper/c.bin")));
    // An empty folder is still made on the server.
    QVERIFY(QFileInfo(up + QStringLiteral("/emptysub")).isDir());
    QVERIFY(!QFileInfo::exists(up + QStringLiteral("/.hidden")));
    QVERIFY(!QFileInfo::exists(up + QStringLiteral("/.hiddendir")));
}

// A folder holding only an empty file still finishes with a progress event, whose total is 0, just
// before the end.
void TestSftpWorker::emptyDirectoryUpload()
{
    auto harness = readyWorker();
    QVERIFY(harness);
    const QString tree = local(QStringLiteral("zero"));
    QVERIFY(QDir().mkpath(tree));
    QVERIFY(SftpTest::writeFile(tree + QStringLiteral("/nothing.txt"), QByteArray()));

    harness->call("uploadDir", Q_ARG(int, 2), Q_ARG(QString, tree), Q_ARG(QString, remote(QStringLiteral("zero"))));
    QTRY_VERIFY_WITH_TIMEOUT(harness->finishedEvent(2), 20000);
    QVERIFY(harness->finishedEvent(2)->ok);
    const QList<WorkerEvent> events = harness->eventsOf(2);
    QCOMPARE(events.at(events.size() - 2).kind, WorkerEvent::Progress);
    QCOMPARE(events.at(events.size() - 2).total, qint64(0));
    QVERIFY(QFileInfo::exists(remote(QStringLiteral("zero/nothing.txt"))));
}

void TestSftpWorker::directoryUploadSendsEachFolderOnce()
{
    auto harness = readyWorker();
    QVERIFY(harness);
    // Links back to the folder itself and to its parent would loop; a link to a folder outside
    // is sent like a folder, a second link to the same one is not.
    const QString tree = local(QStringLiteral("links"));
    const QString outside = local(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(tree + QStringLiteral("/sub")));
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(SftpTest::writeFile(tree + QStringLiteral("/sub/f.txt"), "f"));
    QVERIFY(SftpTest::writeFile(outside + QStringLiteral("/o.txt"), "o"));
    QVERIFY(QFile::link(tree, tree + QStringLiteral("/sub/up")));
    QVERIFY(QFile::link(tree + QStringLiteral("/sub"), tree + QStringLiteral("/sub/self")));
    QVERIFY(QFile::link(outside, tree + QStringLiteral("/ext")));
    QVERIFY(QFile::link(outside, tree + QStringLiteral("/sub/ext-again")));

    // One warning for each skipped link: sub/up, sub/self and sub/ext-again; only ext is followed.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("upload skips a link")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("upload skips a link")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("upload skips a link")));
    harness->call("uploadDir", Q_ARG(int, 3), Q_ARG(QString, tree), Q_ARG(QString, remote(QStringLiteral("links"))));
    QTRY_VERIFY_WITH_TIMEOUT(harness->finishedEvent(3), 30000);
    QVERIFY(harness->finishedEvent(3)->ok);

    QStringList sent;
    const QString up = remote(QStringLiteral("links"));
    // Walks the result without following links and sorts it, so the order of upload does not
    // matter.
    QDirIterator it(up, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        sent << QDir(up).relativeFilePath(it.next());
    sent.sort();
    const QStringList expected{QStringLiteral("ext"), QStringLiteral("ext/o.txt"), QStringLiteral("sub"),
                               QStringLiteral("sub/f.txt")};
    QCOMPARE(sent, expected);
}

void TestSftpWorker::directoryDownloadRecreatesTree()
{
    auto harness = readyWorker();
    QVERIFY(harness);
    const QString tree = remote(QStringLiteral("down"));
    QVERIFY(QDir().mkpath(tree + QStringLiteral("/sub/empty")));
    QVERIFY(QDir().mkpath(tree + QStringLiteral("/emptytop")));
    QVERIFY(SftpTest::writeRandomFile(tree + QStringLiteral("/one.bin"), 200000));
    QVERIFY(SftpTest::writeRandomFile(tree + QStringLiteral("/sub/two.bin"), 1000));

    // The parent "fetched" does not exist beforehand, so the download must make the whole local
    // path.
    const QString target = local(QStringLiteral("fetched/down"));
    harness->call("downloadDir", Q_ARG(int, 5), Q_ARG(QString, tree), Q_ARG(QString, target));
    QTRY_VERIFY_WITH_TIMEOUT(harness->finishedEvent(5), 30000);
    QVERIFY(harness->finishedEvent(5)->ok);

    const QList<WorkerEvent> events = harness->eventsOf(5);
    QCOMPARE(events.first().text, QStringLiteral("下载文件夹 down"));
    // The two files give 200000 + 1000 = 201000 bytes, both as last progress and as total.
    QCOMPARE(events.at(events.size() - 2).done, qint64(201000));
    QCOMPARE(events.at(events.size() - 2).total, qint64(201000));
    QCOMPARE(SftpTest::sha256Of(target + QStringLiteral("/one.bin")), SftpTest::sha256Of(tree + QStringLiteral("/one.bin")));
    QCOMPARE(SftpTest::sha256Of(target + QStringLiteral("/sub/two.bin")),
             SftpTest::sha256Of(tree + QStringLiteral("/sub/two.bin")));
    // Empty folders at both levels are made locally too.
    QVERIFY(QFileInfo(target + QStringLiteral("/sub/empty")).isDir());
    QVERIFY(QFileInfo(target + QStringLiteral("/emptytop")).isDir());
}

namespace {

// Builds a tree from lines "d:folder", "f:file" (its path is its content), "l:link>target" and
// "x:folder" (made, then closed to everyone once the rest is there).
bool buildTree(const QString &root, const QStringList &lines)
{
    // Closed folders are gathered and locked only after every line, so entries listed after them
    // can still be made inside.
    QStringList locked;
    if (!QDir().mkpath(root))
        return false;
    for (const QString &line : lines) {
        // Drops the kind letter and colon; for a link the path still ends in ">target", which is
        // cut off below.
        const QString path = root + QLatin1Char('/') + line.mid(2);
        bool ok = true;
        switch (line.at(0).toLatin1()) {
        case 'd': ok = QDir().mkpath(path); break;
        // The file's parent is made first, and its content is its own relative path, so each file
        // differs from every other.
        case 'f': ok = QDir().mkpath(QFileInfo(path).path()) && SftpTest::writeFile(path, line.mid(2).toUtf8()); break;
        case 'l':
            // The link's target is taken relative to root: "l:to-z>z" makes root/to-z lead to
            // root/z.
            ok = QFile::link(root + QLatin1Char('/') + line.section(QLatin1Char('>'), 1), path.section(QLatin1Char('>'), 0, 0));
            break;
        case 'x': ok = QDir().mkpath(path); locked.append(path); break;
        // An unknown kind letter fails the whole build.
        default: ok = false;
        }
        if (!ok) {
            qWarning() << "cannot make" << line;
            return false;
        }
    }
    for (const QString &path : std::as_const(locked)) {
        // Mode 0 closes the folder to everyone, its owner too.
        if (::chmod(QFile::encodeName(path).constData(), 0) != 0)
            return false;
    }
    return true;
}

// Every file and folder below root, relative to it, sorted.
QStringList entriesBelow(const QString &root)
{
    QStringList found;
    // Hidden and System are included so dot names and special entries are not missed.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(root).relativeFilePath(it.next());
    found.sort();
    return found;
}

// What a walk of root reports as left out, in its order: folders breadth first, names as the
// folder lists them (links to folders followed), up to the first closed folder.
QStringList skippedInWalkOrder(const QString &root)
{
    // Follows the walk the worker is expected to make: a queue of folders taken first in, first
    // out, each listed once.
    QStringList reports;
    QStringList folders{root};
    while (!folders.isEmpty()) {
        const QString folder = folders.takeFirst();
        struct stat info{};
        // A folder with every permission bit clear ends the walk at once; nothing queued behind it
        // is reported.
        if (::stat(QFile::encodeName(folder).constData(), &info) == 0 && (info.st_mode & 0777) == 0)
            break;
        QStringList unsafe;
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        while (it.hasNext()) {
            const QFileInfo entry = it.nextFileInfo();
            const QByteArray raw = QFile::encodeName(entry.fileName());
            // Names the client would refuse are reported in their visible form and never walked;
            // other folders, links to folders included since isDir follows links, join the queue.
            if (!SftpClient::isSafeEntryName(raw))
                unsafe << SftpClient::visibleName(raw);
            else if (entry.isDir())
                folders << entry.filePath();
        }
        if (!unsafe.isEmpty())
            reports << folder + QLatin1Char(':') + unsafe.join(QLatin1Char('|'));
    }
    return reports;
}

QByteArray contentOf(const QString &path)
{
    // Gives an empty array when the file cannot be opened.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestSftpWorker::treeDownloadFollowsTheWalk_data()
{
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<int>("maxDepth");
    QTest::addColumn<int>("maxEntries");
    QTest::addColumn<QString>("error"); // %1: the remote tree
    // The relative paths expected below the local target, sorted as entriesBelow returns them.
    QTest::addColumn<QStringList>("landed");

    // Folders at three levels beside each other, names a local folder cannot take in several
    // of them, a link to a folder of the tree (walked like a folder) and one to a file.
    const QStringList nested{
        QStringLiteral("f:top.txt"), QStringLiteral("d:a/inner/deeper"), QStringLiteral("f:a/a1.txt"),
        QStringLiteral("f:a/bad\x01one"), QStringLiteral("f:a/inner/i.txt"), QStringLiteral("f:a/inner/deeper/d.txt"),
        QStringLiteral("f:a/inner/bad\x7ftwo"), QStringLiteral("d:z/empty"), QStringLiteral("f:z/z.txt"),
        QStringLiteral("f:z/bad\nthree"), QStringLiteral("d:m"), QStringLiteral("f:m/m.txt"),
        QStringLiteral("l:to-z>z"), QStringLiteral("l:to-top>top.txt")};
    // Names with control bytes never arrive, and links arrive as copies of what they lead to: to-z
    // as a folder with z's entries and to-top as a file.
    const QStringList nestedLanded{
        QStringLiteral("a"), QStringLiteral("a/a1.txt"), QStringLiteral("a/inner"), QStringLiteral("a/inner/deeper"),
        QStringLiteral("a/inner/deeper/d.txt"), QStringLiteral("a/inner/i.txt"), QStringLiteral("m"),
        QStringLiteral("m/m.txt"), QStringLiteral("to-top"), QStringLiteral("to-z"), QStringLiteral("to-z/empty"),
        QStringLiteral("to-z/z.txt"), QStringLiteral("top.txt"), QStringLiteral("z"), QStringLiteral("z/empty"),
        QStringLiteral("z/z.txt")};
    // Default limits: the whole tree arrives and no error is expected.
    QTest::newRow("nested folders, links, names left out")
        << nested << SftpWorker::kDefaultMaxDepth << SftpWorker::kDefaultMaxEntries << QString() << nestedLanded;
    // The walk stops at the first closed folder in its order.
    QTest::newRow("closed folders")
        << (nested + QStringList{QStringLiteral("x:m/closed"), QStringLiteral("x:a/inner/deeper/closed-too")})
        << SftpWorker::kDefaultMaxDepth << SftpWorker::kDefaultMaxEntries
        << QStringLiteral("无法完整读取远程文件夹 %1/m/closed，下载已停止") << QStringList();
    // Whichever of the two the walk lists first, nothing listed ahead past the closed one is
    // reported.
    QTest::newRow("closed folder beside an open one")
        << QStringList{QStringLiteral("x:closed"), QStringLiteral("f:open/bad\x02one"), QStringLiteral("f:open/o.txt"),
                       QStringLiteral("f:open/sub/bad\x01two")}
        << SftpWorker::kDefaultMaxDepth << SftpWorker::kDefaultMaxEntries
        << QStringLiteral("无法完整读取远程文件夹 %1/closed，下载已停止") << QStringList();
    // 16 entries are listed in all, the last of them in the walk's last folder.
    QTest::newRow("entry limit in the last folder")
        << nested << SftpWorker::kDefaultMaxDepth << 15 << QStringLiteral("文件夹中的条目超过 15 个，下载已停止")
        << QStringList();
    // With the limit at the count itself the walk completes, so reaching the limit is allowed and
    // only passing it stops.
    QTest::newRow("entry limit exactly reached")
        << nested << SftpWorker::kDefaultMaxDepth << 16 << QString() << nestedLanded;
    // The nested tree goes deeper than two folder levels (a/inner/deeper), so a limit of 2 stops
    // it.
    QTest::newRow("depth limit") << nested << 2 << SftpWorker::kDefaultMaxEntries
                                 << QStringLiteral("文件夹层级超过 2 层，下载已停止") << QStringList();
}

void TestSftpWorker::treeDownloadFollowsTheWalk()
{
    QFETCH(QStringList, tree);
    QFETCH(int, maxDepth);
    QFETCH(int, maxEntries);
    QFETCH(QString, error);
    QFETCH(QStringList, landed);

    const QString source = remote(QStringLiteral("tree"));
    // The tree is built straight in the remote folder, which the test reads with local file calls.
    QVERIFY(buildTree(source, tree));
    // Closed folders open again for the cleanup.
    auto reopen = qScopeGuard([&] {
        for (const QString &line : std::as_const(tree)) {
            if (line.startsWith(QLatin1String("x:")))
                ::chmod(QFile::encodeName(source + QLatin1Char('/') + line.mid(2)).constData(), 0755);
        }
    });
    auto harness = readyWorker();
    QVERIFY(harness);
    // Limits apply to this worker only; rows without a limit pass the worker's own defaults.
    harness->worker->setWalkLimits(maxDepth, maxEntries);
    // Rows whose error holds the limit wording also expect a warning from the worker; the
    // closed-folder rows do not.
    if (error.contains(QLatin1String("超过")))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("folder download stopped at the")));
    const QString target = local(QStringLiteral("fetched/tree"));
    harness->call("downloadDir", Q_ARG(int, 2), Q_ARG(QString, source), Q_ARG(QString, target));
    QTRY_VERIFY_WITH_TIMEOUT(harness->finishedEvent(2), 30000);

    // %1 takes the source path, so the closed-folder row expects the message naming
    // source/m/closed.
    QCOMPARE(harness->finishedEvent(2)->text, error.contains(QLatin1String("%1")) ? error.arg(source) : error);
    QCOMPARE(harness->finishedEvent(2)->ok, error.isEmpty());
    // A walk that stops writes nothing below the chosen folder.
    QCOMPARE(entriesBelow(target), landed);
    // Bytes landed are summed over files only, to-top among them as a copy of top.txt.
    qint64 bytes = 0;
    for (const QString &path : std::as_const(landed)) {
        if (QFileInfo(target + QLatin1Char('/') + path).isFile()) {
            QCOMPARE(contentOf(target + QLatin1Char('/') + path), contentOf(source + QLatin1Char('/') + path));
            bytes += QFileInfo(target + QLatin1Char('/') + path).size();
        }
    }
    // Every folder's names left out are reported once, in the walk's order, up to where it stopped.
    QCOMPARE(harness->skipped, skippedInWalkOrder(source));
    if (error.isEmpty()) {
        // A link to a file counts with the size of the file.
        const QList<WorkerEvent> events = harness->eventsOf(2);
        QCOMPARE(events.at(events.size() - 2).total, bytes);
    }
}

void TestSftpWorker::treeDownloadWithFewChannels_data()
{
    QTest::addColumn<bool>("laneFirst");
    // The walk's channel is the only one left: it closes before the files move, so a lane
    // opens its own then.
    QTest::newRow("walk before any lane") << false;
    // A lane holds the last channel the server allows: the walk lists one folder at a time.
    QTest::newRow("lane holds the last channel") << true;
}

void TestSftpWorker::treeDownloadWithFewChannels()
{
    QFETCH(bool, laneFirst);
    SshServer narrow;
    // As in serverWithFewChannels, the cap is set in a Match block for the test account so it
    // takes effect.
    narrow.setExtraConfig({QStringLiteral("Match User ") + SshServer::user(), QStringLiteral("  MaxSessions 2")});
    VELMO_START_SSH_SERVER(narrow);
    QVERIFY(narrow.trustHostKey());
    const QString source = remote(QStringLiteral("tree"));
    QStringList tree;
    // Three folders each holding sub/f.txt give the walk folders at two levels to list.
    for (const char *folder : {"a", "b", "c"}) {
        tree << QStringLiteral("d:%1/sub").arg(QLatin1String(folder))
             << QStringLiteral("f:%1/sub/f.txt").arg(QLatin1String(folder));
    }
    QVERIFY(buildTree(source, tree));
    QVERIFY(SftpTest::writeFile(remote(QStringLiteral("one.txt")), "one"));

    WorkerHarness harness(sshServerConfig(narrow));
    harness.init();
    QTRY_VERIFY_WITH_TIMEOUT(harness.ready, 20000);
    if (laneFirst) {
        // A single-file download first makes a lane that holds a channel before the folder is
        // asked for.
        harness.call("downloadFile", Q_ARG(int, 1), Q_ARG(QString, remote(QStringLiteral("one.txt"))),
                     Q_ARG(QString, local(QStringLiteral("one.txt"))));
        QTRY_VERIFY_WITH_TIMEOUT(harness.finishedEvent(1), 20000);
        QVERIFY(harness.finishedEvent(1)->ok);
        // Expected only in this row, where the walk finds no channel of its own.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no channel for listing folders")));
    }
    const QString target = local(QStringLiteral("tree"));
    harness.call("downloadDir", Q_ARG(int, 2), Q_ARG(QString, source), Q_ARG(QString, target));
    QTRY_VERIFY_WITH_TIMEOUT(harness.finishedEvent(2), 30000);
    QVERIFY2(harness.finishedEvent(2)->ok, qPrintable(harness.finishedEvent(2)->text));
    // Compared as whole sorted trees, so every folder and file must have arrived.
    QCOMPARE(entriesBelow(target), entriesBelow(source));
}

void TestSftpWorker::mkdirCreatesWholePath()
{
    auto harness = readyWorker();
    QVERIFY(harness);
    // Neither a nor b exists yet, so every level has to be made.
    harness->call("mkdir", Q_ARG(QString, remote(QStringLiteral("a/b/c"))));
    // A listing queued behind it tells when it has run.
    harness->call("listDir", Q_ARG(QString, remote(QStringLiteral("a/b"))));
    QTRY_COMPARE_WITH_TIMEOUT(harness->listings.size(), 1, 20000);
    QCOMPARE(harness->listings.first().first, remote(QStringLiteral("a/b")));
    // Only c is inside a/b.
    QCOMPARE(harness->listings.first().second.size(), 1);
    QCOMPARE(harness->listings.first().second.first().name, QStringLiteral("c"));
    QVERIFY(harness->listings.first().second.first().isDir);

    // Stops at the first level the account may not create.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("mkdir failed")));
    // The worker's message ends at the first level it could not make, not at the full path asked
    // for.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("\\[MKDIR\\] failed at \"/velmo-no-access\"$")));
    harness->call("mkdir", Q_ARG(QString, QStringLiteral("/velmo-no-access/x")));
    // A listing of the root queued behind the mkdir tells when it has run; that makes two listings
    // in all.
    harness->call("listDir", Q_ARG(QString, QStringLiteral("/")));
    QTRY_COMPARE_WITH_TIMEOUT(harness->listings.size(), 2, 20000);
    QVERIFY(!QFileInfo::exists(QStringLiteral("/velmo-no-access")));
}

void TestSftpWorker::transfersRunSideBySide()
{
    auto harness = readyWorker();
    QVERIFY(harness);
    // 48 MiB to download beside five bytes to upload.
    QVERIFY(SftpTest::writeRandomFile(remote(QStringLiteral("large.bin")), 48 * 1024 * 1024));
    QVERIFY(SftpTest::writeFile(local(QStringLiteral("small.txt")), "small"));

    harness->call("downloadFile", Q_ARG(int, 2), Q_ARG(QString, remote(QStringLiteral("large.bin"))),
                  Q_ARG(QString, local(QStringLiteral("large.bin"))));
    harness->call("uploadFile", Q_ARG(int, 3), Q_ARG(QString, local(QStringLiteral("small.txt"))),
                  Q_ARG(QString, remote(QStringLiteral("small.txt"))));
    QTRY_VERIFY_WITH_TIMEOUT(harness->finishedEvent(2) && harness->finishedEvent(3), 60000);
    QVERIFY(harness->finishedEvent(2)->ok);
    QVERIFY(harness->finishedEvent(3)->ok);
    // The small upload does not wait for the large download.
    QVERIFY(harness->indexOf(WorkerEvent::Finished, 3) < harness->indexOf(WorkerEvent::Finished, 2));
    // The large download still arrives whole.
    QCOMPARE(SftpTest::sha256Of(local(QStringLiteral("large.bin"))), SftpTest::sha256Of(remote(QStringLiteral("large.bin"))));
}

namespace {

// Every file below folder, by relative path, with its checksum.
QMap<QString, QByteArray> treeOf(const QString &folder)
{
    // Files only, hidden included; the map sorts by relative path, so two trees compare as a
    // whole.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), SftpTest::sha256Of(path));
    }
    return files;
}

qint64 largeSize(int i)
{
    // large0 gets kSplitFrom added, so it is at least that size; the others are 12 MiB plus their
    // index, e.g. large2 is 12 MiB + 2 bytes.
    return (i == 0 ? SftpFileMover::kSplitFrom : 0) + 12 * 1024 * 1024 + i;
}

// 300 small files in three folders and three large ones at the top.
bool writeMixedTree(const QString &root)
{
    for (int folder = 0; folder < 3; ++folder) {
        const QString sub = root + QStringLiteral("/sub%1").arg(folder);
        if (!QDir().mkpath(sub))
            return false;
        for (int i = 0; i < 100; ++i) {
            // Sizes run from 1 to 4096: i = 0 gives 1, i = 1 gives 98, i = 43 gives 4171 % 4096 +
            // 1 = 76.
            if (!SftpTest::writeRandomFile(sub + QStringLiteral("/f%1.txt").arg(i), 1 + (i * 97) % 4096))
                return false;
        }
    }
    // The first large one is split across the lanes.
    for (int i = 0; i < 3; ++i) {
        if (!SftpTest::writeRandomFile(root + QStringLiteral("/large%1.bin").arg(i), largeSize(i)))
            return false;
    }
    return true;
}

} // namespace

void TestSftpWorker::parallelFolderArrivesWhole_data()
{
    QTest::addColumn<bool>("upload");
    QTest::newRow("upload") << true;
    QTest::newRow("download") << false;
}

void TestSftpWorker::parallelFolderArrivesWhole()
{
    QFETCH(bool, upload);
    auto harness = readyWorker();
    QVERIFY(harness);
    const QString source = upload ? local(QStringLiteral("tree")) : remote(QStringLiteral("tree"));
    const QString target = upload ? remote(QStringLiteral("tree")) : local(QStringLiteral("tree"));
    QVERIFY(writeMixedTree(source));
    // A remote tree made by the test's user is handed to the server's account folder by folder,
    // the root included.
    if (!upload) {
        QDirIterator it(source, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        QVERIFY(SftpTest::giveToAccount(source, SshServer::user()));
        while (it.hasNext())
            QVERIFY(SftpTest::giveToAccount(it.next(), SshServer::user()));
    }
    harness->call(upload ? "uploadDir" : "downloadDir", Q_ARG(int, 2), Q_ARG(QString, source), Q_ARG(QString, target));
    QTRY_VERIFY_WITH_TIMEOUT(harness->finishedEvent(2), 120000);
    QVERIFY2(harness->finishedEvent(2)->ok, qPrintable(harness->finishedEvent(2)->text));
    const QMap<QString, QByteArray> sent = treeOf(source);
    // 300 small files and 3 large ones make 303.
    QCOMPARE(sent.size(), 303);
    QCOMPARE(treeOf(target), sent);

    // One row: its progress only grows and ends at the whole size.
    qint64 last = 0;
    qint64 total = 0;
    for (const WorkerEvent &event : harness->eventsOf(2)) {
        if (event.kind != WorkerEvent::Progress)
            continue;
        QVERIFY(event.done >= last);
        last = event.done;
        total = event.total;
    }
    QCOMPARE(last, total);
    // The total is the three large sizes plus three times the hundred small sizes.
    QCOMPARE(total, largeSize(0) + largeSize(1) + largeSize(2) + [] {
        qint64 small = 0;
        for (int i = 0; i < 100; ++i)
            small += 1 + (i * 97) % 4096;
        return 3 * small;
    }());
}

void TestSftpWorker::smallFilesPassLargeOnes_data()
{
    QTest::addColumn<bool>("upload");
    QTest::newRow("upload") << true;
    QTest::newRow("download") << false;
}

void TestSftpWorker::smallFilesPassLargeOnes()
{
    QFETCH(bool, upload);
    // Over a link of limited bandwidth, as the large files would have on a real network: on
    // bare loopback they may end first by speed alone.
    LatencyProxy proxy(m_server.port(), 0, 40 * 1000 * 1000);
    QVERIFY(proxy.port() != 0);
    auto harness = readyWorker(throughProxy(proxy));
    QVERIFY(harness);
    // Both folders are the per-test ones, so the same files serve upload and download rows.
    const QString from = upload ? m_localDir->path() : m_remoteDir;
    const QString to = upload ? m_remoteDir : m_localDir->path();
    // Two files split across every lane, then a folder of small files while they move: the
    // lanes take its files beside the large ones' blocks.
    const QStringList large{QStringLiteral("large0.bin"), QStringLiteral("large1.bin")};
    for (int i = 0; i < large.size(); ++i)
        QVERIFY(SftpTest::writeRandomFile(from + QLatin1Char('/') + large.at(i), 8 * SftpFileMover::kSplitFrom + i));
    const QString folder = from + QStringLiteral("/small");
    QVERIFY(QDir().mkpath(folder));
    for (int i = 0; i < 120; ++i)
        QVERIFY(SftpTest::writeRandomFile(folder + QStringLiteral("/f%1.txt").arg(i), 4096));
    // For a download the small folder is handed to the account so the worker may read it.
    if (!upload)
        QVERIFY(SftpTest::giveToAccount(folder, SshServer::user()));

    for (int i = 0; i < large.size(); ++i) {
        harness->call(upload ? "uploadFile" : "downloadFile", Q_ARG(int, 2 + i),
                      Q_ARG(QString, from + QLatin1Char('/') + large.at(i)), Q_ARG(QString, to + QLatin1Char('/') + large.at(i)));
    }
    // The folder is asked for only once both large files report progress, so it starts while they
    // move.
    QTRY_VERIFY_WITH_TIMEOUT(harness->indexOf(WorkerEvent::Progress, 2) >= 0 && harness->indexOf(WorkerEvent::Progress, 3) >= 0, 30000);
    harness->call(upload ? "uploadDir" : "downloadDir", Q_ARG(int, 4), Q_ARG(QString, folder), Q_ARG(QString, to + QStringLiteral("/small")));
    QTRY_VERIFY_WITH_TIMEOUT(harness->finishedEvent(2) && harness->finishedEvent(3) && harness->finishedEvent(4), 120000);
    for (int id = 2; id <= 4; ++id)
        QVERIFY2(harness->finishedEvent(id)->ok, qPrintable(harness->finishedEvent(id)->text));
    // The folder does not wait for the large files: held back, its last files would move only once
    // the split files sharing their channels had ended. Which ends first of the folder and one large
    // file is the link's affair; a folder answered behind the large files' queued data may lose that.
    QVERIFY(harness->indexOf(WorkerEvent::Finished, 4)
            < std::max(harness->indexOf(WorkerEvent::Finished, 2), harness->indexOf(WorkerEvent::Finished, 3)));
    // Every small file and both large files arrive intact.
    QCOMPARE(treeOf(to + QStringLiteral("/small")), treeOf(folder));
    for (const QString &name : large)
        QCOMPARE(SftpTest::sha256Of(to + QLatin1Char('/') + name), SftpTest::sha256Of(from + QLatin1Char('/') + name));
}

void TestSftpWorker::folderUploadOverAnEarlierCopy()
{
    auto harness = readyWorker();
    QVERIFY(harness);
    const QString source = local(QStringLiteral("tree"));
    const QString target = remote(QStringLiteral("tree"));
    QVERIFY(writeMixedTree(source));
    // The destination's folders are partly there already, with a file of the same name in one
    // and a part an earlier upload left in another; the rest are made afresh.
    QVERIFY(QDir().mkpath(target + QStringLiteral("/sub1")));
    QVERIFY(QDir().mkpath(target + QStringLiteral("/sub2")));
    QVERIFY(SftpTest::writeFile(target + QStringLiteral("/sub1/f5.txt"), "earlier copy"));
    QVERIFY(SftpTest::writeFile(SftpFileMover::partPath(target + QStringLiteral("/sub2/f7.txt")), "not the source"));
    // Each piece already there is handed to the account so the worker may replace or remove it.
    for (const QString &path : {target, target + QStringLiteral("/sub1"), target + QStringLiteral("/sub2"),
                                target + QStringLiteral("/sub1/f5.txt"),
                                SftpFileMover::partPath(target + QStringLiteral("/sub2/f7.txt"))})
        QVERIFY(SftpTest::giveToAccount(path, SshServer::user()));
    SftpWorker *worker = harness->worker;
    QStringList asked;
    connect(worker, &SftpWorker::collision, worker, [worker, &asked](int taskId, const QString &path) {
        asked.append(path);
        worker->answerCollision(taskId, path, SftpWorker::Overwrite);
    }, Qt::DirectConnection);
    harness->call("uploadDir", Q_ARG(int, 2), Q_ARG(QString, source), Q_ARG(QString, target));
    QTRY_VERIFY_WITH_TIMEOUT(harness->finishedEvent(2), 120000);
    QVERIFY2(harness->finishedEvent(2)->ok, qPrintable(harness->finishedEvent(2)->text));
    // Only the file that was there is asked about; the stale part is not continued.
    QCOMPARE(asked, QStringList{target + QStringLiteral("/sub1/f5.txt")});
    // The whole tree matches the source, so f7 came from the source and not from the stale part.
    QCOMPARE(treeOf(target), treeOf(source));
}

void TestSftpWorker::cancellingOneLeavesTheOthers_data()
{
    QTest::addColumn<bool>("upload");
    QTest::newRow("upload") << true;
    QTest::newRow("download") << false;
}

void TestSftpWorker::cancellingOneLeavesTheOthers()
{
    QFETCH(bool, upload);
    auto harness = readyWorker();
    QVERIFY(harness);
    // Large enough to be split: the cancelled file's blocks move on several lanes.
    const QString from = upload ? m_localDir->path() : m_remoteDir;
    const QString to = upload ? m_remoteDir : m_localDir->path();
    // Three files of 48 MiB each, all large enough to be split.
    for (const char *name : {"a.bin", "b.bin", "c.bin"})
        QVERIFY(SftpTest::writeRandomFile(from + QLatin1Char('/') + QLatin1String(name), 48 * 1024 * 1024));
    SftpWorker *worker = harness->worker;
    // Task 3, b.bin, is cancelled on its first progress while a.bin and c.bin keep going.
    harness->onProgress = [worker](int taskId, qint64 done) {
        if (taskId == 3 && done > 0)
            worker->cancelTask(3);
    };
    int taskId = 2;
    for (const char *name : {"a.bin", "b.bin", "c.bin"}) {
        harness->call(upload ? "uploadFile" : "downloadFile", Q_ARG(int, taskId++),
                      Q_ARG(QString, from + QLatin1Char('/') + QLatin1String(name)),
                      Q_ARG(QString, to + QLatin1Char('/') + QLatin1String(name)));
    }
    QTRY_VERIFY_WITH_TIMEOUT(harness->finishedEvent(2) && harness->finishedEvent(3) && harness->finishedEvent(4), 120000);
    QVERIFY(!harness->finishedEvent(3)->ok);
    QCOMPARE(harness->finishedEvent(3)->text, QStringLiteral("已取消"));
    QVERIFY(harness->finishedEvent(2)->ok);
    QVERIFY(harness->finishedEvent(4)->ok);
    for (const char *name : {"a.bin", "c.bin"}) {
        QCOMPARE(SftpTest::sha256Of(to + QLatin1Char('/') + QLatin1String(name)),
                 SftpTest::sha256Of(from + QLatin1Char('/') + QLatin1String(name)));
    }
    // Nothing of the cancelled file stays, its part neither.
    QTRY_COMPARE_WITH_TIMEOUT(QDir(to).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' ')), QStringLiteral("a.bin c.bin"), 10000);
}

void TestSftpWorker::serverWithFewChannels()
{
    // Room for the listing's channel and one lane only: the other lanes give up their jobs.
    SshServer narrow;
    // A Match block, since the first MaxSessions line of the file counts.
    narrow.setExtraConfig({QStringLiteral("Match User ") + SshServer::user(), QStringLiteral("  MaxSessions 2")});
    VELMO_START_SSH_SERVER(narrow);
    QVERIFY(narrow.trustHostKey());
    WorkerHarness harness(sshServerConfig(narrow));
    harness.init();
    QTRY_VERIFY_WITH_TIMEOUT(harness.ready, 20000);
    // Six files of slightly different sizes, all asked for at once so more lanes want channels
    // than the server gives.
    for (int i = 0; i < 6; ++i)
        QVERIFY(SftpTest::writeRandomFile(local(QStringLiteral("f%1.bin").arg(i)), 100000 + i));
    for (int i = 0; i < 6; ++i) {
        harness.call("uploadFile", Q_ARG(int, 10 + i), Q_ARG(QString, local(QStringLiteral("f%1.bin").arg(i))),
                     Q_ARG(QString, remote(QStringLiteral("f%1.bin").arg(i))));
    }
    for (int i = 0; i < 6; ++i) {
        // Each upload is waited for in turn, up to 30 s apiece.
        QTRY_VERIFY_WITH_TIMEOUT(harness.finishedEvent(10 + i), 30000);
        QVERIFY2(harness.finishedEvent(10 + i)->ok, qPrintable(harness.finishedEvent(10 + i)->text));
        QCOMPARE(SftpTest::sha256Of(remote(QStringLiteral("f%1.bin").arg(i))),
                 SftpTest::sha256Of(local(QStringLiteral("f%1.bin").arg(i))));
    }
}

void TestSftpWorker::cancelledUploadLeavesItsChannelUsable()
{
    // Over a link of limited bandwidth, so that the cancel always comes while the large file
    // still moves. One lane, so the next upload runs on the channel the cancelled one used.
    LatencyProxy proxy(m_server.port(), 0, 8 * 1000 * 1000);
    QVERIFY(proxy.port() != 0);
    WorkerHarness harness(throughProxy(proxy));
    // Set before init, so the worker starts with a single lane.
    harness.worker->setParallelTransfers(1);
    harness.init();
    QTRY_VERIFY_WITH_TIMEOUT(harness.ready, 20000);
    QVERIFY(SftpTest::writeRandomFile(local(QStringLiteral("large.bin")), 64 * 1024 * 1024));
    QVERIFY(SftpTest::writeRandomFile(local(QStringLiteral("next.bin")), 300000));
    SftpWorker *worker = harness.worker;
    harness.onProgress = [worker](int taskId, qint64 done) {
        if (taskId == 2 && done > 0)
            worker->cancelTask(2);
    };
    // What the remote folder holds the moment the cancel is reported.
    QStringList atCancel;
    // The direct connection reads the remote folder in the emitting thread just as the cancel is
    // reported, before the next upload can run.
    connect(worker, &SftpWorker::finished, worker, [&](int taskId) {
        if (taskId == 2)
            atCancel = QDir(m_remoteDir).entryList(QDir::Files | QDir::Hidden);
    }, Qt::DirectConnection);
    harness.call("uploadFile", Q_ARG(int, 2), Q_ARG(QString, local(QStringLiteral("large.bin"))),
                 Q_ARG(QString, remote(QStringLiteral("large.bin"))));
    harness.call("uploadFile", Q_ARG(int, 3), Q_ARG(QString, local(QStringLiteral("next.bin"))),
                 Q_ARG(QString, remote(QStringLiteral("next.bin"))));
    QTRY_VERIFY_WITH_TIMEOUT(harness.finishedEvent(2) && harness.finishedEvent(3), 60000);
    QCOMPARE(harness.finishedEvent(2)->text, QStringLiteral("已取消"));
    QVERIFY(harness.finishedEvent(3)->ok);
    // Nothing holding "large.bin" in its name, its part included, is there when the cancel is
    // reported.
    QCOMPARE(atCancel.filter(QStringLiteral("large.bin")).join(QLatin1Char(' ')), QString());
    QCOMPARE(SftpTest::sha256Of(remote(QStringLiteral("next.bin"))), SftpTest::sha256Of(local(QStringLiteral("next.bin"))));
    // In the end only the next upload is left in the folder.
    QCOMPARE(QDir(m_remoteDir).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' ')), QStringLiteral("next.bin"));
}

void TestSftpWorker::cancelAsUploadIsPlaced()
{
    // The cancel comes once the server has put the new file in place and before its answer is
    // back across the slow link: the upload has happened, and says so.
    LatencyProxy proxy(m_server.port(), 400);
    QVERIFY(proxy.port() != 0);
    auto harness = readyWorker(throughProxy(proxy));
    QVERIFY(harness);
    const QString target = remote(QStringLiteral("file.bin"));
    QVERIFY(SftpTest::writeFile(target, "earlier copy"));
    QVERIFY(SftpTest::writeRandomFile(local(QStringLiteral("file.bin")), 1024 * 1024));
    // replaceFile over an earlier 12-byte copy with a 1 MiB file.
    harness->call("replaceFile", Q_ARG(int, 2), Q_ARG(QString, local(QStringLiteral("file.bin"))), Q_ARG(QString, target));
    // The target reaching 1 MiB shows the server has put the new file in place.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(target).size() == 1024 * 1024, 60000);
    // Cancelled from the test thread after the placing, while the answer may still be on its way
    // back.
    harness->worker->cancelTask(2);
    QTRY_VERIFY_WITH_TIMEOUT(harness->finishedEvent(2), 60000);
    // The upload counts as done despite the cancel.
    QVERIFY2(harness->finishedEvent(2)->ok, qPrintable(harness->finishedEvent(2)->text));
    QCOMPARE(SftpTest::sha256Of(target), SftpTest::sha256Of(local(QStringLiteral("file.bin"))));
    // No part or other leftover beside the placed file.
    QCOMPARE(QDir(m_remoteDir).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' ')), QStringLiteral("file.bin"));
}

void TestSftpWorker::cancelDuringDownload_data()
{
    // Each row decides whether an earlier local copy sits where the download goes.
    QTest::addColumn<bool>("earlier"); // an earlier copy is where the download goes
    QTest::newRow("nothing at the target") << false;
    QTest::newRow("earlier copy at the target") << true;
}

void TestSftpWorker::cancelDuringDownload()
{
    QFETCH(bool, earlier);
    auto harness = readyWorker();
    QVERIFY(harness);
    QVERIFY(SftpTest::writeRandomFile(remote(QStringLiteral("large.bin")), 64 * 1024 * 1024));
    QVERIFY(SftpTest::writeFile(local(QStringLiteral("small.txt")), "small"));
    if (earlier)
        QVERIFY(SftpTest::writeFile(local(QStringLiteral("large.bin")), "earlier copy"));

    SftpWorker *worker = harness->worker;
    connect(worker, &SftpWorker::collision, worker, [worker](int taskId, const QString &path) {
        worker->answerCollision(taskId, path, SftpWorker::Overwrite);
    }, Qt::DirectConnection);
    // cancel() stops the whole worker, not one task.
    harness->onProgress = [worker](int, qint64 done) {
        if (done > 0)
            worker->cancel(); // from the test's (user-interface) thread, as the dialog does
    };
    harness->call("downloadFile", Q_ARG(int, 2), Q_ARG(QString, remote(QStringLiteral("large.bin"))),
                  Q_ARG(QString, local(QStringLiteral("large.bin"))));
    QTRY_VERIFY_WITH_TIMEOUT(harness->finishedEvent(2), 60000);
    QVERIFY(!harness->finishedEvent(2)->ok);
    QCOMPARE(harness->finishedEvent(2)->text, QStringLiteral("已取消"));
    // An earlier copy is left untouched.
    if (earlier) {
        QFile copy(local(QStringLiteral("large.bin")));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("earlier copy"));
    }
    const QStringList left = earlier ? QStringList{QStringLiteral("large.bin"), QStringLiteral("small.txt")}
                                     : QStringList{QStringLiteral("small.txt")};
    // A cancelled download leaves no part or partial file in the local folder.
    QCOMPARE(QDir(m_localDir->path()).entryList(QDir::Files), left);

    // The worker stays cancelled: later transfers end as cancelled instead of running.
    harness->onProgress = nullptr;
    harness->call("uploadFile", Q_ARG(int, 3), Q_ARG(QString, local(QStringLiteral("small.txt"))),
                  Q_ARG(QString, remote(QStringLiteral("small.txt"))));
    harness->call("downloadFile", Q_ARG(int, 4), Q_ARG(QString, remote(QStringLiteral("large.bin"))),
                  Q_ARG(QString, local(QStringLiteral("again.bin"))));
    QTRY_VERIFY_WITH_TIMEOUT(harness->finishedEvent(4), 20000);
    QVERIFY(!harness->finishedEvent(3)->ok);
    QVERIFY(!harness->finishedEvent(4)->ok);
    QCOMPARE(harness->finishedEvent(3)->text, QStringLiteral("已取消"));
    QCOMPARE(harness->finishedEvent(4)->text, QStringLiteral("已取消"));
    // Neither later request moved anything.
    QVERIFY(!QFileInfo::exists(remote(QStringLiteral("small.txt"))));
    QVERIFY(!QFileInfo::exists(local(QStringLiteral("again.bin"))));
}

void TestSftpWorker::interruptedTransferResumes_data()
{
    QTest::addColumn<bool>("upload");
    QTest::addColumn<bool>("changed"); // the part left behind is altered before the next attempt
    QTest::addColumn<qint64>("size");
    // Each split row cuts at 48 MiB of a 96 MiB file; each one-lane row cuts at 4 MiB of a 12 MiB
    // file.
    QTest::addColumn<qint64>("cutAt"); // bytes moved when the connection drops
    // Large files are split across the lanes; a smaller one moves on one lane in order.
    const qint64 split = 96 * 1024 * 1024 + 5;
    const qint64 whole = 12 * 1024 * 1024 + 5;
    QTest::newRow("upload, split") << true << false << split << 48LL * 1024 * 1024;
    QTest::newRow("download, split") << false << false << split << 48LL * 1024 * 1024;
    QTest::newRow("upload, split, part changed") << true << true << split << 48LL * 1024 * 1024;
    QTest::newRow("download, split, part changed") << false << true << split << 48LL * 1024 * 1024;
    QTest::newRow("upload, one lane") << true << false << whole << 4LL * 1024 * 1024;
    QTest::newRow("download, one lane") << false << false << whole << 4LL * 1024 * 1024;
}

void TestSftpWorker::interruptedTransferResumes()
{
    QFETCH(bool, upload);
    QFETCH(bool, changed);
    QFETCH(qint64, size);
    QFETCH(qint64, cutAt);
    // Through a slow link, so that the cut comes midway.
    LatencyProxy proxy(m_server.port(), 20);
    QVERIFY(proxy.port() != 0);
    // Only the first attempt goes through the proxy; the second connects to the server directly.
    const SshConfig viaProxy = throughProxy(proxy);
    const QString source = upload ? local(QStringLiteral("big.bin")) : remote(QStringLiteral("big.bin"));
    const QString target = upload ? remote(QStringLiteral("copy.bin")) : local(QStringLiteral("copy.bin"));
    const QString part = SftpFileMover::partPath(target);
    QVERIFY(SftpTest::writeRandomFile(source, size));
    const char *method = upload ? "uploadFile" : "downloadFile";

    qint64 partSize = 0;
    {
        WorkerHarness first(viaProxy);
        first.init();
        QTRY_VERIFY_WITH_TIMEOUT(first.ready, 20000);
        // Drops every proxied connection once progress passes cutAt, so the first attempt fails
        // midway.
        first.onProgress = [&proxy, cutAt](int, qint64 done) {
            if (done >= cutAt)
                proxy.dropConnections();
        };
        first.call(method, Q_ARG(int, 2), Q_ARG(QString, source), Q_ARG(QString, target));
        QTRY_VERIFY_WITH_TIMEOUT(first.finishedEvent(2), 60000);
        // The failed attempt leaves no target, only a part between cutAt and the full size.
        QVERIFY(!first.finishedEvent(2)->ok);
        QVERIFY(!QFileInfo::exists(target));
        partSize = QFileInfo(part).size();
        QVERIFY2(partSize >= cutAt && partSize < size, qPrintable(QString::number(partSize)));
    }
    // A local part is always a true beginning of the file; a remote part written by several
    // lanes is known written up to a point short of its end.
    const qint64 resumeAt = upload ? SftpFileMover::resumePoint(partSize, size) : partSize;
    QVERIFY2(resumeAt > 0, qPrintable(QString::number(partSize)));
    // The three bytes just before resumeAt are overwritten, so the part no longer matches the
    // source there.
    if (changed) {
        QFile file(part);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(resumeAt - 3));
        QVERIFY(file.write("xyz") == 3);
    }

    // A new worker, so nothing of the first attempt's state is carried over except the part on
    // disk.
    WorkerHarness second(config());
    second.init();
    QTRY_VERIFY_WITH_TIMEOUT(second.ready, 20000);
    second.call(method, Q_ARG(int, 3), Q_ARG(QString, source), Q_ARG(QString, target));
    QTRY_VERIFY_WITH_TIMEOUT(second.finishedEvent(3), 60000);
    QVERIFY2(second.finishedEvent(3)->ok, qPrintable(second.finishedEvent(3)->text));
    QCOMPARE(SftpTest::sha256Of(target), SftpTest::sha256Of(source));
    // The part is gone once the target is in place.
    QVERIFY(!QFileInfo::exists(part));
    // Continued from there, or from the start when the part no longer matched.
    const QList<WorkerEvent> events = second.eventsOf(3);
    QVERIFY(events.size() > 2);
    // The first progress event shows where the second attempt began: exactly at resumeAt, or below
    // it when the part was changed.
    QCOMPARE(events.at(1).kind, WorkerEvent::Progress);
    if (changed)
        QVERIFY2(events.at(1).done < resumeAt, qPrintable(QString::number(events.at(1).done)));
    else
        QCOMPARE(events.at(1).done, resumeAt);
}

void TestSftpWorker::permissionsRoundTrip_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("0600") << 0600;
    QTest::newRow("0751") << 0751;
    // 02755 sets the setgid bit, which must survive beside the ordinary permissions.
    QTest::newRow("2755, setgid kept") << 02755;
}

void TestSftpWorker::permissionsRoundTrip()
{
    QFETCH(int, mode);
    auto harness = readyWorker();
    QVERIFY(harness);
    const QString path = remote(QStringLiteral("f.txt"));
    QVERIFY(SftpTest::writeFile(path, "x"));
    QVERIFY(SftpTest::giveToAccount(path, SshServer::user()));
    // The spy records each permissionsChanged as path and success flag.
    QSignalSpy changed(harness->worker, &SftpWorker::permissionsChanged);
    harness->call("setPermissions", Q_ARG(QString, path), Q_ARG(int, mode));
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 20000);
    QCOMPARE(changed.at(0).at(0).toString(), path);
    QVERIFY(changed.at(0).at(1).toBool());
    struct stat st{};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    // Masking with 07777 compares the special bits too, e.g. 02755 in full.
    QCOMPARE(int(st.st_mode & 07777), mode);

    // The listing brings the mode back, with the owner by name.
    harness->call("listDir", Q_ARG(QString, m_remoteDir));
    QTRY_COMPARE_WITH_TIMEOUT(harness->listings.size(), 1, 20000);
    const QList<RemoteFileInfo> entries = harness->listings.first().second;
    QCOMPARE(entries.size(), 1);
    // The listing reports the same mode, special bits included.
    QCOMPARE(int(entries.first().mode & 07777), mode);
    QCOMPARE(entries.first().owner, SshServer::user());
}

void TestSftpWorker::newEntriesAndLinks()
{
    auto harness = readyWorker();
    QVERIFY(harness);
    QSignalSpy created(harness->worker, &SftpWorker::entryCreated);
    // Each name twice: the second time something is already there.
    for (const char *name : {"made", "made", "made.txt", "made.txt"}) {
        // A name without a dot is made as a folder, one with a dot as a file.
        const bool folder = !QByteArray(name).contains('.');
        harness->call("createEntry", Q_ARG(QString, remote(QLatin1String(name))), Q_ARG(bool, folder));
    }
    QTRY_COMPARE_WITH_TIMEOUT(created.count(), 4, 20000);
    // The third argument of entryCreated is true the first time for each name and false the
    // second.
    QCOMPARE((QList<bool>{created.at(0).at(2).toBool(), created.at(1).at(2).toBool(), created.at(2).at(2).toBool(),
                          created.at(3).at(2).toBool()}),
             (QList<bool>{true, false, true, false}));
    QVERIFY(QFileInfo(remote(QStringLiteral("made"))).isDir());
    QVERIFY(QFileInfo(remote(QStringLiteral("made.txt"))).isFile());
    // A file made this way is empty.
    QCOMPARE(QFileInfo(remote(QStringLiteral("made.txt"))).size(), 0);

    // Links are marked and show what they lead to.
    QVERIFY(QFile::link(remote(QStringLiteral("made")), remote(QStringLiteral("to-folder"))));
    QVERIFY(QFile::link(remote(QStringLiteral("made.txt")), remote(QStringLiteral("to-file"))));
    harness->call("listDir", Q_ARG(QString, m_remoteDir));
    QTRY_COMPARE_WITH_TIMEOUT(harness->listings.size(), 1, 20000);
    QMap<QString, QPair<bool, bool>> seen; // name: link, folder
    for (const RemoteFileInfo &entry : harness->listings.first().second)
        seen.insert(entry.name, {entry.isLink, entry.isDir});
    QCOMPARE(seen.value(QStringLiteral("to-folder")), qMakePair(true, true));
    QCOMPARE(seen.value(QStringLiteral("to-file")), qMakePair(true, false));
    QCOMPARE(seen.value(QStringLiteral("made")), qMakePair(false, true));
}

void TestSftpWorker::initFailures_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");
    // Each row gives the beginning the failure text must have; the exact port is left out of the
    // first.
    QTest::newRow("refused connection") << 0 << "无法连接到 127.0.0.1:";
    QTest::newRow("wrong password") << 1 << "登录失败。服务器接受：password；已尝试：password (密码错误)";
    QTest::newRow("server without password login") << 2 << "登录失败。服务器接受：publickey；已尝试：无";
    QTest::newRow("key rejected") << 3 << "登录失败。服务器接受：publickey；已尝试：publickey /";
}

void TestSftpWorker::initFailures()
{
    QFETCH(int, kind);
    QFETCH(QString, expected);

    SshConfig c = config();
    std::unique_ptr<SshServer> keyOnly;
    if (kind == 0) {
        // A port nothing listens on, so the connection is refused.
        c.port = refusedPort();
    } else if (kind == 1) {
        // Without password logins on the server this row cannot run, so it is skipped.
        if (!SshServer::passwordLogin())
            QSKIP("password logins need the server run as root");
        c.password = QStringLiteral("not the password");
    } else {
        // A server that accepts keys only, for the two rows that follow.
        keyOnly = std::make_unique<SshServer>(SshServer::Auth::PublicKeyOnly);
        VELMO_START_SSH_SERVER(*keyOnly);
        c.port = keyOnly->port();
        QVERIFY(keyOnly->trustHostKey());
        // Only a password at hand, or a key the account does not trust.
        c.auth = kind == 2 ? SshAuthMethod::Password : SshAuthMethod::KeyFile;
        c.keyFile = keyOnly->hostKeyPath();
    }

    WorkerHarness harness(c);
    harness.init();
    QTRY_VERIFY_WITH_TIMEOUT(!harness.initFailure.isEmpty(), 20000);
    QVERIFY2(harness.initFailure.startsWith(expected), qPrintable(harness.initFailure));
    // A rejected key also ends with its own reason.
    if (kind == 3)
        QVERIFY2(harness.initFailure.endsWith(QStringLiteral("(密钥被拒绝)")), qPrintable(harness.initFailure));
    QVERIFY(!harness.ready);

    // Requests after a failed set-up still end with a final state.
    harness.call("downloadFile", Q_ARG(int, 2), Q_ARG(QString, QStringLiteral("/etc/hostname")),
                 Q_ARG(QString, local(QStringLiteral("x"))));
    QTRY_VERIFY_WITH_TIMEOUT(harness.finishedEvent(2), 20000);
    // The request ends at once with the invalid-connection text rather than waiting.
    QCOMPARE(harness.finishedEvent(2)->text, QStringLiteral("SFTP连接无效"));
}

void TestSftpWorker::hostKeyQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("accept once") << "once";
    QTest::newRow("trust and save") << "save";
    QTest::newRow("reject") << "reject";
    QTest::newRow("closed while asking") << "close";
}

void TestSftpWorker::hostKeyQuestion()
{
    QFETCH(QString, answer);
    // Forgetting the known hosts makes set-up ask about the server's key.
    SftpTest::forgetHosts();

    auto harness = std::make_unique<WorkerHarness>(config());
    harness->init();
    QTRY_VERIFY_WITH_TIMEOUT(!harness->questionFingerprint.isEmpty(), 20000);
    // The question names host and port.
    QCOMPARE(harness->questionHost, SshServer::host() + QLatin1Char(':') + QString::number(m_server.port()));
    QCOMPARE(harness->questionFingerprint, m_fingerprint);

    // Answers are emitted on this thread, as the dialog does.
    if (answer == QLatin1String("close")) {
        harness.reset(); // cancel, interrupt and quit while the question is open: must not hang
        return;
    }
    if (answer == QLatin1String("once"))
        emit harness->worker->hostKeyAcceptedOnce();
    else if (answer == QLatin1String("save"))
        emit harness->worker->hostKeyAcceptedSave();
    else
        emit harness->worker->hostKeyRejected();

    QTRY_VERIFY_WITH_TIMEOUT(harness->ready || !harness->initFailure.isEmpty(), 20000);
    // Whether the server's key is now in known hosts, which only the save answer may cause.
    const bool saved = m_server.knownHostsTrustKey();
    if (answer == QLatin1String("reject")) {
        // Rejecting ends set-up with the not-accepted text and saves nothing.
        QCOMPARE(harness->initFailure, QStringLiteral("主机密钥未被接受"));
        QVERIFY(!saved);
    } else {
        QVERIFY(harness->ready);
        QCOMPARE(saved, answer == QLatin1String("save"));
    }
}

VELMO_TEST_MAIN(TestSftpWorker)
#include "tst_sftpworker.moc"
