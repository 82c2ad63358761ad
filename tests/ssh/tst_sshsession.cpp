/*
 * Tests the SSH session and its known-hosts store against real local OpenSSH servers and OpenSSH's
 * own tools (ssh, ssh-keyscan, ssh-keygen, ssh-agent). The helpers at the top read and write the
 * known_hosts file under the test home. They answer the host-key question through queued signals,
 * the way an event loop would, and drive nonblocking reads and writes by polling the session's
 * socket under deadlines. init() deletes ~/.ssh and the agent variable before every test function.
 * A typical test then starts the server it needs, builds a config, opens a session and checks the
 * prompts, spied signals, failure text and file contents. ThreadedOpen runs open() on a thread of
 * its own, so the test thread can stop it, and some tests read the session's close state and
 * channel fields directly.
 */
#include "KnownHosts.h"
#include "SshServer.h"
#include "SshServerSession.h"
#include "SshSession.h"
#include "TestMain.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QThread>

#include <poll.h>

#include <atomic>
#include <functional>

namespace {

// How answerWith replies to hostKeyUnknown. Once and Save accept. None and Reject both emit
// hostKeyRejected, so a question the test did not expect ends the open.
enum class Answer { None, Once, Save, Reject };

QString knownHostsFile()
{
    // init() deletes the whole ~/.ssh folder before each test, so this file starts out missing
    // unless a test writes it.
    return QDir::homePath() + QStringLiteral("/.ssh/known_hosts");
}

QByteArray fileContents(const QString &path)
{
    QFile f(path);
    // A missing file and an unreadable one both give an empty array, so callers cannot tell them
    // from an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &data)
{
    // The parent folder is created first because init() removed ~/.ssh. A QVERIFY or QCOMPARE that
    // fails here returns only from this helper; the test records the failure, but its code after
    // the call still runs.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(data), data.size());
}

// Read and write for the owner only, in the form QFile::permissions reports for a 0600 file owned
// by the current user; known_hosts must end up with exactly this.
const QFile::Permissions kPrivateFile = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
// The same plus execute for the owner, the 0700 mode expected of the ~/.ssh folder.
const QFile::Permissions kPrivateFolder = kPrivateFile | QFile::ExeOwner | QFile::ExeUser;

// A fixed ed25519 public key and a second one, for the rules that need no server.
QByteArray testKeyLine()
{
    // A full "type base64" line, used as the key the host presents in the checks that run without
    // a server.
    return "ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIMYaGvjAuoBormFRxqn2abQX5mXYNjIKqW2tmJT6G7PI";
}

QByteArray testKeyBlob()
{
    // Splits on the space and decodes only the second field, giving the raw key blob that
    // KnownHosts::check and KnownHosts::add take.
    return QByteArray::fromBase64(testKeyLine().split(' ').at(1));
}

QByteArray otherPublicKey()
{
    // Only the base64 field, with no type prefix; callers prepend "ssh-ed25519 " to build a line
    // for the same key type with a key that does not match.
    return "AAAAC3NzaC1lZDI1NTE5AAAAIBEwWtUBE7IyFdi8N7ci+UG5n3O/axgsMAixE1e3zk8l";
}

// The test key in the "host sha256hex" lines of earlier versions.
QByteArray legacyFingerprint()
{
    // Lower-case hex of SHA-256 over the blob, 64 characters; legacyLineRules builds its rows from
    // it, and its "other fingerprint" of 64 'b' characters has the same length.
    return QCryptographicHash::hash(testKeyBlob(), QCryptographicHash::Sha256).toHex();
}

KnownHosts::Status statusOf(const QString &host, int port)
{
    // A fresh libssh2 session that never connects, used only as the handle KnownHosts::check
    // needs; it is freed before returning, so each call reads the file anew.
    LIBSSH2_SESSION *session = libssh2_session_init();
    const KnownHosts::Status status = KnownHosts::check(session, host, port, testKeyBlob(), LIBSSH2_HOSTKEY_TYPE_ED25519);
    libssh2_session_free(session);
    return status;
}

// The lines as `ssh-keygen -H` hashes their host names; empty on failure.
QByteArray hashedByOpenSsh(const QByteArray &lines)
{
    // The process id in the name keeps two test runs on one machine from sharing the scratch file.
    const QString path = QDir::tempPath() + QStringLiteral("/velmo-hash-") + QString::number(QCoreApplication::applicationPid());
    writeFile(path, lines);
    QProcess hash;
    // ssh-keygen -H rewrites the file in place, hashing each host name, and keeps the unhashed
    // file as path.old; both are removed below.
    hash.start(QStringLiteral("ssh-keygen"), {QStringLiteral("-H"), QStringLiteral("-f"), path});
    // A run that times out after 10 s, crashes or exits non-zero counts as failure, and the caller
    // then gets an empty array, not a half-written file.
    const bool ok = hash.waitForFinished(10000) && hash.exitStatus() == QProcess::NormalExit && hash.exitCode() == 0;
    // The file is read and both copies removed even on failure, so no scratch file stays behind;
    // the contents are returned only when ok.
    const QByteArray hashed = fileContents(path);
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".old"));
    return ok ? hashed : QByteArray();
}

// What `ssh-keyscan` writes for the server, hashed by `ssh-keygen -H` if asked.
QByteArray keyscan(const SshServer &server, bool hashed)
{
    QProcess scan;
    // Asks only for the ed25519 key on the server's port; for a port other than 22 ssh-keyscan
    // writes the host as [host]:port, which is what the tests that feed its output depend on.
    scan.start(QStringLiteral("ssh-keyscan"), {QStringLiteral("-t"), QStringLiteral("ed25519"), QStringLiteral("-p"),
                                               QString::number(server.port()), SshServer::host()});
    // A timeout of 20 s or a non-zero exit gives an empty result, so the known_hosts written from
    // it holds no entry for the server.
    if (!scan.waitForFinished(20000) || scan.exitCode() != 0)
        return {};
    const QByteArray line = scan.readAllStandardOutput();
    return hashed ? hashedByOpenSsh(line) : line;
}

// A real ssh-agent holding the key, announced through SSH_AUTH_SOCK until it is unset.
std::unique_ptr<QProcess> startAgent(const QString &keyPath)
{
    // The socket path is unique per process, and an old socket is removed first, so the existence
    // wait below can only be satisfied by the agent started here.
    const QString socket = QDir::tempPath() + QStringLiteral("/velmo-agent-") + QString::number(QCoreApplication::applicationPid());
    QFile::remove(socket);
    auto agent = std::make_unique<QProcess>();
    // -D keeps the agent in the foreground, so this QProcess owns it and kill() ends it; -a binds
    // it to the chosen socket path.
    agent->start(QStringLiteral("ssh-agent"), {QStringLiteral("-D"), QStringLiteral("-a"), socket});
    // Each of the two waits may take up to 10 s: first for the process to start, then for its
    // socket to appear on disk.
    if (!agent->waitForStarted(10000) || !QTest::qWaitFor([&] { return QFile::exists(socket); }, 10000))
        return nullptr;
    // Set for this whole process, so both ssh-add below and the session under test find the agent;
    // it stays set until loginMethods or the next init() clears it.
    qputenv("SSH_AUTH_SOCK", QFile::encodeName(socket));
    QProcess add;
    add.start(QStringLiteral("ssh-add"), {keyPath});
    // A failure to load the key also returns null, and the QProcess for the agent is then
    // destroyed with the unique_ptr.
    if (!add.waitForFinished(10000) || add.exitCode() != 0)
        return nullptr;
    return agent;
}

// Answers the host-key question the way the main window does: later, from the event loop.
void answerWith(SshSession &session, Answer answer)
{
    // The queued connection delivers the answer later from the event loop, never inside the emit,
    // so open() must be running an event loop while it waits. The session is also the connection's
    // context, so the connection goes away with it and the captured reference cannot outlive it.
    QObject::connect(
        &session, &SshSession::hostKeyUnknown, &session,
        [&session, answer] {
            switch (answer) {
            case Answer::Once:
                emit session.hostKeyAcceptedOnce();
                break;
            case Answer::Save:
                emit session.hostKeyAcceptedSave();
                break;
            case Answer::Reject:
            case Answer::None:
                emit session.hostKeyRejected();
                break;
            }
        },
        Qt::QueuedConnection);
}

bool waitForSocket(const SshSession &session, short events)
{
    // Waits at most 100 ms. A timeout (poll returns 0) also yields true; only a poll error yields
    // false, so callers use this as a bounded pause and rely on their own deadlines to stop.
    pollfd p{session.socketFd(), events, 0};
    return ::poll(&p, 1, 100) >= 0;
}

