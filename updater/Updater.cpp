#include "Updater.h"

#include "ReleaseTrust.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>

#include <cstdlib>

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
    const QString lock = QDir::tempPath() + QStringLiteral("/velmoshell.lock");
    updaterLog(QStringLiteral("TempPath = ") + QDir::tempPath());
    updaterLog(QStringLiteral("LockFile = ") + lock);
    while (QFile::exists(lock)) {
        updaterLog(QStringLiteral("lock exists"));
        QThread::sleep(1);
    }
    updaterLog(QStringLiteral("lock released"));
    return true;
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
    if (!QFile::rename(path, package) || !QFile::rename(ReleaseTrust::manifestPathFor(path), manifestPath)) {
        updaterLog(QStringLiteral("ERROR: package or its manifest cannot be moved to ") + folder);
        return QString();
    }
    updaterLog(QStringLiteral("Package moved to ") + package);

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
