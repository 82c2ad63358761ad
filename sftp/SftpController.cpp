/*
 * Runs an SftpWorker on its own QThread and is its user-interface-side front end. Requests from
 * the dialog are turned into queued calls on the worker, but only once the worker's set-up has
 * ended; until then they wait in m_pending and run in order afterwards. Results and progress come
 * back as worker signals, which are re-emitted as this object's own signals. Host-key and login
 * answers go the other way through direct connections, because the worker's thread sits in a
 * waiting loop for them. Teardown cancels the work and gives the thread two time-limited chances
 * to end before leaving it to finish alone.
 */
#include "SftpController.h"

#include "ConfigManager.h"
#include "Logging.h"
#include "SftpWorker.h"
#include "TerminalController.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

namespace {
// How long a closing dialog lets a running transfer stop at its next block before the
// connection is cut under it, and how long it then waits for the thread.
constexpr int kGracefulStopMs = 300;
constexpr int kInterruptedStopMs = 700;
} // namespace

SftpController::SftpController(TerminalController *terminal, SshConfig config, QObject *parent)
    : QObject(parent)
    , m_terminal(terminal)
{
    // Registered so these types can travel through queued signals and queued method calls between
    // the two threads.
    qRegisterMetaType<RemoteFileInfo>();
    qRegisterMetaType<QList<RemoteFileInfo>>();

    m_thread = new QThread(this);
    // The worker takes the first id from the shared counter; with m_nextTaskId starting at 1, the
    // worker gets 1 and the first transfer gets 2.
    m_worker = new SftpWorker(createTaskId(), std::move(config));
    m_worker->setParallelTransfers(ConfigManager::instance()->globalConfig().sftpParallelTransfers);
    // From here on the worker's slots run on m_thread. Deleting it through the thread's finished
    // signal means it is destroyed on its own thread once the event loop stops.
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    // This queued call cannot run until the thread's event loop starts below. The three set-up
    // signals are therefore connected before start() so none of them can be missed.
    QMetaObject::invokeMethod(m_worker, "sftpWorkerInit", Qt::QueuedConnection);

    connect(m_worker, &SftpWorker::initialDirReady, this, [this](const QString &dir) { m_initialDir = dir; });
    connect(m_worker, &SftpWorker::sftpWorkerReady, this, &SftpController::onWorkerReady);
    connect(m_worker, &SftpWorker::initFailed, this, &SftpController::onWorkerInitFailed);
    m_thread->start(QThread::InheritPriority);

    connect(m_worker, &SftpWorker::started, this, &SftpController::started, Qt::QueuedConnection);
    connect(m_worker, &SftpWorker::progress, this, &SftpController::progress, Qt::QueuedConnection);
    connect(m_worker, &SftpWorker::finished, this, &SftpController::finished, Qt::QueuedConnection);
    connect(m_worker, &SftpWorker::collision, this, &SftpController::collision, Qt::QueuedConnection);
    connect(m_worker, &SftpWorker::listDirReady, this, &SftpController::onListDirReady);
    connect(m_worker, &SftpWorker::entriesSkipped, this, &SftpController::entriesSkipped);
    connect(m_worker, &SftpWorker::listingIncomplete, this, &SftpController::listingIncomplete);
    connect(m_worker, &SftpWorker::permissionsChanged, this, &SftpController::permissionsChanged);
    connect(m_worker, &SftpWorker::entryCreated, this, &SftpController::entryCreated);
    connect(m_worker, &SftpWorker::entryStat, this, &SftpController::entryStat);

    connect(m_worker, &SftpWorker::hostKeyUnknown, this, &SftpController::hostKeyUnknown, Qt::QueuedConnection);
    // Emitted here on the user-interface thread; the session's waiting loop picks them up.
    connect(this, &SftpController::hostKeyAcceptedOnce, m_worker, &SftpWorker::hostKeyAcceptedOnce,
            Qt::DirectConnection);
    connect(this, &SftpController::hostKeyAcceptedSave, m_worker, &SftpWorker::hostKeyAcceptedSave,
            Qt::DirectConnection);
    connect(this, &SftpController::hostKeyRejected, m_worker, &SftpWorker::hostKeyRejected, Qt::DirectConnection);
    connect(m_worker, &SftpWorker::prompt, this, &SftpController::prompt, Qt::QueuedConnection);
    connect(this, &SftpController::promptAnswered, m_worker, &SftpWorker::promptAnswered, Qt::DirectConnection);
    connect(this, &SftpController::promptCancelled, m_worker, &SftpWorker::promptCancelled, Qt::DirectConnection);
    connect(m_worker, &SftpWorker::secretConfirmed, this, &SftpController::secretConfirmed, Qt::QueuedConnection);
}

