// TransferQueueModel fed by real transfers (SftpController against a real OpenSSH server, no
// dialog): the rows of a folder spread over the lanes, a cancelled row beside one that goes on,
// failed rows, and the journal's unfinished rows taken up by the next model on the server.
#include "SftpController.h"
#include "SftpTestUtil.h"
#include "SshServer.h"
#include "TestMain.h"
#include "TransferJournal.h"
#include "TransferQueueModel.h"

#include <QDirIterator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

#include <memory>

namespace {

using Queue = TransferQueueModel;

// Every file below root, by its path under root, with its SHA-256.
QMap<QString, QByteArray> treeOf(const QString &root)
{
    // Keys are paths relative to root, so a tree and its copy in another place compare equal as
    // maps. QDir::Hidden counts dot files too. Only files are listed, so empty folders take no
    // part in a comparison.
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(root).relativeFilePath(path), SftpTest::sha256Of(path));
    }
    return files;
}

// What one row went through, in order: each change of its state, and its percentages.
struct RowHistory
{
    // The connection uses the model as its context, so it goes away with the model. A state is
    // appended only when it differs from the last one kept, so many progress updates while Running
    // give a single Running entry. Every signal that covers the row still appends its percentage.
    RowHistory(Queue *model, int row)
    {
        QObject::connect(model, &QAbstractItemModel::dataChanged, model, [this, model, row](const QModelIndex &from,
                                                                                            const QModelIndex &to) {
            // Changes to other rows are ignored. For example, a change of rows 1..1 adds nothing
            // to the history of row 0.
            if (row < from.row() || row > to.row())
                return;
            // State and percent are read from ProgressColumn whatever column the signal named.
            const QModelIndex index = model->index(row, Queue::ProgressColumn);
            const auto state = Queue::State(index.data(Queue::StateRole).toInt());
            if (states.isEmpty() || states.last() != state)
                states.append(state);
            percents.append(index.data(Queue::PercentRole).toInt());
        });
    }
    QList<Queue::State> states;
    QList<int> percents;
};

// This checks for non-decreasing order, so repeated equal percentages pass, and an empty list
// counts as rising.
bool rising(const QList<int> &values)
{
    return std::is_sorted(values.cbegin(), values.cend());
}

} // namespace

class TestTransferQueueModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void parallelFolder_data();
    void parallelFolder();
    void cancelOneRowOthersGoOn();
    void failedRows_data();
    void failedRows();
    void unfinishedRowsAfterRestart();
    void retryAndClearFinished();

private:
    SshConfig config() const { return sshServerConfig(m_server); }
    // The same "user@host:port" string goes to the model and to TransferJournal, so the journal
    // the tests read is the one this server's model writes.
    QString server() const
    {
        const SshConfig c = config();
        return QStringLiteral("%1@%2:%3").arg(c.user, c.host).arg(c.port);
    }
    QString remote(const QString &name) const { return m_remoteDir + QLatin1Char('/') + name; }
    QString local(const QString &name) const { return m_localDir->filePath(name); }
    // A controller and its queue on the test server, ready for transfers.
    bool open();
    QString text(int row, int column) const { return m_model->index(row, column).data().toString(); }
    Queue::State state(int row) const { return m_model->state(row); }

    SshServer m_server;
    QString m_remoteDir;
    std::unique_ptr<QTemporaryDir> m_localDir;
    std::unique_ptr<SftpController> m_controller;
    std::unique_ptr<Queue> m_model;
};

void TestTransferQueueModel::initTestCase()
{
    // Folders with this prefix left by earlier runs are removed once, before the server starts for
    // all tests.
    SftpTest::removeFoldersOfEndedRuns(QStringLiteral("queue"));
    VELMO_START_SSH_SERVER(m_server);
}

