#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

// One saved server session. Field names are also its keys in session files and backups.
struct SessionInfo
{
    Q_GADGET
public:
    QString name;
    QString host;
    int port = 22;
    QString username;
    QString password; // clear text in memory only; stored protected
    QString keyfile;  // stored protected like the password
    QString passphrase; // of the key file, only when the user chose to keep it; stored protected
    // "automatic", "password" or "keyfile"; empty (sessions saved before the choice existed)
    // means password.
    QString auth;
    QString group;    // folder relative to the sessions folder; empty is the top level
    bool autoReconnect = false; // a dropped connection is opened again by itself
    // Jump hosts in order, comma-separated as OpenSSH's ProxyJump: each a saved session's name
    // or [user@]host[:port]. Empty: a direct connection.
    QString jumpHosts;
    QStringList forwards;     // port forwards, one PortForward::spec() each ("L 8080:db:5432")
    bool x11 = false;         // remote X11 clients draw on the local display
    bool forwardOnly = false; // the forwards alone, no shell
};

Q_DECLARE_METATYPE(SessionInfo)
