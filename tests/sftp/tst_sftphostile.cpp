// Listings from a scripted SFTP server whose entry names try to leave the download folder, and
// folder downloads from its endless trees.
#include "ModalHelper.h"
#include "RemoteFileModel.h"
#include "SftpClient.h"
#include "SftpDialog.h"
#include "TransferQueueModel.h"
#include "SftpTestUtil.h"
#include "TestMain.h"
#include "WorkerHarness.h"

#include <QDirIterator>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeView>

// Runs SftpWorker (through WorkerHarness) and SftpDialog against a scripted Python SFTP server
// that is started once for the whole case and shared by every test. It checks that unsafe entry
// names are left out and reported, that downloads land only below the chosen local folder, and
// that endless trees, cancels and server refusals end with a message rather than a hang.
class TestSftpHostile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void safeEntryNames_data();
    void safeEntryNames();
    void listingLeavesOutUnsafeNames();
    void listingGoesOnAfterLongAndEmptyNames();
    void folderDownloadStaysInside();
    void dialogShowsSkippedNames();
    void dialogDownloadsLandInTheChosenFolder_data();
    void dialogDownloadsLandInTheChosenFolder();
    void dialogRefusesNamesThatAreNoFileName();
    void downloadsDoNotFollowLocalLinks();
    void endlessTreesEndWithAMessage_data();
    void endlessTreesEndWithAMessage();
    void cancelStopsTheListing_data();
    void cancelStopsTheListing();
    void refusedFolderIsReadAgain();
    void refusedChmodIsReported();

private:
    // Returns a connected harness, or nullptr when initialisation reports a failure or nothing
    // arrives within 20 seconds; callers QVERIFY the result before using it.
    std::unique_ptr<WorkerHarness> readyWorker();
    SshConfig config() const;

    // Lives from initTestCase to cleanupTestCase; every test reaches it only through m_port on
    // 127.0.0.1.
    QProcess m_server;
    // Stays zero until initTestCase parses the port from the server's first output line.
    quint16 m_port = 0;
};

// The script announces itself with one line of two space-separated fields: the listening port,
// then the text handed to SftpTest::trustHost for 127.0.0.1. The host is therefore trusted before
// any test connects.
void TestSftpHostile::initTestCase()
{
    const QString script = QStringLiteral(VELMO_SFTP_TEST_DIR "/hostile_sftp_server.py");
    // Forwarding stderr sends the script's diagnostics to the test output, while stdout stays
    // readable for the announcement line.
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.start(QStringLiteral("/usr/bin/python3"), {script});
    QVERIFY2(m_server.waitForStarted(10000), qPrintable(m_server.errorString()));
    // Waits for a whole buffered line, so readLine cannot return a partly written port.
    QTRY_VERIFY_WITH_TIMEOUT(m_server.canReadLine(), 20000);
    const QList<QByteArray> fields = m_server.readLine().trimmed().split(' ');
    // Any other shape means the announcement was not what the parsing below expects, so the case
    // stops before connecting anywhere.
    QCOMPARE(fields.size(), 2);
    // toUInt yields 0 for non-numeric text, which the next check rejects.
    m_port = quint16(fields.at(0).toUInt());
    QVERIFY(m_port > 0);
    QVERIFY(SftpTest::trustHost(QStringLiteral("127.0.0.1"), QString::fromLatin1(fields.at(1))));
}

