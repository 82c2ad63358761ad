#include "SshWorker.h"

#include "Logging.h"
#include "PortForwarder.h"
#include "PrivateFiles.h"
#include "SshSession.h"
#include "X11Display.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QPointer>

#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

constexpr qsizetype kReadPiece = 8192;
constexpr qsizetype kWritePiece = 4096;
constexpr int kPiecesPerPass = 16;
// Requests wake the loop at once and an idle connection sleeps until its next keepalive is due;
// this interval only paces what the socket does not signal: the close handshake, a resize that
// would have blocked, forwards, and output libssh2 holds but could not hand over.
constexpr int kSelectTimeoutMs = 100;
// Keepalives left unanswered, one per interval of silence, before the connection counts as
// lost (OpenSSH's ServerAliveCountMax): a server that stalls for a while is waited for.
constexpr int kUnansweredKeepalives = 3;
// A keepalive unanswered this long makes the silence worth telling the user about.
constexpr qint64 kSilenceNoticeMs = 2000;

// What the tab says while the server is silent, and why the connection ended when it stays so.
const char *const kSilenceText = QT_TRANSLATE_NOOP("SshSession", "服务器已 %1 秒无应答");
// Forward states go out at most this often while bytes flow.
constexpr qint64 kForwardReportMs = 250;

// Numbers read passes across all workers, for log lines only.
std::atomic<quint64> g_readCounter{0};

} // namespace

bool SshWorker::isPlainText(const char *data, qint64 size)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(data);
    constexpr quint64 kOnes = 0x0101010101010101ULL;
    constexpr quint64 kHighs = 0x8080808080808080ULL;
    for (qint64 i = 0; i < size; ++i) {
        // Eight printable ASCII characters at a time, the bulk of any output: no byte below
        // 0x20, none at 0x7F or above.
        while (i + 8 <= size) {
            quint64 word;
            std::memcpy(&word, bytes + i, sizeof word);
            if (((word - kOnes * 0x20) & ~word & kHighs) || ((word | (word + kOnes)) & kHighs))
                break;
            i += 8;
        }
        if (i == size)
            break;
        const unsigned char c = bytes[i];
        if (c >= 0x20 && c != 0x7F && c != 0xC2)
            continue;
        if (c == '\n' || c == '\r' || c == '\t')
            continue;
        if (c == 0xC2 && i + 1 < size && bytes[i + 1] >= 0xA0)
            continue;
        if (c == 0x1B) {
            if (i + 1 < size && bytes[i + 1] != '[')
                return false;
            qint64 end = i + 2;
            while (end < size && ((bytes[end] >= '0' && bytes[end] <= '9') || bytes[end] == ';' || bytes[end] == ':'))
                ++end;
            if (end < size && bytes[end] != 'm')
                return false;
            i = end;
            continue;
        }
        return false;
    }
    return true;
}

SshWorker::SshWorker(const SshConfig &config)
    : m_config(config)
{
    m_session = new SshSession(m_config);
    // X11 clients on the server reach the local display through the forwarder; the request
    // goes out while the shell opens, before the loop runs, so the forwarder may come later.
    m_session->setX11Handler([this](LIBSSH2_CHANNEL *channel, const X11Auth::Cookies &cookies) {
        const int fd = X11Display::connect(qEnvironmentVariable("DISPLAY"));
        if (fd < 0 || !m_forwarder) {
            if (fd >= 0)
                ::close(fd);
            libssh2_channel_free(channel);
            return;
        }
        m_forwarder->adoptX11Channel(channel, fd, cookies);
    });
    connect(m_session, &SshSession::shellReady, this, &SshWorker::onShellReady, Qt::DirectConnection);
    connect(m_session, &SshSession::hostKeyUnknown, this, &SshWorker::onHostKeyUnknown, Qt::DirectConnection);
    connect(this, &SshWorker::hostKeyRejected, m_session, &SshSession::hostKeyRejected, Qt::DirectConnection);
    connect(this, &SshWorker::hostKeyAcceptedSave, m_session, &SshSession::hostKeyAcceptedSave,
            Qt::DirectConnection);
    connect(this, &SshWorker::hostKeyAcceptedOnce, m_session, &SshSession::hostKeyAcceptedOnce,
            Qt::DirectConnection);
    connect(m_session, &SshSession::prompt, this, &SshWorker::prompt, Qt::DirectConnection);
    connect(this, &SshWorker::promptAnswered, m_session, &SshSession::promptAnswered, Qt::DirectConnection);
    connect(this, &SshWorker::promptCancelled, m_session, &SshSession::promptCancelled, Qt::DirectConnection);
    connect(m_session, &SshSession::secretConfirmed, this, &SshWorker::secretConfirmed, Qt::DirectConnection);
    m_wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_wakeFd < 0)
        qCWarning(sshLog()) << "[SshWorker] no eventfd, requests wait for the poll interval:" << strerror(errno);
}

