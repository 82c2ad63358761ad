/*
 * Runs the port forwards of one SSH session without blocking. start() binds the local and SOCKS
 * listeners, and service() asks the server for its listeners. Each accepted socket or server
 * channel becomes a Connection that moves through SOCKS parsing, channel opening or local
 * connecting, then piping through a ChannelPipe. The owning loop calls collect(), polls, and hands
 * the same array to service(), which expects entries first and connections second, in vector
 * order. Counters and errors live in each Entry, and takeStatus() hands them out only after
 * changed() has marked them.
 */
#include "PortForwarder.h"

#include "ChannelPipe.h"
#include "LocaleText.h"
#include "Logging.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QtEndian>

#include <algorithm>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Looks up the text under the same "PortForwarder" context that QT_TRANSLATE_NOOP marks below, so
// the marked source strings are found at run time.
QString tx(const char *text)
{
    return QCoreApplication::translate("PortForwarder", text);
}

// Gives the session's last libssh2 error message, or an empty string when libssh2 has none.
QString sessionError(LIBSSH2_SESSION *session)
{
    char *message = nullptr;
    libssh2_session_last_error(session, &message, nullptr, 0);
    return QString::fromUtf8(message ? message : "");
}

// Resolves host:port for a stream socket; empty on failure with *error set.
std::vector<sockaddr_storage> resolve(const QString &host, int port, bool passive, QString *error,
                                      std::vector<socklen_t> *lengths)
{
    // With AI_PASSIVE and an empty host (passed as null), getaddrinfo yields wildcard addresses
    // for binding; without it, an empty host resolves to loopback.
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = passive ? AI_PASSIVE : 0;
    addrinfo *list = nullptr;
    const QByteArray name = host.toUtf8();
    const QByteArray service = QByteArray::number(port);
    const int rc = ::getaddrinfo(name.isEmpty() ? nullptr : name.constData(), service.constData(), &hints, &list);
    std::vector<sockaddr_storage> found;
    if (rc != 0) {
        *error = LocaleText::resolverError(rc);
        return found;
    }
    // Each address gets its length pushed at the same index, so addresses[i] pairs with
    // lengths[i]; *error is left untouched on success.
    for (addrinfo *a = list; a; a = a->ai_next) {
        sockaddr_storage address{};
        std::memcpy(&address, a->ai_addr, a->ai_addrlen);
        found.push_back(address);
        lengths->push_back(a->ai_addrlen);
    }
    ::freeaddrinfo(list);
    return found;
}

void peerOf(int fd, QByteArray *host, int *port)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    *host = "127.0.0.1";
    *port = 0;
    if (::getpeername(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return;
    // QHostAddress takes the family from the sockaddr but keeps no port, so the port is read apart
    // for each family.
    const QHostAddress peer(reinterpret_cast<sockaddr *>(&address));
    *host = peer.toString().toLatin1();
    *port = address.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6 *>(&address)->sin6_port)
                                          : ntohs(reinterpret_cast<sockaddr_in *>(&address)->sin_port);
}

// True only when send() took every byte at once; a short or failed send is not retried.
bool sendAll(int fd, const QByteArray &data)
{
    // Replies of a few bytes on a fresh connection: the socket buffer takes them at once.
    return ::send(fd, data.constData(), size_t(data.size()), MSG_DONTWAIT | MSG_NOSIGNAL) == data.size();
}

} // namespace

// One configured forward: its settings, the status reported upward, and either a local listening
// socket (local and dynamic kinds) or a server listener (remote kind).
struct PortForwarder::Entry
{
    PortForward forward;
    ForwardStatus status;
    // Stays -1 for remote forwards; collect() still lists it and poll() ignores negative
    // descriptors, which keeps entry i at position i of the poll array.
    int listenFd = -1;
    LIBSSH2_LISTENER *listener = nullptr;
};

