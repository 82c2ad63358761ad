#pragma once

#include <QMetaType>

// The remote system as recognised from what the server prints.
enum class RemoteOS {
    Unknown = 0,
    Unix = 1,
    Windows = 2,
};

Q_DECLARE_METATYPE(RemoteOS)