// Each test gets a fresh host trust, its own remote folder owned by the server account, and a new
// local folder. The journal file is deleted, so entries from an earlier test cannot show up in
// takeUnfinished or entries().
void TestTransferQueueModel::init()
{
    SftpTest::forgetHosts();
    QVERIFY(m_server.trustHostKey());
    m_remoteDir = SshServer::userHome() + QLatin1Char('/') + SftpTest::uniqueName(QStringLiteral("queue"));
    QVERIFY(QDir().mkpath(m_remoteDir));
    QVERIFY(SftpTest::giveToAccount(m_remoteDir, SshServer::user()));
    m_localDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_localDir->isValid());
    QFile::remove(TransferJournal::path());
}

void TestTransferQueueModel::cleanup()
{
    // The model goes before the controller it points to. The remote folder is removed last.
    m_model.reset();
    m_controller.reset();
    m_localDir.reset();
    QVERIFY(SftpTest::removeRemoteFolder(m_remoteDir));
}

bool TestTransferQueueModel::open()
{
    m_model.reset();
    m_controller = std::make_unique<SftpController>(nullptr, config());
    m_model = std::make_unique<Queue>(m_controller.get(), server());
    QSignalSpy ready(m_controller.get(), &SftpController::sftpWorkerReady);
    return ready.wait(20000);
}

void TestTransferQueueModel::parallelFolder_data()
{
    QTest::addColumn<bool>("upload");
    QTest::newRow("upload") << true;
    QTest::newRow("download") << false;
}

void TestTransferQueueModel::parallelFolder()
{
    QFETCH(bool, upload);
    // Small files for every lane and a few larger ones, in nested folders.
    const QString source = upload ? local(QStringLiteral("tree")) : remote(QStringLiteral("tree"));
    for (int i = 0; i < 3; ++i)
        QVERIFY(QDir().mkpath(source + QStringLiteral("/d%1").arg(i)));
    // Sixty 4 KiB files spread by i % 3 put 20 files in each of d0..d2. Three large files of 3 MiB
    // + i bytes (3145728, 3145729 and 3145730) sit at the top.
    for (int i = 0; i < 60; ++i)
        QVERIFY(SftpTest::writeRandomFile(source + QStringLiteral("/d%1/f%2.bin").arg(i % 3).arg(i), 4096));
    for (int i = 0; i < 3; ++i)
        QVERIFY(SftpTest::writeRandomFile(source + QStringLiteral("/large%1.bin").arg(i), 3 * 1024 * 1024 + i));
    // A download source must belong to the server account so the server can read it.
    if (!upload)
        QVERIFY(SftpTest::giveToAccount(source, SshServer::user()));
    QVERIFY(open());

    // The spies exist before the start call, because the row is inserted during that call.
    QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy ended(m_model.get(), &Queue::transferEnded);
    const int taskId = upload ? m_model->startUpload(source, m_remoteDir)
                              : m_model->startDownload(source, true, m_localDir->path());
    QVERIFY(taskId > 0);
    // The row is there at once, one for the whole folder.
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(m_model->rowCount(), 1);
    QCOMPARE(m_model->rowOfTask(taskId), 0);
    QCOMPARE(m_model->index(0, 0).data(Queue::TaskIdRole).toInt(), taskId);
    const QString target = upload ? remote(QStringLiteral("tree")) : local(QStringLiteral("tree"));
    QCOMPARE(text(0, Queue::NameColumn), QStringLiteral("tree"));
    QCOMPARE(text(0, Queue::DestinationColumn), target);
    QCOMPARE(state(0), Queue::Queued);
    QCOMPARE(text(0, Queue::StatusColumn), QStringLiteral("准备中"));
    QCOMPARE(m_model->activeCount(), 1);
    QVERIFY(m_model->canCancel(0));
    // The history is attached after the Queued checks, so Queued is never recorded and the first
    // state seen is Running.
    RowHistory history(m_model.get(), 0);

    QVERIFY(ended.wait(60000));
    // transferEnded carries the row, the success flag and, as failedRows uses it, a reason.
    QCOMPARE(ended.first().at(0).toInt(), 0);
    QVERIFY(ended.first().at(1).toBool());
    // Both sides are compared by relative path and hash, so all 63 files must land under tree with
    // the same content.
    QCOMPARE(treeOf(target), treeOf(source));
    QCOMPARE(history.states, (QList<Queue::State>{Queue::Running, Queue::Done}));
    QVERIFY2(rising(history.percents), qPrintable(QDebug::toString(history.percents)));
    QCOMPARE(history.percents.last(), 100);
    QCOMPARE(text(0, Queue::ProgressColumn), QStringLiteral("100%"));
    QCOMPARE(text(0, Queue::StatusColumn), QStringLiteral("完成"));
    QVERIFY(text(0, Queue::EndColumn).contains(QLatin1Char(':')));
    QCOMPARE(m_model->activeCount(), 0);
    QVERIFY(!m_model->canCancel(0));
    // A transfer that ended well leaves no journal entry.
    QVERIFY(TransferJournal(server()).entries().isEmpty());
}