SshWorker::~SshWorker()
{
    delete m_session;
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

void SshWorker::wake()
{
    const quint64 one = 1;
    if (m_wakeFd >= 0 && ::write(m_wakeFd, &one, sizeof one) < 0 && errno != EAGAIN)
        qCWarning(sshLog()) << "[SshWorker] wake failed:" << strerror(errno);
}

void SshWorker::clearWake()
{
    quint64 count;
    if (m_wakeFd >= 0)
        (void)!::read(m_wakeFd, &count, sizeof count);
}

void SshWorker::onHostKeyUnknown(const QString &host, const QString &fingerprint, bool changed)
{
    emit hostKeyUnknown(host, fingerprint, changed);
}

void SshWorker::start()
{
    if (!m_session->open()) {
        // Why, for the user; a stop asked for by the user needs no explanation.
        if (!m_session->isStopRequested() && !m_session->failureText().isEmpty())
            emit error(m_session->failureText());
        emit disconnected();
        return;
    }
    // Keepalives that want an answer; the loop decides when one goes out (libssh2's own spacing
    // of one second only keeps it from sending two at once).
    if (LIBSSH2_SESSION *raw = m_session->rawSession())
        libssh2_keepalive_config(raw, 1, m_config.keepaliveInterval > 0 ? 1 : 0);
    if (m_started.exchange(true))
        return;
    if (!m_session->isReady()) {
        emit error(QStringLiteral("Session not open"));
        emit disconnected();
        return;
    }
    // stop() may have come while the session was opening: then the loop never runs.
    m_running = true;
    int idle = Idle;
    if (!m_loopState.compare_exchange_strong(idle, Running)) {
        m_running = false;
        cleanup();
        return;
    }
    if (!m_config.forwards.isEmpty() || m_config.x11) {
        m_forwarder = std::make_unique<PortForwarder>(m_session->rawSession(), m_config.forwards);
        m_forwarder->start();
        reportForwards(true);
    }
    emit connected();
    runLoop();
}

void SshWorker::stop()
{
    m_running = false;
    m_loopState = Stopping;
    {
        // Also ends the open sequence or the wait for a host-key answer.
        QMutexLocker locker(&m_sessionMutex);
        if (m_session)
            m_session->requestStop();
    }
    wake();
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_session && m_session->isReady())
                m_session->requestClose();
        },
        Qt::QueuedConnection);
}

void SshWorker::sendInput(const QByteArray &data)
{
    // Only a running shell takes input; keys pressed before or after are dropped, and so is
    // everything typed into a session of forwards alone.
    if (data.isEmpty() || !m_running || m_loopState != Running || !m_config.shell)
        return;
    appendInput(data);
}

void SshWorker::appendInput(const QByteArray &data)
{
    {
        QMutexLocker locker(&m_mutex);
        m_pendingInput.append(data);
    }
    scheduleFlush();
}

void SshWorker::scheduleFlush()
{
    if (m_flushScheduled.exchange(true))
        return;
    flushPendingInput();
    wake();
}

void SshWorker::flushPendingInput()
{
    m_flushScheduled = false;
    QMutexLocker locker(&m_mutex);
    while (!m_pendingInput.isEmpty()) {
        const qsizetype n = qMin(m_pendingInput.size(), kWritePiece);
        m_chunkQueue.append(m_pendingInput.left(n));
        m_pendingInput.remove(0, n);
    }
    m_writeInterest = true;
}

bool SshWorker::hasQueuedInput() const
{
    return !m_currentChunk.isEmpty() || !m_chunkQueue.isEmpty();
}

void SshWorker::setInitialPtySize(int columns, int rows)
{
    QMutexLocker locker(&m_mutex);
    m_wantedColumns = columns;
    m_wantedRows = rows;
}

void SshWorker::resizePty(int columns, int rows)
{
    // Carried out by the loop; until the shell runs, onShellReady() picks up the latest size.
    {
        QMutexLocker locker(&m_mutex);
        m_wantedColumns = columns;
        m_wantedRows = rows;
        m_resizePending = true;
    }
    wake();
}

void SshWorker::onShellReady()
{
    m_shellReady = true;
    int columns;
    int rows;
    {
        QMutexLocker locker(&m_mutex);
        columns = m_wantedColumns;
        rows = m_wantedRows;
        m_resizePending = false;
    }
    if (columns > 0 && rows > 0)
        doResize(columns, rows);
}

