/*
 * Runs the user's login shell on a pseudo-terminal and relays its bytes. start() forks the shell
 * with forkpty() and then stays in runLoop() on its own thread until the shell ends or stop() is
 * called. Other threads put input, size and log requests into fields guarded by m_mutex, and
 * wake() ends the loop's poll through an eventfd. Output is emitted piece by piece and, when a
 * limit is set, counted as outstanding until acknowledgeOutput(); reading pauses at the limit.
 * When the loop ends the terminal is closed, the shell is reaped, hung up or killed as needed, and
 * exited/disconnected report the outcome.
 */
#include "LocalShellWorker.h"

#include "LocaleText.h"
#include "Logging.h"
#include "PrivateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char **environ;

namespace {

// One pass reads at most 8 × 8192 = 65536 bytes before polling again, so a flood of output does
// not hold up input and requests.
constexpr qsizetype kReadPiece = 8192;
constexpr int kPiecesPerPass = 8;
constexpr int kHangUpWaitMs = 500; // a shell that ignores the hang-up is killed after this

// Translation patterns in the "MainWindow" context; %1 is the shell path, %2 the reason.
const char *const kCannotStart = QT_TRANSLATE_NOOP("MainWindow", "无法启动 shell %1：%2");
const char *const kExitStatus = QT_TRANSLATE_NOOP("MainWindow", "shell 以状态 %1 退出");

// Returns a descriptor that becomes readable when the process exits, or -1 when the call is not
// available at build time or fails; runLoop() then polls only two descriptors.
int openPidFd(pid_t pid)
{
#ifdef SYS_pidfd_open
    return int(::syscall(SYS_pidfd_open, pid, 0));
#else
    Q_UNUSED(pid);
    return -1;
#endif
}

} // namespace

LocalShellWorker::LocalShellWorker(const QString &shell)
    : m_shell(shell.isEmpty() ? userShell() : shell)
{
    m_wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

LocalShellWorker::~LocalShellWorker()
{
    if (m_master >= 0)
        ::close(m_master);
    if (m_pidFd >= 0)
        ::close(m_pidFd);
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
    // A shell still running is killed and reaped with a blocking wait, so no zombie is left
    // behind.
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        reap(true);
    }
}

QString LocalShellWorker::userShell()
{
    const QString shell = qEnvironmentVariable("SHELL");
    return shell.isEmpty() ? QStringLiteral("/bin/sh") : shell;
}

void LocalShellWorker::wake()
{
    const quint64 one = 1;
    if (m_wakeFd >= 0)
        (void)!::write(m_wakeFd, &one, sizeof one);
}

// Only records the size: spawn() applies it at the fork, so no wake is needed.
void LocalShellWorker::setInitialPtySize(int columns, int rows)
{
    QMutexLocker locker(&m_mutex);
    m_columns = columns;
    m_rows = rows;
}

void LocalShellWorker::resizePty(int columns, int rows)
{
    {
        QMutexLocker locker(&m_mutex);
        m_columns = columns;
        m_rows = rows;
        m_resizePending = true;
    }
    wake();
}

void LocalShellWorker::setOutputLimit(qint64 bytes, qint64 plainBytes)
{
    // Nothing here looks ahead into floods, so the plain-text bound would only delay Control+C.
    Q_UNUSED(plainBytes);
    // Zero or a negative value turns the limit off, and output is then never counted.
    m_outputLimit = qMax<qint64>(0, bytes);
}

void LocalShellWorker::acknowledgeOutput(qint64 bytes)
{
    // Wakes the loop, which may be paused and no longer polling for output.
    m_outstandingOutput -= bytes;
    wake();
}

bool LocalShellWorker::outputPaused() const
{
    // E.g. limit 65536 and 70000 outstanding: paused until acknowledgements bring the count below
    // 65536.
    return m_outputLimit > 0 && m_outstandingOutput >= m_outputLimit;
}

void LocalShellWorker::sendInput(const QByteArray &data)
{
    // Input is dropped while the loop is not running.
    if (data.isEmpty() || !m_running)
        return;
    {
        QMutexLocker locker(&m_mutex);
        m_pendingInput.append(data);
    }
    wake();
}

void LocalShellWorker::setLogEnabled(bool enabled, const QString &path)
{
    {
        QMutexLocker locker(&m_mutex);
        m_logChangePending = true;
        m_logWanted = enabled;
        m_logPath = path;
    }
    wake();
}

void LocalShellWorker::stop()
{
    // The loop sees the flag after the wake; the shell is then hung up without an exited() signal.
    m_running = false;
    wake();
}

void LocalShellWorker::start()
{
    // Runs on the calling thread: it returns only after the shell has ended or been stopped.
    if (!spawn()) {
        emit disconnected();
        return;
    }
    m_running = true;
    emit connected();
    runLoop();
}