void TestTransferQueueModel::cancelOneRowOthersGoOn()
{
    // The 256 MiB file is large enough to still be running when it is cancelled. Rows follow start
    // order: large is row 0, small is row 1.
    QVERIFY(SftpTest::writeRandomFile(remote(QStringLiteral("large.bin")), 256 * 1024 * 1024));
    QVERIFY(SftpTest::writeRandomFile(remote(QStringLiteral("small.bin")), 64 * 1024));
    QVERIFY(open());
    QSignalSpy ended(m_model.get(), &Queue::transferEnded);
    QVERIFY(m_model->startDownload(remote(QStringLiteral("large.bin")), false, m_localDir->path()) > 0);
    QVERIFY(m_model->startDownload(remote(QStringLiteral("small.bin")), false, m_localDir->path()) > 0);
    RowHistory large(m_model.get(), 0);
    // This polls with the event loop running until the large download leaves Queued.
    QTRY_COMPARE_WITH_TIMEOUT(state(0), Queue::Running, 20000);

    // The switch to Cancelling is seen with no event loop in between, and canCancel turns false.
    // activeCount is only bounded below, because the small row may already be done.
    m_model->cancelRow(0);
    QCOMPARE(state(0), Queue::Cancelling);
    QCOMPARE(text(0, Queue::StatusColumn), QStringLiteral("正在取消"));
    QVERIFY(!m_model->canCancel(0));
    QVERIFY(m_model->activeCount() >= 1);
    // Both rows must report transferEnded: the cancelled one as well as the finished one.
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 2, 60000);
    QCOMPARE(state(0), Queue::Cancelled);
    QCOMPARE(text(0, Queue::StatusColumn), QStringLiteral("已取消"));
    QCOMPARE(text(0, Queue::ProgressColumn), QStringLiteral("已取消"));
    QCOMPARE(text(0, Queue::SpeedColumn), QStringLiteral("--"));
    // A cancellation is no failure: no reason to hover over.
    QCOMPARE(m_model->index(0, Queue::StatusColumn).data(Qt::ToolTipRole).toString(), QString());
    QCOMPARE(large.states, (QList<Queue::State>{Queue::Running, Queue::Cancelling, Queue::Cancelled}));
    QCOMPARE(state(1), Queue::Done);
    QCOMPARE(SftpTest::sha256Of(local(QStringLiteral("small.bin"))), SftpTest::sha256Of(remote(QStringLiteral("small.bin"))));
    // A cancelled download leaves no file under its name.
    QVERIFY(!QFileInfo::exists(local(QStringLiteral("large.bin"))));
    QCOMPARE(m_model->activeCount(), 0);
    // Neither is left for a later window: one ended well, the user ended the other.
    QVERIFY(TransferJournal(server()).entries().isEmpty());
}

void TestTransferQueueModel::failedRows_data()
{
    QTest::addColumn<bool>("upload");
    QTest::addColumn<QString>("name");
    QTest::newRow("download of a file that is not there") << false << "missing.bin";
    QTest::newRow("upload into a folder that is not there") << true << "some.bin";
}

