#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// One port forward of a session, as OpenSSH's -L, -R and -D describe them.
struct PortForward
{
    enum Kind {
        Local,   // a local port whose connections the server makes to target (-L)
        Remote,  // a port on the server whose connections we make to target (-R)
        Dynamic, // a local SOCKS server; each client names its own target (-D)
    };
    Kind kind = Local;
    QString bindAddress; // empty: loopback only
    int bindPort = 0;
    QString targetHost; // not for Dynamic
    int targetPort = 0;

    // "[bind:]port:host:hostport" (Local, Remote) or "[bind:]port" (Dynamic); an IPv6 address
    // in brackets. False when the text is not one of these.
    static bool parse(Kind kind, const QString &text, PortForward *out);
    // The argument as parse() takes it.
    QString argument() const;
    // The saved form: "L ", "R " or "D " and the argument.
    QString spec() const;
    static bool fromSpec(const QString &spec, PortForward *out);
    static QStringList specs(const QList<PortForward> &forwards);
    static QList<PortForward> fromSpecs(const QStringList &specs);

    // Whether bindAddress keeps the port to this machine (empty, localhost, 127.x, ::1).
    bool bindsLoopback() const;
    // The address actually bound: bindAddress, or loopback when empty.
    QString effectiveBindAddress() const;

    bool operator==(const PortForward &other) const;
};

// How one forward is doing, for the tunnels view.
struct ForwardStatus
{
    enum State { Starting, Listening, Failed };
    PortForward forward;
    State state = Starting;
    QString error;     // why it failed, or the latest refused connection
    int connections = 0; // open now
    qint64 bytesOut = 0; // towards the server side
    qint64 bytesIn = 0;  // back from it
};

Q_DECLARE_METATYPE(PortForward)
Q_DECLARE_METATYPE(ForwardStatus)
Q_DECLARE_METATYPE(QList<ForwardStatus>)
