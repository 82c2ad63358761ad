#include "SshConfigImport.h"

#include "PortForward.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <iterator>

namespace {

// One Host pattern, lower-cased once: OpenSSH knows only "*" and "?" (a "[" is itself).
struct Pattern
{
    QString glob;
    bool negated = false;
};

struct Block
{
    QList<Pattern> patterns;                // empty: the options before the first Host line
    QStringList names;                      // the patterns as written
    QList<QPair<QString, QString>> options; // lower-case keyword, value
};

bool isConcrete(const QString &pattern)
{
    return !pattern.contains(QLatin1Char('*')) && !pattern.contains(QLatin1Char('?'))
        && !pattern.startsWith(QLatin1Char('!'));
}

// Glob match with one point to come back to after a "*": linear in practice, never exponential.
bool globMatches(QStringView glob, QStringView name)
{
    qsizetype g = 0, n = 0, starG = -1, starN = 0;
    while (n < name.size()) {
        if (g < glob.size() && (glob[g] == QLatin1Char('?') || glob[g] == name[n])) {
            ++g;
            ++n;
        } else if (g < glob.size() && glob[g] == QLatin1Char('*')) {
            starG = g++;
            starN = n;
        } else if (starG >= 0) {
            g = starG + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (g < glob.size() && glob[g] == QLatin1Char('*'))
        ++g;
    return g == glob.size();
}

// As OpenSSH: a matching negated pattern excludes the name whatever else matches.
bool matches(const QList<Pattern> &patterns, const QString &lowerName)
{
    if (patterns.isEmpty())
        return true;
    bool matched = false;
    for (const Pattern &pattern : patterns) {
        if (globMatches(pattern.glob, lowerName)) {
            if (pattern.negated)
                return false;
            matched = true;
        }
    }
    return matched;
}

QString expandHome(QString path)
{
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        path.replace(0, 1, QDir::homePath());
    return path;
}

// "LocalForward [bind:]port host:hostport" and its siblings as a saved forward; empty for any
// other option and for forms this program does not carry (Unix sockets, remote SOCKS).
QString forwardSpec(const QString &keyword, const QString &value)
{
    const QStringList args = value.simplified().split(QLatin1Char(' '));
    PortForward forward;
    bool ok = false;
    if (keyword == QLatin1String("localforward") && args.size() == 2)
        ok = PortForward::parse(PortForward::Local, args.at(0) + QLatin1Char(':') + args.at(1), &forward);
    else if (keyword == QLatin1String("remoteforward") && args.size() == 2)
        ok = PortForward::parse(PortForward::Remote, args.at(0) + QLatin1Char(':') + args.at(1), &forward);
    else if (keyword == QLatin1String("dynamicforward") && args.size() == 1)
        ok = PortForward::parse(PortForward::Dynamic, args.at(0), &forward);
    return ok ? forward.spec() : QString();
}

// ProxyJump: "none", or hops separated by commas, each maybe written as an ssh:// address.
QString jumpHosts(const QString &value)
{
    if (value.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return {};
    QStringList hops;
    for (QString hop : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        hop = hop.trimmed();
        if (hop.startsWith(QLatin1String("ssh://")))
            hop.remove(0, 6);
        if (!hop.isEmpty())
            hops.append(hop);
    }
    return hops.join(QLatin1Char(','));
}

QList<Block> readBlocks(const QString &path)
{
    QList<Block> blocks{Block{}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    static const QRegularExpression split(QStringLiteral("^(\\S+?)(?:\\s*=\\s*|\\s+)(.*)$"));
    static const QRegularExpression space(QStringLiteral("\\s+"));
    bool inMatch = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch m = split.match(line);
        if (!m.hasMatch())
            continue;
        const QString keyword = m.captured(1).toLower();
        QString value = m.captured(2).trimmed();
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        if (keyword == QLatin1String("host")) {
            inMatch = false;
            Block block;
            for (const QString &word : value.split(space, Qt::SkipEmptyParts)) {
                const bool negated = word.startsWith(QLatin1Char('!'));
                block.patterns.append({(negated ? word.mid(1) : word).toLower(), negated});
                block.names.append(word);
            }
            blocks.append(block);
        } else if (keyword == QLatin1String("match")) {
            inMatch = true;
        } else if (!inMatch) {
            blocks.last().options.append({keyword, value});
        }
    }
    return blocks;
}

} // namespace

namespace SshConfigImport {

QString defaultPath()
{
    return QDir::homePath() + QStringLiteral("/.ssh/config");
}

QString folderName()
{
    return QStringLiteral("ssh_config");
}

QList<SessionInfo> readHosts(const QString &path)
{
    const QList<Block> blocks = readBlocks(path);
    QStringList names;
    QSet<QString> seen;
    for (const Block &block : blocks) {
        for (const QString &pattern : block.names) {
            if (isConcrete(pattern) && !seen.contains(pattern)) {
                seen.insert(pattern);
                names.append(pattern);
            }
        }
    }
    // A block of plain names applies only to those names; the others (wildcards, negations, the
    // options before the first Host) are tried for every name. So a file of many single-host
    // blocks costs time in proportion to its hosts, not their square.
    QList<qsizetype> patternBlocks;
    QHash<QString, QList<qsizetype>> blocksOfName;
    for (qsizetype b = 0; b < blocks.size(); ++b) {
        const QList<Pattern> &patterns = blocks.at(b).patterns;
        const bool plain = !patterns.isEmpty() && std::all_of(patterns.cbegin(), patterns.cend(), [](const Pattern &p) {
            return !p.negated && !p.glob.contains(QLatin1Char('*')) && !p.glob.contains(QLatin1Char('?'));
        });
        if (!plain) {
            patternBlocks.append(b);
            continue;
        }
        for (const Pattern &pattern : patterns) {
            QList<qsizetype> &list = blocksOfName[pattern.glob];
            if (list.isEmpty() || list.last() != b)
                list.append(b);
        }
    }
    QList<SessionInfo> hosts;
    hosts.reserve(names.size());
    for (const QString &name : std::as_const(names)) {
        const QString lowerName = name.toLower();
        const QList<qsizetype> own = blocksOfName.value(lowerName);
        QList<qsizetype> candidates;
        candidates.reserve(own.size() + patternBlocks.size());
        std::merge(own.cbegin(), own.cend(), patternBlocks.cbegin(), patternBlocks.cend(), std::back_inserter(candidates));
        // Every value of every block that applies, in file order: the first counts for a
        // single-valued option, all of them for one that may be given again.
        QHash<QString, QStringList> values;
        for (const qsizetype b : std::as_const(candidates)) {
            const Block &block = blocks.at(b);
            if (!matches(block.patterns, lowerName))
                continue;
            for (const auto &[keyword, value] : block.options)
                values[keyword].append(value);
        }
        const auto first = [&values](const char *keyword, const QString &fallback) {
            const QStringList found = values.value(QLatin1String(keyword));
            return found.isEmpty() ? fallback : found.first();
        };
        SessionInfo info;
        info.name = name;
        info.host = first("hostname", name);
        info.port = first("port", QStringLiteral("22")).toInt();
        if (info.port <= 0 || info.port > 65535)
            info.port = 22;
        info.username = first("user", qEnvironmentVariable("USER"));
        info.keyfile = expandHome(first("identityfile", QString()));
        info.auth = QStringLiteral("automatic");
        info.jumpHosts = jumpHosts(first("proxyjump", QString()));
        // Every forward line counts, as in OpenSSH; one given twice is kept once.
        for (const char *keyword : {"localforward", "remoteforward", "dynamicforward"}) {
            for (const QString &value : values.value(QLatin1String(keyword))) {
                const QString spec = forwardSpec(QLatin1String(keyword), value);
                if (!spec.isEmpty() && !info.forwards.contains(spec))
                    info.forwards.append(spec);
            }
        }
        info.group = folderName();
        hosts.append(info);
    }
    return hosts;
}

} // namespace SshConfigImport
