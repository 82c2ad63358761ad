#include "SessionConnection.h"

#include "ConfigManager.h"
#include "SessionStore.h"

#include <QRegularExpression>

namespace {

SshAuthMethod authMethod(const QString &name)
{
    if (name == QLatin1String("automatic"))
        return SshAuthMethod::Automatic;
    if (name == QLatin1String("keyfile"))
        return SshAuthMethod::KeyFile;
    return SshAuthMethod::Password;
}

// The login of one server as saved; the chain's parts are added by sshConfig().
SshConfig loginOf(const SessionInfo &info)
{
    SshConfig config;
    config.host = info.host;
    config.port = info.port;
    config.user = info.username;
    config.password = info.password;
    config.keepaliveInterval = ConfigManager::instance()->globalConfig().keepaliveInterval;
    config.keyFile = info.keyfile;
    config.passphrase = info.passphrase;
    config.auth = authMethod(info.auth);
    config.interactive = true;
    return config;
}

// A saved session of that name, from the same folder when there is one.
bool findSession(const QList<SessionInfo> &sessions, const QString &name, const QString &group, SessionInfo *found)
{
    const SessionInfo *any = nullptr;
    for (const SessionInfo &session : sessions) {
        if (session.name != name)
            continue;
        if (session.group == group) {
            *found = session;
            return true;
        }
        if (!any)
            any = &session;
    }
    if (any)
        *found = *any;
    return any != nullptr;
}

} // namespace

namespace SessionConnection {

bool parseJumpHost(const QString &text, QString *user, QString *host, int *port)
{
    static const QRegularExpression form(
        QStringLiteral("^(?:([^@\\s]+)@)?(?:\\[([0-9A-Fa-f:.]+)\\]|([^:@\\s\\[\\]]+))(?::(\\d{1,5}))?$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return false;
    const int number = m.captured(4).isEmpty() ? 22 : m.captured(4).toInt();
    if (number < 1 || number > 65535)
        return false;
    if (!m.captured(1).isEmpty())
        *user = m.captured(1);
    *host = m.captured(2).isEmpty() ? m.captured(3) : m.captured(2);
    *port = number;
    return true;
}

SshConfig sshConfig(const SessionInfo &info)
{
    SshConfig config = loginOf(info);
    config.forwards = PortForward::fromSpecs(info.forwards);
    config.x11 = info.x11;
    // Without forwards a session without a shell would do nothing at all.
    config.shell = !(info.forwardOnly && !config.forwards.isEmpty());

    const QStringList hops = info.jumpHosts.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (hops.isEmpty())
        return config;
    const QList<SessionInfo> saved = SessionStore::load().sessions;
    for (const QString &entry : hops) {
        const QString text = entry.trimmed();
        SessionInfo session;
        if (findSession(saved, text, info.group, &session)) {
            // Its own login and secrets; its own jump hosts and forwards are not followed.
            config.jumpHosts.append(loginOf(session));
            continue;
        }
        SshConfig hop = loginOf(info);
        hop.password.clear();
        hop.keyFile.clear();
        hop.passphrase.clear();
        // Agent, default keys, then questions to the user, as OpenSSH tries them.
        hop.auth = SshAuthMethod::Automatic;
        if (!parseJumpHost(text, &hop.user, &hop.host, &hop.port))
            hop.host = text; // fails visibly at connect time, named as typed
        config.jumpHosts.append(hop);
    }
    return config;
}

} // namespace SessionConnection
