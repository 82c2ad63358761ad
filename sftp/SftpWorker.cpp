#include "SftpWorker.h"

#include "Logging.h"
#include "SftpClient.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSet>
#include <QThread>

#include <sys/socket.h>

namespace {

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
    std::unique_ptr<SftpClient> client;
    {
        QMutexLocker lock(&m_connectionMutex);
        client = std::move(m_sftpClient);
    }
    // SFTP ends first (the socket stays open, so interruptConnection() can still cut a slow
    // goodbye short); the session then disconnects and frees the libssh2 handle it owns.
    client.reset();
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

    m_sftpSession = session->rawSession();
    libssh2_session_set_blocking(m_sftpSession, 1);
    {
        QMutexLocker lock(&m_connectionMutex);
        m_socketFd = session->socketFd();
        m_sftpClient = std::make_unique<SftpClient>(m_sftpSession);
        if (m_cancel.load())
            m_sftpClient->abort();
    }
    if (!m_sftpClient->isValid()) {
        const QString text = QStringLiteral("SFTP client 初始化失败");
        emit finished(m_taskId, false, text);
        emit initFailed(text);
        return;
    }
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
    QMutexLocker lock(&m_connectionMutex);
    if (m_sftpSsh)
        m_sftpSsh->requestStop();
    if (m_sftpClient)
        m_sftpClient->abort();
}

void SftpWorker::cancelTask(int taskId)
{
    QMutexLocker lock(&m_taskMutex);
    m_cancelledTasks.insert(taskId);
    if (taskId == m_runningTask) {
        QMutexLocker connection(&m_connectionMutex);
        if (m_sftpClient)
            m_sftpClient->stopTransfer();
    }
    m_taskChanged.wakeAll();
}

void SftpWorker::answerCollision(int taskId, int answer)
{
    QMutexLocker lock(&m_taskMutex);
    m_collisionAnswers.insert(taskId, answer);
    m_taskChanged.wakeAll();
}

bool SftpWorker::beginTask(int taskId)
{
    QMutexLocker lock(&m_taskMutex);
    if (m_cancelledTasks.contains(taskId))
        return false;
    m_runningTask = taskId;
    if (m_sftpClient)
        m_sftpClient->resetStop();
    return true;
}

void SftpWorker::endTask(int taskId)
{
    QMutexLocker lock(&m_taskMutex);
    if (m_runningTask == taskId)
        m_runningTask = -1;
    m_cancelledTasks.remove(taskId);
    m_collisionAnswers.remove(taskId);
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
    QMutexLocker lock(&m_taskMutex);
    while (!m_collisionAnswers.contains(taskId)) {
        // A closing dialog interrupts the thread without answering.
        if (m_cancelledTasks.contains(taskId) || cancelled())
            return Skip;
        m_taskChanged.wait(&m_taskMutex, QDeadlineTimer(100));
    }
    return m_collisionAnswers.take(taskId);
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
    emit started(taskId, title, remotePath);
    if (!beginTask(taskId)) {
        emit finished(taskId, false, tr("已取消"));
        return;
    }
    const QString target = resolveCollision(taskId, remotePath,
                                            [this](const QString &path) { return m_sftpClient->fileExists(path); });
    if (target.isEmpty()) {
        const bool stopped = taskStopped(taskId);
        endTask(taskId);
        emit finished(taskId, !stopped, stopped ? tr("已取消") : tr("已跳过"));
        return;
    }
    const bool ok = doUpload(localPath, target, taskId);
    const bool stopped = !ok && taskStopped(taskId);
    endTask(taskId);
    emit finished(taskId, ok, ok ? QString() : stopped ? tr("已取消") : tr("上传失败"));
}

bool SftpWorker::doUpload(const QString &localPath, const QString &remotePath, int taskId)
{
    if (!clientUsable()) {
        qCWarning(sshLog) << "[SFTP] doUpload: invalid client" << "local =" << localPath << "remote =" << remotePath;
        return false;
    }
    const qint64 size = QFileInfo(localPath).size();
    return m_sftpClient->uploadFile(localPath, remotePath, [this, taskId, size](qint64 sent, qint64) {
        emit progress(taskId, qMin(qMax(sent, qint64(0)), size), size);
    });
}

void SftpWorker::downloadFile(int taskId, const QString &remotePath, const QString &localPath)
{
    emit started(taskId, tr("下载 %1").arg(lastComponent(remotePath)), localPath);
    if (!clientUsable()) {
        emit finished(taskId, false, tr("SFTP连接无效"));
        return;
    }
    // Writing would follow the link out of the chosen folder.
    if (QFileInfo(localPath).isSymLink()) {
        emit finished(taskId, false, tr("本地已有同名的符号链接：%1").arg(localPath));
        return;
    }
    if (!beginTask(taskId)) {
        emit finished(taskId, false, tr("已取消"));
        return;
    }
    const QString target = resolveCollision(taskId, localPath, [](const QString &path) {
        return QFileInfo(path).isSymLink() || QFileInfo::exists(path);
    });
    if (target.isEmpty()) {
        const bool stopped = taskStopped(taskId);
        endTask(taskId);
        emit finished(taskId, !stopped, stopped ? tr("已取消") : tr("已跳过"));
        return;
    }
    const bool ok = doDownload(remotePath, target, taskId);
    const bool stopped = !ok && taskStopped(taskId);
    endTask(taskId);
    emit finished(taskId, ok, ok ? QString() : stopped ? tr("已取消") : tr("下载失败"));
}

