#include "SftpWorker.h"

#include "Logging.h"
#include "SessionGate.h"
#include "SftpClient.h"
#include "SftpFileMover.h"
#include "SftpFolderLister.h"
#include "SftpPipeline.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSet>
#include <QThread>

#include <algorithm>

#include <sys/socket.h>

namespace {

// Data in flight on one lane's channel: uploads fill the server's window (2 MiB for OpenSSH)
// twice over; downloads stay within the channel's own receive window.
constexpr qint64 kUploadInFlight = 4 * 1024 * 1024;
constexpr qint64 kDownloadInFlight = 8 * 1024 * 1024;
// A split file's data in flight on a channel that also moves other files.
constexpr qint64 kSharedInFlight = 1024 * 1024;

QString lastComponent(const QString &path)
{
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    return trimmed.mid(trimmed.lastIndexOf(QLatin1Char('/')) + 1);
}

// "name (n).ext" for the first n that exists() refuses; a leading dot is part of the name.
QString freeName(const QString &path, const std::function<bool(const QString &)> &exists)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = path.left(slash + 1);
    const QString name = path.mid(slash + 1);
    int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        dot = name.size();
    for (int n = 1;; ++n) {
        const QString candidate = folder + name.left(dot) + QStringLiteral(" (%1)").arg(n) + name.mid(dot);
        if (!exists(candidate))
            return candidate;
    }
}

} // namespace

SftpWorker::SftpWorker(int taskId, SshConfig config, QObject *parent)
    : QObject(parent)
    , m_taskId(taskId)
    , m_config(std::move(config))
{
}

SftpWorker::~SftpWorker()
{
    releaseConnection();
}

void SftpWorker::releaseConnection()
{
    // The lanes' channels close first, with their threads.
    stopLanes();
    std::unique_ptr<SftpClient> client;
    {
        QMutexLocker lock(&m_connectionMutex);
        client = std::move(m_sftpClient);
    }
    // SFTP ends first (the socket stays open, so interruptConnection() can still cut a slow
    // goodbye short); the session then disconnects and frees the libssh2 handle it owns.
    client.reset();
    m_gate.reset();
    m_sftpSession = nullptr;
    std::unique_ptr<SshSession> session;
    {
        QMutexLocker lock(&m_connectionMutex);
        m_socketFd = -1;
        session = std::move(m_sftpSsh);
    }
    session.reset();
}

void SftpWorker::sftpWorkerInit()
{
    // A retry after a failed attempt starts from nothing.
    releaseConnection();
    m_hostKeyRejected.store(false);
    auto *session = new SshSession(m_config);
    {
        QMutexLocker lock(&m_connectionMutex);
        m_sftpSsh.reset(session);
        if (m_cancel.load())
            session->requestStop();
    }
    connect(session, &SshSession::hostKeyUnknown, this, &SftpWorker::hostKeyUnknown, Qt::DirectConnection);
    connect(this, &SftpWorker::hostKeyAcceptedOnce, session, &SshSession::hostKeyAcceptedOnce, Qt::DirectConnection);
    connect(this, &SftpWorker::hostKeyAcceptedSave, session, &SshSession::hostKeyAcceptedSave, Qt::DirectConnection);
    // The flag first: the relayed answer ends the session's wait on this thread at once, and the
    // failure text read then must already see the rejection.
    connect(this, &SftpWorker::hostKeyRejected, session, [this] { m_hostKeyRejected.store(true); },
            Qt::DirectConnection);
    connect(this, &SftpWorker::hostKeyRejected, session, &SshSession::hostKeyRejected, Qt::DirectConnection);
    connect(session, &SshSession::prompt, this, &SftpWorker::prompt, Qt::DirectConnection);
    connect(this, &SftpWorker::promptAnswered, session, &SshSession::promptAnswered, Qt::DirectConnection);
    connect(this, &SftpWorker::promptCancelled, session, &SshSession::promptCancelled, Qt::DirectConnection);
    connect(session, &SshSession::secretConfirmed, this, &SftpWorker::secretConfirmed, Qt::DirectConnection);

    if (!session->open(false)) {
        qCWarning(sshLog) << "m_sftpSsh is not open";
        const QString reason = initFailureText();
        releaseConnection();
        emit initFailed(reason);
        return;
    }

    // Non-blocking: the lanes share the session through the gate.
    m_sftpSession = session->rawSession();
    libssh2_session_set_blocking(m_sftpSession, 0);
    m_gate = std::make_unique<SessionGate>(m_sftpSession, session->socketFd());
    auto client = std::make_unique<SftpClient>(m_gate.get());
    {
        QMutexLocker lock(&m_connectionMutex);
        m_socketFd = session->socketFd();
        m_sftpClient = std::move(client);
    }
    if (!m_sftpClient->isValid()) {
        const QString text = QStringLiteral("SFTP client 初始化失败");
        releaseConnection();
        emit finished(m_taskId, false, text);
        emit initFailed(text);
        return;
    }
    startLanes();
    emit initialDirReady(getInitialDir());
    emit sftpWorkerReady();
}

