// Throughput of a local port forward (200 MB over loopback) beside OpenSSH's own `ssh -L` on the
// same path, and the time to a first prompt through one jump host beside a direct login.
#include "SshServer.h"
#include "SshServerSession.h"
#include "SshWorker.h"
#include "TestMain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr qint64 kSize = 200LL * 1024 * 1024;

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Accepts one connection and reads it to its end; the time from the first byte to the last.
class Sink
{
public:
    Sink()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
        ::listen(m_fd, 1);
        socklen_t length = sizeof address;
        ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] {
            const int client = ::accept(m_fd, nullptr, nullptr);
            if (client < 0)
                return;
            static char buffer[1 << 16];
            for (;;) {
                const ssize_t n = ::read(client, buffer, sizeof buffer);
                if (n <= 0)
                    break;
                m_received += n;
            }
            ::close(client);
        });
    }
    ~Sink()
    {
        // Ends an accept() still waiting when nothing came.
        ::shutdown(m_fd, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_fd);
    }
    quint16 port() const { return m_port; }
    qint64 wait()
    {
        m_thread.join();
        return m_received;
    }

private:
    int m_fd = -1;
    quint16 m_port = 0;
    std::thread m_thread;
    std::atomic<qint64> m_received{0};
};

// Sends kSize bytes into port and waits until the sink behind has them all; milliseconds, or -1.
qint64 push(quint16 port, Sink &sink)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
        return -1;
    static char block[1 << 16];
    for (size_t i = 0; i < sizeof block; ++i)
        block[i] = char(i * 131);
    QElapsedTimer clock;
    clock.start();
    for (qint64 left = kSize; left > 0;) {
        const ssize_t n = ::write(fd, block, size_t(std::min<qint64>(left, sizeof block)));
        if (n <= 0)
            return -1;
        left -= n;
    }
    ::shutdown(fd, SHUT_WR);
    const qint64 received = sink.wait();
    const qint64 ms = clock.elapsed();
    ::close(fd);
    return received == kSize ? ms : -1;
}

// Whether something listens on the loopback port, from the kernel's table: a test connection
// would itself be forwarded and reach the sink first.
bool waitForListener(quint16 port, int timeoutMs)
{
    const QByteArray local = QByteArray("0100007F:") + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        QFile table(QStringLiteral("/proc/net/tcp"));
        if (table.open(QIODevice::ReadOnly)) {
            // "sl local_address rem_address st ...", st 0A = LISTEN
            for (const QByteArray &line : table.readAll().split('\n')) {
                const QList<QByteArray> fields = line.simplified().split(' ');
                if (fields.size() > 3 && fields.at(1) == local && fields.at(3) == "0A")
                    return true;
            }
        }
        QThread::msleep(20);
    }
    return false;
}

// A worker on its own thread, as a terminal tab runs it.
struct WorkerRun
{
    explicit WorkerRun(const SshConfig &config)
    {
        worker = new SshWorker(config);
        worker->moveToThread(&thread);
        QObject::connect(&thread, &QThread::started, worker, &SshWorker::start);
        QObject::connect(worker, &SshWorker::disconnected, &thread, &QThread::quit);
        QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    }
    ~WorkerRun()
    {
        if (thread.isRunning())
            worker->stop();
        thread.quit();
        thread.wait();
    }
    SshWorker *worker;
    QThread thread;
};

// Milliseconds for kSize bytes through a local forward of ours to a sink, or -1.
qint64 forwardOurs(const SshServer &server)
{
    Sink sink;
    const quint16 port = freePort();
    SshConfig config = sshServerConfig(server);
    PortForward forward;
    PortForward::parse(PortForward::Local, QStringLiteral("%1:127.0.0.1:%2").arg(port).arg(sink.port()), &forward);
    config.forwards = {forward};
    WorkerRun run(config);
    run.thread.start();
    if (!waitForListener(port, 30000))
        return -1;
    return push(port, sink);
}

