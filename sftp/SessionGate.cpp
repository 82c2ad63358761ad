#include "SessionGate.h"

#include <QThread>

#include <poll.h>

namespace {
// A wait ends after this long even when the socket stays quiet: another thread may have read
// what this call waits for.
constexpr int kWaitSliceMs = 2;
} // namespace

SessionGate::SessionGate(LIBSSH2_SESSION *session, int socketFd)
    : m_session(session)
    , m_socketFd(socketFd)
{
}

bool SessionGate::wait(int directions)
{
    // A closing dialog interrupts the thread; a connection cut under it fails the next call.
    if (QThread::currentThread()->isInterruptionRequested())
        return false;
    pollfd fd{m_socketFd, 0, 0};
    if (directions & LIBSSH2_SESSION_BLOCK_INBOUND)
        fd.events |= POLLIN;
    if (directions & LIBSSH2_SESSION_BLOCK_OUTBOUND)
        fd.events |= POLLOUT;
    ::poll(&fd, m_socketFd >= 0 ? 1 : 0, kWaitSliceMs);
    return true;
}