// Closes the server's stdin first and gives it 5 seconds to exit on its own; only after that is it
// killed, with a second 5-second wait for it to end.
void TestSftpHostile::cleanupTestCase()
{
    m_server.closeWriteChannel();
    if (!m_server.waitForFinished(5000)) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

// Every harness and dialog in this case uses this same loopback config, with the port read in
// initTestCase.
SshConfig TestSftpHostile::config() const
{
    SshConfig config;
    config.host = QStringLiteral("127.0.0.1");
    config.port = m_port;
    config.user = QStringLiteral("tester");
    config.password = QStringLiteral("secret");
    return config;
}

std::unique_ptr<WorkerHarness> TestSftpHostile::readyWorker()
{
    auto harness = std::make_unique<WorkerHarness>(config());
    // init starts the connection asynchronously; the wait ends on ready or on a non-empty
    // initFailure, so a refused login fails at once instead of after the full 20 seconds.
    harness->init();
    if (!QTest::qWaitFor([&] { return harness->ready || !harness->initFailure.isEmpty(); }, 20000)
        || !harness->ready)
        return nullptr;
    return harness;
}

// The rule checked: a name is safe when it is one non-empty path component other than "." and
// "..", with no '/' and no control byte (below 0x20, NUL included, or 0x7f). For example "..." and
// "a\b" pass, because only '/' separates components, while ".." and "a/b" fail.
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
    // The explicit length 3 keeps the embedded NUL; without it the literal would end after 'a'.
    QTest::newRow("nul") << QByteArray("a\0b", 3) << false;
    QTest::newRow("control") << QByteArray("a\x01") << false;
    QTest::newRow("newline") << QByteArray("a\nb") << false;
    QTest::newRow("delete") << QByteArray("a\x7f") << false;
}

void TestSftpHostile::safeEntryNames()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, safe);
    // A static check on raw bytes, needing no server connection.
    QCOMPARE(SftpClient::isSafeEntryName(name), safe);
}

void TestSftpHostile::listingLeavesOutUnsafeNames()
{
    auto harness = readyWorker();
    QVERIFY(harness);
    // The worker reports the listing asynchronously; the harness collects each reply in listings.
    harness->call("listDir", Q_ARG(QString, QStringLiteral("/hostile")));
    QTRY_COMPARE_WITH_TIMEOUT(harness->listings.size(), 1, 20000);

    QStringList names;
    for (const RemoteFileInfo &entry : harness->listings.first().second)
        names << entry.name;
    // The C++ literal "x\\.bashrc" is the five-byte prefix x, backslash, then .bashrc, a single
    // component that the listing keeps.
    QCOMPARE(names, (QStringList{QStringLiteral("good.txt"), QStringLiteral("x\\.bashrc"), QStringLiteral("photos\\.ssh"),
                                 QStringLiteral("sub")}));

    // Reported with their control characters made visible, so the status log stays one line each.
    QCOMPARE(harness->skipped.size(), 1);
    // All unsafe names of one folder come in a single report that starts with the folder and a
    // colon.
    const QString report = harness->skipped.first();
    QVERIFY(report.startsWith(QStringLiteral("/hostile:")));
    // Control bytes appear as \x followed by two lowercase hex digits, so the newline in
    // "line\nbreak.txt" shows as the four characters \x0a and byte 0x01 as \x01.
    for (const char *shown : {"../escape.txt", "a/b.txt", "/tmp/velmo-absolute.txt", "ctl\\x01name.txt",
                              "nul\\x00name.txt", "del\\x7fname.txt", "line\\x0abreak.txt"})
        QVERIFY2(report.contains(QString::fromUtf8(shown)), shown);
    // With every control byte escaped, the report holds no raw newline and stays one log line.
    QVERIFY(!report.contains(QLatin1Char('\n')));
}

