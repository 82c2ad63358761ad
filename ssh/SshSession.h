#pragma once

#include "Libssh2.h"
#include "SshConfig.h"
#include "TerminalSession.h"
#include "X11Auth.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class JumpChain;
class QEventLoop;
class QTcpSocket;

// One SSH connection over libssh2: TCP connect, handshake, host-key check against the
// known-hosts file, login (agent, key files, keyboard-interactive, password; see SshConfig)
// and, for a terminal, one shell channel with an "xterm-256color" pseudo-terminal, over a socket
// that sends small writes at once (TCP_NODELAY). libssh2 runs non-blocking; every wait is a retry
// loop that polls the socket for what libssh2 waits on (and a stop request). Questions to the user
// (host key, passphrase, server prompts, another password) wait in a nested event loop for their
// answer signal.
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
    // Whether libssh2 holds channel output it already took from the socket, which poll() on the
    // socket no longer shows.
    bool holdsOutput() const;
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

    // Why the last open() failed, in the user's language; empty after success.
    QString failureText() const { return m_failure; }

    // Runs the SSH connection over this connected stream socket instead of a TCP connection of
    // its own (a jump host's channel); the socket stays the caller's. Before open().
    void setTransport(int fd) { m_transportFd = fd; }
    // Takes each X11 connection the server opens (the configuration asked for X11); called on
    // the session's thread from within whichever libssh2 call read the request, with the
    // cookies this session gave the server (fake) and holds back (real).
    void setX11Handler(std::function<void(LIBSSH2_CHANNEL *, const X11Auth::Cookies &)> handler)
    {
        m_x11Handler = std::move(handler);
    }
    // As the user sees this server named: the configuration's label, else host:port.
    QString label() const;

    bool isReady() const { return m_ready; }
    bool hasChannel() const { return m_channel != nullptr; }
    // The libssh2 session for callers that add their own use of it (keepalives, SFTP).
    LIBSSH2_SESSION *rawSession() const { return m_session; }

    // Host keys (KnownHosts.h). The fingerprint is shown as OpenSSH shows it.
    QString hostKeyFingerprint();
    QString knownHostsPath() const;
    bool verifyHostKey();

    // Thread-safe. Ends the retry loops of the open sequence and the wait for a host-key
    // answer (which then counts as a rejection); open() then fails at its current step.
    // Once set it stays set: a stopped session is not opened again.
    void requestStop();
    bool isStopRequested() const { return m_stopRequested.load(); }

signals:
    void shellReady();
    // changed: the known-hosts file lists this server with another key.
    void hostKeyUnknown(const QString &host, const QString &fingerprint, bool changed);
    void hostKeyAcceptedOnce();
    void hostKeyAcceptedSave();
    void hostKeyRejected();

    // Login questions (only asked when the configuration is interactive) and their answers.
    void prompt(const SshPrompt &prompt);
    void promptAnswered(const QStringList &answers, bool save);
    void promptCancelled();
    // A secret the user asked to keep has just logged in (kind: SshPrompt::Kind).
    void secretConfirmed(int kind, const QString &secret);

private:
    bool openThroughJumpHosts();
    void requestX11();
    bool tryAgent();
    bool tryKeyFile(const QString &path, bool explicitKey);
    bool tryKeyboardInteractive();
    bool tryPassword();
    // Asks for a password in place of the one that failed; sets it into the configuration.
    bool askForPassword(bool *save, bool retry = true);
    // Waits for promptAnswered() or promptCancelled(); false when cancelled or stopped.
    bool ask(const SshPrompt &question, QStringList *answers, bool *save);
    // Asks, then runs the nested loop until an answer handler or requestStop() quits it.
    void waitInLoop(QEventLoop &loop, bool &answered, const std::function<void()> &askQuestion);
    void answerKeyboardInteractive(const QString &name, const QString &instruction, const QStringList &texts,
                                   const QList<bool> &echo, QStringList *responses);
    void noteAttempt(const QString &method, const QString &outcome);
    bool offers(const char *method) const;
    void fail(const QString &text);

    // Waits until the socket is ready for what libssh2 last waited on, a stop is requested, or
    // timeoutMs passes.
    void waitForSocket(int timeoutMs);
    // Calls step() again while it would block, waiting for the socket (at most pauseMs) in
    // between, until it returns something else, a stop is requested or the server stays silent
    // too long (then -37 is returned).
    template<typename Step>
    int retryWhileBlocked(Step step, unsigned long pauseMs);
    // A step of the login waits for the server at most the handshake's time in all; the user's
    // own time answering a question inside it does not count. startStep() begins a step's account.
    void startStep() { m_stepWaitedMs = 0; }
    // True (and the reason noted) once the current step has waited that long.
    bool serverSilentTooLong();
    QString lastErrorText() const;
    int lastErrorCode() const;

    SshConfig m_config;
    bool m_ready = false;
    QTcpSocket *m_socket = nullptr;
    int m_transportFd = -1;
    std::unique_ptr<JumpChain> m_chain; // the jump hosts in front, while connected through them
    std::function<void(LIBSSH2_CHANNEL *, const X11Auth::Cookies &)> m_x11Handler;
    X11Auth::Cookies m_x11Cookies;
    LIBSSH2_SESSION *m_session = nullptr;
    LIBSSH2_CHANNEL *m_channel = nullptr;
    int m_ptyColumns = 80;
    int m_ptyRows = 24;
    int m_closeState = 0;
    bool m_closing = false;
    QElapsedTimer m_remoteEofWait; // started when our end-of-file has been sent

    std::atomic_bool m_stopRequested{false};
    int m_stopFd = -1;                    // eventfd, readable once a stop is requested
    QMutex m_stopMutex;                   // guards m_waitLoop against requestStop()
    QEventLoop *m_waitLoop = nullptr;     // the wait for an answer, while it runs

    QString m_failure;
    qint64 m_stepWaitedMs = 0;
    bool m_silentTooLong = false;
    QStringList m_offered; // login methods the server offers
    QStringList m_tried;   // login attempts made, with their outcome
    // The keyboard-interactive exchange under way.
    bool m_kbdintPasswordSent = false;
    bool m_kbdintCancelled = false;
    bool m_kbdintSave = false;
    bool m_kbdintRetry = false;
    QString m_kbdintAnswer; // what the user typed into a lone password prompt

    friend struct KbdintCallback;
    friend struct X11Callback;

    friend class TestSshSession;
};
