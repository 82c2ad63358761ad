#pragma once

#include "SessionInfo.h"
#include "SshConfig.h"

#include <QString>

// How a saved session connects: its SshConfig with the login, keepalive, jump hosts, port
// forwards, X11 and whether a shell opens. GUI thread (reads the global settings and, for jump
// hosts named after saved sessions, the session files).
namespace SessionConnection {

SshConfig sshConfig(const SessionInfo &info);

// One jump host written as [user@]host[:port] (an IPv6 address in brackets). False when the
// text is none; user stays as given when the text names none, port becomes 22.
bool parseJumpHost(const QString &text, QString *user, QString *host, int *port);

} // namespace SessionConnection
