#include "SshServer.h"

#include "AccountFolders.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMultiHash>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>

#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace {

const char kUser[] = "velmotest";
const char kPassword[] = "Velmo-Test-Pw-7";
const char kKeyPassphrase[] = "Velmo-Key-Pass-3";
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
    // Closing stdin lets tools that read their input to the end, such as chpasswd, finish.
    p.closeWriteChannel();
    // A timeout, a crash or a non-zero exit all count as failure, with the tool's merged output in
    // the message.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = program + QLatin1Char(' ') + args.join(QLatin1Char(' ')) + QStringLiteral(" failed: ")
            + QString::fromLocal8Bit(p.readAll());
        return false;
    }
    return true;
}

// sshd run by a user who is not root cannot give a new pseudo-terminal the group tty itself; it
// needs /dev/pts to hand them out in that group already (gid=5, as desktop systems mount it).
// Returns the tty group where this machine's terminals come in another group (containers), else -1.
int ttyGroupMissingOnNewTerminals()
{
    const group *tty = ::getgrnam("tty");
    // Root can set the group itself, and without a tty group there is nothing to map: both cases
    // give -1.
    if (::geteuid() == 0 || !tty)
        return -1;
    // A throwaway pseudo-terminal shows which group this machine's /dev/pts gives new terminals.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0)
        return -1;
    struct stat st {};
    const char *name = ::grantpt(master) == 0 && ::unlockpt(master) == 0 ? ::ptsname(master) : nullptr;
    const bool otherGroup = name && ::stat(name, &st) == 0 && st.st_gid != tty->gr_gid;
    ::close(master);
    return otherGroup ? int(tty->gr_gid) : -1;
}

// Writes text into a file of /proc; usable between fork and exec.
bool writeProcFile(const char *path, const QByteArray &text)
{
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0)
        return false;
    // A short write counts as failure.
    const bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return ok;
}

// Between fork and exec of sshd: a user and mount namespace of its own in which the user keeps
// their uid, their group stands for tty, and a fresh /dev/pts instance hands out terminals in
// that group. Nothing changes outside; the capabilities end with the exec of sshd.
void enterPrivateTerminals(const QByteArray &uidMap, const QByteArray &gidMap, const QByteArray &ptsOptions)
{
    // Only write and _exit are used after fork: the message goes straight to stderr and the child
    // ends with 126 before sshd starts.
    const auto fail = [](const char *step) {
        const char *reason = std::strerror(errno);
        for (const char *part : {"private terminals for sshd: ", step, ": ", reason, "\n"})
            (void)!::write(STDERR_FILENO, part, std::strlen(part));
        ::_exit(126);
    };
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        fail("unshare");
    // The kernel accepts gid_map from an unprivileged process only after setgroups is set to deny,
    // so that write comes between the two maps.
    if (!writeProcFile("/proc/self/uid_map", uidMap) || !writeProcFile("/proc/self/setgroups", "deny")
        || !writeProcFile("/proc/self/gid_map", gidMap))
        fail("id maps");
    // Recursively private mounts keep the new /dev/pts from propagating back to the parent
    // namespace.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        fail("private mounts");
    if (::mount("devpts", "/dev/pts", "devpts", 0, ptsOptions.constData()) != 0)
        fail("mount /dev/pts");
    // Binding the instance's ptmx over /dev/ptmx makes posix_openpt in sshd open terminals of the
    // new instance.
    if (::mount("/dev/pts/ptmx", "/dev/ptmx", nullptr, MS_BIND, nullptr) != 0)
        fail("bind /dev/ptmx");
}

// The probe server closes when this returns, so the port is free but not reserved; 0 when
// listening fails.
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

// As root, the fixed test account; otherwise the name of the effective user, or empty when it has
// no passwd entry.
QString SshServer::user()
{
    if (passwordLogin())
        return QString::fromLatin1(kUser);
    const passwd *pw = ::getpwuid(::geteuid());
    return pw ? QString::fromLocal8Bit(pw->pw_name) : QString();
}

bool SshServer::passwordLogin()
{
    return ::geteuid() == 0;
}