// Disconnecting both directions first means no late worker signal reaches a half-destroyed
// controller, and no answer signal reaches the worker while it stops.
SftpController::~SftpController()
{
    if (m_worker) {
        m_worker->disconnect();
        disconnect(this, nullptr, m_worker, nullptr);
        m_worker->cancel();
    }
    // A thread that already ended needs no waiting; it is destroyed with this object as its child.
    if (!m_thread->isRunning())
        return;

    m_thread->requestInterruption();
    // Also ends the loop of a host-key or login question still waiting for its answer.
    m_thread->quit();
    // First chance: the running transfer notices the interruption or the cancel at its next block.
    if (m_thread->wait(QDeadlineTimer(kGracefulStopMs, Qt::CoarseTimer)))
        return;
    // Second chance: the connection is cut so that a blocking network call returns with an error.
    if (m_worker)
        m_worker->interruptConnection();
    if (m_thread->wait(QDeadlineTimer(kInterruptedStopMs, Qt::CoarseTimer)))
        return;

    // Still blocked (for example in a TCP connect): let the thread end on its own instead of
    // killing it in the middle of a libssh2 call; the worker goes with it.
    qCWarning(sshLog) << "SFTP thread wait timeout, leaving it to finish on its own";
    // Without a parent, destroying this controller does not destroy a still-running QThread. The
    // thread deletes itself when it finishes, and the worker goes with it through the earlier
    // finished connection.
    m_thread->setParent(nullptr);
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
}

int SftpController::createTaskId()
{
    // fetch_add returns the value before the increment, so each call yields a new id even if two
    // threads ask at once.
    return m_nextTaskId.fetch_add(1);
}

void SftpController::whenInitialised(std::function<void()> request)
{
    // Once set-up has ended, whether it succeeded or failed, requests go straight to the worker;
    // before that they are kept in call order.
    if (m_initEnded)
        request();
    else
        m_pending.append(std::move(request));
}

void SftpController::flushPending()
{
    // The list is emptied before any request runs, so nothing can be run twice.
    const QList<std::function<void()>> pending = std::exchange(m_pending, {});
    for (const auto &request : pending)
        request();
}

void SftpController::onWorkerReady()
{
    m_workerReady = true;
    m_initEnded = true;
    flushPending();
    emit sftpWorkerReady();
}

void SftpController::onWorkerInitFailed(const QString &message)
{
    m_initEnded = true;
    // Waiting requests still run, so that each transfer gets its final state in the queue.
    flushPending();
    emit initFailed(message);
}

bool SftpController::reconnect()
{
    // Only a set-up that has ended without success may be repeated. Clearing m_initEnded makes new
    // requests queue again until the new attempt reports back.
    if (!m_worker || !m_initEnded || m_workerReady)
        return false;
    m_initEnded = false;
    QMetaObject::invokeMethod(m_worker, "sftpWorkerInit", Qt::QueuedConnection);
    return true;
}

void SftpController::setPermissions(const QString &path, int mode)
{
    whenInitialised([this, path, mode] {
        if (m_worker)
            QMetaObject::invokeMethod(m_worker, "setPermissions", Qt::QueuedConnection, Q_ARG(QString, path),
                                      Q_ARG(int, mode));
    });
}

void SftpController::createEntry(const QString &path, bool folder)
{
    whenInitialised([this, path, folder] {
        if (m_worker)
            QMetaObject::invokeMethod(m_worker, "createEntry", Qt::QueuedConnection, Q_ARG(QString, path),
                                      Q_ARG(bool, folder));
    });
}

void SftpController::listDirAsync(const QString &path)
{
    if (!m_worker)
        return;
    whenInitialised([this, path] {
        if (m_worker)
            QMetaObject::invokeMethod(m_worker, "listDir", Qt::QueuedConnection, Q_ARG(QString, path));
    });
}

int SftpController::startUploadFile(const QString &localPath, const QString &remotePath)
{
    return startUpload("uploadFile", localPath, remotePath);
}