bool SftpWorker::doDownload(const QString &remotePath, const QString &localPath, int taskId)
{
    if (!clientUsable()) {
        qCWarning(sshLog) << "[SFTP] doDownload: invalid client" << "remote =" << remotePath;
        return false;
    }
    return m_sftpClient->downloadFile(remotePath, localPath, [this, taskId](qint64 received, qint64 total) {
        emit progress(taskId, received, total);
    });
}

void SftpWorker::setWalkLimits(int maxDepth, int maxEntries)
{
    m_maxDepth = maxDepth;
    m_maxEntries = maxEntries;
}

void SftpWorker::uploadDir(int taskId, const QString &localDir, const QString &remoteDir)
{
    const QString title = tr("上传目录 %1").arg(QFileInfo(localDir).fileName());
    if (!clientUsable()) {
        emit started(taskId, title, remoteDir);
        emit finished(taskId, false, tr("SFTP连接无效"));
        return;
    }
    if (!QFileInfo(localDir).isDir()) {
        emit started(taskId, title, remoteDir);
        emit finished(taskId, false, tr("本地目录不存在"));
        return;
    }
    emit started(taskId, title, remoteDir);
    if (!beginTask(taskId)) {
        emit finished(taskId, false, tr("已取消"));
        return;
    }
    FolderTransferPlan plan;
    planUpload(localDir, remoteDir, plan);
    const bool ok = !taskStopped(taskId) && runPlan(taskId, plan, true);
    const bool stopped = !ok && taskStopped(taskId);
    endTask(taskId);
    emit finished(taskId, ok, ok ? QString() : stopped ? tr("已取消") : tr("文件夹上传失败"));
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
    if (!clientUsable()) {
        emit started(taskId, title, localDir);
        emit finished(taskId, false, tr("SFTP连接无效"));
        return;
    }
    if (QFileInfo(localDir).isSymLink()) {
        emit started(taskId, title, localDir);
        emit finished(taskId, false, tr("本地已有同名的符号链接：%1").arg(localDir));
        return;
    }
    if (!QDir().mkpath(localDir)) {
        emit started(taskId, title, localDir);
        emit finished(taskId, false, tr("无法创建本地目录"));
        return;
    }
    emit started(taskId, title, localDir);
    if (!beginTask(taskId)) {
        emit finished(taskId, false, tr("已取消"));
        return;
    }
    FolderTransferPlan plan;
    const bool planned = planDownload(remoteDir, localDir, plan);
    const bool ok = planned && runPlan(taskId, plan, false);
    const bool stopped = !ok && taskStopped(taskId);
    endTask(taskId);
    emit finished(taskId, ok,
                  ok ? QString() : stopped ? tr("已取消") : plan.error.isEmpty() ? tr("文件夹下载失败") : plan.error);
}

bool SftpWorker::planDownload(const QString &remoteDir, const QString &localDir, FolderTransferPlan &plan)
{
    struct Folder
    {
        QString remote;
        QString local;
        int depth;
    };
    QList<Folder> pending{{remoteDir, localDir, 0}};
    qint64 entries = 0;
    while (!pending.isEmpty()) {
        if (cancelled())
            return false;
        const Folder folder = pending.takeFirst();
        plan.folders.append(folder.local);
        QStringList skipped;
        SftpClient::ListingEnd end = SftpClient::ListingEnd::Complete;
        // Read no further than the limit allows: a folder of endless names is never held whole.
        const QList<RemoteFileInfo> listing =
            m_sftpClient->listDir(folder.remote, &skipped, &end, qMax<qint64>(0, m_maxEntries - entries));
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
            } else {
                plan.files.append({entry.path, localChild, entry.size});
                plan.totalBytes += entry.size;
            }
        }
    }
    return true;
}

bool SftpWorker::runPlan(int taskId, FolderTransferPlan &plan, bool upload)
{
    // Names already at the destination, one listing per remote folder instead of a question
    // to the server per file.
    QSet<QString> existing;
    for (const QString &folder : std::as_const(plan.folders)) {
        if (taskStopped(taskId) || !clientUsable())
            return false;
        if (upload) {
            for (const RemoteFileInfo &entry : m_sftpClient->listDir(folder))
                existing.insert(entry.path);
            // An existing folder is fine; a folder that cannot be made fails its files' uploads.
            m_sftpClient->mkdir(folder);
        } else if (!QDir().mkpath(folder)) {
            qCWarning(sshLog) << "[SFTP] cannot create local directory" << folder;
            return false;
        }
    }
    const auto exists = [this, upload, &existing](const QString &path) {
        if (upload)
            return existing.contains(path) || m_sftpClient->fileExists(path);
        return QFileInfo(path).isSymLink() || QFileInfo::exists(path);
    };
    const qint64 total = plan.totalBytes;
    for (const FolderTransferPlan::File &file : std::as_const(plan.files)) {
        if (taskStopped(taskId) || !clientUsable())
            return false;
        const QString target = existing.contains(file.target) || !upload
            ? resolveCollision(taskId, file.target, exists) : file.target;
        if (taskStopped(taskId))
            return false;
        if (!target.isEmpty()) {
            const qint64 before = plan.doneBytes;
            const auto report = [this, taskId, before, total](qint64 moved, qint64) {
                qint64 done = qMax(before + moved, qint64(0));
                if (total > 0)
                    done = qMin(done, total);
                emit progress(taskId, done, total);
            };
            const bool ok = upload ? m_sftpClient->uploadFile(file.source, target, report)
                                   : m_sftpClient->downloadFile(file.source, target, report);
            if (!ok) {
                if (!upload)
                    qCWarning(sshLog) << "[SFTP] directory download failed" << "taskId =" << taskId
                                      << "remote =" << file.source;
                return false;
            }
        }
        plan.doneBytes += file.size;
        emit progress(taskId, plan.doneBytes, total);
    }
    return true;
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