QString SftpWorker::initFailureText() const
{
    LIBSSH2_SESSION *raw = m_sftpSsh->rawSession();
    if (!raw)
        return tr("无法连接到 %1:%2").arg(m_config.host).arg(m_config.port);
    if (m_hostKeyRejected.load() || m_cancel.load())
        return tr("主机密钥未被接受");
    // The session's own account: which login methods the server offers, which were tried.
    return m_sftpSsh->failureText();
}

bool SftpWorker::isValid() const
{
    if (!m_sftpSsh) {
        qCWarning(sshLog) << "SftpWorker::isValid: m_sftpSsh is null";
        return false;
    }
    if (!m_sftpSsh->isReady()) {
        qCWarning(sshLog) << "SftpWorker::isValid: m_sftpSsh not open";
        return false;
    }
    if (!m_sftpSession) {
        qCWarning(sshLog) << "SftpWorker::isValid: sftpSession is null";
        return false;
    }
    if (!m_sftpClient) {
        qCWarning(sshLog) << "SftpWorker::isValid: m_sftpClient is null";
        return false;
    }
    if (!m_sftpClient->isValid()) {
        qCWarning(sshLog) << "SftpWorker::isValid: m_sftpClient not valid";
        return false;
    }
    return true;
}

bool SftpWorker::clientUsable() const
{
    return m_sftpClient && m_sftpClient->isValid();
}

bool SftpWorker::cancelled() const
{
    return m_cancel.load() || QThread::currentThread()->isInterruptionRequested();
}

void SftpWorker::cancel()
{
    m_cancel.store(true);
    {
        QMutexLocker lock(&m_connectionMutex);
        if (m_sftpSsh)
            m_sftpSsh->requestStop();
    }
    QMutexLocker lock(&m_taskMutex);
    for (QThread *lane : std::as_const(m_laneThreads))
        lane->requestInterruption();
    m_taskChanged.wakeAll();
}

void SftpWorker::cancelTask(int taskId)
{
    QMutexLocker lock(&m_taskMutex);
    m_cancelledTasks.insert(taskId);
    m_taskChanged.wakeAll();
}

void SftpWorker::answerCollision(int taskId, const QString &target, int answer)
{
    QMutexLocker lock(&m_taskMutex);
    m_collisionAnswers.insert({taskId, target}, answer);
    m_taskChanged.wakeAll();
}

void SftpWorker::setParallelTransfers(int count)
{
    m_laneCount = qBound(1, count, kMaxParallelTransfers);
}

bool SftpWorker::taskStopped(int taskId)
{
    if (cancelled())
        return true;
    QMutexLocker lock(&m_taskMutex);
    return m_cancelledTasks.contains(taskId);
}

int SftpWorker::askCollision(int taskId, const QString &target)
{
    emit collision(taskId, target);
    const QPair<int, QString> key{taskId, target};
    QMutexLocker lock(&m_taskMutex);
    while (!m_collisionAnswers.contains(key)) {
        // A closing dialog interrupts the thread without answering.
        if (m_cancelledTasks.contains(taskId) || cancelled())
            return Skip;
        m_taskChanged.wait(&m_taskMutex, QDeadlineTimer(100));
    }
    return m_collisionAnswers.take(key);
}