// Collects output until it contains needle, the deadline passes, or read() returns 0 or an error
// other than EAGAIN. What was seen so far is returned in every case, so callers must check for the
// needle themselves.
QByteArray readUntil(SshSession &session, const QByteArray &needle, int timeoutMs = 15000)
{
    QByteArray seen;
    // Each read takes at most 8 KiB; larger output comes in over several turns of the loop.
    char buffer[8192];
    QDeadlineTimer deadline(timeoutMs);
    while (!seen.contains(needle) && !deadline.hasExpired()) {
        const qint64 n = session.read(buffer, sizeof buffer);
        if (n > 0) {
            seen.append(buffer, n);
            // After a successful read the loop reads again at once without polling, since libssh2
            // may already hold more decrypted data than the socket shows.
            continue;
        }
        // Zero means end of data and any other negative value is an error; either one ends the
        // loop with what was collected.
        if (n != LIBSSH2_ERROR_EAGAIN)
            break;
        // EAGAIN: nothing buffered yet, so wait briefly for the socket to become readable before
        // trying again.
        waitForSocket(session, POLLIN);
    }
    return seen;
}

// data is taken by value so the sent prefix can be cut off without touching the caller's array.
bool writeAll(SshSession &session, QByteArray data)
{
    QDeadlineTimer deadline(15000);
    while (!data.isEmpty() && !deadline.hasExpired()) {
        const qint64 n = session.write(data.constData(), data.size());
        // Partial writes are normal: with 100 bytes pending and 60 accepted, 60 are removed and
        // the next turn sends the remaining 40. A return of 0 falls through to the last branch and
        // counts as failure.
        if (n > 0)
            data.remove(0, n);
        else if (n == LIBSSH2_ERROR_EAGAIN)
            waitForSocket(session, POLLOUT);
        else
            return false;
    }
    // True only when every byte was accepted before the 15 s deadline ran out.
    return data.isEmpty();
}

// Runs open() on a thread of its own, as the SSH worker does; the session lives and dies
// there. requestStop() may come from the test thread at any time.
class ThreadedOpen : public QObject
{
    Q_OBJECT
public:
    explicit ThreadedOpen(const SshConfig &config)
    {
        // The config is captured by value because the lambda runs on the new thread after the
        // constructor returns. The session is built, opened and destroyed inside the thread body,
        // so it never crosses threads.
        m_thread.reset(QThread::create([this, config] {
            SshSession session(config);
            // hostKeyUnknown is forwarded, queued, to this object in the test thread and is never
            // answered here, so an untrusted key keeps open() waiting until requestStop() arrives.
            connect(&session, &SshSession::hostKeyUnknown, this, &ThreadedOpen::hostKeyAsked,
                    Qt::QueuedConnection);
            {
                // The pointer is published under the mutex, so requestStop() on the test thread
                // sees either null or a session that is still alive.
                QMutexLocker locker(&m_mutex);
                m_session = &session;
            }
            // Blocks for the whole connection attempt; a stop request or a failure makes it return
            // false.
            const bool ok = session.open();
            {
                // The pointer is cleared before the session goes out of scope, and the failure
                // text is copied out under the same lock, so failure() never reads a destroyed
                // session.
                QMutexLocker locker(&m_mutex);
                m_session = nullptr;
                m_failure = session.failureText();
            }
            // Written last, after the failure text is stored; it stays -1 while open() is still
            // running.
            m_result = ok ? 1 : 0;
        }));
        // The thread starts at once, so the attempt is already under way when the constructor
        // returns.
        m_thread->start();
    }
    ~ThreadedOpen() override
    {
        requestStop(); // a test that failed early must not hang here
        // The thread is joined before any member is destroyed, because its body still uses
        // m_mutex, m_session and this.
        m_thread->wait();
    }

    // Does nothing when the thread has not yet published its session, or when open() has already
    // returned and cleared the pointer.
    void requestStop()
    {
        QMutexLocker locker(&m_mutex);
        if (m_session)
            m_session->requestStop();
    }
    bool isFinished() const { return m_thread->isFinished(); }
    // -1 while open() runs, 1 after it succeeded, 0 after it failed.
    int result() const { return m_result.load(); }
    // Empty until open() has returned; the copy is taken under the mutex the worker uses to store
    // it.
    QString failure()
    {
        QMutexLocker locker(&m_mutex);
        return m_failure;
    }

signals:
    // Emitted in the test thread, through the queued connection, each time the session on the
    // worker thread asks about its host key.
    void hostKeyAsked();

private:
    std::unique_ptr<QThread> m_thread;
    QMutex m_mutex;
    QString m_failure;
    SshSession *m_session = nullptr;
    // Atomic because the worker writes it and the test thread polls it without taking the mutex.
    std::atomic_int m_result{-1};
};

} // namespace

// These declarations let the enums serve as data columns for QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(KnownHosts::Status)
Q_DECLARE_METATYPE(SshServer::Auth)

class TestSshSession : public QObject
{
    Q_OBJECT

    SshServer m_server;
    // Three servers shared by all tests: the default one, one that accepts only public keys and
    // one that accepts only keyboard-interactive logins. Each test starts the one it uses with the
    // start macro.
    SshServer m_keyServer{SshServer::Auth::PublicKeyOnly};
    SshServer m_kbdintServer{SshServer::Auth::KeyboardInteractiveOnly};

    // Writes the server's key under its loopback address, so that opens do not ask.
    void trust(const SshServer &server)
    {
        // A failing QVERIFY here returns only from trust(), not from the test that called it.
        QVERIFY(server.trustHostKey());
    }

private slots:
    // Runs once before the first test. In sshd_config a leading '-' removes the listed algorithms
    // from the server's default set, so the key server refuses SHA-1 RSA signatures.
    void initTestCase()
    {
        // RSA logins must sign with SHA-2, whatever the server version's default.
        m_keyServer.setExtraConfig({QStringLiteral("PubkeyAcceptedAlgorithms -ssh-rsa,ssh-rsa-cert-v01@openssh.com")});
    }

    // Runs before every test function. Removing ~/.ssh drops known_hosts, copied default keys and
    // anything else saved in it, and unsetting SSH_AUTH_SOCK drops any agent, so no test inherits
    // trust or keys from one before it.
    void init()
    {
        QDir(QDir::homePath() + QStringLiteral("/.ssh")).removeRecursively();
        qunsetenv("SSH_AUTH_SOCK");
    }