// One forwarded connection. Dynamic ones go Socks, Opening, Piping; local ones go Opening, Piping;
// remote ones go Connecting, Piping. Done is reached from any phase on end or failure.
struct PortForwarder::Connection
{
    enum Phase {
        Socks,      // reading the SOCKS client's request
        Opening,    // waiting to open the channel (or opening it)
        Connecting, // a remote forward's local connection is being made
        Piping,
        Done,
    };
    int entry = -1;
    int fd = -1;
    Phase phase = Opening;
    QByteArray socksIn;
    int socksVersion = 0;
    bool socksGreeted = false;
    QString host;
    int port = 0;
    LIBSSH2_CHANNEL *channel = nullptr; // before the pipe takes it
    // Once set, the pipe holds the socket and the channel; both are moved into it, leaving fd at
    // -1 and channel null.
    std::unique_ptr<ChannelPipe> pipe;

    // Frees the socket and channel only while no pipe has taken them; otherwise they belong to the
    // pipe.
    ~Connection()
    {
        if (!pipe) {
            if (fd >= 0)
                ::close(fd);
            if (channel)
                libssh2_channel_free(channel);
        }
    }
};

// Each status starts with a copy of its forward, so takeStatus() can report it before anything
// listens.
PortForwarder::PortForwarder(LIBSSH2_SESSION *session, const QList<PortForward> &forwards)
    : m_session(session)
{
    for (const PortForward &forward : forwards) {
        auto entry = std::make_unique<Entry>();
        entry->forward = forward;
        entry->status.forward = forward;
        m_entries.push_back(std::move(entry));
    }
}

// Connections and pipes go first, so their sockets and channels are released before the listeners
// they came through are closed or cancelled.
PortForwarder::~PortForwarder()
{
    m_connections.clear();
    m_adopted.clear();
    for (const auto &entry : m_entries) {
        if (entry->listenFd >= 0)
            ::close(entry->listenFd);
        if (entry->listener)
            libssh2_channel_forward_cancel(entry->listener);
    }
}

// Afterwards no destructor here touches a channel or listener. Connections drop their raw channel,
// pipes abandon theirs, and listeners are forgotten without being cancelled. Pipes not yet moved
// into m_adopted are included.
void PortForwarder::abandonChannels()
{
    for (const auto &connection : m_connections) {
        connection->channel = nullptr;
        if (connection->pipe)
            connection->pipe->abandonChannel();
    }
    for (const auto &pipe : m_adopted)
        pipe->abandonChannel();
    for (const auto &pipe : m_newlyAdopted)
        pipe->abandonChannel();
    for (const auto &entry : m_entries)
        entry->listener = nullptr;
}

// Remote forwards are skipped, since their listeners need replies from the session; service()
// requests them.
void PortForwarder::start()
{
    for (const auto &entry : m_entries) {
        if (entry->forward.kind != PortForward::Remote)
            listenLocal(*entry);
    }
}

void PortForwarder::listenLocal(Entry &entry)
{
    const PortForward &f = entry.forward;
    QString error;
    std::vector<socklen_t> lengths;
    const std::vector<sockaddr_storage> addresses = resolve(f.effectiveBindAddress(), f.bindPort, true, &error, &lengths);
    for (size_t i = 0; i < addresses.size() && entry.listenFd < 0; ++i) {
        const int fd = ::socket(addresses[i].ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            error = LocaleText::systemError(errno);
            continue;
        }
        // SO_REUSEADDR lets the port be bound again right after an earlier listener on it closed.
        const int one = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        if (::bind(fd, reinterpret_cast<const sockaddr *>(&addresses[i]), lengths[i]) != 0
            || ::listen(fd, 128) != 0) {
            error = LocaleText::systemError(errno);
            ::close(fd);
            continue;
        }
        entry.listenFd = fd;
    }
    // A failed listen marks only this entry Failed; the other forwards go on.
    if (entry.listenFd < 0) {
        entry.status.state = ForwardStatus::Failed;
        entry.status.error = tx(QT_TRANSLATE_NOOP("PortForwarder", "无法监听 %1:%2：%3"))
                                 .arg(f.effectiveBindAddress())
                                 .arg(f.bindPort)
                                 .arg(error);
        qCWarning(sshLog()) << "[FORWARD]" << f.spec() << "cannot listen:" << error;
    } else {
        entry.status.state = ForwardStatus::Listening;
    }
    changed();
}

