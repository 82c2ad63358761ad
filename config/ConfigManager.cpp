/*
 * Reads and writes the program's INI files through QSettings: the global settings in the "global"
 * group of GlobalConfig.ini, window states, one session per file under a "session" group, and the
 * default session. Session secrets (password, keyfile, passphrase) go through encryptIfNeeded on
 * the way out and decryptIfNeeded on the way in. Both fetch the master key from the singleton's
 * KeyManager, so the first secret handled may bring up a key prompt. Session and group names
 * become path components through safeFileName and groupFolder. Writes are checked through
 * QSettings::status() after sync().
 */
#include "ConfigManager.h"

#include "CryptoManager.h"
#include "Logging.h"
#include "PrivateFiles.h"

#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QStandardPaths>

namespace {

// Marks a stored value as protected: the text after it is CryptoManager's Base64 output. A value
// without it is read as it stands.
const QString kProtectedPrefix = QStringLiteral("ENC:");

// Reads from the group the caller has already begun. A missing port reads as 22 and missing flags
// read as false. A protected secret that cannot be opened, because there is no key or it was made
// under another key, reads as empty.
void readSession(QSettings &settings, SessionInfo &info)
{
    info.name = settings.value(QStringLiteral("name")).toString();
    info.host = settings.value(QStringLiteral("host")).toString();
    info.port = settings.value(QStringLiteral("port"), 22).toInt();
    info.username = settings.value(QStringLiteral("username")).toString();
    info.password = ConfigManager::decryptIfNeeded(settings.value(QStringLiteral("password")).toString());
    info.keyfile = ConfigManager::decryptIfNeeded(settings.value(QStringLiteral("keyfile")).toString());
    info.passphrase = ConfigManager::decryptIfNeeded(settings.value(QStringLiteral("passphrase")).toString());
    info.auth = settings.value(QStringLiteral("auth")).toString();
    info.autoReconnect = settings.value(QStringLiteral("autoReconnect"), false).toBool();
    info.jumpHosts = settings.value(QStringLiteral("jumpHosts")).toString();
    info.forwards = settings.value(QStringLiteral("forwards")).toStringList();
    info.x11 = settings.value(QStringLiteral("x11"), false).toBool();
    info.forwardOnly = settings.value(QStringLiteral("forwardOnly"), false).toBool();
}

// A secret read while the master key was locked or missing reads empty; saving the session then
// must not wipe what the file holds.
void keepLockedSecrets(const QSettings &settings, SessionInfo &info)
{
    // Only a value that came out empty is refilled, and only from a stored protected value while
    // no key is available, so that text is written back unchanged. When a key is present, an empty
    // value stays empty and the stored secret is cleared.
    const auto keep = [&settings](const char *name, QString &value) {
        if (!value.isEmpty())
            return;
        const QString stored = settings.value(QLatin1String(name)).toString();
        if (stored.startsWith(kProtectedPrefix) && ConfigManager::instance()->keyManager().key().isEmpty())
            value = stored;
    };
    keep("password", info.password);
    keep("keyfile", info.keyfile);
    keep("passphrase", info.passphrase);
}

} // namespace

ConfigManager *ConfigManager::instance()
{
    // Function-local static: built on the first call and returned on every later one. Building it
    // reads the global config once.
    static ConfigManager manager;
    return &manager;
}

ConfigManager::ConfigManager()
    : m_keys(dataFolder())
{
    // m_keys only gets the data folder here; the master key itself is fetched on the first call to
    // key().
    loadGlobalConfig();
}

const GlobalConfig &ConfigManager::globalConfig() const
{
    return m_config;
}

KeyManager &ConfigManager::keyManager()
{
    return m_keys;
}

void ConfigManager::lockSecrets()
{
    // The signal goes out while the key still exists, so receivers can drop their clear-text
    // secrets first. lock() then clears the key and resets its tried flag, so the next key()
    // obtains it again.
    emit secretsLocked();
    m_keys.lock();
}

