/*
 * Exercises SSH port forwarding end to end against a test sshd. Each test puts local, remote or
 * dynamic (SOCKS) forwards on an SshConfig and runs a worker, either on its own thread through
 * WorkerRun or through a TerminalController. It waits for that forward's status to reach Listening
 * or Failed, then drives real TCP clients, a remote shell or curl through it. The reported
 * ForwardStatus list carries each forward's state, error text, byte counts and open connections,
 * and the tests check these against what they sent. An EchoServer is the far end of most forwards,
 * and shellAnswers checks afterwards that the interactive shell still works beside them.
 */
#include "SshServer.h"
#include "SshServerSession.h"
#include "SshWorker.h"
#include "TerminalController.h"
#include "TestMain.h"

#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <memory>

namespace {

// A TCP echo server: every byte comes back on the same connection.
class EchoServer : public QTcpServer
{
public:
    explicit EchoServer(const QHostAddress &address = QHostAddress::LocalHost)
    {
        // Port 0 lets the system pick a free port, which callers read back with serverPort().
        listen(address, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // Drains every pending connection, because one newConnection signal can stand for
            // several accepted sockets.
            while (QTcpSocket *socket = nextPendingConnection()) {
                // The socket is the context object, so this echo connection goes away when the
                // socket is deleted.
                connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->write(socket->readAll()); });
                // Each socket deletes itself once the peer hangs up, so ended connections do not
                // pile up as children of the server.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
};

// Runs a worker on its own thread as the terminal controller does; keeps its latest forward
// states and output on the test thread.
class WorkerRun : public QObject
{
    Q_OBJECT
public:
    explicit WorkerRun(const SshConfig &config)
    {
        // The worker is created without a parent so it can be moved to m_thread. It is freed by
        // the finished→deleteLater connection below, and because m_worker is a QPointer, it reads
        // null after that.
        m_worker = new SshWorker(config);
        m_worker->moveToThread(&m_thread);
        // start runs in the worker's thread, and only once that thread's event loop is running.
        connect(&m_thread, &QThread::started, m_worker, &SshWorker::start);
        // A disconnect ends the thread's loop, and finished then deletes the worker. This is the
        // only way the thread ends before the destructor.
        connect(m_worker, &SshWorker::disconnected, &m_thread, &QThread::quit);
        connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
        // These signals cross threads, so the lambdas run on the test thread, the only thread that
        // reads output, connected and status.
        connect(m_worker, &SshWorker::output, this, [this](const QByteArray &data) { output += data; });
        connect(m_worker, &SshWorker::connected, this, [this] { connected = true; });
        // Each signal carries the whole list, so status is replaced by the latest snapshot, never
        // merged.
        connect(m_worker, &SshWorker::forwardStatus, this, [this](const QList<ForwardStatus> &s) { status = s; });
        m_thread.start();
    }
    ~WorkerRun() override
    {
        // Asks the worker to stop only while its thread runs and the worker still exists. quit and
        // wait then make sure the QThread is not destroyed while running.
        if (!m_thread.isFinished() && m_worker)
            m_worker->stop();
        m_thread.quit();
        m_thread.wait();
    }
    SshWorker *worker() const { return m_worker; }
    bool isFinished() const { return m_thread.isFinished(); }
    // An index past the list reports Starting, so tests can poll a forward before any status has
    // arrived. For example, with one entry, state(1) gives Starting.
    ForwardStatus::State state(int i) const { return i < status.size() ? status.at(i).state : ForwardStatus::Starting; }

