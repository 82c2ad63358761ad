#pragma once

#include <QString>

// VelmoShell holds this lock (a QLockFile) while it runs, and VelmoUpdater installs only once it
// is free. It lives in the user's private runtime folder, where no other user can hold it; a
// lock left by a program that has ended is free again (QLockFile looks at its process).
namespace RunningLock {

QString path();

} // namespace RunningLock
