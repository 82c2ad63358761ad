#pragma once

// Helpers shared by the SFTP tests: connection parameters, test files, checksums.

#include "SshConfig.h"
#include "SshServer.h"
#include "SshServerSession.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <QTest>
#include <QUuid>

#include <pwd.h>
#include <cerrno>
#include <signal.h>
#include <unistd.h>

namespace SftpTest {

// Trusts a server through a line of the form earlier versions wrote ("host sha256hex"),
// which is still honoured.
inline bool trustHost(const QString &host, const QString &hexFingerprint)
{
    QDir().mkpath(QDir::homePath() + QStringLiteral("/.ssh"));
    QFile file(QDir::homePath() + QStringLiteral("/.ssh/known_hosts"));
    if (hexFingerprint.isEmpty() || !file.open(QIODevice::Append | QIODevice::Text))
        return false;
    file.write((host + QLatin1Char(' ') + hexFingerprint + QLatin1Char('\n')).toUtf8());
    return true;
}

inline void forgetHosts()
{
    QFile::remove(QDir::homePath() + QStringLiteral("/.ssh/known_hosts"));
}

// A file of pseudo-random bytes.
inline bool writeRandomFile(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(1 << 20, Qt::Uninitialized);
    auto *rng = QRandomGenerator::global();
    for (qint64 left = size; left > 0;) {
        const qint64 n = qMin<qint64>(left, block.size());
        rng->fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
        if (file.write(block.constData(), n) != n)
            return false;
        left -= n;
    }
    return true;
}

inline bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

inline QByteArray sha256Of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

// Hands a folder made by the test (running as root) to the server's test account.
inline bool giveToAccount(const QString &path, const QString &account)
{
    const passwd *pw = ::getpwnam(account.toLocal8Bit().constData());
    return pw && ::chown(QFile::encodeName(path).constData(), pw->pw_uid, pw->pw_gid) == 0;
}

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
// finishing the requests of a connection just closed (a part file created or renamed), so
// the folder is removed again until it is gone.
inline bool removeRemoteFolder(const QString &path)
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
    for (const QString &name : home.entryList({prefix + QStringLiteral("-*-*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isPid = false;
        const qint64 pid = name.section(QLatin1Char('-'), -2, -2).toLongLong(&isPid);
        if (isPid && pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            removeRemoteFolder(home.filePath(name));
    }
}

} // namespace SftpTest
