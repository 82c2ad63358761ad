#pragma once

#include "SessionInfo.h"
#include "SshServer.h"

// A saved session for the test account on the server: the password where the server takes
// it (root), else the generated key.
inline SessionInfo sshServerSession(const SshServer &server)
{
    SessionInfo info;
    info.host = SshServer::host();
    info.port = server.port();
    info.username = SshServer::user();
    info.password = SshServer::password();
    if (!SshServer::passwordLogin()) {
        info.auth = QStringLiteral("keyfile");
        info.keyfile = server.clientKeyPath();
    }
    return info;
}
