#pragma once

#include <QMetaType>
#include <QString>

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
};

Q_DECLARE_METATYPE(SshConfig)
