#pragma once

#include "SessionInfo.h"

#include <QList>
#include <QString>

// Sessions from an OpenSSH client configuration (~/.ssh/config): every concrete Host name
// (no wildcards or negations) becomes a session with its HostName, User, Port and first
// IdentityFile, ProxyJump chain and every LocalForward, RemoteForward and DynamicForward, each
// option taken as OpenSSH takes it: the first value from the blocks whose patterns match the
// name, in file order (forwards: all of them). Patterns match as in OpenSSH: "*" and "?" are the
// only wildcards, "!" excludes, case does not count. Match blocks and Include are not followed.
// The sessions go into folderName(), saved by SessionSaver beside any session already there.
namespace SshConfigImport {

QString defaultPath();        // ~/.ssh/config
QString folderName();         // the session folder imports go into
QList<SessionInfo> readHosts(const QString &path);

} // namespace SshConfigImport