bool SshWorker::isShellReady() const
{
    return m_shellReady;
}

void SshWorker::doResize(int columns, int rows)
{
    if (!m_session || !m_session->hasChannel())
        return;
    // A request that would block must be repeated (libssh2 keeps its half-sent state), so it
    // stays recorded for the next pass unless a newer size replaced it meanwhile.
    const int rc = m_session->resizePty(columns, rows);
    // The request may have taken incoming packets into libssh2, which poll() no longer reports.
    m_drainPending = true;
    if (rc == LIBSSH2_ERROR_EAGAIN) {
        QMutexLocker locker(&m_mutex);
        if (!m_resizePending) {
            m_wantedColumns = columns;
            m_wantedRows = rows;
            m_resizePending = true;
        }
    }
}

void SshWorker::setLogEnabled(bool enabled, const QString &path)
{
    {
        QMutexLocker locker(&m_mutex);
        m_logChangePending = true;
        m_logWanted = enabled;
        m_logPath = path;
    }
    wake();
}

void SshWorker::applyLogSetting(bool enabled, const QString &path)
{
    m_logEnabled = enabled;
    if (m_logFile.isOpen())
        m_logFile.close();
    if (!enabled)
        return;
    m_logFile.setFileName(path);
    // Terminal output may hold secrets: the log is the user's alone.
    PrivateFiles::prepareFile(path);
    if (!m_logFile.open(QIODevice::WriteOnly | QIODevice::Append))
        qCWarning(sshLog()) << "[SshWorker] cannot open output log" << path << m_logFile.errorString();
}

void SshWorker::applyRecordedRequests()
{
    bool resize;
    bool logChange;
    bool logWanted;
    int columns;
    int rows;
    QString logPath;
    {
        QMutexLocker locker(&m_mutex);
        resize = std::exchange(m_resizePending, false);
        columns = m_wantedColumns;
        rows = m_wantedRows;
        logChange = std::exchange(m_logChangePending, false);
        logWanted = m_logWanted;
        logPath = m_logPath;
    }
    if (logChange)
        applyLogSetting(logWanted, logPath);
    if (resize && m_shellReady)
        doResize(columns, rows);
}

void SshWorker::setOutputLimit(qint64 bytes, qint64 plainBytes)
{
    m_outputLimit = qMax<qint64>(0, bytes);
    m_plainOutputLimit = qMax(m_outputLimit.load(), plainBytes);
}

void SshWorker::acknowledgeOutput(qint64 bytes)
{
    m_acknowledgedOutput += bytes;
    m_outstandingOutput -= bytes;
    if (m_pausedWaiting)
        wake();
}

bool SshWorker::outputPaused() const
{
    const bool mixed = m_acknowledgedOutput < m_mixedOutputEnd;
    const qint64 limit = mixed ? m_outputLimit : m_plainOutputLimit;
    return limit > 0 && m_outstandingOutput >= limit;
}

bool SshWorker::handleSelect(int fd)
{
    bool wantWrite;
    {
        QMutexLocker locker(&m_mutex);
        wantWrite = hasQueuedInput() || m_writeInterest;
    }
    // Announced before the check: an acknowledgement that comes after it sees the flag and wakes
    // the poll below.
    m_pausedWaiting = true;
    const bool paused = outputPaused();
    m_pausedWaiting = paused;
    // poll() rather than select(): the same readiness without select()'s limit on descriptor numbers.
    std::vector<pollfd> fds = {{fd, short((paused ? 0 : POLLIN) | POLLPRI | (wantWrite ? POLLOUT : 0)), 0},
                               {m_wakeFd, POLLIN, 0}};
    if (m_forwarder) {
        // Forwarded connections read the session's socket whether or not the terminal keeps up.
        short forwardEvents = 0;
        m_forwarder->collect(fds, &forwardEvents);
        fds[0].events |= forwardEvents;
    }
    pollfd *p = fds.data();
    const int timeout = m_drainPending && !paused ? 0 : pollTimeout();
    // A wake descriptor of -1 (no eventfd) is skipped by poll().
    const int ready = ::poll(p, nfds_t(fds.size()), timeout);
    if (ready < 0) {
        m_pausedWaiting = false;
        return errno == EINTR;
    }
    if (paused && (p[0].revents & (POLLERR | POLLHUP | POLLNVAL))) {
        // poll() reports these even when reading is not asked for, so while output is paused it
        // would return at once, again and again. Wait for a request or out one interval instead;
        // the first read after the pause meets the hang-up or error and ends the connection.
        if (!(p[1].revents & POLLIN))
            ::poll(&p[1], m_wakeFd >= 0 ? 1 : 0, kSelectTimeoutMs);
        p[0].revents = 0;
    }
    m_pausedWaiting = false;
    // Output libssh2 holds but would not hand over (it waits to send first) is tried again each
    // interval rather than at once, so the loop never spins on it.
    if (ready == 0 && !paused && m_outputHeld)
        m_drainPending = true;
    if (p[1].revents & POLLIN)
        clearWake();
    if (m_forwarder && m_forwarder->service(p + 2, fds.size() - 2)) {
        // Channels of forwards may have taken in the shell's packets too.
        m_drainPending = true;
        reportForwards(false);
    }
    // Errors and hang-ups make the socket readable, so the read reports them.
    m_canRead = !paused && (p[0].revents & (POLLIN | POLLERR | POLLHUP | POLLNVAL));
    m_canWrite = wantWrite && (p[0].revents & POLLOUT);
    m_socketError = p[0].revents & POLLPRI;
    return true;
}