void TestSftpHostile::listingGoesOnAfterLongAndEmptyNames()
{
    auto harness = readyWorker();
    QVERIFY(harness);
    harness->call("listDir", Q_ARG(QString, QStringLiteral("/gaps")));
    QTRY_COMPARE_WITH_TIMEOUT(harness->listings.size(), 1, 20000);
    QStringList names;
    for (const RemoteFileInfo &entry : harness->listings.first().second)
        names << entry.name;
    // A 600-character name is listed whole, and the entries after the skipped one still arrive.
    QCOMPARE(names, (QStringList{QStringLiteral("a.txt"), QString(600, QLatin1Char('L')), QStringLiteral("z.txt")}));
    // The only name left out here is the empty one, so the report is the folder and colon with
    // nothing after it.
    QCOMPARE(harness->skipped, QStringList{QStringLiteral("/gaps:")});
    // An empty incomplete list means the listing was not cut short by the odd names.
    QVERIFY(harness->incomplete.isEmpty());

    // The long name cannot be made here: the download says so instead of reporting success.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // Task ids are chosen by the test; finishedEvent(3) later finds the result of this call.
    harness->call("downloadDir", Q_ARG(int, 3), Q_ARG(QString, QStringLiteral("/gaps")),
                  Q_ARG(QString, root.filePath(QStringLiteral("gaps"))));
    QTRY_VERIFY_WITH_TIMEOUT(harness->finishedEvent(3), 20000);
    // A 600-byte name exceeds the usual 255-byte file-name limit of local filesystems, so creating
    // it fails and the task reports failure.
    QVERIFY(!harness->finishedEvent(3)->ok);
    // Files written before the failing one stay in place.
    QVERIFY(QFileInfo::exists(root.filePath(QStringLiteral("gaps/a.txt"))));
}