void TestTransferQueueModel::failedRows()
{
    QFETCH(bool, upload);
    QFETCH(QString, name);
    // Only an upload needs a local file. The download's name is never written on the server, and
    // the upload's target "nowhere" is never created.
    if (upload)
        QVERIFY(SftpTest::writeFile(local(name), "content"));
    QVERIFY(open());
    QSignalSpy ended(m_model.get(), &Queue::transferEnded);
    const int taskId = upload ? m_model->startUpload(local(name), remote(QStringLiteral("nowhere")))
                              : m_model->startDownload(remote(name), false, m_localDir->path());
    QVERIFY(taskId > 0);
    QVERIFY(ended.wait(20000));
    QVERIFY(!ended.first().at(1).toBool());
    const QString reason = ended.first().at(2).toString();
    QVERIFY(!reason.isEmpty());
    QCOMPARE(state(0), Queue::Failed);
    QCOMPARE(text(0, Queue::StatusColumn), QStringLiteral("失败"));
    QCOMPARE(text(0, Queue::ProgressColumn), QStringLiteral("失败"));
    QCOMPARE(text(0, Queue::SpeedColumn), QStringLiteral("--"));
    QCOMPARE(m_model->index(0, 0).data(Queue::ReasonRole).toString(), reason);
    // The tooltip is HTML; turned back into plain text it must equal the reason exactly.
    QCOMPARE(QTextDocumentFragment::fromHtml(m_model->index(0, Queue::StatusColumn).data(Qt::ToolTipRole).toString())
                 .toPlainText(),
             reason);
    QCOMPARE(m_model->activeCount(), 0);
    // Kept for a later window to offer again.
    const QList<TransferJournal::Entry> kept = TransferJournal(server()).entries();
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.first().upload, upload);
}

void TestTransferQueueModel::unfinishedRowsAfterRestart()
{
    // At 128 MiB the download is still running when the model is destroyed.
    QVERIFY(SftpTest::writeRandomFile(remote(QStringLiteral("large.bin")), 128 * 1024 * 1024));
    QVERIFY(open());
    // This is empty because init deleted the journal file.
    QVERIFY(m_model->takeUnfinished().isEmpty());
    QVERIFY(m_model->startDownload(remote(QStringLiteral("large.bin")), false, m_localDir->path()) > 0);
    QTRY_COMPARE_WITH_TIMEOUT(state(0), Queue::Running, 20000);
    // The window goes away mid-way, as when the program quits.
    m_model.reset();
    m_controller.reset();
    QVERIFY(!QFileInfo::exists(local(QStringLiteral("large.bin"))));

    // The next queue on this server gets the unfinished transfer, once.
    QVERIFY(open());
    // A second call comes back empty, so unfinished entries are handed over once. Taking them adds
    // no rows.
    const QList<TransferJournal::Entry> unfinished = m_model->takeUnfinished();
    QVERIFY(m_model->takeUnfinished().isEmpty());
    QCOMPARE(unfinished.size(), 1);
    const TransferJournal::Entry entry = unfinished.first();
    QVERIFY(!entry.upload);
    QVERIFY(!entry.isDir);
    QCOMPARE(entry.source, remote(QStringLiteral("large.bin")));
    QCOMPARE(entry.folder, m_localDir->path());
    QCOMPARE(m_model->rowCount(), 0);

    QSignalSpy ended(m_model.get(), &Queue::transferEnded);
    // The entry is forgotten before it is started again, and the journal is empty once the new
    // transfer is done.
    m_model->forgetUnfinished(entry);
    QVERIFY(m_model->startDownload(entry.source, entry.isDir, entry.folder) > 0);
    QCOMPARE(text(0, Queue::NameColumn), QStringLiteral("large.bin"));
    QVERIFY(ended.wait(60000));
    QCOMPARE(state(0), Queue::Done);
    QCOMPARE(SftpTest::sha256Of(local(QStringLiteral("large.bin"))), SftpTest::sha256Of(remote(QStringLiteral("large.bin"))));
    QVERIFY(TransferJournal(server()).entries().isEmpty());
}

