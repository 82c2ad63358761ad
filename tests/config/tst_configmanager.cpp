/*
 * Tests ConfigManager's global settings, session files, protection of secret values and file
 * modes. Qt Test runs the slots in declaration order and calls init() before each one. All of them
 * share the ConfigManager::instance() singleton, the global settings file and the key store. Later
 * tests depend on earlier ones: the key made in firstProtectedValueCreatesTheKey is used by every
 * later decrypt, and setCommandSendKey expects globalConfigRoundTrip to have left commandSendKey
 * out of the file. The helpers in the anonymous namespace list files, read permission bits and
 * capture log output.
 */
#include "ConfigManager.h"
#include "CryptoManager.h"
#include "KeyManager.h"
#include "TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// Collects every message the code under test logs, to prove secrets never reach a log line.
QStringList *s_logLines = nullptr;
// Holds the handler that was installed before captureMessage, so messages can still be passed on
// to it.
QtMessageHandler s_previousHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The list pointer is cleared once capture ends, so a message that arrives after that is only
    // forwarded.
    if (s_logLines)
        s_logLines->append(message);
    s_previousHandler(type, context, message);
}

QStringList filesBelow(const QString &folder)
{
    QStringList files;
    // Only files are listed, hidden ones such as .order included; folders are left out. Canonical
    // paths let callers compare against another canonicalPath() even when the base path goes
    // through a link.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QFileInfo(it.next()).canonicalFilePath();
    return files;
}

