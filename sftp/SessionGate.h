#pragma once

#include "Libssh2.h"

#include <QMutex>

// Lets several threads share one libssh2 session, each with SFTP channels of its own: the
// session runs non-blocking, and each call holds the gate only while libssh2 works on it.
// While libssh2 waits for the socket the gate is free, so the other threads' calls go on.
// With a blocking session (socketFd -1) calls simply run under the lock.
class SessionGate
{
public:
    SessionGate(LIBSSH2_SESSION *session, int socketFd);

    LIBSSH2_SESSION *session() const { return m_session; }

    // Runs call until it no longer answers "again"; its own result. A call that gives up
    // (the thread was interrupted) answers LIBSSH2_ERROR_SOCKET_DISCONNECT.
    template<typename Call>
    auto run(Call call) -> decltype(call())
    {
        for (;;) {
            int directions = 0;
            {
                QMutexLocker lock(&m_mutex);
                const auto rc = call();
                if (rc != LIBSSH2_ERROR_EAGAIN)
                    return rc;
                directions = libssh2_session_block_directions(m_session);
            }
            if (!wait(directions))
                return LIBSSH2_ERROR_SOCKET_DISCONNECT;
        }
    }

    // For steps that keep their state in the session itself (opening or closing a channel):
    // one such step at a time, the other threads' calls still going on between its calls.
    QMutex &setupMutex() { return m_setupMutex; }
    // Held around each single libssh2 call.
    QMutex &mutex() { return m_mutex; }

    // The same for calls that answer with a handle, nullptr for failure or "again".
    template<typename Call>
    auto open(Call call) -> decltype(call())
    {
        for (;;) {
            int directions = 0;
            {
                QMutexLocker lock(&m_mutex);
                auto *handle = call();
                if (handle || libssh2_session_last_errno(m_session) != LIBSSH2_ERROR_EAGAIN)
                    return handle;
                directions = libssh2_session_block_directions(m_session);
            }
            if (!wait(directions))
                return nullptr;
        }
    }

    // Waits a moment for the socket in the directions libssh2 asked for; false when the
    // thread was asked to stop.
    bool wait(int directions);

private:

    LIBSSH2_SESSION *m_session;
    int m_socketFd;
    QMutex m_mutex;
    QMutex m_setupMutex;
};