void TestSftpHostile::folderDownloadStaysInside()
{
    auto harness = readyWorker();
    QVERIFY(harness);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString target = root.filePath(QStringLiteral("chosen/hostile"));
    // Checked beforehand so the same check after the download proves the absolute name was not
    // followed.
    QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/velmo-absolute.txt")));

    // Neither "chosen" nor "chosen/hostile" exists yet; the download creates both.
    harness->call("downloadDir", Q_ARG(int, 2), Q_ARG(QString, QStringLiteral("/hostile")), Q_ARG(QString, target));
    QTRY_VERIFY_WITH_TIMEOUT(harness->finishedEvent(2), 20000);
    // Skipped names do not make the download fail; only the safe entries are fetched.
    QVERIFY(harness->finishedEvent(2)->ok);

    QStringList found;
    // Hidden and System are included so dot-names and links written by mistake would also be
    // found.
    QDirIterator it(root.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(root.path()).relativeFilePath(it.next());
    found.sort();
    // Only safe names appear, all inside the target; the backslash names are single files or
    // folders, not a real .ssh or .bashrc. The empty sub/emptydir shows that folders without files
    // are still created.
    QCOMPARE(found, (QStringList{QStringLiteral("chosen"), QStringLiteral("chosen/hostile"),
                                 QStringLiteral("chosen/hostile/good.txt"),
                                 QStringLiteral("chosen/hostile/photos\\.ssh"),
                                 QStringLiteral("chosen/hostile/photos\\.ssh/authorized_keys"),
                                 QStringLiteral("chosen/hostile/sub"), QStringLiteral("chosen/hostile/sub/emptydir"),
                                 QStringLiteral("chosen/hostile/sub/inner.txt"),
                                 QStringLiteral("chosen/hostile/x\\.bashrc")}));
    QFile good(target + QStringLiteral("/good.txt"));
    QVERIFY(good.open(QIODevice::ReadOnly));
    QCOMPARE(good.readAll(), QByteArray("good content\n"));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/velmo-absolute.txt")));
    QVERIFY(harness->skipped.size() >= 2); // the folder and its sub-folder each had unsafe names
}

void TestSftpHostile::dialogShowsSkippedNames()
{
    SftpDialog dialog(nullptr, QStringLiteral("hostile"), config());
    dialog.show();
    // The server starts the account in /hostile, so the first listing already carries the names.
    auto *log = dialog.findChild<QTextEdit *>();
    QVERIFY(log);
    // The heading names the folder in parentheses; the unsafe names follow in the same log.
    QTRY_VERIFY_WITH_TIMEOUT(log->toPlainText().contains(QStringLiteral("已跳过不安全的远程文件名（/hostile）")), 20000);
    QVERIFY(log->toPlainText().contains(QStringLiteral("../escape.txt")));
    QVERIFY(log->toPlainText().contains(QStringLiteral("ctl\\x01name.txt")));
    auto *remote = dialog.findChild<QTreeView *>(QStringLiteral("remoteTree"));
    QVERIFY(remote);
    QTRY_COMPARE_WITH_TIMEOUT(remote->model()->rowCount(), 5, 20000); // "..", two folders, two files
}

namespace {

// Every file and folder below root, relative to it, hidden ones included.
QStringList treeBelow(const QString &root)
{
    QStringList found;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(root).relativeFilePath(it.next());
    found.sort();
    return found;
}

// Returns empty content for a missing or unreadable file, so an absent file compares equal to an
// empty one.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Scans only top-level rows of column 0 by display text; an invalid index means "not listed yet",
// which QTRY polls on.
QModelIndex remoteRow(QTreeView *tree, const QString &name)
{
    for (int row = 0; row < tree->model()->rowCount(); ++row) {
        const QModelIndex index = tree->model()->index(row, 0);
        if (index.data().toString() == name)
            return index;
    }
    return {};
}

// The point is 5 pixels from the left and 3 above the bottom of the viewport, aiming at space
// below the rows so the drop lands on no row. Both events are delivered synchronously, so the drop
// is handled before this returns.
void dropOnLocalPane(QTreeView *local, QMimeData *data)
{
    const QPoint empty(5, local->viewport()->height() - 3);
    QDragEnterEvent enter(empty, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(local->viewport(), &enter);
    QDropEvent drop(empty, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(local->viewport(), &drop);
}

} // namespace

// Both entries carry a backslash before a dot-name; whichever way the download is started, it must
// create exactly that one name inside home and leave home's own .bashrc and .ssh alone.
void TestSftpHostile::dialogDownloadsLandInTheChosenFolder_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("landed");
    const QString file = QStringLiteral("x\\.bashrc");
    const QString folder = QStringLiteral("photos\\.ssh");
    const QStringList fileLanded{file};
    const QStringList folderLanded{folder, folder + QStringLiteral("/authorized_keys")};
    QTest::newRow("double-click on a file") << "double-click" << file << fileLanded;
    QTest::newRow("button on a file") << "button" << file << fileLanded;
    QTest::newRow("button on a folder") << "button" << folder << folderLanded;
    QTest::newRow("drop of a file") << "drop" << file << fileLanded;
    QTest::newRow("drop of a folder") << "drop" << folder << folderLanded;
}

void TestSftpHostile::dialogDownloadsLandInTheChosenFolder()
{
    QFETCH(QString, way);
    QFETCH(QString, entry);
    QFETCH(QStringList, landed);

    // A home-like folder whose own .bashrc and .ssh/authorized_keys must stay as they are.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".ssh")));
    QVERIFY(SftpTest::writeFile(home.filePath(QStringLiteral(".bashrc")), "mine"));
    QVERIFY(SftpTest::writeFile(home.filePath(QStringLiteral(".ssh/authorized_keys")), "my key"));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(home.path())); // where a drop on an empty part of the pane goes
    // The guard restores the working directory even when a QVERIFY returns early, so later tests
    // do not run inside a deleted folder.
    auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });

    SftpDialog dialog(nullptr, QStringLiteral("hostile"), config());
    dialog.show();
    auto *local = dialog.findChild<QTreeView *>(QStringLiteral("localTree"));
    auto *remote = dialog.findChild<QTreeView *>(QStringLiteral("remoteTree"));
    auto *view = dialog.findChild<QTableView *>(QStringLiteral("transferQueue"));
    QVERIFY(local && remote && view);
    QAbstractItemModel *queue = view->model();
    // Points the local pane at home, which a download with no explicit target uses as its
    // destination.
    dialog.refreshLocalDir(home.path());
    // The remote listing arrives asynchronously; rows are read only once the entry is shown.
    QTRY_VERIFY_WITH_TIMEOUT(remoteRow(remote, entry).isValid(), 20000);
    const QModelIndex row = remoteRow(remote, entry);

    if (way == QLatin1String("double-click")) {
        // Emits the view's signal directly, taking the dialog's double-click path without
        // synthesising mouse events.
        emit remote->doubleClicked(row);
    } else if (way == QLatin1String("button")) {
        remote->setCurrentIndex(row);
        // The download button is found by its label, since it has no object name to look it up by.
        const QList<QPushButton *> buttons = dialog.findChildren<QPushButton *>();
        auto download = std::find_if(buttons.begin(), buttons.end(),
                                     [](QPushButton *b) { return b->text() == QStringLiteral("下载"); });
        QVERIFY(download != buttons.end());
        (*download)->click();
    } else {
        // The model builds the same mime data a drag from the remote pane would carry; the
        // unique_ptr owns it because no QDrag takes it over.
        std::unique_ptr<QMimeData> data(remote->model()->mimeData({row}));
        dropOnLocalPane(local, data.get());
    }
    // One row is expected even for a folder, which is queued as a single transfer.
    QTRY_COMPARE_WITH_TIMEOUT(queue->rowCount(), 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(queue->index(0, TransferQueueModel::StatusColumn).data().toString(), QStringLiteral("完成"), 20000);
    // The destination shown is where the download went.
    QCOMPARE(queue->index(0, TransferQueueModel::DestinationColumn).data().toString(), home.filePath(entry));

    // The tree below home must be the landed entries plus the three files that existed before, and
    // nothing else.
    QStringList expected = landed + QStringList{QStringLiteral(".bashrc"), QStringLiteral(".ssh"),
                                                QStringLiteral(".ssh/authorized_keys")};
    expected.sort();
    QCOMPARE(treeBelow(home.path()), expected);
    QCOMPARE(contentOf(home.filePath(QStringLiteral(".bashrc"))), QByteArray("mine"));
    QCOMPARE(contentOf(home.filePath(QStringLiteral(".ssh/authorized_keys"))), QByteArray("my key"));
    // The last landed path is always the one served file; its content shows which server file it
    // came from.
    const QString served = landed.last();
    QCOMPARE(contentOf(home.filePath(served)),
             served.endsWith(QLatin1String("authorized_keys")) ? QByteArray("ssh-ed25519 key-of-the-server\n")
                                                              : QByteArray("rc from the server\n"));
}

