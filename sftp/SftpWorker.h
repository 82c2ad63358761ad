#pragma once

#include "RemoteFileInfo.h"
#include "SftpFileMover.h"
#include "SshSession.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QWaitCondition>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

class QThread;
class SessionGate;
class SftpClient;

// What a folder transfer will do, worked out before the first byte moves: the folders to
// create (parents first) and the files to copy, each as a source and a target path.
struct FolderTransferPlan
{
    struct File
    {
        QString source;
        QString target;
        qint64 size = 0;
    };
    QStringList folders;
    QList<File> files;
    qint64 totalBytes = 0;
    qint64 doneBytes = 0;
    // Set when the walk was stopped; for the user.
    QString error;
};

// Runs every SFTP request of one transfer dialog over its own SSH connection. Listings,
// folder walks and set-up run one at a time on the controller's thread; the files to move go
// to a queue that several lanes (threads, each with an SFTP channel of its own on the same
// session) take from, so several transfers, or the files of one folder, move at once.
// Created by SftpController, which moves it to that thread and deletes it after the thread
// has ended. cancel(), cancelTask(), answerCollision() and interruptConnection() may be called
// from any thread; signals of transfers come from the lanes.
class SftpWorker : public QObject
{
    Q_OBJECT
public:
    SftpWorker(int taskId, SshConfig config, QObject *parent = nullptr);
    ~SftpWorker() override;

    Q_INVOKABLE void sftpWorkerInit();
    Q_INVOKABLE void uploadFile(int taskId, const QString &localPath, const QString &remotePath);
    // An upload that writes over remotePath without asking (a file being edited).
    Q_INVOKABLE void replaceFile(int taskId, const QString &localPath, const QString &remotePath);
    Q_INVOKABLE void downloadFile(int taskId, const QString &remotePath, const QString &localPath);
    Q_INVOKABLE void uploadDir(int taskId, const QString &localDir, const QString &remoteDir);
    Q_INVOKABLE void downloadDir(int taskId, const QString &remoteDir, const QString &localDir);
    Q_INVOKABLE QList<RemoteFileInfo> listDir(const QString &path);
    Q_INVOKABLE QString getInitialDir() const;
    Q_INVOKABLE bool isValid() const;
    Q_INVOKABLE void mkdir(const QString &path);
    // Answered with permissionsChanged / entryCreated.
    Q_INVOKABLE void setPermissions(const QString &path, int mode);
    Q_INVOKABLE void createEntry(const QString &path, bool folder);
    // Answered with entryStat.
    Q_INVOKABLE void statEntry(const QString &path);

    // What to do with a file that already exists where a transfer would write.
    enum Collision { Overwrite, Skip, Rename };
    Q_ENUM(Collision)

    // Bounds of a remote folder download: folder levels below the chosen one, and entries
    // listed in total. A server can list an endless tree; these end the walk with a message.
    static constexpr int kDefaultMaxDepth = 128;
    static constexpr int kDefaultMaxEntries = 200000;
    void setWalkLimits(int maxDepth, int maxEntries);

    // Any thread: the running transfer stops after its current block; later ones fail.
    void cancel();
    // Any thread: ends one task: a waiting one never starts, a running one stops after its
    // current block; the others go on.
    void cancelTask(int taskId);
    // Any thread: the answer to collision() (a Collision).
    void answerCollision(int taskId, const QString &target, int answer);
    // How many transfers run at once; set before sftpWorkerInit().
    static constexpr int kDefaultParallelTransfers = 4;
    // OpenSSH's server allows ten channels per connection by default; one is the listing's.
    static constexpr int kMaxParallelTransfers = 8;
    void setParallelTransfers(int count);
    // Any thread: shuts the connection's socket down so that a call waiting on a silent
    // server returns at once. Used when cancel() alone did not end the work in time.
    void interruptConnection();

signals:
    void listDirReady(const QString &path, const QList<RemoteFileInfo> &entries);
    void sftpWorkerReady();
    // destination: the remote path of an upload, the local path of a download.
    void started(int taskId, const QString &title, const QString &destination);
    void progress(int taskId, qint64 done, qint64 total);
    // ok with a non-empty note: the task ended without an error but not as asked (skipped).
    void finished(int taskId, bool ok, const QString &error);
    // target (a remote path for uploads, a local one for downloads) exists; the task waits
    // for answerCollision().
    void collision(int taskId, const QString &target);
    // The folder the remote pane starts in when the terminal has not shown one; sent just
    // before sftpWorkerReady().
    void initialDirReady(const QString &dir);
    // The connection could not be set up; message is for the user.
    void initFailed(const QString &message);
    // Names of a listing of path left out because they could escape a local folder.
    void entriesSkipped(const QString &path, const QStringList &names);
    // The listing of path broke off; the entries sent with listDirReady are only a part.
    void listingIncomplete(const QString &path);
    void permissionsChanged(const QString &path, bool ok);
    void entryCreated(const QString &path, bool folder, bool ok);
    // realPath: path with its links resolved; size and mtime (seconds) of what it leads to.
    void entryStat(const QString &path, bool ok, const QString &realPath, qint64 size, qint64 mtime);