QString SftpWorker::resolveCollision(int taskId, const QString &target,
                                     const std::function<bool(const QString &)> &exists)
{
    if (!exists(target))
        return target;
    switch (askCollision(taskId, target)) {
    case Overwrite: return target;
    case Rename: return freeName(target, exists);
    default: return {};
    }
}

void SftpWorker::startLanes()
{
    QMutexLocker lock(&m_taskMutex);
    // A connection made again after a failed one: the lanes of this one are to run.
    m_lanesStopping = false;
    m_liveLanes = m_laneCount;
    for (int lane = 0; lane < m_laneCount; ++lane) {
        QThread *thread = QThread::create([this, lane] { laneLoop(lane); });
        m_laneThreads.append(thread);
        thread->start();
    }
}

void SftpWorker::stopLanes()
{
    QList<QThread *> threads;
    {
        QMutexLocker lock(&m_taskMutex);
        m_lanesStopping = true;
        for (QThread *lane : std::as_const(m_laneThreads))
            lane->requestInterruption();
        threads = std::exchange(m_laneThreads, {});
        m_taskChanged.wakeAll();
    }
    for (QThread *thread : std::as_const(threads)) {
        thread->wait();
        delete thread;
    }
}

void SftpWorker::queueJob(const Job &job)
{
    m_jobs.append(job);
    m_taskChanged.wakeAll();
}

void SftpWorker::laneLoop(int lane)
{
    // The lane's own channel, opened with its first job and closed before the session goes,
    // and the files moving over it.
    std::unique_ptr<SftpPipeline> pipe;
    QList<Moving> moving;
    QMutexLocker lock(&m_taskMutex);
    for (;;) {
        // Requests of files already ended (a close, a cancelled upload's removal) still go out.
        while (!m_lanesStopping && m_jobs.isEmpty() && moving.isEmpty() && (!pipe || pipe->idle())) {
            ++m_idleLanes;
            m_taskChanged.wait(&m_taskMutex);
            --m_idleLanes;
        }
        if (m_lanesStopping)
            break;
        // A busy lane takes more only when no lane is idle: a small file does not queue behind
        // a large one while a channel is free.
        // Whether a job still runs is settled as it is taken, as its task stands then.
        QList<QPair<Job, bool>> taken;
        while (!m_jobs.isEmpty() && moving.size() + taken.size() < kFilesPerLane
               && ((moving.isEmpty() && taken.isEmpty()) || m_idleLanes == 0)) {
            const Job job = m_jobs.takeFirst();
            taken.append({job, m_cancel.load() || m_cancelledTasks.contains(job.taskId) || m_tasks.value(job.taskId).failed});
        }
        // Files whose task was cancelled (their parts go) or whose worker stops (they stay);
        // those of a task that failed elsewhere end on their own.
        QList<QPair<int, bool>> stops;
        for (int i = 0; i < moving.size(); ++i) {
            const int taskId = moving.at(i).job.taskId;
            if (m_cancel.load() || m_cancelledTasks.contains(taskId))
                stops.append({i, !m_cancel.load()});
        }
        lock.unlock();

        if (!pipe && !taken.isEmpty()) {
            auto opened = std::make_unique<SftpPipeline>(m_gate.get());
            // A server may allow fewer channels than there are lanes: a lane without one
            // hands its jobs back and stops, unless it is the last lane left.
            lock.relock();
            if (!opened->isValid() && m_liveLanes > 1) {
                qCWarning(sshLog) << "[SFTP] no channel for transfer lane" << lane << "- running with fewer";
                --m_liveLanes;
                for (auto it = taken.crbegin(); it != taken.crend(); ++it)
                    m_jobs.prepend(it->first);
                m_taskChanged.wakeAll();
                break;
            }
            lock.unlock();
            pipe = std::move(opened);
        }
        for (const auto &[index, discard] : std::as_const(stops))
            moving.at(index).mover->stop(discard);
        for (const auto &[job, dropped] : std::as_const(taken))
            startJob(*pipe, job, dropped, moving);
        if (pipe && (!moving.isEmpty() || !pipe->idle())) {
            pipe->pump();
            // Other files go first, and a split file keeps only a short queue on a channel it
            // shares with them, so that their requests do not wait behind megabytes of its blocks.
            const bool others = std::any_of(moving.cbegin(), moving.cend(), [](const Moving &file) {
                return !file.mover->share();
            });
            for (const bool split : {false, true}) {
                for (const Moving &file : std::as_const(moving)) {
                    if (bool(file.mover->share()) != split)
                        continue;
                    const qint64 budget = file.job.upload ? kUploadInFlight : kDownloadInFlight;
                    file.mover->fill(split && others ? kSharedInFlight : budget);
                }
            }
        }
        for (auto it = moving.begin(); it != moving.end();) {
            if (!it->mover->isDone()) {
                ++it;
                continue;
            }
            endJob(it->job, it->mover->succeeded(), {}, *it->moved);
            it = moving.erase(it);
        }
        lock.relock();
    }
    lock.unlock();
    // The worker is going: what still moves stops where it stands, its parts kept.
    for (const Moving &file : std::as_const(moving)) {
        file.mover->stop(false);
        endJob(file.job, false, {}, *file.moved);
    }
    pipe.reset();
}

