/*
 * Forwards each connection on an ephemeral loopback port to a target port, delaying both
 * directions. The constructor binds and starts the accept thread. Each accepted client is paired
 * with a fresh connection to the target and with two pump threads, one per direction. Each pump
 * splits into a reader and a writer around a queue of timestamped pieces. m_fds and m_threads,
 * guarded by m_mutex, let dropConnections and the destructor reach every connection.
 */
#include "LatencyProxy.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

int loopbackSocket()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    return fd;
}

sockaddr_in loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

} // namespace

LatencyProxy::LatencyProxy(int targetPort, int roundTripMs, qint64 bytesPerSecond)
    : m_targetPort(targetPort)
    , m_delayMs(roundTripMs / 2)
    , m_bytesPerSecond(bytesPerSecond)
{
    m_listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof(address);
    // When any step fails, m_port stays 0 and no accept thread starts.
    if (::bind(m_listenFd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0
        || ::listen(m_listenFd, 16) != 0
        || ::getsockname(m_listenFd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return;
    m_port = ntohs(address.sin_port);
    m_acceptThread = std::thread([this] { acceptLoop(); });
}

LatencyProxy::~LatencyProxy()
{
    // Shutting the listening socket down makes the blocked accept4 fail, so acceptLoop returns and
    // can be joined.
    m_stop = true;
    ::shutdown(m_listenFd, SHUT_RDWR);
    if (m_acceptThread.joinable())
        m_acceptThread.join();
    ::close(m_listenFd);
    std::lock_guard<std::mutex> lock(m_mutex);
    // Shutting every connection down makes each pump's recv return, so its threads end and the
    // joins finish; descriptors are closed only after that.
    for (int fd : m_fds)
        ::shutdown(fd, SHUT_RDWR);
    for (std::thread &thread : m_threads)
        thread.join();
    for (int fd : m_fds)
        ::close(fd);
}

void LatencyProxy::dropConnections()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (int fd : m_fds)
        ::shutdown(fd, SHUT_RDWR);
}

void LatencyProxy::acceptLoop()
{
    while (!m_stop) {
        const int client = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            return;
        const int one = 1;
        ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
        const int server = loopbackSocket();
        const sockaddr_in target = loopback(m_targetPort);
        // When the target refuses, the client is closed at once and the loop goes on accepting.
        if (::connect(server, reinterpret_cast<const sockaddr *>(&target), sizeof(target)) != 0) {
            ::close(client);
            ::close(server);
            continue;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_fds.push_back(client);
        m_fds.push_back(server);
        m_threads.emplace_back([this, client, server] { pump(client, server); });
        m_threads.emplace_back([this, client, server] { pump(server, client); });
    }
}

// One direction: a reader stamps each piece with the time it may leave, this thread's writer
// half sends it then.
void LatencyProxy::pump(int from, int to)
{
    struct Piece
    {
        Clock::time_point due;
        std::vector<char> bytes;
    };
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Piece> pieces;
    bool ended = false;
    const auto delay = std::chrono::milliseconds(m_delayMs);

    std::thread writer([&] {
        // With a bandwidth limit, a piece also waits until the ones before it have had their time.
        Clock::time_point sendable = Clock::now();
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return ended || !pieces.empty(); });
            // The queue is empty here only once ended is set: everything queued has gone out, so
            // the writer half-closes its side.
            if (pieces.empty())
                break;
            // A piece leaves at the later of its stamp and the bandwidth slot; after any wake-up
            // the loop looks again, since the end may have come meanwhile.
            const Clock::time_point due = std::max(pieces.front().due, sendable);
            if (Clock::now() < due) {
                changed.wait_until(lock, due);
                continue;
            }
            Piece piece = std::move(pieces.front());
            pieces.pop_front();
            lock.unlock();
            for (size_t done = 0; done < piece.bytes.size();) {
                const ssize_t n = ::send(to, piece.bytes.data() + done, piece.bytes.size() - done, MSG_NOSIGNAL);
                // A failed send ends this direction: queued pieces are dropped and the reader
                // stops when its recv next returns.
                if (n <= 0) {
                    lock.lock();
                    ended = true;
                    pieces.clear();
                    return;
                }
                done += size_t(n);
            }
            // Each piece books the link for its size: 262144 bytes at 1000000 bytes per second
            // push the next slot 262144 microseconds later.
            if (m_bytesPerSecond > 0)
                sendable = std::max(sendable, Clock::now())
                    + std::chrono::microseconds(qint64(piece.bytes.size()) * 1000000 / m_bytesPerSecond);
            lock.lock();
        }
        ::shutdown(to, SHUT_WR);
    });

    std::vector<char> buffer(256 * 1024);
    for (;;) {
        const ssize_t n = ::recv(from, buffer.data(), buffer.size(), 0);
        std::lock_guard<std::mutex> lock(mutex);
        if (n <= 0 || ended) {
            ended = true;
            changed.notify_all();
            break;
        }
        pieces.push_back({Clock::now() + delay, std::vector<char>(buffer.begin(), buffer.begin() + n)});
        changed.notify_all();
    }
    writer.join();
}
