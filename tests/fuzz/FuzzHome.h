#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

// A fresh temporary HOME and XDG folders for a fuzz target, so it never reads or writes the
// real ones; the folder goes when the process ends.
inline QString fuzzHome()
{
    static QByteArray root;
    if (!root.isEmpty())
        return QFile::decodeName(root);
    root = QFile::encodeName(QDir::tempPath() + QStringLiteral("/velmo-fuzz-XXXXXX"));
    if (!mkdtemp(root.data()))
        std::abort();
    for (const char *sub : {"/.ssh", "/data", "/config", "/cache", "/runtime"})
        QDir().mkpath(QFile::decodeName(root + sub));
    QFile::setPermissions(QFile::decodeName(root + "/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("HOME", root.constData(), 1);
    setenv("XDG_DATA_HOME", (root + "/data").constData(), 1);
    setenv("XDG_CONFIG_HOME", (root + "/config").constData(), 1);
    setenv("XDG_CACHE_HOME", (root + "/cache").constData(), 1);
    setenv("XDG_RUNTIME_DIR", (root + "/runtime").constData(), 1);
    std::atexit([] { QDir(QFile::decodeName(root)).removeRecursively(); });
    return QFile::decodeName(root);
}

// Replaces the file's content with data; aborts when it cannot.
inline void writeWhole(const QString &path, const uint8_t *data, size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort();
}