// The same through OpenSSH's ssh -L on the same server, the password from an askpass script.
qint64 forwardOpenSsh(const SshServer &server)
{
    Sink sink;
    const quint16 port = freePort();
    QTemporaryDir folder;
    const QString askpass = folder.filePath(QStringLiteral("askpass.sh"));
    QFile script(askpass);
    if (!script.open(QIODevice::WriteOnly))
        return -1;
    script.write(QStringLiteral("#!/bin/sh\necho '%1'\n").arg(SshServer::password()).toUtf8());
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess ssh;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SSH_ASKPASS"), askpass);
    env.insert(QStringLiteral("SSH_ASKPASS_REQUIRE"), QStringLiteral("force"));
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":0"));
    ssh.setProcessEnvironment(env);
    QStringList args = {QStringLiteral("-N"), QStringLiteral("-p"), QString::number(server.port()), QStringLiteral("-o"),
                        QStringLiteral("StrictHostKeyChecking=no"), QStringLiteral("-o"),
                        QStringLiteral("UserKnownHostsFile=/dev/null"), QStringLiteral("-L"),
                        QStringLiteral("%1:127.0.0.1:%2").arg(port).arg(sink.port())};
    if (!SshServer::passwordLogin())
        args << QStringLiteral("-i") << server.clientKeyPath();
    ssh.start(QStringLiteral("ssh"), args << SshServer::user() + QStringLiteral("@") + SshServer::host());
    qint64 ms = -1;
    if (waitForListener(port, 30000))
        ms = push(port, sink);
    ssh.terminate();
    ssh.waitForFinished();
    return ms;
}

// Milliseconds from the start of a worker to the first shell prompt it shows, or -1.
qint64 timeToPrompt(const SshConfig &config)
{
    WorkerRun run(config);
    QEventLoop loop;
    QByteArray output;
    QElapsedTimer clock;
    qint64 ms = -1;
    QObject::connect(run.worker, &SshWorker::output, &loop, [&](const QByteArray &data) {
        output += data;
        if (ms < 0 && (output.contains("$ ") || output.contains("# "))) {
            ms = clock.elapsed();
            loop.quit();
        }
    });
    QObject::connect(run.worker, &SshWorker::disconnected, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    clock.start();
    run.thread.start();
    loop.exec();
    return ms;
}

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

double rate(qint64 ms)
{
    return ms > 0 ? double(kSize) / 1048576.0 / (double(ms) / 1000.0) : 0.0;
}

} // namespace

int main(int argc, char *argv[])
{
    TestSupport::isolateHome();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("VelmoShell"));

    SshServer jump;
    SshServer target;
    if (!jump.start() || !target.start()) {
        std::fprintf(stderr, "sshd did not start: %s%s\n", qPrintable(target.skipReason()), qPrintable(target.errorString()));
        return 1;
    }
    if (!jump.trustHostKey() || !target.trustHostKey())
        return 1;
    QTextStream out(stdout);

    // Throughput, ours and OpenSSH's taking turns (the machine's load shifts): median of three each.
    QList<qint64> ours;
    QList<qint64> theirs;
    for (int round = 0; round < 3; ++round) {
        ours.append(forwardOurs(target));
        theirs.append(forwardOpenSsh(target));
        if (ours.last() < 0 || theirs.last() < 0)
            return 1;
    }
    const double oursRate = rate(median(ours));
    const double theirsRate = rate(median(theirs));
    out << "Local forward, 200 MB over loopback (MB/s, median of 3)\n";
    out << QStringLiteral("  VelmoShell %1  ssh -L %2  ratio %3\n")
               .arg(oursRate, 0, 'f', 1)
               .arg(theirsRate, 0, 'f', 1)
               .arg(oursRate / theirsRate, 0, 'f', 2);
    out.flush();

    // First prompt, direct and through one jump host; the median of five logins each.
    QList<qint64> direct;
    QList<qint64> jumped;
    for (int i = 0; i < 5; ++i) {
        direct.append(timeToPrompt(sshServerConfig(target)));
        SshConfig config = sshServerConfig(target);
        config.jumpHosts = {sshServerConfig(jump)};
        jumped.append(timeToPrompt(config));
    }
    const qint64 d = median(direct);
    const qint64 j = median(jumped);
    if (d < 0 || j < 0)
        return 1;
    out << "First prompt (ms, median of 5)\n";
    out << QStringLiteral("  direct %1  through one jump host %2  ratio %3\n").arg(d).arg(j).arg(double(j) / double(d), 0, 'f', 2);
    out.flush();
    return 0;
}
