#pragma once

#include "RemoteFileInfo.h"
#include "SshConfig.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class QThread;
class SftpWorker;
class TerminalController;

// The transfer dialog's face of its SFTP worker: owns the worker thread, hands out task ids,
// queues every request on the worker and relays its signals. User-interface thread only;
// nothing here touches the worker's SSH session directly.
class SftpController : public QObject
{
    Q_OBJECT
public:
    SftpController(TerminalController *terminal, SshConfig config, QObject *parent = nullptr);
    ~SftpController() override;

    int createTaskId();
    void listDirAsync(const QString &path);
    int startUploadFile(const QString &localPath, const QString &remotePath);
    // Writes over remotePath without asking (a file being edited).
    int startReplaceFile(const QString &localPath, const QString &remotePath);
    int startUploadDir(const QString &localDir, const QString &remoteDir);
    int startDownloadFile(const QString &remotePath, const QString &localPath);
    int startDownloadDir(const QString &remoteDir, const QString &localDir);

    // Answered by permissionsChanged / entryCreated.
    void setPermissions(const QString &path, int mode);
    void createEntry(const QString &path, bool folder);
    // Answered by entryStat.
    void statEntry(const QString &path);

    // Ends one task, waiting or running; the others go on. Its finished() follows.
    void cancelTask(int taskId);
    // The answer to collision(): an SftpWorker::Collision.
    void answerCollision(int taskId, const QString &target, int answer);

    QString getCurrentDir();
    void onCurrentDirReady(const QString &dir);
    bool isValid() const;
    // After a set-up that failed: connects again, with sftpWorkerReady or initFailed to follow.
    // False while a set-up runs or once it has succeeded.
    bool reconnect();

signals:
    void listDirFinished(const QString &path, const QList<RemoteFileInfo> &entries);
    // destination: the remote path of an upload, the local path of a download.
    void started(int taskId, const QString &title, const QString &destination);
    void progress(int taskId, qint64 done, qint64 total);
    void finished(int taskId, bool ok, const QString &error);
    // A transfer would write over target (remote for uploads, local for downloads) and waits
    // for answerCollision().
    void collision(int taskId, const QString &target);
    void sftpWorkerReady();
    void initFailed(const QString &message);
    void entriesSkipped(const QString &path, const QStringList &names);
    void listingIncomplete(const QString &path);
    void permissionsChanged(const QString &path, bool ok);
    void entryCreated(const QString &path, bool folder, bool ok);
    void entryStat(const QString &path, bool ok, const QString &realPath, qint64 size, qint64 mtime);

    // The SFTP connection's host-key question; answer with one of the three signals below.
    void hostKeyUnknown(const QString &host, const QString &fingerprint, bool changed);
    void hostKeyAcceptedOnce();
    void hostKeyAcceptedSave();
    void hostKeyRejected();
    // The SFTP connection's login question; answer with promptAnswered or promptCancelled.
    // secretConfirmed: an answer the user asked to keep has logged in (kind: SshPrompt::Kind).
    void prompt(const SshPrompt &prompt);
    void promptAnswered(const QStringList &answers, bool save);
    void promptCancelled();
    void secretConfirmed(int kind, const QString &secret);

public slots:
    void onListDirReady(const QString &path, const QList<RemoteFileInfo> &entries);

private:
    void onWorkerReady();
    void onWorkerInitFailed(const QString &message);
    // Requests made before the connection is set up wait here and are queued, in order, once
    // the set-up has ended; the worker is then never asked anything while it waits for the
    // answer to a host-key or login question.
    void whenInitialised(std::function<void()> request);
    void flushPending();
    int startUpload(const char *method, const QString &localPath, const QString &remotePath);

    QThread *m_thread = nullptr;
    QPointer<SftpWorker> m_worker;
    QString m_lastCurrentDir;
    QPointer<TerminalController> m_terminal;
    std::atomic_int m_nextTaskId{1};
    bool m_workerReady = false;
    bool m_initEnded = false;
    QString m_initialDir;
    QList<std::function<void()>> m_pending;
};
