#pragma once

#include <QString>

// Appends one time-stamped line to the updater's log file in its cache folder. The folder is
// never created here: without it the line is dropped and the updater runs on without a log.
void updaterLog(const QString &message);

// One pass of the updater: wait until the main program's lock file is gone, then hand the
// package to the system's package tool with elevated rights. Single-threaded, no state.
class Updater
{
public:
    bool run(const QString &appDir, const QString &package);
    bool waitForAppExit();
    bool launchInstaller(const QString &path);
    bool installLinuxPackage(const QString &path);
#ifdef Q_OS_MACOS
    bool installMacDmg(const QString &path);
#endif
};
