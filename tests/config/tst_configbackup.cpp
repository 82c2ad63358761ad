/*
 * Qt tests for backing up ConfigManager's state: sessions, global settings and default connection
 * settings are exported to a JSON file protected by a passphrase and imported again by replace or
 * merge. Each test sets up answers for the file dialog, the passphrase dialog and the message
 * boxes through ModalHelper before it calls exportToJson or importFromJson. It then checks the
 * files on disk, the live configuration and the signals. init() gives every test an empty sessions
 * folder, no default session file, an empty backup folder and cleared global keys. cleanup()
 * requires every queued answer to have been used and no modal to remain open.
 */
#include "BackupPassphraseDialog.h"
#include "ConfigManager.h"
#include "CryptoManager.h"
#include "KeyDialogs.h"
#include "KeyManager.h"
#include "ModalHelper.h"
#include "PassphraseKey.h"
#include "SessionStore.h"
#include "SessionTreeView.h"
#include "TestMain.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>

#include <optional>

namespace {

// The port 2022 differs from the 2200 that session() uses, so the default settings and a session
// cannot be mixed up in a check; the password pw lets the export tests decrypt it under the backup
// key.
SessionInfo defaultSettings()
{
    SessionInfo defaults;
    defaults.host = QStringLiteral("jump.example");
    defaults.port = 2022;
    defaults.username = QStringLiteral("ops");
    defaults.password = QStringLiteral("pw");
    return defaults;
}

// The host is built from the name, so alpha gives alpha.example. A null group keeps the session at
// the top of the sessions folder, while a group such as A/B nests it two folders deep, as the file
// lists A/B/gamma.ini and A/beta.ini show.
SessionInfo session(const QString &name, const QString &group = QString(), const QString &password = QString())
{
    SessionInfo info;
    info.name = name;
    info.host = name + QStringLiteral(".example");
    info.port = 2200;
    info.username = QStringLiteral("user");
    info.password = password;
    info.group = group;
    return info;
}

// A missing or unreadable file yields an empty array, which
// replaceWithoutKeyKeepsTheInstallationKey checks against to make sure a key store existed at all.
QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// On failure QVERIFY returns only from this helper; the failure is still recorded, and the calling
// test goes on.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Every file below the test home with its content.
QMap<QString, QByteArray> snapshot()
{
    QMap<QString, QByteArray> files;
    // QDir::Hidden adds hidden files, so they are compared too.
    QDirIterator it(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String("/QtProject.conf")))
            continue; // the file dialog's own memory
        // The keys are absolute paths, so any file created, removed or changed anywhere in the
        // home makes two snapshots differ.
        files.insert(path, fileContent(path));
    }
    return files;
}

// The result is relative and sorted by code point, so A/B/gamma.ini comes before A/beta.ini ('B'
// is below 'b'), and both come before alpha.ini.
QStringList sessionFilesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, {QStringLiteral("*.ini")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Where this installation keeps its master key: the keyring entry's name, or the wrapped key.
QVariant storedKey()
{
    // The raw file content is read before and after an import to show that the import left the key
    // store alone.
    return fileContent(ConfigManager::instance()->keyManager().keyStorePath());
}

// The passphrase holds non-ASCII characters, so the export and every import must turn the same
// text into the same key for the round trips to succeed.
const QString kPassphrase = QStringLiteral("correct horse 电池");

// Answers the next file dialog with a path (empty: cancel); returns what it proposed. With a
// passphrase, the backup passphrase dialog that follows gets it (a null one: without secrets);
// then the replace question gets its answer.
void answerFileDialog(const QString &path, QString *proposed = nullptr,
                      QMessageBox::StandardButton question = QMessageBox::NoButton,
                      const std::optional<QString> &passphrase = std::nullopt)
{
    // A null modal gets no answer. A non-null modal that is not a file dialog is closed and left
    // unanswered.
    ModalHelper::whenModalAppears([=](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog) {
            if (modal)
                modal->close();
            return;
        }
        // This is read before the dialog is accepted, so it is the name the dialog proposed;
        // exportListsTheWholeTree matches it against the timestamped backup name.
        if (proposed)
            *proposed = dialog->selectedFiles().value(0);
        // NoButton queues no answer, for callers that expect no replace-or-merge question, such as
        // exports.
        const auto answerQuestion = [question] {
            if (question != QMessageBox::NoButton)
                ModalHelper::answerNextMessageBox(question);
        };
        // The passphrase answer is set up first and takes the question answer as its follow-up, so
        // both are in place before the file dialog is accepted below.
        if (passphrase)
            KeyDialogs::answerPassphrase(*passphrase, answerQuestion);
        else
            answerQuestion();
        // An empty path rejects the dialog. Callers that cancel pass no passphrase and no
        // question, because cleanup() fails on answers left unused.
        if (path.isEmpty())
            dialog->reject();
        else
            ModalHelper::acceptFileDialog(dialog, path);
    });
}

QJsonObject readJson(const QString &path)
{
    // Broken JSON, or JSON that is not an object, gives an empty object here instead of an error.
    return QJsonDocument::fromJson(fileContent(path)).object();
}

QVariantMap fields(const GlobalConfig &config)
{
    // Flattening the settings into a map lets a single QCOMPARE check a whole configuration field
    // by field.
    return {{"theme", config.theme},
            {"fontSize", config.fontSize},
            {"language", config.language},
            {"commandSendKey", config.commandSendKey},
            {"confirmClose", config.confirmClose},
            {"keepaliveInterval", config.keepaliveInterval},
            {"fontFamily", config.fontFamily},
            {"copyOnSelect", config.copyOnSelect}};
}

// Settings that differ from the given ones in every field.
GlobalConfig changedFrom(const GlobalConfig &config)
{
    // Each field is flipped or shifted: a dark theme gives light and any other theme gives dark, a
    // keepalive of 45 gives 90 and any other gives 45, and a font size of 15 gives 18. The import
    // therefore has to restore every field itself.
    GlobalConfig other;
    other.theme = config.theme == QLatin1String("dark") ? QStringLiteral("light") : QStringLiteral("dark");
    other.fontSize = config.fontSize + 3;
    other.language = config.language == QLatin1String("it_IT") ? QStringLiteral("ko_KR") : QStringLiteral("it_IT");
    other.commandSendKey =
        config.commandSendKey == QLatin1String("enter") ? QStringLiteral("ctrl_enter") : QStringLiteral("enter");
    other.confirmClose = !config.confirmClose;
    other.keepaliveInterval = config.keepaliveInterval == 45 ? 90 : 45;
    // Adding a suffix keeps the family different even when it starts out empty.
    other.fontFamily = config.fontFamily + QStringLiteral(" Changed");
    other.copyOnSelect = !config.copyOnSelect;
    return other;
}

} // namespace

// This lets GlobalConfig be a QTest data column in globalSettingsSurviveABackup_data.
Q_DECLARE_METATYPE(GlobalConfig)

class ConfigBackupTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // One tree view lives for the whole run; tests read its loadedSessions to see what it
        // shows after a reload or an import.
        m_tree = new SessionTreeView;
        // Backups are written under the test home and so appear in snapshot(). For that reason the
        // tests that compare snapshots write their backup before taking the first one.
        m_target = QDir::homePath() + QStringLiteral("/backups");
        QDir().mkpath(m_target);
    }

    void cleanupTestCase()
    {
        delete m_tree;
    }

    void init()
    {
        // The reset comes before anything can open a dialog, so no answers are left over from the
        // previous test.
        ModalHelper::reset();
        // The folder is recreated empty rather than left missing, because an export without a
        // sessions folder fails, as exportWithoutSessionsFolderWritesNothing shows.
        QDir(ConfigManager::sessionsFolder()).removeRecursively();
        QDir().mkpath(ConfigManager::sessionsFolder());
        // This keeps default settings saved by one test from reaching the next.
        QFile::remove(ConfigManager::dataFolder() + QStringLiteral("/default.ini"));
        QDir(m_target).removeRecursively();
        QDir().mkpath(m_target);
        // The key is created once per process; the global keys around it are reset.
        ConfigManager::encryptIfNeeded(QStringLiteral("x"));
        // Only the eight global setting keys are removed; the rest of the file stays as it is.
        QSettings settings(ConfigManager::globalConfigPath(), QSettings::IniFormat);
        for (const char *key : {"theme", "fontSize", "language", "commandSendKey", "confirmClose", "keepaliveInterval",
                                "fontFamily", "copyOnSelect"})
            settings.remove(QStringLiteral("global/") + QLatin1String(key));
        // The removals are written to the file before loadGlobalConfig reads it, so the live
        // settings come from a file without those keys.
        settings.sync();
        ConfigManager::instance()->loadGlobalConfig();
    }

    void cleanup()
    {
        // If an answer was never used, a dialog the test expected never opened.
        QVERIFY(ModalHelper::allAnswered());
        // No modal dialog may still be open when a test ends.
        QVERIFY(!QApplication::activeModalWidget());
    }

    void exportListsTheWholeTree()
    {
        // There are four sessions at depths zero to three, and only alpha has a password.
        ConfigManager::saveSession(session(QStringLiteral("alpha"), QString(), QStringLiteral("secret")));
        ConfigManager::saveSession(session(QStringLiteral("beta"), QStringLiteral("A")));
        ConfigManager::saveSession(session(QStringLiteral("gamma"), QStringLiteral("A/B")));
        ConfigManager::saveSession(session(QStringLiteral("delta"), QStringLiteral("A/B/C")));
        GlobalConfig config;
        config.theme = QStringLiteral("dark");
        config.fontSize = 15;
        ConfigManager::saveGlobalConfig(config);
        ConfigManager::saveDefaultSession(defaultSettings());

        const QString path = m_target + QStringLiteral("/out.json");
        QString proposed;
        // With a passphrase, the secrets are protected under a key derived from it; proposed
        // receives the file name the dialog suggested.
        answerFileDialog(path, &proposed, QMessageBox::NoButton, kPassphrase);
        QVERIFY(ConfigManager::instance()->exportToJson());
        // The proposed name must end with the backup prefix, a date and time written in digits,
        // and .json.
        QVERIFY(QRegularExpression(QStringLiteral("VelmoShell_Backup_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.json$"))
                    .match(proposed).hasMatch());

        const QJsonObject root = readJson(path);
        const QJsonArray sessions = root.value("sessions").toArray();
        // The expected order is the top-level session first and then one per depth: alpha, beta in
        // A, gamma in A/B, delta in A/B/C.
        QCOMPARE(sessions.size(), 4);
        const QJsonObject alpha = sessions.at(0).toObject();
        QCOMPARE(alpha.value("name").toString(), QStringLiteral("alpha"));
        QCOMPARE(alpha.value("port").toInt(), 2200);
        // A top-level session has no group key at all rather than an empty one.
        QVERIFY(!alpha.contains("group"));
        // The value is read straight from the INI file, bypassing loadSession, to see the stored
        // form.
        const QString storedPassword = QSettings(ConfigManager::sessionsFolder() + QStringLiteral("/alpha.ini"),
                                                 QSettings::IniFormat).value("session/password").toString();
        QVERIFY(storedPassword.startsWith(QStringLiteral("ENC:")));
        // Protected under the passphrase, not under this installation's key.
        const QString exportedPassword = alpha.value("password").toString();
        QVERIFY(exportedPassword.startsWith(QStringLiteral("ENC:")));
        QVERIFY(exportedPassword != storedPassword);
        // Decrypting with this installation's key gives an empty string, which shows the exported
        // value is not protected under that key.
        QCOMPARE(ConfigManager::decryptIfNeeded(exportedPassword), QString());
        const QJsonObject protection = root.value("protection").toObject();
        QCOMPARE(protection.value("kdf").toString(), QStringLiteral("scrypt"));
        // The scrypt parameters stored in the file must be usable, so the backup key can be
        // derived again from the file and the passphrase alone.
        const ScryptParams params = ScryptParams::fromJson(protection);
        QVERIFY(params.isUsable());
        const QByteArray backupKey = PassphraseKey::derive(kPassphrase, params);
        // mid(4) drops the ENC: prefix; the rest, as Latin-1 bytes, is the ciphertext that decrypt
        // takes with the derived key.
        QCOMPARE(CryptoManager::decrypt(exportedPassword.mid(4).toLatin1(), backupKey), QByteArray("secret"));
        QCOMPARE(sessions.at(1).toObject().value("password").toString(), QString()); // none saved
        QCOMPARE(sessions.at(1).toObject().value("name").toString(), QStringLiteral("beta"));
        QCOMPARE(sessions.at(1).toObject().value("group").toString(), QStringLiteral("A"));
        QCOMPARE(sessions.at(2).toObject().value("name").toString(), QStringLiteral("gamma"));
        QCOMPARE(sessions.at(2).toObject().value("group").toString(), QStringLiteral("A/B"));
        QCOMPARE(sessions.at(3).toObject().value("name").toString(), QStringLiteral("delta"));
        QCOMPARE(sessions.at(3).toObject().value("group").toString(), QStringLiteral("A/B/C"));

        const QJsonObject global = root.value("global").toObject();
        QCOMPARE(global.value("theme").toString(), QStringLiteral("dark"));
        QCOMPARE(global.value("fontSize").toInt(), 15);
        // Neither the global object nor any other part of the file may contain this installation's
        // master key in base64.
        QVERIFY(!global.contains("key"));
        QVERIFY(!fileContent(path).contains(ConfigManager::instance()->keyManager().key().toBase64()));
        // The default connection settings, in the members of a session, the password under the passphrase.
        const QJsonObject defaults = root.value("defaultSession").toObject();
        QCOMPARE(defaults.value("host").toString(), QStringLiteral("jump.example"));
        QCOMPARE(defaults.value("port").toInt(), 2022);
        QCOMPARE(defaults.value("username").toString(), QStringLiteral("ops"));
        const QString exportedDefaultPassword = defaults.value("password").toString();
        QVERIFY(exportedDefaultPassword.startsWith(QStringLiteral("ENC:")));
        QCOMPARE(CryptoManager::decrypt(exportedDefaultPassword.mid(4).toLatin1(), backupKey), QByteArray("pw"));
    }

    void exportWithoutSessionsFolderWritesNothing()
    {
        // With the folder gone, the export must fail with the warning below and write nothing at
        // the chosen path.
        QDir(ConfigManager::sessionsFolder()).removeRecursively();
        const QString path = m_target + QStringLiteral("/none.json");
        // Only the file dialog is answered, and cleanup() requires that this answer was used.
        answerFileDialog(path);
        // ignoreMessage also makes the test fail if this warning never appears.
        QTest::ignoreMessage(QtWarningMsg, "Sessions root not exists");
        QVERIFY(!ConfigManager::instance()->exportToJson());
        QVERIFY(!QFile::exists(path));
    }

    void cancelledDialogsDoNothing()
    {
        // The snapshot covers the whole home, so any file the two calls write, change or remove
        // would show up.
        const auto before = snapshot();
        // A cancelled file dialog must make the export return false, and the import below as well.
        answerFileDialog(QString());
        QVERIFY(!ConfigManager::instance()->exportToJson());
        answerFileDialog(QString());
        QVERIFY(!ConfigManager::instance()->importFromJson());
        QCOMPARE(snapshot(), before);
    }

    void replaceRestoresTheBackupExactly()
    {
        ConfigManager::saveSession(session(QStringLiteral("alpha"), QString(), QStringLiteral("secret")));
        // beta gets a non-ASCII password and every option while alpha has none, so each field is
        // checked after the restore and options cannot move from one session to another.
        SessionInfo reconnecting = session(QStringLiteral("beta"), QStringLiteral("A"), QStringLiteral("pässwörd"));
        reconnecting.autoReconnect = true;
        reconnecting.jumpHosts = QStringLiteral("bastion,ops@10.1.0.1:2222");
        reconnecting.forwards = {QStringLiteral("L 5432:db:5432"), QStringLiteral("D 1080")};
        reconnecting.x11 = true;
        reconnecting.forwardOnly = true;
        ConfigManager::saveSession(reconnecting);
        ConfigManager::saveSession(session(QStringLiteral("gamma"), QStringLiteral("A/B"), QStringLiteral("deep")));
        GlobalConfig config;
        config.theme = QStringLiteral("dark");
        config.fontSize = 16;
        config.language = QStringLiteral("de_DE");
        ConfigManager::saveGlobalConfig(config);
        ConfigManager::saveDefaultSession(defaultSettings());
        const QString path = m_target + QStringLiteral("/full.json");
        answerFileDialog(path, nullptr, QMessageBox::NoButton, kPassphrase);
        QVERIFY(ConfigManager::instance()->exportToJson());
        // The key store is read before the import and compared after it, to show that a replace
        // keeps this installation's key.
        const QVariant key = storedKey();

        // Changes after the backup that the replace must undo.
        SessionInfo otherDefaults;
        otherDefaults.host = QStringLiteral("elsewhere");
        ConfigManager::saveDefaultSession(otherDefaults);
        // Removing alpha and adding extra means the replace has to recreate one file and delete
        // another.
        QFile::remove(ConfigManager::sessionsFolder() + QStringLiteral("/alpha.ini"));
        ConfigManager::saveSession(session(QStringLiteral("extra")));
        config.theme = QStringLiteral("light");
        ConfigManager::saveGlobalConfig(config);

        // The replace must emit configReloaded exactly once.
        QSignalSpy reloaded(ConfigManager::instance(), &ConfigManager::configReloaded);
        // Yes answers the replace-or-merge question with replace, as the data-driven tests below
        // also show.
        answerFileDialog(path, nullptr, QMessageBox::Yes, kPassphrase);
        QVERIFY(ConfigManager::instance()->importFromJson());
        QCOMPARE(reloaded.count(), 1);

        // extra.ini is gone and alpha.ini is back, in the order sessionFilesBelow sorts them.
        QCOMPARE(sessionFilesBelow(ConfigManager::sessionsFolder()),
                 (QStringList{"A/B/gamma.ini", "A/beta.ini", "alpha.ini"}));
        QCOMPARE(ConfigManager::loadSession(ConfigManager::sessionsFolder() + "/A/B/gamma.ini").password,
                 QStringLiteral("deep"));
        const SessionInfo alpha = ConfigManager::loadSession(ConfigManager::sessionsFolder() + "/alpha.ini");
        QCOMPARE(alpha.password, QStringLiteral("secret"));
        QCOMPARE(alpha.port, 2200);
        const SessionInfo beta = ConfigManager::loadSession(ConfigManager::sessionsFolder() + "/A/beta.ini");
        QCOMPARE(beta.password, QStringLiteral("pässwörd"));
        QVERIFY(beta.autoReconnect);
        QVERIFY(!alpha.autoReconnect);
        QCOMPARE(beta.jumpHosts, QStringLiteral("bastion,ops@10.1.0.1:2222"));
        QCOMPARE(beta.forwards, (QStringList{QStringLiteral("L 5432:db:5432"), QStringLiteral("D 1080")}));
        QVERIFY(beta.x11 && beta.forwardOnly);
        QVERIFY(alpha.jumpHosts.isEmpty() && alpha.forwards.isEmpty() && !alpha.x11 && !alpha.forwardOnly);
        QCOMPARE(storedKey(), key);
        // The default settings saved after the export, with host elsewhere, must give way to the
        // backup's.
        const SessionInfo defaults = ConfigManager::loadDefaultSession();
        QCOMPARE(defaults.host, QStringLiteral("jump.example"));
        QCOMPARE(defaults.port, 2022);
        QCOMPARE(defaults.username, QStringLiteral("ops"));
        QCOMPARE(defaults.password, QStringLiteral("pw"));

        // The live configuration must show the backup's dark theme, not the light theme saved
        // after the export.
        const GlobalConfig &live = ConfigManager::instance()->globalConfig();
        QCOMPARE(live.theme, QStringLiteral("dark"));
        QCOMPARE(live.fontSize, 16);
        QCOMPARE(live.language, QStringLiteral("de_DE"));

        // The tree shows what is on disk now.
        QStringList names;
        for (const SessionInfo &info : m_tree->loadedSessions)
            names << info.name;
        names.sort();
        QCOMPARE(names, (QStringList{"alpha", "beta", "gamma"}));
    }

    void importKeepsTheOrderAndSaysWhatCame_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("replace") << true;
        QTest::newRow("merge") << false;
    }

    // The sessions come back in the order the tree showed them, after those a merge keeps, and
    // the import says what it brought.
    void importKeepsTheOrderAndSaysWhatCame()
    {
        QFETCH(bool, replace);
        const QString root = ConfigManager::sessionsFolder();
        // Three sessions go at the top level and two in the servers group.
        for (const char *name : {"alpha", "mike", "zulu"})
            ConfigManager::saveSession(session(QLatin1String(name)));
        for (const char *name : {"db", "web"})
            ConfigManager::saveSession(session(QLatin1String(name), QStringLiteral("servers")));
        // These orders are not alphabetical (zulu before alpha, web before db), so an import that
        // sorted by name would fail the check below.
        SessionStore::writeOrder(root, {root + "/zulu.ini", root + "/alpha.ini", root + "/mike.ini"});
        SessionStore::writeOrder(root + "/servers", {root + "/servers/web.ini", root + "/servers/db.ini"});
        const QString path = m_target + QStringLiteral("/ordered.json");
        answerFileDialog(path, nullptr, QMessageBox::NoButton, QString()); // without secrets
        QVERIFY(ConfigManager::instance()->exportToJson());

        // The folder is emptied and only keep is saved; a merge must keep that session and a
        // replace must drop it.
        QDir(root).removeRecursively();
        QDir().mkpath(root);
        ConfigManager::saveSession(session(QStringLiteral("keep")));
        QSignalSpy imported(ConfigManager::instance(), &ConfigManager::backupImported);
        // No passphrase answer is queued for this backup made without secrets; only the
        // replace-or-merge question is answered.
        answerFileDialog(path, nullptr, replace ? QMessageBox::Yes : QMessageBox::No);
        QVERIFY(ConfigManager::instance()->importFromJson());

        QCOMPARE(imported.count(), 1);
        // The first value counts the sessions saved, five here, and the last lists those that
        // could not be saved, none here; in both rows the middle value is 1.
        QCOMPARE(imported.at(0), (QVariantList{5, 1, QStringList()}));
        const SessionTree tree = SessionStore::load();
        QStringList shown;
        // Only one level of children is walked, which covers the single servers group.
        for (const SessionNode &node : tree.items) {
            shown << node.name;
            for (const SessionNode &child : node.children)
                shown << node.name + QLatin1Char('/') + child.name;
        }
        QStringList expected{"zulu", "alpha", "mike", "servers", "servers/web", "servers/db"};
        // In a merge, keep was there before the import and stays at the head of the list.
        if (!replace)
            expected.prepend(QStringLiteral("keep"));
        QCOMPARE(shown, expected);
    }

    // A session that cannot be saved is no imported session: the import names it instead.
    void importNamesTheSessionsItCouldNotSave_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("group");
        // 300 characters make a file name longer than the 255-byte limit of common file systems.
        QTest::newRow("name too long for a file") << QString(300, QLatin1Char('n')) << QString();
        // The group plain collides with the plain file written below, so no folder can be made for
        // it.
        QTest::newRow("a file where its folder would be") << QStringLiteral("blocked") << QStringLiteral("plain");
    }

    void importNamesTheSessionsItCouldNotSave()
    {
        QFETCH(QString, name);
        QFETCH(QString, group);
        // In the first row this file is simply not in the way; in the second it blocks the group
        // folder.
        writeFile(ConfigManager::sessionsFolder() + QStringLiteral("/plain"), "not a folder");
        // Only name, host, port and group are written, which is enough for a session to be
        // imported.
        const auto record = [](const SessionInfo &info) {
            return QJsonObject{{"name", info.name}, {"host", info.host}, {"port", info.port}, {"group", info.group}};
        };
        const QJsonArray sessions{record(session(QStringLiteral("first"))), record(session(name, group)),
                                  record(session(QStringLiteral("last"), QStringLiteral("servers")))};
        QSignalSpy imported(ConfigManager::instance(), &ConfigManager::backupImported);
        // importBackup takes the parsed object directly, so no file dialog, passphrase or question
        // is involved.
        ConfigManager::instance()->importBackup(QJsonObject{{"sessions", sessions}}, false);

        QCOMPARE(imported.count(), 1);
        // first and last count as saved, and the session that failed is named in the list.
        QCOMPARE(imported.at(0), (QVariantList{2, 1, QStringList{name}}));
        QStringList saved;
        // The names are sorted because only which sessions were saved matters here, not their
        // order.
        for (const SessionInfo &info : SessionStore::load().sessions)
            saved << info.name;
        saved.sort();
        QCOMPARE(saved, (QStringList{"first", "last"}));
    }

    void mergeKeepsOthersAndOverwritesEqualNames()
    {
        // The backup will hold alpha with the password old.
        ConfigManager::saveSession(session(QStringLiteral("alpha"), QString(), QStringLiteral("old")));
        ConfigManager::saveSession(session(QStringLiteral("beta"), QStringLiteral("A")));
        const QString path = m_target + QStringLiteral("/merge.json");
        answerFileDialog(path, nullptr, QMessageBox::NoButton, kPassphrase);
        QVERIFY(ConfigManager::instance()->exportToJson());

        // After the export, beta is deleted, alpha's password becomes new and keep is added.
        QFile::remove(ConfigManager::sessionsFolder() + QStringLiteral("/A/beta.ini"));
        ConfigManager::saveSession(session(QStringLiteral("alpha"), QString(), QStringLiteral("new")));
        ConfigManager::saveSession(session(QStringLiteral("keep"), QStringLiteral("A")));

        // No answers the question with merge.
        answerFileDialog(path, nullptr, QMessageBox::No, kPassphrase);
        QVERIFY(ConfigManager::instance()->importFromJson());
        // beta comes back, keep stays, and there is still a single alpha.
        QCOMPARE(sessionFilesBelow(ConfigManager::sessionsFolder()),
                 (QStringList{"A/beta.ini", "A/keep.ini", "alpha.ini"}));
        // The backup's password old overwrites new, because a session with the same name is
        // overwritten.
        QCOMPARE(ConfigManager::loadSession(ConfigManager::sessionsFolder() + "/alpha.ini").password,
                 QStringLiteral("old"));
    }

    // A hand-written backup: clear passwords, no master key.
    void replaceWithoutKeyKeepsTheInstallationKey()
    {
        const QVariant key = storedKey();
        // The key store must be non-empty before the import, so the equality checked afterwards
        // shows it was kept and not just missing both times.
        QVERIFY(!key.toByteArray().isEmpty());
        const QString path = m_target + QStringLiteral("/nokey.json");
        // There is no protection object, so only the replace question is answered and no
        // passphrase is asked for.
        writeFile(path, R"({"global": {"theme": "dark"},
                           "sessions": [{"name": "web", "host": "10.0.0.5", "password": "pw"}]})");

        answerFileDialog(path, nullptr, QMessageBox::Yes);
        QVERIFY(ConfigManager::instance()->importFromJson());
        QCOMPARE(storedKey(), key);
        const QString file = ConfigManager::sessionsFolder() + QStringLiteral("/web.ini");
        // The clear password is stored encrypted after the import, yet it loads back as pw.
        QVERIFY(QSettings(file, QSettings::IniFormat).value("session/password").toString().startsWith("ENC:"));
        const SessionInfo web = ConfigManager::loadSession(file);
        QCOMPARE(web.password, QStringLiteral("pw"));
        // A session without a port gets 22.
        QCOMPARE(web.port, 22);
        // The global half named only the theme; the replace writes defaults for the rest, such as
        // font size 12 and language system.
        QCOMPARE(QSettings(ConfigManager::globalConfigPath(), QSettings::IniFormat).value("global/fontSize").toInt(), 12);
        QCOMPARE(QSettings(ConfigManager::globalConfigPath(), QSettings::IniFormat).value("global/language").toString(),
                 QStringLiteral("system"));
    }

    // Backups of earlier versions carry their installation's master key beside the secrets.
    void oldBackupWithItsKeyStillImports_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("merge") << false;
        QTest::newRow("replace") << true;
    }
    void oldBackupWithItsKeyStillImports()
    {
        QFETCH(bool, replace);
        // The raw key store and the key in use are recorded before the import and compared after
        // it.
        const QByteArray keyStore = fileContent(ConfigManager::instance()->keyManager().keyStorePath());
        const QByteArray ownKey = ConfigManager::instance()->keyManager().key();
        // This 32-byte key, made of repeated o bytes, differs from this installation's key and
        // protects the backup's secrets.
        QByteArray otherKey(32, 'o');
        // Masking XORs each key byte with the SHA-256 digest of a fixed text, cycling through the
        // 32 digest bytes; the QCOMPARE below confirms that KeyManager::unmaskKey undoes it.
        const QByteArray mask = QCryptographicHash::hash("Brisk-Lamp-Tangerine-Wharf", QCryptographicHash::Sha256);
        QByteArray masked = otherKey;
        for (qsizetype i = 0; i < masked.size(); ++i)
            masked[i] = char(masked[i] ^ mask[i % mask.size()]);
        // The masked key is stored as ENC: followed by base64, which is the form the global key
        // has in this backup.
        const QString other = QStringLiteral("ENC:") + QString::fromLatin1(masked.toBase64());
        QCOMPARE(KeyManager::unmaskKey(other), otherKey);
        // This protects a value under the other key with the ENC: prefix, the way this backup's
        // sessions store their secrets.
        const auto protect = [&](const QByteArray &plain) {
            return QStringLiteral("ENC:") + QString::fromLatin1(CryptoManager::encrypt(plain, otherKey));
        };

        const QString path = m_target + QStringLiteral("/otherkey.json");
        // The group A/B puts the imported file at A/B/keyed.ini.
        const QJsonObject session{{"name", "keyed"}, {"host", "h"}, {"username", "u"}, {"password", protect("pw")},
                                  {"keyfile", protect("/keys/id")}, {"group", "A/B"}};
        // The key sits inside global next to theme, and there is no protection object.
        writeFile(path, QJsonDocument(QJsonObject{{"global", QJsonObject{{"theme", "light"}, {"key", other}}},
                                                  {"sessions", QJsonArray{session}}})
                            .toJson());
        QString note;
        // Three handlers are nested: the file dialog, then the replace-or-merge question, then the
        // message box whose text goes into note. Each one sets up the next before it answers its
        // own modal, so the next handler is in place when the import opens the following modal.
        ModalHelper::whenModalAppears([&](QWidget *modal) {
            ModalHelper::whenModalAppears([&](QWidget *question) {
                ModalHelper::whenModalAppears([&](QWidget *box) {
                    // A modal that is not a QMessageBox leaves note empty, which makes the check
                    // after the import fail.
                    note = qobject_cast<QMessageBox *>(box) ? static_cast<QMessageBox *>(box)->text() : QString();
                    if (box)
                        box->close();
                });
                auto *box = qobject_cast<QMessageBox *>(question);
                QVERIFY(box);
                // Yes replaces and No merges, depending on the data row.
                box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            ModalHelper::acceptFileDialog(qobject_cast<QFileDialog *>(modal), path);
        });
        QVERIFY(ConfigManager::instance()->importFromJson());
        // The message shown at the end must contain the expected phrase; its full text is printed
        // on failure.
        QVERIFY2(note.contains(QStringLiteral("旧格式")), qPrintable(note));

        // Now under this installation's key, which stayed where it was; no key in the settings.
        QCOMPARE(ConfigManager::instance()->keyManager().key(), ownKey);
        QCOMPARE(fileContent(ConfigManager::instance()->keyManager().keyStorePath()), keyStore);
        // The backup's key must not end up in the global settings.
        QVERIFY(QSettings(ConfigManager::globalConfigPath(), QSettings::IniFormat).value("global/key").isNull());
        const QString file = ConfigManager::sessionsFolder() + QStringLiteral("/A/B/keyed.ini");
        QCOMPARE(ConfigManager::loadSession(file).password, QStringLiteral("pw"));
        QCOMPARE(ConfigManager::loadSession(file).keyfile, QStringLiteral("/keys/id"));
        const QString stored = QSettings(file, QSettings::IniFormat).value("session/password").toString();
        // Decrypting the raw stored value with this installation's key gives pw, so the secret was
        // encrypted again under that key.
        QCOMPARE(CryptoManager::decrypt(stored.mid(4).toLatin1(), ownKey), QByteArray("pw"));
    }

    // The backup opens in a fresh home of its own (another machine) with the passphrase and not
    // without it; its secrets end up under that installation's key.
    // The export's passphrase typed twice: the mismatch is said once the second field has been
    // typed into, never while only the first one has, and OK waits until both agree.
    void exportPassphraseTypedTwice_data()
    {
        QTest::addColumn<QStringList>("typing"); // "field:text", "<bs>" a backspace, "<enter>" Return; "without"
        QTest::addColumn<bool>("mismatchShown");
        QTest::addColumn<bool>("okEnabled");
        QTest::addColumn<QString>("focus"); // the field keys go to next, where it matters
        QTest::newRow("first field only") << QStringList{"passphrase:geheim"} << false << false << "";
        // Return in the first field must move the focus to the repeat field and must not accept
        // the dialog.
        QTest::newRow("Enter in the first field") << QStringList{"passphrase:geheim", "passphrase:<enter>"} << false
                                                  << false << "repeatPassphrase";
        QTest::newRow("second field partly") << QStringList{"passphrase:geheim", "repeatPassphrase:geh"} << true
                                             << false << "";
        QTest::newRow("both agree") << QStringList{"passphrase:geheim", "repeatPassphrase:geheim"} << false << true
                                    << "";
        // gehx, then a backspace, then eim spells geheim, so the mismatch shown along the way must
        // be gone once the two texts agree.
        QTest::newRow("a typo mended") << QStringList{"passphrase:geheim", "repeatPassphrase:gehx",
                                                      "repeatPassphrase:<bs>", "repeatPassphrase:eim"}
                                       << false << true << "";
        // Ticking the without-secrets box hides the mismatch and enables OK even though the two
        // fields still differ.
        QTest::newRow("secrets left out") << QStringList{"passphrase:geheim", "repeatPassphrase:geh", "without"}
                                          << false << true << "";
    }
    void exportPassphraseTypedTwice()
    {
        QFETCH(QStringList, typing);
        QFETCH(bool, mismatchShown);
        QFETCH(bool, okEnabled);
        QFETCH(QString, focus);
        // The steps type into a repeatPassphrase field, which this dialog has when built with
        // true.
        BackupPassphraseDialog dialog(true);
        dialog.show();
        dialog.activateWindow();
        // Key events go to the focused widget, so the window has to be active before typing.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        for (const QString &step : typing) {
            if (step == QLatin1String("without")) {
                auto *without = dialog.findChild<QCheckBox *>(QStringLiteral("withoutSecrets"));
                // A real mouse click 8 pixels from the left edge at half height toggles the box as
                // a user would.
                QTest::mouseClick(without, Qt::LeftButton, Qt::NoModifier, QPoint(8, without->height() / 2));
                QVERIFY(without->isChecked());
                continue;
            }
            KeyDialogs::typeStep(dialog, step);
            // typeStep reports failures through QTest, so the loop stops at the first failed step.
            if (QTest::currentTestFailed())
                return;
        }
        const auto *error = dialog.findChild<QLabel *>(QStringLiteral("BackupPassphraseError"));
        QCOMPARE(error->isVisible(), mismatchShown);
        if (mismatchShown)
            QCOMPARE(error->text(), QStringLiteral("两次输入的口令不一致。"));
        // OK is found by its button text; if several buttons match, the last one wins.
        QPushButton *ok = nullptr;
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            if (button->text() == QStringLiteral("确定"))
                ok = button;
        QVERIFY(ok);
        QCOMPARE(ok->isEnabled(), okEnabled);
        // No step, Return included, may close the dialog.
        QVERIFY(dialog.isVisible());
        if (!focus.isEmpty())
            QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    }

    void backupOpensElsewhereOnlyWithItsPassphrase_data()
    {
        QTest::addColumn<QString>("passphrase"); // null: import without secrets
        QTest::addColumn<bool>("imported");
        QTest::addColumn<bool>("secrets");
        QTest::addColumn<QString>("message");
        QTest::newRow("right passphrase") << kPassphrase << true << true << QString();
        // A wrong passphrase imports nothing, and this message must be among the texts shown.
        QTest::newRow("wrong passphrase") << QStringLiteral("wrong horse") << false << false
                                          << QStringLiteral("备份口令不正确，未导入任何内容。");
        // A null passphrase is passed to the importer as --without.
        QTest::newRow("without secrets") << QString() << true << false << QString();
    }
    void backupOpensElsewhereOnlyWithItsPassphrase()
    {
        QFETCH(QString, passphrase);
        QFETCH(bool, imported);
        QFETCH(bool, secrets);
        QFETCH(QString, message);
        SessionInfo alpha = session(QStringLiteral("alpha"), QString(), QStringLiteral("secret"));
        // alpha carries all three secrets: the password, the key file and the key passphrase.
        alpha.keyfile = QStringLiteral("/home/me/.ssh/id_ed25519");
        alpha.passphrase = QStringLiteral("phrase 短语");
        ConfigManager::saveSession(alpha);
        ConfigManager::saveSession(session(QStringLiteral("beta"), QStringLiteral("A")));
        const QString path = m_target + QStringLiteral("/elsewhere.json");
        answerFileDialog(path, nullptr, QMessageBox::NoButton, kPassphrase);
        QVERIFY(ConfigManager::instance()->exportToJson());

        QProcess importer;
        // The importer's standard error is forwarded, so its warnings show in this test's output.
        importer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        importer.start(QStringLiteral(BACKUP_IMPORTER), {path, passphrase.isNull() ? QStringLiteral("--without") : passphrase});
        // The test waits up to 120 seconds for the importer to finish.
        QVERIFY(importer.waitForFinished(120000));
        // The importer exits with 0 even when the import is refused; the outcome is in its JSON
        // output.
        QCOMPARE(importer.exitCode(), 0);
        const QJsonObject result = QJsonDocument::fromJson(importer.readAllStandardOutput()).object();
        QCOMPARE(result.value("imported").toBool(), imported);
        QStringList messages;
        for (const QJsonValue &text : result.value("messages").toArray())
            messages << text.toString();
        if (!message.isEmpty())
            QVERIFY2(messages.contains(message), qPrintable(messages.join(QLatin1Char('|'))));
        QMap<QString, QJsonObject> byName;
        for (const QJsonValue &entry : result.value("sessions").toArray())
            byName.insert(entry.toObject().value("name").toString(), entry.toObject());
        // A refused import must leave the importer's fresh home without any sessions.
        if (!imported) {
            QVERIFY(byName.isEmpty());
            return;
        }
        QCOMPARE(byName.keys(), (QStringList{"alpha", "beta"}));
        const QJsonObject other = byName.value("alpha");
        // The secrets come back unchanged only with the right passphrase; without secrets they
        // arrive empty.
        QCOMPARE(other.value("password").toString(), secrets ? alpha.password : QString());
        QCOMPARE(other.value("keyfile").toString(), secrets ? alpha.keyfile : QString());
        QCOMPARE(other.value("passphrase").toString(), secrets ? alpha.passphrase : QString());
    }

    // Each damaged or edited protected part is refused with a clear message before anything changes.
    void damagedBackupChangesNothing_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("message");
        const QString damaged = QStringLiteral("备份中受保护的部分已损坏，未导入任何内容。");
        const QString wrong = QStringLiteral("备份口令不正确，未导入任何内容。");
        // Changing or cutting a protected value counts as damage, while changing the check value
        // or the salt makes the passphrase look wrong.
        QTest::newRow("protected value edited") << "edit value" << damaged;
        QTest::newRow("protected value truncated") << "truncate value" << damaged;
        QTest::newRow("check value edited") << "edit check" << wrong;
        // N must be a power of two, and 1000 is not.
        QTest::newRow("N not a power of two") << "n=1000" << damaged;
        // 1099511627776 is 2 to the 40th, a power of two that is refused as too large.
        QTest::newRow("N past the memory limit") << "n=1099511627776" << damaged;
        QTest::newRow("unknown KDF") << "kdf" << damaged;
        QTest::newRow("salt removed") << "salt" << damaged;
        // A different but valid salt derives a different key, so the check value no longer
        // matches.
        QTest::newRow("other salt") << "other salt" << wrong;
    }
    void damagedBackupChangesNothing()
    {
        QFETCH(QString, damage);
        QFETCH(QString, message);
        ConfigManager::saveSession(session(QStringLiteral("alpha"), QString(), QStringLiteral("secret")));
        const QString path = m_target + QStringLiteral("/damaged.json");
        answerFileDialog(path, nullptr, QMessageBox::NoButton, kPassphrase);
        QVERIFY(ConfigManager::instance()->exportToJson());

        QJsonObject backup = readJson(path);
        QJsonObject protection = backup.value("protection").toObject();
        QJsonArray sessions = backup.value("sessions").toArray();
        QJsonObject alpha = sessions.at(0).toObject();
        const QString value = alpha.value("password").toString();
        if (damage == QLatin1String("edit value")) {
            QString edited = value;
            // Character 10 is set to A or B, whichever it is not; index 10 lies past the
            // four-character ENC: prefix, inside the encoded data.
            edited[10] = edited.at(10) == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
            alpha.insert("password", edited);
        } else if (damage == QLatin1String("truncate value")) {
            // This keeps the prefix and 16 characters of the payload.
            alpha.insert("password", value.left(20));
        } else if (damage == QLatin1String("edit check")) {
            QString check = protection.value("check").toString();
            // The same flip is applied at index 8 of the check value.
            check[8] = check.at(8) == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
            protection.insert("check", check);
        } else if (damage.startsWith(QLatin1String("n="))) {
            // JSON numbers are doubles, which still hold 2 to the 40th exactly.
            protection.insert("n", damage.mid(2).toDouble());
        } else if (damage == QLatin1String("kdf")) {
            protection.insert("kdf", "pbkdf1");
        } else if (damage == QLatin1String("salt")) {
            protection.remove("salt");
        } else if (damage == QLatin1String("other salt")) {
            // The new salt is sixteen s bytes in base64.
            protection.insert("salt", QString::fromLatin1(QByteArray(16, 's').toBase64()));
        }
        sessions.replace(0, alpha);
        backup.insert("sessions", sessions);
        backup.insert("protection", protection);
        writeFile(path, QJsonDocument(backup).toJson());
        // The password is changed after the export so that a partial import would show; it must
        // still read changed since at the end.
        ConfigManager::saveSession(session(QStringLiteral("alpha"), QString(), QStringLiteral("changed since")));
        // The snapshot is taken after the damaged backup and the change are written, so only the
        // import's own effect is compared.
        const auto before = snapshot();

        QString shown;
        ModalHelper::whenModalAppears([&](QWidget *modal) {
            // The message box handler is set up once the passphrase has been answered, because the
            // refusal only comes after the passphrase.
            KeyDialogs::answerPassphrase(kPassphrase, [&] {
                ModalHelper::whenModalAppears([&](QWidget *box) {
                    shown = qobject_cast<QMessageBox *>(box) ? static_cast<QMessageBox *>(box)->text() : QString();
                    if (box)
                        box->close();
                });
            });
            ModalHelper::acceptFileDialog(qobject_cast<QFileDialog *>(modal), path);
        });
        // The import must log a warning matching passphrase or damaged; QTest fails the test if
        // none arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("passphrase|damaged")));
        QVERIFY(!ConfigManager::instance()->importFromJson());
        QCOMPARE(shown, message);
        QCOMPARE(snapshot(), before);
        QCOMPARE(ConfigManager::loadSession(ConfigManager::sessionsFolder() + "/alpha.ini").password,
                 QStringLiteral("changed since"));
    }

    void notABackupChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        // A JSON array, not an object.
        QTest::newRow("array") << QByteArray("[1, 2, 3]");
        // Truncated JSON that cannot be parsed.
        QTest::newRow("broken") << QByteArray("{\"global\": {");
        // Valid objects without the form of a backup are refused like broken JSON, with the same
        // warning.
        QTest::newRow("empty object") << QByteArray("{}");
        QTest::newRow("foreign object") << QByteArray("{\"name\": \"package\", \"version\": \"1.0\"}");
        QTest::newRow("sessions not a list") << QByteArray("{\"sessions\": 5}");
        QTest::newRow("global not an object") << QByteArray("{\"global\": [], \"sessions\": []}");
    }
    void notABackupChangesNothing()
    {
        QFETCH(QByteArray, content);
        ConfigManager::saveSession(session(QStringLiteral("alpha"), QString(), QStringLiteral("secret")));
        const QString path = m_target + QStringLiteral("/bad.json");
        writeFile(path, content);
        const auto before = snapshot();

        answerFileDialog(path);
        QTest::ignoreMessage(QtWarningMsg, "Invalid JSON format");
        QVERIFY(!ConfigManager::instance()->importFromJson());
        QCOMPARE(snapshot(), before);
    }

    void hostileNamesStayInTheSessionsFolder()
    {
        // One entry uses this absolute path as its group; it must never be created.
        const QString outside = QDir::homePath() + QStringLiteral("/outside");
        QJsonArray sessions;
        // The names and groups contain parent references, absolute paths and control characters.
        for (const auto &entry : QList<QPair<QString, QString>>{
                 {"../../escape", ""}, {"x", "../../.."}, {"y", outside}, {"/etc/evil", ""},
                 {"..", ""}, {"z", ".."}, {"w", "A/../../.."}, {"nul\x01name", "ctl\nline"}})
            sessions.append(QJsonObject{{"name", entry.first}, {"group", entry.second}, {"host", "h"}});
        const QString path = m_target + QStringLiteral("/hostile.json");
        writeFile(path, QJsonDocument(QJsonObject{{"sessions", sessions}}).toJson());
        const auto before = snapshot();

        // No answers the question with merge; no passphrase is asked for because the backup has no
        // protection object.
        answerFileDialog(path, nullptr, QMessageBox::No);
        QVERIFY(ConfigManager::instance()->importFromJson());
        // Canonical paths resolve .. and links, so a file written outside the sessions folder
        // could not start with this prefix.
        const QString root = QDir(ConfigManager::sessionsFolder()).canonicalPath() + QLatin1Char('/');
        const auto after = snapshot();
        int written = 0;
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            // Only files that appeared with the import are checked.
            if (before.contains(it.key()))
                continue;
            QVERIFY2(QFileInfo(it.key()).canonicalFilePath().startsWith(root), qPrintable(it.key()));
            ++written;
        }
        // At least eight new files, one per entry, show that the entries were saved inside the
        // folder and not dropped.
        QVERIFY(written >= 8);
        QVERIFY(!QFileInfo::exists(outside));
    }

    void reloadAllReloadsAndSignalsInOrder()
    {
        QStringList order;
        auto *store = ConfigManager::instance();
        // Each signal adds its name to the list, so the order of emission can be compared.
        QMetaObject::Connection a = connect(store, &ConfigManager::sessionsReloaded, this, [&] { order << "sessions"; });
        QMetaObject::Connection b = connect(store, &ConfigManager::globalConfigChanged, this, [&] { order << "global"; });
        QMetaObject::Connection c = connect(store, &ConfigManager::configReloaded, this, [&] { order << "config"; });
        ConfigManager::saveSession(session(QStringLiteral("fresh")));
        // The font size is written straight to the file, so only a reload can bring 21 into the
        // live configuration.
        QSettings(ConfigManager::globalConfigPath(), QSettings::IniFormat).setValue("global/fontSize", 21);

        store->reloadAll();
        // The connections are removed before the checks because the lambdas hold the local list by
        // reference.
        disconnect(a);
        disconnect(b);
        disconnect(c);
        // Sessions come first, then the global settings, then configReloaded.
        QCOMPARE(order, (QStringList{"sessions", "global", "config"}));
        QCOMPARE(store->globalConfig().fontSize, 21);
        // The tree view from initTestCase follows the reload and holds only fresh, since init()
        // emptied the folder.
        QCOMPARE(m_tree->loadedSessions.size(), 1);
        QCOMPARE(m_tree->loadedSessions.at(0).name, QStringLiteral("fresh"));
    }

    void globalHalfUsesDefaultsForMissingValues_data()
    {
        QTest::addColumn<QJsonObject>("global");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<QString>("language");
        QTest::newRow("all given") << QJsonObject{{"theme", "dark"}, {"fontSize", 9}, {"language", "ja_JP"}}
                                   << "dark" << 9 << "ja_JP";
        // Missing keys take the defaults: font size 12 and language system.
        QTest::newRow("only theme") << QJsonObject{{"theme", "dark"}} << "dark" << 12 << "system";
        // Empty strings and a font size of 0 count as missing, so light, 12 and system are
        // written.
        QTest::newRow("exported from an empty file") << QJsonObject{{"theme", ""}, {"fontSize", 0}, {"language", ""}}
                                                     << "light" << 12 << "system";
        // Values of the wrong JSON type are treated as missing too.
        QTest::newRow("wrong kinds") << QJsonObject{{"theme", 5}, {"fontSize", "big"}} << "light" << 12 << "system";
    }
    void globalHalfUsesDefaultsForMissingValues()
    {
        QFETCH(QJsonObject, global);
        const QVariant key = storedKey();
        // Only the global half is imported, without any dialogs.
        ConfigManager::instance()->importGlobalConfig(global);
        const QSettings settings(ConfigManager::globalConfigPath(), QSettings::IniFormat);
        QTEST(settings.value("global/theme").toString(), "theme");
        QTEST(settings.value("global/fontSize").toInt(), "fontSize");
        QTEST(settings.value("global/language").toString(), "language");
        QTEST(ConfigManager::instance()->globalConfig().theme, "theme");
        QTEST(ConfigManager::instance()->globalConfig().fontSize, "fontSize");
        // Importing settings must leave the key store untouched.
        QCOMPARE(storedKey(), key);
    }

    // Export, change every setting, import: the backup's settings are back on disk and live.
    // Settings a backup lacks or holds in a wrong form take their defaults.
    void globalSettingsSurviveABackup_data()
    {
        QTest::addColumn<GlobalConfig>("saved");
        QTest::addColumn<QJsonObject>("edits"); // into the backup's "global"; null removes
        QTest::addColumn<bool>("replace");
        QTest::addColumn<GlobalConfig>("expected");

        GlobalConfig custom;
        custom.theme = QStringLiteral("dark");
        custom.fontSize = 15;
        custom.language = QStringLiteral("fr_FR");
        custom.commandSendKey = QStringLiteral("ctrl_enter");
        custom.confirmClose = false;
        // A keepalive of 0 is a chosen value; the export must keep 0, as the check after the
        // export confirms.
        custom.keepaliveInterval = 0;
        custom.fontFamily = QStringLiteral("DejaVu Sans Mono");
        custom.copyOnSelect = true;
        // These are the defaults with keepalive at 3600; the 3601 in the row past the limits falls
        // back to the default.
        GlobalConfig limits = ConfigManager::defaultGlobalConfig();
        limits.keepaliveInterval = 3600;
        limits.fontFamily = QStringLiteral("Noto Sans Mono CJK SC");
        // This is the expected result when the later keys are missing: the backup's theme, size
        // and language, with defaults everywhere else.
        GlobalConfig customWithDefaults = ConfigManager::defaultGlobalConfig();
        customWithDefaults.theme = custom.theme;
        customWithDefaults.fontSize = custom.fontSize;
        customWithDefaults.language = custom.language;
        // Null values mark keys the test removes from the backup's global object.
        const QJsonObject withoutLaterKeys{{"commandSendKey", QJsonValue()}, {"confirmClose", QJsonValue()},
                                           {"keepaliveInterval", QJsonValue()}, {"fontFamily", QJsonValue()},
                                           {"copyOnSelect", QJsonValue()}};

        QTest::newRow("every setting changed, replace") << custom << QJsonObject() << true << custom;
        QTest::newRow("every setting changed, merge") << custom << QJsonObject() << false << custom;
        QTest::newRow("defaults and limits") << limits << QJsonObject() << true << limits;
        QTest::newRow("older backup, replace") << custom << withoutLaterKeys << true << customWithDefaults;
        QTest::newRow("older backup, merge") << custom << withoutLaterKeys << false << customWithDefaults;
        QTest::newRow("wrong kinds")
            << custom
            << QJsonObject{{"commandSendKey", 1}, {"confirmClose", "no"}, {"keepaliveInterval", "30"},
                           {"fontFamily", 7}, {"copyOnSelect", 1}}
            << true << customWithDefaults;
        // A send key or keepalive out of range falls back to its default, while the other custom
        // values stay.
        GlobalConfig customSendAndKeepaliveDefaults = custom;
        customSendAndKeepaliveDefaults.commandSendKey = ConfigManager::defaultGlobalConfig().commandSendKey;
        customSendAndKeepaliveDefaults.keepaliveInterval = ConfigManager::defaultGlobalConfig().keepaliveInterval;
        QTest::newRow("past the limits") << custom << QJsonObject{{"commandSendKey", "space"}, {"keepaliveInterval", 3601}}
                                         << true << customSendAndKeepaliveDefaults;
        // A keepalive of -1 and an empty send key are out of range as well.
        QTest::newRow("negative keepalive, empty send key")
            << custom << QJsonObject{{"commandSendKey", ""}, {"keepaliveInterval", -1}} << true
            << customSendAndKeepaliveDefaults;
        // 12.5 is not a whole number and ENTER does not match enter, so both take the defaults.
        QTest::newRow("fractional keepalive, send key in capitals")
            << custom << QJsonObject{{"commandSendKey", "ENTER"}, {"keepaliveInterval", 12.5}} << true
            << customSendAndKeepaliveDefaults;
    }
    void globalSettingsSurviveABackup()
    {
        QFETCH(GlobalConfig, saved);
        QFETCH(QJsonObject, edits);
        QFETCH(bool, replace);
        QFETCH(GlobalConfig, expected);

        ConfigManager::saveGlobalConfig(saved);
        const QString path = m_target + QStringLiteral("/settings.json");
        answerFileDialog(path, nullptr, QMessageBox::NoButton, kPassphrase);
        QVERIFY(ConfigManager::instance()->exportToJson());
        QJsonObject backup = readJson(path);
        QJsonObject global = backup.value("global").toObject();
        // toInt(-1) ensures a missing keepalive cannot pass for a saved 0.
        QCOMPARE(global.value("keepaliveInterval").toInt(-1), saved.keepaliveInterval);
        // This applies the row's edits: a null value removes the key and any other value
        // overwrites it.
        for (auto edit = edits.constBegin(); edit != edits.constEnd(); ++edit) {
            if (edit.value().isNull())
                global.remove(edit.key());
            else
                global.insert(edit.key(), edit.value());
        }
        backup.insert("global", global);
        writeFile(path, QJsonDocument(backup).toJson());

        // The saved settings differ from the expected ones in every field and are reloaded, so
        // each expected value has to come from the import.
        ConfigManager::saveGlobalConfig(changedFrom(expected));
        ConfigManager::instance()->loadGlobalConfig();
        QCOMPARE(fields(ConfigManager::instance()->globalConfig()), fields(changedFrom(expected)));

        QSignalSpy changed(ConfigManager::instance(), &ConfigManager::globalConfigChanged);
        answerFileDialog(path, nullptr, replace ? QMessageBox::Yes : QMessageBox::No, kPassphrase);
        QVERIFY(ConfigManager::instance()->importFromJson());
        // globalConfigChanged must be emitted exactly once per import.
        QCOMPARE(changed.count(), 1);
        // The file, read fresh, and the live configuration must both match.
        QCOMPARE(fields(ConfigManager::readGlobalConfig()), fields(expected));
        QCOMPARE(fields(ConfigManager::instance()->globalConfig()), fields(expected));
    }

    void emptyHalvesChangeNothing()
    {
        // Both halves have something on disk, so an empty import that wrote defaults would change
        // the snapshot.
        QSettings(ConfigManager::globalConfigPath(), QSettings::IniFormat).setValue("global/theme", "dark");
        writeFile(ConfigManager::dataFolder() + QStringLiteral("/default.ini"), "[Session]\nHost=keep\n");
        const auto before = snapshot();
        ConfigManager::instance()->importGlobalConfig(QJsonObject());
        ConfigManager::instance()->importDefaultSession(QJsonObject());
        QCOMPARE(snapshot(), before);
    }

    void defaultSessionHalfReadsEveryForm_data()
    {
        QTest::addColumn<QJsonObject>("half");
        QTest::addColumn<QString>("password");
        // This is the current form: the session's members at the top level, with a clear password
        // because no backup key is given.
        QTest::newRow("this version") << QJsonObject{{"name", ""}, {"host", "h.example"}, {"port", 2222},
                                                    {"username", "me"}, {"password", "pw"}}
                                      << "pw";
        // This is the earlier form: Session and Terminal groups with capitalised keys and no
        // password; the junk key must be ignored.
        QTest::newRow("earlier version")
            << QJsonObject{{"Session", QJsonObject{{"Host", "h.example"}, {"Port", 2222}, {"User", "me"}}},
                           {"Terminal", QJsonObject{{"FontSize", 14}, {"FontFamily", "Mono"}}},
                           {"junk", 5}}
            << "";
    }

    void defaultSessionHalfReadsEveryForm()
    {
        QFETCH(QJsonObject, half);
        QFETCH(QString, password);
        ConfigManager::instance()->importDefaultSession(half);
        // The first pass checks the row's import; the second checks the round trip through export
        // and import under a backup key.
        for (int pass = 0; pass < 2; ++pass) {
            const SessionInfo defaults = ConfigManager::loadDefaultSession();
            QCOMPARE(defaults.host, QStringLiteral("h.example"));
            QCOMPARE(defaults.port, 2222);
            QCOMPARE(defaults.username, QStringLiteral("me"));
            QCOMPARE(defaults.password, password);
            // Exported and imported again under a backup key, they stay what they are.
            const QByteArray backupKey(32, 'b');
            const QJsonObject exported = ConfigManager::instance()->exportDefaultSession(backupKey);
            // An empty password is not checked; any other password must be exported encrypted.
            QVERIFY(password.isEmpty() || exported.value("password").toString().startsWith(QStringLiteral("ENC:")));
            // The file is removed so the values checked in the next pass can only come from the
            // import.
            QFile::remove(ConfigManager::dataFolder() + QStringLiteral("/default.ini"));
            // The import uses the same backup key as the export.
            ConfigManager::instance()->importDefaultSession(exported, BackupSecrets{backupKey, false});
        }
    }

private:
    // Created in initTestCase and deleted in cleanupTestCase.
    SessionTreeView *m_tree = nullptr;
    // The backups folder under the test home, emptied by init().
    QString m_target;
};

VELMO_TEST_MAIN(ConfigBackupTest)
#include "tst_configbackup.moc"