void SshWorker::handleRead()
{
    const quint64 id = ++g_readCounter;
    char buffer[kReadPiece];
    // One signal per pass, not per piece: every signal is an event for the receiving thread.
    QByteArray pass;
    const auto emitPass = [&] {
        if (!pass.isEmpty())
            emit output(std::exchange(pass, QByteArray()));
    };
    for (int pieces = 0;; ++pieces) {
        // Bounded passes keep heavy output from starving input; the rest is read next time.
        if (pieces == kPiecesPerPass || outputPaused()) {
            m_drainPending = true;
            emitPass();
            return;
        }
        const qint64 n = m_session->read(buffer, kReadPiece);
        if (n > 0) {
            if (m_logEnabled && m_logFile.isOpen()) {
                m_logFile.write(buffer, n);
                m_logFile.flush();
            }
            if (m_outputLimit > 0) {
                m_outstandingOutput += n;
                m_emittedOutput += n;
                if (!isPlainText(buffer, n))
                    m_mixedOutputEnd = m_emittedOutput;
            }
            pass.append(buffer, n);
            continue;
        }
        emitPass();
        if (n == LIBSSH2_ERROR_EAGAIN) {
            m_canRead = false;
            m_drainPending = false;
            m_outputHeld = m_session->holdsOutput();
            return;
        }
        if (n == 0)
            qCWarning(sshLog()) << "[CHANNEL EOF]" << "id=" << id << "shellReady=" << bool(m_shellReady);
        else
            qCWarning(sshLog()) << "[READ UNKNOWN ERROR]" << "id=" << id << "n=" << n << "shellReady="
                                << bool(m_shellReady);
        m_socketError = true;
        handleBroken();
        return;
    }
}

void SshWorker::handleWrite(int fd)
{
    Q_UNUSED(fd);
    if (m_loopState != Running || !m_canWrite)
        return;
    QMutexLocker locker(&m_mutex);
    if (m_currentChunk.isEmpty()) {
        if (!m_chunkQueue.isEmpty()) {
            m_currentChunk = m_chunkQueue.takeFirst();
        } else if (!m_pendingInput.isEmpty()) {
            const qsizetype n = qMin(m_pendingInput.size(), kWritePiece);
            m_currentChunk = m_pendingInput.left(n);
            m_pendingInput.remove(0, n);
        } else {
            m_writeInterest = false;
            return;
        }
    }
    const qint64 rc = m_session->write(m_currentChunk.constData(), qMin(m_currentChunk.size(), kWritePiece));
    // A write drains incoming packets into libssh2 first; they may be all the socket had.
    m_drainPending = true;
    if (rc > 0) {
        m_currentChunk.remove(0, rc);
        m_writeInterest = true;
        return;
    }
    if (rc == LIBSSH2_ERROR_EAGAIN || rc == LIBSSH2_ERROR_OUT_OF_BOUNDARY) {
        m_canWrite = false;
        return;
    }
    qCWarning(sshLog()) << "[SSH-WRITE FAILED]" << "ret=" << rc << "chunkRemain=" << m_currentChunk.size()
                        << "queue=" << m_chunkQueue.size() << "pending=" << m_pendingInput.size();
    locker.unlock();
    handleBroken();
}

void SshWorker::handleBroken()
{
    if (m_loopState.exchange(Broken) == Broken)
        return;
    m_running = false;
    {
        QMutexLocker locker(&m_mutex);
        m_chunkQueue.clear();
        m_currentChunk.clear();
    }
    QPointer<SshWorker> guard(this);
    QMetaObject::invokeMethod(
        this,
        [guard] {
            if (guard)
                emit guard->disconnected();
        },
        Qt::AutoConnection);
}