    // Host-key question of the SFTP connection and its answers, relayed like a terminal's.
    void hostKeyUnknown(const QString &host, const QString &fingerprint, bool changed);
    void hostKeyAcceptedOnce();
    void hostKeyAcceptedSave();
    void hostKeyRejected();
    // Login questions of the SFTP connection and their answers, relayed like a terminal's.
    void prompt(const SshPrompt &prompt);
    void promptAnswered(const QStringList &answers, bool save);
    void promptCancelled();
    void secretConfirmed(int kind, const QString &secret);

private:
    // One file to move, taken by whichever lane is free.
    struct Job
    {
        int taskId = 0;
        bool upload = false;
        QString source;
        QString target;
        qint64 size = 0;
        bool targetExists = false; // a folder upload's target, as its folder's listing showed
        bool single = false;       // the whole task: reports its own start and progress
        QString title;
        bool partExists = false;   // a folder upload's part file, left by an earlier attempt
        // A helper's job: more blocks of a split file, on another lane. Not counted in its task.
        std::shared_ptr<SftpFileMover::Share> share = nullptr;
        // A folder upload's first job: its folders, made by a lane before its files are queued.
        std::shared_ptr<const FolderTransferPlan> plan = nullptr;
        bool replace = false;      // writes over the target without asking
    };
    // A task's bookkeeping while any of its jobs is queued or running.
    struct Task
    {
        qint64 total = 0;
        qint64 finishedBytes = 0;
        int remaining = 0;
        bool planned = false;
        bool failed = false;
        QString failText;
        QString note;
        // Bytes of its files still moving.
        qint64 moving = 0;
    };
    // A file moving on a lane, and the bytes of it counted in its task's progress.
    struct Moving
    {
        Job job;
        std::shared_ptr<SftpFileMover> mover;
        std::shared_ptr<qint64> moved;
    };
    // Files one lane moves at once, their requests interleaved on its channel: a small file
    // costs a few round trips, which overlap.
    static constexpr int kFilesPerLane = 16;
    void startLanes();
    void stopLanes();
    void laneLoop(int lane);
    // Settles the job's collision question and sets its file moving, or ends the job (dropped:
    // its task failed or was cancelled before it was taken).
    void startJob(SftpPipeline &pipe, const Job &job, bool dropped, QList<Moving> &moving);
    // Makes a folder upload's folders over the lane's channel, all requests in flight at once,
    // lists those already there, then queues the files.
    void makeFolders(SftpPipeline &pipe, const Job &job, bool dropped);
    void endJob(const Job &job, bool ok, const QString &note, qint64 moved);
    void finishTask(int taskId, const Task &task);
    // Under m_taskMutex.
    void queueJob(const Job &job);
    void queueUpload(int taskId, const QString &localPath, const QString &remotePath, bool replace);
    void emitTaskProgress(int taskId);
    // Walks the local folder without following a link back into a folder already seen.
    void planUpload(const QString &localDir, const QString &remoteDir, FolderTransferPlan &plan);
    // Walks the remote folder breadth first within the depth and entry limits, listing many
    // folders at once where it can; false (with the plan's error set) when a limit was reached,
    // or when the task or the worker was cancelled.
    bool planDownload(int taskId, const QString &remoteDir, const QString &localDir, FolderTransferPlan &plan);
    // Makes the plan's folders, then queues its files (or ends the task).
    void queuePlan(int taskId, const FolderTransferPlan &plan, bool upload, const QString &failText);
    bool taskStopped(int taskId);
    // The path to write for target: target itself, a free name beside it, or empty to skip it.
    QString resolveCollision(int taskId, const QString &target, const std::function<bool(const QString &)> &exists);
    int askCollision(int taskId, const QString &target);
    bool clientUsable() const;
    bool cancelled() const;
    void releaseConnection();
    QString initFailureText() const;

    int m_taskId;
    SshConfig m_config;
    std::unique_ptr<SshSession> m_sftpSsh;
    LIBSSH2_SESSION *m_sftpSession = nullptr;
    std::unique_ptr<SftpClient> m_sftpClient;
    std::atomic_bool m_cancel{false};
    std::atomic_bool m_hostKeyRejected{false};
    int m_maxDepth = kDefaultMaxDepth;
    int m_maxEntries = kDefaultMaxEntries;

    // Guards the session and client pointers and the socket number against cancel() and
    // interruptConnection() from other threads; -1 while there is no connection.
    QMutex m_connectionMutex;
    int m_socketFd = -1;

    std::unique_ptr<SessionGate> m_gate;
    int m_laneCount = kDefaultParallelTransfers;

    // The job queue, the tasks, the lanes, cancellations and collision answers; never held
    // together with m_connectionMutex.
    QMutex m_taskMutex;
    QWaitCondition m_taskChanged;
    QList<Job> m_jobs;
    QHash<int, Task> m_tasks;
    QList<QThread *> m_laneThreads;
    bool m_lanesStopping = false;
    // Lanes still taking jobs: those that found no channel have stopped.
    int m_liveLanes = 0;
    // Lanes waiting for a job.
    int m_idleLanes = 0;
    QSet<int> m_cancelledTasks;
    QHash<QPair<int, QString>, int> m_collisionAnswers;
};
