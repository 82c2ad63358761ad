#pragma once

#include <QString>

// Appends one time-stamped line to the updater's log file in its cache folder. The folder is
// never created here: without it the line is dropped and the updater runs on without a log.
void updaterLog(const QString &message);

// One pass of the updater: wait until the main program's lock file is gone, verify the package
// against its signed manifest and hand it to the system's package tool with elevated rights.
// Single-threaded, no state.
class Updater
{
public:
    bool run(const QString &appDir, const QString &package);
    bool waitForAppExit();
    bool launchInstaller(const QString &path);
    bool installLinuxPackage(const QString &path);
    // Moves the package and its signed manifest (beside it, ReleaseTrust::manifestPathFor) into
    // a private folder and checks the package against the signed hash there. The moved
    // package's path, or empty when it cannot be trusted.
    QString takeVerifiedPackage(const QString &path);
#ifdef Q_OS_MACOS
    bool installMacDmg(const QString &path);
#endif
};
