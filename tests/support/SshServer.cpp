#include "SshServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMultiHash>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>

#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

const char kUser[] = "velmotest";
const char kPassword[] = "Velmo-Test-Pw-7";
const char kSshd[] = "/usr/sbin/sshd";

// Runs a helper program to completion; false with a message on any failure.
bool runTool(const QString &program, const QStringList &args, const QByteArray &input, QString *error)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted(10000)) {
        *error = program + QStringLiteral(": ") + p.errorString();
        return false;
    }
    if (!input.isEmpty())
        p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = program + QLatin1Char(' ') + args.join(QLatin1Char(' ')) + QStringLiteral(" failed: ")
            + QString::fromLocal8Bit(p.readAll());
        return false;
    }
    return true;
}

quint16 freeLoopbackPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

} // namespace

SshServer::SshServer(Auth auth)
    : m_auth(auth)
    , m_dir(QDir::tempPath() + QStringLiteral("/velmo-sshd-XXXXXX"))
{
}

SshServer::~SshServer()
{
    stop();
}

QString SshServer::user()
{
    return QString::fromLatin1(kUser);
}

QString SshServer::password()
{
    return QString::fromLatin1(kPassword);
}

QString SshServer::userHome()
{
    const passwd *pw = ::getpwnam(kUser);
    return pw ? QFile::decodeName(pw->pw_dir) : QString();
}

QString SshServer::hostKeyPath() const
{
    return m_dir.filePath(QStringLiteral("ssh_host_ed25519_key"));
}

QString SshServer::hostKeyFingerprint() const
{
    QProcess p;
    p.start(QStringLiteral("ssh-keygen"), {QStringLiteral("-l"), QStringLiteral("-E"), QStringLiteral("sha256"),
                                           QStringLiteral("-f"), hostKeyPath() + QStringLiteral(".pub")});
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    static const QRegularExpression sha(QStringLiteral("SHA256:([A-Za-z0-9+/]+)"));
    const QRegularExpressionMatch m = sha.match(QString::fromLatin1(p.readAll()));
    if (!m.hasMatch())
        return {};
    const QByteArray digest = QByteArray::fromBase64(m.captured(1).toLatin1());
    return digest.size() == 32 ? QString::fromLatin1(digest.toHex()) : QString();
}

bool SshServer::trustHostKey(const QString &hostText) const
{
    const QString fingerprint = hostKeyFingerprint();
    const QString path = QDir::homePath() + QStringLiteral("/.ssh/known_hosts");
    QFile file(path);
    if (fingerprint.isEmpty() || !QDir().mkpath(QDir::homePath() + QStringLiteral("/.ssh"))
        || !file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    return file.write((hostText + QLatin1Char(' ') + fingerprint + QLatin1Char('\n')).toUtf8()) > 0;
}

bool SshServer::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

bool SshServer::start()
{
    m_skipReason.clear();
    m_error.clear();
    if (isRunning())
        return true;
    if (::geteuid() != 0) {
        m_skipReason = QStringLiteral("the test sshd needs root (password logins and the test account '%1')")
                           .arg(user());
        return false;
    }
    if (!QFile::exists(QString::fromLatin1(kSshd))) {
        m_error = QStringLiteral("%1 is missing (package openssh-server)").arg(QString::fromLatin1(kSshd));
        return false;
    }
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder: ") + m_dir.errorString();
        return false;
    }
    if (!prepareAccount())
        return false;
    if (!QFile::exists(hostKeyPath())
        && !runTool(QStringLiteral("ssh-keygen"),
                    {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"), QStringLiteral("-N"),
                     QString(), QStringLiteral("-C"), QStringLiteral("velmo-test-host"), QStringLiteral("-f"),
                     hostKeyPath()},
                    {}, &m_error)) {
        return false;
    }
    // Another test process may grab the probed port first; then try a fresh one.
    for (int attempt = 0; attempt < 5; ++attempt) {
        m_port = freeLoopbackPort();
        if (m_port != 0 && writeConfig() && launch())
            return true;
    }
    return false;
}

bool SshServer::prepareAccount()
{
    // sshd wants its privilege-separation folder.
    if (!QDir().mkpath(QStringLiteral("/run/sshd"))) {
        m_error = QStringLiteral("cannot create /run/sshd");
        return false;
    }
    // Tests run in parallel: serialise creating the account and setting its password.
    QLockFile lock(QDir::tempPath() + QStringLiteral("/velmo-test-account.lock"));
    lock.setStaleLockTime(60000);
    if (!lock.tryLock(60000)) {
        m_error = QStringLiteral("cannot lock the test account set-up");
        return false;
    }
    if (!::getpwnam(kUser)
        && !runTool(QStringLiteral("useradd"),
                    {QStringLiteral("-m"), QStringLiteral("-s"), QStringLiteral("/bin/bash"), user()}, {},
                    &m_error)) {
        return false;
    }
    return runTool(QStringLiteral("chpasswd"), {}, (user() + QLatin1Char(':') + password() + '\n').toUtf8(),
                   &m_error);
}