void TestTransferQueueModel::retryAndClearFinished()
{
    // Row 0 is cancelled, row 1 finishes, and row 2 fails because missing.txt is never written.
    QVERIFY(SftpTest::writeRandomFile(remote(QStringLiteral("large.bin")), 128 * 1024 * 1024));
    QVERIFY(SftpTest::writeFile(remote(QStringLiteral("small.txt")), "small"));
    QVERIFY(open());
    QSignalSpy ended(m_model.get(), &Queue::transferEnded);
    QVERIFY(m_model->startDownload(remote(QStringLiteral("large.bin")), false, m_localDir->path()) > 0);
    QVERIFY(m_model->startDownload(remote(QStringLiteral("small.txt")), false, m_localDir->path()) > 0);
    QVERIFY(m_model->startDownload(remote(QStringLiteral("missing.txt")), false, m_localDir->path()) > 0);
    QTRY_COMPARE_WITH_TIMEOUT(state(0), Queue::Running, 20000);
    // A running row cannot be retried; only the Cancelled and Failed rows can be, as checked
    // below.
    QVERIFY(!m_model->canRetry(0));
    m_model->cancelRow(0);
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 3, 60000);
    QCOMPARE((QList<Queue::State>{state(0), state(1), state(2)}),
             (QList<Queue::State>{Queue::Cancelled, Queue::Done, Queue::Failed}));
    QCOMPARE((QList<bool>{m_model->canRetry(0), m_model->canRetry(1), m_model->canRetry(2)}),
             (QList<bool>{true, false, true}));
    QVERIFY(m_model->hasFinished());

    // The cancelled row starts again in its place under a new task.
    const int before = m_model->index(0, 0).data(Queue::TaskIdRole).toInt();
    // The retry reuses row 0 under a new task id. The old id then maps to -1, the state is back to
    // Queued, the end time reads "--", and the row count stays 3.
    m_model->retryRow(0);
    const int after = m_model->index(0, 0).data(Queue::TaskIdRole).toInt();
    QVERIFY(after != before);
    QCOMPARE(m_model->rowOfTask(after), 0);
    QCOMPARE(m_model->rowOfTask(before), -1);
    QCOMPARE(state(0), Queue::Queued);
    QCOMPARE(text(0, Queue::EndColumn), QStringLiteral("--"));
    QCOMPARE(m_model->rowCount(), 3);
    // The fourth transferEnded comes from the retried row.
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 4, 60000);
    QCOMPARE(state(0), Queue::Done);
    QCOMPARE(SftpTest::sha256Of(local(QStringLiteral("large.bin"))), SftpTest::sha256Of(remote(QStringLiteral("large.bin"))));

    // Clearing keeps only the failed row, which still waits in the journal.
    QSignalSpy removed(m_model.get(), &QAbstractItemModel::rowsRemoved);
    // Rows 0 and 1 are both Done now and give two rowsRemoved signals. The Failed row moves to row
    // 0, its task id follows it, and it does not count for hasFinished.
    m_model->clearFinished();
    QCOMPARE(removed.size(), 2);
    QCOMPARE(m_model->rowCount(), 1);
    QCOMPARE(text(0, Queue::NameColumn), QStringLiteral("missing.txt"));
    QCOMPARE(m_model->rowOfTask(after), -1);
    QCOMPARE(m_model->rowOfTask(m_model->index(0, 0).data(Queue::TaskIdRole).toInt()), 0);
    QVERIFY(!m_model->hasFinished());
    const QList<TransferJournal::Entry> kept = TransferJournal(server()).entries();
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.first().source, remote(QStringLiteral("missing.txt")));
}

VELMO_TEST_MAIN(TestTransferQueueModel)
#include "tst_transferqueuemodel.moc"
