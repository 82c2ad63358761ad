#pragma once

#include <QString>

// Program-wide settings; field names are the keys of the "global" group of GlobalConfig.ini.
struct GlobalConfig
{
    QString theme = QStringLiteral("light");
    int fontSize = 12;
    QString language = QStringLiteral("system");
    QString commandSendKey = QStringLiteral("enter");
    // Closing a tab or quitting while sessions are connected asks first.
    bool confirmClose = true;
    // Seconds of silence after which a terminal's connection sends a keepalive; 0: none.
    int keepaliveInterval = 30;
    // Terminal font family; empty: the desktop's fixed-pitch font.
    QString fontFamily;
    // Selecting copies and the middle button pastes (the primary selection where the desktop
    // has one); on by default on X11, where users expect it.
    bool copyOnSelect = false;
    // Besides letters and digits, what a double-click in a terminal takes as part of a word
    // (paths, addresses and options select whole).
    QString wordCharacters = QStringLiteral("-./_~:@");
    // Files a transfer window moves at once, each over an SFTP channel of its own.
    int sftpParallelTransfers = 4;
    // The program a transfer window opens a remote file with for editing; "{file}" stands for
    // the local copy, which is appended when the command has no "{file}". Empty: xdg-open.
    QString sftpEditorCommand;
};
