#pragma once

#include <QString>

// Appends one time-stamped line to the updater's log file in its cache folder. The folder is
// never created here: without it the line is dropped and the updater runs on without a log.
void updaterLog(const QString &message);

// One pass of the updater: wait (for a limited time) until the main program's lock is free,
// verify the package against its signed manifest and hand it to the system's package tool with
// elevated rights. Single-threaded, no state.
class Updater
{
public:
    bool run(const QString &appDir, const QString &package);
    bool waitForAppExit();
    bool launchInstaller(const QString &path);
    bool installLinuxPackage(const QString &path);
    // Copies the package and its signed manifest (beside it, ReleaseTrust::manifestPathFor) into
    // a private folder, never through a symbolic link, removes the originals and checks the copy
    // against the signed hash. The copy's path, or empty when it cannot be trusted.
    QString takeVerifiedPackage(const QString &path);
#ifdef Q_OS_MACOS
    bool installMacDmg(const QString &path);
#endif
};