bool SshServer::writeConfig()
{
    const bool password = m_auth == Auth::Password;
    QStringList lines = {
        QStringLiteral("Port %1").arg(m_port),
        QStringLiteral("ListenAddress 127.0.0.1"),
        QStringLiteral("HostKey ") + hostKeyPath(),
        QStringLiteral("PidFile ") + m_dir.filePath(QStringLiteral("sshd.pid")),
        QStringLiteral("UsePAM no"),
        QStringLiteral("StrictModes no"),
        QStringLiteral("PermitRootLogin no"),
        QStringLiteral("AllowUsers ") + user(),
        QStringLiteral("PasswordAuthentication ") + (password ? QStringLiteral("yes") : QStringLiteral("no")),
        QStringLiteral("PubkeyAuthentication ") + (password ? QStringLiteral("no") : QStringLiteral("yes")),
        QStringLiteral("AuthenticationMethods ") + (password ? QStringLiteral("password") : QStringLiteral("publickey")),
        QStringLiteral("KbdInteractiveAuthentication no"),
        QStringLiteral("PermitEmptyPasswords no"),
        QStringLiteral("UseDNS no"),
        QStringLiteral("PrintMotd no"),
        QStringLiteral("PrintLastLog no"),
        QStringLiteral("MaxStartups 100"),
        QStringLiteral("MaxSessions 100"),
        QStringLiteral("LogLevel VERBOSE"),
        QStringLiteral("Subsystem sftp internal-sftp"),
    };
    lines += m_extraConfig;
    QFile file(m_dir.filePath(QStringLiteral("sshd_config")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) < 0) {
        m_error = QStringLiteral("cannot write sshd_config: ") + file.errorString();
        return false;
    }
    return true;
}

bool SshServer::launch()
{
    const QString logPath = m_dir.filePath(QStringLiteral("sshd.log"));
    QFile::remove(logPath);
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    // The server must not outlive a crashed test process.
    m_process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_process->start(QString::fromLatin1(kSshd),
                     {QStringLiteral("-D"), QStringLiteral("-e"), QStringLiteral("-f"),
                      m_dir.filePath(QStringLiteral("sshd_config")), QStringLiteral("-E"), logPath});
    if (!m_process->waitForStarted(10000)) {
        m_error = QStringLiteral("sshd: ") + m_process->errorString();
        m_process.reset();
        return false;
    }
    const QString ready = QStringLiteral("Server listening on 127.0.0.1 port %1").arg(m_port);
    QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        if (log().contains(ready))
            return true;
        // Doubles as the polling pause; true only when sshd has exited.
        if (m_process->waitForFinished(20))
            break;
    }
    m_error = QStringLiteral("sshd did not come up on port %1: %2 %3")
                  .arg(m_port)
                  .arg(log(), QString::fromLocal8Bit(m_process->readAll()));
    stop();
    return false;
}

QList<qint64> SshServer::processTree() const
{
    if (!m_process || m_process->state() == QProcess::NotRunning)
        return {};
    // Parent of every process, from /proc/<pid>/stat ("pid (name) state ppid ...").
    QMultiHash<qint64, qint64> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (rest.size() > 1)
            children.insert(rest.at(1).toLongLong(), pid);
    }
    QList<qint64> tree{m_process->processId()};
    for (int i = 0; i < tree.size(); ++i)
        tree += children.values(tree.at(i));
    return tree;
}

bool SshServer::signalTree(int signal) const
{
    const QList<qint64> tree = processTree();
    for (qint64 pid : tree)
        ::kill(pid_t(pid), signal);
    return !tree.isEmpty();
}

bool SshServer::suspend()
{
    m_suspended = signalTree(SIGSTOP);
    return m_suspended;
}

void SshServer::resume()
{
    if (m_suspended)
        signalTree(SIGCONT);
    m_suspended = false;
}

void SshServer::stop()
{
    if (!m_process)
        return;
    resume();
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(5000)) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
    m_process.reset();
}

QString SshServer::log() const
{
    QFile file(m_dir.filePath(QStringLiteral("sshd.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

int SshServer::passwordAttempts() const
{
    static const QRegularExpression attempt(
        QStringLiteral("(Accepted|Failed) password for (invalid user )?%1 ").arg(QString::fromLatin1(kUser)));
    return int(log().count(attempt));
}

SilentTcpServer::SilentTcpServer(QObject *parent)
    : QTcpServer(parent)
{
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, &SilentTcpServer::keepPending);
}

SilentTcpServer::~SilentTcpServer()
{
    qDeleteAll(m_held);
}

void SilentTcpServer::keepPending()
{
    while (QTcpSocket *socket = nextPendingConnection()) {
        socket->setParent(nullptr);
        m_held.append(socket);
    }
}

quint16 refusedPort()
{
    return freeLoopbackPort();
}