void TestSftpHostile::dialogRefusesNamesThatAreNoFileName()
{
    QTemporaryDir chosen;
    QVERIFY(chosen.isValid());
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(chosen.path()));
    auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });

    SftpDialog dialog(nullptr, QStringLiteral("hostile"), config());
    dialog.show();
    auto *local = dialog.findChild<QTreeView *>(QStringLiteral("localTree"));
    auto *remote = dialog.findChild<QTreeView *>(QStringLiteral("remoteTree"));
    auto *log = dialog.findChild<QTextEdit *>();
    QVERIFY(local && remote && log);
    dialog.refreshLocalDir(chosen.path());
    QTRY_VERIFY_WITH_TIMEOUT(remoteRow(remote, QStringLiteral("good.txt")).isValid(), 20000);

    // Drag data can come from anywhere; paths whose last part is no file name are refused.
    const QStringList paths{QStringLiteral("/hostile/.."), QStringLiteral("/hostile/."), QStringLiteral("/hostile/"),
                            QStringLiteral("/hostile/ctl\x01name.txt")};
    // Builds the payload by hand as a QDataStream of QStrings under RemoteFileModel::MimeType, as
    // a drag from another source could.
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (const QString &path : paths)
        stream << path;
    QMimeData data;
    data.setData(QString::fromLatin1(RemoteFileModel::MimeType), bytes);
    dropOnLocalPane(local, &data);

    // Each refused path is named in the log, with its control byte escaped the same way as listing
    // reports.
    for (const char *shown : {"/hostile/..", "/hostile/.", "/hostile/", "/hostile/ctl\\x01name.txt"})
        QVERIFY2(log->toPlainText().contains(QStringLiteral("已拒绝下载 %1：").arg(QString::fromUtf8(shown))),
                 qPrintable(log->toPlainText()));
    // Nothing reaches the queue and nothing is written into the working folder the drop would have
    // used.
    QCOMPARE(dialog.findChild<QTableView *>(QStringLiteral("transferQueue"))->model()->rowCount(), 0);
    QCOMPARE(treeBelow(chosen.path()), QStringList());
}

