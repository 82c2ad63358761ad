/*
 * Finds the local X display's cookie and opens connections to that display, both from a DISPLAY
 * string such as ":0", "unix:1.0" or "host:2". Each call runs parse on the string first. cookie
 * asks the xauth program and takes the first MIT-MAGIC-COOKIE-1 line it lists. connect opens a
 * Unix-domain or TCP socket and returns its descriptor, which the caller then owns and must close.
 */
#include "X11Display.h"

#include "Logging.h"

#include <QProcess>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// One DISPLAY string split into its parts.
struct Parsed
{
    QString host; // empty or "unix": the local Unix socket
    int number = 0;
    int screen = 0;
};

// "[::1]:0.1" gives host "::1", number 0 and screen 1; "localhost:10" gives host "localhost",
// number 10 and screen 0, because an absent screen capture converts to 0.
bool parse(const QString &display, Parsed *out)
{
    // [host]:number[.screen]; an IPv6 host may be written in brackets.
    static const QRegularExpression form(QStringLiteral("^(?:\\[([^\\]]*)\\]|([^:]*)):(\\d+)(?:\\.(\\d+))?$"));
    const QRegularExpressionMatch m = form.match(display.trimmed());
    if (!m.hasMatch())
        return false;
    // A bracketed host wins. "[]:0" leaves both captures empty, which means the local socket.
    out->host = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
    out->number = m.captured(3).toInt();
    out->screen = m.captured(4).toInt();
    return true;
}

} // namespace

namespace X11Display {

bool cookie(const QString &display, Cookie *out)
{
    Parsed parsed;
    if (!parse(display, &parsed))
        return false;
    QProcess xauth;
    xauth.start(QStringLiteral("xauth"), {QStringLiteral("list"), display});
    // Waits five seconds at most. A missing xauth, a timeout and a non-zero exit all end in false.
    if (!xauth.waitForFinished(5000) || xauth.exitCode() != 0) {
        qCWarning(sshLog()) << "[X11] xauth list" << display << "failed:" << xauth.errorString();
        return false;
    }
    // "host/unix:0  MIT-MAGIC-COOKIE-1  0123abcd..."
    const QStringList lines = QString::fromLocal8Bit(xauth.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // simplified() collapses the runs of spaces, so a well-formed line splits into exactly
        // three fields: display, protocol and hex cookie.
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        // The first MIT-MAGIC-COOKIE-1 line wins, and lines holding other protocols are skipped.
        if (fields.size() == 3 && fields.at(1) == QLatin1String("MIT-MAGIC-COOKIE-1")) {
            out->protocol = fields.at(1);
            out->hex = fields.at(2);
            out->screen = parsed.screen;
            return true;
        }
    }
    qCWarning(sshLog()) << "[X11] no MIT-MAGIC-COOKIE-1 for" << display;
    return false;
}

int connect(const QString &display)
{
    Parsed parsed;
    if (!parse(display, &parsed))
        return -1;
    if (parsed.host.isEmpty() || parsed.host == QLatin1String("unix")) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // ":1" gives /tmp/.X11-unix/X1.
        const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(parsed.number);
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        // On success the caller owns the descriptor. On failure it is closed here and -1 is
        // returned.
        if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0)
            return fd;
        qCWarning(sshLog()) << "[X11] cannot reach" << path << strerror(errno);
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *list = nullptr;
    const QByteArray host = parsed.host.toUtf8();
    // Display N listens on TCP port 6000 + N, so "host:2" dials port 6002.
    const QByteArray port = QByteArray::number(6000 + parsed.number);
    if (::getaddrinfo(host.constData(), port.constData(), &hints, &list) != 0)
        return -1;
    int fd = -1;
    // Tries each address getaddrinfo returned, in order, and keeps the first socket that connects;
    // fd stays -1 when none does.
    for (addrinfo *a = list; a && fd < 0; a = a->ai_next) {
        fd = ::socket(a->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd >= 0 && ::connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ::freeaddrinfo(list);
    if (fd < 0)
        qCWarning(sshLog()) << "[X11] cannot reach" << display;
    return fd;
}

} // namespace X11Display
