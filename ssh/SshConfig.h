#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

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
    SshAuthMethod auth = SshAuthMethod::Password;
    QString keyFile;    // private key in OpenSSH or PEM format; its public half is derived
    QString passphrase; // of keyFile, clear text, only in memory
    // Whether a user is there to answer questions (a passphrase, a one-time code, another
    // password); without one such a login fails at once.
    bool interactive = false;
};

// A question to the user during login.
struct SshPrompt
{
    enum Kind {
        Password,            // the password (again: retry says the last one was rejected)
        Passphrase,          // of the key file named in name
        KeyboardInteractive, // the server's own questions
    };
    Kind kind = Password;
    QString name;        // the server's title for its questions, or the key file
    QString instruction; // the server's instruction, if any
    QStringList texts;   // the server's prompts
    QList<bool> echo;    // per prompt: whether the answer may be shown while typed
    bool retry = false;
    bool canSave = false; // the answer may be kept with the session
};

Q_DECLARE_METATYPE(SshConfig)
Q_DECLARE_METATYPE(SshPrompt)
