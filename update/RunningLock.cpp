/*
 * Builds the lock file path both programs use in the runtime folder.
 */
#include "RunningLock.h"

#include <QStandardPaths>

namespace RunningLock {

QString path()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/velmoshell.lock");
}

} // namespace RunningLock