    // Each row sets which server and login method to use and how the key, the saved secrets, the
    // typed answers and the agent are given. Each prompt is recorded as its kind, with " retry"
    // appended when the session marks it as a second try.
    void loginMethods_data()
    {
        using Auth = SshServer::Auth;
        using Key = SshServer::ClientKey;
        QTest::addColumn<Auth>("server");
        QTest::addColumn<int>("method");
        // SshServer::ClientKey: the key file, the default key of its type or the one the agent holds;
        // -1 for none, -2 for a key the server does not know
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("passphrase");
        QTest::addColumn<QStringList>("answers"); // typed into the prompts, in order; none left: cancel
        QTest::addColumn<bool>("agent");
        QTest::addColumn<QString>("expected"); // empty: logs in; else a part of the failure text
        QTest::addColumn<QStringList>("prompts"); // kind and retry flag of each question asked

        // Auth methods travel as int because the column type is int; loginMethods casts them back
        // with SshAuthMethod(method).
        const int keyFile = int(SshAuthMethod::KeyFile);
        const int automatic = int(SshAuthMethod::Automatic);
        const int password = int(SshAuthMethod::Password);
        // The password and key passphrase the test servers accept; rows that should fail use
        // "wrong" in their place.
        const QString pw = SshServer::password();
        const QString pass = SshServer::keyPassphrase();
        QTest::newRow("ed25519 key") << Auth::PublicKeyOnly << keyFile << int(Key::Ed25519) << QString() << QString()
                                     << QStringList() << false << QString() << QStringList();
        QTest::newRow("ecdsa PEM key") << Auth::PublicKeyOnly << keyFile << int(Key::Ecdsa) << QString() << QString()
                                       << QStringList() << false << QString() << QStringList();
        QTest::newRow("rsa key") << Auth::PublicKeyOnly << keyFile << int(Key::Rsa) << QString() << QString()
                                 << QStringList() << false << QString() << QStringList();
        QTest::newRow("rsa PEM key") << Auth::PublicKeyOnly << keyFile << int(Key::RsaPem) << QString() << QString()
                                     << QStringList() << false << QString() << QStringList();
        QTest::newRow("encrypted key, saved passphrase")
            << Auth::PublicKeyOnly << keyFile << int(Key::Ed25519Encrypted) << QString() << pass << QStringList()
            << false << QString() << QStringList();
        QTest::newRow("encrypted PEM key, passphrase asked")
            << Auth::PublicKeyOnly << keyFile << int(Key::RsaPemEncrypted) << QString() << QString()
            << QStringList{pass} << false << QString() << QStringList{QStringLiteral("passphrase")};
        // The saved passphrase "wrong" fails without a question, so the only prompt is a retry,
        // answered with the right passphrase, and secretConfirmed then carries that answer.
        QTest::newRow("encrypted key, wrong passphrase, then the right one")
            << Auth::PublicKeyOnly << keyFile << int(Key::Ed25519Encrypted) << QString() << QStringLiteral("wrong")
            << QStringList{pass} << false << QString() << QStringList{QStringLiteral("passphrase retry")};
        // No saved passphrase: the first prompt is answered "wrong", the retry finds no answers
        // left and is cancelled, so login fails with the passphrase error text.
        QTest::newRow("encrypted key, wrong passphrase")
            << Auth::PublicKeyOnly << keyFile << int(Key::RsaPemEncrypted) << QString() << QString()
            << QStringList{QStringLiteral("wrong")} << false << QStringLiteral("密码短语错误")
            << QStringList{QStringLiteral("passphrase"), QStringLiteral("passphrase retry")};
        // -2 makes loginMethods offer the server's own host key as the client key; the account
        // does not trust it.
        QTest::newRow("key rejected") << Auth::PublicKeyOnly << keyFile << -2 << QString() << QString() << QStringList()
                                      << false << QStringLiteral("密钥被拒绝") << QStringList();
        QTest::newRow("agent, rsa key") << Auth::PublicKeyOnly << automatic << int(Key::Rsa) << QString() << QString()
                                        << QStringList() << true << QString() << QStringList();
        QTest::newRow("agent, rsa PEM key") << Auth::PublicKeyOnly << automatic << int(Key::RsaPem) << QString()
                                            << QString() << QStringList() << true << QString() << QStringList();
        QTest::newRow("agent, ed25519 key") << Auth::PublicKeyOnly << automatic << int(Key::Ed25519) << QString()
                                            << QString() << QStringList() << true << QString() << QStringList();
        QTest::newRow("automatic, default key") << Auth::PublicKeyOnly << automatic << int(Key::Ed25519) << QString()
                                                << QString() << QStringList() << false << QString() << QStringList();
        QTest::newRow("automatic, default rsa key") << Auth::PublicKeyOnly << automatic << int(Key::Rsa) << QString()
                                                    << QString() << QStringList() << false << QString() << QStringList();
        // Automatic against the public-key-only server with no agent and no default key; the saved
        // password is of no use there, and the failure text names the agent step.
        QTest::newRow("automatic, no agent, no key")
            << Auth::PublicKeyOnly << automatic << -1 << pw << QString() << QStringList() << false
            << QStringLiteral("agent (没有代理)") << QStringList();
        // The Password method answers the server's keyboard-interactive question with the saved
        // password, so no prompt reaches the user.
        QTest::newRow("keyboard-interactive, saved password")
            << Auth::KeyboardInteractiveOnly << password << -1 << pw << QString() << QStringList() << false
            << QString() << QStringList();
        // Automatic has no saved password, so the server's keyboard-interactive question reaches
        // the user as a prompt and is answered from the list.
        QTest::newRow("keyboard-interactive, answer typed")
            << Auth::KeyboardInteractiveOnly << automatic << -1 << QString() << QString() << QStringList{pw} << false
            << QString() << QStringList{QStringLiteral("keyboard-interactive")};
        QTest::newRow("keyboard-interactive, saved password rejected, another typed")
            << Auth::KeyboardInteractiveOnly << password << -1 << QStringLiteral("wrong") << QString()
            << QStringList{pw} << false << QString() << QStringList{QStringLiteral("password retry")};
        QTest::newRow("password") << Auth::Password << password << -1 << pw << QString() << QStringList() << false
                                  << QString() << QStringList();
        QTest::newRow("password rejected, another typed")
            << Auth::Password << password << -1 << QStringLiteral("wrong") << QString() << QStringList{pw} << false
            << QString() << QStringList{QStringLiteral("password retry")};
        QTest::newRow("password rejected, question cancelled")
            << Auth::Password << password << -1 << QStringLiteral("wrong") << QString() << QStringList() << false
            << QStringLiteral("password (密码错误)") << QStringList{QStringLiteral("password retry")};
        // Only a password is configured, but the server accepts only publickey, so nothing is
        // tried and the failure text lists what the server accepts.
        QTest::newRow("nothing acceptable") << Auth::PublicKeyOnly << password << -1 << pw << QString()
                                            << QStringList() << false << QStringLiteral("服务器接受：publickey；已尝试：无")
                                            << QStringList();
    }

