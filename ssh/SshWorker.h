#pragma once

#include "SshConfig.h"
#include "TerminalTransport.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class PortForwarder;
class SshSession;

// The SSH transport: runs one terminal tab's SSH connection on its own thread: opens the session, then polls
// the socket, reading remote output in pieces of at most 8 192 bytes (emitted together, one
// signal per reading pass of at most 16 pieces) and writing queued input in pieces of at most
// 4 096 bytes, with keepalives and broken-connection detection.
//
// Created on the user-interface thread and moved to its QThread by TerminalController; start()
// runs there. sendInput(), stop(), resizePty(), setInitialPtySize(), setLogEnabled(),
// setOutputLimit() and acknowledgeOutput() are called from the user-interface thread: they only
// record the request (under the mutex or in atomics) and wake the loop through an eventfd it
// polls beside the socket, so libssh2 and the log file are only ever used on the worker thread
// and a keystroke goes out at once.
//
// Flow control: with setOutputLimit(n > 0, plain), every emitted output byte counts as
// outstanding until acknowledgeOutput() gives it back; while n or more bytes are outstanding the
// loop does not read from the server (at most one more 8 192-byte piece can go out after the
// limit is reached). While every outstanding byte is plain text (printable characters, tab,
// line ends and SGR sequences, which only change colours and attributes) the bound is `plain` instead, so a consumer can look far ahead into a flood.
// Nothing is dropped: unread data waits in libssh2 and the TCP connection. A consumer that sets
// a limit must acknowledge every byte eventually, or reading stops for good.
class SshWorker : public TerminalTransport
{
    Q_OBJECT

public:
    explicit SshWorker(const SshConfig &config);
    ~SshWorker() override;

    void setInitialPtySize(int columns, int rows) override;
    bool isShellReady() const;
    void setOutputLimit(qint64 bytes, qint64 plainBytes = 0) override;
    void acknowledgeOutput(qint64 bytes) override;

signals:
    // Seconds the server has left a keepalive unanswered; 0 when it is heard again.
    void serverSilent(int seconds);
    void hostKeyAcceptedOnce();
    void hostKeyAcceptedSave();
    void hostKeyRejected();
    void hostKeyUnknown(const QString &host, const QString &fingerprint, bool changed);
    // Login questions and their answers, passed straight to and from the session.
    void prompt(const SshPrompt &prompt);
    void promptAnswered(const QStringList &answers, bool save);
    void promptCancelled();
    void secretConfirmed(int kind, const QString &secret);
    // The port forwards' states, open connections and byte counts, when they change (at most
    // a few times a second).
    void forwardStatus(const QList<ForwardStatus> &status);

public slots:
    void start() override;
    void stop() override;
    void sendInput(const QByteArray &data) override;
    void setLogEnabled(bool enabled, const QString &path) override;
    void resizePty(int columns, int rows) override;

private:
    // Printable text, tab, line ends and SGR sequences (ESC [ digits ; : m, which only change the
    // pen) in UTF-8: no control that changes a terminal's state otherwise. A C1 control (U+0080 to
    // U+009F, C2 80 to C2 9F) is not plain; nor, to be safe, a C2 at the end, whose second byte
    // comes with the next piece. A sequence cut off at the end counts as SGR so far.
    static bool isPlainText(const char *data, qint64 size);

    enum LoopState { Idle = 0, Running = 1, Broken = 2, Stopping = 3 };

    void onShellReady();
    void onHostKeyUnknown(const QString &host, const QString &fingerprint, bool changed);
    void appendInput(const QByteArray &data);
    void scheduleFlush();
    void flushPendingInput();
    bool handleSelect(int fd);
    void handleRead();
    void handleWrite(int fd);
    void handleBroken();
    void wake();
    void clearWake();
    void runLoop();
    void cleanup();
    void doResize(int columns, int rows);
    void applyRecordedRequests();
    void applyLogSetting(bool enabled, const QString &path);
    bool outputPaused() const;
    // How long poll() may wait: until the next keepalive is due when nothing else needs the loop.
    int pollTimeout() const;
    bool hasQueuedInput() const; // caller holds m_mutex
    void reportForwards(bool now);

    SshSession *m_session = nullptr;
    std::unique_ptr<PortForwarder> m_forwarder; // worker thread only; goes before the session
    QElapsedTimer m_forwardsReported;
    QMutex m_sessionMutex; // guards m_session against stop() from the user-interface thread
    bool m_logEnabled = false;
    QFile m_logFile;
    std::atomic_bool m_running{false};
    std::atomic_bool m_started{false};
    mutable QMutex m_mutex; // guards the buffers and the recorded requests below
    QList<QByteArray> m_chunkQueue;
    QByteArray m_currentChunk;
    bool m_canRead = false;
    bool m_canWrite = false;
    bool m_socketError = false;
    bool m_writeInterest = false;
    int m_wakeFd = -1; // eventfd: requests from other threads end the loop's poll()
    std::atomic_bool m_pausedWaiting{false}; // the loop waits for acknowledgements
    std::atomic_int m_loopState{Idle};
    QByteArray m_pendingInput;
    std::atomic_bool m_flushScheduled{false};
    SshConfig m_config;
    std::atomic_bool m_shellReady{false};
    int m_wantedColumns = 0;
    int m_wantedRows = 0;

    // Requests recorded for the loop (under m_mutex).
    bool m_resizePending = false;
    bool m_logChangePending = false;
    bool m_logWanted = false;
    QString m_logPath;

    // libssh2 may already hold data that the socket no longer signals (pulled in by a write,
    // or left unread while paused or after a full reading pass): read it without waiting.
    bool m_drainPending = false;
    // libssh2 held output when it last said EAGAIN (worker thread only).
    bool m_outputHeld = false;
    // Since the server last sent anything, and when (on that clock) the keepalive logic must run
    // next; -1: never (no keepalives). Worker thread only.
    QElapsedTimer m_heard;
    qint64 m_keepaliveDueMs = -1;

    std::atomic<qint64> m_outputLimit{0};
    std::atomic<qint64> m_plainOutputLimit{0};
    std::atomic<qint64> m_outstandingOutput{0};
    // Positions in the output stream (bytes since the start): how far it was acknowledged, and
    // the end of the last piece that held more than plain text (worker thread only).
    std::atomic<qint64> m_acknowledgedOutput{0};
    qint64 m_emittedOutput = 0;
    qint64 m_mixedOutputEnd = 0;

    friend class TestSshWorker;
};
