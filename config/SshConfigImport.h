#pragma once

#include "SessionInfo.h"

#include <QList>
#include <QString>

// Sessions from an OpenSSH client configuration (~/.ssh/config): every concrete Host name
// (no wildcards or negations) becomes a session with its HostName, User, Port and first
// IdentityFile, each option taken as OpenSSH takes it: the first value from the blocks whose
// patterns match the name, in file order. Patterns match as in OpenSSH: "*" and "?" are the only
// wildcards, "!" excludes, case does not count. Match blocks and Include are not followed.
namespace SshConfigImport {

QString defaultPath();        // ~/.ssh/config
QString folderName();         // the session folder imports go into
QList<SessionInfo> readHosts(const QString &path);
// Saves the hosts of the file as sessions in folderName(); a session that exists there is
// never overwritten. Returns how many were added.
int importFile(const QString &path);

} // namespace SshConfigImport
