#pragma once

#include "SessionInfo.h"
#include "SshConfig.h"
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

// The same account as connection settings, optionally under another name for the host.
inline SshConfig sshServerConfig(const SshServer &server, const QString &host = SshServer::host())
{
    SshConfig c;
    c.host = host;
    c.port = server.port();
    c.user = SshServer::user();
    c.password = SshServer::password();
    if (!SshServer::passwordLogin()) {
        c.auth = SshAuthMethod::KeyFile;
        c.keyFile = server.clientKeyPath();
    }
    return c;
}