// Requests listeners for remote entries still Starting, one at a time. Returns false while a reply
// is pending and true once the loop is through.
bool PortForwarder::requestRemoteListeners()
{
    for (const auto &entry : m_entries) {
        if (entry->forward.kind != PortForward::Remote || entry->status.state != ForwardStatus::Starting)
            continue;
        const PortForward &f = entry->forward;
        const QByteArray host = f.effectiveBindAddress().toUtf8();
        int bound = 0;
        // The last argument is the server's queue length; bound receives the port the server
        // actually used.
        entry->listener = libssh2_channel_forward_listen_ex(m_session, host.constData(), f.bindPort, &bound, 16);
        if (!entry->listener) {
            // One request at a time: the next waits until this one is answered.
            if (libssh2_session_last_errno(m_session) == LIBSSH2_ERROR_EAGAIN)
                return false;
            entry->status.state = ForwardStatus::Failed;
            const int code = libssh2_session_last_errno(m_session);
            entry->status.error = code == LIBSSH2_ERROR_REQUEST_DENIED
                ? tx(QT_TRANSLATE_NOOP("PortForwarder", "服务器拒绝在 %1:%2 监听（可能禁用了端口转发）"))
                      .arg(f.effectiveBindAddress())
                      .arg(f.bindPort)
                : tx(QT_TRANSLATE_NOOP("PortForwarder", "服务器无法在 %1:%2 监听：%3"))
                      .arg(f.effectiveBindAddress())
                      .arg(f.bindPort)
                      .arg(sessionError(m_session));
            qCWarning(sshLog()) << "[FORWARD]" << f.spec() << "refused by the server:" << sessionError(m_session);
        } else {
            entry->status.state = ForwardStatus::Listening;
            // With a requested port of 0 the server picks one, and the status shows it;
            // entry->forward keeps 0.
            if (f.bindPort == 0)
                entry->status.forward.bindPort = bound;
        }
        changed();
    }
    return true;
}

// The order of the appended descriptors is the contract with service(): all entries, then all
// connections, then adopted pipes. POLLIN is always wanted on the session socket, and POLLOUT only
// when a pipe has data waiting for the session.
void PortForwarder::collect(std::vector<pollfd> &fds, short *sessionEvents) const
{
    *sessionEvents = POLLIN;
    for (const auto &entry : m_entries)
        fds.push_back({entry->listenFd, POLLIN, 0});
    for (const auto &connection : m_connections) {
        short events = 0;
        switch (connection->phase) {
        case Connection::Socks:
            events = POLLIN;
            break;
        case Connection::Connecting:
            events = POLLOUT;
            break;
        case Connection::Piping:
            events = connection->pipe->socketEvents();
            if (connection->pipe->wantsSessionWrite())
                *sessionEvents |= POLLOUT;
            break;
        case Connection::Opening:
        case Connection::Done:
            break;
        }
        // Opening and Done still take a slot with no events, keeping connection i at offset
        // entries + i. Once piping, the pipe's descriptor stands in for c.fd, which was moved into
        // it.
        fds.push_back({connection->pipe ? connection->pipe->fd() : connection->fd, events, 0});
    }
    // service() never reads these results back; it pumps every adopted pipe on each pass.
    for (const auto &pipe : m_adopted) {
        fds.push_back({pipe->fd(), pipe->socketEvents(), 0});
        if (pipe->wantsSessionWrite())
            *sessionEvents |= POLLOUT;
    }
}

