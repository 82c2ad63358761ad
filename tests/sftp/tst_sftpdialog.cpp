// SftpDialog on the offscreen platform: number formats, the transfer queue, and both panes
// against a real OpenSSH server (navigation, transfers started by double-click and by drops,
// the host-key question, the login questions, set-up failures and closing during a transfer).
#include "LatencyProxy.h"
#include "ModalHelper.h"
#include "RemoteFileModel.h"
#include "SftpController.h"
#include "SftpDialog.h"
#include "SftpTestUtil.h"
#include "TransferJournal.h"
#include "TransferQueueModel.h"
#include "SshServer.h"
#include "TestMain.h"
#include "TranslationManager.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QMimeData>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QThread>
#include <QTreeView>

#include <sys/stat.h>

#include <memory>

namespace {

using Queue = TransferQueueModel;

// Looks up the index-th child of type T in parent's whole subtree. A missing child calls qFatal,
// which by default ends the whole test run instead of failing only the current case. Callers use
// this for widgets they expect to exist.
template<typename T>
T *childAt(QObject *parent, int index = 0)
{
    // findChildren searches recursively, so index counts over every descendant of type T, not only
    // direct children.
    const QList<T *> all = parent->findChildren<T *>();
    if (index >= all.size())
        qFatal("child %d of type %s missing", index, T::staticMetaObject.className());
    return all.at(index);
}

// Looks up a child by object name across the whole subtree. Like childAt, it stops the run with
// qFatal when the name is absent, so a renamed widget shows up at once.
template<typename T>
T *childNamed(QObject *parent, const char *name)
{
    T *child = parent->findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qFatal("child %s of type %s missing", name, T::staticMetaObject.className());
    return child;
}

// Collects the first-column text of every top-level row in the tree's model, in model order, so
// cases can compare a pane's listing, including its ".." row, with an expected list.
QStringList topLevelNames(QTreeView *tree)
{
    QStringList names;
    for (int row = 0; row < tree->model()->rowCount(); ++row)
        names << tree->model()->index(row, 0).data().toString();
    return names;
}

// Returns the first row under parent whose first-column text equals name, or an invalid index when
// none matches. Cases pass the result straight to doubleClicked or visualRect, so an absent row
// becomes an invalid index there rather than a crash here.
QModelIndex rowNamed(QTreeView *tree, const QString &name, const QModelIndex &parent = {})
{
    for (int row = 0; row < tree->model()->rowCount(parent); ++row) {
        const QModelIndex index = tree->model()->index(row, 0, parent);
        if (index.data().toString() == name)
            return index;
    }
    return {};
}

} // namespace

// Registers SshServer::Auth with the meta-type system; QTest::addColumn<SshServer::Auth> in
// loginQuestions_data needs this.
Q_DECLARE_METATYPE(SshServer::Auth)

class TestSftpDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all cases: it clears folders left by earlier runs, sets the interface
    // language and starts the shared server.
    void initTestCase();
    // Runs before each case, so every case starts with fresh folders, fresh known hosts and no
    // modal answers left from an earlier case.
    void init();
    void cleanup();

    void formatDuration_data();
    void formatDuration();
    void formatSpeed_data();
    void formatSpeed();
    void sizeToString_data();
    void sizeToString();
    void queueRows();

    void remotePaneAndParentNavigation();
    void remoteSortingAndExpansion();
    void windowsDrivePaths();
    void localPane();
    void roomForRowsAndColumns();
    void namesShownAsPlainText();
    void localDoubleClickUploads();
    void drops();
    void hostKeyQuestionFromDialog();
    void hostKeyQuestionEndedWithoutAnswer_data();
    void hostKeyQuestionEndedWithoutAnswer();
    void changedHostKeyWarnsAndEnterRejects();
    void closedWhileAskingForHostKey();
    void loginQuestions_data();
    void loginQuestions();
    void closedWhileAskingForPassphrase();
    void setUpFailureInStatusLog();
    void silentServerLogin_data();
    void silentServerLogin();
    void closingDuringTransfer();
    void unfinishedTransfersOffered_data();
    void unfinishedTransfersOffered();
    void propertiesChangePermissions();
    void dropTargets_data();
    void dropTargets();
    void existingTargetQuestion_data();
    void existingTargetQuestion();
    void applyToAllInFolder();
    void cancelOneRow_data();
    void cancelOneRow();
    void retryAndClearFinished();
    void extendedSelection();
    void hiddenFilesInBothPanes();

private:
    // Connection settings for m_server, the default server most cases use.
    SshConfig config() const;
    SftpDialog *openDialog(const SshConfig &config);
    // True once the remote pane holds more than one row within 20 seconds.
    bool waitForRemoteRows(SftpDialog *dialog);
    // The accessors below find widgets by object name on every call, so they stay right even after
    // the dialog rebuilds its views.
    QTreeView *localTree() { return childNamed<QTreeView>(m_dialog, "localTree"); }
    QTreeView *remoteTree() { return childNamed<QTreeView>(m_dialog, "remoteTree"); }
    QLineEdit *localField() { return childNamed<QLineEdit>(m_dialog, "localPath"); }
    QLineEdit *remoteField() { return childNamed<QLineEdit>(m_dialog, "remotePath"); }
    // The status log is taken to be the dialog's first QTextEdit.
    QString statusLog() { return childAt<QTextEdit>(m_dialog)->toPlainText(); }
    QTableView *queue() { return childNamed<QTableView>(m_dialog, "transferQueue"); }
    int queueSize() { return queue()->model()->rowCount(); }
    // Reads the display text of one cell of the transfer queue as the table view shows it.
    QString queueText(int row, int column) { return queue()->model()->index(row, column).data().toString(); }
    // Opens the dialog with the remote pane on m_remoteDir and the local one on m_localDir.
    SftpDialog *openAtTestFolders();
    QString queueStatus(int row) { return queueText(row, Queue::StatusColumn); }
    // Builds a path inside this case's remote folder; the folder is on the same machine as the
    // test, so cases can write and check remote files directly.
    QString remote(const QString &name) const { return m_remoteDir + QLatin1Char('/') + name; }

    // The default server, started once in initTestCase and shared by all cases.
    SshServer m_server;
    // Servers with one login method each; loginQuestions and closedWhileAskingForPassphrase start
    // them only when first needed.
    SshServer m_keyServer{SshServer::Auth::PublicKeyOnly};
    SshServer m_kbdintServer{SshServer::Auth::KeyboardInteractiveOnly};
    // The host-key fingerprint the dialog must show when it asks whether to trust the host.
    QString m_fingerprint;
    QString m_remoteDir;
    // Recreated in init and reset in cleanup, which deletes the local folder with its contents.
    std::unique_ptr<QTemporaryDir> m_localDir;
    // QPointer turns null once the dialog object is destroyed, which lets cases tell that closing
    // the window also destroyed the dialog.
    QPointer<SftpDialog> m_dialog;
};

void TestSftpDialog::initTestCase()
{
    // Removes folders of earlier runs whose names were made from the "dialog" prefix.
    SftpTest::removeFoldersOfEndedRuns(QStringLiteral("dialog"));
    // The cases read the source texts; the size and speed cases switch language and come back.
    TranslationManager::instance()->loadLanguage(QStringLiteral("zh_CN"));
    // The macro takes care of starting the server; m_fingerprint is read only after it runs.
    VELMO_START_SSH_SERVER(m_server);
    m_fingerprint = m_server.hostKeyFingerprint();
}

void TestSftpDialog::init()
{
    // Known hosts are cleared and then the server's key is trusted, so each case starts with
    // exactly that trust; cases that test the host-key question call forgetHosts again.
    SftpTest::forgetHosts();
    QVERIFY(m_server.trustHostKey());
    // A unique folder under the account's home, handed to the account so the server can write into
    // it through SFTP.
    m_remoteDir = SshServer::userHome() + QLatin1Char('/') + SftpTest::uniqueName(QStringLiteral("dialog"));
    QVERIFY(QDir().mkpath(m_remoteDir));
    QVERIFY(SftpTest::giveToAccount(m_remoteDir, SshServer::user()));
    m_localDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_localDir->isValid());
    // Drops any modal answers queued by a case that failed before they were used.
    ModalHelper::reset();
    // Removing the journal keeps an unfinished transfer from an earlier case from being offered
    // when the next dialog opens.
    QFile::remove(TransferJournal::path());
}

void TestSftpDialog::cleanup()
{
    // m_dialog is null if the case already closed the dialog; deleting a null pointer does
    // nothing.
    delete m_dialog;
    m_localDir.reset();
    // The remote folder is removed after the dialog is gone, so no listing or transfer still uses
    // it.
    QVERIFY(SftpTest::removeRemoteFolder(m_remoteDir));
}

SshConfig TestSftpDialog::config() const
{
    return sshServerConfig(m_server);
}

SftpDialog *TestSftpDialog::openDialog(const SshConfig &config)
{
    // No parent widget; the QPointer member keeps track of the dialog until cleanup deletes it.
    m_dialog = new SftpDialog(nullptr, QStringLiteral("test-session"), config);
    m_dialog->show();
    return m_dialog;
}

bool TestSftpDialog::waitForRemoteRows(SftpDialog *dialog)
{
    // More than one row is needed because a freshly listed folder may show only its ".." row.
    // qWaitFor keeps running the event loop, so replies from the worker arrive while it waits.
    return QTest::qWaitFor([&] { return dialog && remoteTree()->model()->rowCount() > 1; }, 20000);
}

SftpDialog *TestSftpDialog::openAtTestFolders()
{
    // Returns nullptr when the first listing never arrives; callers check this with
    // QVERIFY(dialog).
    SftpDialog *dialog = openDialog(config());
    if (!waitForRemoteRows(dialog))
        return nullptr;
    // Both refreshes are asked for only after the home listing, so that listing cannot arrive
    // later and replace the test folder's.
    dialog->refreshRemoteDir(m_remoteDir);
    dialog->refreshLocalDir(m_localDir->path());
    return dialog;
}

void TestSftpDialog::formatDuration_data()
{
    // Expected texts: minutes and seconds below one hour, hours added from 3600 s upward.
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "00:00";
    QTest::newRow("75 s") << qint64(75) << "01:15";
    QTest::newRow("just under an hour") << qint64(3599) << "59:59";
    QTest::newRow("one hour") << qint64(3600) << "01:00:00";
    // 3725 s = 1 h + 2 min + 5 s, so the text is 01:02:05.
    QTest::newRow("3725 s") << qint64(3725) << "01:02:05";
    // 360000 s = 100 h, so the hours field grows to three digits instead of wrapping.
    QTest::newRow("over 99 hours") << qint64(360000) << "100:00:00";
}

void TestSftpDialog::formatDuration()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(TransferQueueModel::formatDuration(seconds), text);
}