bool LocalShellWorker::spawn()
{
    const QFileInfo program(m_shell);
    // Only an absolute path to an executable regular file is run; the error is ENOENT when it is
    // missing, EISDIR for a folder and EACCES otherwise.
    if (!program.isAbsolute() || !program.isFile() || !program.isExecutable()) {
        const int why = !program.exists() ? ENOENT : program.isDir() ? EISDIR : EACCES;
        emit error(QCoreApplication::translate("MainWindow", kCannotStart)
                       .arg(m_shell, LocaleText::systemError(why)));
        return false;
    }
    // Everything the child needs is made before the fork: after it only async-signal-safe calls.
    const QByteArray path = QFile::encodeName(m_shell);
    // A leading '-' in argv[0] asks the shell to act as a login shell: "/bin/bash" gives "-bash".
    const QByteArray loginName = '-' + QFile::encodeName(program.fileName()); // a login shell
    const QByteArray home = QFile::encodeName(QDir::homePath());
    // %2 becomes a literal "%1", marking where the child puts the reason if execve() fails.
    const QByteArray failure = QCoreApplication::translate("MainWindow", kCannotStart)
                                   .arg(m_shell, QStringLiteral("%1"))
                                   .toUtf8();
    std::vector<QByteArray> environment;
    // Inherited TERM, COLUMNS and LINES are left out, so a stale size or terminal type never
    // reaches the shell.
    for (char **entry = environ; entry && *entry; ++entry) {
        if (std::strncmp(*entry, "TERM=", 5) != 0 && std::strncmp(*entry, "COLUMNS=", 8) != 0
            && std::strncmp(*entry, "LINES=", 6) != 0)
            environment.emplace_back(*entry);
    }
    environment.emplace_back("TERM=xterm-256color");
    environment.emplace_back("COLORTERM=truecolor");
    // These pointers point into environment, which stays in scope until execve() has used them.
    std::vector<char *> envp;
    for (QByteArray &entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    char *argv[] = {const_cast<char *>(loginName.constData()), nullptr};

    winsize size{};
    {
        QMutexLocker locker(&m_mutex);
        // Falls back to 80 × 24 when no size was given.
        size.ws_col = static_cast<unsigned short>(m_columns > 0 ? m_columns : 80);
        size.ws_row = static_cast<unsigned short>(m_rows > 0 ? m_rows : 24);
        // The size goes in at the fork, so an earlier resize request is already met.
        m_resizePending = false;
    }
    const pid_t pid = ::forkpty(&m_master, nullptr, nullptr, &size);
    if (pid < 0) {
        emit error(QCoreApplication::translate("MainWindow", kCannotStart)
                       .arg(m_shell, LocaleText::systemError(errno)));
        return false;
    }
    if (pid == 0) {
        // Ignored signals and the thread's mask survive exec: a program started from a script's
        // background job ignores SIGINT, and Control+C would then never end a command.
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        for (int signal = 1; signal < NSIG; ++signal)
            ::signal(signal, SIG_DFL);
        // Starts in the home folder, or in "/" when that fails.
        if (::chdir(home.constData()) != 0)
            (void)!::chdir("/");
        ::execve(path.constData(), argv, envp.data());
        // Said on the terminal itself: only write() is safe here.
        const char *reason = strerror(errno);
        // Writes the prefix, the reason and the rest of the message around the "%1" mark; 127 is
        // the usual status for a program that could not be run.
        const int mark = failure.indexOf("%1");
        (void)!::write(STDOUT_FILENO, failure.constData(), size_t(mark));
        (void)!::write(STDOUT_FILENO, reason, std::strlen(reason));
        (void)!::write(STDOUT_FILENO, failure.constData() + mark + 2, size_t(failure.size() - mark - 2));
        (void)!::write(STDOUT_FILENO, "\r\n", 2);
        ::_exit(127);
    }
    m_pid = pid;
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_pidFd = openPidFd(pid);
    qCInfo(sshLog) << "[LocalShell] started" << m_shell << "pid" << pid;
    return true;
}

void LocalShellWorker::applyRequests()
{
    bool resize;
    bool logChange;
    bool logWanted;
    winsize size{};
    QString logPath;
    {
        QMutexLocker locker(&m_mutex);
        // Copies and clears the requests under the lock, then applies them without it.
        resize = std::exchange(m_resizePending, false);
        size.ws_col = static_cast<unsigned short>(m_columns);
        size.ws_row = static_cast<unsigned short>(m_rows);
        logChange = std::exchange(m_logChangePending, false);
        logWanted = m_logWanted;
        logPath = m_logPath;
    }
    // The kernel tells the shell's foreground programs (SIGWINCH).
    if (resize && size.ws_col > 0 && size.ws_row > 0)
        ::ioctl(m_master, TIOCSWINSZ, &size);
    // Any log request first closes the current log; asking again for the same path reopens it in
    // append mode.
    if (logChange) {
        m_logFile.close();
        if (logWanted) {
            m_logFile.setFileName(logPath);
            // Terminal output may hold secrets: the log is the user's alone.
            PrivateFiles::prepareFile(logPath);
            if (!m_logFile.open(QIODevice::WriteOnly | QIODevice::Append))
                qCWarning(sshLog) << "[LocalShell] cannot open output log" << logPath << m_logFile.errorString();
        }
    }
}

bool LocalShellWorker::readOutput()
{
    char buffer[kReadPiece];
    // Stops early once the limit is reached, even in the middle of a pass.
    for (int pieces = 0; pieces < kPiecesPerPass && !outputPaused(); ++pieces) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            if (m_logFile.isOpen()) {
                m_logFile.write(buffer, n);
                m_logFile.flush();
            }
            if (m_outputLimit > 0)
                m_outstandingOutput += n;
            emit output(QByteArray(buffer, n));
            continue;
        }
        // EAGAIN or EINTR only means nothing more is there for now; end of file or any other error
        // ends the loop.
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return true;
        // EIO: every process on the terminal has closed it.
        return false;
    }
    return true;
}