// Accepts new local sockets first, then requests and drains remote listeners, then advances every
// connection, then counts bytes and removes finished ones. The sizes are taken before anything is
// added, so only connections that collect() listed get real revents.
bool PortForwarder::service(const pollfd *fds, size_t count)
{
    bool moved = false;
    const size_t entries = m_entries.size();
    const size_t connections = m_connections.size();
    // The descriptors collect() listed, in its order; what was added since has no result yet.
    for (size_t i = 0; i < entries && i < count; ++i) {
        if (!(fds[i].revents & POLLIN))
            continue;
        moved |= acceptLocal(int(i));
    }
    // Runs on every pass, so pending listener requests advance as the server's replies arrive.
    requestRemoteListeners();
    for (size_t i = 0; i < entries; ++i) {
        if (m_entries[i]->listener)
            moved |= acceptRemote(int(i));
    }
    for (size_t i = 0; i < m_connections.size(); ++i) {
        const size_t slot = entries + i;
        // Connections appended in this call get no events. For example, with 2 entries and 3 older
        // connections, a new fourth one at i = 3 gets 0, even though slot 5 exists in fds: that
        // slot belongs to an adopted pipe.
        const short revents = i < connections && slot < count ? fds[slot].revents : 0;
        moved |= advance(*m_connections[i], revents);
    }
    for (size_t i = 0; i < m_adopted.size(); ++i)
        moved |= m_adopted[i]->pump();
    // X11 pipes adopted during the pumping above are moved in only now, so m_adopted never grows
    // while it is being walked; their arrival alone counts as movement.
    moved |= !m_newlyAdopted.empty();
    for (auto &pipe : m_newlyAdopted)
        m_adopted.push_back(std::move(pipe));
    m_newlyAdopted.clear();

    // Byte counts and the end of connections.
    for (auto it = m_connections.begin(); it != m_connections.end();) {
        // The entry index stays valid because entries are never removed after construction.
        Connection &c = **it;
        Entry &entry = *m_entries[size_t(c.entry)];
        if (c.pipe) {
            qint64 out = 0;
            qint64 in = 0;
            c.pipe->takeCounts(&out, &in);
            if (out || in) {
                entry.status.bytesOut += out;
                entry.status.bytesIn += in;
                changed();
            }
            if (c.pipe->finished())
                c.phase = Connection::Done;
        }
        if (c.phase == Connection::Done) {
            // Clearing m_opening here keeps a removed connection from holding up every later
            // channel open.
            if (m_opening == &c)
                m_opening = nullptr;
            --entry.status.connections;
            changed();
            it = m_connections.erase(it);
            moved = true;
        } else {
            ++it;
        }
    }
    // Finished X11 pipes are dropped; they belong to no entry and carry no counters.
    m_adopted.erase(std::remove_if(m_adopted.begin(), m_adopted.end(),
                                   [](const std::unique_ptr<ChannelPipe> &pipe) { return pipe->finished(); }),
                    m_adopted.end());
    return moved;
}