void TestSftpHostile::downloadsDoNotFollowLocalLinks()
{
    auto harness = readyWorker();
    QVERIFY(harness);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // Links in the chosen folder that lead out of it, named like what the server offers.
    const QString outside = root.filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(SftpTest::writeFile(outside + QStringLiteral("/target.txt"), "mine"));
    const QString chosen = root.filePath(QStringLiteral("chosen"));
    QVERIFY(QDir().mkpath(chosen + QStringLiteral("/hostile")));
    // A file link and a folder link named like the server's good.txt and sub, both leading to
    // "outside".
    QVERIFY(QFile::link(outside + QStringLiteral("/target.txt"), chosen + QStringLiteral("/good.txt")));
    QVERIFY(QFile::link(outside, chosen + QStringLiteral("/hostile/sub")));

    // Task 2 downloads a single file and task 3 a folder; the wait below is on task 3 only.
    harness->call("downloadFile", Q_ARG(int, 2), Q_ARG(QString, QStringLiteral("/hostile/good.txt")),
                  Q_ARG(QString, chosen + QStringLiteral("/good.txt")));
    harness->call("downloadDir", Q_ARG(int, 3), Q_ARG(QString, QStringLiteral("/hostile")),
                  Q_ARG(QString, chosen + QStringLiteral("/hostile")));
    QTRY_VERIFY_WITH_TIMEOUT(harness->finishedEvent(3), 20000);
    QVERIFY(!harness->finishedEvent(2)->ok);
    // Each refusal names the local link, not the remote path.
    QCOMPARE(harness->finishedEvent(2)->text, QStringLiteral("本地已有同名的符号链接：%1/good.txt").arg(chosen));
    QVERIFY(!harness->finishedEvent(3)->ok);
    QCOMPARE(harness->finishedEvent(3)->text, QStringLiteral("本地已有同名的符号链接：%1/hostile/sub").arg(chosen));
    // "outside" keeps its one file with its original content, so neither link was written through.
    QCOMPARE(treeBelow(outside), QStringList{QStringLiteral("target.txt")});
    QCOMPARE(contentOf(outside + QStringLiteral("/target.txt")), QByteArray("mine"));
}

// "/deep" nests folders without end and stops at the default depth; "/wide" is cut at an entry
// limit lowered to 2500 so the case ends sooner.
void TestSftpHostile::endlessTreesEndWithAMessage_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("maxEntries");
    QTest::addColumn<QString>("message");
    QTest::newRow("endless depth, default limits")
        << "/deep" << SftpWorker::kDefaultMaxEntries
        << QStringLiteral("文件夹层级超过 %1 层，下载已停止").arg(SftpWorker::kDefaultMaxDepth);
    QTest::newRow("endless breadth, 2500 entries") << "/wide" << 2500 << "文件夹中的条目超过 2500 个，下载已停止";
}

void TestSftpHostile::endlessTreesEndWithAMessage()
{
    QFETCH(QString, folder);
    QFETCH(int, maxEntries);
    QFETCH(QString, message);
    auto harness = readyWorker();
    QVERIFY(harness);
    // Only the entry limit changes between rows; the depth limit stays at its default.
    harness->worker->setWalkLimits(SftpWorker::kDefaultMaxDepth, maxEntries);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString target = root.filePath(QStringLiteral("tree"));

    // The stop is also logged as a warning; ignoreMessage declares it expected, so it does not
    // count as unexpected output.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("folder download stopped at the")));
    harness->call("downloadDir", Q_ARG(int, 2), Q_ARG(QString, folder), Q_ARG(QString, target));
    // Walking up to the limit takes longer than other tests, hence 60 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(harness->finishedEvent(2), 60000);
    QVERIFY(!harness->finishedEvent(2)->ok);
    QCOMPARE(harness->finishedEvent(2)->text, message);
    // The walk ends before anything is written below the chosen folder.
    QCOMPARE(treeBelow(root.path()), QStringList{QStringLiteral("tree")});
}

