// VelmoUpdater: started detached by VelmoShell with its program folder and a verified package.
#include "Updater.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char *argv[])
{
    // Made before the first log line, because QStandardPaths takes the log's cache folder from the
    // application's name.
    QApplication app(argc, argv);

    updaterLog(QStringLiteral("================================"));
    updaterLog(QStringLiteral("VelmoUpdater Start"));

    const QStringList args = QCoreApplication::arguments();
    updaterLog(QStringLiteral("Arg Count = %1").arg(args.size()));
    for (int i = 0; i < args.size(); ++i)
        updaterLog(QStringLiteral("Arg[%1] = %2").arg(QString::number(i), args.at(i)));

    // Expects exactly the program name, the app folder and the package; anything else ends with -1
    // before any waiting or installing.
    if (args.size() != 3) {
        updaterLog(QStringLiteral("ERROR: invalid argument count"));
        return -1;
    }

    const QString appDir = args.at(1);
    const QString package = args.at(2);
    updaterLog(QStringLiteral("AppDir = ") + appDir);
    updaterLog(QStringLiteral("Package = ") + package);
    updaterLog(QStringLiteral("Package Exists = %1").arg(QFileInfo::exists(package) ? 1 : 0));

    Updater updater;
    // True only once the system's installer has been started, since its outcome is not awaited;
    // the app folder itself goes unused.
    const bool result = updater.run(appDir, package);
    updaterLog(QStringLiteral("Updater Result = %1").arg(result ? 1 : 0));
    updaterLog(QStringLiteral("VelmoUpdater Exit"));
    return result ? 0 : -1;
}
