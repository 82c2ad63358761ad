#include "PrivateFiles.h"

#include "Logging.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool setMode(const QString &path, mode_t mode)
{
    if (::chmod(QFile::encodeName(path).constData(), mode) == 0)
        return true;
    qCWarning(appLog) << "[FILES] Cannot restrict" << path << "to its owner";
    return false;
}

} // namespace

namespace PrivateFiles {

bool makeFolder(const QString &path)
{
    // Every folder made on the way is private, not only the last one.
    QStringList missing;
    for (QString folder = QDir::cleanPath(QDir(path).absolutePath()); !QFileInfo::exists(folder);
         folder = QFileInfo(folder).path())
        missing.prepend(folder);
    if (!QDir().mkpath(path))
        return false;
    bool ok = setMode(path, 0700);
    for (const QString &folder : std::as_const(missing))
        ok = setMode(folder, 0700) && ok;
    return ok;
}

bool prepareFile(const QString &path)
{
    // A missing folder is not made here: the writer decides whether the file belongs there.
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        return false;
    // O_NOFOLLOW: a link planted under a settings name must not hand its target to us.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        qCWarning(appLog) << "[FILES] Cannot prepare" << path;
        return false;
    }
    const bool ok = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    if (!ok)
        qCWarning(appLog) << "[FILES] Cannot restrict" << path << "to its owner";
    return ok;
}

void tighten(const QString &folder)
{
    if (!makeFolder(folder))
        return;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        if (entry.isSymLink())
            continue;
        setMode(entry.filePath(), entry.isDir() ? 0700 : 0600);
    }
}

} // namespace PrivateFiles