void TestSftpDialog::formatSpeed_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("text");
    // Zero and negative rates show "--" in place of a speed.
    QTest::newRow("zero") << "en_US" << 0.0 << "--";
    QTest::newRow("negative") << "en_US" << -5.0 << "--";
    QTest::newRow("bytes") << "en_US" << 512.4 << "512 bytes/s";
    // 1023 stays in bytes with a thousands separator; from 1024 on the rate is shown in kB with
    // one decimal, e.g. 1536 / 1024 = 1.5.
    QTest::newRow("just under a KB") << "en_US" << 1023.0 << "1,023 bytes/s";
    QTest::newRow("one KB") << "en_US" << 1024.0 << "1.0 kB/s";
    QTest::newRow("1.5 KB") << "en_US" << 1536.0 << "1.5 kB/s";
    // 1048576 = 1024 * 1024, the first rate shown in MB; 2621440 / 1048576 = 2.5.
    QTest::newRow("one MB") << "en_US" << 1048576.0 << "1.0 MB/s";
    QTest::newRow("2.5 MB") << "en_US" << 2621440.0 << "2.5 MB/s";
    // The units are the interface language's, not the machine's.
    QTest::newRow("zh_CN bytes") << "zh_CN" << 512.0 << "512 字节/秒";
    // de_DE writes the decimal point as a comma: 1.5 becomes "1,5".
    QTest::newRow("de_DE 1.5 KB") << "de_DE" << 1536.0 << "1,5 kB/s";
}

void TestSftpDialog::formatSpeed()
{
    QFETCH(QString, language);
    QFETCH(double, rate);
    QFETCH(QString, text);
    // The guard loads zh_CN again even when QCOMPARE returns early, so later cases still see the
    // source-language texts they expect.
    const auto back = qScopeGuard([] { TranslationManager::instance()->loadLanguage(QStringLiteral("zh_CN")); });
    TranslationManager::instance()->loadLanguage(language);
    QCOMPARE(TransferQueueModel::formatSpeed(rate), text);
}

void TestSftpDialog::sizeToString_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    // A negative size is printed as it is, in bytes.
    QTest::newRow("negative") << "en_US" << qint64(-1) << "-1 bytes";
    QTest::newRow("zero") << "en_US" << qint64(0) << "0 bytes";
    QTest::newRow("1023") << "en_US" << qint64(1023) << "1,023 bytes";
    QTest::newRow("1024") << "en_US" << qint64(1024) << "1.0 kB";
    // 1048575 / 1024 = 1023.999..., which rounds to 1,024.0 at one decimal; it stays in kB because
    // it is one byte below 1048576.
    QTest::newRow("1048575") << "en_US" << qint64(1048575) << "1,024.0 kB";
    QTest::newRow("1.5 MB") << "en_US" << qint64(1572864) << "1.5 MB";
    // 1073741823 is one byte under 1024^3, so it stays in MB and rounds to 1,024.0 MB.
    QTest::newRow("just under a GB") << "en_US" << qint64(1073741823) << "1,024.0 MB";
    QTest::newRow("one GB") << "en_US" << qint64(1073741824) << "1.0 GB";
    QTest::newRow("zh_CN zero") << "zh_CN" << qint64(0) << "0 字节";
    QTest::newRow("ja_JP 1.5 KB") << "ja_JP" << qint64(1536) << "1.5 KB";
    // In fr_FR both the decimal comma and the unit name change: 1572864 / 1048576 = 1.5, shown as
    // "1,5 Mo".
    QTest::newRow("fr_FR 1.5 MB") << "fr_FR" << qint64(1572864) << "1,5 Mo";
}

void TestSftpDialog::sizeToString()
{
    QFETCH(QString, language);
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    const auto back = qScopeGuard([] { TranslationManager::instance()->loadLanguage(QStringLiteral("zh_CN")); });
    TranslationManager::instance()->loadLanguage(language);
    // sizeToString is a dialog member, so a dialog is built on the stack against a port that
    // refuses connections; the case needs only its formatting, not a server.
    SshConfig nowhere;
    nowhere.host = SshServer::host();
    nowhere.port = refusedPort();
    SftpDialog dialog(nullptr, QString(), nowhere);
    QCOMPARE(dialog.sizeToString(bytes), text);
}

void TestSftpDialog::queueRows()
{
    // The queue model is tested on its own with a dialog whose connection attempt is refused, so
    // no real transfer changes the rows.
    SshConfig nowhere;
    nowhere.host = SshServer::host();
    nowhere.port = refusedPort();
    SftpDialog *dialog = openDialog(nowhere);
    QTableView *table = queue();
    TransferQueueModel *model = dialog->transferQueue();
    QCOMPARE(table->model(), model);
    // The three lambdas read a cell's display text, the progress column's PercentRole value and
    // the status column's tool tip.
    auto text = [model](int row, int column) { return model->index(row, column).data().toString(); };
    auto percent = [model](int row) { return model->index(row, Queue::ProgressColumn).data(Queue::PercentRole).toInt(); };
    auto tip = [model](int row) { return model->index(row, Queue::StatusColumn).data(Qt::ToolTipRole).toString(); };

    // A row made when the transfer was asked for keeps its name and target when the worker's
    // start arrives.
    QCOMPARE(model->addRow(5, QStringLiteral("a.txt"), QStringLiteral("/srv/a.txt"), 100), 0);
    // addRow with an id that already has a row gives back that row's index; the row count of 3 at
    // the end shows that no second row was added.
    QCOMPARE(model->addRow(5, QStringLiteral("other"), QStringLiteral("other"), 1), 0);
    // A new row shows 0%, "0 s", no speed, no end time and the preparing status until the worker
    // starts.
    QCOMPARE(text(0, Queue::ProgressColumn), QStringLiteral("0%"));
    QCOMPARE(text(0, Queue::DurationColumn), QStringLiteral("0 s"));
    QCOMPARE(text(0, Queue::SpeedColumn), QStringLiteral("--"));
    QCOMPARE(text(0, Queue::EndColumn), QStringLiteral("--"));
    QCOMPARE(text(0, Queue::StatusColumn), QStringLiteral("准备中"));
    // The table is expected to use a row height of 28 px.
    QCOMPARE(table->rowHeight(0), 28);
    // The start signal brings its own title and target, but the row keeps the name and destination
    // given to addRow.
    model->onStarted(5, QStringLiteral("上传 a.txt"), QStringLiteral("/elsewhere"));
    QCOMPARE(text(0, Queue::NameColumn), QStringLiteral("a.txt"));
    QCOMPARE(text(0, Queue::DestinationColumn), QStringLiteral("/srv/a.txt"));

    // Unknown total: the bar stays at "--" while duration and speed still show.
    model->onStarted(6, QStringLiteral("下载 x"), QStringLiteral("/x"));
    QCOMPARE(text(1, Queue::ProgressColumn), QStringLiteral("--"));
    // The short wait makes the elapsed time non-zero before the first progress, so a speed can be
    // computed.
    QTest::qWait(30);
    // A total of -1 means the size is unknown: the percentage stays 0 and the bar shows "--".
    model->onProgress(6, 5000, -1);
    QCOMPARE(percent(1), 0);
    QCOMPARE(text(1, Queue::ProgressColumn), QStringLiteral("--"));
    QCOMPARE(text(1, Queue::DurationColumn), QStringLiteral("00:00"));
    QVERIFY2(text(1, Queue::SpeedColumn).endsWith(QStringLiteral("/秒")), qPrintable(text(1, Queue::SpeedColumn)));
    QCOMPARE(text(1, Queue::StatusColumn), QStringLiteral("传输中"));

    // A failure shows its reason as tool tip, as plain text, and no speed.
    const QString reason = QStringLiteral("下载失败 <b>x</b> & <img src=\"y\">");
    // A failed finish adds a line to the dialog's status log, built from the row's title and the
    // reason.
    model->onFinished(6, false, reason);
    QCOMPARE(text(1, Queue::StatusColumn), QStringLiteral("失败"));
    // The tool tip is read back through an HTML parser; getting the original text, tags and
    // ampersand included, shows the reason was escaped rather than taken as markup.
    QCOMPARE(QTextDocumentFragment::fromHtml(tip(1)).toPlainText(), reason);
    QVERIFY(statusLog().endsWith(QStringLiteral("传输失败：下载 x（%1）").arg(reason)));
    QCOMPARE(text(1, Queue::SpeedColumn), QStringLiteral("--"));
    QCOMPARE(text(1, Queue::ProgressColumn), QStringLiteral("失败"));
    // An ended row shows its end time, even when it failed.
    QVERIFY(text(1, Queue::EndColumn) != QStringLiteral("--"));

    // The end-time estimate is written at most every two seconds.
    model->onStarted(7, QStringLiteral("上传 y"), QStringLiteral("/y"));
    // At 0 bytes nothing can be estimated; 30 ms later, at 500 of 1000, the estimate is still "--"
    // because less than two seconds have passed since it was last written.
    model->onProgress(7, 0, 1000);
    QCOMPARE(text(2, Queue::EndColumn), QStringLiteral("--"));
    QTest::qWait(30);
    model->onProgress(7, 500, 1000);
    QCOMPARE(percent(2), 50);
    QCOMPARE(text(2, Queue::ProgressColumn), QStringLiteral("50%"));
    QCOMPARE(text(2, Queue::EndColumn), QStringLiteral("--"));
    model->onProgress(7, 5000, 1000); // more than the total counts as all of it
    QCOMPARE(percent(2), 100);

    // A finished success shows 100% and the done status, whatever progress arrived before, and has
    // no tool tip.
    model->onFinished(5, true, QString());
    QCOMPARE(percent(0), 100);
    QCOMPARE(text(0, Queue::ProgressColumn), QStringLiteral("100%"));
    QCOMPARE(text(0, Queue::StatusColumn), QStringLiteral("完成"));
    QCOMPARE(tip(0), QString());

    // Signals for tasks without a row change nothing.
    model->onProgress(99, 1, 2);
    model->onFinished(99, true, QString());
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(table->model()->rowCount(), 3);
}

