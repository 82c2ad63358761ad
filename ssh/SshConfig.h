#pragma once

#include "PortForward.h"
#include "SshPrompt.h"

#include <QList>

#include <QMetaType>
#include <QString>

// How a connection logs in.
enum class SshAuthMethod {
    Automatic, // as OpenSSH: agent, key file, default keys, keyboard-interactive, password
    Password,  // the password, through keyboard-interactive where the server asks that way
    KeyFile,   // the key file only
};

// Connection parameters of one SSH connection; a plain value copied freely between threads.
struct SshConfig
{
    QString host;     // name or address; also the key of the known-hosts file
    int port = 22;
    QString user;
    QString password; // clear text, only in memory
    // Seconds of silence from the server after which a keepalive asks for an answer; a server
    // that stays silent after that counts as gone. 0: no keepalives.
    int keepaliveInterval = 30;
    // Seconds the SSH handshake (banner and key exchange; not the host-key question) may take.
    int handshakeTimeout = 20;
    SshAuthMethod auth = SshAuthMethod::Password;
    QString keyFile;    // private key in OpenSSH or PEM format; its public half is derived
    QString passphrase; // of keyFile, clear text, only in memory
    // Whether a user is there to answer questions (a passphrase, a one-time code, another
    // password); without one such a login fails at once.
    bool interactive = false;

    // Jump hosts in order (ProxyJump): the connection reaches host through each of them.
    QList<SshConfig> jumpHosts;
    // How questions and failures name this server; empty: by its address.
    QString label;
    // Port forwards that live as long as the connection.
    QList<PortForward> forwards;
    bool x11 = false;    // the remote X11 clients of the shell draw on the local display
    bool shell = true;   // false: only the forwards, no terminal
};

Q_DECLARE_METATYPE(SshConfig)
