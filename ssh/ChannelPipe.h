#pragma once

#include "Libssh2.h"
#include "X11Auth.h"

#include <QByteArray>

// Copies bytes both ways between an SSH channel and a local stream socket, without blocking:
// pump() moves what can move now and is called again when either side may have more. Used for
// the next hop of a jump-host chain (the socket is one end of a socket pair) and for each
// connection of a port forward. Not thread-safe: one thread pumps it, the one that owns the
// channel's session.
class ChannelPipe
{
public:
    // Takes over both: the socket is closed and the channel freed by the destructor (or
    // left to the session's own clean-up after abandonChannel()).
    ChannelPipe(LIBSSH2_SESSION *session, LIBSSH2_CHANNEL *channel, int fd);
    ~ChannelPipe();
    ChannelPipe(const ChannelPipe &) = delete;
    ChannelPipe &operator=(const ChannelPipe &) = delete;

    // True when anything moved.
    bool pump();
    // Both directions have ended (or one side failed) and everything was delivered.
    bool finished() const;

    int fd() const { return m_fd; }
    // poll() interest on the socket.
    short socketEvents() const;
    // The channel could not write for want of room on the session's socket.
    bool wantsSessionWrite() const { return m_channelWriteBlocked; }

    qint64 bytesToChannel() const { return m_toChannelTotal; }
    qint64 bytesFromChannel() const { return m_fromChannelTotal; }
    // Counts moved since the last call.
    void takeCounts(qint64 *toChannel, qint64 *fromChannel);

    // Bytes to write to the channel before anything the socket brings.
    void queueToChannel(const QByteArray &data) { m_toChannel.prepend(data); }

    // An X11 connection from the server: nothing reaches the socket until the client's setup
    // shows the fake cookie, which is swapped for the real one; any other setup closes both.
    void requireX11Cookie(const X11Auth::Cookies &cookies)
    {
        m_x11 = cookies;
        m_x11Pending = true;
    }

    // The session is about to be freed, which frees the channel too.
    void abandonChannel() { m_channel = nullptr; }

private:
    void fail();
    bool checkX11Setup();

    LIBSSH2_SESSION *m_session;
    LIBSSH2_CHANNEL *m_channel;
    int m_fd;
    QByteArray m_toSocket;  // read from the channel, not yet sent
    QByteArray m_toChannel; // received from the socket, not yet written
    X11Auth::Cookies m_x11;
    bool m_x11Pending = false;
    bool m_channelEof = false;
    bool m_socketEof = false;
    bool m_socketShut = false;
    bool m_eofSent = false;
    bool m_failed = false;
    bool m_channelWriteBlocked = false;
    qint64 m_toChannelTotal = 0;
    qint64 m_fromChannelTotal = 0;
    qint64 m_toChannelTaken = 0;
    qint64 m_fromChannelTaken = 0;
};
