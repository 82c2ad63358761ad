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
};

Q_DECLARE_METATYPE(RemoteFileInfo)
