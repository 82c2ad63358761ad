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
};

Q_DECLARE_METATYPE(SshConfig)
