#pragma once

// Folders that tests make in the test account's home (the server side of SSH and SFTP tests):
// named after the test process, so that a later run can tell those of a run that was killed,
// and removed until they are gone.

#include "SshServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTest>
#include <QUuid>

#include <cerrno>
#include <signal.h>

namespace AccountFolders {

// A fresh folder name under the test account's home, different for every call. It carries
// the test's process id, so that a later run can tell the folders of a run that was killed.
inline QString uniqueName(const QString &prefix)
{
    return QStringLiteral("%1-%2-%3")
        .arg(prefix)
        .arg(QCoreApplication::applicationPid())
        .arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
}

// Removes a folder a test made under the test account's home. The server may still be
// finishing the requests of a connection just closed (a part file created or renamed, a shell
// writing its history), so the folder is removed again until it is gone.
inline bool removeFolder(const QString &path)
{
    return QTest::qWaitFor(
        [&] {
            QDir(path).removeRecursively();
            return !QFileInfo::exists(path);
        },
        20000);
}

// Removes the folders named by uniqueName(prefix) of runs that ended without cleaning up
// (killed, or crashed); those of runs still going stay.
inline void removeFoldersOfEndedRuns(const QString &prefix)
{
    const QDir home(SshServer::userHome());
    const QStringList names =
        home.entryList({prefix + QStringLiteral("-*-*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        bool isPid = false;
        const qint64 pid = name.section(QLatin1Char('-'), -2, -2).toLongLong(&isPid);
        if (isPid && pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            removeFolder(home.filePath(name));
    }
}

} // namespace AccountFolders
