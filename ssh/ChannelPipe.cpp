/*
 * pump() moves data through four stages: channel into m_toSocket, m_toSocket to the socket, socket
 * into m_toChannel, and m_toChannel to the channel. Each buffer stops reading at about kHeld, so a
 * stalled receiver holds back its sender. An end on one side is passed on as a socket write
 * shutdown or a channel EOF once the matching buffer is drained. A hard error calls fail(), after
 * which finished() is true and pump() does nothing. socketEvents() and wantsSessionWrite() tell
 * the caller's poll loop what to wait for, and takeCounts() reports the bytes moved since its last
 * call.
 */
#include "ChannelPipe.h"

#include "Logging.h"

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Size of each read and the most written to the channel per call.
constexpr qsizetype kPiece = 32768;
// Bytes held per direction before that side stops reading: enough to keep a window busy.
constexpr qsizetype kHeld = 256 * 1024;

} // namespace

ChannelPipe::ChannelPipe(LIBSSH2_SESSION *session, LIBSSH2_CHANNEL *channel, int fd)
    : m_session(session)
    , m_channel(channel)
    , m_fd(fd)
{
}

ChannelPipe::~ChannelPipe()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // Non-blocking: when the close message cannot go out now the session frees the channel later.
    if (m_channel)
        libssh2_channel_free(m_channel);
}

bool ChannelPipe::pump()
{
    // After a failure or abandonChannel(), pump() moves nothing and returns false.
    if (m_failed || !m_channel)
        return false;
    bool moved = false;
    char buffer[kPiece];

    // Channel to socket.
    while (!m_channelEof && m_toSocket.size() < kHeld) {
        const ssize_t n = libssh2_channel_read(m_channel, buffer, sizeof buffer);
        if (n > 0) {
            m_toSocket.append(buffer, n);
            m_fromChannelTotal += n;
            moved = true;
            continue;
        }
        // EAGAIN with the channel still open means no data now. EAGAIN at the channel's end falls
        // through and closes this direction.
        if (n == LIBSSH2_ERROR_EAGAIN && !libssh2_channel_eof(m_channel))
            break;
        // 0, an error, or the end of data.
        m_channelEof = true;
        // Zero, or EAGAIN at the end, closes the direction without failing; only a real error
        // fails.
        if (n < 0 && n != LIBSSH2_ERROR_EAGAIN) {
            fail();
            return true;
        }
        moved = true;
    }
    // Runs after the reads, so the client's setup can be judged from what is buffered; while it is
    // pending, nothing is sent to the socket.
    if (m_x11Pending && !checkX11Setup()) {
        fail();
        return true;
    }
    while (!m_x11Pending && !m_toSocket.isEmpty()) {
        // MSG_NOSIGNAL turns a closed peer into an error return instead of SIGPIPE; a return of 0
        // also ends in fail().
        const ssize_t n = ::send(m_fd, m_toSocket.constData(), size_t(m_toSocket.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0) {
            m_toSocket.remove(0, n);
            moved = true;
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            break;
        // The local peer went away: nothing more can be delivered.
        fail();
        return true;
    }
    // The socket is half-closed only after every byte from the channel has been delivered, so the
    // local peer sees the end after the last data.
    if (m_channelEof && m_toSocket.isEmpty() && !m_socketShut) {
        ::shutdown(m_fd, SHUT_WR);
        m_socketShut = true;
        moved = true;
    }

    // Socket to channel.
    while (!m_socketEof && m_toChannel.size() < kHeld) {
        // 0 means the local peer closed its sending side; a non-transient error fails the pipe.
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) {
            m_toChannel.append(buffer, n);
            moved = true;
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            break;
        m_socketEof = true;
        if (n < 0) {
            fail();
            return true;
        }
        moved = true;
    }
    // Cleared on every pump, so the flag reports only this round.
    m_channelWriteBlocked = false;
    while (!m_toChannel.isEmpty()) {
        const ssize_t n = libssh2_channel_write(m_channel, m_toChannel.constData(), size_t(qMin(m_toChannel.size(), kPiece)));
        if (n > 0) {
            m_toChannel.remove(0, n);
            m_toChannelTotal += n;
            moved = true;
            continue;
        }
        if (n == LIBSSH2_ERROR_EAGAIN) {
            // Set only when the session says its outbound direction blocked; EAGAIN for any other
            // cause leaves it false.
            m_channelWriteBlocked = libssh2_session_block_directions(m_session) & LIBSSH2_SESSION_BLOCK_OUTBOUND;
            break;
        }
        fail();
        return true;
    }
    if (m_socketEof && m_toChannel.isEmpty() && !m_eofSent) {
        // EOF goes out once, after all socket data has been written. EAGAIN retries it on the next
        // pump, and any other result, errors included, counts as sent.
        if (libssh2_channel_send_eof(m_channel) != LIBSSH2_ERROR_EAGAIN) {
            m_eofSent = true;
            moved = true;
        }
    }
    return moved;
}

bool ChannelPipe::checkX11Setup()
{
    const X11Auth::Result result = X11Auth::admit(&m_toSocket, m_x11);
    switch (result.verdict) {
    case X11Auth::Verdict::Accepted:
        m_x11Pending = false;
        return true;
    case X11Auth::Verdict::Incomplete:
        // An incomplete setup waits for more bytes, unless the channel has already ended.
        if (!m_channelEof)
            return true;
        qCWarning(sshLog()) << "[X11] connection from the server refused: it ended before its setup";
        return false;
    case X11Auth::Verdict::Refused:
        break;
    }
    qCWarning(sshLog()) << "[X11] connection from the server refused:" << result.reason;
    return false;
}

void ChannelPipe::fail()
{
    // The other end of the socket learns at once that nothing more comes.
    m_failed = true;
    ::shutdown(m_fd, SHUT_RDWR);
}

bool ChannelPipe::finished() const
{
    if (m_failed || !m_channel)
        return true;
    // m_socketShut is not required here: a completed pipe may still be waiting to half-close its
    // socket.
    return m_channelEof && m_socketEof && m_toSocket.isEmpty() && m_toChannel.isEmpty() && m_eofSent;
}

short ChannelPipe::socketEvents() const
{
    short events = 0;
    // Mirrors the read loop's condition, so poll does not wake for input that pump() would refuse
    // while the buffer is full.
    if (!m_socketEof && m_toChannel.size() < kHeld)
        events |= POLLIN;
    if (!m_x11Pending && !m_toSocket.isEmpty())
        events |= POLLOUT;
    return events;
}

void ChannelPipe::takeCounts(qint64 *toChannel, qint64 *fromChannel)
{
    *toChannel = m_toChannelTotal - m_toChannelTaken;
    *fromChannel = m_fromChannelTotal - m_fromChannelTaken;
    m_toChannelTaken = m_toChannelTotal;
    m_fromChannelTaken = m_fromChannelTotal;
}
