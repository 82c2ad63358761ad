#pragma once

#include "RemoteFileInfo.h"
#include "RemoteOS.h"
#include "SshConfig.h"

#include <QDialog>
#include <QFileInfo>
#include <QMap>
#include <QPointer>

#include <optional>

class LocalFileModel;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class QTextEdit;
class QTreeView;
class RemoteFileEditor;
class RemoteFileModel;
class SftpController;
class TerminalController;
class TransferQueueModel;

// The dual-pane file transfer window of one terminal tab: local files on the left, the
// server's on the right, a status log and the transfer queue. Owns its SftpController and
// with it the SFTP connection; deletes itself when closed. User-interface thread.
class SftpDialog : public QDialog
{
    Q_OBJECT
public:
    SftpDialog(TerminalController *terminal, const QString &displayText, SshConfig config,
               QWidget *parent = nullptr);
    ~SftpDialog() override;

    void setRemoteOs(RemoteOS os);
    QString displayRemotePath(const QString &path) const;
    void appendStatus(const QString &text);
    // Says that the connection is being made, as a terminal tab does.
    void announceConnecting();

    QString sizeToString(qint64 bytes) const;
    // The rows the queue shows.
    TransferQueueModel *transferQueue() const { return m_queue; }

signals:
    // A password or passphrase typed for this connection, which the user asked to keep, has
    // logged in (kind: SshPrompt::Kind).
    void secretConfirmed(int kind, const QString &secret);

public slots:
    void uploadSelected();
    void downloadSelected();
    void onRemoteDoubleClicked(const QModelIndex &index);
    void loadRemoteDir(QStandardItem *item, const QString &path);
    void refreshRemoteDir(const QString &path);
    QString currentRemoteTargetDir() const;
    void refreshLocalDir(const QString &path);
    void onLocalDoubleClicked(const QModelIndex &index);
    // Cancels the transfers of the selected queue rows that have not ended.
    void cancelSelectedTransfers();
    // Starts the selected failed or cancelled rows again.
    void retrySelectedTransfers();
    // Removes the queue rows that ended well.
    void clearFinishedTransfers();
    void onListDirFinished(const QString &path, const QList<RemoteFileInfo> &entries);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void onLocalExpanded(const QModelIndex &index);
    void onRemoteExpanded(const QModelIndex &index);
    void onHostKeyUnknown(const QString &host, const QString &fingerprint, bool changed);
    void onLoginPrompt(const SshPrompt &prompt);
    void initTransferQueue();
    QList<QStandardItem *> localRow(const QFileInfo &info) const;
    QFileInfoList localEntries(const QString &path) const;
    void forgetExpandedBelow(const QString &path);
    QTreeView *paneAt(QWidget *widget) const;
    bool acceptsDrag(QTreeView *pane, const class QMimeData *data, QObject *source) const;
    void handleDrop(QTreeView *pane, const QPoint &viewportPos, QDropEvent *event);
    QString dropFolder(QTreeView *pane, const QPoint &viewportPos);
    // Every transfer of the dialog starts here, with its queue row at once; the task id, or -1
    // when refused or not started.
    int startDownload(const QString &remotePath, bool isDir, const QString &localFolder);
    int startUpload(const QString &localPath, const QString &remoteFolder);
    // The first-level rows selected in tree (column 0), or its current row; ".." left out.
    QList<QStandardItem *> selectedItems(QTreeView *tree, QStandardItemModel *model) const;
    void onCollision(int taskId, const QString &target);
    void askNextCollision();
    // Whether the dialog may close: nothing running, or the user agreed to cancel it.
    bool mayClose();
    // Both panes again on the next pass, once however many transfers end at the same time.
    void scheduleRefresh();
    // Enables cancel, retry and clear for what the queue and its selection hold.
    void updateQueueActions();
    // A row of the queue ended: the failure's reason to the status log, both panes refreshed.
    void onTransferEnded(int row, bool ok, const QString &error);
    // Offers to continue what the journal kept of earlier windows on this server.
    void offerUnfinished();
    // The remote pane's menu: open with editor, new folder, new file, properties.
    void initRemoteActions();
    void openInEditor();
    RemoteFileInfo currentRemoteInfo() const;
    void showRemoteProperties();
    void createRemoteEntry(bool folder);
    // A remote row's RemoteFileInfo (column 0).
    static constexpr int kRemoteInfoRole = Qt::UserRole + 3;

    QTreeView *m_localTree = nullptr;
    LocalFileModel *m_localModel = nullptr;
    QTreeView *m_remoteTree = nullptr;
    RemoteFileModel *m_remoteModel = nullptr;
    QLineEdit *m_localPathEdit = nullptr;
    QLineEdit *m_remotePathEdit = nullptr;
    QCheckBox *m_showHiddenCheck = nullptr;
    QTextEdit *m_statusLog = nullptr;
    QPushButton *m_uploadButton = nullptr;
    QPushButton *m_downloadButton = nullptr;
    QPushButton *m_refreshRemoteButton = nullptr;
    QPushButton *m_refreshLocalButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    SftpController *m_controller = nullptr;
    // Made after the controller, so it goes after it, with its copies.
    RemoteFileEditor *m_editor = nullptr;
    QMap<QString, QStandardItem *> m_expandedRemoteItems;
    // The folder the remote pane's top level shows; listings of other folders that arrive
    // late (after a change of folder) are dropped.
    QString m_remoteListedPath;

    QLabel *m_queueLabel = nullptr;
    // The queue's rows live in m_queue; the view only shows them.
    TransferQueueModel *m_queue = nullptr;
    QTableView *m_queueView = nullptr;
    QPushButton *m_cancelTransferButton = nullptr;
    QAction *m_cancelAction = nullptr;
    QPushButton *m_retryButton = nullptr;
    QAction *m_retryAction = nullptr;
    QPushButton *m_clearButton = nullptr;
    QAction *m_clearAction = nullptr;
    // Collision questions wait here while one is shown; "apply to all" answers the rest
    // until no transfer runs any more.
    QList<QPair<int, QString>> m_collisions;
    bool m_askingCollision = false;
    std::optional<int> m_collisionForAll;
    bool m_closeConfirmed = false;
    bool m_refreshScheduled = false;

    QString m_displayText;
    // Where the connection goes, for saying so while it is made.
    QString m_user;
    QString m_host;
    int m_port = 0;
    RemoteOS m_remoteOs = RemoteOS::Unknown;
};