    QByteArray output;
    bool connected = false;
    QList<ForwardStatus> status;

private:
    QThread m_thread;
    QPointer<SshWorker> m_worker;
};

PortForward forward(PortForward::Kind kind, const QString &argument)
{
    PortForward f;
    // The assertion only checks test data. When QT_NO_DEBUG is defined it is compiled out, and the
    // parse result goes unchecked.
    const bool ok = PortForward::parse(kind, argument, &f);
    Q_ASSERT(ok);
    return f;
}

QByteArray randomBytes(qsizetype size)
{
    QByteArray data(size, Qt::Uninitialized);
    // Seeding with the size makes the bytes repeat from run to run. It also makes clients whose
    // lengths differ by one get different content, so data crossing between connections fails the
    // comparison.
    QRandomGenerator generator{quint32(size)};
    for (char &c : data)
        c = char(generator.generate());
    return data;
}

// A shell command's output, once its marker shows: the terminal still works.
bool shellAnswers(WorkerRun &run)
{
    run.output.clear();
    // The shell computes 42, so the echoed command line, which holds "$((40+2))", never matches
    // "alive-42".
    run.worker()->sendInput("echo alive-$((40+2))\n");
    // qWaitFor keeps processing events, which lets queued output from the worker thread reach
    // run.output.
    return QTest::qWaitFor([&] { return run.output.contains("alive-42"); }, 20000);
}

} // namespace

class TestPortForward : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // One server serves the whole class; trusting its host key lets every worker's connection
        // accept it.
        VELMO_START_SSH_SERVER(m_server);
        QVERIFY(m_server.trustHostKey());
    }

    // Many connections through one local forward at once, each getting back exactly its own
    // bytes; the forward counts them both ways and forgets connections that ended.
    void localForwardEchoesManyConnections()
    {
        EchoServer echo;
        const quint16 port = refusedPort();
        SshConfig config = sshServerConfig(m_server);
        config.forwards = {forward(PortForward::Local, QStringLiteral("%1:127.0.0.1:%2").arg(port).arg(echo.serverPort()))};
        WorkerRun run(config);
        QTRY_COMPARE_WITH_TIMEOUT(run.state(0), ForwardStatus::Listening, 20000);

        constexpr int kClients = 24;
        // Client i sends kBytes + i bytes, so the 24 lengths all differ.
        constexpr qsizetype kBytes = 200 * 1024;
        std::vector<std::unique_ptr<QTcpSocket>> clients;
        std::vector<QByteArray> sent;
        std::vector<QByteArray> received(kClients);
        for (int i = 0; i < kClients; ++i) {
            auto socket = std::make_unique<QTcpSocket>();
            socket->connectToHost(QHostAddress::LocalHost, port);
            QTcpSocket *raw = socket.get();
            // Each client appends to its own slot, indexed by i, so the data from different
            // connections never mixes.
            connect(raw, &QTcpSocket::readyRead, raw, [raw, &received, i] { received[size_t(i)] += raw->readAll(); });
            sent.push_back(randomBytes(kBytes + i));
            // The data is buffered by the socket until the connection is made.
            raw->write(sent.back());
            clients.push_back(std::move(socket));
        }
        // Only lengths are waited for. The full comparison afterwards then reports which client
        // got wrong bytes.
        const auto allEchoed = [&] {
            for (int i = 0; i < kClients; ++i)
                if (received[size_t(i)].size() < sent[size_t(i)].size())
                    return false;
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(allEchoed(), 60000);
        for (int i = 0; i < kClients; ++i)
            QVERIFY2(received[size_t(i)] == sent[size_t(i)], qPrintable(QStringLiteral("client %1").arg(i)));
        qint64 total = 0;
        for (const QByteArray &data : sent)
            total += data.size();
        // Both directions must count every byte sent: 24 × 204800 + (0 + 1 + … + 23) = 4915476.
        QTRY_COMPARE_WITH_TIMEOUT(run.status.value(0).bytesOut, total, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(run.status.value(0).bytesIn, total, 10000);
        // All clients are still open here, so the forward counts 24 connections.
        QCOMPARE(run.status.value(0).connections, kClients);
        // Destroying the sockets closes them; the count must then drop to 0 as the forward forgets
        // ended connections.
        clients.clear();
        QTRY_COMPARE_WITH_TIMEOUT(run.status.value(0).connections, 0, 20000);
        QVERIFY(shellAnswers(run));
    }

    // The server listens for us; a connection made there on the server's machine reaches the
    // echo server here.
    void remoteForwardReachedFromTheServer()
    {
        EchoServer echo;
        const quint16 port = refusedPort();
        SshConfig config = sshServerConfig(m_server);
        config.forwards = {forward(PortForward::Remote, QStringLiteral("%1:127.0.0.1:%2").arg(port).arg(echo.serverPort()))};
        WorkerRun run(config);
        // For a remote forward, Listening means the server accepted the listen request on its
        // side.
        QTRY_COMPARE_WITH_TIMEOUT(run.state(0), ForwardStatus::Listening, 20000);
        // A client on the server's side of the connection: the remote shell.
        run.output.clear();
        // bash's /dev/tcp opens a connection to the forwarded port on the server's machine. It
        // writes the piped line, reads one line back and prints it after "got:". timeout 10 bounds
        // a hang.
        run.worker()->sendInput(QStringLiteral("echo from-the-server | timeout 10 bash -c 'exec 3<>/dev/tcp/127.0.0.1/%1; cat >&3; "
                                               "read -r line <&3; echo \"got:$line\"'\n")
                                    .arg(port)
                                    .toUtf8());
        QTRY_VERIFY_WITH_TIMEOUT(run.output.contains("got:from-the-server"), 20000);
        // "from-the-server\n" came in over the channel and went back out.
        QTRY_COMPARE_WITH_TIMEOUT(run.status.value(0).bytesIn, qint64(16), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(run.status.value(0).bytesOut, qint64(16), 5000);
    }

    // A real SOCKS client through the dynamic forward to a real HTTP server, by IPv4 and IPv6
    // address and by a name the server resolves, in SOCKS5 and SOCKS4a.
    void socksClientReachesHttpServer_data()
    {
        QTest::addColumn<QStringList>("curlArguments");
        QTest::addColumn<QString>("url");
        // --socks5 resolves the name in curl. --socks5-hostname and --socks4a pass the name on,
        // for the SSH server to resolve.
        QTest::newRow("SOCKS5, IPv4 address") << QStringList{QStringLiteral("--socks5")} << QStringLiteral("http://127.0.0.1:%1/hello.txt");
        QTest::newRow("SOCKS5, IPv6 address") << QStringList{QStringLiteral("--socks5")} << QStringLiteral("http://[::1]:%1/hello.txt");
        QTest::newRow("SOCKS5, name") << QStringList{QStringLiteral("--socks5-hostname")} << QStringLiteral("http://localhost:%1/hello.txt");
        QTest::newRow("SOCKS4a, name") << QStringList{QStringLiteral("--socks4a")} << QStringLiteral("http://localhost:%1/hello.txt");
    }
    void socksClientReachesHttpServer()
    {
        QFETCH(QStringList, curlArguments);
        QFETCH(QString, url);
        QTemporaryDir root;
        QFile page(root.filePath(QStringLiteral("hello.txt")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("hello through socks\n");
        page.close();
        const quint16 httpPort = refusedPort();
        QProcess http;
        http.setWorkingDirectory(root.path());
        // Both address families on one socket.
        http.start(QStringLiteral("python3"), {QStringLiteral("-m"), QStringLiteral("http.server"), QStringLiteral("--bind"),
                                              QStringLiteral("::"), QString::number(httpPort)});
        QVERIFY(http.waitForStarted());
        // waitForStarted only means the process launched, so this polls until the HTTP server
        // accepts a connection.
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                     QTcpSocket probe;
                                     probe.connectToHost(QHostAddress::LocalHost, httpPort);
                                     return probe.waitForConnected(200);
                                 }()),
                                 20000);

        const quint16 socksPort = refusedPort();
        SshConfig config = sshServerConfig(m_server);
        config.forwards = {forward(PortForward::Dynamic, QString::number(socksPort))};
        WorkerRun run(config);
        QTRY_COMPARE_WITH_TIMEOUT(run.state(0), ForwardStatus::Listening, 20000);

        QProcess curl;
        // -sS silences progress but still prints errors, so an empty stderr means the request went
        // through. Its --max-time of 20 s is under the 30 s wait.
        curl.start(QStringLiteral("curl"), curlArguments + QStringList{QStringLiteral("127.0.0.1:%1").arg(socksPort),
                                                                        QStringLiteral("-sS"), QStringLiteral("--max-time"),
                                                                        QStringLiteral("20"), url.arg(httpPort)});
        QVERIFY(curl.waitForFinished(30000));
        // stderr is checked first so a failure shows curl's own message.
        QCOMPARE(QString::fromUtf8(curl.readAllStandardError()), QString());
        QCOMPARE(curl.readAllStandardOutput(), QByteArray("hello through socks\n"));
        // http.server runs until killed, and the wait reaps it before the temporary folder goes.
        http.kill();
        http.waitForFinished();
    }

    // A port that is taken fails that forward with the reason; the others and the shell go on.
    void portInUseIsReported()
    {
        QTcpServer taken;
        // Holding this port makes the first forward's bind fail.
        QVERIFY(taken.listen(QHostAddress::LocalHost, 0));
        EchoServer echo;
        const quint16 free = refusedPort();
        SshConfig config = sshServerConfig(m_server);
        config.forwards = {
            forward(PortForward::Local, QStringLiteral("%1:127.0.0.1:%2").arg(taken.serverPort()).arg(echo.serverPort())),
            forward(PortForward::Local, QStringLiteral("%1:127.0.0.1:%2").arg(free).arg(echo.serverPort())),
        };
        WorkerRun run(config);
        QTRY_COMPARE_WITH_TIMEOUT(run.state(0), ForwardStatus::Failed, 20000);
        // The error names the address that could not be bound.
        QVERIFY2(run.status.at(0).error.contains(QStringLiteral("127.0.0.1:%1").arg(taken.serverPort())),
                 qPrintable(run.status.at(0).error));
        // In the interface's language (here the source texts), not the C library's English.
        QVERIFY2(run.status.at(0).error.contains(QStringLiteral("地址已被占用")), qPrintable(run.status.at(0).error));
        // Only the first forward failed; the second, on a free port, is listening.
        QCOMPARE(run.state(1), ForwardStatus::Listening);
        QVERIFY(shellAnswers(run));
    }

    // A server with forwarding switched off: the remote listener is refused, a local forward's
    // connection is refused with the server's reason, and the terminal keeps working.
    void serverWithForwardingDisabled()
    {
        SshServer strict;
        // AllowTcpForwarding no is the sshd option that turns off TCP forwarding, both listening
        // for the client and opening connections for it.
        strict.setExtraConfig({QStringLiteral("AllowTcpForwarding no")});
        VELMO_START_SSH_SERVER(strict);
        QVERIFY(strict.trustHostKey());
        EchoServer echo;
        const quint16 local = refusedPort();
        SshConfig config = sshServerConfig(strict);
        config.forwards = {
            forward(PortForward::Remote, QStringLiteral("%1:127.0.0.1:%2").arg(refusedPort()).arg(echo.serverPort())),
            forward(PortForward::Local, QStringLiteral("%1:127.0.0.1:%2").arg(local).arg(echo.serverPort())),
        };
        WorkerRun run(config);
        // The remote listen request goes to the server, so its refusal shows up as soon as the
        // session starts.
        QTRY_COMPARE_WITH_TIMEOUT(run.state(0), ForwardStatus::Failed, 20000);
        QVERIFY2(run.status.at(0).error.contains(QStringLiteral("服务器拒绝")), qPrintable(run.status.at(0).error));
        // A local forward listens on this side, so it reaches Listening. The server's refusal only
        // comes when a connection asks for a channel.
        QCOMPARE(run.state(1), ForwardStatus::Listening);

        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, local);
        QVERIFY(client.waitForConnected(5000));
        client.write("refused?");
        // The forward closes the connection it could not carry, and says why.
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), QAbstractSocket::UnconnectedState, 20000);
        // The error text comes from the server's refusal of the channel.
        QTRY_VERIFY_WITH_TIMEOUT(run.status.at(1).error.contains(QStringLiteral("prohibited")), 5000);
        // The refused connection is not counted as open.
        QCOMPARE(run.status.at(1).connections, 0);
        QVERIFY(shellAnswers(run));
    }

    // The forwards stop with the connection and listen again once it is made anew.
    void reconnectRestoresForwards()
    {
        EchoServer echo;
        const quint16 port = refusedPort();
        SshConfig config = sshServerConfig(m_server);
        config.forwards = {forward(PortForward::Local, QStringLiteral("%1:127.0.0.1:%2").arg(port).arg(echo.serverPort()))};
        TerminalController controller;
        QList<ForwardStatus> status;
        // The connection lives as long as the test object, and status outlives every round of the
        // loop.
        connect(&controller, &TerminalController::forwardStatusChanged, this,
                [&](const QList<ForwardStatus> &s) { status = s; });
        // Each call uses a fresh client and is true only if exactly text comes back within 20 s.
        const auto echoes = [port](const QByteArray &text) {
            QTcpSocket client;
            QByteArray back;
            connect(&client, &QTcpSocket::readyRead, &client, [&] { back += client.readAll(); });
            client.connectToHost(QHostAddress::LocalHost, port);
            client.write(text);
            return QTest::qWaitFor([&] { return back == text; }, 20000);
        };
        for (int round = 0; round < 2; ++round) {
            // The same controller connects again each round, so round 1 shows the forwards being
            // set up anew.
            controller.connectTo(config);
            QTRY_COMPARE_WITH_TIMEOUT(status.value(0).state, ForwardStatus::Listening, 20000);
            QVERIFY(echoes("round " + QByteArray::number(round)));
            QSignalSpy closed(&controller, &TerminalController::closed);
            controller.close();
            QVERIFY(closed.wait(20000));
            // After close, the forward reports Starting again rather than its last Listening
            // state.
            QCOMPARE(status.value(0).state, ForwardStatus::Starting);
            // The port is free again: nobody listens there between connections.
            QTcpServer probe;
            // Binding the same port proves the forward's listener was closed.
            QVERIFY(probe.listen(QHostAddress::LocalHost, port));
            probe.close();
            // Waits until the controller has no worker thread left before the next round connects.
            QTRY_VERIFY_WITH_TIMEOUT(!controller.findChild<QThread *>(), 20000);
        }
    }

    // A session of forwards alone: no shell, and the forward works.
    void forwardsWithoutShell()
    {
        EchoServer echo;
        const quint16 port = refusedPort();
        SshConfig config = sshServerConfig(m_server);
        // With shell off, the session carries only the forwards.
        config.shell = false;
        config.forwards = {forward(PortForward::Local, QStringLiteral("%1:127.0.0.1:%2").arg(port).arg(echo.serverPort()))};
        // Counting before the run keeps sessions from earlier tests out of the comparison.
        const int sessionsBefore = int(m_server.log().count(QStringLiteral("Starting session: shell")));
        WorkerRun run(config);
        QTRY_COMPARE_WITH_TIMEOUT(run.state(0), ForwardStatus::Listening, 20000);
        QTcpSocket client;
        QByteArray echoed;
        connect(&client, &QTcpSocket::readyRead, &client, [&] { echoed += client.readAll(); });
        client.connectToHost(QHostAddress::LocalHost, port);
        client.write("no shell needed");
        QTRY_COMPARE_WITH_TIMEOUT(echoed, QByteArray("no shell needed"), 20000);
        QVERIFY(run.connected);
        // The server's log shows no new shell session for this connection.
        QCOMPARE(int(m_server.log().count(QStringLiteral("Starting session: shell"))), sessionsBefore);
    }

private:
    SshServer m_server;
};

VELMO_TEST_MAIN(TestPortForward)
#include "tst_portforward.moc"
