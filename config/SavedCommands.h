#pragma once

#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>

// Saved commands: named command texts in folders, sent to a terminal from the saved commands
// panel. A text may hold placeholders, {{label}}, which the user fills in before it is sent.
// Stored in commands.json of the data folder (0600) and carried in backups ("commands").
// No widgets; GUI thread.
namespace SavedCommands {

struct Command
{
    QString folder; // empty: the top level
    QString name;
    QString text;
    bool operator==(const Command &other) const
    {
        return folder == other.folder && name == other.name && text == other.text;
    }
};

QString filePath();
QList<Command> load();
bool save(const QList<Command> &commands);

QJsonArray toJson(const QList<Command> &commands);
// Entries without a name or text, or not objects, are left out.
QList<Command> fromJson(const QJsonArray &array);
// The commands of `base` with those of `added` put in: one of the same folder and name is replaced.
QList<Command> merged(QList<Command> base, const QList<Command> &added);

// The labels of the placeholders in a text, each once, in order of appearance.
QStringList placeholders(const QString &text);
// The text with every placeholder replaced by the value given for its label.
QString filled(const QString &text, const QStringList &labels, const QStringList &values);

} // namespace SavedCommands