QString SshServer::keyPassphrase()
{
    return QString::fromLatin1(kKeyPassphrase);
}

// Indexed by the enum value, so this list has to follow the order of ClientKey's enumerators.
QString SshServer::clientKeyPath(ClientKey key) const
{
    static const char *const names[] = {"id_ed25519", "id_ecdsa", "id_rsa", "id_ed25519_encrypted",
                                        "id_rsa_pem_encrypted", "id_rsa_pem"};
    return m_dir.filePath(QStringLiteral("client/") + QLatin1String(names[int(key)]));
}

bool SshServer::generateClientKeys()
{
    struct Spec
    {
        ClientKey key;
        QStringList args;
        bool encrypted;
    };
    // One key per ClientKey. The two encrypted ones take keyPassphrase() and the others an empty
    // passphrase; the ECDSA and PEM ones are written in PEM format.
    const Spec specs[] = {
        {ClientKey::Ed25519, {QStringLiteral("-t"), QStringLiteral("ed25519")}, false},
        {ClientKey::Ecdsa, {QStringLiteral("-t"), QStringLiteral("ecdsa"), QStringLiteral("-m"), QStringLiteral("PEM")}, false},
        {ClientKey::Rsa, {QStringLiteral("-t"), QStringLiteral("rsa"), QStringLiteral("-b"), QStringLiteral("2048")}, false},
        {ClientKey::Ed25519Encrypted, {QStringLiteral("-t"), QStringLiteral("ed25519")}, true},
        {ClientKey::RsaPemEncrypted,
         {QStringLiteral("-t"), QStringLiteral("rsa"), QStringLiteral("-b"), QStringLiteral("2048"), QStringLiteral("-m"),
          QStringLiteral("PEM")},
         true},
        {ClientKey::RsaPem,
         {QStringLiteral("-t"), QStringLiteral("rsa"), QStringLiteral("-b"), QStringLiteral("2048"), QStringLiteral("-m"),
          QStringLiteral("PEM")},
         false},
    };
    if (!QDir().mkpath(m_dir.filePath(QStringLiteral("client")))) {
        m_error = QStringLiteral("cannot create the client key folder");
        return false;
    }
    QByteArray authorized;
    for (const Spec &spec : specs) {
        const QString path = clientKeyPath(spec.key);
        // Keys already on disk are reused, so a second start() makes no new ones; their .pub files
        // still go into authorized_keys.
        if (!QFile::exists(path)
            && !runTool(QStringLiteral("ssh-keygen"),
                        QStringList{QStringLiteral("-q")} + spec.args
                            + QStringList{QStringLiteral("-N"), spec.encrypted ? keyPassphrase() : QString(),
                                          QStringLiteral("-C"), QStringLiteral("velmo-test-client"),
                                          QStringLiteral("-f"), path},
                        {}, &m_error)) {
            return false;
        }
        QFile pub(path + QStringLiteral(".pub"));
        if (!pub.open(QIODevice::ReadOnly)) {
            m_error = QStringLiteral("cannot read ") + pub.fileName();
            return false;
        }
        authorized += pub.readAll();
    }
    // sshd reads the list with the account's rights: the folder must let it through.
    QFile list(m_dir.filePath(QStringLiteral("authorized_keys")));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate) || list.write(authorized) != authorized.size()) {
        m_error = QStringLiteral("cannot write authorized_keys");
        return false;
    }
    list.close();
    // Folder 0711 and list 0644: other accounts may pass through the folder and read the list, but
    // cannot see what else the folder holds.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup
                                            | QFile::ExeOther);
    QFile::setPermissions(list.fileName(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

QString SshServer::password()
{
    return QString::fromLatin1(kPassword);
}

QString SshServer::userHome()
{
    const passwd *pw = ::getpwnam(QFile::encodeName(user()).constData());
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
    // "256 SHA256:<base64> comment (ED25519)"
    static const QRegularExpression line(QStringLiteral("(SHA256:[A-Za-z0-9+/]+) .*\\((\\w+)\\)"));
    const QRegularExpressionMatch m = line.match(QString::fromLatin1(p.readAll()));
    // Rearranged as type, " key ", hash, e.g. "ED25519 key SHA256:…"; empty when ssh-keygen fails
    // or prints something else.
    return m.hasMatch() ? m.captured(2) + QStringLiteral(" key ") + m.captured(1) : QString();
}

QString SshServer::knownHostsName(const QString &hostText) const
{
    // The known_hosts form: "localhost" on port 40022 becomes "[localhost]:40022", and port 22
    // leaves the name bare.
    return m_port == 22 ? hostText : QStringLiteral("[%1]:%2").arg(hostText).arg(m_port);
}

QByteArray SshServer::publicHostKey() const
{
    QFile file(hostKeyPath() + QStringLiteral(".pub"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> fields = file.readAll().trimmed().split(' ');
    // Key type and base64 only, without the comment, as known_hosts entries carry them.
    return fields.size() >= 2 ? fields.at(0) + ' ' + fields.at(1) : QByteArray();
}

bool SshServer::trustHostKey(const QString &hostText) const
{
    const QByteArray key = publicHostKey();
    // Appends to the known_hosts in this process's home, creating ~/.ssh when needed; each call
    // adds another line.
    const QString path = QDir::homePath() + QStringLiteral("/.ssh/known_hosts");
    QFile file(path);
    if (key.isEmpty() || !QDir().mkpath(QDir::homePath() + QStringLiteral("/.ssh"))
        || !file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    return file.write(knownHostsName(hostText).toUtf8() + ' ' + key + '\n') > 0;
}

bool SshServer::knownHostsTrustKey(const QString &hostText) const
{
    // OpenSSH's own lookup, which also finds hashed names.
    QProcess p;
    p.start(QStringLiteral("ssh-keygen"), {QStringLiteral("-F"), knownHostsName(hostText), QStringLiteral("-f"),
                                           QDir::homePath() + QStringLiteral("/.ssh/known_hosts")});
    // Any failure or non-zero exit counts as not trusted; the printed entries must also hold this
    // server's key.
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    const QByteArray key = publicHostKey();
    return !key.isEmpty() && p.readAll().contains(key);
}

bool SshServer::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

bool SshServer::start()
{
    // Cleared first, so a caller reads only this call's outcome; a skip reason rather than an
    // error marks a setup that cannot work without root.
    m_skipReason.clear();
    m_error.clear();
    if (isRunning())
        return true;
    if (!passwordLogin() && m_auth == Auth::KeyboardInteractiveOnly) {
        m_skipReason = QStringLiteral("keyboard-interactive logins go through PAM, which needs sshd as root");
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
    // The account is set up only as root; client keys are made in both modes.
    if (passwordLogin() && !prepareAccount())
        return false;
    if (!generateClientKeys())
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
        // Each attempt probes a fresh port; a scratch folder from an earlier attempt is kept, and
        // a failed launch has already stopped sshd.
        if (m_port != 0 && makeScratchFolder() && writeConfig() && launch())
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
    // A lock left by a process that died is taken over after a minute; waiting longer than a
    // minute fails.
    lock.setStaleLockTime(60000);
    if (!lock.tryLock(60000)) {
        m_error = QStringLiteral("cannot lock the test account set-up");
        return false;
    }
    // The account is created only when missing, with a home and bash, but its password is set on
    // every start.
    if (!::getpwnam(kUser)
        && !runTool(QStringLiteral("useradd"),
                    {QStringLiteral("-m"), QStringLiteral("-s"), QStringLiteral("/bin/bash"), user()}, {},
                    &m_error)) {
        return false;
    }
    return runTool(QStringLiteral("chpasswd"), {}, (user() + QLatin1Char(':') + password() + '\n').toUtf8(),
                   &m_error);
}

bool SshServer::makeScratchFolder()
{
    // Kept across attempts and restarts until stop() clears it.
    if (!m_scratch.isEmpty())
        return true;
    const QString prefix = QStringLiteral(".velmo-sshd");
    AccountFolders::removeFoldersOfEndedRuns(prefix);
    const QString path = QDir(userHome()).filePath(AccountFolders::uniqueName(prefix));
    const passwd *pw = ::getpwnam(QFile::encodeName(user()).constData());
    // Mode 0700 and owned by the account, so only it and root reach the files that sessions write
    // there; on failure the half-made folder is removed.
    if (!pw || ::mkdir(QFile::encodeName(path).constData(), 0700) != 0
        || ::chown(QFile::encodeName(path).constData(), pw->pw_uid, pw->pw_gid) != 0) {
        m_error = QStringLiteral("cannot make %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        QDir(path).removeRecursively();
        return false;
    }
    m_scratch = path;
    return true;
}

bool SshServer::writeConfig()
{
    // Without root there is no password to check: keys stand in.
    const Auth auth = m_auth == Auth::Password && !passwordLogin() ? Auth::PublicKeyOnly : m_auth;
    // With auth PublicKeyOnly, for example, PasswordAuthentication, KbdInteractiveAuthentication
    // and UsePAM are no and PubkeyAuthentication is yes.
    const auto yesNo = [auth](Auth wanted) { return auth == wanted ? QStringLiteral("yes") : QStringLiteral("no"); };
    // Indexed by int(auth), so this list follows the order of the Auth enumerators.
    static const QString methods[] = {QStringLiteral("password"), QStringLiteral("publickey"),
                                      QStringLiteral("keyboard-interactive")};
    // StrictModes no spares the check of file rights on the account's files, and SetEnv points
    // each session's shell and tool state at the scratch folder instead of the account's home.
    QStringList lines = {
        QStringLiteral("Port %1").arg(m_port),
        QStringLiteral("ListenAddress 127.0.0.1"),
        QStringLiteral("HostKey ") + hostKeyPath(),
        QStringLiteral("PidFile ") + m_dir.filePath(QStringLiteral("sshd.pid")),
        QStringLiteral("UsePAM ") + yesNo(Auth::KeyboardInteractiveOnly),
        QStringLiteral("StrictModes no"),
        QStringLiteral("PermitRootLogin no"),
        QStringLiteral("AllowUsers ") + user(),
        QStringLiteral("PasswordAuthentication ") + yesNo(Auth::Password),
        QStringLiteral("PubkeyAuthentication ") + yesNo(Auth::PublicKeyOnly),
        QStringLiteral("AuthorizedKeysFile ") + m_dir.filePath(QStringLiteral("authorized_keys")),
        QStringLiteral("AuthenticationMethods ") + methods[int(auth)],
        QStringLiteral("KbdInteractiveAuthentication ") + yesNo(Auth::KeyboardInteractiveOnly),
        QStringLiteral("PermitEmptyPasswords no"),
        QStringLiteral("UseDNS no"),
        QStringLiteral("PrintMotd no"),
        QStringLiteral("PrintLastLog no"),
        QStringLiteral("MaxStartups 100"),
        QStringLiteral("MaxSessions 100"),
        QStringLiteral("LogLevel VERBOSE"),
        QStringLiteral("Subsystem sftp internal-sftp"),
        QStringLiteral("SetEnv HISTFILE=%1/.bash_history LESSHISTFILE=%1/.lesshst XDG_CONFIG_HOME=%1/.config "
                       "XAUTHORITY=%1/.Xauthority")
            .arg(m_scratch),
    };
    // sshd keeps the first value it reads for most keywords, so extra lines add settings rather
    // than replace the ones above.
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
    // An old log could show an earlier run's ready line.
    QFile::remove(logPath);
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    const int ttyGroup = ttyGroupMissingOnNewTerminals();
    // The user keeps the same uid inside: euid 1000 gives "1000 1000 1".
    const QByteArray uidMap = QByteArray::number(::geteuid()) + ' ' + QByteArray::number(::geteuid()) + " 1\n";
    // Maps the tty group inside to the user's own group outside, so terminals made with gid=tty
    // belong to the user; tty 5 and group 1000 give "5 1000 1".
    const QByteArray gidMap = QByteArray::number(ttyGroup) + ' ' + QByteArray::number(::getegid()) + " 1\n";
    const QByteArray ptsOptions = "newinstance,ptmxmode=0666,mode=0620,gid=" + QByteArray::number(ttyGroup);
    // Runs in the child between fork and exec; when ttyGroup is -1, only the death signal is set.
    m_process->setChildProcessModifier([=] {
        if (ttyGroup >= 0)
            enterPrivateTerminals(uidMap, gidMap, ptsOptions);
        // The server must not outlive a crashed test process (set last: new credentials clear it).
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
    // -D keeps sshd in the foreground as the child of this process, and -E sends its log to the
    // file that log() reads.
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
        // Polls for up to 15 s for the line sshd logs once it listens on this port; if sshd exits
        // first, the loop ends early.
        if (log().contains(ready))
            return true;
        // Doubles as the polling pause; true only when sshd has exited.
        if (m_process->waitForFinished(20))
            break;
    }
    m_error = QStringLiteral("sshd did not come up on port %1: %2 %3")
                  .arg(m_port)
                  .arg(log(), QString::fromLocal8Bit(m_process->readAll()));
    // The error already holds the log and output, read before stop() tears the process down.
    stop();
    return false;
}

QList<qint64> SshServer::processTree() const
{
    // Empty once sshd is gone, so signalTree then reports false.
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
        // Fields are read after the last ")" because the command name may hold spaces or
        // parentheses: "42 (a b) S 7 …" gives S, then the parent 7.
        const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (rest.size() > 1)
            children.insert(rest.at(1).toLongLong(), pid);
    }
    QList<qint64> tree{m_process->processId()};
    // Breadth-first, with the list growing while it is read: sshd 100 with child 200 and
    // grandchild 300 gives [100, 200, 300].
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
    // SIGSTOP on the whole tree freezes the listener and every session, so clients see a server
    // that stops answering.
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
    if (m_process) {
        // Continued first, since a stopped process would not act on SIGTERM until woken.
        resume();
        if (m_process->state() != QProcess::NotRunning) {
            // Five seconds for a clean exit, then SIGKILL and five seconds more.
            m_process->terminate();
            if (!m_process->waitForFinished(5000)) {
                m_process->kill();
                m_process->waitForFinished(5000);
            }
        }
        m_process.reset();
    }
    // The scratch folder is removed even when the process is already gone; a failure only warns.
    if (!m_scratch.isEmpty() && !AccountFolders::removeFolder(m_scratch))
        qWarning("Could not remove %s", qPrintable(m_scratch));
    m_scratch.clear();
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
    // Built once per process with the user of the first call; counts accepted and failed password
    // logins, including the invalid-user form.
    static const QRegularExpression attempt(
        QStringLiteral("(Accepted|Failed) password for (invalid user )?%1 ").arg(QRegularExpression::escape(user())));
    return int(log().count(attempt));
}

int SshServer::logins() const
{
    // Any accepted method counts, e.g. "Accepted publickey for velmotest ".
    static const QRegularExpression accepted(
        QStringLiteral("Accepted [a-z-]+ for %1 ").arg(QRegularExpression::escape(user())));
    return int(log().count(accepted));
}

QList<bool> SshServer::connectionsNoDelay() const
{
    QList<bool> found;
    // Every descriptor of this process is checked; those that are not connected IPv4 sockets fail
    // getpeername or the family test and are skipped.
    const QStringList fds = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : fds) {
        const int fd = name.toInt();
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        if (::getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &length) != 0 || peer.sin_family != AF_INET
            || ntohs(peer.sin_port) != m_port || peer.sin_addr.s_addr != htonl(INADDR_LOOPBACK))
            continue;
        int noDelay = 0;
        socklen_t size = sizeof noDelay;
        // One entry per connection to this server's port, true when TCP_NODELAY is on.
        found.append(::getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, &size) == 0 && noDelay != 0);
    }
    return found;
}

// Accepts on an ephemeral loopback port and never reads or writes, so a client connects but gets
// no greeting.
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
        // Taken off the server as parent and kept in m_held until the destructor deletes them, so
        // each connection stays open.
        socket->setParent(nullptr);
        m_held.append(socket);
    }
}

quint16 refusedPort()
{
    // A port just freed by the probe: nothing listens there, so connecting is refused unless
    // another process takes it meanwhile.
    return freeLoopbackPort();
}