void SftpWorker::startJob(SftpPipeline &pipe, const Job &job, bool dropped, QList<Moving> &moving)
{
    dropped = dropped || taskStopped(job.taskId);
    if (job.plan) {
        makeFolders(pipe, job, dropped);
        return;
    }
    if (job.share) {
        // A second handle on the same channel would add nothing.
        const bool here = std::any_of(moving.cbegin(), moving.cend(), [&job](const Moving &file) {
            return file.mover->share() == job.share;
        });
        if (dropped || here || !pipe.isValid())
            return;
        SftpFileMover::Request request;
        request.upload = job.upload;
        request.source = job.source;
        request.share = job.share;
        auto helper = std::make_shared<SftpFileMover>(pipe, request, SftpFileMover::Progress());
        helper->start();
        moving.append({job, helper, std::make_shared<qint64>(0)});
        return;
    }
    if (job.single)
        emit started(job.taskId, job.title, job.target);
    if (dropped || !pipe.isValid()) {
        endJob(job, false, {}, 0);
        return;
    }
    const auto exists = [&pipe, upload = job.upload](const QString &path) {
        if (!upload)
            return QFileInfo(path).isSymLink() || QFileInfo::exists(path);
        bool answered = false;
        bool found = false;
        pipe.stat(SftpFileMover::remotePath(path), true, [&](const SftpPipeline::Reply &reply) {
            answered = true;
            found = reply.ok();
        });
        pipe.pumpUntil([&answered] { return answered; });
        return found;
    };
    // Files of a folder upload were looked up in the listing of their folder.
    const bool mayExist = !job.upload || job.single || job.targetExists;
    const QString target = mayExist && !job.replace ? resolveCollision(job.taskId, job.target, exists) : job.target;
    if (target.isEmpty()) {
        const bool stopped = taskStopped(job.taskId);
        endJob(job, !stopped, stopped ? QString() : tr("已跳过"), 0);
        return;
    }
    SftpFileMover::Request request;
    request.upload = job.upload;
    request.source = job.source;
    request.target = target;
    request.size = job.single && !job.upload ? -1 : job.size;
    request.targetMayExist = mayExist;
    request.partMayExist = job.single || job.partExists;
    // Helpers go first in the queue, one for each other lane; idle lanes take them at once.
    request.split = [this, job](const std::shared_ptr<SftpFileMover::Share> &share) {
        QMutexLocker lock(&m_taskMutex);
        Job helper = job;
        helper.single = false;
        helper.share = share;
        for (int i = 1; i < m_liveLanes; ++i)
            m_jobs.prepend(helper);
        m_taskChanged.wakeAll();
    };
    auto moved = std::make_shared<qint64>(0);
    const auto report = [this, moved, job](qint64 done, qint64 total) {
        QMutexLocker lock(&m_taskMutex);
        const auto task = m_tasks.find(job.taskId);
        if (task == m_tasks.end())
            return;
        task->moving += done - *moved;
        *moved = done;
        if (job.single) {
            if (total >= 0)
                task->total = total;
            emit progress(job.taskId, qMin(qMax(done, qint64(0)), qMax(total, done)), total);
            return;
        }
        emitTaskProgress(job.taskId);
    };
    auto mover = std::make_shared<SftpFileMover>(pipe, request, report);
    mover->start();
    moving.append({job, mover, moved});
}

