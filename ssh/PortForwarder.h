#pragma once

#include "Libssh2.h"
#include "PortForward.h"
#include "X11Auth.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

#include <poll.h>

class ChannelPipe;

// The port forwards of one SSH connection: local listeners (-L), SOCKS listeners (-D), listeners
// on the server (-R), and every connection through them, each piped to its own channel. Lives
// on the thread that drives the connection's session (the SSH worker), which polls its sockets
// beside its own and calls service() after each poll. Never blocks.
//
// A forward that cannot start (its port is taken, the server refuses it) is reported in its
// status with the reason; the others and the terminal go on.
class PortForwarder
{
public:
    PortForwarder(LIBSSH2_SESSION *session, const QList<PortForward> &forwards);
    ~PortForwarder();
    PortForwarder(const PortForwarder &) = delete;
    PortForwarder &operator=(const PortForwarder &) = delete;

    // Binds the local listeners; the server's listeners are asked for by service().
    void start();
    // Appends the descriptors to watch; sets *sessionEvents to what the session's socket is
    // needed for.
    void collect(std::vector<pollfd> &fds, short *sessionEvents) const;
    // fds: what collect() appended, after poll(). True when anything moved.
    bool service(const pollfd *fds, size_t count);
    // The current status, when it changed since the last call.
    bool takeStatus(QList<ForwardStatus> *status);
    // The session is about to be freed with every channel of it: forget them.
    void abandonChannels();

    // An X11 connection the server opened: pipe it to an already connected socket of the local
    // display once its setup shows the fake cookie.
    void adoptX11Channel(LIBSSH2_CHANNEL *channel, int fd, const X11Auth::Cookies &cookies);

private:
    struct Connection;
    struct Entry;

    void listenLocal(Entry &entry);
    bool requestRemoteListeners();
    bool acceptLocal(int entryIndex);
    bool acceptRemote(int entryIndex);
    bool advance(Connection &connection, short revents);
    bool readSocks(Connection &connection);
    bool openChannel(Connection &connection);
    void failConnection(Connection &connection, const QString &reason);
    void changed() { m_changed = true; }

    LIBSSH2_SESSION *m_session;
    std::vector<std::unique_ptr<Entry>> m_entries;
    std::vector<std::unique_ptr<Connection>> m_connections;
    std::vector<std::unique_ptr<ChannelPipe>> m_adopted;
    std::vector<std::unique_ptr<ChannelPipe>> m_newlyAdopted;
    Connection *m_opening = nullptr; // libssh2 opens one channel at a time
    bool m_changed = true;
};