    void loginMethods()
    {
        QFETCH(SshServer::Auth, server);
        QFETCH(int, method);
        QFETCH(int, key);
        QFETCH(QString, password);
        QFETCH(QString, passphrase);
        QFETCH(QStringList, answers);
        QFETCH(bool, agent);
        QFETCH(QString, expected);
        QFETCH(QStringList, prompts);
        // Rows on the password server are skipped when SshServer::passwordLogin() is false.
        if (server == SshServer::Auth::Password && !SshServer::passwordLogin())
            QSKIP("password logins need the server run as root");
        // Picks the server instance that matches the row's Auth value.
        SshServer &peer = server == SshServer::Auth::PublicKeyOnly ? m_keyServer
            : server == SshServer::Auth::KeyboardInteractiveOnly   ? m_kbdintServer
                                                                   : m_server;
        VELMO_START_SSH_SERVER(peer);
        // The host key is trusted up front and no answerWith is connected, so these rows never
        // stop at the host-key question.
        QVERIFY(peer.trustHostKey());

        SshConfig config = sshServerConfig(peer);
        config.auth = SshAuthMethod(method);
        config.password = password;
        config.passphrase = passphrase;
        // interactive lets the session emit prompt; with it set, each question goes through the
        // handler below.
        config.interactive = true;
        // Cleared so that only the branches below decide whether a key file is configured.
        config.keyFile.clear();
        // A client key path only for non-negative key values; -1 and -2 leave it empty.
        const QString keyPath = key >= 0 ? peer.clientKeyPath(SshServer::ClientKey(key)) : QString();
        std::unique_ptr<QProcess> agentProcess;
        // The order matters: -2 wins over everything, an agent row hands its key to ssh-add, a
        // KeyFile row points the config at the key, and any other row with a key copies it into
        // ~/.ssh under its own file name as a default key for Automatic to find.
        if (key == -2) {
            config.keyFile = peer.hostKeyPath(); // a key, but not one the account trusts
        } else if (agent) {
            agentProcess = startAgent(keyPath);
            QVERIFY(agentProcess);
        } else if (key >= 0 && config.auth == SshAuthMethod::KeyFile) {
            config.keyFile = keyPath;
        } else if (key >= 0) {
            // id_ed25519, id_ecdsa or id_rsa: one of the default keys
            QVERIFY(QFile::copy(keyPath, QDir::homePath() + QStringLiteral("/.ssh/") + QFileInfo(keyPath).fileName()));
        }

        SshSession session(config);
        QStringList asked;
        QStringList pending = answers;
        // Queued, so the answer reaches the session from the event loop, as a real dialog's would.
        // The answers list is consumed front to back, and an empty list means the user cancelled.
        connect(&session, &SshSession::prompt, &session, [&](const SshPrompt &prompt) {
            // Indexed by prompt.kind, so the order of these names must follow the numeric values
            // of the prompt kinds.
            static const char *const kinds[] = {"password", "passphrase", "keyboard-interactive"};
            asked.append(QLatin1String(kinds[prompt.kind]) + (prompt.retry ? QStringLiteral(" retry") : QString()));
            // The test server's keyboard-interactive question has exactly one field, mentions
            // Password and must not echo the answer.
            if (prompt.kind == SshPrompt::KeyboardInteractive) {
                QCOMPARE(prompt.texts.size(), 1);
                QVERIFY2(prompt.texts.first().contains(QStringLiteral("Password")), qPrintable(prompt.texts.first()));
                QCOMPARE(prompt.echo, QList<bool>{false});
            }
            if (pending.isEmpty())
                emit session.promptCancelled();
            else
                emit session.promptAnswered({pending.takeFirst()}, true);
        }, Qt::QueuedConnection);
        // Argument 1 of each secretConfirmed emission is the secret that worked.
        QSignalSpy confirmed(&session, &SshSession::secretConfirmed);
        // Failing rows expect the session's warning from the auth step, so it does not show up as
        // unexpected output.
        if (!expected.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("STEP 4 FAILED: auth")));
        // open(false) logs in without starting a shell; fingerprintMatchesSshKeygen shows such a
        // session is ready but has no channel.
        const bool opened = session.open(false);
        // The agent is stopped and its variable cleared right after open(), before any check below
        // can return early.
        if (agentProcess) {
            qunsetenv("SSH_AUTH_SOCK");
            agentProcess->kill();
            agentProcess->waitForFinished(5000);
        }
        // Every question asked must match the row in kind, in retry flag and in order.
        QCOMPARE(asked, prompts);
        if (expected.isEmpty()) {
            // On success secretConfirmed fires once when answers were typed, carrying the last
            // one, and not at all when nothing was typed; in "password rejected, another typed"
            // that is the one good password.
            QVERIFY2(opened, qPrintable(session.failureText()));
            QVERIFY(session.failureText().isEmpty());
            // What the user typed and asked to keep is handed back once it worked.
            QCOMPARE(confirmed.count(), answers.isEmpty() ? 0 : 1);
            if (!answers.isEmpty())
                QCOMPARE(confirmed.at(0).at(1).toString(), answers.last());
        } else {
            // On failure the text only has to contain the row's fragment, and a secret that never
            // worked is never confirmed.
            QVERIFY(!opened);
            QVERIFY2(session.failureText().contains(expected), qPrintable(session.failureText()));
            QCOMPARE(confirmed.count(), 0);
        }
    }

    void connectFailuresSayWhy_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("expected");
        // The refused text continues with the port number, so it is compared as a prefix.
        QTest::newRow("refused") << QStringLiteral("127.0.0.1") << QStringLiteral("连接被拒绝：127.0.0.1:");
        // .invalid is a reserved top-level domain that never resolves, so name lookup fails before
        // any connection is tried.
        QTest::newRow("host not found") << QStringLiteral("no-such-host.invalid") << QStringLiteral("找不到主机：no-such-host.invalid");
    }

    void connectFailuresSayWhy()
    {
        QFETCH(QString, host);
        QFETCH(QString, expected);
        SshConfig config;
        config.host = host;
        // The same port serves both rows; for the unresolvable name it is never reached.
        config.port = refusedPort();
        // Both failing rows print a socket warning and one for step 1, and both are expected here.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("\\[socket\\] error")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("STEP 1 FAILED")));
        SshSession session(config);
        QVERIFY(!session.open(false));
        // startsWith allows for the port and anything else the session adds after the expected
        // part.
        QVERIFY2(session.failureText().startsWith(expected), qPrintable(session.failureText()));
    }


    void shellRunsCommands()
    {
        // The host key is trusted and Reject is wired, so an unexpected question would make open()
        // fail.
        VELMO_START_SSH_SERVER(m_server);
        trust(m_server);
        SshSession session(sshServerConfig(m_server));
        QSignalSpy asked(&session, &SshSession::hostKeyUnknown);
        QSignalSpy ready(&session, &SshSession::shellReady);
        answerWith(session, Answer::Reject);
        // Plain open() also starts the shell: shellReady fires once and the session has a channel
        // and a socket.
        QVERIFY(session.open());
        QCOMPARE(asked.count(), 0);
        QCOMPARE(ready.count(), 1);
        QVERIFY(session.isReady());
        QVERIFY(session.hasChannel());
        QVERIFY(session.socketFd() >= 0);

        // Waits for the test shell's "$ " prompt before typing, so the command is not sent while
        // the shell is still starting.
        QVERIFY(readUntil(session, "$ ").endsWith("$ "));
        // The shell prints $TERM, which shows the terminal type the session asked for when it
        // requested its pseudo-terminal.
        QVERIFY(writeAll(session, "echo \"T=$TERM\"\n"));
        const QByteArray out = readUntil(session, "T=xterm-256color\r\n");
        // The pseudo-terminal echoes the typed line and ends output lines with "\r\n"; the needle
        // contains no '$', so only the shell's output matches it and not the echo.
        QVERIFY2(out.contains("echo \"T=$TERM\""), out.constData()); // the echo of the command
        QVERIFY2(out.contains("T=xterm-256color\r\n"), out.constData());
    }

    // A keystroke is a small write: it must not wait for the acknowledgement of the one before.
    void socketSendsSmallWritesAtOnce()
    {
        VELMO_START_SSH_SERVER(m_server);
        trust(m_server);
        // The server keeps one entry per accepted connection: none before the open, and after it
        // exactly one, which must be true.
        QCOMPARE(m_server.connectionsNoDelay(), QList<bool>());
        SshSession session(sshServerConfig(m_server));
        answerWith(session, Answer::Reject);
        QVERIFY(session.open());
        QCOMPARE(m_server.connectionsNoDelay(), QList<bool>{true});
    }

    // libssh2 would take its own portable ChaCha20 first; AES-GCM goes through OpenSSL, the middle
    // of each packet in one call. Output of many packets arrives whole.
    void bulkOutputOverAesGcm()
    {
        VELMO_START_SSH_SERVER(m_server);
        trust(m_server);
        SshSession session(sshServerConfig(m_server));
        answerWith(session, Answer::Reject);
        QVERIFY(session.open());
        // Both directions, client to server and server to client, must have negotiated an AES-GCM
        // cipher.
        for (const int direction : {LIBSSH2_METHOD_CRYPT_CS, LIBSSH2_METHOD_CRYPT_SC}) {
            const QByteArray cipher = libssh2_session_methods(session.rawSession(), direction);
            QVERIFY2(cipher.endsWith("-gcm@openssh.com"), cipher.constData());
        }
        QVERIFY(readUntil(session, "$ ").endsWith("$ "));
        QByteArray expected;
        // Builds the exact output of seq 1 40000 with terminal line endings: 9×3 + 90×4 + 900×5 +
        // 9000×6 + 30001×7 = 268894 bytes.
        for (int i = 1; i <= 40000; ++i)
            expected += QByteArray::number(i) + "\r\n";
        QVERIFY(writeAll(session, "seq 1 40000; echo end-of-list\n"));
        const QByteArray out = readUntil(session, "\nend-of-list\r\n");
        QVERIFY(out.contains("\nend-of-list\r\n"));
        const qsizetype start = out.indexOf("\r" + expected.left(20));
        QVERIFY2(start >= 0, out.left(300).constData());
        // start + 1 skips the anchoring "\r"; all 268894 bytes must match, so one lost or
        // reordered packet fails the test.
        QCOMPARE(out.mid(start + 1, expected.size()), expected);
    }

    void ptySize_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QByteArray>("expected");
        // Zero columns means no resize before opening; the pseudo-terminal is then 80 by 24. stty
        // size prints rows before columns, hence "24 80" and, for 132 by 43, "43 132".
        QTest::newRow("default") << 0 << 0 << QByteArray("S=24 80");
        QTest::newRow("resized before open") << 132 << 43 << QByteArray("S=43 132");
    }

    void ptySize()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QByteArray, expected);
        VELMO_START_SSH_SERVER(m_server);
        trust(m_server);
        SshSession session(sshServerConfig(m_server));
        // Without a channel resizePty stores the size and returns -1; open() then requests the
        // pseudo-terminal at that size.
        if (columns > 0)
            QCOMPARE(session.resizePty(columns, rows), -1); // no channel yet: stored only
        QVERIFY(session.open());
        QVERIFY(writeAll(session, "echo \"S=$(stty size)\"\n"));
        QVERIFY(readUntil(session, expected + "\r\n").contains(expected + "\r\n"));

        // A window change on the running channel reaches the pseudo-terminal.
        int rc = LIBSSH2_ERROR_EAGAIN;
        // On a live channel the window-change request may return EAGAIN, so it is retried for up
        // to 10 s until it returns 0.
        QDeadlineTimer deadline(10000);
        while ((rc = session.resizePty(100, 30)) == LIBSSH2_ERROR_EAGAIN && !deadline.hasExpired())
            waitForSocket(session, POLLOUT);
        QCOMPARE(rc, 0);
        QVERIFY(writeAll(session, "echo \"S=$(stty size)\"\n"));
        QVERIFY(readUntil(session, "S=30 100\r\n").contains("S=30 100\r\n"));
    }

    void openFailsAtItsStep_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("wrong password") << QStringLiteral("wrong password");
        QTest::newRow("refused port") << QStringLiteral("refused port");
        QTest::newRow("public key only server") << QStringLiteral("public key only");
        QTest::newRow("terminal refused") << QStringLiteral("no terminal");
    }

    // Each row breaks the open at a different step, and the step number appears in the expected
    // warning. keyOnly and noTerminal are built in every row but started only in their own.
    void openFailsAtItsStep()
    {
        QFETCH(QString, failure);
        VELMO_START_SSH_SERVER(m_server);
        SshServer keyOnly(SshServer::Auth::PublicKeyOnly);
        SshServer noTerminal;
        noTerminal.setExtraConfig({QStringLiteral("PermitTTY no")});
        SshServer *server = &m_server;
        SshConfig config = sshServerConfig(m_server);
        // Only a wrong password, on the server that accepts passwords and with its key trusted, so
        // the failure comes from the auth step.
        if (failure == QLatin1String("wrong password")) {
            if (!SshServer::passwordLogin())
                QSKIP("password logins need the server run as root");
            trust(m_server);
            config.password = QStringLiteral("not-the-password");
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("STEP 4 FAILED: auth")));
        } else if (failure == QLatin1String("refused port")) {
            // Nothing listens on this port, so the connect is refused at step 1 and no server
            // counts an attempt.
            config.port = refusedPort();
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ConnectionRefusedError")));
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("STEP 1 FAILED: socket connect timeout \"Connection refused\"")));
        } else if (failure == QLatin1String("no terminal")) {
            // The shell's start is sent before the terminal's refusal comes back.
            VELMO_START_SSH_SERVER(noTerminal);
            // server tracks whichever instance this row connects to, so its password count is the
            // one compared below.
            server = &noTerminal;
            config = sshServerConfig(noTerminal);
            trust(noTerminal);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("STEP 5 FAILED: openShell")));
        } else {
            // The remaining row, "public key only", forces the Password method on a server that
            // refuses it, so login fails at the auth step without sending a password.
            VELMO_START_SSH_SERVER(keyOnly);
            server = &keyOnly;
            config = sshServerConfig(keyOnly);
            config.auth = SshAuthMethod::Password;
            trust(keyOnly);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("STEP 4 FAILED: auth")));
        }
        // Taken before the open, because the shared default server keeps counting across tests.
        const int attemptsBefore = server->passwordAttempts();
        SshSession session(config);
        QSignalSpy ready(&session, &SshSession::shellReady);
        answerWith(session, Answer::Reject);
        QVERIFY(!session.open());
        QCOMPARE(ready.count(), 0);
        QVERIFY(!session.isReady());
        // One password attempt for "wrong password", one for "no terminal" when password logins
        // work, since login succeeds before the terminal is refused, and none otherwise.
        const int expectedAttempts =
            failure == QLatin1String("wrong password") || (failure == QLatin1String("no terminal") && SshServer::passwordLogin())
            ? 1
            : 0;
        // QTRY retries for a few seconds, because the server may record the attempt after the
        // client's open() has already returned.
        QTRY_COMPARE(server->passwordAttempts() - attemptsBefore, expectedAttempts);
    }

    void fingerprintMatchesSshKeygen()
    {
        VELMO_START_SSH_SERVER(m_server);
        // The server's own fingerprint string, in the format ssh-keygen prints, which the session
        // must reproduce exactly.
        const QString oracle = m_server.hostKeyFingerprint();
        QVERIFY(oracle.startsWith(QStringLiteral("ED25519 key SHA256:")));
        SshSession session(sshServerConfig(m_server));
        QSignalSpy asked(&session, &SshSession::hostKeyUnknown);
        // No trust is written, so the question comes; accepting once lets the open finish.
        answerWith(session, Answer::Once);
        QVERIFY(session.open(false));
        QCOMPARE(asked.count(), 1);
        // Named with its port: one host may run servers with different keys.
        QCOMPARE(asked.at(0).at(0).toString(), QStringLiteral("%1:%2").arg(SshServer::host()).arg(m_server.port()));
        QCOMPARE(asked.at(0).at(1).toString(), oracle);
        QCOMPARE(asked.at(0).at(2).toBool(), false);
        QCOMPARE(session.hostKeyFingerprint(), oracle);
        QVERIFY(session.isReady());
        QVERIFY(!session.hasChannel());
    }

    void hostKeyAnswers_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("asksAgain");
        // Accepting once opens but saves nothing, so the next session asks again; saving opens and
        // keeps the next one silent; rejecting fails the open and saves nothing.
        QTest::newRow("accept once") << Answer::Once << true << false << true;
        QTest::newRow("trust and save") << Answer::Save << true << true << false;
        QTest::newRow("reject") << Answer::Reject << false << false << true;
    }

    void hostKeyAnswers()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, opens);
        QFETCH(bool, saved);
        QFETCH(bool, asksAgain);
        VELMO_START_SSH_SERVER(m_server);
        const int attemptsBefore = m_server.passwordAttempts();
        {
            SshSession session(sshServerConfig(m_server));
            QSignalSpy asked(&session, &SshSession::hostKeyUnknown);
            answerWith(session, answer);
            // A rejected key produces three warnings, all expected in this row.
            if (!opens) {
                QTest::ignoreMessage(QtWarningMsg, "[HOSTKEY] user REJECT host key");
                QTest::ignoreMessage(QtWarningMsg, "[HOSTKEY] verify FAILED (rejected by user)");
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("STEP 3 FAILED: handshake")));
            }
            QCOMPARE(session.open(false), opens);
            QCOMPARE(asked.count(), 1);
        }
        // A rejected key ends the connection before any password is sent.
        QTRY_COMPARE(m_server.passwordAttempts() - attemptsBefore, opens && SshServer::passwordLogin() ? 1 : 0);
        // Save must leave exactly one line, starting with "|1|" (hashed host name) and ending with
        // the server's key; OpenSSH must accept it, and the file and folder must be private.
        if (saved) {
            // One hashed OpenSSH entry that OpenSSH itself finds, in a private file and folder.
            const QByteArray saved = fileContents(knownHostsFile());
            QCOMPARE(saved.count('\n'), 1);
            QVERIFY2(saved.startsWith("|1|") && saved.endsWith(" " + m_server.publicHostKey() + "\n"), saved.constData());
            QVERIFY(m_server.knownHostsTrustKey());
            QCOMPARE(QFile::permissions(knownHostsFile()), kPrivateFile);
            QCOMPARE(QFile::permissions(QDir::homePath() + QStringLiteral("/.ssh")), kPrivateFolder);
        } else {
            // Accept-once and reject create neither the file nor the ~/.ssh folder.
            QVERIFY(!QFile::exists(knownHostsFile()));
            QVERIFY(!QDir(QDir::homePath() + QStringLiteral("/.ssh")).exists());
        }

        // A second session against the same server shows whether the answer lasted: it asks again
        // unless the key was saved.
        SshSession next(sshServerConfig(m_server));
        QSignalSpy askedAgain(&next, &SshSession::hostKeyUnknown);
        answerWith(next, Answer::Once);
        QVERIFY(next.open(false));
        QCOMPARE(askedAgain.count(), asksAgain ? 1 : 0);
    }

    void hostTextIsTheKey()
    {
        VELMO_START_SSH_SERVER(m_server);
        // trust() stores the key under the loopback address only, so reaching the same server as
        // "localhost" is a different entry.
        trust(m_server);
        // Same server, other name: asked again.
        SshSession byName(sshServerConfig(m_server, QStringLiteral("localhost")));
        QSignalSpy asked(&byName, &SshSession::hostKeyUnknown);
        answerWith(byName, Answer::Once);
        QVERIFY(byName.open(false));
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(0).toString(), QStringLiteral("localhost:%1").arg(m_server.port()));
    }

    void openSshEntriesAreTrusted_data()
    {
        QTest::addColumn<bool>("hashed");
        QTest::newRow("plain") << false;
        QTest::newRow("hashed") << true;
    }

    // Entries written by OpenSSH's own tools for the server's port let it in without a question.
    void openSshEntriesAreTrusted()
    {
        QFETCH(bool, hashed);
        VELMO_START_SSH_SERVER(m_server);
        // A comment and another host's line come first, to show that existing lines are read past
        // and left untouched.
        const QByteArray before = "# kept as it is\nother.example ssh-ed25519 " + otherPublicKey() + "\n";
        writeFile(knownHostsFile(), before + keyscan(m_server, hashed));
        const QByteArray file = fileContents(knownHostsFile());
        // Confirms keyscan and, for the hashed row, ssh-keygen -H actually ran; an empty keyscan
        // result would also fail the open below.
        QCOMPARE(file.contains("|1|"), hashed);

        SshSession session(sshServerConfig(m_server));
        QSignalSpy asked(&session, &SshSession::hostKeyUnknown);
        // Reject is wired, so any question would make the open fail; the entry written by
        // ssh-keyscan has to be enough.
        answerWith(session, Answer::Reject);
        QVERIFY(session.open(false));
        QCOMPARE(asked.count(), 0);
        // Trusting an existing entry must not rewrite the file at all.
        QCOMPARE(fileContents(knownHostsFile()), file);
    }

    void changedOpenSshKeyIsFlagged_data()
    {
        QTest::addColumn<bool>("hashed");
        QTest::newRow("plain") << false;
        QTest::newRow("hashed") << true;
    }

    void changedOpenSshKeyIsFlagged()
    {
        QFETCH(bool, hashed);
        // keyscan's line for this server gets its base64 key swapped for another one, so the same
        // name and port now list a different key; with hashing only the host field changes, so the
        // swap works in both rows.
        VELMO_START_SSH_SERVER(m_server);
        // The server's name listed with another key: what an interception looks like.
        const QByteArray other = keyscan(m_server, hashed).replace(m_server.publicHostKey().split(' ').at(1), otherPublicKey());
        // Layout: a comment, the mismatched entry, then another host's line.
        const QByteArray before = "# kept as it is\n" + other + "other.example ssh-ed25519 " + otherPublicKey() + "\n";
        writeFile(knownHostsFile(), before);

        SshSession session(sshServerConfig(m_server));
        QSignalSpy asked(&session, &SshSession::hostKeyUnknown);
        answerWith(session, Answer::Save);
        QVERIFY(session.open(false));
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(1).toString(), m_server.hostKeyFingerprint());
        // The third argument is true: the server's name was listed with a different key, not
        // simply missing.
        QCOMPARE(asked.at(0).at(2).toBool(), true);
        // The old key's line is gone, every other line stays as it was, the new entry follows
        // them, and the file as it was is kept beside it, as ssh-keygen -R does.
        const QByteArray after = fileContents(knownHostsFile());
        // The comment and the other host's line stay in order at the start: 2 newlines before, so
        // 3 after, the last being the new entry.
        const QByteArray kept = "# kept as it is\nother.example ssh-ed25519 " + otherPublicKey() + "\n";
        QVERIFY2(after.startsWith(kept), after.constData());
        QCOMPARE(after.count('\n'), kept.count('\n') + 1);
        QVERIFY(after.endsWith(" " + m_server.publicHostKey() + "\n"));
        // The .old file holds the file exactly as it was before the save.
        QCOMPARE(fileContents(knownHostsFile() + QStringLiteral(".old")), before);
        QCOMPARE(QFile::permissions(knownHostsFile()), kPrivateFile);
        QVERIFY(m_server.knownHostsTrustKey());
        // The saved entry must satisfy the next session without a question, with Reject wired as a
        // guard.
        SshSession next(sshServerConfig(m_server));
        QSignalSpy askedAgain(&next, &SshSession::hostKeyUnknown);
        answerWith(next, Answer::Reject);
        QVERIFY(next.open(false));
        QCOMPARE(askedAgain.count(), 0);
    }

    void openSshAcceptsSavedEntry_data()
    {
        // Each row gives the host text the program saves the key under and the name ssh is then
        // pointed at; only a matching name may let ssh in.
        QTest::addColumn<QString>("savedAs"); // the host text the program saved the key under; empty: nothing saved
        QTest::addColumn<QString>("sshTo");
        QTest::addColumn<bool>("accepted");
        const QString address = SshServer::host();
        const QString name = QStringLiteral("localhost");
        QTest::newRow("saved, reached by the same address") << address << address << true;
        QTest::newRow("saved under a name, reached by it") << name << name << true;
        // Passes only if the saved, hashed name matches the lower-case name ssh looks up.
        QTest::newRow("saved in capitals, reached in lower case") << name.toUpper() << name << true;
        QTest::newRow("saved under a name, reached by address") << name << address << false;
        QTest::newRow("nothing saved") << QString() << address << false;
    }

    // OpenSSH's own client, checking strictly, takes the hashed [host]:port entry the program saved.
    void openSshAcceptsSavedEntry()
    {
        QFETCH(QString, savedAs);
        QFETCH(QString, sshTo);
        QFETCH(bool, accepted);
        VELMO_START_SSH_SERVER(m_keyServer);
        // An empty file is written first, so the "nothing saved" row still hands ssh an existing
        // known-hosts file.
        writeFile(knownHostsFile(), QByteArray());
        // The key is saved by the program itself, through a session that logs in with the client
        // key and answers Save.
        if (!savedAs.isEmpty()) {
            SshConfig config = sshServerConfig(m_keyServer, savedAs);
            config.auth = SshAuthMethod::KeyFile;
            config.keyFile = m_keyServer.clientKeyPath();
            SshSession session(config);
            QSignalSpy asked(&session, &SshSession::hostKeyUnknown);
            answerWith(session, Answer::Save);
            QVERIFY(session.open(false));
            QCOMPARE(asked.count(), 1);
        }
        const QByteArray saved = fileContents(knownHostsFile());
        QCOMPARE(saved.count('\n'), savedAs.isEmpty() ? 0 : 1);
        // The saved line is hashed, so the host text must not appear in it in plain form.
        if (!savedAs.isEmpty())
            QVERIFY2(saved.startsWith("|1|") && !saved.contains(savedAs.toUtf8()), saved.constData());

        // Merged channels, so ssh's error message and the command's output are read together.
        QProcess ssh;
        ssh.setProcessChannelMode(QProcess::MergedChannels);
        // -F /dev/null ignores any user config; strict checking with BatchMode fails on an unknown
        // key instead of asking or adding it; only the given known-hosts file and identity are
        // used, and no agent.
        ssh.start(QStringLiteral("ssh"),
                  {QStringLiteral("-F"), QStringLiteral("/dev/null"), QStringLiteral("-o"),
                   QStringLiteral("StrictHostKeyChecking=yes"), QStringLiteral("-o"), QStringLiteral("BatchMode=yes"),
                   QStringLiteral("-o"), QStringLiteral("UserKnownHostsFile=") + knownHostsFile(), QStringLiteral("-o"),
                   QStringLiteral("GlobalKnownHostsFile=/dev/null"), QStringLiteral("-o"),
                   QStringLiteral("IdentitiesOnly=yes"), QStringLiteral("-o"), QStringLiteral("IdentityAgent=none"),
                   QStringLiteral("-i"), m_keyServer.clientKeyPath(), QStringLiteral("-p"),
                   QString::number(m_keyServer.port()), QStringLiteral("-l"), SshServer::user(), sshTo,
                   QStringLiteral("echo logged-in")});
        // A login can take a while, so up to 60 s are allowed.
        QVERIFY(ssh.waitForFinished(60000));
        const QByteArray output = ssh.readAll();
        if (accepted) {
            QVERIFY2(ssh.exitCode() == 0 && output.contains("logged-in"), output.constData());
        } else {
            // 255 is the status ssh itself exits with on its own errors, here the failed host key
            // check.
            QCOMPARE(ssh.exitCode(), 255);
            QVERIFY2(output.contains("Host key verification failed"), output.constData());
        }
        // Checking strictly, ssh leaves the file as it was.
        QCOMPARE(fileContents(knownHostsFile()), saved);
    }

    void entriesForPortAndName_data()
    {
        // Each row is known_hosts content, the port looked up for "web01", the status expected and
        // whether the names are hashed first.
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("port");
        QTest::addColumn<KnownHosts::Status>("status");
        QTest::addColumn<bool>("hashed"); // names hashed by ssh-keygen -H
        const QString key = QString::fromLatin1(testKeyLine());
        const QString other = QStringLiteral("ssh-ed25519 ") + QString::fromLatin1(otherPublicKey());
        const QString ecdsa = QStringLiteral("ecdsa-sha2-nistp256 AAAAE2VjZHNhLXNoYTItbmlzdHAyNTYAAAAIbmlzdHAyNTYAAABBBEmKSENjQEezOmxkZMy7opKgwFB9nkt5YRrYMjNuG5N87uRgg6CLrbo5wAdT/y6v0mKV0U2w0WZ2YB/++Tpockg=");
        // Port 22 entries use the bare name, may sit in a comma list, and match only port 22;
        // other ports need the [host]:port form.
        QTest::newRow("port 22 plain") << QStringLiteral("web01 ") + key << 22 << KnownHosts::Status::Trusted << false;
        QTest::newRow("port 22 in a host list") << QStringLiteral("a,web01,10.0.0.1 ") + key << 22 << KnownHosts::Status::Trusted << false;
        QTest::newRow("other port bracketed") << QStringLiteral("[web01]:2222 ") + key << 2222 << KnownHosts::Status::Trusted << false;
        QTest::newRow("port-less entry, other port") << QStringLiteral("web01 ") + key << 2222 << KnownHosts::Status::Unknown << false;
        QTest::newRow("port-less other key, other port") << QStringLiteral("web01 ") + other << 2222 << KnownHosts::Status::Unknown << false;
        QTest::newRow("bracketed entry, port 22") << QStringLiteral("[web01]:2222 ") + key << 22 << KnownHosts::Status::Unknown << false;
        // The same name and port listed with a different key of the same type is Changed.
        QTest::newRow("changed key") << QStringLiteral("web01 ") + other << 22 << KnownHosts::Status::Changed << false;
        QTest::newRow("changed key, other port") << QStringLiteral("[web01]:2222 ") + other << 2222 << KnownHosts::Status::Changed << false;
        // A later line with the right key wins over an earlier mismatched one: any matching line
        // makes the host Trusted.
        QTest::newRow("changed, then the key") << QStringLiteral("web01 ") + other + QStringLiteral("\nweb01 ") + key << 22 << KnownHosts::Status::Trusted << false;
        // A key of another type for the same host is no conflict, so the result is Unknown, not
        // Changed.
        QTest::newRow("other key type only") << QStringLiteral("web01 ") + ecdsa << 22 << KnownHosts::Status::Unknown << false;
        QTest::newRow("other host") << QStringLiteral("web02 ") + key << 22 << KnownHosts::Status::Unknown << false;
        // A @cert-authority line, garbage, a blank line and a comment are skipped, and the
        // matching line after them still counts.
        QTest::newRow("after unreadable lines") << QStringLiteral("@cert-authority *.example ") + other
                + QStringLiteral("\ngarbage\n\n# note\nweb01 ") + key << 22 << KnownHosts::Status::Trusted << false;
        QTest::newRow("hashed, port 22") << QStringLiteral("web01 ") + key << 22 << KnownHosts::Status::Trusted << true;
        QTest::newRow("hashed host list, port 22") << QStringLiteral("a,web01,10.0.0.1 ") + key << 22 << KnownHosts::Status::Trusted << true;
        QTest::newRow("hashed, other port") << QStringLiteral("[web01]:2222 ") + key << 2222 << KnownHosts::Status::Trusted << true;
        QTest::newRow("hashed port-less entry, other port") << QStringLiteral("web01 ") + key << 2222 << KnownHosts::Status::Unknown << true;
        QTest::newRow("hashed bracketed entry, port 22") << QStringLiteral("[web01]:2222 ") + key << 22 << KnownHosts::Status::Unknown << true;
        QTest::newRow("hashed, changed key") << QStringLiteral("web01 ") + other << 22 << KnownHosts::Status::Changed << true;
        QTest::newRow("hashed, changed key, other port") << QStringLiteral("[web01]:2222 ") + other << 2222 << KnownHosts::Status::Changed << true;
        QTest::newRow("hashed, other host") << QStringLiteral("web02 ") + key << 22 << KnownHosts::Status::Unknown << true;
    }

    // The name and port rules, checked without a server.
    void entriesForPortAndName()
    {
        QFETCH(QString, line);
        QFETCH(int, port);
        QFETCH(KnownHosts::Status, status);
        QFETCH(bool, hashed);
        // Hashed rows run the same line through ssh-keygen -H, so both forms are checked against
        // one set of expectations.
        QByteArray file = line.toUtf8() + "\n";
        if (hashed) {
            file = hashedByOpenSsh(file);
            QVERIFY(file.startsWith("|1|"));
            // Hashing must remove every plain "web0…" name, web01 as well as web02.
            QVERIFY(!file.contains("web0"));
        }
        writeFile(knownHostsFile(), file);
        QCOMPARE(statusOf(QStringLiteral("web01"), port), status);
    }

    void legacyLineRules_data()
    {
        const QByteArray fp = legacyFingerprint();
        // A made-up 64-character hex value, the same length as a real fingerprint.
        const QByteArray otherFp(64, 'b');
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("port");
        QTest::addColumn<KnownHosts::Status>("status");
        // The lines here carry a hex fingerprint instead of a key, and match any port.
        QTest::newRow("no file") << QByteArray() << 22 << KnownHosts::Status::Unknown;
        QTest::newRow("exact") << "web01 " + fp + "\n" << 22 << KnownHosts::Status::Trusted;
        QTest::newRow("any port") << "web01 " + fp + "\n" << 2222 << KnownHosts::Status::Trusted;
        // A missing final newline, trailing space, tab or CR, and leading blanks are all
        // tolerated.
        QTest::newRow("no final line feed") << "web01 " + fp << 22 << KnownHosts::Status::Trusted;
        QTest::newRow("trailing space") << "web01 " + fp + " \n" << 22 << KnownHosts::Status::Trusted;
        QTest::newRow("trailing tab") << "web01 " + fp + "\t\n" << 22 << KnownHosts::Status::Trusted;
        QTest::newRow("leading blanks") << "  \tweb01 " + fp + "\n" << 22 << KnownHosts::Status::Trusted;
        QTest::newRow("carriage return") << "web01 " + fp + "\r\n" << 22 << KnownHosts::Status::Trusted;
        QTest::newRow("after other lines") << "\n\nother " + fp + "\nweb01 " + otherFp + "\nweb01 " + fp + "\n" << 22
                                           << KnownHosts::Status::Trusted;
        // Anything else is not recognised: a double space, a third field, upper-case hex or a host
        // name in other case all give Unknown.
        QTest::newRow("two spaces") << "web01  " + fp + "\n" << 22 << KnownHosts::Status::Unknown;
        QTest::newRow("third field") << "web01 " + fp + " comment\n" << 22 << KnownHosts::Status::Unknown;
        QTest::newRow("upper-case fingerprint") << "web01 " + fp.toUpper() + "\n" << 22 << KnownHosts::Status::Unknown;
        QTest::newRow("host case differs") << "WEB01 " + fp + "\n" << 22 << KnownHosts::Status::Unknown;
        // The right host with a different fingerprint is Changed, while another host's fingerprint
        // is simply Unknown.
        QTest::newRow("other fingerprint") << "web01 " + otherFp + "\n" << 22 << KnownHosts::Status::Changed;
        QTest::newRow("other host's fingerprint") << "web02 " + otherFp + "\n" << 22 << KnownHosts::Status::Unknown;
    }

    // Lines of the form earlier versions wrote ("host sha256hex", any port) still count.
    void legacyLineRules()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, port);
        QFETCH(KnownHosts::Status, status);
        // The "no file" row writes nothing, so the file stays missing after init().
        if (!file.isEmpty())
            writeFile(knownHostsFile(), file);
        SshSession session(SshConfig{});
        // Checks that the session reads the same path the test writes, so statusOf below examines
        // the file the session would use.
        QCOMPARE(session.knownHostsPath(), knownHostsFile());
        QCOMPARE(statusOf(QStringLiteral("web01"), port), status);
    }

    void addAppendsOneHashedLine_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("kept");
        QTest::addColumn<int>("port");
        // A null array means no file and no folder; "" writes an empty file. isNull() below tells
        // the two apart.
        QTest::newRow("no folder") << QByteArray() << QByteArray() << 22;
        QTest::newRow("empty file") << QByteArray("") << QByteArray() << 22;
        QTest::newRow("existing lines") << QByteArray("a b\n") << QByteArray("a b\n") << 22;
        // An unterminated last line gets its newline before the new entry is appended.
        QTest::newRow("last line unterminated") << QByteArray("a b") << QByteArray("a b\n") << 22;
        QTest::newRow("other port") << QByteArray("a b\n") << QByteArray("a b\n") << 2222;
    }

    void addAppendsOneHashedLine()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, kept);
        QFETCH(int, port);
        // Only rows with a non-null array write a file, and they make it readable by others so the
        // check below shows that add() tightens the permissions.
        if (!before.isNull()) {
            writeFile(knownHostsFile(), before);
            // Readable by others until the program writes to it.
            QFile::setPermissions(knownHostsFile(), kPrivateFile | QFile::ReadOther);
        }
        LIBSSH2_SESSION *session = libssh2_session_init();
        // add() takes a bare, unconnected libssh2 session, as check() does.
        QVERIFY(KnownHosts::add(session, QStringLiteral("web01"), port, testKeyBlob(), LIBSSH2_HOSTKEY_TYPE_ED25519));
        libssh2_session_free(session);
        const QByteArray after = fileContents(knownHostsFile());
        // Existing lines are kept as they were, and the new entry follows them as one hashed line
        // ending in the full key line.
        QVERIFY2(after.startsWith(kept + "|1|"), after.constData());
        QVERIFY(after.endsWith(" " + testKeyLine() + "\n"));
        QCOMPARE(after.count('\n'), kept.count('\n') + 1);
        // The plain name must not appear; only the hash of it is stored.
        QVERIFY(!after.contains("web01"));
        // Whatever the old mode, the file ends up private.
        QCOMPARE(QFile::permissions(knownHostsFile()), kPrivateFile);
        QCOMPARE(statusOf(QStringLiteral("web01"), port), KnownHosts::Status::Trusted);
        // The new entry is for its own port only: port 22 leaves 2222 unknown, and 2222 leaves 22
        // unknown.
        QCOMPARE(statusOf(QStringLiteral("web01"), port == 22 ? 2222 : 22), KnownHosts::Status::Unknown);
        // OpenSSH finds the entry under the name it looks for.
        const QString name = KnownHosts::entryName(QStringLiteral("web01"), port);
        QCOMPARE(name, port == 22 ? QStringLiteral("web01") : QStringLiteral("[web01]:2222"));
        QProcess lookup;
        // ssh-keygen -F finds a hashed entry by name and exits 0 when it finds one.
        lookup.start(QStringLiteral("ssh-keygen"), {QStringLiteral("-F"), name, QStringLiteral("-f"), knownHostsFile()});
        QVERIFY(lookup.waitForFinished(10000));
        QCOMPARE(lookup.exitCode(), 0);
        QVERIFY(lookup.readAll().contains(testKeyLine()));
    }

    void fingerprintLooksLikeOpenSsh_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        // The name in the fingerprint follows the key type; the 384-bit ECDSA type prints as plain
        // ECDSA.
        QTest::newRow("ed25519") << LIBSSH2_HOSTKEY_TYPE_ED25519 << QStringLiteral("ED25519");
        QTest::newRow("ecdsa") << LIBSSH2_HOSTKEY_TYPE_ECDSA_384 << QStringLiteral("ECDSA");
        QTest::newRow("rsa") << LIBSSH2_HOSTKEY_TYPE_RSA << QStringLiteral("RSA");
    }

    void fingerprintLooksLikeOpenSsh()
    {
        // The string is the type name, " key SHA256:" and the unpadded base64 of the hash: 32
        // bytes give 43 characters where padded base64 would need 44.
        QFETCH(int, type);
        QFETCH(QString, name);
        // The SHA-256 of the empty blob, as ssh-keygen prints it: no padding.
        QCOMPARE(KnownHosts::fingerprint(QByteArray(), type),
                 name + QStringLiteral(" key SHA256:47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU"));
    }

    void standardErrorWhenStandardOutputIsEmpty()
    {
        VELMO_START_SSH_SERVER(m_server);
        trust(m_server);
        SshSession session(sshServerConfig(m_server));
        // open(false) logs in without a shell, so the test can open a channel of its own.
        QVERIFY(session.open(false));
        // A channel without a terminal keeps the two streams apart.
        LIBSSH2_CHANNEL *channel = nullptr;
        // One 10 s deadline covers the channel open, the exec and the final reads together.
        QDeadlineTimer deadline(10000);
        // While the channel cannot be opened yet, libssh2 reports EAGAIN through last_errno, and
        // the open is retried.
        while (!(channel = libssh2_channel_open_session(session.rawSession()))
               && libssh2_session_last_errno(session.rawSession()) == LIBSSH2_ERROR_EAGAIN && !deadline.hasExpired())
            waitForSocket(session, POLLIN);
        QVERIFY(channel);
        // Assigning m_channel makes the session's own read() work on this channel.
        session.m_channel = channel;
        int rc;
        // The command writes only to standard error, so standard output stays empty.
        while ((rc = libssh2_channel_exec(channel, "printf only-on-stderr >&2")) == LIBSSH2_ERROR_EAGAIN
               && !deadline.hasExpired())
            waitForSocket(session, POLLIN);
        QCOMPARE(rc, 0);
        // Let the command finish, so that its end of data is already there at the first read:
        // the standard error bytes must not be lost behind it.
        QVERIFY(waitForSocket(session, POLLIN));
        // The pause lets the command end, so its end of data is already waiting when the first
        // read comes.
        QTest::qWait(300);
        // read() must hand back the standard error bytes even though standard output is empty and
        // already closed.
        QCOMPARE(readUntil(session, "only-on-stderr"), QByteArray("only-on-stderr"));

        // Both streams drained and closed: end of data.
        char buffer[64];
        // Once both streams are drained, read() returns 0, meaning end of data, not an error.
        qint64 n = LIBSSH2_ERROR_EAGAIN;
        while ((n = session.read(buffer, sizeof buffer)) == LIBSSH2_ERROR_EAGAIN && !deadline.hasExpired())
            waitForSocket(session, POLLIN);
        QCOMPARE(n, 0);
    }

    void withoutChannel()
    {
        SshSession session(SshConfig{});
        // The cast checks that TerminalSession is a QObject base of the session and that the two
        // paths yield the same address.
        QVERIFY(qobject_cast<TerminalSession *>(&session) == static_cast<TerminalSession *>(&session));
        QVERIFY(session.supportsResize());
        // A session that never opened has no socket and reports -1.
        QCOMPARE(session.socketFd(), -1);
        char buffer[16];
        // From here on any warning fails the test, so read() and resizePty() without a channel
        // must stay silent.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QCOMPARE(session.read(buffer, sizeof buffer), qint64(-1));
        QCOMPARE(session.resizePty(120, 40), -1);
        // The resize is stored even though it returns -1, and applies once a channel exists.
        QCOMPARE(session.m_ptyColumns, 120);
        QCOMPARE(session.m_ptyRows, 40);
        // The failed write is expected to warn exactly once, and that one warning is excused.
        QTest::ignoreMessage(QtWarningMsg, "[SESSION WRITE FAILED] reason=no_channel");
        QCOMPARE(session.write("x", 1), qint64(-1));
    }

    void closeMachineOfNeverOpenedSession()
    {
        SshSession session(SshConfig{});
        // handleClose() before any close request leaves the state at 0.
        session.handleClose(); // not closing: nothing happens
        QCOMPARE(session.m_closeState, 0);
        QVERIFY(!session.isClosing());

        // close() starts the close machine in state 1.
        session.close();
        QVERIFY(session.isClosing());
        QCOMPARE(session.m_closeState, 1);
        // A second request while closing keeps the state at 1; it does not restart the sequence.
        session.requestClose(); // a second request changes nothing
        QCOMPARE(session.m_closeState, 1);

        // With no channel or connection to tear down, one step jumps straight to 6.
        session.handleClose();
        QCOMPARE(session.m_closeState, 6);
        QVERIFY(!session.isCloseDone());
        // One more step finishes, and further calls leave it finished.
        session.handleClose();
        QVERIFY(session.isCloseDone());
        session.handleClose();
        QVERIFY(session.isCloseDone());
    }

    void closeMachineOfRunningShell()
    {
        VELMO_START_SSH_SERVER(m_server);
        trust(m_server);
        SshSession session(sshServerConfig(m_server));
        QVERIFY(session.open());
        QVERIFY(readUntil(session, "$ ").endsWith("$ "));
        // The close is requested on a live shell and then driven step by step, as the worker's
        // loop would drive it.
        session.requestClose();
        QDeadlineTimer deadline(15000);
        QList<int> states;
        // Each distinct state is recorded once, to show where it got stuck if the deadline runs
        // out.
        while (!session.isCloseDone() && !deadline.hasExpired()) {
            session.handleClose();
            if (states.isEmpty() || states.last() != session.m_closeState)
                states.append(session.m_closeState);
            if (!session.isCloseDone()) {
                char buffer[4096];
                // The peer's closing messages must be read for the close steps to move on; the
                // data itself is thrown away.
                session.read(buffer, sizeof buffer); // the worker's loop keeps reading while closing
                waitForSocket(session, POLLIN);
            }
        }
        QVERIFY2(session.isCloseDone(), qPrintable(QStringLiteral("stuck in state %1").arg(session.m_closeState)));
        // A full close ends in state 7, with the channel and the libssh2 session both released.
        QCOMPARE(states.last(), 7);
        QVERIFY(!session.isReady());
        QVERIFY(!session.hasChannel());
        QVERIFY(!session.rawSession());
    }

    void stopEndsOpenOnSilentServer()
    {
        // SilentTcpServer accepts the connection and never sends anything, so the handshake has
        // nothing to answer.
        SilentTcpServer silent;
        QVERIFY(silent.isListening());
        QSignalSpy accepted(&silent, &QTcpServer::newConnection);
        SshConfig config;
        config.host = QStringLiteral("127.0.0.1");
        config.port = silent.port();
        // A stopped handshake still fails at step 3 and warns about it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("STEP 3 FAILED: handshake")));
        ThreadedOpen open(config);
        // Once the server has accepted, the open is known to be under way, so the stop below
        // reaches a running session.
        QVERIFY(accepted.wait(10000));
        QVERIFY(!open.isFinished());
        // The stop comes from the test thread while open() waits on the worker; it must end within
        // 5 s and report failure.
        open.requestStop();
        QTRY_VERIFY_WITH_TIMEOUT(open.isFinished(), 5000);
        QCOMPARE(open.result(), 0);
    }

    // A peer that accepts and never sends its banner ends the attempt when the handshake's
    // time is up, and the user is told why.
    void silentServerEndsHandshakeInTime()
    {
        SilentTcpServer silent;
        QSignalSpy accepted(&silent, &QTcpServer::newConnection);
        SshConfig config;
        config.host = QStringLiteral("127.0.0.1");
        config.port = silent.port();
        // With one second allowed for the handshake, the silent peer must make open() give up by
        // itself, without any stop request.
        config.handshakeTimeout = 1;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("STEP 3 FAILED: handshake")));
        ThreadedOpen open(config);
        QVERIFY(accepted.wait(10000));
        QTRY_VERIFY_WITH_TIMEOUT(open.isFinished(), 15000);
        QCOMPARE(open.result(), 0);
        // The failure text names host:port and the 1-second limit.
        QCOMPARE(open.failure(), QStringLiteral("127.0.0.1:%1 在 1 秒内未完成 SSH 握手").arg(silent.port()));
    }

    void stopEndsHostKeyWait()
    {
        VELMO_START_SSH_SERVER(m_server);
        const int attemptsBefore = m_server.passwordAttempts();
        // Nothing is trusted and ThreadedOpen never answers, so the session waits on the question;
        // stopping it counts as a rejection.
        QTest::ignoreMessage(QtWarningMsg, "[HOSTKEY] verify FAILED (rejected by user)");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("STEP 3 FAILED: handshake")));
        ThreadedOpen open(sshServerConfig(m_server));
        QSignalSpy asked(&open, &ThreadedOpen::hostKeyAsked);
        // Once the question is asked, open() is known to be waiting for its answer.
        QVERIFY(asked.wait(15000));
        QVERIFY(!open.isFinished());
        open.requestStop();
        QTRY_VERIFY_WITH_TIMEOUT(open.isFinished(), 5000);
        QCOMPARE(open.result(), 0);
        // Stopping at the question sends no password and writes no known_hosts file.
        QCOMPARE(m_server.passwordAttempts(), attemptsBefore);
        QVERIFY(!QFile::exists(knownHostsFile()));
    }

    void outputSurvivesEventLoopOfOwningThread()
    {
        VELMO_START_SSH_SERVER(m_server);
        trust(m_server);
        SshSession session(sshServerConfig(m_server));
        QVERIFY(session.open());
        // The echo of the typed line shows "ma""rk-$((6*7))", and only the shell's expansion
        // produces "mark-42", so the needle matches output and not the echo.
        QVERIFY(writeAll(session, "echo \"ma\"\"rk-$((6*7))\"\n"));
        // The thread that owns the socket spins its event loop while the answer arrives; the
        // bytes must stay for libssh2.
        QTest::qWait(500);
        // After 500 ms of the test thread's event loop running, the output must still be there for
        // libssh2 to read.
        QVERIFY(readUntil(session, "mark-42\r\n").contains("mark-42\r\n"));
    }
};

// The moc output included after this line is needed because both Q_OBJECT classes are declared in
// this source file.
VELMO_TEST_MAIN(TestSshSession)
#include "tst_sshsession.moc"