int modeOf(const QString &path)
{
    struct stat st{};
    // Masking with 0777 keeps only the rwx bits and drops the file type and the setuid, setgid and
    // sticky bits. The result is -1 when stat fails. stat follows links, so a link reports its
    // target's mode.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

bool writeWithMode(const QString &path, int mode)
{
    QFile file(path);
    // The explicit chmod sets an exact mode no matter what the umask gave at open. Any failed
    // step, including a short write of the 4 bytes, makes the result false.
    return file.open(QIODevice::WriteOnly) && file.write("x=1\n") == 4
        && ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    // An unreadable or missing file gives an empty array, which then fails the caller's
    // QVERIFY(QFile::exists) check first.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ConfigManagerTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs first: nothing has been saved or protected in this process yet.
    void freshStartCreatesNothing()
    {
        const GlobalConfig &config = ConfigManager::instance()->globalConfig();
        QCOMPARE(config.theme, QStringLiteral("light"));
        QCOMPARE(config.fontSize, 12);
        QCOMPARE(config.language, QStringLiteral("system"));
        QCOMPARE(config.commandSendKey, QStringLiteral("enter"));
        ConfigManager::instance()->loadGlobalConfig();
        // Loading when no file exists must not write a default file.
        QVERIFY(!QFile::exists(ConfigManager::globalConfigPath()));
        QCOMPARE(ConfigManager::dataFolder(), QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + "/VelmoShell");
    }

    void init()
    {
        // Each test starts with no session files. hostileNamesStayInside and
        // unnamedSessionIsRefused rely on this to see only what they wrote.
        QDir(ConfigManager::sessionsFolder()).removeRecursively();
    }

    void firstProtectedValueCreatesTheKey()
    {
        SessionInfo info;
        info.name = QStringLiteral("first");
        ConfigManager::saveSession(info);
        // A session with no password must not create a key, neither in the settings file nor in
        // the key store.
        QVERIFY(QSettings(ConfigManager::globalConfigPath(), QSettings::IniFormat).value("global/key").isNull());

        QVERIFY(!QFile::exists(ConfigManager::instance()->keyManager().keyStorePath()));

        // The key goes into the desktop keyring; the settings file never holds it.
        info.password = QStringLiteral("pw");
        ConfigManager::saveSession(info);
        QVERIFY(QFile::exists(ConfigManager::instance()->keyManager().keyStorePath()));
        QCOMPARE(ConfigManager::instance()->keyManager().store(), KeyManager::Store::Keyring);
        QVERIFY(QSettings(ConfigManager::globalConfigPath(), QSettings::IniFormat).value("global/key").isNull());
    }

    void globalConfigRoundTrip()
    {
        GlobalConfig config;
        config.theme = QStringLiteral("dark");
        config.fontSize = 15;
        config.language = QStringLiteral("de_DE");
        config.commandSendKey = QStringLiteral("ctrl_enter");
        // The key value is read before saving so the test can check that saveGlobalConfig rewrites
        // only its own four entries.
        const QVariant key = QSettings(ConfigManager::globalConfigPath(), QSettings::IniFormat).value("global/key");
        ConfigManager::saveGlobalConfig(config);

        QSettings file(ConfigManager::globalConfigPath(), QSettings::IniFormat);
        QCOMPARE(file.value("global/theme").toString(), QStringLiteral("dark"));
        QCOMPARE(file.value("global/fontSize").toInt(), 15);
        QCOMPARE(file.value("global/language").toString(), QStringLiteral("de_DE"));
        QCOMPARE(file.value("global/commandSendKey").toString(), QStringLiteral("ctrl_enter"));
        QCOMPARE(file.value("global/key"), key); // other keys stay

        auto *manager = ConfigManager::instance();
        // saveGlobalConfig is static and only writes the file. The singleton's copy changes only
        // through loadGlobalConfig.
        QCOMPARE(manager->globalConfig().theme, QStringLiteral("light")); // not touched by saving
        manager->loadGlobalConfig();
        QCOMPARE(manager->globalConfig().theme, QStringLiteral("dark"));
        QCOMPARE(manager->globalConfig().fontSize, 15);

        // Missing keys take their defaults.
        file.remove("global/fontSize");
        // Leaving commandSendKey out of the file is also what setCommandSendKey below expects when
        // it loads "enter".
        file.remove("global/commandSendKey");
        file.sync();
        manager->loadGlobalConfig();
        QCOMPARE(manager->globalConfig().fontSize, 12);
        QCOMPARE(manager->globalConfig().commandSendKey, QStringLiteral("enter"));
        QCOMPARE(manager->globalConfig().language, QStringLiteral("de_DE"));
    }

    void setCommandSendKey()
    {
        auto *manager = ConfigManager::instance();
        manager->loadGlobalConfig();
        QCOMPARE(manager->globalConfig().commandSendKey, QStringLiteral("enter"));
        QSignalSpy spy(manager, &ConfigManager::commandSendKeyChanged);

        // The check is case-sensitive, so "Enter" fails. An empty value and an unknown name are
        // rejected as well, with no signal and no change.
        for (const QString &bad : {QStringLiteral("Enter"), QString(), QStringLiteral("shift_enter")})
            manager->setCommandSendKey(bad);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(manager->globalConfig().commandSendKey, QStringLiteral("enter"));

        manager->setCommandSendKey(QStringLiteral("ctrl_enter"));
        // Setting the current value again emits nothing, so two identical calls count as one
        // change.
        manager->setCommandSendKey(QStringLiteral("ctrl_enter"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("ctrl_enter"));
        QCOMPARE(QSettings(ConfigManager::globalConfigPath(), QSettings::IniFormat).value("global/commandSendKey").toString(),
                 QStringLiteral("ctrl_enter"));
        // Back to "enter" so later loads of the shared settings file see the default.
        manager->setCommandSendKey(QStringLiteral("enter"));
        QCOMPARE(spy.count(), 2);
    }

    void typedSecretsReadBackAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << QString();
        QTest::newRow("plain") << QStringLiteral("geheim 密码");
        // These rows already look protected. Saving must still wrap them, or loading would unwrap
        // the typed text.
        QTest::newRow("protection prefix") << QStringLiteral("ENC:abc");
        QTest::newRow("prefix alone") << QStringLiteral("ENC:");
        QTest::newRow("prefix and Base64") << QStringLiteral("ENC:AQIDBAUGBwgJCgsMDQ4PEBESExQVFhcYGRobHB0eHyAhIiM=");
    }

    void typedSecretsReadBackAsTyped()
    {
        QFETCH(QString, typed);
        SessionInfo info;
        info.name = QStringLiteral("typed");
        info.host = QStringLiteral("h");
        info.password = typed;
        info.keyfile = typed;
        const QString path = ConfigManager::sessionsFolder() + QStringLiteral("/typed.ini");
        QVERIFY(QDir().mkpath(ConfigManager::sessionsFolder()));
        ConfigManager::saveSession(path, info);

        QSettings file(path, QSettings::IniFormat);
        const QString stored = file.value(QStringLiteral("session/password")).toString();
        // An empty secret stays empty in the file and gets no prefix.
        QCOMPARE(stored.isEmpty(), typed.isEmpty());
        if (!typed.isEmpty()) {
            QVERIFY(stored.startsWith(QLatin1String("ENC:")));
            // mid(4) drops the four-character "ENC:" prefix. What is left must decrypt with the
            // shared key to the exact UTF-8 bytes that were typed.
            QCOMPARE(CryptoManager::decrypt(stored.mid(4).toLatin1(), ConfigManager::instance()->keyManager().key()), typed.toUtf8());
        }
        const SessionInfo loaded = ConfigManager::loadSession(path);
        QCOMPARE(loaded.password, typed);
        QCOMPARE(loaded.keyfile, typed);
    }

    void storedFormsStayReadable()
    {
        QCOMPARE(ConfigManager::decryptIfNeeded(QStringLiteral("plain")), QStringLiteral("plain"));
        // A prefixed value that cannot be decrypted gives an empty string, not the raw stored
        // text.
        QCOMPARE(ConfigManager::decryptIfNeeded(QStringLiteral("ENC:damaged")), QString());
        // As every earlier version wrote it; an import hands such values on unchanged.
        const QString protectedValue = QStringLiteral("ENC:") + QString::fromLatin1(CryptoManager::encrypt("geheim 密码", ConfigManager::instance()->keyManager().key()));
        QCOMPARE(ConfigManager::decryptIfNeeded(protectedValue), QStringLiteral("geheim 密码"));
        // encryptIfNeeded passes a prefixed value through unchanged, unlike saveSession, which
        // protects even "ENC:abc" as typed.
        QCOMPARE(ConfigManager::encryptIfNeeded(protectedValue), protectedValue);
    }

    void sessionFileLayout()
    {
        SessionInfo info;
        info.name = QStringLiteral("web");
        info.host = QStringLiteral("10.0.0.5");
        info.port = 2222;
        info.username = QStringLiteral("root");
        info.password = QStringLiteral("TopSecret123");
        info.keyfile = QStringLiteral("/home/u/.ssh/id_ed25519");
        info.passphrase = QStringLiteral("KeyPhrase456");
        info.auth = QStringLiteral("keyfile");
        info.group = QStringLiteral("G");

        QStringList lines;
        s_logLines = &lines;
        // The handler is swapped only around save and load, and it is put back before any QVERIFY.
        // A failing QVERIFY returns at once, which would leave s_logLines pointing at the
        // destroyed local list.
        s_previousHandler = qInstallMessageHandler(captureMessage);
        ConfigManager::saveSession(info);
        // The group becomes a subfolder of the sessions folder, and the name plus ".ini" becomes
        // the file name.
        const QString path = ConfigManager::sessionsFolder() + QStringLiteral("/G/web.ini");
        const SessionInfo loaded = ConfigManager::loadSession(path);
        qInstallMessageHandler(s_previousHandler);
        s_logLines = nullptr;
        for (const QString &line : lines) {
            QVERIFY2(!line.contains(QLatin1String("TopSecret123")), qPrintable(line));
            QVERIFY2(!line.contains(QLatin1String("id_ed25519")), qPrintable(line));
            QVERIFY2(!line.contains(QLatin1String("KeyPhrase456")), qPrintable(line));
        }

        QVERIFY(QFile::exists(path));
        const QByteArray raw = fileContent(path);
        QVERIFY(!raw.contains("TopSecret123"));
        QVERIFY(!raw.contains("id_ed25519"));
        QVERIFY(!raw.contains("KeyPhrase456"));
        QSettings file(path, QSettings::IniFormat);
        QCOMPARE(file.childGroups(), QStringList{QStringLiteral("session")});
        file.beginGroup(QStringLiteral("session"));
        QCOMPARE(file.value("name").toString(), info.name);
        QCOMPARE(file.value("host").toString(), info.host);
        QCOMPARE(file.value("port").toInt(), 2222);
        QCOMPARE(file.value("username").toString(), info.username);
        QVERIFY(file.value("password").toString().startsWith(QLatin1String("ENC:")));
        QVERIFY(file.value("keyfile").toString().startsWith(QLatin1String("ENC:")));
        QVERIFY(file.value("passphrase").toString().startsWith(QLatin1String("ENC:")));
        QCOMPARE(file.value("auth").toString(), QStringLiteral("keyfile"));
        // The group is kept only as the folder and is not written into the file.
        QVERIFY(!file.contains(QStringLiteral("group")));

        QCOMPARE(loaded.name, info.name);
        QCOMPARE(loaded.host, info.host);
        QCOMPARE(loaded.port, info.port);
        QCOMPARE(loaded.username, info.username);
        QCOMPARE(loaded.password, info.password);
        QCOMPARE(loaded.keyfile, info.keyfile);
        QCOMPARE(loaded.passphrase, info.passphrase);
        QCOMPARE(loaded.auth, info.auth);
        QCOMPARE(loaded.group, QString());
        QCOMPARE(ConfigManager::loadSession(path, QStringLiteral("session")).group, QStringLiteral("session"));

        // Saving again keeps keys written by others.
        file.setValue(QStringLiteral("extra"), 1);
        file.sync();
        ConfigManager::saveSession(path, info);
        QCOMPARE(QSettings(path, QSettings::IniFormat).value("session/extra").toInt(), 1);
    }

    void clearTextValuesAndMissingFiles()
    {
        const QString path = ConfigManager::sessionsFolder() + QStringLiteral("/hand.ini");
        QDir().mkpath(ConfigManager::sessionsFolder());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A file written by hand, with a plain password and no name, port or auth.
        file.write("[session]\nhost=h\npassword=typed\n");
        file.close();
        const SessionInfo hand = ConfigManager::loadSession(path);
        QCOMPARE(hand.password, QStringLiteral("typed"));
        // Missing entries take defaults, port 22 and an empty auth. The name is not taken from the
        // file name.
        QCOMPARE(hand.port, 22);
        QCOMPARE(hand.auth, QString()); // written before the choice existed: logs in with the password
        QCOMPARE(hand.name, QString());

        const SessionInfo missing = ConfigManager::loadSession(ConfigManager::sessionsFolder() + "/none.ini");
        QCOMPARE(missing.port, 22);
        QVERIFY(missing.host.isEmpty());
        // Loading a missing file returns defaults and does not create the file.
        QVERIFY(!QFile::exists(ConfigManager::sessionsFolder() + "/none.ini"));
    }

    void unnamedSessionIsRefused()
    {
        SessionInfo info;
        info.name = QStringLiteral("   ");
        info.host = QStringLiteral("h");
        // A name of only spaces counts as empty. ignoreMessage makes the test fail if this warning
        // is not printed.
        QTest::ignoreMessage(QtWarningMsg, "name is empty, skip save");
        ConfigManager::saveSession(info);
        QVERIFY(filesBelow(ConfigManager::sessionsFolder()).isEmpty());
    }

    void hostileNamesStayInside_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("group");
        // Each expected path follows one rule. A leading '.' and every '/', '\\' or control
        // character in the name become '_'. In groups '/' still separates folders, but a segment's
        // leading '.' becomes '_'. Example: "../../../escaped" gives "_." then "_" then ".." then
        // "_" then ".." then "_" then "escaped", which is "_._.._.._escaped.ini".
        QTest::addColumn<QString>("file"); // below the sessions folder
        QTest::newRow("parent name") << ".." << "" << "_..ini";
        QTest::newRow("dot name") << "." << "" << "_.ini";
        QTest::newRow("climbing name") << "../../../escaped" << "" << "_._.._.._escaped.ini";
        QTest::newRow("absolute name") << "/tmp/escaped" << "" << "_tmp_escaped.ini";
        QTest::newRow("backslash name") << "..\\..\\escaped" << "" << "_._.._escaped.ini";
        QTest::newRow("control characters") << QStringLiteral("a\nb\tc") + QChar(0) + "d" << "" << "a_b_c_d.ini";
        QTest::newRow("hidden name") << ".order" << "" << "_order.ini";
        QTest::newRow("parent group") << "web" << ".." << "_./web.ini";
        QTest::newRow("climbing group") << "web" << "../../outside" << "_./_./outside/web.ini";
        QTest::newRow("nested group") << "web" << "g/h" << "g/h/web.ini";
        QTest::newRow("both hostile") << "../x" << "../y" << "_./y/_._x.ini";
    }

    void hostileNamesStayInside()
    {
        QFETCH(QString, name);
        QFETCH(QString, group);
        QFETCH(QString, file);
        const QString home = QDir::homePath();
        // The whole home folder is scanned before and after, so a file written anywhere under it
        // is found.
        const QStringList before = filesBelow(home);
        SessionInfo info;
        info.name = name;
        info.host = QStringLiteral("h");
        info.group = group;
        ConfigManager::saveSession(info);

        QStringList added = filesBelow(home);
        for (const QString &existing : before)
            added.removeAll(existing);
        const QString root = QDir(ConfigManager::sessionsFolder()).canonicalPath();
        // Exactly one new file may appear, at the expected spot under the canonical sessions
        // folder.
        QCOMPARE(added, QStringList{root + QLatin1Char('/') + file});
        QCOMPARE(QFileInfo(ConfigManager::sessionFilePath(info)).canonicalFilePath(), added.first());
        // The name is read back from the file as typed, not from the sanitised file name.
        QCOMPARE(ConfigManager::loadSession(added.first()).name, name); // shown as typed
    }

    void fileModes_data()
    {
        QTest::addColumn<bool>("loose"); // an earlier version left everything readable by all
        QTest::newRow("first start") << false;
        QTest::newRow("start after loose modes") << true;
    }

    void fileModes()
    {
        QFETCH(bool, loose);
        const QString data = ConfigManager::dataFolder();
        const QString settings = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        QDir(data).removeRecursively();
        QDir(settings).removeRecursively();
        QTemporaryDir outside;
        const QString elsewhere = outside.filePath(QStringLiteral("not-ours.txt"));
        // A file outside the data folder, with a known mode, that a link below will point to.
        QVERIFY(writeWithMode(elsewhere, 0644));

        if (loose) {
            for (const QString &folder : {data, data + "/sessions", data + "/sessions/G", settings})
                QVERIFY(QDir().mkpath(folder) && QFile::setPermissions(folder, QFileDevice::Permissions(0x7755)));
            for (const QString &file : {data + "/GlobalConfig.ini", data + "/default.ini", data + "/sessions/G/web.ini",
                                        data + "/sessions/G/.order", settings + "/global.ini"})
                QVERIFY(writeWithMode(file, 0644));
            // protectFiles must not change the link's target through the link.
            QVERIFY(QFile::link(elsewhere, data + "/sessions/link.ini"));
        }

        ConfigManager::protectFiles(); // what every start does
        // The iteration further down sees only entries inside these two folders, so their own
        // modes are checked here.
        QCOMPARE(modeOf(data), 0700);
        QCOMPARE(modeOf(settings), 0700);
        // In the loose row the folders made before protectFiles must be 0700 as well. In the
        // first-start row no folders exist yet.
        const QStringList startFolders = loose ? QStringList{data + "/sessions", data + "/sessions/G"} : QStringList();

        // What a run then writes: settings, the master key, a session in a new group.
        GlobalConfig config;
        ConfigManager::saveGlobalConfig(config);
        // startOver writes the key store file, which is expected below as KeyStore.ini.
        QVERIFY(ConfigManager::instance()->keyManager().startOver(QString()));
        SessionInfo info;
        info.name = QStringLiteral("db");
        info.password = QStringLiteral("pw");
        info.group = QStringLiteral("H");
        ConfigManager::saveSession(info);

        QStringList checked;
        for (const QString &folder : {data, settings}) {
            QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QFileInfo entry(it.next());
                // Links are skipped because modeOf would report the target's mode.
                if (entry.isSymLink())
                    continue;
                // Folders made during the run sit inside the private data folder; the start makes
                // every folder it finds private as well.
                if (entry.isDir() && !startFolders.contains(entry.filePath()))
                    continue;
                // Every file the run reaches, and every folder that was there at start, must be
                // owner-only: 0700 for folders, 0600 for files.
                QCOMPARE(modeOf(entry.filePath()), entry.isDir() ? 0700 : 0600);
                checked << entry.fileName();
            }
        }
        // These checks prove that the iteration really reached the files written during the run.
        QVERIFY(checked.contains(QStringLiteral("GlobalConfig.ini")));
        QVERIFY(checked.contains(QStringLiteral("KeyStore.ini")));
        QVERIFY(checked.contains(QStringLiteral("db.ini")));
        // global.ini, web.ini and folder G exist only when the loose row made them.
        QCOMPARE(checked.contains(QStringLiteral("global.ini")), loose);
        QCOMPARE(checked.contains(QStringLiteral("web.ini")), loose);
        QCOMPARE(checked.contains(QStringLiteral("G")), loose);
        // A link is not followed out of the folder.
        QCOMPARE(modeOf(elsewhere), 0644);
    }
};

VELMO_TEST_MAIN(ConfigManagerTest)
#include "tst_configmanager.moc"