void SftpWorker::emitTaskProgress(int taskId)
{
    const Task task = m_tasks.value(taskId);
    qint64 done = qMax(task.finishedBytes + task.moving, qint64(0));
    if (task.total > 0)
        done = qMin(done, task.total);
    emit progress(taskId, done, task.total);
}

void SftpWorker::endJob(const Job &job, bool ok, const QString &note, qint64 moved)
{
    if (job.share)
        return;
    Task task;
    {
        QMutexLocker lock(&m_taskMutex);
        Task &current = m_tasks[job.taskId];
        current.moving -= moved;
        if (ok)
            current.finishedBytes += job.size;
        else
            current.failed = true;
        if (job.single)
            current.note = note;
        --current.remaining;
        if (ok && !job.single)
            emitTaskProgress(job.taskId);
        if (!current.planned || current.remaining > 0)
            return;
        task = m_tasks.take(job.taskId);
    }
    finishTask(job.taskId, task);
}

void SftpWorker::finishTask(int taskId, const Task &task)
{
    bool stopped = false;
    {
        QMutexLocker lock(&m_taskMutex);
        stopped = m_cancel.load() || m_cancelledTasks.remove(taskId);
        for (auto it = m_collisionAnswers.begin(); it != m_collisionAnswers.end();)
            it = it.key().first == taskId ? m_collisionAnswers.erase(it) : std::next(it);
    }
    if (task.failed)
        emit finished(taskId, false, stopped ? tr("已取消") : task.failText);
    else
        emit finished(taskId, true, task.note);
}

void SftpWorker::interruptConnection()
{
    QMutexLocker lock(&m_connectionMutex);
    if (m_socketFd >= 0)
        ::shutdown(m_socketFd, SHUT_RDWR);
}

QString SftpWorker::getInitialDir() const
{
    if (clientUsable()) {
        const QString real = m_sftpClient->realPath(QStringLiteral("."));
        if (!real.isEmpty())
            return real;
    }
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty())
        return home;
    const QString profile = qEnvironmentVariable("USERPROFILE");
    if (!profile.isEmpty())
        return profile;
    return QStringLiteral("/");
}

void SftpWorker::uploadFile(int taskId, const QString &localPath, const QString &remotePath)
{
    queueUpload(taskId, localPath, remotePath, false);
}

void SftpWorker::replaceFile(int taskId, const QString &localPath, const QString &remotePath)
{
    queueUpload(taskId, localPath, remotePath, true);
}

void SftpWorker::queueUpload(int taskId, const QString &localPath, const QString &remotePath, bool replace)
{
    const QFileInfo local(localPath);
    const QString title = tr("上传 %1").arg(local.fileName());
    if (!clientUsable()) {
        emit started(taskId, title, remotePath);
        emit finished(taskId, false, tr("SFTP连接无效"));
        return;
    }
    if (!local.exists() || !local.isFile()) {
        emit started(taskId, local.fileName(), remotePath);
        emit finished(taskId, false, tr("本地文件不存在"));
        return;
    }
    QMutexLocker lock(&m_taskMutex);
    m_tasks.insert(taskId, Task{local.size(), 0, 1, true, false, tr("上传失败"), {}});
    Job job{taskId, true, localPath, remotePath, local.size(), false, true, title};
    job.replace = replace;
    queueJob(job);
}

void SftpWorker::downloadFile(int taskId, const QString &remotePath, const QString &localPath)
{
    const QString title = tr("下载 %1").arg(lastComponent(remotePath));
    if (!clientUsable()) {
        emit started(taskId, title, localPath);
        emit finished(taskId, false, tr("SFTP连接无效"));
        return;
    }
    // Writing would follow the link out of the chosen folder.
    if (QFileInfo(localPath).isSymLink()) {
        emit started(taskId, title, localPath);
        emit finished(taskId, false, tr("本地已有同名的符号链接：%1").arg(localPath));
        return;
    }
    QMutexLocker lock(&m_taskMutex);
    m_tasks.insert(taskId, Task{-1, 0, 1, true, false, tr("下载失败"), {}});
    queueJob({taskId, false, remotePath, localPath, 0, false, true, title});
}

void SftpWorker::setWalkLimits(int maxDepth, int maxEntries)
{
    m_maxDepth = maxDepth;
    m_maxEntries = maxEntries;
}

