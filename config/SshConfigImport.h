#pragma once

#include "SessionInfo.h"

#include <QList>
#include <QString>

#include <functional>

// Sessions from an OpenSSH client configuration (~/.ssh/config): every concrete Host name
// (no wildcards or negations) becomes a session with its HostName, User, Port and first
// IdentityFile, ProxyJump chain and every LocalForward, RemoteForward and DynamicForward, each
// option taken as OpenSSH takes it: the first value from the blocks whose patterns match the
// name, in file order (forwards: all of them). Patterns match as in OpenSSH: "*" and "?" are the
// only wildcards, "!" excludes, case does not count. Match blocks and Include are not followed.
namespace SshConfigImport {

QString defaultPath();        // ~/.ssh/config
QString folderName();         // the session folder imports go into
QList<SessionInfo> readHosts(const QString &path);
// Saves the hosts of the file as sessions in folderName(); a session that exists there is
// never overwritten. Returns how many were added. Each saved file costs the disk a write to
// stable storage; progress, when given, hears of every host and stops the import by returning
// false.
int importFile(const QString &path, const std::function<bool(int done, int total)> &progress = {});

} // namespace SshConfigImport
