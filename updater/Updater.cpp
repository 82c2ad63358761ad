#include "Updater.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>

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
    return installLinuxPackage(path);
#endif
}

bool Updater::installLinuxPackage(const QString &path)
{
    // pkexec shows the system's authorisation prompt; its outcome is not ours to wait for.
    if (path.endsWith(QLatin1String(".deb")))
        return QProcess::startDetached(QStringLiteral("pkexec"),
                                       {QStringLiteral("dpkg"), QStringLiteral("-i"), path});
    if (path.endsWith(QLatin1String(".rpm")))
        return QProcess::startDetached(QStringLiteral("pkexec"),
                                       {QStringLiteral("rpm"), QStringLiteral("-Uvh"), path});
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
