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
};
