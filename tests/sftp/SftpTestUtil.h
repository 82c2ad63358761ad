#pragma once

// Helpers shared by the SFTP tests: connection parameters, test files, checksums.

#include "AccountFolders.h"
#include "SshConfig.h"
#include "SshServer.h"
#include "SshServerSession.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <QTest>

#include <pwd.h>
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

// The folders of each test in the test account's home.
using AccountFolders::removeFoldersOfEndedRuns;
using AccountFolders::uniqueName;
inline bool removeRemoteFolder(const QString &path)
{
    return AccountFolders::removeFolder(path);
}

} // namespace SftpTest