void LocalShellWorker::writeInput()
{
    QMutexLocker locker(&m_mutex);
    while (!m_pendingInput.isEmpty()) {
        const ssize_t n = ::write(m_master, m_pendingInput.constData(), size_t(m_pendingInput.size()));
        if (n > 0) {
            // A partial write removes only what was written; the rest waits for the next POLLOUT.
            m_pendingInput.remove(0, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN)
            m_pendingInput.clear(); // the terminal is gone; the read says so
        return;
    }
}

void LocalShellWorker::runLoop()
{
    bool shellEnded = false;
    while (m_running) {
        applyRequests();
        bool wantWrite;
        {
            QMutexLocker locker(&m_mutex);
            wantWrite = !m_pendingInput.isEmpty();
        }
        const bool paused = outputPaused();
        // No POLLIN while paused, and POLLOUT only while input waits, so the loop sleeps instead
        // of spinning.
        pollfd p[3] = {{m_master, short((paused ? 0 : POLLIN) | (wantWrite ? POLLOUT : 0)), 0},
                       {m_wakeFd, POLLIN, 0},
                       {m_pidFd, POLLIN, 0}};
        // Waits with no timeout: only the terminal, wake() or the shell's exit ends the wait.
        if (::poll(p, m_pidFd >= 0 ? 3 : 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (p[1].revents & POLLIN) {
            quint64 count;
            (void)!::read(m_wakeFd, &count, sizeof count);
        }
        if (p[0].revents & POLLOUT)
            writeInput();
        // A hang-up while paused waits for acknowledgements: what is left is still read then.
        if (!paused && (p[0].revents & (POLLIN | POLLHUP | POLLERR)) && !readOutput())
            break;
        // The shell has exited: output still left in the terminal is read without blocking, unless
        // the limit pauses it.
        if (p[2].revents & POLLIN) {
            shellEnded = true;
            // What the shell wrote last is still in the terminal.
            while (m_running && readOutput() && !outputPaused()) {
                pollfd more{m_master, POLLIN, 0};
                if (::poll(&more, 1, 0) <= 0 || !(more.revents & POLLIN))
                    break;
            }
            break;
        }
    }
    ::close(m_master);
    m_master = -1;
    // Closing the terminal hangs up the shell; one that stays is ended.
    const auto waitForExit = [this](int ms) {
        pollfd gone{m_pidFd, POLLIN, 0};
        if (m_pidFd >= 0)
            ::poll(&gone, 1, ms);
        return reap(false);
    };
    int status = -1;
    // An exit seen through the pidfd makes a blocking reap safe. When m_running is false, stop()
    // was called and the shell goes straight to SIGHUP.
    if (shellEnded)
        status = reap(true);
    else if (m_running) // every process closed the terminal: the shell is on its way out
        status = waitForExit(kHangUpWaitMs);
    if (status < 0) {
        ::kill(m_pid, SIGHUP);
        status = waitForExit(kHangUpWaitMs);
    }
    if (status < 0) {
        ::kill(m_pid, SIGKILL);
        status = reap(true);
    }
    m_logFile.close();
    // Only an unrequested end with a non-zero status is reported as an error; exited() is sent
    // unless stop() ended the loop before the shell exited.
    if (m_running && status != 0)
        emit error(QCoreApplication::translate("MainWindow", kExitStatus).arg(status));
    if (m_running || shellEnded)
        emit exited(status);
    m_running = false;
    emit disconnected();
}

int LocalShellWorker::reap(bool wait)
{
    if (m_pid <= 0)
        return -1;
    int status = 0;
    pid_t done;
    do {
        // With wait false, a child still running makes waitpid() return 0, which gives -1.
        done = ::waitpid(m_pid, &status, wait ? 0 : WNOHANG);
    } while (done < 0 && errno == EINTR);
    if (done == 0)
        return -1;
    m_pid = -1;
    if (done < 0)
        return 255; // reaped elsewhere: no status to tell
    // An exit code as is, or 128 plus the signal: SIGKILL (9) gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