void TestSftpDialog::remotePaneAndParentNavigation()
{
    // The first listing is of the account's home folder, with ".." as the first row.
    SftpDialog *dialog = openDialog(config());
    QVERIFY(waitForRemoteRows(dialog));
    QCOMPARE(remoteField()->text(), SshServer::userHome());
    QCOMPARE(topLevelNames(remoteTree()).first(), QStringLiteral(".."));

    // The trailing slash is typed on purpose: going up from "/home/user/" must give "/home", not
    // "/home/user".
    remoteField()->setText(QStringLiteral("/home/") + SshServer::user() + QLatin1Char('/'));
    // Emitting doubleClicked directly skips mouse positions and runs the same handler as a real
    // double-click.
    emit remoteTree()->doubleClicked(rowNamed(remoteTree(), QStringLiteral("..")));
    QCOMPARE(remoteField()->text(), QStringLiteral("/home"));
    // The field changes at once; the rows arrive only when the listing comes back, hence the wait.
    QTRY_VERIFY_WITH_TIMEOUT(rowNamed(remoteTree(), SshServer::user()).isValid(), 20000);
    QVERIFY(statusLog().contains(QStringLiteral("切换远程目录：/home")));
    const QModelIndex user = rowNamed(remoteTree(), SshServer::user());
    // UserRole + 1 holds each row's full remote path, which the dialog uses when the row is
    // opened.
    QCOMPARE(user.data(Qt::UserRole + 1).toString(), QStringLiteral("/home/") + SshServer::user());

    emit remoteTree()->doubleClicked(rowNamed(remoteTree(), QStringLiteral("..")));
    QCOMPARE(remoteField()->text(), QStringLiteral("/"));
    QTRY_VERIFY_WITH_TIMEOUT(rowNamed(remoteTree(), QStringLiteral("home")).isValid(), 20000);
    // At "/" there is no parent, so the listing has no ".." row.
    QVERIFY(!rowNamed(remoteTree(), QStringLiteral("..")).isValid());
    QCOMPARE(rowNamed(remoteTree(), QStringLiteral("home")).data(Qt::UserRole + 1).toString(), QStringLiteral("/home"));

    // A folder row opens that folder.
    emit remoteTree()->doubleClicked(rowNamed(remoteTree(), QStringLiteral("home")));
    QCOMPARE(remoteField()->text(), QStringLiteral("/home"));
}

void TestSftpDialog::remoteSortingAndExpansion()
{
    // "A" is a folder, "a" and "b" are files; "b" holds two bytes so its size cell can be checked.
    QVERIFY(QDir().mkpath(remote(QStringLiteral("A"))));
    QVERIFY(SftpTest::writeFile(remote(QStringLiteral("b")), "bb"));
    QVERIFY(SftpTest::writeFile(remote(QStringLiteral("a")), "a"));
    QVERIFY(SftpTest::writeFile(remote(QStringLiteral("A/inner.txt")), "inner"));

    SftpDialog *dialog = openDialog(config());
    QVERIFY(waitForRemoteRows(dialog));
    // Two refreshes of the same folder in quick succession: both listings arrive, each entry
    // shows once.
    QSignalSpy listings(dialog->findChild<SftpController *>(), &SftpController::listDirFinished);
    dialog->refreshRemoteDir(m_remoteDir);
    dialog->refreshRemoteDir(m_remoteDir);
    QTRY_COMPARE_WITH_TIMEOUT(listings.size(), 2, 20000);
    QCOMPARE(topLevelNames(remoteTree()),
             (QStringList{QStringLiteral(".."), QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("b")}));
    // Row 3 is "b", and its size column reads as 2 bytes in the zh_CN texts.
    QCOMPARE(remoteTree()->model()->index(3, 1).data().toString(), QStringLiteral("2 字节"));
    // The date column's text is expected to be nine characters long.
    QCOMPARE(remoteTree()->model()->index(3, 2).data().toString().size(), 9);

    const QModelIndex folder = rowNamed(remoteTree(), QStringLiteral("A"));
    // Before expansion the folder has one placeholder child, which gives it an expand arrow
    // without listing it.
    QCOMPARE(remoteTree()->model()->rowCount(folder), 1); // the placeholder
    remoteTree()->expand(folder);
    QTRY_VERIFY_WITH_TIMEOUT(rowNamed(remoteTree(), QStringLiteral("inner.txt"), folder).isValid(), 20000);
    // After expansion the placeholder is replaced by the single real entry, so the count stays 1
    // and the top level keeps its four rows.
    QCOMPARE(remoteTree()->model()->rowCount(folder), 1);
    QCOMPARE(topLevelNames(remoteTree()).size(), 4);
}

void TestSftpDialog::windowsDrivePaths()
{
    SftpDialog *dialog = openDialog(config());
    QVERIFY(waitForRemoteRows(dialog));
    // The server is a Unix one; only the dialog's idea of the remote system changes, which is
    // enough to test how paths are shown.
    dialog->setRemoteOs(RemoteOS::Windows);
    // With Windows set, a leading slash before a drive letter is dropped for display; other paths
    // are left as they are.
    QCOMPARE(dialog->displayRemotePath(QStringLiteral("/C:/Users")), QStringLiteral("C:/Users"));
    QCOMPARE(dialog->displayRemotePath(QStringLiteral("/home/x")), QStringLiteral("/home/x"));

    dialog->refreshRemoteDir(QStringLiteral("/C:/Users"));
    QCOMPARE(remoteField()->text(), QStringLiteral("C:/Users"));
    // Going up from "/C:/Users" asks for "/C:", which the field shows as "C:".
    emit remoteTree()->doubleClicked(rowNamed(remoteTree(), QStringLiteral("..")));
    QVERIFY(statusLog().contains(QStringLiteral("切换远程目录：/C:")));
    QCOMPARE(remoteField()->text(), QStringLiteral("C:"));

    // Back on Unix the drive path is shown unchanged, slash included.
    dialog->setRemoteOs(RemoteOS::Unix);
    QCOMPARE(dialog->displayRemotePath(QStringLiteral("/C:/Users")), QStringLiteral("/C:/Users"));
}

void TestSftpDialog::localPane()
{
    QVERIFY(QDir().mkpath(m_localDir->filePath(QStringLiteral("zdir"))));
    QVERIFY(SftpTest::writeFile(m_localDir->filePath(QStringLiteral("b.txt")), "12345"));
    QVERIFY(SftpTest::writeFile(m_localDir->filePath(QStringLiteral(".hidden")), "h"));

    // The remote side is made to fail so the case is not held up by a listing.
    SshConfig nowhere = config();
    nowhere.port = refusedPort();
    SftpDialog *dialog = openDialog(nowhere);
    // Before any refresh the local pane starts in the user's home folder.
    QCOMPARE(localField()->text(), QDir::homePath());

    dialog->refreshLocalDir(QStringLiteral("/"));
    // The root of the local file system has no ".." row.
    QVERIFY(!rowNamed(localTree(), QStringLiteral("..")).isValid());

    dialog->refreshLocalDir(m_localDir->path());
    // The folder "zdir" comes before "b.txt" although "z" sorts after "b", so folders come before
    // files; ".hidden" is left out until asked for.
    QCOMPARE(topLevelNames(localTree()), (QStringList{QStringLiteral(".."), QStringLiteral("zdir"), QStringLiteral("b.txt")}));
    // Sizes read like the remote pane's.
    QCOMPARE(localTree()->model()->index(2, 1).data().toString(), QStringLiteral("5 字节"));

    // Hidden files on request, in the folder shown and in folders expanded below it.
    QVERIFY(SftpTest::writeFile(m_localDir->filePath(QStringLiteral("zdir/.inner-hidden")), "h"));
    auto *showHidden = childNamed<QCheckBox>(dialog, "showHidden");
    // Ticking the box lists the hidden file among the files, after the folders.
    showHidden->setChecked(true);
    QCOMPARE(topLevelNames(localTree()),
             (QStringList{QStringLiteral(".."), QStringLiteral("zdir"), QStringLiteral(".hidden"), QStringLiteral("b.txt")}));
    localTree()->expand(rowNamed(localTree(), QStringLiteral("zdir")));
    QVERIFY(rowNamed(localTree(), QStringLiteral(".inner-hidden"), rowNamed(localTree(), QStringLiteral("zdir"))).isValid());
    // Unticking hides them again at the top level.
    showHidden->setChecked(false);
    QCOMPARE(topLevelNames(localTree()), (QStringList{QStringLiteral(".."), QStringLiteral("zdir"), QStringLiteral("b.txt")}));

    const QModelIndex zdir = rowNamed(localTree(), QStringLiteral("zdir"));
    // The file written before expanding must appear, so expansion reads the folder at that time.
    QVERIFY(SftpTest::writeFile(m_localDir->filePath(QStringLiteral("zdir/inside.txt")), "i"));
    localTree()->expand(zdir);
    QVERIFY(rowNamed(localTree(), QStringLiteral("inside.txt"), zdir).isValid());

    emit localTree()->doubleClicked(rowNamed(localTree(), QStringLiteral("..")));
    // Going up from the temporary folder must lead to its parent as an absolute path, and that
    // change is logged.
    const QString parent = QFileInfo(m_localDir->path()).dir().absolutePath();
    QCOMPARE(localField()->text(), parent);
    QVERIFY(statusLog().contains(QStringLiteral("切换本地目录：") + parent));
}

void TestSftpDialog::roomForRowsAndColumns()
{
    // Forty files make the listing longer than the pane, so the row count that fits can be
    // measured.
    for (int i = 0; i < 40; ++i)
        QVERIFY(SftpTest::writeFile(m_localDir->filePath(QStringLiteral("f%1.txt").arg(i)), "x"));
    SshConfig nowhere = config();
    nowhere.port = refusedPort();
    SftpDialog *dialog = openDialog(nowhere);
    dialog->refreshLocalDir(m_localDir->path());

    // At the default size the file lists show a screenful of rows, not a handful.
    QTreeView *tree = localTree();
    QTRY_VERIFY(tree->viewport()->height() > 0);
    // Row 1 is measured because row 0 is "..". At least 18 rows must fit in the viewport at the
    // default size.
    QVERIFY2(tree->viewport()->height() / tree->sizeHintForRow(1) >= 18,
             qPrintable(QStringLiteral("%1 px for rows of %2 px").arg(tree->viewport()->height()).arg(tree->sizeHintForRow(1))));

    // The name column can be widened and keeps its width when the folder is read again.
    QCOMPARE(tree->header()->sectionResizeMode(0), QHeaderView::Interactive);
    // The width set by hand must survive a new listing of the same folder.
    tree->header()->resizeSection(0, 410);
    dialog->refreshLocalDir(m_localDir->path());
    QCOMPARE(tree->header()->sectionSize(0), 410);

    // The queue's name and destination columns start wide and can be widened.
    QHeaderView *queueHeader = queue()->horizontalHeader();
    // Both columns can be resized by the user and start at least 180 px wide.
    for (int column : {int(Queue::NameColumn), int(Queue::DestinationColumn)}) {
        QCOMPARE(queueHeader->sectionResizeMode(column), QHeaderView::Interactive);
        QVERIFY(queueHeader->sectionSize(column) >= 180);
    }
}

