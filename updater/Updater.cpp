#include "Updater.h"

#include "ReleaseTrust.h"
#include "RunningLock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Absolute paths: nothing on PATH can stand in for the system's tools. A test build lets tests
// name the folder instead.
QString toolPath(const QString &name)
{
#ifdef VELMO_TEST_BUILD
    const QString folder = qEnvironmentVariable("VELMO_TEST_TOOL_DIR");
    if (!folder.isEmpty())
        return folder + QLatin1Char('/') + name;
#endif
    return QStringLiteral("/usr/bin/") + name;
}

// How long VelmoShell gets to close after starting the updater.
int lockWaitSeconds()
{
#ifdef VELMO_TEST_BUILD
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("VELMO_TEST_LOCK_WAIT_SECONDS", &ok);
    if (ok)
        return seconds;
#endif
    return 120;
}

// Copies a regular file through descriptors into a new private file: a symbolic link (or a FIFO
// or device) at source is refused, and what lands in target is exactly what was read.
bool copyRegularFile(const QString &source, const QString &target)
{
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat info{};
    if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(in);
        return false;
    }
    const int out = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                           0600);
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool ok = true;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(out, buffer + done, size_t(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0) {
                ok = false;
                break;
            }
            done += put;
        }
        if (!ok)
            break;
    }
    ::close(in);
    if (::close(out) != 0)
        ok = false;
    return ok;
}

QString packageType(const QString &path)
{
    if (path.endsWith(QLatin1String(".deb")))
        return QStringLiteral("deb");
    if (path.endsWith(QLatin1String(".rpm")))
        return QStringLiteral("rpm");
    return QString();
}

} // namespace

void updaterLog(const QString &message)
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                         + QStringLiteral("/updates") + QStringLiteral("/VelmoUpdater.log");
    // Opened per line so every line is on disk even if the process is killed right after.
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return;
    QTextStream out(&file);
    out << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"))
        << ' ' << message << '\n';
    out.flush();
}

bool Updater::run(const QString &appDir, const QString &package)
{
    Q_UNUSED(appDir);
    updaterLog(QStringLiteral("Updater::run enter"));
    updaterLog(QStringLiteral("waitForAppExit begin"));
    if (!waitForAppExit()) {
        updaterLog(QStringLiteral("waitForAppExit failed"));
        return false;
    }
    updaterLog(QStringLiteral("waitForAppExit success"));
    updaterLog(QStringLiteral("launch installer begin"));
    const bool ok = launchInstaller(package);
    updaterLog(QStringLiteral("launchInstaller result=%1").arg(ok ? 1 : 0));
    return ok;
}

bool Updater::waitForAppExit()
{
    const QString path = RunningLock::path();
    updaterLog(QStringLiteral("LockFile = ") + path);
    QLockFile lock(path);
    // Held as long as VelmoShell runs, however long that is; only a lock of an ended process is stale.
    lock.setStaleLockTime(0);
    const int seconds = lockWaitSeconds();
    for (int waited = 0;; ++waited) {
        if (lock.tryLock(waited == 0 ? 0 : 1000)) {
            lock.unlock();
            updaterLog(QStringLiteral("lock released"));
            return true;
        }
        if (lock.error() != QLockFile::LockFailedError) {
            updaterLog(QStringLiteral("ERROR: cannot use the lock file"));
            return false;
        }
        if (waited >= seconds) {
            updaterLog(QStringLiteral("ERROR: VelmoShell still runs after %1 s").arg(seconds));
            return false;
        }
        updaterLog(QStringLiteral("lock exists"));
    }
}

bool Updater::launchInstaller(const QString &path)
{
    if (!QFileInfo::exists(path))
        return false;
#ifdef Q_OS_MACOS
    return installMacDmg(path);
#else
    if (packageType(path).isEmpty())
        return false;
    const QString verified = takeVerifiedPackage(path);
    return !verified.isEmpty() && installLinuxPackage(verified);
#endif
}

QString Updater::takeVerifiedPackage(const QString &path)
{
    // A fresh folder only this user can enter, with a name nobody can guess: whatever waits at
    // the download path cannot swap the package between this check and the installation.
    QByteArray pattern = QFile::encodeName(QDir::tempPath() + QStringLiteral("/velmoshell-install-XXXXXX"));
    if (!mkdtemp(pattern.data())) {
        updaterLog(QStringLiteral("ERROR: cannot create a private folder in ") + QDir::tempPath());
        return QString();
    }
    const QString folder = QFile::decodeName(pattern);
    const QString package = folder + QLatin1Char('/') + QFileInfo(path).fileName();
    const QString manifestPath = ReleaseTrust::manifestPathFor(package);
    // Copied, not moved: a link at the download path could lead elsewhere and change after the
    // check. The copy is what gets checked and installed.
    if (!copyRegularFile(path, package) || !copyRegularFile(ReleaseTrust::manifestPathFor(path), manifestPath)) {
        updaterLog(QStringLiteral("ERROR: package or its manifest cannot be copied to ") + folder);
        return QString();
    }
    QFile::remove(path);
    QFile::remove(ReleaseTrust::manifestPathFor(path));
    updaterLog(QStringLiteral("Package copied to ") + package);

    QFile manifestFile(manifestPath);
    const QJsonObject manifest = manifestFile.open(QIODevice::ReadOnly)
        ? QJsonDocument::fromJson(manifestFile.readAll()).object()
        : QJsonObject();
    if (!ReleaseTrust::isSigned(manifest)) {
        updaterLog(QStringLiteral("ERROR: the release manifest is not signed by the release key"));
        return QString();
    }
    const QString expected = ReleaseTrust::packageSha256(manifest, packageType(package));
    const QString actual = ReleaseTrust::fileSha256(package);
    if (expected.isEmpty() || actual != expected) {
        updaterLog(QStringLiteral("ERROR: package SHA-256 %1 is not the signed %2").arg(actual, expected));
        return QString();
    }
    updaterLog(QStringLiteral("Package verified, SHA-256 ") + actual);
    return package;
}

bool Updater::installLinuxPackage(const QString &path)
{
    // pkexec shows the system's authorisation prompt; its outcome is not ours to wait for.
    const QString type = packageType(path);
    if (type == QLatin1String("deb"))
        return QProcess::startDetached(toolPath(QStringLiteral("pkexec")),
                                       {toolPath(QStringLiteral("dpkg")), QStringLiteral("-i"), path});
    if (type == QLatin1String("rpm"))
        return QProcess::startDetached(toolPath(QStringLiteral("pkexec")),
                                       {toolPath(QStringLiteral("rpm")), QStringLiteral("-Uvh"), path});
    return false;
}

#ifdef Q_OS_MACOS
bool Updater::installMacDmg(const QString &path)
{
    updaterLog(QStringLiteral("installMacDmg enter"));
    QProcess attach;
    attach.start(QStringLiteral("hdiutil"), {QStringLiteral("attach"), path, QStringLiteral("-nobrowse")});
    attach.waitForFinished(-1);
    updaterLog(QStringLiteral("hdiutil exitCode=") + QString::number(attach.exitCode()));
    if (attach.exitCode() != 0) {
        updaterLog(QString::fromLocal8Bit(attach.readAllStandardError()));
        return false;
    }
    updaterLog(QStringLiteral("Open Finder window"));
    const bool ok = QProcess::startDetached(QStringLiteral("open"), {QStringLiteral("/Volumes/VelmoShell")});
    updaterLog(QStringLiteral("open result=%1").arg(ok ? 1 : 0));
    return ok;
}
#endif
