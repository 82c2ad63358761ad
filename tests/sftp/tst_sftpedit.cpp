// "Open with editor" in SftpDialog against a real OpenSSH server: the editor is a small
// script that saves the copy twice (once by writing a new file and renaming it over, once in
// place); each save reaches the server whole, a remote change in between raises the
// question, a save made just before the window closes is sent (or kept where the user is
// told), and the private folder of copies is gone once the window closes.
#include "ConfigManager.h"
#include "ModalHelper.h"
#include "RemoteFileEditor.h"
#include "SftpDialog.h"
#include "SftpTestUtil.h"
#include "SshServer.h"
#include "TestMain.h"
#include "TransferJournal.h"
#include "TransferQueueModel.h"

#include <QAction>
#include <QDirIterator>
#include <QLabel>
#include <QLockFile>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeView>

#include <sys/stat.h>

#include <memory>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

int modeOf(const QString &path)
{
    struct stat st{};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// $1 the copy, $2 a folder the test and the "editor" talk through.
const char kEditorScript[] = R"(#!/bin/sh
f="$1"; s="$2"
printf '%s' "$f" > "$s/path"
cp "$f" "$s/opened"
printf 'first save\n' > "$f.new" && mv "$f.new" "$f"
while [ ! -e "$s/go" ]; do sleep 0.05; done
printf 'second save\n' > "$f"
: > "$s/saved"
)";

// Every file below folder.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    return files;
}

} // namespace

class TestSftpEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void savesAreUploaded();
    void closingSendsTheLastSave_data();
    void closingSendsTheLastSave();
    void remoteChangeAsks_data();
    void remoteChangeAsks();
    void linkOpensTheSameCopy();
    void failedFetchNamesTheRemoteFile();
    void leftoversOfEndedRunsRemoved();

private:
    // Opens the dialog on the test folder and "doc.txt" in the editor.
    bool openInEditor(const QString &name = QStringLiteral("doc.txt"));
    QString statusLog() const { return m_dialog->findChild<QTextEdit *>()->toPlainText(); }
    QString signal(const char *name) const { return m_signals->filePath(QString::fromLatin1(name)); }
    QString copyPath() const { return QString::fromUtf8(contentOf(signal("path"))); }

    SshServer m_server;
    QString m_remoteDir;
    QString m_remoteFile;
    std::unique_ptr<QTemporaryDir> m_signals;
    QPointer<SftpDialog> m_dialog;
};

void TestSftpEdit::initTestCase()
{
    SftpTest::removeFoldersOfEndedRuns(QStringLiteral("edit"));
    VELMO_START_SSH_SERVER(m_server);
}

