#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <QTemporaryDir>

#include <memory>

class QProcess;
class QTcpSocket;

// A throwaway OpenSSH server on 127.0.0.1 for tests that need a real peer.
//
// Each instance runs its own /usr/sbin/sshd -D on a free loopback port with its own
// ed25519 host key, config, pid file and log file (all in a temporary folder). Run as root
// (as CI does), the one test account is user() with password(), created when missing. Run
// by a developer who is not root, sshd runs as that developer, user() is the developer's
// own name and logins work with the generated client keys only: passwordLogin() is false
// and password or keyboard-interactive servers do not start (skipReason()). Where this
// machine's /dev/pts gives new terminals the creator's group rather than tty (containers), such
// an sshd could open no shell; it then runs in a user namespace with a /dev/pts of its own. sshd is
// stopped by the destructor, by stop(), when the process exits, and also when the test
// process dies (the server gets SIGTERM then).
//
// Typical use inside a test function or initTestCase():
//
//     SshServer server;
//     VELMO_START_SSH_SERVER(server);          // QSKIP/QFAIL when it cannot run
//     SshConfig c; c.host = server.host(); c.port = server.port();
//     c.user = SshServer::user(); c.password = SshServer::password();
//
// Start and stop servers from the test's main thread.
class SshServer
{
public:
    enum class Auth {
        Password,                // password authentication only (keyboard-interactive off);
                                 // public keys instead where passwords cannot work (not root)
        PublicKeyOnly,           // public-key authentication only
        KeyboardInteractiveOnly, // keyboard-interactive only, through PAM's password prompt
    };

    // Client keys generated for each server; all of them are authorised for user().
    enum class ClientKey {
        Ed25519,          // OpenSSH format
        Ecdsa,            // PEM
        Rsa,              // OpenSSH format, signed with SHA-2
        Ed25519Encrypted, // OpenSSH format with keyPassphrase()
        RsaPemEncrypted,  // PEM with keyPassphrase()
        RsaPem,           // PEM
    };

    explicit SshServer(Auth auth = Auth::Password);
    ~SshServer();
    SshServer(const SshServer &) = delete;
    SshServer &operator=(const SshServer &) = delete;

    // Creates the account if needed, generates the host key and starts sshd; waits until it
    // listens. False on failure: skipReason() is set when the environment cannot host the
    // server (not root), errorString() otherwise.
    bool start();
    void stop();
    bool isRunning() const;

    // sshd_config lines added to the fixed ones; set before start().
    void setExtraConfig(const QStringList &lines) { m_extraConfig = lines; }

    // Freezes sshd and every connection it serves (SIGSTOP): connections stay open but the
    // server answers nothing, as when the network between drops silently. resume() thaws it.
    bool suspend();
    void resume();

    QString skipReason() const { return m_skipReason; }
    QString errorString() const { return m_error; }

    static QString host() { return QStringLiteral("127.0.0.1"); }
    quint16 port() const { return m_port; }
    static QString user();
    static QString password();
    // Whether the account logs in with password() here (root); else with clientKeyPath().
    static bool passwordLogin();
    QString clientKeyPath(ClientKey key = ClientKey::Ed25519) const;
    static QString keyPassphrase();
    // Home folder of the test account on this machine (files the server side sees).
    static QString userHome();
    // A folder of this server's own in the account's home, there while it runs: the shells it
    // starts keep their history there, and less, top and xauth their files, so that nothing of a
    // test stays in the home; a test puts the files its commands make there too. It goes when the
    // server stops, and those of test processes that ended without stopping theirs go when the
    // next server starts.
    QString scratchFolder() const { return m_scratch; }

    // Private host key; its public half is hostKeyPath() + ".pub". Suitable for
    // `ssh-keygen -l -E sha256 -f`.
    QString hostKeyPath() const;

    // The host key's fingerprint as `ssh-keygen -l -E sha256` and the program show it:
    // "ED25519 key SHA256:<base64>". Empty on failure.
    QString hostKeyFingerprint() const;
    // "ssh-ed25519 <base64>", the public host key as known_hosts lines carry it.
    QByteArray publicHostKey() const;
    // The name OpenSSH files this server under when reached as hostText: "[host]:port".
    QString knownHostsName(const QString &hostText = host()) const;
    // Appends a plain OpenSSH entry for this server reached as hostText to the test's
    // ~/.ssh/known_hosts, so that connections do not ask about its key.
    bool trustHostKey(const QString &hostText = host()) const;
    // Whether OpenSSH (`ssh-keygen -F`) finds this server's key in ~/.ssh/known_hosts.
    bool knownHostsTrustKey(const QString &hostText = host()) const;

    // Everything sshd (and its per-connection children) logged so far, at LogLevel VERBOSE.
    QString log() const;
    // Lines in the log that record a password attempt (accepted or failed) for user().
    int passwordAttempts() const;
    // Lines in the log that record an accepted login of user(), by any method.
    int logins() const;
    // This process's open TCP connections to the server, each: whether it sends small writes at
    // once (TCP_NODELAY).
    QList<bool> connectionsNoDelay() const;

private:
    bool prepareAccount();
    bool generateClientKeys();
    bool makeScratchFolder();
    bool writeConfig();
    bool launch();

    QList<qint64> processTree() const;
    bool signalTree(int signal) const;

    Auth m_auth;
    QStringList m_extraConfig;
    bool m_suspended = false;
    QTemporaryDir m_dir;
    QString m_scratch;
    quint16 m_port = 0;
    std::unique_ptr<QProcess> m_process;
    QString m_skipReason;
    QString m_error;
};

// A TCP server on 127.0.0.1 that accepts connections and never sends or reads a byte:
// a peer that hangs an SSH client right after connect. Connections stay open until the
// server is destroyed.
class SilentTcpServer : public QTcpServer
{
    Q_OBJECT
public:
    explicit SilentTcpServer(QObject *parent = nullptr);
    ~SilentTcpServer() override;
    quint16 port() const { return serverPort(); }

private:
    void keepPending();
    QList<QTcpSocket *> m_held;
};

// A loopback port on which nothing listens right now, so a connect is refused.
quint16 refusedPort();

// Starts the server or leaves the current test function: QSKIP when the environment cannot
// host sshd, QFAIL on any other failure.
#define VELMO_START_SSH_SERVER(server)                                                   \
    do {                                                                                 \
        if (!(server).start()) {                                                         \
            if (!(server).skipReason().isEmpty())                                        \
                QSKIP(qPrintable((server).skipReason()));                                \
            QFAIL(qPrintable(QStringLiteral("sshd did not start: ") + (server).errorString())); \
        }                                                                                \
    } while (false)