void SftpWorker::uploadDir(int taskId, const QString &localDir, const QString &remoteDir)
{
    const QString title = tr("上传目录 %1").arg(QFileInfo(localDir).fileName());
    emit started(taskId, title, remoteDir);
    if (!clientUsable()) {
        emit finished(taskId, false, tr("SFTP连接无效"));
        return;
    }
    if (!QFileInfo(localDir).isDir()) {
        emit finished(taskId, false, tr("本地目录不存在"));
        return;
    }
    FolderTransferPlan plan;
    if (!taskStopped(taskId))
        planUpload(localDir, remoteDir, plan);
    queuePlan(taskId, plan, true, tr("文件夹上传失败"));
}

void SftpWorker::planUpload(const QString &localDir, const QString &remoteDir, FolderTransferPlan &plan)
{
    QSet<QString> seen{QFileInfo(localDir).canonicalFilePath()};
    QList<QPair<QString, QString>> pending{{localDir, remoteDir}};
    while (!pending.isEmpty() && !cancelled()) {
        const auto [local, remote] = pending.takeFirst();
        plan.folders.append(remote);
        const QFileInfoList entries = QDir(local).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::NoSort);
        for (const QFileInfo &entry : entries) {
            const QString remoteChild = remote + QLatin1Char('/') + entry.fileName();
            if (entry.isDir()) {
                // A link may lead back up the tree; every folder is sent once at most.
                const QString canonical = entry.canonicalFilePath();
                if (canonical.isEmpty() || seen.contains(canonical)) {
                    qCWarning(sshLog) << "[SFTP] upload skips a link to a folder already sent:"
                                      << entry.absoluteFilePath();
                    continue;
                }
                seen.insert(canonical);
                pending.append({entry.absoluteFilePath(), remoteChild});
            } else if (entry.isFile()) {
                plan.files.append({entry.absoluteFilePath(), remoteChild, entry.size()});
                plan.totalBytes += entry.size();
            }
        }
    }
}

void SftpWorker::downloadDir(int taskId, const QString &remoteDir, const QString &localDir)
{
    const QString title = tr("下载文件夹 %1").arg(lastComponent(remoteDir));
    emit started(taskId, title, localDir);
    if (!clientUsable()) {
        emit finished(taskId, false, tr("SFTP连接无效"));
        return;
    }
    if (QFileInfo(localDir).isSymLink()) {
        emit finished(taskId, false, tr("本地已有同名的符号链接：%1").arg(localDir));
        return;
    }
    if (!QDir().mkpath(localDir)) {
        emit finished(taskId, false, tr("无法创建本地目录"));
        return;
    }
    FolderTransferPlan plan;
    if (!planDownload(taskId, remoteDir, localDir, plan) && plan.error.isEmpty())
        plan.error = tr("文件夹下载失败");
    queuePlan(taskId, plan, false, tr("文件夹下载失败"));
}