QString ConfigManager::dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void ConfigManager::protectFiles()
{
    PrivateFiles::tighten(dataFolder());
    PrivateFiles::tighten(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

QString ConfigManager::globalConfigPath()
{
    return dataFolder() + QStringLiteral("/GlobalConfig.ini");
}

QString ConfigManager::sessionsFolder()
{
    return dataFolder() + QStringLiteral("/sessions");
}

QString ConfigManager::safeFileName(const QString &name)
{
    // Example: "a/b\c" becomes "a_b_c" and "..x" becomes "_.x". Only the first character is
    // checked for a dot, so ".." becomes "_." and is no longer a special entry. An empty name
    // stays empty.
    QString safe = name;
    for (QChar &c : safe) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    if (safe.startsWith(QLatin1Char('.')))
        safe[0] = QLatin1Char('_');
    return safe;
}

QString ConfigManager::groupFolder(const QString &group)
{
    // Nested groups are paths; each part stays one folder name.
    QString folder = sessionsFolder();
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    // SkipEmptyParts drops doubled, leading and trailing separators, so "a//b/" and "a/b" give the
    // same folder, and an empty group gives the sessions folder itself. Example: "lab/../x" gives
    // sessions/lab/_./x.
    const QStringList parts = group.split(separators, Qt::SkipEmptyParts);
    for (const QString &part : parts)
        folder += QLatin1Char('/') + safeFileName(part);
    return folder;
}

QString ConfigManager::sessionFilePath(const SessionInfo &info)
{
    // Names that differ only in replaced characters, such as "a/b" and "a_b", map to the same
    // file.
    return groupFolder(info.group) + QLatin1Char('/') + safeFileName(info.name) + QStringLiteral(".ini");
}

GlobalConfig ConfigManager::defaultGlobalConfig()
{
    GlobalConfig defaults;
    // "xcb" is Qt's X11 platform plugin, so copying on select defaults to true only there.
    defaults.copyOnSelect = QGuiApplication::platformName() == QLatin1String("xcb");
    return defaults;
}

GlobalConfig ConfigManager::readGlobalConfig()
{
    // Each key falls back to the value of a fresh installation. The two numeric values are
    // clamped: a stored keepalive of 7200 reads as 3600, and 0 parallel transfers reads as 1.
    const GlobalConfig defaults = defaultGlobalConfig();
    GlobalConfig config;
    QSettings settings(globalConfigPath(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("global"));
    config.theme = settings.value(QStringLiteral("theme"), defaults.theme).toString();
    config.fontSize = settings.value(QStringLiteral("fontSize"), defaults.fontSize).toInt();
    config.language = settings.value(QStringLiteral("language"), defaults.language).toString();
    config.commandSendKey = settings.value(QStringLiteral("commandSendKey"), defaults.commandSendKey).toString();
    config.confirmClose = settings.value(QStringLiteral("confirmClose"), defaults.confirmClose).toBool();
    config.fontFamily = settings.value(QStringLiteral("fontFamily"), defaults.fontFamily).toString();
    config.copyOnSelect = settings.value(QStringLiteral("copyOnSelect"), defaults.copyOnSelect).toBool();
    config.wordCharacters = settings.value(QStringLiteral("wordCharacters"), defaults.wordCharacters).toString();
    config.keepaliveInterval =
        qBound(0, settings.value(QStringLiteral("keepaliveInterval"), defaults.keepaliveInterval).toInt(), 3600);
    config.sftpParallelTransfers =
        qBound(1, settings.value(QStringLiteral("sftpParallelTransfers"), defaults.sftpParallelTransfers).toInt(), 8);
    config.sftpEditorCommand =
        settings.value(QStringLiteral("sftpEditorCommand"), defaults.sftpEditorCommand).toString().trimmed();
    settings.endGroup();
    return config;
}

void ConfigManager::loadGlobalConfig()
{
    qCInfo(appLog) << "ConfigManager::load() is called";
    m_config = readGlobalConfig();
}

void ConfigManager::saveGlobalConfig(const GlobalConfig &config)
{
    PrivateFiles::prepareFile(globalConfigPath());
    QSettings settings(globalConfigPath(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("global"));
    settings.setValue(QStringLiteral("theme"), config.theme);
    settings.setValue(QStringLiteral("fontSize"), config.fontSize);
    settings.setValue(QStringLiteral("language"), config.language);
    settings.setValue(QStringLiteral("commandSendKey"), config.commandSendKey);
    settings.setValue(QStringLiteral("confirmClose"), config.confirmClose);
    settings.setValue(QStringLiteral("keepaliveInterval"), config.keepaliveInterval);
    settings.setValue(QStringLiteral("fontFamily"), config.fontFamily);
    settings.setValue(QStringLiteral("copyOnSelect"), config.copyOnSelect);
    settings.setValue(QStringLiteral("wordCharacters"), config.wordCharacters);
    settings.setValue(QStringLiteral("sftpParallelTransfers"), config.sftpParallelTransfers);
    settings.setValue(QStringLiteral("sftpEditorCommand"), config.sftpEditorCommand);
    settings.endGroup();
    // sync() writes now, so status() reports a failure here and not when settings is destroyed.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qCWarning(appLog) << "Could not write" << settings.fileName();
}

void ConfigManager::setCommandSendKey(const QString &key)
{
    // Only "enter" and "ctrl_enter" are accepted. Any other key, or the current one, changes
    // nothing and emits nothing.
    if (key != QLatin1String("enter") && key != QLatin1String("ctrl_enter"))
        return;
    if (key == m_config.commandSendKey)
        return;
    m_config.commandSendKey = key;
    qCInfo(appLog) << "Command send key changed:" << key;
    // The file is written before the signal, so a receiver that rereads GlobalConfig.ini sees the
    // new key.
    saveGlobalConfig(m_config);
    emit commandSendKeyChanged(key);
}

QByteArray ConfigManager::windowState(const QString &name)
{
    QSettings settings(globalConfigPath(), QSettings::IniFormat);
    // Kept as "window/<name>", outside the "global" group that readGlobalConfig reads. An unknown
    // name gives an empty array.
    return settings.value(QStringLiteral("window/") + name).toByteArray();
}

void ConfigManager::saveWindowState(const QString &name, const QByteArray &state)
{
    QSettings settings(globalConfigPath(), QSettings::IniFormat);
    // There is no explicit sync(): QSettings writes when it goes out of scope, and no error is
    // reported.
    settings.setValue(QStringLiteral("window/") + name, state);
}

void ConfigManager::setConfirmClose(bool confirm)
{
    loadGlobalConfig(); // the settings dialog writes the file behind this copy
    // The comparison uses the freshly reloaded value, so a change written by the dialog is not
    // overwritten by a stale copy.
    if (confirm == m_config.confirmClose)
        return;
    m_config.confirmClose = confirm;
    saveGlobalConfig(m_config);
}

QString ConfigManager::encryptIfNeeded(const QString &value)
{
    // An empty secret stays empty, so the file gets no prefix for an absent value.
    if (value.isEmpty())
        return value;
    // key() may obtain the master key here, which can ask the user through MasterKeyDialog the
    // first time.
    const QByteArray key = instance()->m_keys.key();
    if (key.isEmpty()) {
        // Nothing can be checked or protected: a protected value stays as it is, a clear one
        // is not written in the clear.
        if (value.startsWith(kProtectedPrefix))
            return value;
        qCWarning(appLog) << "[KEY] No master key: a secret was not saved";
        return QString();
    }
    // Only a value that opens under this installation's key is already protected (an imported
    // session's); anything else, a typed password that begins with the prefix too, is protected.
    if (value.startsWith(kProtectedPrefix)
        && !CryptoManager::decrypt(value.mid(kProtectedPrefix.size()).toUtf8(), key).isEmpty())
        return value;
    // Example: "secret" (6 bytes) encrypts to 1+12+16+6 = 35 bytes. In Base64 that is 48
    // characters, written after "ENC:".
    return kProtectedPrefix + QString::fromLatin1(CryptoManager::encrypt(value.toUtf8(), key));
}

QString ConfigManager::decryptIfNeeded(const QString &value)
{
    // Unprefixed text is returned unchanged. A prefixed value that does not open under the current
    // key, or when no key is available, comes back empty.
    if (!value.startsWith(kProtectedPrefix))
        return value;
    const QByteArray key = instance()->m_keys.key();
    return QString::fromUtf8(CryptoManager::decrypt(value.mid(kProtectedPrefix.size()).toUtf8(), key));
}

SessionInfo ConfigManager::loadSession(const QString &filePath)
{
    qCInfo(appLog) << "ConfigManager::loadSession is Called,filePath:" << filePath;
    SessionInfo info;
    QSettings settings(filePath, QSettings::IniFormat);
    // Single-session files keep their keys in the "session" group, the one writeSession writes.
    settings.beginGroup(QStringLiteral("session"));
    readSession(settings, info);
    return info;
}

SessionInfo ConfigManager::loadSession(const QString &filePath, const QString &section)
{
    SessionInfo info;
    QSettings settings(filePath, QSettings::IniFormat);
    settings.beginGroup(section);
    readSession(settings, info);
    // In a multi-section file the section name doubles as the session's group.
    info.group = section;
    return info;
}

bool ConfigManager::saveSession(const QString &filePath, const SessionInfo &info)
{
    if (info.name.trimmed().isEmpty()) {
        qCWarning(uiLog) << "name is empty, skip save";
        return false;
    }
    return writeSession(filePath, info);
}

bool ConfigManager::writeSession(const QString &filePath, const SessionInfo &info)
{
    // Checked before prepareFile, so a failed write removes only a file that this call created.
    const bool existed = QFileInfo::exists(filePath);
    PrivateFiles::prepareFile(filePath);
    QSettings settings(filePath, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("session"));
    // The order matters. Secrets are protected first. keepLockedSecrets then refills the ones left
    // empty from the file, read through the group already begun. Only after that are all keys
    // overwritten.
    SessionInfo stored = withSecretsProtected(info);
    keepLockedSecrets(settings, stored);
    putSession(settings, stored);
    settings.endGroup();
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        qCWarning(appLog) << "Could not write session file" << filePath;
        if (!existed)
            QFile::remove(filePath);
        return false;
    }
    return true;
}

SessionInfo ConfigManager::withSecretsProtected(SessionInfo info)
{
    info.password = encryptIfNeeded(info.password);
    info.keyfile = encryptIfNeeded(info.keyfile);
    info.passphrase = encryptIfNeeded(info.passphrase);
    return info;
}

// Every key is written, empty secrets included, and an empty secret replaces the stored value. The
// caller decides beforehand whether secrets are protected.
void ConfigManager::putSession(QSettings &settings, const SessionInfo &info)
{
    settings.setValue(QStringLiteral("name"), info.name);
    settings.setValue(QStringLiteral("host"), info.host);
    settings.setValue(QStringLiteral("port"), info.port);
    settings.setValue(QStringLiteral("username"), info.username);
    settings.setValue(QStringLiteral("password"), info.password);
    settings.setValue(QStringLiteral("keyfile"), info.keyfile);
    settings.setValue(QStringLiteral("passphrase"), info.passphrase);
    settings.setValue(QStringLiteral("auth"), info.auth);
    settings.setValue(QStringLiteral("autoReconnect"), info.autoReconnect);
    settings.setValue(QStringLiteral("jumpHosts"), info.jumpHosts);
    // An empty list would be written as "@Invalid()".
    if (info.forwards.isEmpty())
        settings.remove(QStringLiteral("forwards"));
    else
        settings.setValue(QStringLiteral("forwards"), info.forwards);
    settings.setValue(QStringLiteral("x11"), info.x11);
    settings.setValue(QStringLiteral("forwardOnly"), info.forwardOnly);
}

QList<QByteArray> ConfigManager::sessionFileContents(const QList<SessionInfo> &sessions, const QString &scratchFolder)
{
    // One QSettings file holds them all, a section each, so the settings are written (and
    // synced) once; each section then becomes a file of its own under "[session]". An INI
    // section is its header line and the key lines below it, one line per key.
    PrivateFiles::makeFolder(scratchFolder);
    // QTemporaryDir deletes the folder and the scratch file when it goes out of scope on any
    // return. If it cannot be created, the result is an empty list.
    const QTemporaryDir folder(scratchFolder + QStringLiteral("/import-XXXXXX"));
    if (!folder.isValid())
        return {};
    const QString scratch = folder.filePath(QStringLiteral("sessions.ini"));
    {
        // The inner scope destroys settings before the file is opened for reading.
        QSettings settings(scratch, QSettings::IniFormat);
        for (qsizetype i = 0; i < sessions.size(); ++i) {
            settings.beginGroup(QString::number(i));
            putSession(settings, sessions.at(i));
            settings.endGroup();
        }
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            qCWarning(appLog) << "Could not write" << scratch;
            return {};
        }
    }
    QFile file(scratch);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // One entry per session, in input order. A session whose section is never found stays as empty
    // bytes.
    QList<QByteArray> contents(sessions.size());
    QByteArray *current = nullptr;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (line.startsWith('[')) {
            bool ok = false;
            // The group names are the decimal indices, so "[3]" selects entry 3. Any header that
            // is not an index in range sets current to null, and its lines are skipped until the
            // next header.
            const qsizetype index = line.mid(1, line.indexOf(']') - 1).toLongLong(&ok);
            current = ok && index >= 0 && index < contents.size() ? &contents[index] : nullptr;
            if (current)
                *current = QByteArrayLiteral("[session]\n");
        } else if (current && !line.trimmed().isEmpty()) {
            // Blank lines are dropped, and a last line without a newline gets one, so each entry
            // ends in a newline.
            current->append(line.endsWith('\n') ? line : line + '\n');
        }
    }
    return contents;
}

bool ConfigManager::saveSession(const SessionInfo &info)
{
    // The group's folder is created before the save, because sessionFilePath points inside it.
    PrivateFiles::makeFolder(groupFolder(info.group));
    return saveSession(sessionFilePath(info), info);
}

QString ConfigManager::defaultSessionPath()
{
    return dataFolder() + QStringLiteral("/default.ini");
}

SessionInfo ConfigManager::loadDefaultSession()
{
    SessionInfo info;
    QSettings settings(defaultSessionPath(), QSettings::IniFormat);
    // The current form comes first: the "session" group that saveDefaultSession writes through
    // writeSession.
    if (settings.childGroups().contains(QStringLiteral("session"))) {
        settings.beginGroup(QStringLiteral("session"));
        readSession(settings, info);
        return info;
    }
    // Imports of earlier versions wrote the backup's own groups and keys.
    settings.beginGroup(QStringLiteral("Session"));
    // The fallback reads only these five keys. Secrets and the other fields keep SessionInfo's
    // defaults, and the port still defaults to 22.
    info.name = settings.value(QStringLiteral("Name")).toString();
    info.host = settings.value(QStringLiteral("Host")).toString();
    info.port = settings.value(QStringLiteral("Port"), 22).toInt();
    info.username = settings.value(QStringLiteral("User")).toString();
    info.auth = settings.value(QStringLiteral("AuthType")).toString();
    return info;
}

void ConfigManager::saveDefaultSession(const SessionInfo &info)
{
    PrivateFiles::makeFolder(dataFolder());
    // Groups an earlier import left would otherwise stay beside the record.
    QFile::remove(defaultSessionPath());
    // Goes through writeSession, not saveSession, so the nameless record is not rejected. The
    // result is not checked.
    writeSession(defaultSessionPath(), info);
}
