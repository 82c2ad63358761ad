#pragma once

#include <QMetaType>
#include <QString>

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
};

Q_DECLARE_METATYPE(SessionInfo)
