/*
 * Loads, saves, merges and fills in saved commands. load and save move the list between
 * commands.json and memory through fromJson and toJson; the same array form is what backups carry.
 * merged combines two lists keyed by folder and name. placeholders and filled share one regular
 * expression, so the labels the user is asked for are exactly the ones filled replaces.
 */
#include "SavedCommands.h"

#include "ConfigManager.h"
#include "PrivateFiles.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

namespace SavedCommands {

namespace {

// Matches "{{label}}" where the label has at least one character and contains no brace or line
// break. The static object is compiled only once. Example: "{{ host }}" captures " host ", which
// callers trim to "host".
const QRegularExpression &placeholderPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\{\\{([^{}\\n]+)\\}\\}"));
    return pattern;
}

} // namespace

QString filePath()
{
    return ConfigManager::dataFolder() + QStringLiteral("/commands.json");
}

QList<Command> load()
{
    QFile file(filePath());
    // A missing or unreadable file gives an empty list. So does content that is not a JSON array.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return fromJson(QJsonDocument::fromJson(file.readAll()).array());
}

bool save(const QList<Command> &commands)
{
    // Commands may hold host names and paths worth keeping to oneself.
    PrivateFiles::makeFolder(ConfigManager::dataFolder());
    PrivateFiles::prepareFile(filePath());
    QSaveFile file(filePath());
    // QSaveFile writes to a temporary file and replaces commands.json only on commit. A failed
    // write therefore leaves the old list in place, and commit returns false.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(QJsonDocument(toJson(commands)).toJson(QJsonDocument::Indented));
    return file.commit();
}

QJsonArray toJson(const QList<Command> &commands)
{
    QJsonArray array;
    for (const Command &command : commands) {
        array.append(QJsonObject{{QStringLiteral("folder"), command.folder},
                                 {QStringLiteral("name"), command.name},
                                 {QStringLiteral("text"), command.text}});
    }
    return array;
}

QList<Command> fromJson(const QJsonArray &array)
{
    QList<Command> commands;
    for (const QJsonValue &value : array) {
        const QJsonObject object = value.toObject();
        // Folder and name are trimmed, but the text is kept exactly as written.
        Command command{object.value(QStringLiteral("folder")).toString().trimmed(),
                        object.value(QStringLiteral("name")).toString().trimmed(),
                        object.value(QStringLiteral("text")).toString()};
        if (!command.name.isEmpty() && !command.text.isEmpty())
            commands.append(command);
    }
    return commands;
}

QList<Command> merged(QList<Command> base, const QList<Command> &added)
{
    for (const Command &command : added) {
        // The text takes no part in the match. For example, base ("", "ls", "ls -l") merged with
        // added ("", "ls", "ls -la") keeps a single entry in its old position, now holding "ls
        // -la". When two entries in added share a folder and name, the later one wins.
        const auto same = std::find_if(base.begin(), base.end(), [&command](const Command &existing) {
            return existing.folder == command.folder && existing.name == command.name;
        });
        if (same != base.end())
            *same = command;
        else
            base.append(command);
    }
    return base;
}

QStringList placeholders(const QString &text)
{
    QStringList labels;
    for (auto it = placeholderPattern().globalMatch(text); it.hasNext();) {
        const QString label = it.next().captured(1).trimmed();
        // Example: "ssh {{user}}@{{host}}; echo {{ user }}" gives ["user", "host"].
        if (!label.isEmpty() && !labels.contains(label))
            labels << label;
    }
    return labels;
}

QString filled(const QString &text, const QStringList &labels, const QStringList &values)
{
    QString result;
    qsizetype from = 0;
    for (auto it = placeholderPattern().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Labels are trimmed before lookup, the same way placeholders() trims them. A label that
        // is not in labels, or one with no value at its index, leaves the placeholder text as it
        // was. Example: "cd {{dir}}" with ["dir"] and ["/tmp"] gives "cd /tmp".
        const qsizetype index = labels.indexOf(match.captured(1).trimmed());
        result += text.mid(from, match.capturedStart() - from);
        // One pass over the text: a value that looks like a placeholder stays as it is.
        result += index >= 0 && index < values.size() ? values.at(index) : match.captured(0);
        from = match.capturedEnd();
    }
    return result + text.mid(from);
}

} // namespace SavedCommands
