#pragma once

#include "TerminalTransport.h"

#include <QByteArray>
#include <QFile>
#include <QMutex>
#include <QString>

#include <atomic>
#include <sys/types.h>

// The local transport: the user's login shell in a pseudo-terminal on this machine, started in
// the home folder with TERM=xterm-256color. Its loop poll()s the pseudo-terminal, an eventfd
// for requests and (where the kernel has them) a pidfd of the shell, so the shell's exit is seen
// even while a program it left behind keeps the terminal open. Output goes out in pieces of at
// most 8 192 bytes; flow control stops reading at the (non-plain) limit. stop() hangs up the
// shell; the loop reaps it before it says disconnected.
class LocalShellWorker : public TerminalTransport
{
    Q_OBJECT

public:
    // shell: the program to run; empty: $SHELL, else /bin/sh.
    explicit LocalShellWorker(const QString &shell = QString());
    ~LocalShellWorker() override;

    static QString userShell();
    QString shell() const { return m_shell; }

    void setInitialPtySize(int columns, int rows) override;
    void setOutputLimit(qint64 bytes, qint64 plainBytes = 0) override;
    void acknowledgeOutput(qint64 bytes) override;

signals:
    // The shell ended: its exit status, or 128 + the signal that ended it.
    void exited(int status);

public slots:
    void start() override;
    void stop() override;
    void sendInput(const QByteArray &data) override;
    void setLogEnabled(bool enabled, const QString &path) override;
    void resizePty(int columns, int rows) override;

private:
    bool spawn();
    void runLoop();
    bool readOutput(); // false once the terminal has nothing more to give
    void writeInput();
    void applyRequests();
    void wake();
    int reap(bool wait);
    bool outputPaused() const;

    QString m_shell;
    int m_master = -1;
    int m_wakeFd = -1;
    int m_pidFd = -1;
    pid_t m_pid = -1;
    std::atomic_bool m_running{false};
    QFile m_logFile;

    mutable QMutex m_mutex; // guards the requests below
    QByteArray m_pendingInput;
    int m_columns = 80;
    int m_rows = 24;
    bool m_resizePending = false;
    bool m_logChangePending = false;
    bool m_logWanted = false;
    QString m_logPath;

    std::atomic<qint64> m_outputLimit{0};
    std::atomic<qint64> m_outstandingOutput{0};
};