void TestSftpEdit::init()
{
    SftpTest::forgetHosts();
    QVERIFY(m_server.trustHostKey());
    m_remoteDir = SshServer::userHome() + QLatin1Char('/') + SftpTest::uniqueName(QStringLiteral("edit"));
    QVERIFY(QDir().mkpath(m_remoteDir));
    QVERIFY(SftpTest::giveToAccount(m_remoteDir, SshServer::user()));
    m_remoteFile = m_remoteDir + QStringLiteral("/doc.txt");
    QVERIFY(SftpTest::writeFile(m_remoteFile, "original text\n"));
    QVERIFY(SftpTest::giveToAccount(m_remoteFile, SshServer::user()));
    QVERIFY(QFile::setPermissions(m_remoteFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                    | QFileDevice::ReadGroup));

    m_signals = std::make_unique<QTemporaryDir>();
    QVERIFY(m_signals->isValid());
    const QString script = m_signals->filePath(QStringLiteral("editor.sh"));
    QVERIFY(SftpTest::writeFile(script, kEditorScript));
    QVERIFY(QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    GlobalConfig config = ConfigManager::instance()->globalConfig();
    config.sftpEditorCommand = QStringLiteral("\"%1\" {file} \"%2\"").arg(script, m_signals->path());
    ConfigManager::saveGlobalConfig(config);
    ConfigManager::instance()->loadGlobalConfig();
    ModalHelper::reset();
    QFile::remove(TransferJournal::path());
    QDir(RemoteFileEditor::keptFolder()).removeRecursively();
}

void TestSftpEdit::cleanup()
{
    delete m_dialog;
    QFile::setPermissions(m_remoteDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_signals.reset();
    QVERIFY(SftpTest::removeRemoteFolder(m_remoteDir));
}

bool TestSftpEdit::openInEditor(const QString &name)
{
    if (!m_dialog) {
        m_dialog = new SftpDialog(nullptr, QStringLiteral("test-session"), sshServerConfig(m_server));
        m_dialog->show();
    }
    auto *tree = m_dialog->findChild<QTreeView *>(QStringLiteral("remoteTree"));
    if (!QTest::qWaitFor([&] { return m_dialog && tree->model()->rowCount() > 1; }, 20000))
        return false;
    m_dialog->refreshRemoteDir(m_remoteDir);
    QModelIndex doc;
    const bool listed = QTest::qWaitFor([&] {
        const QModelIndexList found = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole,
                                                           name, 1, Qt::MatchExactly);
        doc = found.value(0);
        return doc.isValid();
    }, 20000);
    if (!listed)
        return false;
    tree->setCurrentIndex(doc);
    for (QAction *action : tree->actions()) {
        if (action->text() == QStringLiteral("用编辑器打开") && action->isEnabled()) {
            action->trigger();
            return true;
        }
    }
    return false;
}

void TestSftpEdit::savesAreUploaded()
{
    QVERIFY(openInEditor());
    // The editor got the server's content, in a folder only the user can enter.
    QTRY_COMPARE_WITH_TIMEOUT(contentOf(m_remoteFile), QByteArray("first save\n"), 20000);
    QCOMPARE(contentOf(signal("opened")), QByteArray("original text\n"));
    QCOMPARE(modeOf(QFileInfo(copyPath()).absolutePath()), 0700);
    QVERIFY(copyPath().startsWith(RemoteFileEditor::rootFolder() + QLatin1Char('/')));
    const QString uploaded = QStringLiteral("已上传 %1").arg(m_remoteFile);
    QTRY_COMPARE_WITH_TIMEOUT(statusLog().count(uploaded), 1, 20000);

    QVERIFY(SftpTest::writeFile(signal("go"), {}));
    QTRY_COMPARE_WITH_TIMEOUT(contentOf(m_remoteFile), QByteArray("second save\n"), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(statusLog().count(uploaded), 2, 20000);
    // Written over the file as it was: its permissions stay, and no part is left beside it.
    QCOMPARE(modeOf(m_remoteFile), 0640);
    QCOMPARE(QDir(m_remoteDir).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("doc.txt")});

    // The queue tells what the user did with the remote file, never the private copy's path.
    const TransferQueueModel *queue = m_dialog->transferQueue();
    const QString saved = QStringLiteral("从编辑器保存到 %1").arg(m_remoteFile);
    const QStringList steps{QStringLiteral("用编辑器打开"), saved, saved};
    QTRY_COMPARE_WITH_TIMEOUT(queue->rowCount(), 3, 20000);
    for (int row = 0; row < queue->rowCount(); ++row) {
        QCOMPARE(queue->index(row, TransferQueueModel::NameColumn).data().toString(), QStringLiteral("doc.txt"));
        QCOMPARE(queue->index(row, TransferQueueModel::DestinationColumn).data().toString(), steps.at(row));
        QTRY_COMPARE(queue->state(row), TransferQueueModel::Done);
        for (int column = 0; column < TransferQueueModel::ColumnCount; ++column)
            QVERIFY(!queue->index(row, column).data().toString().contains(RemoteFileEditor::rootFolder()));
    }

    QVERIFY(!QDir(RemoteFileEditor::rootFolder()).isEmpty());
    m_dialog->close();
    QTRY_VERIFY(!m_dialog);
    QVERIFY(QDir(RemoteFileEditor::rootFolder()).isEmpty());
}

void TestSftpEdit::closingSendsTheLastSave_data()
{
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<QByteArray>("remoteAfter");
    QTest::addColumn<bool>("kept");
    QTest::newRow("sent") << "" << QByteArray("second save\n") << false;
    QTest::newRow("upload refused") << "refused" << QByteArray("first save\n") << true;
    QTest::newRow("remote changed, not overwritten") << "changed" << QByteArray("changed on the server\n") << true;
    // Gone without being closed (its main window went): nothing can be sent, the copy stays.
    QTest::newRow("window destroyed") << "destroyed" << QByteArray("first save\n") << true;
}

void TestSftpEdit::closingSendsTheLastSave()
{
    QFETCH(QString, trouble);
    QFETCH(QByteArray, remoteAfter);
    QFETCH(bool, kept);

    QVERIFY(openInEditor());
    QTRY_COMPARE_WITH_TIMEOUT(statusLog().count(QStringLiteral("已上传 %1").arg(m_remoteFile)), 1, 20000);

    QString told;
    const auto answerKept = [&told](QWidget *modal) {
        told = modal ? modal->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text() : QString();
        QVERIFY(ModalHelper::pressButton(modal, QStringLiteral("确定")));
    };
    if (trouble == QLatin1String("refused")) {
        // Neither a part file beside it nor the file itself can be written any more.
        QVERIFY(QFile::setPermissions(m_remoteFile, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        QVERIFY(QFile::setPermissions(m_remoteDir, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        ModalHelper::whenModalAppears(answerKept, 20000);
    } else if (trouble == QLatin1String("changed")) {
        QVERIFY(SftpTest::writeFile(m_remoteFile, "changed on the server\n"));
        ModalHelper::whenModalAppears([&](QWidget *modal) {
            QVERIFY(ModalHelper::pressButton(modal, QStringLiteral("取消")));
            ModalHelper::whenModalAppears(answerKept, 20000);
        }, 20000);
    }
    // The editor saves, and the user closes the window at once.
    QVERIFY(SftpTest::writeFile(signal("go"), {}));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(signal("saved")), 20000);
    if (trouble == QLatin1String("destroyed"))
        delete m_dialog;
    else
        m_dialog->close();
    QTRY_VERIFY_WITH_TIMEOUT(!m_dialog, 20000);

    QVERIFY(ModalHelper::allAnswered());
    QCOMPARE(contentOf(m_remoteFile), remoteAfter);
    QVERIFY(QDir(RemoteFileEditor::rootFolder()).isEmpty());
    const QStringList keptFiles = filesBelow(RemoteFileEditor::keptFolder());
    if (!kept) {
        QVERIFY(keptFiles.isEmpty());
        QVERIFY(told.isEmpty());
        return;
    }
    // The save that did not reach the server is kept where only the user can read it, and the
    // user is told where.
    QCOMPARE(keptFiles.size(), 1);
    QCOMPARE(QFileInfo(keptFiles.first()).fileName(), QStringLiteral("doc.txt"));
    QCOMPARE(contentOf(keptFiles.first()), QByteArray("second save\n"));
    QCOMPARE(modeOf(keptFiles.first()), 0600);
    QCOMPARE(modeOf(QFileInfo(keptFiles.first()).absolutePath()), 0700);
    if (trouble == QLatin1String("destroyed"))
        return;
    QVERIFY2(told.contains(keptFiles.first()), qPrintable(told));
    QVERIFY(told.contains(m_remoteFile));
}

void TestSftpEdit::remoteChangeAsks_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QByteArray>("remoteAfter");
    QTest::addColumn<QByteArray>("copyAfter");
    QTest::addColumn<QString>("said");
    QTest::newRow("overwrite") << "覆盖远程文件" << QByteArray("second save\n") << QByteArray("second save\n")
                               << "已上传 %1";
    QTest::newRow("keep the remote one") << "保留远程文件" << QByteArray("changed on the server\n")
                                         << QByteArray("changed on the server\n") << "本地副本已换成服务器上的 %1";
    QTest::newRow("cancel") << "取消" << QByteArray("changed on the server\n") << QByteArray("second save\n")
                            << "没有上传 %1：服务器上的文件已被修改";
}

void TestSftpEdit::remoteChangeAsks()
{
    QFETCH(QString, answer);
    QFETCH(QByteArray, remoteAfter);
    QFETCH(QByteArray, copyAfter);
    QFETCH(QString, said);

    QVERIFY(openInEditor());
    const QString uploaded = QStringLiteral("已上传 %1").arg(m_remoteFile);
    QTRY_COMPARE_WITH_TIMEOUT(statusLog().count(uploaded), 1, 20000);
    QCOMPARE(contentOf(m_remoteFile), QByteArray("first save\n"));

    // Someone else writes the file; then the editor saves again.
    QVERIFY(SftpTest::writeFile(m_remoteFile, "changed on the server\n"));
    QString question;
    ModalHelper::whenModalAppears([&](QWidget *modal) {
        question = modal ? modal->windowTitle() : QString();
        QVERIFY(ModalHelper::pressButton(modal, answer));
    }, 20000);
    QVERIFY(SftpTest::writeFile(signal("go"), {}));
    QTRY_COMPARE_WITH_TIMEOUT(question, QStringLiteral("远程文件已被修改"), 20000);
    QVERIFY(ModalHelper::allAnswered());
    const QString line = said.arg(m_remoteFile);
    QTRY_COMPARE_WITH_TIMEOUT(statusLog().count(line), line == uploaded ? 2 : 1, 20000);
    QCOMPARE(contentOf(m_remoteFile), remoteAfter);
    QTRY_COMPARE_WITH_TIMEOUT(contentOf(copyPath()), copyAfter, 20000);
}

void TestSftpEdit::linkOpensTheSameCopy()
{
    QVERIFY(QFile::link(m_remoteFile, m_remoteDir + QStringLiteral("/link.txt")));
    QVERIFY(openInEditor());
    const QString opened = QStringLiteral("已用编辑器打开 %1，每次保存都会上传，直到关闭这个窗口").arg(m_remoteFile);
    QTRY_COMPARE_WITH_TIMEOUT(statusLog().count(opened), 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(statusLog().count(QStringLiteral("已上传 %1").arg(m_remoteFile)), 1, 20000);

    // The link leads to the file being edited: its copy is shown again, not fetched a second time.
    QVERIFY(openInEditor(QStringLiteral("link.txt")));
    QTRY_COMPARE_WITH_TIMEOUT(statusLog().count(opened), 2, 20000);
    const QDir window = QFileInfo(QFileInfo(copyPath()).absolutePath()).dir();
    QCOMPARE(window.entryList(QDir::Dirs | QDir::NoDotAndDotDot), (QStringList{QStringLiteral("1"), QStringLiteral("1-send")}));
    QVERIFY(QFileInfo(m_remoteDir + QStringLiteral("/link.txt")).isSymLink());

    QVERIFY(SftpTest::writeFile(signal("go"), {}));
    QTRY_COMPARE_WITH_TIMEOUT(contentOf(m_remoteFile), QByteArray("second save\n"), 20000);
}

void TestSftpEdit::failedFetchNamesTheRemoteFile()
{
    QVERIFY(openInEditor());
    // A link takes the place the copy is fetched into before the fetch starts: the fetch is
    // refused with a reason that names that place.
    QDirIterator sends(RemoteFileEditor::rootFolder(), {QStringLiteral("1-send")}, QDir::Dirs,
                       QDirIterator::Subdirectories);
    QVERIFY(sends.hasNext());
    QVERIFY(QFile::link(m_signals->filePath(QStringLiteral("elsewhere")), sends.next() + QStringLiteral("/doc.txt")));

    const TransferQueueModel *queue = m_dialog->transferQueue();
    QTRY_COMPARE_WITH_TIMEOUT(queue->rowCount(), 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(queue->state(0), TransferQueueModel::Failed, 20000);
    // Named after the remote file, as the row is; the private copy's path shows nowhere.
    const QString reason = QStringLiteral("本地已有同名的符号链接：doc.txt");
    const QModelIndex status = queue->index(0, TransferQueueModel::StatusColumn);
    QCOMPARE(status.data(TransferQueueModel::ReasonRole).toString(), reason);
    QCOMPARE(status.data(Qt::ToolTipRole).toString(), QStringLiteral("<qt>%1</qt>").arg(reason));
    const QString said = QStringLiteral("无法打开 %1：%2").arg(m_remoteFile, reason);
    QTRY_COMPARE_WITH_TIMEOUT(statusLog().count(said), 1, 20000);
    QVERIFY(!statusLog().contains(RemoteFileEditor::rootFolder()));
}

void TestSftpEdit::leftoversOfEndedRunsRemoved()
{
    const QString root = RemoteFileEditor::rootFolder();
    QVERIFY(QDir().mkpath(root));
    // A window still open holds its lock.
    const QString live = root + QStringLiteral("/live");
    QVERIFY(QDir().mkpath(live));
    QLockFile liveLock(live + QStringLiteral(".lock"));
    liveLock.setStaleLockTime(0);
    QVERIFY(liveLock.tryLock(0));

    // One of a run that ended without cleaning up: its lock names a process that is gone.
    QProcess ended;
    qint64 endedPid = 0;
    connect(&ended, &QProcess::started, this, [&] { endedPid = ended.processId(); });
    ended.start(QStringLiteral("true"));
    QVERIFY(ended.waitForFinished());
    QVERIFY(endedPid > 0);
    const QString dead = root + QStringLiteral("/dead");
    QVERIFY(QDir().mkpath(dead));
    QVERIFY(SftpTest::writeFile(dead + QStringLiteral("/secret.txt"), "copy"));
    QByteArray lockText = contentOf(live + QStringLiteral(".lock"));
    lockText = QByteArray::number(endedPid) + lockText.mid(lockText.indexOf('\n'));
    QVERIFY(SftpTest::writeFile(dead + QStringLiteral(".lock"), lockText));

    RemoteFileEditor::removeLeftovers();
    QVERIFY(!QFileInfo::exists(dead));
    QVERIFY(!QFileInfo::exists(dead + QStringLiteral(".lock")));
    QVERIFY(QFileInfo::exists(live));
    liveLock.unlock();
    QDir(live).removeRecursively();
}

VELMO_TEST_MAIN(TestSftpEdit)
#include "tst_sftpedit.moc"