void SshWorker::runLoop()
{
    const int fd = m_session->socketFd();
    const qint64 intervalMs = qint64(m_config.keepaliveInterval) * 1000;
    m_heard.start();
    int unanswered = 0; // keepalives sent since the server last said anything
    // When the loop must look at the silence next: the next keepalive, or the next second of the
    // notice while one waits unanswered.
    const auto planKeepalive = [&] {
        if (intervalMs <= 0) {
            m_keepaliveDueMs = -1;
            return;
        }
        m_keepaliveDueMs = intervalMs * (unanswered + 1);
        if (unanswered > 0)
            m_keepaliveDueMs = qMin(m_keepaliveDueMs,
                                    qMax(intervalMs + kSilenceNoticeMs, (m_heard.elapsed() / 1000 + 1) * 1000));
    };
    planKeepalive();
    int silentSeconds = 0; // what the user was last told
    // Opening the shell may have read the first output (the prompt) into libssh2 already: without
    // this first read it would wait for the next packet on the socket, a keepalive answer away.
    m_drainPending = true;
    while (m_running && m_session && (m_session->isReady() || m_session->isClosing()) && m_loopState == Running
           && handleSelect(fd) && !m_socketError) {
        applyRecordedRequests();
        reportForwards(false);
        if (m_session->isClosing()) {
            m_session->handleClose();
            if (m_session->isCloseDone()) {
                m_running = false;
                continue;
            }
        }
        // While output is paused the socket is not watched, but the server has just been busy.
        if (m_canRead || outputPaused()) {
            m_heard.restart();
            unanswered = 0;
            if (std::exchange(silentSeconds, 0) != 0)
                emit serverSilent(0);
        }
        if (m_canRead || (m_drainPending && !outputPaused()))
            handleRead();
        if (m_loopState != Running)
            continue;

        bool queued;
        bool interest;
        {
            QMutexLocker locker(&m_mutex);
            queued = hasQueuedInput();
            interest = m_writeInterest;
        }
        if (queued ? m_canWrite : (m_canWrite && interest))
            handleWrite(fd);
        {
            QMutexLocker locker(&m_mutex);
            if (!hasQueuedInput())
                m_writeInterest = false;
        }

        if (intervalMs > 0 && m_loopState == Running && m_session && m_session->rawSession()
            && !m_session->isClosing()) {
            const qint64 silence = m_heard.elapsed();
            if (silence >= intervalMs * (unanswered + 1)) {
                if (unanswered == kUnansweredKeepalives) {
                    qCWarning(sshLog()) << "[KEEPALIVE]" << unanswered << "keepalives unanswered for" << silence
                                        << "ms, connection lost";
                    emit error(QCoreApplication::translate("SshSession", kSilenceText).arg(silence / 1000));
                    m_socketError = true;
                    handleBroken();
                    continue;
                }
                int nextSeconds = 0;
                libssh2_keepalive_send(m_session->rawSession(), &nextSeconds);
                m_drainPending = true;
                ++unanswered;
            }
            if (unanswered > 0 && silence >= intervalMs + kSilenceNoticeMs && silence / 1000 != silentSeconds) {
                silentSeconds = int(silence / 1000);
                emit serverSilent(silentSeconds);
            }
        }
        planKeepalive();
    }
    cleanup();
}

int SshWorker::pollTimeout() const
{
    if (m_outputHeld || m_forwarder || m_wakeFd < 0 || !m_session || m_session->isClosing())
        return kSelectTimeoutMs;
    {
        QMutexLocker locker(&m_mutex);
        if (m_resizePending)
            return kSelectTimeoutMs;
    }
    if (m_keepaliveDueMs < 0)
        return -1;
    return int(qBound(qint64(0), m_keepaliveDueMs - m_heard.elapsed(), qint64(std::numeric_limits<int>::max())));
}

void SshWorker::reportForwards(bool now)
{
    if (!m_forwarder || (!now && m_forwardsReported.isValid() && !m_forwardsReported.hasExpired(kForwardReportMs)))
        return;
    QList<ForwardStatus> status;
    if (m_forwarder->takeStatus(&status)) {
        m_forwardsReported.start();
        emit forwardStatus(status);
    }
}

void SshWorker::cleanup()
{
    if (m_forwarder) {
        // The session frees the channels of forwards with itself.
        m_forwarder->abandonChannels();
        m_forwarder.reset();
    }
    SshSession *session;
    {
        QMutexLocker locker(&m_sessionMutex);
        session = std::exchange(m_session, nullptr);
    }
    delete session;
    emit disconnected();
}