// The same cancel is sent either to task 2 alone or to the whole worker; both must end the walk
// the same way.
void TestSftpHostile::cancelStopsTheListing_data()
{
    QTest::addColumn<bool>("wholeWorker");
    QTest::newRow("the task") << false;
    QTest::newRow("every transfer") << true;
}

void TestSftpHostile::cancelStopsTheListing()
{
    // Listing this tree up to the entry limit would take long: the cancel, sent once the first
    // folder's listing is in (every folder has a name left out), ends it while the next ones
    // are being listed.
    QFETCH(bool, wholeWorker);
    auto harness = readyWorker();
    QVERIFY(harness);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString target = root.filePath(QStringLiteral("tree"));
    SftpWorker *worker = harness->worker;
    // entriesSkipped comes once a folder listing with a left-out name is in, so the cancel arrives
    // during the walk, before any file is written.
    connect(worker, &SftpWorker::entriesSkipped, harness.get(), [worker, wholeWorker] {
        if (wholeWorker)
            worker->cancel();
        else
            worker->cancelTask(2);
    });
    harness->call("downloadDir", Q_ARG(int, 2), Q_ARG(QString, QStringLiteral("/wide")), Q_ARG(QString, target));
    QTRY_VERIFY_WITH_TIMEOUT(harness->finishedEvent(2), 20000);
    QVERIFY(!harness->finishedEvent(2)->ok);
    // Whichever cancel was used, the task ends with the same cancelled text.
    QCOMPARE(harness->finishedEvent(2)->text, QStringLiteral("已取消"));
    QCOMPARE(treeBelow(root.path()), QStringList{QStringLiteral("tree")});
}

void TestSftpHostile::refusedFolderIsReadAgain()
{
    // The server refuses one of the folders listed side by side once; read again on its own,
    // it comes, and the download is whole.
    auto harness = readyWorker();
    QVERIFY(harness);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The first refusal of /busy/b is logged as a warning; the test then requires the download to
    // succeed anyway.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot open remote folder \"/busy/b\"")));
    harness->call("downloadDir", Q_ARG(int, 2), Q_ARG(QString, QStringLiteral("/busy")),
                  Q_ARG(QString, root.filePath(QStringLiteral("busy"))));
    QTRY_VERIFY_WITH_TIMEOUT(harness->finishedEvent(2), 20000);
    // On failure, the task's text is printed to show the reason.
    QVERIFY2(harness->finishedEvent(2)->ok, qPrintable(harness->finishedEvent(2)->text));
    // All three folders arrive with their files, b included, so the folder refused once was read
    // again.
    QCOMPARE(treeBelow(root.path()),
             (QStringList{QStringLiteral("busy"), QStringLiteral("busy/a"), QStringLiteral("busy/a/f.txt"),
                          QStringLiteral("busy/b"), QStringLiteral("busy/b/f.txt"), QStringLiteral("busy/c"),
                          QStringLiteral("busy/c/f.txt")}));
}

void TestSftpHostile::refusedChmodIsReported()
{
    // This server supports no attribute changes: the refusal comes back as such.
    auto harness = readyWorker();
    QVERIFY(harness);
    // Spies on the worker's signal to catch the single reply to the attribute change.
    QSignalSpy changed(harness->worker, &SftpWorker::permissionsChanged);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("chmod refused")));
    // 0600 is an octal mode; any mode would do here, since the server refuses all attribute
    // changes.
    harness->call("setPermissions", Q_ARG(QString, QStringLiteral("/hostile/plain.txt")), Q_ARG(int, 0600));
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 20000);
    // The second argument of the first emission is the success flag, which must be false.
    QVERIFY(!changed.at(0).at(1).toBool());
}

VELMO_TEST_MAIN(TestSftpHostile)
#include "tst_sftphostile.moc"
