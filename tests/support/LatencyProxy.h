#pragma once

#include <QtGlobal>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// A TCP forwarder on loopback that holds every piece of data for half the round trip in each
// direction, so that a loopback server behaves like one across a slow link; optionally each
// direction also carries at most bytesPerSecond. Benchmarks measure through it; tests cut
// connections with it.
class LatencyProxy
{
public:
    LatencyProxy(int targetPort, int roundTripMs, qint64 bytesPerSecond = 0);
    ~LatencyProxy();

    LatencyProxy(const LatencyProxy &) = delete;
    LatencyProxy &operator=(const LatencyProxy &) = delete;

    // The loopback port to connect to instead of the target; 0 when it could not listen.
    int port() const { return m_port; }
    // Cuts every connection made so far, as a failing link would; new ones are still taken.
    void dropConnections();

private:
    void acceptLoop();
    void pump(int from, int to);

    int m_targetPort;
    int m_delayMs;
    qint64 m_bytesPerSecond;
    int m_listenFd = -1;
    int m_port = 0;
    std::atomic_bool m_stop{false};
    std::thread m_acceptThread;
    std::mutex m_mutex;
    std::vector<std::thread> m_threads;
    std::vector<int> m_fds;
};
