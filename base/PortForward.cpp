/*
 * Parses and prints OpenSSH-style forward arguments and the "L/R/D argument" spec strings that
 * sessions store. parse splits the text with splitFields, validates ports with parsePort and fills
 * a PortForward. argument and spec write the form back, bracketing IPv6 hosts so that parse reads
 * it again. The loopback and bind-address helpers give the address actually bound.
 */
#include "PortForward.h"

#include <QRegularExpression>


namespace {

// Splits at colons outside brackets; brackets around an IPv6 address are dropped.
QStringList splitFields(const QString &text, bool *ok)
{
    QStringList fields;
    QString current;
    bool inBrackets = false;
    *ok = true;
    for (const QChar c : text) {
        // A bracket opens only at the start of a field, so "[::1]:8080:db:5432" yields "::1",
        // "8080", "db" and "5432".
        if (c == QLatin1Char('[') && !inBrackets && current.isEmpty()) {
            inBrackets = true;
        } else if (c == QLatin1Char(']') && inBrackets) {
            inBrackets = false;
        } else if (c == QLatin1Char(':') && !inBrackets) {
            fields.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    // An unclosed bracket invalidates the text, but the fields are still returned.
    if (inBrackets)
        *ok = false;
    fields.append(current);
    return fields;
}

bool parsePort(const QString &text, int *port, bool allowZero)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // Port 0 is only accepted when the caller allows it; anything above 65535 or non-numeric
    // fails.
    if (!ok || value < (allowZero ? 0 : 1) || value > 65535)
        return false;
    *port = value;
    return true;
}

QString bracketed(const QString &host)
{
    return host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
}

} // namespace

bool PortForward::parse(Kind kind, const QString &text, PortForward *out)
{
    bool ok = false;
    const QStringList fields = splitFields(text.trimmed(), &ok);
    if (!ok)
        return false;
    PortForward f;
    f.kind = kind;
    const int wanted = kind == Dynamic ? 1 : 3;
    // An optional leading bind address adds one field: Local and Remote take 3 or 4 fields,
    // Dynamic takes 1 or 2.
    if (fields.size() != wanted && fields.size() != wanted + 1)
        return false;
    int i = 0;
    if (fields.size() == wanted + 1)
        f.bindAddress = fields.at(i++).trimmed();
    // A remote forward may ask the server to choose the port (0).
    if (!parsePort(fields.at(i++), &f.bindPort, kind == Remote))
        return false;
    if (kind != Dynamic) {
        // The target field is fields[i] after the bind port, and the target port is the field
        // after that.
        f.targetHost = fields.at(i++).trimmed();
        if (f.targetHost.isEmpty() || !parsePort(fields.at(i), &f.targetPort, false))
            return false;
    }
    *out = f;
    return true;
}

QString PortForward::argument() const
{
    QString text;
    if (!bindAddress.isEmpty())
        text = bracketed(bindAddress) + QLatin1Char(':');
    text += QString::number(bindPort);
    if (kind != Dynamic)
        text += QLatin1Char(':') + bracketed(targetHost) + QLatin1Char(':') + QString::number(targetPort);
    return text;
}

QString PortForward::spec() const
{
    static const char letters[] = {'L', 'R', 'D'};
    // Indexes by the enum value, so the letters follow the Local, Remote, Dynamic order.
    return QString(QLatin1Char(letters[kind])) + QLatin1Char(' ') + argument();
}

bool PortForward::fromSpec(const QString &spec, PortForward *out)
{
    const QString text = spec.trimmed();
    // Needs a kind letter, a space and at least one character of argument; the letter may be lower
    // case.
    if (text.size() < 3 || text.at(1) != QLatin1Char(' '))
        return false;
    Kind kind;
    switch (text.at(0).toUpper().unicode()) {
    case 'L':
        kind = Local;
        break;
    case 'R':
        kind = Remote;
        break;
    case 'D':
        kind = Dynamic;
        break;
    default:
        return false;
    }
    return parse(kind, text.mid(2), out);
}

QStringList PortForward::specs(const QList<PortForward> &forwards)
{
    QStringList list;
    for (const PortForward &f : forwards)
        list.append(f.spec());
    return list;
}

QList<PortForward> PortForward::fromSpecs(const QStringList &specs)
{
    QList<PortForward> list;
    for (const QString &spec : specs) {
        PortForward f;
        // Unparsable specs are skipped silently, so the result may hold fewer forwards than the
        // list.
        if (fromSpec(spec, &f))
            list.append(f);
    }
    return list;
}

bool PortForward::bindsLoopback() const
{
    const QString address = bindAddress.trimmed().toLower();
    if (address.isEmpty() || address == QLatin1String("localhost") || address == QLatin1String("::1"))
        return true;
    // 127.0.0.0/8, written as digits and dots only.
    static const QRegularExpression loopback(QStringLiteral("^127(\\.\\d{1,3}){3}$"));
    return loopback.match(address).hasMatch();
}

QString PortForward::effectiveBindAddress() const
{
    if (!bindAddress.isEmpty())
        return bindAddress;
    return kind == Remote ? QStringLiteral("localhost") : QStringLiteral("127.0.0.1");
}

bool PortForward::operator==(const PortForward &other) const
{
    // Every field takes part, including the target on Dynamic forwards.
    return kind == other.kind && bindAddress == other.bindAddress && bindPort == other.bindPort
        && targetHost == other.targetHost && targetPort == other.targetPort;
}