bool SftpWorker::planDownload(int taskId, const QString &remoteDir, const QString &localDir, FolderTransferPlan &plan)
{
    struct Folder
    {
        QString remote;
        QString local;
        int depth;
    };
    QList<Folder> pending{{remoteDir, localDir, 0}};
    qint64 entries = 0;
    const auto stopped = [this, taskId] { return taskStopped(taskId); };
    // Folders are read through the client one at a time until two or more wait: the rest are
    // then listed over a channel of the walk's own, many at once, and taken in the same order.
    // The channel closes with the walk, so that it never keeps a lane of a server that allows
    // few channels from opening its own; where none can be had, the client reads on.
    std::unique_ptr<SftpFolderLister> lister;
    bool channelTried = false;
    while (!pending.isEmpty()) {
        if (stopped())
            return false;
        const Folder folder = pending.takeFirst();
        if (!channelTried && !pending.isEmpty()) {
            channelTried = true;
            auto opened = std::make_unique<SftpFolderLister>(m_gate.get(), m_maxEntries - entries);
            if (opened->isValid()) {
                opened->add(folder.remote);
                for (const Folder &next : std::as_const(pending))
                    opened->add(next.remote);
                lister = std::move(opened);
            } else {
                qCWarning(sshLog) << "[SFTP] no channel for listing folders; listing them one at a time";
            }
        }
        plan.folders.append(folder.local);
        QStringList skipped;
        SftpClient::ListingEnd end = SftpClient::ListingEnd::Complete;
        // Read no further than the limit allows: a folder of endless names is never held whole.
        const qint64 allowed = qMax<qint64>(0, m_maxEntries - entries);
        QList<RemoteFileInfo> listing;
        if (!lister)
            listing = m_sftpClient->listDir(folder.remote, &skipped, &end, allowed);
        else if (!lister->take(listing, &skipped, &end, allowed, stopped))
            return false;
        // A server may refuse a folder while many are open: one the channel could not read is
        // read again through the client, which tells an unreadable folder as it always has.
        if (lister && end == SftpClient::ListingEnd::Failed) {
            skipped.clear();
            listing = m_sftpClient->listDir(folder.remote, &skipped, &end, allowed);
        }
        if (!skipped.isEmpty())
            emit entriesSkipped(folder.remote, skipped);
        if (end == SftpClient::ListingEnd::Limit) {
            plan.error = tr("文件夹中的条目超过 %1 个，下载已停止").arg(m_maxEntries);
            qCWarning(sshLog) << "[SFTP] folder download stopped at the entry limit:" << remoteDir;
            return false;
        }
        if (end == SftpClient::ListingEnd::Failed) {
            plan.error = tr("无法完整读取远程文件夹 %1，下载已停止").arg(folder.remote);
            return false;
        }
        for (const RemoteFileInfo &entry : listing) {
            ++entries;
            // listDir has left out every name that is not a single plain component; a local
            // link of the same name would lead the download out of the chosen folder.
            const QString localChild = QDir(folder.local).filePath(entry.name);
            if (QFileInfo(localChild).isSymLink()) {
                plan.error = tr("本地已有同名的符号链接：%1").arg(localChild);
                return false;
            }
            if (entry.isDir) {
                if (folder.depth + 1 > m_maxDepth) {
                    plan.error = tr("文件夹层级超过 %1 层，下载已停止").arg(m_maxDepth);
                    qCWarning(sshLog) << "[SFTP] folder download stopped at the depth limit:" << remoteDir;
                    return false;
                }
                pending.append({entry.path, localChild, folder.depth + 1});
                if (lister)
                    lister->add(entry.path);
            } else {
                plan.files.append({entry.path, localChild, entry.size});
                plan.totalBytes += entry.size;
            }
        }
    }
    return true;
}

void SftpWorker::queuePlan(int taskId, const FolderTransferPlan &plan, bool upload, const QString &failText)
{
    bool ok = plan.error.isEmpty() && !taskStopped(taskId) && clientUsable();
    if (ok && upload) {
        // A lane makes the remote folders and queues the files; it counts as one more job.
        QMutexLocker lock(&m_taskMutex);
        m_tasks.insert(taskId, Task{plan.totalBytes, 0, int(plan.files.size()) + 1, true, false, failText, {}});
        Job folders;
        folders.taskId = taskId;
        folders.upload = true;
        folders.plan = std::make_shared<const FolderTransferPlan>(plan);
        queueJob(folders);
        return;
    }
    for (const QString &folder : std::as_const(plan.folders)) {
        if (!ok || taskStopped(taskId))
            break;
        if (!QDir().mkpath(folder)) {
            qCWarning(sshLog) << "[SFTP] cannot create local directory" << folder;
            ok = false;
        }
    }
    Task task{plan.totalBytes, 0, int(plan.files.size()), true, !ok,
              plan.error.isEmpty() ? failText : plan.error, {}};
    QMutexLocker lock(&m_taskMutex);
    if (!ok || plan.files.isEmpty()) {
        lock.unlock();
        finishTask(taskId, task);
        return;
    }
    m_tasks.insert(taskId, task);
    for (const FolderTransferPlan::File &file : plan.files)
        queueJob({taskId, false, file.source, file.target, file.size, false, false, {}, false});
}

