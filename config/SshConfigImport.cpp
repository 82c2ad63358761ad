#include "SshConfigImport.h"

#include "PrivateFiles.h"
#include "SessionStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace {

struct Block
{
    QStringList patterns;          // empty: the options before the first Host line
    QList<QPair<QString, QString>> options; // lower-case keyword, value
};

bool isConcrete(const QString &pattern)
{
    return !pattern.contains(QLatin1Char('*')) && !pattern.contains(QLatin1Char('?'))
        && !pattern.startsWith(QLatin1Char('!'));
}

bool matches(const QStringList &patterns, const QString &name)
{
    if (patterns.isEmpty())
        return true;
    bool matched = false;
    for (const QString &pattern : patterns) {
        const bool negated = pattern.startsWith(QLatin1Char('!'));
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(negated ? pattern.mid(1) : pattern),
                                    QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = re.match(name);
        if (m.hasMatch()) {
            if (negated)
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

QList<Block> readBlocks(const QString &path)
{
    QList<Block> blocks{Block{}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    static const QRegularExpression split(QStringLiteral("^(\\S+?)(?:\\s*=\\s*|\\s+)(.*)$"));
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
            blocks.append(Block{value.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts), {}});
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
    for (const Block &block : blocks) {
        for (const QString &pattern : block.patterns) {
            if (isConcrete(pattern) && !names.contains(pattern))
                names.append(pattern);
        }
    }
    QList<SessionInfo> hosts;
    for (const QString &name : std::as_const(names)) {
        QHash<QString, QString> values;
        for (const Block &block : blocks) {
            if (!matches(block.patterns, name))
                continue;
            for (const auto &[keyword, value] : block.options) {
                if (!values.contains(keyword))
                    values.insert(keyword, value);
            }
        }
        SessionInfo info;
        info.name = name;
        info.host = values.value(QStringLiteral("hostname"), name);
        info.port = values.value(QStringLiteral("port"), QStringLiteral("22")).toInt();
        if (info.port <= 0 || info.port > 65535)
            info.port = 22;
        info.username = values.value(QStringLiteral("user"), qEnvironmentVariable("USER"));
        info.keyfile = expandHome(values.value(QStringLiteral("identityfile")));
        info.auth = QStringLiteral("automatic");
        info.group = folderName();
        hosts.append(info);
    }
    return hosts;
}

int importFile(const QString &path)
{
    int added = 0;
    for (const SessionInfo &info : readHosts(path)) {
        if (QFileInfo::exists(SessionStore::sessionFilePath(info)))
            continue;
        PrivateFiles::makeFolder(SessionStore::groupPath(info.group));
        if (SessionStore::saveSession(info) == SessionStore::Error::None)
            ++added;
    }
    return added;
}

} // namespace SshConfigImport
