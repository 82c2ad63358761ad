#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QFileSystemWatcher;
class QLockFile;
class QTimer;
class QWidget;
class SftpController;
class TransferQueueModel;

// "Open with editor" of one transfer window. Each remote file opened is fetched into a
// private folder of this window, handed to the user's editor, and every save of the copy is
// uploaded over the remote file (a part file renamed into place, as any upload); when the
// remote file changed since it was fetched or last written, the user is asked first. A save
// counts once the copy has stayed the same for a moment, so a half-written or truncated copy
// is never sent, and a save that leaves the content as it was sends nothing. Before the
// window closes, the last save is sent; a copy whose newest content did not reach the server
// is kept in keptFolder(). The folder and the other copies go with this object; folders that
// a crashed run left behind go at the next start (removeLeftovers). Its transfers show in the
// window's queue as what they do for the user. User-interface thread.
class RemoteFileEditor : public QObject
{
    Q_OBJECT
public:
    RemoteFileEditor(SftpController *controller, TransferQueueModel *queue, QWidget *window);
    ~RemoteFileEditor() override;

    void open(const QString &remotePath);

    // Where every window keeps its folder of copies, in the user's runtime folder.
    static QString rootFolder();
    // Removes the folders of windows whose program no longer runs.
    static void removeLeftovers();
    // This window's folder; empty until a file was opened.
    QString folder() const { return m_folder; }
    // How long a copy must stay unchanged before it counts as saved.
    void setSettleInterval(int ms) { m_settleMs = ms; }
    // Where copies whose newest content could not be sent are kept when the window closes.
    static QString keptFolder();

    // Whether the window may close now. A save not sent yet is sent first, once the copy has
    // settled: false then, and readyToClose follows when every copy has reached the server or
    // was kept (the user is told where). Asked again meanwhile, it stops waiting and keeps
    // what was not sent.
    bool mayClose();

signals:
    // A line for the window's status log.
    void status(const QString &text);
    void readyToClose();

private:
    enum class Phase { Looking, Fetching, Editing, Checking, Asking, Sending, Confirming, Refetching };
    struct Edit
    {
        QString requested;  // the path the user chose
        QString remotePath; // with links resolved: what is written
        QString localPath;  // the copy the editor has
        QString sidePath;   // fetched and sent files wait here, outside the watched folder
        qint64 size = -1;   // the remote file as it was fetched or last written
        qint64 mtime = -1;
        QByteArray sentHash;     // the content the remote file holds as far as we know
        QByteArray declinedHash; // a save the user chose not to send
        QByteArray pendingHash;  // the save being checked or sent
        qint64 checkedSize = -1; // the remote file as the check before sending found it
        qint64 checkedMtime = -1;
        Phase phase = Phase::Looking;
        int taskId = -1;
        bool touchedMeanwhile = false;
        QTimer *settle = nullptr;
        // Size and modification time at the previous look; the copy counts as saved when
        // two looks a settle interval apart agree.
        qint64 lookSize = -2;
        qint64 lookTime = -2;
    };

    bool ensureFolder();
    void onStat(const QString &path, bool ok, const QString &realPath, qint64 size, qint64 mtime);
    void onFinished(int taskId, bool ok, const QString &error);
    void onTouched(int id);
    void onSettled(int id);
    void settle(int id);
    void ask(int id);
    void send(int id);
    void refetch(int id);
    void backToEditing(int id);
    void startEditor(Edit &edit);
    void watch(const Edit &edit);
    void drop(int id);
    // Whether a copy is about to be checked, asked about or sent.
    bool busy() const;
    // While closing: the end of the wait once nothing is busy.
    void checkClosing();
    // Keeps what was not sent and tells the user where; true when the window may close now,
    // else readyToClose follows once the user has read it.
    bool finishClosing();
    // A copy of the edit's local file in keptFolder(); its path, or empty when it failed.
    QString keep(const Edit &edit) const;
    // Whether the local copy holds something the server does not have.
    bool unsent(const Edit &edit) const;
    int editAt(const QString &localPathOrFolder) const;

    enum class Closing { No, Waiting, Done };

    QPointer<SftpController> m_controller;
    QPointer<TransferQueueModel> m_queue;
    QPointer<QWidget> m_window;
    QFileSystemWatcher *m_watcher = nullptr;
    std::unique_ptr<QLockFile> m_lock;
    QString m_folder;
    QHash<int, Edit> m_edits;
    int m_nextId = 1;
    int m_settleMs = 400;
    Closing m_closing = Closing::No;
};