void SftpWorker::makeFolders(SftpPipeline &pipe, const Job &job, bool dropped)
{
    bool ok = !dropped && pipe.isValid();
    // Names already at the destination, from one listing per folder that was there before.
    QSet<QString> existing;
    if (ok) {
        // Parents come first in the plan, and the server takes the requests in order. A folder
        // that cannot be made fails its files' uploads.
        int waiting = 0;
        QStringList present;
        for (const QString &folder : std::as_const(job.plan->folders)) {
            ++waiting;
            pipe.mkdir(SftpFileMover::remotePath(folder), 0755, [&, folder](const SftpPipeline::Reply &reply) {
                --waiting;
                ok = ok && !reply.lost;
                if (!reply.ok())
                    present.append(folder);
            });
        }
        pipe.pumpUntil([&waiting] { return waiting == 0; });
        std::function<void(const QString &, const QByteArray &)> readNames = [&](const QString &folder, const QByteArray &handle) {
            pipe.readdir(handle, [&, folder, handle](const SftpPipeline::Reply &reply) {
                if (reply.ok()) {
                    for (const auto &[name, attrs] : reply.names)
                        existing.insert(folder + QLatin1Char('/') + QString::fromUtf8(name));
                    readNames(folder, handle);
                    return;
                }
                ok = ok && !reply.lost;
                pipe.close(handle);
                --waiting;
            });
        };
        for (const QString &folder : std::as_const(present)) {
            ++waiting;
            pipe.opendir(SftpFileMover::remotePath(folder), [&, folder](const SftpPipeline::Reply &reply) {
                if (reply.ok()) {
                    readNames(folder, reply.handle);
                    return;
                }
                ok = ok && !reply.lost;
                --waiting;
            });
        }
        pipe.pumpUntil([&waiting] { return waiting == 0; });
    }
    {
        // The files of a task that failed or was cancelled are dropped as they are taken.
        QMutexLocker lock(&m_taskMutex);
        for (const FolderTransferPlan::File &file : job.plan->files) {
            queueJob({job.taskId, true, file.source, file.target, file.size, existing.contains(file.target), false, {},
                      existing.contains(SftpFileMover::partPath(file.target))});
        }
    }
    endJob(job, ok, {}, 0);
}

QList<RemoteFileInfo> SftpWorker::listDir(const QString &path)
{
    if (!clientUsable())
        return {};
    QStringList skipped;
    SftpClient::ListingEnd end = SftpClient::ListingEnd::Complete;
    const QList<RemoteFileInfo> entries = m_sftpClient->listDir(path, &skipped, &end);
    if (!skipped.isEmpty())
        emit entriesSkipped(path, skipped);
    if (end != SftpClient::ListingEnd::Complete)
        emit listingIncomplete(path);
    emit listDirReady(path, entries);
    return entries;
}

void SftpWorker::mkdir(const QString &path)
{
    if (!clientUsable())
        return;
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString prefix;
    for (const QString &part : parts) {
        prefix += QLatin1Char('/') + part;
        if (!m_sftpClient->dirExists(prefix) && !m_sftpClient->mkdir(prefix)) {
            qCWarning(sshLog) << "[MKDIR] failed at" << prefix;
            return;
        }
    }
}

void SftpWorker::setPermissions(const QString &path, int mode)
{
    emit permissionsChanged(path, clientUsable() && m_sftpClient->setPermissions(path, quint32(mode)));
}

void SftpWorker::createEntry(const QString &path, bool folder)
{
    bool ok = false;
    if (clientUsable()) {
        // mkdir also answers yes for a folder that is already there; a new one must be new.
        ok = folder ? !m_sftpClient->fileExists(path) && m_sftpClient->mkdir(path) : m_sftpClient->createFile(path);
    }
    emit entryCreated(path, folder, ok);
}

void SftpWorker::statEntry(const QString &path)
{
    LIBSSH2_SFTP_ATTRIBUTES attrs{};
    QString real;
    bool ok = false;
    if (clientUsable()) {
        real = m_sftpClient->realPath(path);
        if (real.isEmpty())
            real = path;
        ok = m_sftpClient->stat(real, attrs);
    }
    const bool timed = attrs.flags & LIBSSH2_SFTP_ATTR_ACMODTIME;
    emit entryStat(path, ok, real, (attrs.flags & LIBSSH2_SFTP_ATTR_SIZE) ? qint64(attrs.filesize) : -1,
                   timed ? qint64(attrs.mtime) : -1);
}
