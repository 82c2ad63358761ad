#pragma once

#include "SshConfig.h"
#include "TerminalSession.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QString>

#include <libssh2.h>

#include <atomic>

class QEventLoop;
class QTcpSocket;

// One SSH connection over libssh2: TCP connect, handshake, host-key check against the
// known-hosts file, password authentication and, for a terminal, one shell channel with an
// "xterm-256color" pseudo-terminal. libssh2 runs non-blocking; every wait is a retry loop.
//
// Opened, read, written and closed on one thread (a terminal's SSH worker thread or the
// SFTP worker's thread); the object itself may belong to another thread. Only requestStop()
// may be called from any thread. Created without parent.
class SshSession : public QObject, public TerminalSession
{
    Q_OBJECT
    Q_INTERFACES(TerminalSession)

public:
    explicit SshSession(const SshConfig &config);
    ~SshSession() override;

    bool open() override;
    bool open(bool withShell);
    bool handshake();
    bool auth();
    bool openShell();

    // Bytes read (> 0), 0 at end of data, -37 when nothing is there now, -1 without a
    // channel, or another negative libssh2 code. Standard error is read when standard
    // output has nothing.
    qint64 read(char *buffer, qint64 maxLength) override;
    // Bytes accepted (> 0), -37 when it would block, -1 without a channel, or a libssh2 code.
    qint64 write(const char *data, qint64 length) override;
    bool supportsResize() const override { return true; }
    // Stores the size (used by the PTY request) and sends a window change if a channel exists.
    int resizePty(int columns, int rows);
    int socketFd() const;

    // Close state machine driven step by step by the caller's loop; never blocks.
    void close() override;
    void requestClose();
    void handleClose();
    bool isClosing() const;
    bool isCloseDone() const;

    bool isReady() const { return m_ready; }
    bool hasChannel() const { return m_channel != nullptr; }
    // The libssh2 session for callers that add their own use of it (keepalives, SFTP).
    LIBSSH2_SESSION *rawSession() const { return m_session; }

    // Host keys.
    QString hostKeyFingerprint();
    QString knownHostsPath() const;
    bool isHostKnown(const QString &host, const QString &fingerprint);
    void addKnownHost(const QString &host, const QString &fingerprint);
    bool verifyHostKey();

    // Thread-safe. Ends the retry loops of the open sequence and the wait for a host-key
    // answer (which then counts as a rejection); open() then fails at its current step.
    // Once set it stays set: a stopped session is not opened again.
    void requestStop();
    bool isStopRequested() const { return m_stopRequested.load(); }

signals:
    void shellReady();
    void hostKeyUnknown(const QString &host, const QString &fingerprint);
    void hostKeyAcceptedOnce();
    void hostKeyAcceptedSave();
    void hostKeyRejected();

private:
    // Calls step() again while it would block, pausing pauseMs in between, until it
    // returns something else or a stop is requested (then -37 is returned).
    template<typename Step>
    int retryWhileBlocked(Step step, unsigned long pauseMs);
    QString lastErrorText() const;
    int lastErrorCode() const;

    SshConfig m_config;
    bool m_ready = false;
    QTcpSocket *m_socket = nullptr;
    LIBSSH2_SESSION *m_session = nullptr;
    LIBSSH2_CHANNEL *m_channel = nullptr;
    int m_ptyColumns = 80;
    int m_ptyRows = 24;
    int m_closeState = 0;
    bool m_closing = false;
    QElapsedTimer m_remoteEofWait; // started when our end-of-file has been sent

    std::atomic_bool m_stopRequested{false};
    QMutex m_stopMutex;                   // guards m_hostKeyLoop against requestStop()
    QEventLoop *m_hostKeyLoop = nullptr;  // the host-key wait, while it runs

    friend class TestSshSession;
};