int SftpController::startReplaceFile(const QString &localPath, const QString &remotePath)
{
    return startUpload("replaceFile", localPath, remotePath);
}

// method is kept by pointer in the queued request; both callers pass string literals, which
// outlive it.
int SftpController::startUpload(const char *method, const QString &localPath, const QString &remotePath)
{
    if (!m_worker)
        return -1;
    const int taskId = createTaskId();
    whenInitialised([this, method, taskId, localPath, remotePath] {
        if (m_worker)
            QMetaObject::invokeMethod(m_worker, method, Qt::QueuedConnection, Q_ARG(int, taskId),
                                      Q_ARG(QString, localPath), Q_ARG(QString, remotePath));
    });
    return taskId;
}

void SftpController::statEntry(const QString &path)
{
    whenInitialised([this, path] {
        if (m_worker)
            QMetaObject::invokeMethod(m_worker, "statEntry", Qt::QueuedConnection, Q_ARG(QString, path));
    });
}

int SftpController::startUploadDir(const QString &localDir, const QString &remoteDir)
{
    if (!m_worker)
        return -1;
    // A missing local folder is refused here before any task id is used up, and -1 reaches the
    // caller.
    if (!QDir(localDir).exists()) {
        qCWarning(sshLog) << "[SFTP] startUploadDir: local directory does not exist" << localDir;
        return -1;
    }
    const int taskId = createTaskId();
    whenInitialised([this, taskId, localDir, remoteDir] {
        if (m_worker)
            QMetaObject::invokeMethod(m_worker, "uploadDir", Qt::QueuedConnection, Q_ARG(int, taskId),
                                      Q_ARG(QString, localDir), Q_ARG(QString, remoteDir));
    });
    return taskId;
}

void SftpController::cancelTask(int taskId)
{
    if (m_worker)
        m_worker->cancelTask(taskId);
}

void SftpController::answerCollision(int taskId, const QString &target, int answer)
{
    if (m_worker)
        m_worker->answerCollision(taskId, target, answer);
}

int SftpController::startDownloadFile(const QString &remotePath, const QString &localPath)
{
    if (!m_worker)
        return -1;
    const int taskId = createTaskId();
    whenInitialised([this, taskId, remotePath, localPath] {
        if (m_worker)
            QMetaObject::invokeMethod(m_worker, "downloadFile", Qt::QueuedConnection, Q_ARG(int, taskId),
                                      Q_ARG(QString, remotePath), Q_ARG(QString, localPath));
    });
    return taskId;
}

int SftpController::startDownloadDir(const QString &remoteDir, const QString &localDir)
{
    if (!m_worker)
        return -1;
    const int taskId = createTaskId();
    whenInitialised([this, taskId, remoteDir, localDir] {
        if (m_worker)
            QMetaObject::invokeMethod(m_worker, "downloadDir", Qt::QueuedConnection, Q_ARG(int, taskId),
                                      Q_ARG(QString, remoteDir), Q_ARG(QString, localDir));
    });
    return taskId;
}

QString SftpController::getCurrentDir()
{
    // The terminal's directory is preferred. Without a terminal or its answer, the worker's
    // initial directory is used, and "/" when even that is unknown.
    m_lastCurrentDir = m_terminal ? m_terminal->getCurrentDir() : QString();
    if (m_lastCurrentDir.isEmpty())
        return m_initialDir.isEmpty() ? QStringLiteral("/") : m_initialDir;
    QString dir = m_lastCurrentDir;
    dir.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // One replace() pass over "///x" leaves "//x", because matches do not overlap, so it repeats
    // until no double slash remains; "C:\\a\\\\b" ends as "C:/a/b".
    while (dir.contains(QLatin1String("//")))
        dir.replace(QLatin1String("//"), QLatin1String("/"));
    return dir;
}

void SftpController::onCurrentDirReady(const QString &dir)
{
    m_lastCurrentDir = dir;
}

bool SftpController::isValid() const
{
    // Ready means the worker still exists and its last set-up succeeded; both are needed before
    // remote listings are asked for.
    if (!m_worker || !m_workerReady) {
        qCWarning(sshLog) << "SftpWorker::isValid: m_sftpSsh is null";
        return false;
    }
    return true;
}

void SftpController::onListDirReady(const QString &path, const QList<RemoteFileInfo> &entries)
{
    emit listDirFinished(path, entries);
}
