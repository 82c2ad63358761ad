/*
 * Chains SSH logins through jump hosts. open() logs in to each hop in order and gives every hop
 * after the first the previous hop's socket-pair end as its transport. It then opens a
 * direct-tcpip channel from that hop to the next host, or to the final target. Each channel is
 * wrapped in a ChannelPipe bridged to the other end of a fresh socket pair, and one pump thread,
 * started with the first bridge, polls every hop's socket and every bridge and moves data.
 * m_bridges and m_sessions are shared with that thread under m_mutex, and an eventfd wakes its
 * poll whenever a bridge is added or the chain is destroyed.
 */
#include "JumpChain.h"

#include "ChannelPipe.h"
#include "LocaleText.h"
#include "Logging.h"
#include "SshSession.h"

#include <QCoreApplication>
#include <QThread>

#include <cerrno>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Uses the "SshSession" translation context, so hop labels and failures are translated with the
// session's own texts.
QString tx(const char *text)
{
    return QCoreApplication::translate("SshSession", text);
}

// Upper bound on one wait of the pump thread: even with no traffic, keepalives are tried and
// m_quit is seen at least this often.
constexpr int kPollMs = 200;

} // namespace

JumpChain::JumpChain(const QList<SshConfig> &hops, const QString &targetHost, int targetPort)
    : m_hops(hops)
    , m_targetHost(targetHost)
    , m_targetPort(targetPort)
{
    // On failure m_wakeFd stays -1: wake() then does nothing, poll() ignores the negative entry,
    // and the pump thread notices m_quit only when kPollMs runs out.
    m_wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

JumpChain::~JumpChain()
{
    // The thread is stopped and joined before anything is freed, because it dereferences every
    // bridge and session on each pass.
    m_quit = true;
    wake();
    if (m_pump.joinable())
        m_pump.join();
    // Last hop first: each bridge's channel belongs to the session of the hop before it.
    for (auto it = m_bridges.rbegin(); it != m_bridges.rend(); ++it)
        it->reset();
    m_bridges.clear();
    // Popped from the back, so each hop's session goes before the sessions it is tunnelled
    // through.
    while (!m_sessions.empty())
        m_sessions.pop_back();
    // This includes the descriptor open() returned, so the caller's session must be done with it
    // before the chain is destroyed.
    for (int fd : m_peerFds)
        ::close(fd);
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

// index is zero-based: index 0, count 2, host "a", port 22 fill the pattern with 1, 2 and "a:22".
QString JumpChain::hopLabel(int index, int count, const QString &host, int port)
{
    return tx(QT_TRANSLATE_NOOP("SshSession", "跳板机 %1/%2：%3"))
        .arg(index + 1)
        .arg(count)
        .arg(QStringLiteral("%1:%2").arg(host).arg(port));
}

// The flag is set before the lock is taken: a hop that open() adds afterwards sees it under the
// same lock, and a hop added before is in m_sessions here, so either way every hop is asked to
// stop.
void JumpChain::requestStop()
{
    m_stopped = true;
    QMutexLocker locker(&m_mutex);
    for (const auto &session : m_sessions)
        session->requestStop();
}

int JumpChain::open()
{
    const int count = int(m_hops.size());
    int fd = -1;
    for (int i = 0; i < count; ++i) {
        // A copy, so the label and the cleared jump list stay out of m_hops; the hop session
        // itself must not start a chain of its own.
        SshConfig config = m_hops.at(i);
        config.label = hopLabel(i, count, config.host, config.port);
        config.jumpHosts.clear();
        auto *hop = new SshSession(config);
        {
            QMutexLocker locker(&m_mutex);
            m_sessions.emplace_back(hop);
            if (m_stopped)
                hop->requestStop();
        }
        // Direct connections: the hop asks and waits on open()'s thread, and the answers must
        // reach it while it is still blocked in open().
        connect(hop, &SshSession::hostKeyUnknown, this, &JumpChain::hostKeyUnknown, Qt::DirectConnection);
        connect(this, &JumpChain::hostKeyAcceptedOnce, hop, &SshSession::hostKeyAcceptedOnce, Qt::DirectConnection);
        connect(this, &JumpChain::hostKeyAcceptedSave, hop, &SshSession::hostKeyAcceptedSave, Qt::DirectConnection);
        connect(this, &JumpChain::hostKeyRejected, hop, &SshSession::hostKeyRejected, Qt::DirectConnection);
        // A hop's answers are not kept with the tab's session: they belong to another server.
        connect(hop, &SshSession::prompt, this, [this](SshPrompt question) {
            question.canSave = false;
            emit prompt(question);
        }, Qt::DirectConnection);
        connect(this, &JumpChain::promptAnswered, hop, &SshSession::promptAnswered, Qt::DirectConnection);
        connect(this, &JumpChain::promptCancelled, hop, &SshSession::promptCancelled, Qt::DirectConnection);
        // The first hop (fd still -1) connects by itself; each later hop runs its SSH over the
        // previous hop's channel.
        if (fd >= 0)
            hop->setTransport(fd);
        // On failure the sessions and bridges made so far stay in place and are freed by the
        // destructor.
        if (!hop->open(false)) {
            m_failure = hop->failureText();
            return -1;
        }
        // Hops answer only the questions of the hop being opened.
        disconnect(this, nullptr, hop, nullptr);
        // Only configures the interval; the pump thread sends the keepalives.
        if (int interval = config.keepaliveInterval; interval > 0)
            libssh2_keepalive_config(hop->rawSession(), 0, unsigned(interval));

        const bool last = i + 1 == count;
        const QString nextHost = last ? m_targetHost : m_hops.at(i + 1).host;
        const int nextPort = last ? m_targetPort : m_hops.at(i + 1).port;
        LIBSSH2_CHANNEL *channel = openChannel(hop, nextHost, nextPort);
        if (!channel)
            return -1;
        int pair[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
            m_failure = config.label + QStringLiteral("：") + LocaleText::systemError(errno);
            libssh2_channel_free(channel);
            return -1;
        }
        // pair[0] is pumped by the bridge thread; pair[1] becomes the next hop's transport or,
        // after the last hop, the result.
        addBridge(hop, channel, pair[0]);
        m_peerFds.push_back(pair[1]);
        fd = pair[1];
    }
    // With no hops the loop never runs, so the result is -1 and m_failure stays empty.
    return fd;
}

// Retries while libssh2 reports EAGAIN, sleeping 2 ms between tries, until the channel opens,
// another error comes or a stop is requested; the session's last error message then goes into
// m_failure.
LIBSSH2_CHANNEL *JumpChain::openChannel(SshSession *hop, const QString &host, int port)
{
    const QByteArray name = host.toUtf8();
    LIBSSH2_SESSION *session = hop->rawSession();
    for (;;) {
        LIBSSH2_CHANNEL *channel = libssh2_channel_direct_tcpip_ex(session, name.constData(), port, "127.0.0.1", 22);
        if (channel)
            return channel;
        if (libssh2_session_last_errno(session) != LIBSSH2_ERROR_EAGAIN || m_stopped)
            break;
        QThread::msleep(2);
    }
    char *message = nullptr;
    // message may stay null; the failure text then carries an empty reason.
    libssh2_session_last_error(session, &message, nullptr, 0);
    qCWarning(sshLog()) << "[JUMP] channel to" << host << port << "refused:" << message;
    m_failure = tx(QT_TRANSLATE_NOOP("SshSession", "%1：无法连接到下一跳 %2:%3（%4）"))
                    .arg(hop->label())
                    .arg(host)
                    .arg(port)
                    .arg(QString::fromUtf8(message ? message : ""));
    return nullptr;
}

// The bridge is appended under the lock because the pump thread walks m_bridges. Bridge i belongs
// to m_sessions[i]: each hop adds one bridge after its session.
void JumpChain::addBridge(SshSession *hop, LIBSSH2_CHANNEL *channel, int fd)
{
    {
        QMutexLocker locker(&m_mutex);
        m_bridges.push_back(std::make_unique<ChannelPipe>(hop->rawSession(), channel, fd));
    }
    // Only the first bridge starts the thread; later bridges are picked up on its next pass.
    if (!m_pump.joinable())
        m_pump = std::thread([this] { pumpLoop(); });
    // Ends the current poll early, so the new bridge's descriptors are watched at once.
    wake();
}

void JumpChain::wake()
{
    // Adds 1 to the eventfd counter, which makes it readable until pumpLoop() drains it.
    const quint64 one = 1;
    if (m_wakeFd >= 0)
        (void)!::write(m_wakeFd, &one, sizeof one);
}

void JumpChain::pumpLoop()
{
    std::vector<pollfd> fds;
    while (!m_quit) {
        fds.clear();
        {
            QMutexLocker locker(&m_mutex);
            // Each hop whose channel is pumped here: its socket brings that channel's data.
            for (size_t i = 0; i < m_bridges.size(); ++i) {
                const ChannelPipe &bridge = *m_bridges[i];
                // A finished bridge's sockets may report a hang-up for ever: leave them out.
                const bool done = bridge.finished();
                // POLLOUT is asked for only while the bridge holds data for the session, otherwise
                // poll() would return at once on every pass.
                short sessionEvents = POLLIN;
                if (bridge.wantsSessionWrite())
                    sessionEvents |= POLLOUT;
                // poll() skips entries with a negative descriptor, so finished bridges keep their
                // places and the index pairing stays intact.
                fds.push_back({done ? -1 : m_sessions[i]->socketFd(), sessionEvents, 0});
                fds.push_back({done ? -1 : bridge.fd(), bridge.socketEvents(), 0});
            }
        }
        // The wake descriptor always comes last, so fds.back() finds it.
        fds.push_back({m_wakeFd, POLLIN, 0});
        ::poll(fds.data(), nfds_t(fds.size()), kPollMs);
        // Draining the counter keeps the next poll() from returning at once.
        if (fds.back().revents & POLLIN) {
            quint64 count;
            (void)!::read(m_wakeFd, &count, sizeof count);
        }
        // The lock stays held while pumping, so open() cannot grow the vectors under the loop.
        QMutexLocker locker(&m_mutex);
        // A hop's data flows through every bridge after it: go round until nothing moves.
        for (bool moved = true; moved && !m_quit;) {
            moved = false;
            for (auto &bridge : m_bridges)
                moved |= bridge->pump();
        }
        // libssh2 sends a keepalive only once the hop's configured interval has passed; next, the
        // seconds until the following one, is not used here.
        for (size_t i = 0; i < m_bridges.size(); ++i) {
            int next = 0;
            libssh2_keepalive_send(m_sessions[i]->rawSession(), &next);
        }
    }
}