void TestSftpDialog::namesShownAsPlainText()
{
    // Names chosen by a server or a session may look like markup; they are shown as written.
    const QString name = QStringLiteral("<b>bold</b> <img src=\"x.png\"> &amp;");
    SshConfig nowhere = config();
    nowhere.port = refusedPort();
    m_dialog = new SftpDialog(nullptr, name, nowhere);
    m_dialog->show();
    m_dialog->appendStatus(name);
    m_dialog->appendStatus(QStringLiteral("second line"));
    // The first status line is the connecting message built from the user, host and port in the
    // config.
    const QString connecting = QStringLiteral("正在连接 %1@%2:%3 ...").arg(nowhere.user, nowhere.host).arg(nowhere.port);
    // The whole log, line by line, must equal the written texts, so none of the markup was
    // interpreted.
    QCOMPARE(statusLog(), connecting + QLatin1Char('\n') + name + QStringLiteral("\nsecond line"));
    bool labelFound = false;
    // Every label showing the name must use plain text; at least one such label must exist.
    for (QLabel *label : m_dialog->findChildren<QLabel *>()) {
        if (label->text().contains(name)) {
            labelFound = true;
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
    }
    QVERIFY(labelFound);
}

void TestSftpDialog::localDoubleClickUploads()
{
    // A 300000-byte random file and an empty one; the empty one checks that a zero-length upload
    // still completes.
    QVERIFY(SftpTest::writeRandomFile(m_localDir->filePath(QStringLiteral("up.bin")), 300000));
    QVERIFY(SftpTest::writeFile(m_localDir->filePath(QStringLiteral("empty.txt")), QByteArray()));
    SftpDialog *dialog = openDialog(config());
    QVERIFY(waitForRemoteRows(dialog));
    // The trailing slash must not be doubled in the destination path.
    dialog->refreshRemoteDir(m_remoteDir + QLatin1Char('/'));
    dialog->refreshLocalDir(m_localDir->path());

    emit localTree()->doubleClicked(rowNamed(localTree(), QStringLiteral("up.bin")));
    emit localTree()->doubleClicked(rowNamed(localTree(), QStringLiteral("empty.txt")));
    // The status log names the full destination path of the upload.
    QVERIFY(statusLog().contains(QStringLiteral("到 ") + m_remoteDir + QStringLiteral("/up.bin")));
    // Each row is there at once, named after its file.
    QCOMPARE(queueSize(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(queueText(1, Queue::StatusColumn), QStringLiteral("完成"), 20000);
    QCOMPARE(queueText(0, Queue::StatusColumn), QStringLiteral("完成"));
    QCOMPARE(queueText(0, Queue::NameColumn), QStringLiteral("up.bin"));
    QCOMPARE(queueText(0, Queue::DestinationColumn), m_remoteDir + QStringLiteral("/up.bin"));
    // The empty file's row ends at 100% although it had no bytes to count.
    QCOMPARE(queueText(1, Queue::ProgressColumn), QStringLiteral("100%"));
    QCOMPARE(SftpTest::sha256Of(remote(QStringLiteral("up.bin"))), SftpTest::sha256Of(m_localDir->filePath(QStringLiteral("up.bin"))));
    QVERIFY(QFileInfo::exists(remote(QStringLiteral("empty.txt"))));
    // The finished transfer refreshed the remote pane.
    QTRY_VERIFY_WITH_TIMEOUT(rowNamed(remoteTree(), QStringLiteral("up.bin")).isValid(), 20000);
}

void TestSftpDialog::drops()
{
    // "dropin" belongs to the account so the upload into it can be written.
    QVERIFY(QDir().mkpath(remote(QStringLiteral("dropin"))));
    QVERIFY(SftpTest::giveToAccount(remote(QStringLiteral("dropin")), SshServer::user()));
    QVERIFY(SftpTest::writeFile(remote(QStringLiteral("fetch.txt")), "fetched"));
    QVERIFY(SftpTest::writeFile(m_localDir->filePath(QStringLiteral("send.txt")), "sent by drop"));
    // The working folder is moved to an empty temporary one, so the end of the case can check that
    // no downloaded file landed there. The scope guard moves it back even when a check fails.
    QTemporaryDir cwd;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(cwd.path()));
    auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });

    SftpDialog *dialog = openDialog(config());
    QVERIFY(waitForRemoteRows(dialog));
    dialog->refreshRemoteDir(m_remoteDir);
    QTRY_VERIFY_WITH_TIMEOUT(rowNamed(remoteTree(), QStringLiteral("dropin")).isValid(), 20000);
    dialog->refreshLocalDir(m_localDir->path());

    // Files from a file manager onto a folder of the remote pane: accepted while dragging,
    // uploaded into that folder on drop, with a queue row at once.
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(m_localDir->filePath(QStringLiteral("send.txt")))});
    QWidget *remoteViewport = remoteTree()->viewport();
    const QPoint onFolder = remoteTree()->visualRect(rowNamed(remoteTree(), QStringLiteral("dropin"))).center();
    // Drag-and-drop is driven by sending the enter and drop events straight to the viewport with
    // file URLs as the payload, as a file manager would send them.
    QDragEnterEvent enter(onFolder, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(remoteViewport, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(onFolder, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(remoteViewport, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(queueSize(), 1);
    QCOMPARE(queueText(0, Queue::NameColumn), QStringLiteral("send.txt"));
    // The destination is the folder row under the drop point, not the folder the pane shows.
    QCOMPARE(queueText(0, Queue::DestinationColumn), m_remoteDir + QStringLiteral("/dropin/send.txt"));
    QTRY_COMPARE_WITH_TIMEOUT(queueText(0, Queue::StatusColumn), QStringLiteral("完成"), 20000);
    QCOMPARE(SftpTest::sha256Of(remote(QStringLiteral("dropin/send.txt"))),
             SftpTest::sha256Of(m_localDir->filePath(QStringLiteral("send.txt"))));

    // A remote row dragged onto an empty part of the local pane goes to the folder it shows,
    // not to the program's working folder.
    QTRY_VERIFY_WITH_TIMEOUT(rowNamed(remoteTree(), QStringLiteral("fetch.txt")).isValid(), 20000);
    // The remote model's own mimeData gives the payload a drag from the remote pane would carry;
    // unique_ptr deletes it at the end of the case.
    std::unique_ptr<QMimeData> remoteData(
        remoteTree()->model()->mimeData({rowNamed(remoteTree(), QStringLiteral("fetch.txt"))}));
    QVERIFY(remoteData->hasFormat(QStringLiteral("application/x-sftp-remote-file")));
    QWidget *localViewport = localTree()->viewport();
    // A point near the bottom of the viewport, below the few rows, so no row is under it.
    const QPoint empty(5, localViewport->height() - 3);
    QVERIFY(!localTree()->indexAt(empty).isValid());
    QDragEnterEvent enterLocal(empty, Qt::CopyAction, remoteData.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(localViewport, &enterLocal);
    QVERIFY(enterLocal.isAccepted());
    QDropEvent dropLocal(empty, Qt::CopyAction, remoteData.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(localViewport, &dropLocal);
    QCOMPARE(queueSize(), 2);
    QCOMPARE(queueText(1, Queue::DestinationColumn), m_localDir->filePath(QStringLiteral("fetch.txt")));
    QTRY_COMPARE_WITH_TIMEOUT(queueText(1, Queue::StatusColumn), QStringLiteral("完成"), 20000);
    // The file arrives in the folder the local pane shows and not in the working folder set above.
    QVERIFY(!QFileInfo::exists(cwd.filePath(QStringLiteral("fetch.txt"))));
    QFile fetched(m_localDir->filePath(QStringLiteral("fetch.txt")));
    QVERIFY(fetched.open(QIODevice::ReadOnly));
    QCOMPARE(fetched.readAll(), QByteArray("fetched"));

    // File URLs onto the local pane are refused with a hint.
    QDragEnterEvent urlsEnterLocal(empty, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(localViewport, &urlsEnterLocal);
    QVERIFY(urlsEnterLocal.isAccepted());
    QDropEvent urlsOnLocal(empty, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(localViewport, &urlsOnLocal);
    QVERIFY2(statusLog().contains(QStringLiteral("暂时不支持从外部拖拽远程文件")), qPrintable(statusLog()));
    QCOMPARE(queueSize(), 2);
}

void TestSftpDialog::hostKeyQuestionFromDialog()
{
    // Undoes the trust set in init, so connecting asks about the host key.
    SftpTest::forgetHosts();
    QString title;
    QString informative;
    // The callback runs when the question appears: it notes the title and the fingerprint text,
    // then presses the trust-and-save button.
    ModalHelper::whenModalAppears([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (box) {
            title = box->windowTitle();
            informative = box->informativeText();
        }
        QVERIFY(ModalHelper::pressButton(modal, QStringLiteral("信任并保存")));
    });
    SftpDialog *dialog = openDialog(config());
    QVERIFY(waitForRemoteRows(dialog));
    // allAnswered shows that the expected question did appear and was handled.
    QVERIFY(ModalHelper::allAnswered());
    QCOMPARE(title, QStringLiteral("SSH指纹验证"));
    QCOMPARE(informative, QStringLiteral("指纹:") + m_fingerprint);
    // The key is now in known hosts because the saving answer was chosen.
    QVERIFY(m_server.knownHostsTrustKey());
}

void TestSftpDialog::hostKeyQuestionEndedWithoutAnswer_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << "escape";
    QTest::newRow("closed without a button") << "reject";
}

void TestSftpDialog::hostKeyQuestionEndedWithoutAnswer()
{
    // Only a button that accepts accepts; every other end of the question is a rejection.
    QFETCH(QString, how);
    SftpTest::forgetHosts();
    ModalHelper::whenModalAppears([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        // Escape and reject both end the question without pressing a button.
        if (how == QLatin1String("escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->reject();
    });
    openDialog(config());
    // The connection fails with the host-key-not-accepted reason, and nothing is listed.
    QTRY_VERIFY2_WITH_TIMEOUT(statusLog().contains(QStringLiteral("SFTP连接失败：主机密钥未被接受")), qPrintable(statusLog()), 20000);
    QVERIFY(ModalHelper::allAnswered());
    QCOMPARE(remoteTree()->model()->rowCount(), 0);
    // A rejected key writes nothing: no known_hosts file is created.
    QVERIFY(!QFileInfo::exists(QDir::homePath() + QStringLiteral("/.ssh/known_hosts")));
}

void TestSftpDialog::changedHostKeyWarnsAndEnterRejects()
{
    // The host is trusted with another key than the one the server shows.
    SftpTest::forgetHosts();
    // A made-up key of 64 'a' characters is trusted for the host, so the server's real key differs
    // from the saved one.
    const QString otherKey(64, QLatin1Char('a'));
    QVERIFY(SftpTest::trustHost(SshServer::host(), otherKey));
    QFile knownHosts(QDir::homePath() + QStringLiteral("/.ssh/known_hosts"));
    QVERIFY(knownHosts.open(QIODevice::ReadOnly));
    // The file's bytes are kept to show later that rejecting leaves it untouched.
    const QByteArray before = knownHosts.readAll();
    knownHosts.close();

    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString defaultButton;
    ModalHelper::whenModalAppears([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        text = box->text();
        icon = box->icon();
        // The box's default button is noted; pressing Return then activates it.
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        QTest::keyClick(box, Qt::Key_Return);
    });
    openDialog(config());
    QTRY_VERIFY_WITH_TIMEOUT(statusLog().contains(QStringLiteral("SFTP连接失败：主机密钥未被接受")), 20000);
    QVERIFY(ModalHelper::allAnswered());
    QCOMPARE(text, QStringLiteral("警告：%1:%2 的主机密钥已改变！").arg(SshServer::host()).arg(m_server.port()));
    QCOMPARE(icon, QMessageBox::Warning);
    // The default button of the changed-key warning is the reject button, so Return rejects.
    QCOMPARE(defaultButton, QStringLiteral("拒绝"));
    QCOMPARE(remoteTree()->model()->rowCount(), 0);
    QVERIFY(knownHosts.open(QIODevice::ReadOnly));
    // The known hosts file is unchanged byte for byte.
    QCOMPARE(knownHosts.readAll(), before);
}

void TestSftpDialog::closedWhileAskingForHostKey()
{
    SftpTest::forgetHosts();
    bool asked = false;
    ModalHelper::whenModalAppears([&](QWidget *modal) {
        // Closing the dialog from inside the question's callback tests tearing down while the
        // connection waits for an answer.
        asked = modal != nullptr;
        m_dialog->close(); // the dialog, not the question
    });
    openDialog(config());
    // m_dialog turns null once the dialog object is destroyed after the close.
    QTRY_VERIFY_WITH_TIMEOUT(m_dialog.isNull(), 20000);
    QVERIFY(asked);
    // No answer was given, so no key was saved.
    QVERIFY(!QFileInfo::exists(QDir::homePath() + QStringLiteral("/.ssh/known_hosts")));
}

namespace {

// How a login question reads: its kind from the dialog's texts, " retry" when it says the last
// answer was not accepted.
QString describeQuestion(QWidget *question)
{
    // Label texts are joined so the kind can be found whichever label holds the prompt.
    QStringList texts;
    for (const QLabel *label : question->findChildren<QLabel *>())
        texts << label->text();
    const QString all = texts.join(QLatin1Char('\n'));
    // The passphrase text is tested first; anything that asks for neither a passphrase nor a
    // password counts as keyboard-interactive.
    const QString kind = all.contains(QStringLiteral("的密码短语：")) ? QStringLiteral("passphrase")
        : all.contains(QStringLiteral("的密码："))                   ? QStringLiteral("password")
                                                                    : QStringLiteral("keyboard-interactive");
    // A child label named LoginPromptRetry marks a question asked again after a rejected answer.
    return question->findChild<QLabel *>(QStringLiteral("LoginPromptRetry")) ? kind + QStringLiteral(" retry") : kind;
}

// Answers the next questions in turn with answers (ticking "save" where asked); a question
// beyond them is cancelled.
void answerQuestions(QStringList *asked, QStringList answers, bool save, int questions)
{
    // questions is the number of questions still to expect; at zero no further handler is
    // registered.
    if (questions <= 0)
        return;
    // Captured by value because the handler runs after this function has returned; asked must
    // still exist then.
    ModalHelper::whenModalAppears([=](QWidget *modal) {
        QVERIFY(modal);
        QCOMPARE(modal->objectName(), QStringLiteral("LoginPromptDialog"));
        QCOMPARE(modal->windowTitle(), QStringLiteral("SSH登录"));
        asked->append(describeQuestion(modal));
        // The handler for the next question is registered before this one is answered, since the
        // next question can appear as soon as this one closes.
        answerQuestions(asked, answers.mid(1), save, questions - 1);
        // When the answers have run out, the question is cancelled instead.
        if (answers.isEmpty()) {
            QVERIFY(ModalHelper::pressButton(modal, QStringLiteral("取消")));
            return;
        }
        const QList<QLineEdit *> edits = modal->findChildren<QLineEdit *>();
        // Each question has exactly one field, and it hides what is typed.
        QCOMPARE(edits.size(), 1);
        QCOMPARE(edits.first()->echoMode(), QLineEdit::Password);
        edits.first()->setText(answers.first());
        // With save set, the dialog's checkbox for keeping the answer is ticked before pressing
        // OK.
        if (save) {
            auto *box = modal->findChild<QCheckBox *>();
            QVERIFY(box);
            box->setChecked(true);
        }
        QVERIFY(ModalHelper::pressButton(modal, QStringLiteral("确定")));
    }, 30000);
}

} // namespace

void TestSftpDialog::loginQuestions_data()
{
    using Auth = SshServer::Auth;
    QTest::addColumn<SshServer::Auth>("server");
    // method holds an SshAuthMethod and savedKind an SshPrompt, both as int.
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("save");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("failure"); // empty: connects and lists the remote folder
    QTest::addColumn<int>("savedKind");   // -1: nothing to keep

    const QString pass = SshServer::keyPassphrase();
    const QString pw = SshServer::password();
    const int keyFile = int(SshAuthMethod::KeyFile);
    const int password = int(SshAuthMethod::Password);
    const int automatic = int(SshAuthMethod::Automatic);
    const QString passphrase = QStringLiteral("passphrase");
    // The passphrase typed once logs in; nothing is kept because save is false.
    QTest::newRow("encrypted key, passphrase typed")
        << Auth::PublicKeyOnly << keyFile << QString() << QStringList{pass} << false << QStringList{passphrase}
        << QString() << -1;
    // The wrong passphrase leads to the same question again, marked as a retry, and the right one
    // then logs in.
    QTest::newRow("encrypted key, wrong passphrase then the right one")
        << Auth::PublicKeyOnly << keyFile << QString() << QStringList{QStringLiteral("wrong"), pass} << false
        << QStringList{passphrase, QStringLiteral("passphrase retry")} << QString() << -1;
    // Cancelling the passphrase question fails the connection with the passphrase-needed reason in
    // the log.
    QTest::newRow("encrypted key, question cancelled")
        << Auth::PublicKeyOnly << keyFile << QString() << QStringList() << false << QStringList{passphrase}
        << QStringLiteral("(需要密码短语)") << -1;
    // With save ticked, the passphrase is reported for keeping once the login worked.
    QTest::newRow("encrypted key, passphrase typed and kept")
        << Auth::PublicKeyOnly << keyFile << QString() << QStringList{pass} << true << QStringList{passphrase}
        << QString() << int(SshPrompt::Passphrase);
    QTest::newRow("keyboard-interactive code typed")
        << Auth::KeyboardInteractiveOnly << automatic << QString() << QStringList{pw} << false
        << QStringList{QStringLiteral("keyboard-interactive")} << QString() << -1;
    // The saved password "wrong" is tried first without asking; its rejection brings a retry
    // question, whose answer is kept.
    QTest::newRow("saved password rejected, another typed and kept")
        << Auth::Password << password << QStringLiteral("wrong") << QStringList{pw} << true
        << QStringList{QStringLiteral("password retry")} << QString() << int(SshPrompt::Password);
}

void TestSftpDialog::loginQuestions()
{
    QFETCH(SshServer::Auth, server);
    QFETCH(int, method);
    QFETCH(QString, password);
    QFETCH(QStringList, answers);
    QFETCH(bool, save);
    QFETCH(QStringList, asked);
    QFETCH(QString, failure);
    QFETCH(int, savedKind);
    // Password logins to the test server work only when it runs as root; otherwise that row is
    // skipped.
    if (server == SshServer::Auth::Password && !SshServer::passwordLogin())
        QSKIP("password logins need the server run as root");
    // Picks the server that offers only the login method under test; the password row uses the
    // shared server.
    SshServer &peer = server == SshServer::Auth::PublicKeyOnly ? m_keyServer
        : server == SshServer::Auth::KeyboardInteractiveOnly   ? m_kbdintServer
                                                               : m_server;
    // The dedicated servers are started on first use and stay up for later cases.
    if (!peer.isRunning())
        VELMO_START_SSH_SERVER(peer);
    QVERIFY(peer.trustHostKey());

    SshConfig config = sshServerConfig(peer);
    config.auth = SshAuthMethod(method);
    config.password = password;
    // Only the key-only server gets a key file, the encrypted one, so a passphrase must be asked
    // for.
    config.keyFile = server == SshServer::Auth::PublicKeyOnly
        ? peer.clientKeyPath(SshServer::ClientKey::Ed25519Encrypted)
        : QString();
    // No saved passphrase, so the dialog cannot get past the key without asking.
    config.passphrase.clear();

    QStringList questions;
    // The answers are set up before the dialog opens, since the first question can come as soon as
    // the connection starts.
    answerQuestions(&questions, answers, save, int(asked.size()));
    SftpDialog *dialog = openDialog(config);
    // secretConfirmed carries the kind of secret and the secret itself; the spy counts how often
    // it is sent.
    QSignalSpy kept(dialog, &SftpDialog::secretConfirmed);
    if (failure.isEmpty()) {
        QVERIFY2(waitForRemoteRows(dialog), qPrintable(statusLog()));
    } else {
        QTRY_VERIFY2_WITH_TIMEOUT(statusLog().contains(QStringLiteral("SFTP连接失败：")), qPrintable(statusLog()), 30000);
        QVERIFY2(statusLog().contains(failure), qPrintable(statusLog()));
        QCOMPARE(remoteTree()->model()->rowCount(), 0);
    }
    QVERIFY(ModalHelper::allAnswered());
    // The questions asked, in order, must match the expected list, retries included.
    QCOMPARE(questions, asked);
    // Only an answer the user asked to keep, and only once it logged in, goes to be saved.
    if (savedKind < 0) {
        QCOMPARE(kept.count(), 0);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(kept.count(), 1, 20000);
        QCOMPARE(kept.at(0).at(0).toInt(), savedKind);
        // The kept secret is the last answer given, the one that logged in.
        QCOMPARE(kept.at(0).at(1).toString(), answers.last());
    }
}

void TestSftpDialog::closedWhileAskingForPassphrase()
{
    // Closing the dialog ends the connection's wait for the answer: the worker thread ends with it.
    if (!m_keyServer.isRunning())
        VELMO_START_SSH_SERVER(m_keyServer);
    QVERIFY(m_keyServer.trustHostKey());
    SshConfig config = sshServerConfig(m_keyServer);
    // The encrypted key without a passphrase makes the dialog ask for one.
    config.auth = SshAuthMethod::KeyFile;
    config.keyFile = m_keyServer.clientKeyPath(SshServer::ClientKey::Ed25519Encrypted);
    config.passphrase.clear();
    QPointer<QThread> thread;
    ModalHelper::whenModalAppears([&](QWidget *modal) {
        QVERIFY(modal);
        QCOMPARE(modal->objectName(), QStringLiteral("LoginPromptDialog"));
        // The worker thread is taken while the question is open; QPointer turns null when that
        // QThread object is destroyed.
        thread = m_dialog->findChild<QThread *>();
        m_dialog->close(); // the dialog, not the question
    }, 30000);
    openDialog(config);
    QTRY_VERIFY_WITH_TIMEOUT(m_dialog.isNull(), 30000);
    QVERIFY(ModalHelper::allAnswered());
    // The thread object must go away after the dialog, so the connection's wait for the answer did
    // not keep it alive.
    QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), 20000);
}

void TestSftpDialog::setUpFailureInStatusLog()
{
    // A wrong password, or without root a key the account does not trust.
    SshConfig wrong = config();
    // Both a wrong password and a key file are set; which one the server tries depends on whether
    // it accepts passwords.
    wrong.password = QStringLiteral("wrong");
    // The server's own host key is used as a client key that the account does not accept.
    wrong.keyFile = m_server.hostKeyPath();
    // The rejected password is asked for again; the question cancelled, the failure stands.
    if (SshServer::passwordLogin())
        ModalHelper::answerNextModal(QStringLiteral("取消"), 30000);
    openDialog(wrong);
    // The reason lists what the server accepts and what was tried, with why it failed.
    const QString why = SshServer::passwordLogin()
        ? QStringLiteral("服务器接受：password；已尝试：password (密码错误)")
        : QStringLiteral("服务器接受：publickey；已尝试：publickey %1 (密钥被拒绝)").arg(wrong.keyFile);
    QTRY_VERIFY_WITH_TIMEOUT(statusLog().contains(QStringLiteral("SFTP连接失败：登录失败。") + why), 20000);
    QCOMPARE(remoteTree()->model()->rowCount(), 0);
    QVERIFY(ModalHelper::allAnswered());
}

// A server that takes the connection and never answers, before the handshake or once the login
// has begun: the window says it is connecting, gives up when the server has been silent for the
// handshake's time with the terminal's reason, and connects again when asked.
void TestSftpDialog::silentServerLogin_data()
{
    QTest::addColumn<QString>("how");
    // reason holds %1 and %2, filled with the host and port below.
    QTest::addColumn<QString>("reason"); // %1 host, %2 port
    // Before the handshake, the reason names the host and port and the handshake time of 2
    // seconds.
    QTest::newRow("listener that never speaks") << "listener" << "%1:%2 在 2 秒内未完成 SSH 握手";
    QTest::newRow("server frozen") << "frozen" << "%1:%2 在 2 秒内未完成 SSH 握手";
    // A server that stops answering during the login gets a reason about its silence instead.
    QTest::newRow("server frozen during the login") << "login" << "服务器已 2 秒无应答";
}

void TestSftpDialog::silentServerLogin()
{
    QFETCH(QString, how);
    QFETCH(QString, reason);
    // silent accepts the connection and never answers; server is started only for the frozen and
    // login modes.
    SilentTcpServer silent;
    SshServer server;
    SshConfig config;
    if (how == QLatin1String("listener")) {
        QVERIFY(silent.isListening());
        config = sshServerConfig(m_server);
        config.port = silent.port();
    } else {
        VELMO_START_SSH_SERVER(server);
        config = sshServerConfig(server);
    }
    // Accepted once, the server's key is asked about again at the retry.
    const auto acceptKey = [&server] {
        ModalHelper::whenModalAppears([&server](QWidget *modal) {
            QVERIFY(server.suspend());
            QVERIFY(ModalHelper::pressButton(modal, QStringLiteral("接受一次")));
        });
    };
    // Frozen mode: the key is trusted and the server is suspended before the dialog opens, so it
    // stops before the handshake ends.
    if (how == QLatin1String("frozen")) {
        QVERIFY(server.trustHostKey());
        QVERIFY(server.suspend());
    }
    else if (how == QLatin1String("login"))
        acceptKey();
    // Two seconds, matching the "2" in the expected reasons.
    config.handshakeTimeout = 2;
    SftpDialog *dialog = openDialog(config);
    const QString connecting = QStringLiteral("正在连接 %1@%2:%3 ...").arg(config.user, config.host).arg(config.port);
    // Right after opening, the log holds only the connecting line, as the attempt runs in the
    // background.
    QCOMPARE(statusLog(), connecting);
    const QString failed = QStringLiteral("SFTP连接失败：") + reason.arg(config.host).arg(config.port);
    QTRY_VERIFY2_WITH_TIMEOUT(statusLog().contains(failed), qPrintable(statusLog()), 20000);
    QCOMPARE(remoteTree()->model()->rowCount(), 0);
    QVERIFY(ModalHelper::allAnswered());

    // Refreshing the remote side tries again.
    if (how == QLatin1String("login"))
        ModalHelper::answerNextModal(QStringLiteral("接受一次"));
    server.resume();
    QPushButton *refresh = nullptr;
    // The refresh button is found by its text; the last button with that text is used.
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        if (button->text() == QStringLiteral("刷新远端文件"))
            refresh = button;
    QVERIFY(refresh && refresh->isEnabled());
    QTest::mouseClick(refresh, Qt::LeftButton);
    // The click adds a new connecting line at once, after the first failure.
    QCOMPARE(statusLog(), connecting + QLatin1Char('\n') + failed + QLatin1Char('\n') + connecting);
    if (how == QLatin1String("listener")) {
        // The listener still never speaks, so the retry fails the same way and the failure appears
        // twice.
        QTRY_COMPARE_WITH_TIMEOUT(statusLog().count(failed), 2, 20000);
    } else {
        // The resumed server answers, so the retry lists the folder and the failure is logged only
        // once.
        QVERIFY2(waitForRemoteRows(dialog), qPrintable(statusLog()));
        QCOMPARE(statusLog().count(failed), 1);
    }
    QVERIFY(dialog->isVisible());
}

void TestSftpDialog::closingDuringTransfer()
{
    // 256 MiB, so the download is still running when the window is closed.
    QVERIFY(SftpTest::writeRandomFile(remote(QStringLiteral("large.bin")), 256 * 1024 * 1024));
    SftpDialog *dialog = openDialog(config());
    QVERIFY(waitForRemoteRows(dialog));
    dialog->refreshRemoteDir(m_remoteDir);
    QTRY_VERIFY_WITH_TIMEOUT(rowNamed(remoteTree(), QStringLiteral("large.bin")).isValid(), 20000);
    dialog->refreshLocalDir(m_localDir->path());
    emit remoteTree()->doubleClicked(rowNamed(remoteTree(), QStringLiteral("large.bin")));
    QTRY_COMPARE_WITH_TIMEOUT(queueSize(), 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(queueText(0, Queue::StatusColumn), QStringLiteral("传输中"), 20000);

    // Closing stops the transfer: the worker thread ends with the dialog (it is not left to
    // finish on its own); the file is not there, only its hidden part for a later attempt.
    const QPointer<QThread> thread = dialog->findChild<QThread *>();
    QVERIFY(thread && thread->isRunning());
    // The user is asked first; keeping the transfer keeps the window.
    QString question;
    ModalHelper::whenModalAppears([&](QWidget *modal) {
        // The question's text is kept, and the button that keeps the transfer running is pressed.
        question = qobject_cast<QMessageBox *>(modal) ? qobject_cast<QMessageBox *>(modal)->text() : QString();
        QVERIFY(ModalHelper::pressButton(modal, QStringLiteral("继续传输")));
    });
    dialog->close();
    QVERIFY(ModalHelper::allAnswered());
    QCOMPARE(question, QStringLiteral("还有 1 个传输没有完成。关闭窗口会取消它们。"));
    // Keeping the transfer keeps the window open and the row running.
    QVERIFY(!m_dialog.isNull() && dialog->isVisible());
    QCOMPARE(queueStatus(0), QStringLiteral("传输中"));
    // Escape asks the same; agreeing ends the transfer with the window.
    ModalHelper::answerNextModal(QStringLiteral("取消传输并关闭"));
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(m_dialog.isNull(), 20000);
    QVERIFY(ModalHelper::allAnswered());
    QVERIFY(thread.isNull());
    // Only a hidden part file is left in the local folder; the target file itself is not there.
    QCOMPARE(QDir(m_localDir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral(".large.bin.velmo-part")});
}

void TestSftpDialog::unfinishedTransfersOffered_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("continue") << QStringLiteral("继续");
    QTest::newRow("drop") << QStringLiteral("放弃");
}

void TestSftpDialog::unfinishedTransfersOffered()
{
    QFETCH(QString, answer);
    // 128 MiB, big enough to still be moving through the slow proxy when the window closes.
    QVERIFY(SftpTest::writeRandomFile(remote(QStringLiteral("large.bin")), 128 * 1024 * 1024));
    const QString target = m_localDir->filePath(QStringLiteral("large.bin"));
    // Through a slow link, so that the window closes while the file still moves.
    LatencyProxy proxy(m_server.port(), 20);
    QVERIFY(proxy.port() != 0);
    {
        // known_hosts entries are keyed by host and port as "[host]:port key", so the proxy's port
        // needs its own entry for the server's key.
        QFile knownHosts(QDir::homePath() + QStringLiteral("/.ssh/known_hosts"));
        QVERIFY(knownHosts.open(QIODevice::Append));
        knownHosts.write(QStringLiteral("[%1]:%2 ").arg(SshServer::host()).arg(proxy.port()).toUtf8()
                         + m_server.publicHostKey() + '\n');
    }
    SshConfig slow = config();
    slow.port = proxy.port();
    {
        SftpDialog *dialog = openDialog(slow);
        QVERIFY(waitForRemoteRows(dialog));
        dialog->refreshRemoteDir(m_remoteDir);
        dialog->refreshLocalDir(m_localDir->path());
        QTRY_VERIFY_WITH_TIMEOUT(rowNamed(remoteTree(), QStringLiteral("large.bin")).isValid(), 20000);
        emit remoteTree()->doubleClicked(rowNamed(remoteTree(), QStringLiteral("large.bin")));
        QTRY_COMPARE_WITH_TIMEOUT(queueSize(), 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(queueStatus(0), QStringLiteral("传输中"), 20000);
        ModalHelper::answerNextModal(QStringLiteral("取消传输并关闭"));
        dialog->close();
        QTRY_VERIFY_WITH_TIMEOUT(m_dialog.isNull(), 20000);
        // After the cancelled close, the finished target does not exist.
        QVERIFY(!QFileInfo::exists(target));
    }

    // The next window on this server, as after a restart, offers to continue it.
    QString asked;
    // The offer of the unfinished transfer is a message box; its text is kept and the row's answer
    // pressed.
    ModalHelper::whenModalAppears([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        asked = box ? box->text() : QString();
        QVERIFY(ModalHelper::pressButton(modal, answer));
    }, 20000);
    // Same user, host and proxy port as before, so the dialog finds the earlier transfer in the
    // journal for that server.
    QVERIFY(openDialog(slow));
    QTRY_VERIFY_WITH_TIMEOUT(!asked.isEmpty(), 20000);
    QVERIFY(ModalHelper::allAnswered());
    QCOMPARE(asked, QStringLiteral("上次有 1 个传输没有完成。现在继续吗？"));
    if (answer == QStringLiteral("继续")) {
        // Continuing adds a row again and brings the whole file over; its hash matches the remote
        // file.
        QTRY_COMPARE_WITH_TIMEOUT(queueSize(), 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(queueStatus(0), QStringLiteral("完成"), 60000);
        QCOMPARE(SftpTest::sha256Of(target), SftpTest::sha256Of(remote(QStringLiteral("large.bin"))));
    } else {
        // Dropping the offer starts nothing.
        QCOMPARE(queueSize(), 0);
    }
    // Nothing is left to offer.
    QVERIFY(TransferJournal(QStringLiteral("%1@%2:%3").arg(slow.user, slow.host).arg(slow.port)).entries().isEmpty());
}

void TestSftpDialog::propertiesChangePermissions()
{
    const QString path = remote(QStringLiteral("p.txt"));
    QVERIFY(SftpTest::writeFile(path, "12345"));
    QVERIFY(SftpTest::giveToAccount(path, SshServer::user()));
    // ReadOwner, WriteOwner, ReadGroup and ReadOther make mode 0644.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                            | QFileDevice::ReadOther));
    SftpDialog *dialog = openAtTestFolders();
    QVERIFY(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(rowNamed(remoteTree(), QStringLiteral("p.txt")).isValid(), 20000);
    remoteTree()->setCurrentIndex(rowNamed(remoteTree(), QStringLiteral("p.txt")));
    QAction *properties = nullptr;
    // The properties action is found by its text among the tree's actions; the last match wins.
    for (QAction *action : remoteTree()->actions())
        properties = action->text() == QStringLiteral("属性") ? action : properties;
    QVERIFY(properties);

    // The octal field follows the checkboxes and the checkboxes the octal field.
    QString shownOctal;
    ModalHelper::whenModalAppears([&](QWidget *modal) {
        auto *octal = modal->findChild<QLineEdit *>(QStringLiteral("octalPermissions"));
        QVERIFY(octal);
        shownOctal = octal->text();
        // Ticking permission2, the owner's execute bit, turns 644 into 744 in the octal field.
        modal->findChild<QCheckBox *>(QStringLiteral("permission2"))->setChecked(true); // owner execute
        QCOMPARE(octal->text(), QStringLiteral("744"));
        octal->clear();
        // Typed key by key so the field's editing handlers run; 750 is rwx, r-x, --- for owner,
        // group and others.
        QTest::keyClicks(octal, QStringLiteral("750"));
        const auto checked = [modal](int bit) {
            return modal->findChild<QCheckBox *>(QStringLiteral("permission%1").arg(bit))->isChecked();
        };
        // r w x for owner, group, others
        QCOMPARE((QList<bool>{checked(0), checked(1), checked(2), checked(3), checked(4), checked(5), checked(6),
                              checked(7), checked(8)}),
                 (QList<bool>{true, true, true, true, false, true, false, false, false}));
        modal->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    properties->trigger();
    QVERIFY(ModalHelper::allAnswered());
    // The dialog first showed the file's real mode, 644.
    QCOMPARE(shownOctal, QStringLiteral("644"));
    const auto mode = [&path] {
        struct stat st{};
        // The mode is read with stat from the server's file; the mask 07777 keeps only the
        // permission bits.
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    // The change is applied through the server after OK, so the mode is polled until it reads
    // 0750.
    QTRY_COMPARE_WITH_TIMEOUT(mode(), 0750, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(statusLog().contains(QStringLiteral("已修改 %1 的权限").arg(path)), 20000);
}

void TestSftpDialog::dropTargets_data()
{
    QTest::addColumn<QString>("pane");
    // onto names the row dropped on, or is empty for the area below the rows.
    QTest::addColumn<QString>("onto"); // "" for the empty area, else the name of the row
    QTest::addColumn<QString>("arrives"); // below the folder the pane shows
    QTest::newRow("remote pane, empty area") << "remote" << "" << "shown/item.txt";
    QTest::newRow("remote pane, folder row") << "remote" << "inner" << "shown/inner/item.txt";
    // A drop on the ".." row goes into the folder the pane shows, not into its parent.
    QTest::newRow("remote pane, .. row") << "remote" << ".." << "shown/item.txt";
    QTest::newRow("local pane, empty area") << "local" << "" << "shown/item.txt";
    QTest::newRow("local pane, folder row") << "local" << "inner" << "shown/inner/item.txt";
    QTest::newRow("local pane, .. row") << "local" << ".." << "shown/item.txt";
}

void TestSftpDialog::dropTargets()
{
    QFETCH(QString, pane);
    QFETCH(QString, onto);
    QFETCH(QString, arrives);
    // Both folders are handed to the account so uploads into them can be written.
    for (const QString &folder : {remote(QStringLiteral("shown")), remote(QStringLiteral("shown/inner"))}) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(SftpTest::giveToAccount(folder, SshServer::user()));
    }
    QVERIFY(QDir().mkpath(m_localDir->filePath(QStringLiteral("shown/inner"))));
    // Different contents for the remote and local item.txt show which way a file went.
    QVERIFY(SftpTest::writeFile(remote(QStringLiteral("item.txt")), "from the server"));
    QVERIFY(SftpTest::writeFile(m_localDir->filePath(QStringLiteral("item.txt")), "from here"));

    SftpDialog *dialog = openAtTestFolders();
    QVERIFY(dialog);
    // Both panes moved by typing a folder, as a user would.
    remoteField()->setText(remote(QStringLiteral("shown")));
    QTest::keyClick(remoteField(), Qt::Key_Return);
    localField()->setText(m_localDir->filePath(QStringLiteral("shown")));
    QTest::keyClick(localField(), Qt::Key_Return);
    QTreeView *tree = pane == QLatin1String("remote") ? remoteTree() : localTree();
    QTRY_VERIFY_WITH_TIMEOUT(rowNamed(tree, QStringLiteral("inner")).isValid(), 20000);

    QMimeData data;
    if (pane == QLatin1String("remote")) {
        data.setUrls({QUrl::fromLocalFile(m_localDir->filePath(QStringLiteral("item.txt")))});
    } else {
        // A remote drag payload is built by hand: the remote path written with QDataStream under
        // the remote model's MIME type.
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << remote(QStringLiteral("item.txt"));
        data.setData(QString::fromLatin1(RemoteFileModel::MimeType), bytes);
    }
    QWidget *viewport = tree->viewport();
    const QPoint at = onto.isEmpty() ? QPoint(5, viewport->height() - 3) : tree->visualRect(rowNamed(tree, onto)).center();
    // Checks that the chosen point lies on a row exactly when a row was named.
    QCOMPARE(tree->indexAt(at).isValid(), !onto.isEmpty());
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(queueSize(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(queueStatus(0), QStringLiteral("完成"), 20000);

    // The expected target lies below the pane's own folder, as given by the test row.
    const QString target = pane == QLatin1String("remote") ? remote(arrives) : m_localDir->filePath(arrives);
    QCOMPARE(queueText(0, Queue::DestinationColumn), target);
    QFile arrived(target);
    QVERIFY2(arrived.open(QIODevice::ReadOnly), qPrintable(target));
    // An upload carries the local text and a download the server's text.
    QCOMPARE(arrived.readAll(), pane == QLatin1String("remote") ? QByteArray("from here") : QByteArray("from the server"));
    // The pane still shows its folder, refreshed with what arrived there.
    if (!arrives.contains(QStringLiteral("inner"))) {
        QTRY_VERIFY_WITH_TIMEOUT(rowNamed(tree, QStringLiteral("item.txt")).isValid(), 20000);
        QCOMPARE(pane == QLatin1String("remote") ? remoteField()->text() : localField()->text(),
                 pane == QLatin1String("remote") ? remote(QStringLiteral("shown"))
                                                 : m_localDir->filePath(QStringLiteral("shown")));
    }
}

void TestSftpDialog::existingTargetQuestion_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("answer");
    // target and renamed are the expected contents afterwards; an empty renamed means "a (1).txt"
    // must not exist.
    QTest::addColumn<QByteArray>("target");  // what the existing target holds afterwards
    QTest::addColumn<QByteArray>("renamed"); // what "a (1).txt" holds afterwards, empty: absent
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("bar"); // the row's progress bar text
    // Each direction gets three rows: overwrite, skip and rename.
    for (const char *direction : {"download", "upload"}) {
        // incoming is what the transferred file holds, kept what the existing target already
        // holds.
        const QByteArray incoming = qstrcmp(direction, "download") == 0 ? "remote" : "local";
        const QByteArray kept = qstrcmp(direction, "download") == 0 ? "local" : "remote";
        // Overwriting replaces the target with the incoming text and ends as done at 100%.
        QTest::addRow("%s, overwrite", direction) << direction << "覆盖" << incoming << QByteArray() << "完成" << "100%";
        // Skipping leaves the target alone and shows the skipped status in both the status and
        // progress columns.
        QTest::addRow("%s, skip", direction) << direction << "跳过" << kept << QByteArray() << "已跳过" << "已跳过";
        // Renaming keeps the target and writes the incoming file as "a (1).txt".
        QTest::addRow("%s, rename", direction) << direction << "重命名" << kept << incoming << "完成" << "100%";
    }
}

void TestSftpDialog::existingTargetQuestion()
{
    QFETCH(QString, direction);
    QFETCH(QString, answer);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, renamed);
    QFETCH(QString, status);
    QFETCH(QString, bar);
    // The same name exists on both sides with different texts, so either direction meets an
    // existing target.
    QVERIFY(SftpTest::writeFile(remote(QStringLiteral("a.txt")), "remote"));
    QVERIFY(SftpTest::giveToAccount(remote(QStringLiteral("a.txt")), SshServer::user()));
    QVERIFY(SftpTest::writeFile(m_localDir->filePath(QStringLiteral("a.txt")), "local"));
    SftpDialog *dialog = openAtTestFolders();
    QVERIFY(dialog);
    const bool download = direction == QLatin1String("download");
    QTreeView *from = download ? remoteTree() : localTree();
    QTRY_VERIFY_WITH_TIMEOUT(rowNamed(from, QStringLiteral("a.txt")).isValid(), 20000);

    // The existing target is on the side the file goes to.
    const QString existing = download ? m_localDir->filePath(QStringLiteral("a.txt")) : remote(QStringLiteral("a.txt"));
    QString asked;
    ModalHelper::whenModalAppears([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        asked = box ? box->text() : QString();
        QVERIFY(ModalHelper::pressButton(modal, answer));
    }, 20000);
    emit from->doubleClicked(rowNamed(from, QStringLiteral("a.txt")));
    QTRY_COMPARE_WITH_TIMEOUT(queueStatus(0), status, 20000);
    QVERIFY(ModalHelper::allAnswered());
    // The question names the full path of the existing target.
    QCOMPARE(asked, QStringLiteral("目标位置已有同名文件：\n") + existing);
    // A skipped row shows no full bar.
    QCOMPARE(queueText(0, Queue::ProgressColumn), bar);
    // PercentRole is 100 for a finished transfer and 0 for a skipped one.
    QCOMPARE(queue()->model()->index(0, Queue::ProgressColumn).data(Queue::PercentRole).toInt(),
             bar == QLatin1String("100%") ? 100 : 0);

    QFile kept(existing);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), target);
    const QString other = download ? m_localDir->filePath(QStringLiteral("a (1).txt")) : remote(QStringLiteral("a (1).txt"));
    QCOMPARE(QFileInfo::exists(other), !renamed.isEmpty());
    if (!renamed.isEmpty()) {
        QFile copy(other);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), renamed);
    }
}

void TestSftpDialog::applyToAllInFolder()
{
    // f1 to f3 are on the server with "new"; f1 and f2 already exist locally with "old", f3 does
    // not.
    QVERIFY(QDir().mkpath(remote(QStringLiteral("dir"))));
    for (const char *name : {"f1", "f2", "f3"})
        QVERIFY(SftpTest::writeFile(remote(QStringLiteral("dir/") + QLatin1String(name)), "new"));
    QVERIFY(QDir().mkpath(m_localDir->filePath(QStringLiteral("dir"))));
    for (const char *name : {"f1", "f2"})
        QVERIFY(SftpTest::writeFile(m_localDir->filePath(QStringLiteral("dir/") + QLatin1String(name)), "old"));
    SftpDialog *dialog = openAtTestFolders();
    QVERIFY(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(rowNamed(remoteTree(), QStringLiteral("dir")).isValid(), 20000);

    // One question for the two files already here; the answer, for all, covers the second.
    int questions = 0;
    // Each question must have the apply-to-all checkbox, which is ticked before overwrite is
    // pressed.
    ModalHelper::whenModalAppears([&](QWidget *modal) {
        ++questions;
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box && box->checkBox());
        QCOMPARE(box->checkBox()->text(), QStringLiteral("全部应用"));
        box->checkBox()->setChecked(true);
        QVERIFY(ModalHelper::pressButton(modal, QStringLiteral("覆盖")));
    }, 20000);
    remoteTree()->setCurrentIndex(rowNamed(remoteTree(), QStringLiteral("dir")));
    // Downloading the folder row makes a single queue row for the whole folder.
    dialog->downloadSelected();
    QTRY_COMPARE_WITH_TIMEOUT(queueStatus(0), QStringLiteral("完成"), 20000);
    // One question only: the answer for all covered the second existing file, and f3 needed none.
    QCOMPARE(questions, 1);
    for (const char *name : {"f1", "f2", "f3"}) {
        QFile file(m_localDir->filePath(QStringLiteral("dir/") + QLatin1String(name)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("new"));
    }
    // No question is left open afterwards.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestSftpDialog::cancelOneRow_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("button") << "button";
    QTest::newRow("row menu") << "menu";
    QTest::newRow("Delete key") << "key";
}

void TestSftpDialog::cancelOneRow()
{
    QFETCH(QString, how);
    // The large file keeps row 0 busy while row 1, the small file, can still finish.
    QVERIFY(SftpTest::writeRandomFile(remote(QStringLiteral("large.bin")), 256 * 1024 * 1024));
    QVERIFY(SftpTest::writeFile(remote(QStringLiteral("small.txt")), "small"));
    SftpDialog *dialog = openAtTestFolders();
    QVERIFY(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(rowNamed(remoteTree(), QStringLiteral("small.txt")).isValid(), 20000);
    emit remoteTree()->doubleClicked(rowNamed(remoteTree(), QStringLiteral("large.bin")));
    emit remoteTree()->doubleClicked(rowNamed(remoteTree(), QStringLiteral("small.txt")));
    // Both rows exist right after the double-clicks.
    QCOMPARE(queueSize(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(queueStatus(0), QStringLiteral("传输中"), 20000);

    queue()->selectRow(0);
    if (how == QLatin1String("button")) {
        // The cancel button must be enabled once a running row is selected.
        auto *button = childNamed<QPushButton>(dialog, "cancelTransfer");
        QVERIFY(button->isEnabled());
        button->click();
    } else if (how == QLatin1String("menu")) {
        QCOMPARE(queue()->contextMenuPolicy(), Qt::ActionsContextMenu);
        // The row menu has three actions in this order: cancel, retry and clear finished.
        QCOMPARE(queue()->actions().size(), 3);
        QAction *cancel = queue()->actions().first();
        QCOMPARE(cancel->text(), QStringLiteral("取消传输"));
        QCOMPARE(queue()->actions().at(1)->text(), QStringLiteral("重试"));
        QCOMPARE(queue()->actions().at(2)->text(), QStringLiteral("清除已完成"));
        cancel->trigger();
    } else {
        // Key events go to the focused widget, so the window must be active and the queue focused
        // before Delete is sent.
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        queue()->setFocus();
        QTest::keyClick(queue(), Qt::Key_Delete);
    }
    QTRY_COMPARE_WITH_TIMEOUT(queueStatus(0), QStringLiteral("已取消"), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(queueStatus(1), QStringLiteral("完成"), 20000);
    // Only small.txt is left: cancelling one row leaves no part file of the large one and does not
    // stop the other row.
    QCOMPARE(QDir(m_localDir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("small.txt")});
    // With the selected row no longer running, the cancel button is disabled again.
    QVERIFY(!childNamed<QPushButton>(dialog, "cancelTransfer")->isEnabled());
}

void TestSftpDialog::retryAndClearFinished()
{
    QVERIFY(SftpTest::writeRandomFile(remote(QStringLiteral("large.bin")), 128 * 1024 * 1024));
    QVERIFY(SftpTest::writeFile(remote(QStringLiteral("small.txt")), "small"));
    SftpDialog *dialog = openAtTestFolders();
    QVERIFY(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(rowNamed(remoteTree(), QStringLiteral("small.txt")).isValid(), 20000);
    emit remoteTree()->doubleClicked(rowNamed(remoteTree(), QStringLiteral("large.bin")));
    emit remoteTree()->doubleClicked(rowNamed(remoteTree(), QStringLiteral("small.txt")));
    auto *retry = childNamed<QPushButton>(dialog, "retryTransfer");
    auto *clear = childNamed<QPushButton>(dialog, "clearFinished");
    // Retry stays disabled while nothing is selected and while the selected row is running.
    QVERIFY(!retry->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(queueStatus(0), QStringLiteral("传输中"), 20000);
    queue()->selectRow(0);
    QVERIFY(!retry->isEnabled());
    childNamed<QPushButton>(dialog, "cancelTransfer")->click();
    QTRY_COMPARE_WITH_TIMEOUT(queueStatus(0), QStringLiteral("已取消"), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(queueStatus(1), QStringLiteral("完成"), 20000);

    // Retried in its own row, continuing what the cancelled attempt left.
    QVERIFY(retry->isEnabled());
    retry->click();
    // Retry reuses the same row, so the queue still has two rows.
    QVERIFY(!retry->isEnabled());
    QCOMPARE(queueSize(), 2);
    // The retried download must end with the remote file's exact content.
    QTRY_COMPARE_WITH_TIMEOUT(queueStatus(0), QStringLiteral("完成"), 60000);
    QCOMPARE(SftpTest::sha256Of(m_localDir->filePath(QStringLiteral("large.bin"))),
             SftpTest::sha256Of(remote(QStringLiteral("large.bin"))));

    // Both ended well and go; nothing is left to offer later.
    QVERIFY(clear->isEnabled());
    // Clearing removes the two finished rows and disables the button, since nothing finished is
    // left.
    clear->click();
    QCOMPARE(queueSize(), 0);
    QVERIFY(!clear->isEnabled());
    // The journal for this server is empty, so a later dialog offers nothing.
    QVERIFY(TransferJournal(QStringLiteral("%1@%2:%3").arg(config().user, config().host).arg(config().port)).entries().isEmpty());
}

void TestSftpDialog::extendedSelection()
{
    for (const char *name : {"a.txt", "b.txt", "c.txt"})
        QVERIFY(SftpTest::writeFile(m_localDir->filePath(QLatin1String(name)), name));
    SftpDialog *dialog = openAtTestFolders();
    QVERIFY(dialog);
    QTreeView *tree = localTree();
    // Clicks go to the viewport at the centre of the named row, with the given keyboard modifiers.
    const auto click = [tree](const char *name, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers,
                          tree->visualRect(rowNamed(tree, QLatin1String(name))).center());
    };
    // Selected row names are sorted so the comparison does not depend on selection order.
    const auto selected = [tree] {
        QStringList names;
        for (const QModelIndex &index : tree->selectionModel()->selectedRows())
            names << index.data().toString();
        names.sort();
        return names;
    };
    click("a.txt", Qt::NoModifier);
    // Ctrl-click adds to the selection without dropping "a.txt".
    click("c.txt", Qt::ControlModifier);
    QCOMPARE(selected(), (QStringList{"a.txt", "c.txt"}));
    click("a.txt", Qt::NoModifier);
    // Shift-click selects the range from "a.txt" to "c.txt", which takes in "b.txt".
    click("c.txt", Qt::ShiftModifier);
    QCOMPARE(selected(), (QStringList{"a.txt", "b.txt", "c.txt"}));

    // All of them go up.
    dialog->uploadSelected();
    QCOMPARE(queueSize(), 3);
    for (int row = 0; row < 3; ++row)
        QTRY_COMPARE_WITH_TIMEOUT(queueStatus(row), QStringLiteral("完成"), 20000);
    for (const char *name : {"a.txt", "b.txt", "c.txt"})
        QCOMPARE(SftpTest::sha256Of(remote(QLatin1String(name))), SftpTest::sha256Of(m_localDir->filePath(QLatin1String(name))));
}

void TestSftpDialog::hiddenFilesInBothPanes()
{
    QVERIFY(SftpTest::writeFile(remote(QStringLiteral(".remote-hidden")), "x"));
    QVERIFY(SftpTest::writeFile(remote(QStringLiteral("remote-shown")), "x"));
    QVERIFY(SftpTest::writeFile(m_localDir->filePath(QStringLiteral(".local-hidden")), "x"));
    QVERIFY(SftpTest::writeFile(m_localDir->filePath(QStringLiteral("local-shown")), "x"));
    SftpDialog *dialog = openAtTestFolders();
    QVERIFY(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(rowNamed(remoteTree(), QStringLiteral("remote-shown")).isValid(), 20000);
    // Hidden entries are left out of both panes by default.
    QCOMPARE(topLevelNames(remoteTree()), (QStringList{"..", "remote-shown"}));
    QCOMPARE(topLevelNames(localTree()), (QStringList{"..", "local-shown"}));

    // A single checkbox governs both panes; the remote pane is listed again, hence the wait.
    childNamed<QCheckBox>(dialog, "showHidden")->click();
    QTRY_VERIFY_WITH_TIMEOUT(rowNamed(remoteTree(), QStringLiteral(".remote-hidden")).isValid(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(topLevelNames(remoteTree()), (QStringList{"..", ".remote-hidden", "remote-shown"}), 20000);
    QCOMPARE(topLevelNames(localTree()), (QStringList{"..", ".local-hidden", "local-shown"}));
    // Listing again with hidden entries shown keeps the remote folder that was shown.
    QCOMPARE(remoteField()->text(), m_remoteDir);
}

VELMO_TEST_MAIN(TestSftpDialog)
#include "tst_sftpdialog.moc"