// Accepts until the non-blocking listener has nothing pending, normally when accept4 fails with
// EAGAIN; any other error ends the loop the same way.
bool PortForwarder::acceptLocal(int entryIndex)
{
    Entry &entry = *m_entries[size_t(entryIndex)];
    bool accepted = false;
    for (;;) {
        const int fd = ::accept4(entry.listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            break;
        auto connection = std::make_unique<Connection>();
        connection->entry = entryIndex;
        connection->fd = fd;
        // A dynamic connection learns its target from the SOCKS request; a local one uses the
        // configured target.
        if (entry.forward.kind == PortForward::Dynamic) {
            connection->phase = Connection::Socks;
        } else {
            connection->phase = Connection::Opening;
            connection->host = entry.forward.targetHost;
            connection->port = entry.forward.targetPort;
        }
        ++entry.status.connections;
        changed();
        m_connections.push_back(std::move(connection));
        accepted = true;
    }
    return accepted;
}

// Takes every channel the server has queued on this listener and starts a non-blocking connect for
// each to the configured target, trying only the first resolved address.
bool PortForwarder::acceptRemote(int entryIndex)
{
    Entry &entry = *m_entries[size_t(entryIndex)];
    bool accepted = false;
    while (LIBSSH2_CHANNEL *channel = libssh2_channel_forward_accept(entry.listener)) {
        auto connection = std::make_unique<Connection>();
        connection->entry = entryIndex;
        connection->channel = channel;
        connection->host = entry.forward.targetHost;
        connection->port = entry.forward.targetPort;
        ++entry.status.connections;
        changed();
        accepted = true;
        QString error;
        std::vector<socklen_t> lengths;
        const std::vector<sockaddr_storage> addresses =
            resolve(connection->host, connection->port, false, &error, &lengths);
        if (!addresses.empty()) {
            const int fd = ::socket(addresses[0].ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            // A connect that completes at once and one in progress both go to Connecting;
            // advance() reads the outcome from SO_ERROR once the socket is writable.
            if (fd >= 0 && (::connect(fd, reinterpret_cast<const sockaddr *>(&addresses[0]), lengths[0]) == 0
                            || errno == EINPROGRESS)) {
                connection->fd = fd;
                connection->phase = Connection::Connecting;
            } else {
                error = LocaleText::systemError(errno);
                if (fd >= 0)
                    ::close(fd);
            }
        }
        // The connection is stored before it is failed, so service() removes it in its clean-up
        // pass and takes back the count added above.
        Connection &c = *connection;
        m_connections.push_back(std::move(connection));
        if (c.fd < 0)
            failConnection(c, tx(QT_TRANSLATE_NOOP("PortForwarder", "无法连接到 %1:%2：%3")).arg(c.host).arg(c.port).arg(error));
    }
    return accepted;
}

// Records the reason as the entry's latest error. The connection is not freed here; service()
// removes it once it sees Done.
void PortForwarder::failConnection(Connection &connection, const QString &reason)
{
    Entry &entry = *m_entries[size_t(connection.entry)];
    entry.status.error = reason;
    qCWarning(sshLog()) << "[FORWARD]" << entry.forward.spec() << reason;
    connection.phase = Connection::Done;
    changed();
}

// True when the connection changed phase or its pipe moved data.
bool PortForwarder::advance(Connection &c, short revents)
{
    switch (c.phase) {
    case Connection::Socks:
        // Hang-up and error also go to readSocks, where a recv() of 0 or a hard error ends the
        // connection.
        return (revents & (POLLIN | POLLHUP | POLLERR)) ? readSocks(c) : false;
    case Connection::Opening:
        return openChannel(c);
    case Connection::Connecting: {
        if (!(revents & (POLLOUT | POLLERR | POLLHUP)))
            return false;
        int error = 0;
        // SO_ERROR holds the result of the non-blocking connect; 0 means it connected.
        socklen_t length = sizeof error;
        ::getsockopt(c.fd, SOL_SOCKET, SO_ERROR, &error, &length);
        if (error != 0) {
            failConnection(c, tx(QT_TRANSLATE_NOOP("PortForwarder", "无法连接到 %1:%2：%3"))
                                  .arg(c.host)
                                  .arg(c.port)
                                  .arg(LocaleText::systemError(error)));
            return true;
        }
        // exchange hands both ends to the pipe and leaves the connection holding neither, so its
        // destructor frees nothing.
        c.pipe = std::make_unique<ChannelPipe>(m_session, std::exchange(c.channel, nullptr), std::exchange(c.fd, -1));
        c.phase = Connection::Piping;
        c.pipe->pump();
        return true;
    }
    case Connection::Piping:
        return c.pipe->pump();
    case Connection::Done:
        break;
    }
    return false;
}

// Parses a SOCKS4, SOCKS4a or SOCKS5 CONNECT request from what has arrived so far, keeping partial
// input in socksIn between calls. On success it fills host and port and moves to Opening;
// openChannel() sends the final reply.
bool PortForwarder::readSocks(Connection &c)
{
    char buffer[1024];
    const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n <= 0) {
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return false;
        c.phase = Connection::Done;
        return true;
    }
    c.socksIn.append(buffer, n);
    // byte() reads unsigned, so a length byte such as 200 never turns negative.
    const auto byte = [&c](qsizetype i) { return quint8(c.socksIn.at(i)); };
    const auto refuse = [this, &c](const QString &why) {
        failConnection(c, tx(QT_TRANSLATE_NOOP("PortForwarder", "SOCKS 请求无效：%1")).arg(why));
        return true;
    };
    if (c.socksIn.isEmpty())
        return false;
    if (byte(0) == 5) {
        if (!c.socksGreeted) {
            // The greeting is VER NMETHODS METHODS, so with NMETHODS 2 it needs 4 bytes. Only
            // method 0, no authentication, is accepted.
            if (c.socksIn.size() < 2 || c.socksIn.size() < 2 + byte(1))
                return true;
            const QByteArray methods = c.socksIn.mid(2, byte(1));
            c.socksIn.remove(0, 2 + byte(1));
            if (!methods.contains('\0')) {
                sendAll(c.fd, QByteArray("\x05\xff", 2));
                return refuse(QStringLiteral("no acceptable authentication method"));
            }
            sendAll(c.fd, QByteArray("\x05\x00", 2));
            c.socksGreeted = true;
        }
        // VER CMD RSV ATYP ADDR PORT
        if (c.socksIn.size() < 5)
            return true;
        qsizetype addressLength = 0;
        // The address length follows from ATYP: 4 for IPv4, 16 for IPv6, or one length byte plus
        // that many name bytes. A name of 11 bytes gives 12, so 4 + 12 + 2 = 18 bytes must be in
        // before parsing goes on.
        switch (byte(3)) {
        case 1:
            addressLength = 4;
            break;
        case 3:
            addressLength = 1 + byte(4);
            break;
        case 4:
            addressLength = 16;
            break;
        default:
            sendAll(c.fd, QByteArray("\x05\x08\x00\x01\0\0\0\0\0\0", 10));
            return refuse(QStringLiteral("address type %1").arg(byte(3)));
        }
        if (c.socksIn.size() < 4 + addressLength + 2)
            return true;
        // The command is checked only once the whole request is in; only CONNECT (1) is served.
        if (byte(1) != 1) {
            sendAll(c.fd, QByteArray("\x05\x07\x00\x01\0\0\0\0\0\0", 10));
            return refuse(QStringLiteral("command %1").arg(byte(1)));
        }
        const QByteArray raw = c.socksIn.mid(4, addressLength);
        if (byte(3) == 1) {
            // The IPv4 bytes are in network order; qFromBigEndian yields the host-order value
            // QHostAddress expects.
            c.host = QHostAddress(qFromBigEndian<quint32>(raw.constData())).toString();
        } else if (byte(3) == 4) {
            Q_IPV6ADDR v6;
            std::memcpy(v6.c, raw.constData(), 16);
            c.host = QHostAddress(v6).toString();
        } else {
            c.host = QString::fromUtf8(raw.mid(1));
        }
        // The two port bytes follow the address, big-endian: 0x1F 0x90 gives 8080.
        c.port = qFromBigEndian<quint16>(c.socksIn.constData() + 4 + addressLength);
        // Bytes past the request stay in socksIn, and openChannel() sends them into the channel.
        c.socksIn.remove(0, 4 + addressLength + 2);
        c.socksVersion = 5;
    } else if (byte(0) == 4) {
        // VN CD DSTPORT DSTIP USERID NUL [HOST NUL] (SOCKS4a names the host)
        if (c.socksIn.size() < 9)
            return true;
        // The user ID runs from offset 8 to the first NUL; nothing is parsed until that NUL has
        // arrived.
        const qsizetype userEnd = c.socksIn.indexOf('\0', 8);
        if (userEnd < 0)
            return true;
        const quint32 ip = qFromBigEndian<quint32>(c.socksIn.constData() + 4);
        qsizetype end = userEnd;
        // A destination of 0.0.0.x with x nonzero marks SOCKS4a, where a NUL-terminated host name
        // follows the user ID; such an address is never used literally.
        if (ip > 0 && ip < 256) {
            end = c.socksIn.indexOf('\0', userEnd + 1);
            if (end < 0)
                return true;
            c.host = QString::fromUtf8(c.socksIn.mid(userEnd + 1, end - userEnd - 1));
        } else {
            c.host = QHostAddress(ip).toString();
        }
        // The port sits at offsets 2 and 3, big-endian: 0x00 0x50 gives 80.
        c.port = qFromBigEndian<quint16>(c.socksIn.constData() + 2);
        if (byte(1) != 1) {
            sendAll(c.fd, QByteArray("\x00\x5b\0\0\0\0\0\0", 8));
            return refuse(QStringLiteral("command %1").arg(byte(1)));
        }
        // end is the request's last NUL, so anything after it is kept for the channel.
        c.socksIn.remove(0, end + 1);
        c.socksVersion = 4;
    } else {
        return refuse(QStringLiteral("version %1").arg(byte(0)));
    }
    c.phase = Connection::Opening;
    return true;
}

// Opens a direct-tcpip channel to c.host:c.port, naming the local client as originator. Returns
// false while libssh2 is still waiting; the SOCKS reply, success or failure, goes out only once
// the outcome is known.
bool PortForwarder::openChannel(Connection &c)
{
    // Only one connection opens a channel at a time: m_opening claims the session until that open
    // succeeds or fails, and the others wait.
    if (m_opening && m_opening != &c)
        return false;
    m_opening = &c;
    QByteArray sourceHost;
    int sourcePort = 0;
    // c.fd is the accepted local socket, since remote connections never reach Opening.
    peerOf(c.fd, &sourceHost, &sourcePort);
    const QByteArray host = c.host.toUtf8();
    LIBSSH2_CHANNEL *channel =
        libssh2_channel_direct_tcpip_ex(m_session, host.constData(), c.port, sourceHost.constData(), sourcePort);
    // On EAGAIN m_opening stays set, so this same connection retries on the next service() pass.
    if (!channel && libssh2_session_last_errno(m_session) == LIBSSH2_ERROR_EAGAIN)
        return false;
    m_opening = nullptr;
    if (!channel) {
        if (c.socksVersion == 5)
            sendAll(c.fd, QByteArray("\x05\x05\x00\x01\0\0\0\0\0\0", 10));
        else if (c.socksVersion == 4)
            sendAll(c.fd, QByteArray("\x00\x5b\0\0\0\0\0\0", 8));
        failConnection(c, tx(QT_TRANSLATE_NOOP("PortForwarder", "服务器无法连接到 %1:%2：%3"))
                              .arg(c.host)
                              .arg(c.port)
                              .arg(sessionError(m_session)));
        return true;
    }
    if (c.socksVersion == 5)
        sendAll(c.fd, QByteArray("\x05\x00\x00\x01\0\0\0\0\0\0", 10));
    else if (c.socksVersion == 4)
        sendAll(c.fd, QByteArray("\x00\x5a\0\0\0\0\0\0", 8));
    // From here the pipe owns the socket; c.fd becomes -1, so the Connection destructor leaves it
    // alone.
    c.pipe = std::make_unique<ChannelPipe>(m_session, channel, std::exchange(c.fd, -1));
    // What a SOCKS client sent right behind its request.
    if (!c.socksIn.isEmpty())
        c.pipe->queueToChannel(std::exchange(c.socksIn, {}));
    c.phase = Connection::Piping;
    c.pipe->pump();
    return true;
}

// The pipe waits in m_newlyAdopted until service() moves it, after the adopted pipes have been
// pumped.
void PortForwarder::adoptX11Channel(LIBSSH2_CHANNEL *channel, int fd, const X11Auth::Cookies &cookies)
{
    // Called from inside a libssh2 read, maybe while service() walks the pipes: taken in later.
    auto pipe = std::make_unique<ChannelPipe>(m_session, channel, fd);
    pipe->requireX11Cookie(cookies);
    m_newlyAdopted.push_back(std::move(pipe));
}

// Copies each entry's status in configuration order, only when something changed; the first call
// always reports, since m_changed starts true.
bool PortForwarder::takeStatus(QList<ForwardStatus> *status)
{
    if (!m_changed)
        return false;
    m_changed = false;
    status->clear();
    for (const auto &entry : m_entries)
        status->append(entry->status);
    return true;
}
