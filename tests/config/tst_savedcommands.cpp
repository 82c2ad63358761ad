// Saved commands: placeholders, their file, and their trip through a backup.
#include "ConfigManager.h"
#include "KeyDialogs.h"
#include "ModalHelper.h"
#include "SavedCommands.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using SavedCommands::Command;

// Registers the list type so QTest::addColumn and QFETCH can carry it in the backup data rows.
Q_DECLARE_METATYPE(QList<Command>)

namespace {

// Queues the answer for the next modal: a file dialog is accepted with path, after queuing an
// empty passphrase and, when question is set, a reply to the message box that follows.
void answerFileDialog(const QString &path, QMessageBox::StandardButton question = QMessageBox::NoButton)
{
    ModalHelper::whenModalAppears([=](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        // A modal that is not a file dialog is closed unanswered, and no follow-up answers are
        // queued for it.
        if (!dialog) {
            if (modal)
                modal->close();
            return;
        }
        // An export asks next for the backup's passphrase: none, the commands hold no secret.
        KeyDialogs::answerPassphrase(QString());
        // The default NoButton queues no message box reply, as for an export into a new path.
        if (question != QMessageBox::NoButton)
            ModalHelper::answerNextMessageBox(question);
        // Accepted last, after the later prompts have their answers queued, since accepting lets
        // the export go on to them.
        ModalHelper::acceptFileDialog(dialog, path);
    });
}

// Fields are taken by position as folder, name, text: one command without a folder, two in "logs",
// and the grep text spans two lines.
const QList<Command> kSaved{
    {QString(), QStringLiteral("uptime"), QStringLiteral("uptime")},
    {QStringLiteral("logs"), QStringLiteral("tail"), QStringLiteral("tail -n {{lines}} {{file}}")},
    {QStringLiteral("logs"), QStringLiteral("grep"), QStringLiteral("grep -i {{word}} /var/log/syslog\nwc -l /var/log/syslog")},
};

} // namespace

class TestSavedCommands : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ModalHelper::reset();
        // Removing the commands file before each test makes load start from nothing.
        QFile::remove(SavedCommands::filePath());
    }

    void cleanup() { QVERIFY(ModalHelper::allAnswered()); }

    // Labels sit between {{ and }}, are trimmed, and are listed once each in order of first use;
    // {{}}, single braces and a label broken by a newline give none.
    void placeholders_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("none") << "uptime" << QStringList{};
        QTest::newRow("one") << "tail -f {{file}}" << QStringList{"file"};
        QTest::newRow("each once, in order") << "cp {{from}} {{to}}; ls {{from}}" << QStringList{"from", "to"};
        QTest::newRow("spaces around the label") << "ping {{ host name }}" << QStringList{"host name"};
        QTest::newRow("shell braces are no placeholder") << "echo ${HOME} {a,b} {{}}" << QStringList{};
        QTest::newRow("across lines is none") << "echo {{a\nb}}" << QStringList{};
    }

    void placeholders()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, labels);
        QCOMPARE(SavedCommands::placeholders(text), labels);
    }

    // Values pair with labels by position; a value such as "{{y}}" is inserted as is and not
    // filled again, so "echo {{x}} {{y}}" gives "echo {{y}} 1".
    void filling_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("expected");
        QTest::newRow("every use of a label") << "cp {{from}} {{to}}; ls {{from}}" << QStringList{"a.txt", "/tmp"}
                                              << "cp a.txt /tmp; ls a.txt";
        QTest::newRow("a value that looks like a placeholder stays") << "echo {{x}} {{y}}"
                                                                      << QStringList{"{{y}}", "1"} << "echo {{y}} 1";
        QTest::newRow("empty value") << "ls {{dir}}" << QStringList{""} << "ls ";
        QTest::newRow("nothing to fill") << "uptime" << QStringList{} << "uptime";
    }

    void filling()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        QFETCH(QString, expected);
        // Labels come from placeholders(text), so the values follow the order of first use: "from"
        // first, then "to".
        QCOMPARE(SavedCommands::filled(text, SavedCommands::placeholders(text), values), expected);
    }

    void fileKeepsFoldersAndOrder()
    {
        QVERIFY(SavedCommands::save(kSaved));
        QCOMPARE(SavedCommands::load(), kSaved);
        // 0x0077 selects the group and other permission bits, which must all be clear, leaving the
        // file to its owner.
        QCOMPARE(QFile(SavedCommands::filePath()).permissions() & 0x0077, QFileDevice::Permissions());
    }

    // Of the five entries only the first survives: an empty name, a missing text, a string and a
    // number are each left out, and a missing folder becomes a null string.
    void malformedEntriesAreLeftOut()
    {
        const QJsonArray array{QJsonObject{{"name", "ok"}, {"text", "ls"}}, QJsonObject{{"name", ""}, {"text", "x"}},
                               QJsonObject{{"name", "no text"}}, QStringLiteral("not an object"), 42};
        QCOMPARE(SavedCommands::fromJson(array), (QList<Command>{{QString(), "ok", "ls"}}));
    }

    // Exported with the configuration; an import that replaces brings exactly the backup's,
    // one that merges keeps the others and takes the backup's under the same folder and name.
    void backupRoundTrip_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QList<Command>>("expected");
        const Command mine{QString(), QStringLiteral("mine"), QStringLiteral("whoami")};
        // Replacing drops the local "mine" and leaves exactly the backup's three commands.
        QTest::newRow("replace") << true << kSaved;
        // The changed "logs/tail" keeps its place and takes the backup's text.
        QTest::newRow("merge") << false << QList<Command>{mine, kSaved.at(1), kSaved.at(0), kSaved.at(2)};
    }

    void backupRoundTrip()
    {
        QFETCH(bool, replace);
        QFETCH(QList<Command>, expected);
        QTemporaryDir target;
        const QString path = target.filePath(QStringLiteral("backup.json"));
        QVERIFY(SavedCommands::save(kSaved));
        QVERIFY(QDir().mkpath(ConfigManager::sessionsFolder()));
        // Queued before exportToJson, which opens the file dialog as a modal.
        answerFileDialog(path);
        QVERIFY(ConfigManager::instance()->exportToJson());
        // Reads the written backup; a file that cannot be opened yields an empty object, and the
        // comparison below then fails.
        const QJsonObject root = QJsonDocument::fromJson([&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }()).object();
        QCOMPARE(SavedCommands::fromJson(root.value(QStringLiteral("commands")).toArray()), kSaved);

        // Meanwhile: one of the same folder and name changed, one added.
        QVERIFY(SavedCommands::save({{QString(), "mine", "whoami"}, {"logs", "tail", "tail -n 5 x"}}));
        QSignalSpy reloaded(ConfigManager::instance(), &ConfigManager::configReloaded);
        // One configReloaded is expected per import, whether it replaces or merges.
        ConfigManager::instance()->importBackup(root, replace);
        QCOMPARE(reloaded.count(), 1);
        // When merging, the backup's commands missing locally, "uptime" then "logs/grep", are
        // appended after the local ones in the backup's order.
        QCOMPARE(SavedCommands::load(), expected);
    }
};

VELMO_TEST_MAIN(TestSavedCommands)
#include "tst_savedcommands.moc"
