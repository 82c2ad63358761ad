#pragma once

#include <QString>

// The local X display that forwarded X11 connections reach: $DISPLAY and its cookie from the
// user's xauth. Works the same for an Xwayland display.
namespace X11Display {

struct Cookie
{
    QString protocol; // "MIT-MAGIC-COOKIE-1"
    QString hex;
    int screen = 0;
};

// The MIT-MAGIC-COOKIE that `xauth list` holds for display; false when there is none.
bool cookie(const QString &display, Cookie *out);
// A new connection to display, blocking until made: ":N" and "unix:N" through the Unix socket
// /tmp/.X11-unix/XN, "host:N" over TCP to port 6000 + N. -1 on failure.
int connect(const QString &display);

} // namespace X11Display
