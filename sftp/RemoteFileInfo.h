#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// One entry of a remote directory listing, as the SFTP worker hands it to the dialog.
struct RemoteFileInfo
{
    QString name;
    QString path;
    bool isDir = false;
    qint64 size = 0;
    QString permissions;
    QString mtime;
    // A symbolic link; isDir then tells whether it leads to a folder.
    bool isLink = false;
    // Type and permission bits as the server gave them, 0 when it did not.
    quint32 mode = 0;
    qint64 mtimeSeconds = 0;
    qint64 atimeSeconds = 0;
    // Names from the server's long listing where it gives them, else the numbers.
    QString owner;
    QString group;
};

Q_DECLARE_METATYPE(RemoteFileInfo)
