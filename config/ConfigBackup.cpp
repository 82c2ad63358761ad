// The JSON backup of the whole configuration: global settings with the protected master key,
// the default session and every saved session, exported to one file and imported back.

#include "ConfigManager.h"
#include "CryptoManager.h"
#include "PrivateFiles.h"
#include "SavedCommands.h"
#include "SessionSaver.h"
#include "SessionStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QMessageBox>
#include <QSaveFile>
#include <QSettings>
#include <QtDebug>

namespace {

// Secrets leave exactly as stored, still protected.
QJsonObject exportSessionFile(const QString &path)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("session"));
    QJsonObject session;
    for (const char *key : {"name", "host", "username", "password", "keyfile", "passphrase", "auth", "jumpHosts"})
        session.insert(QLatin1String(key), settings.value(QLatin1String(key)).toString());
    session.insert(QStringLiteral("port"), settings.value(QStringLiteral("port"), 22).toInt());
    for (const char *key : {"autoReconnect", "x11", "forwardOnly"})
        session.insert(QLatin1String(key), settings.value(QLatin1String(key), false).toBool());
    session.insert(QStringLiteral("forwards"),
                   QJsonArray::fromStringList(settings.value(QStringLiteral("forwards")).toStringList()));
    return session;
}

// In the order the tree shows them: as the folder's order file lists them, the rest by name.
QFileInfoList sessionFiles(const QDir &folder)
{
    QFileInfoList files = folder.entryInfoList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    const QStringList order = SessionStore::order(folder.absolutePath());
    std::stable_sort(files.begin(), files.end(), [&order](const QFileInfo &a, const QFileInfo &b) {
        return quint64(order.indexOf(a.fileName())) < quint64(order.indexOf(b.fileName()));
    });
    return files;
}

// The imported sessions follow, in the backup's order, the sessions the folder held before
// (in the order shown before); the order file then covers the whole folder and applies.
void writeImportedOrder(const QString &folder, const QStringList &imported)
{
    QStringList files;
    for (const QFileInfo &file : sessionFiles(QDir(folder))) {
        if (!imported.contains(file.fileName()))
            files << file.absoluteFilePath();
    }
    for (const QString &name : imported) {
        if (!files.contains(folder + QLatin1Char('/') + name))
            files << folder + QLatin1Char('/') + name;
    }
    SessionStore::writeOrder(folder, files);
}

// Every session of the tree, depth first: a folder's files, then its sub-folders. Sessions below
// the top level carry their folder as a "/"-separated path relative to the sessions folder.
void exportSessions(const QDir &root, const QDir &folder, QJsonArray &sessions)
{
    const QString group = root.relativeFilePath(folder.absolutePath());
    for (const QFileInfo &file : sessionFiles(folder)) {
        QJsonObject session = exportSessionFile(file.absoluteFilePath());
        if (group != QLatin1String("."))
            session.insert(QStringLiteral("group"), group);
        sessions.append(session);
    }
    for (const QFileInfo &sub : folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        exportSessions(root, QDir(sub.absoluteFilePath()), sessions);
}

// A file that is a JSON object but not a backup (a stray settings file, members of the wrong
// kind) would otherwise let a confirmed replace wipe everything and import nothing.
bool isBackupDocument(const QJsonDocument &document)
{
    if (!document.isObject())
        return false;
    const QJsonObject root = document.object();
    const QJsonValue global = root.value(QStringLiteral("global"));
    const QJsonValue defaultSession = root.value(QStringLiteral("defaultSession"));
    const QJsonValue sessions = root.value(QStringLiteral("sessions"));
    if (global.isUndefined() && defaultSession.isUndefined() && sessions.isUndefined())
        return false;
    return (global.isUndefined() || global.isObject())
        && (defaultSession.isUndefined() || defaultSession.isObject())
        && (sessions.isUndefined() || sessions.isArray());
}

QVariant storedMasterKey()
{
    QSettings settings(ConfigManager::globalConfigPath(), QSettings::IniFormat);
    return settings.value(QStringLiteral("global/key"));
}

void storeMasterKey(const QVariant &key)
{
    PrivateFiles::prepareFile(ConfigManager::globalConfigPath());
    QSettings settings(ConfigManager::globalConfigPath(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("global/key"), key);
    settings.sync();
}

// A protected value of another installation in clear text, so that saving protects it again
// under this installation's key; one that does not open under the backup's key stays as it is.
QString reprotectable(const QString &value, const QByteArray &backupKey)
{
    const QString prefix = QStringLiteral("ENC:");
    if (backupKey.isEmpty() || !value.startsWith(prefix))
        return value;
    const QByteArray plain = CryptoManager::decrypt(value.mid(prefix.size()).toUtf8(), backupKey);
    return plain.isEmpty() ? value : QString::fromUtf8(plain);
}

SessionInfo sessionFromBackup(const QJsonObject &object, const QByteArray &backupKey)
{
    SessionInfo info;
    info.name = object.value(QStringLiteral("name")).toString();
    info.host = object.value(QStringLiteral("host")).toString();
    info.port = object.value(QStringLiteral("port")).toInt(22);
    info.username = object.value(QStringLiteral("username")).toString();
    info.password = reprotectable(object.value(QStringLiteral("password")).toString(), backupKey);
    info.keyfile = reprotectable(object.value(QStringLiteral("keyfile")).toString(), backupKey);
    info.passphrase = reprotectable(object.value(QStringLiteral("passphrase")).toString(), backupKey);
    info.auth = object.value(QStringLiteral("auth")).toString();
    info.group = object.value(QStringLiteral("group")).toString();
    info.autoReconnect = object.value(QStringLiteral("autoReconnect")).toBool(false);
    info.jumpHosts = object.value(QStringLiteral("jumpHosts")).toString();
    for (const QJsonValue &spec : object.value(QStringLiteral("forwards")).toArray())
        info.forwards.append(spec.toString());
    info.x11 = object.value(QStringLiteral("x11")).toBool(false);
    info.forwardOnly = object.value(QStringLiteral("forwardOnly")).toBool(false);
    return info;
}

QString nonEmptyString(const QJsonObject &object, const char *key, const QString &fallback)
{
    const QString value = object.value(QLatin1String(key)).toString();
    return value.isEmpty() ? fallback : value;
}

} // namespace

QJsonObject ConfigManager::exportGlobalConfig() const
{
    QSettings settings(globalConfigPath(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("global"));
    QJsonObject global;
    global.insert(QStringLiteral("theme"), settings.value(QStringLiteral("theme")).toString());
    global.insert(QStringLiteral("fontSize"), settings.value(QStringLiteral("fontSize"), 0).toInt());
    global.insert(QStringLiteral("language"), settings.value(QStringLiteral("language")).toString());
    global.insert(QStringLiteral("key"), QString::fromUtf8(settings.value(QStringLiteral("key")).toByteArray()));
    settings.endGroup();
    const GlobalConfig stored = readGlobalConfig();
    global.insert(QStringLiteral("commandSendKey"), stored.commandSendKey);
    global.insert(QStringLiteral("confirmClose"), stored.confirmClose);
    global.insert(QStringLiteral("keepaliveInterval"), stored.keepaliveInterval);
    global.insert(QStringLiteral("fontFamily"), stored.fontFamily);
    global.insert(QStringLiteral("copyOnSelect"), stored.copyOnSelect);
    return global;
}

QJsonObject ConfigManager::exportDefaultSession() const
{
    // The same members as a saved session's.
    return exportSessionFile(defaultSessionPath());
}

void ConfigManager::importGlobalConfig(const QJsonObject &global)
{
    if (global.isEmpty())
        return;

    // An export of a file without these keys carries empty strings and 0: they mean missing.
    // Older backups lack the later settings, which then take their defaults, as do values of
    // the wrong kind or out of range.
    const GlobalConfig defaults = defaultGlobalConfig();
    const QString theme = nonEmptyString(global, "theme", defaults.theme);
    const int exported = global.value(QStringLiteral("fontSize")).toInt(defaults.fontSize);
    const int fontSize = exported > 0 ? exported : defaults.fontSize;
    const QString language = nonEmptyString(global, "language", defaults.language);
    QString commandSendKey = global.value(QStringLiteral("commandSendKey")).toString();
    if (commandSendKey != QLatin1String("enter") && commandSendKey != QLatin1String("ctrl_enter"))
        commandSendKey = defaults.commandSendKey;
    const bool confirmClose = global.value(QStringLiteral("confirmClose")).toBool(defaults.confirmClose);
    int keepaliveInterval = global.value(QStringLiteral("keepaliveInterval")).toInt(-1);
    if (keepaliveInterval < 0 || keepaliveInterval > 3600)
        keepaliveInterval = defaults.keepaliveInterval;
    const QString fontFamily = global.value(QStringLiteral("fontFamily")).toString(defaults.fontFamily);
    const bool copyOnSelect = global.value(QStringLiteral("copyOnSelect")).toBool(defaults.copyOnSelect);

    PrivateFiles::prepareFile(globalConfigPath());
    QSettings settings(globalConfigPath(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("global"));
    settings.setValue(QStringLiteral("theme"), theme);
    settings.setValue(QStringLiteral("fontSize"), fontSize);
    settings.setValue(QStringLiteral("language"), language);
    settings.setValue(QStringLiteral("commandSendKey"), commandSendKey);
    settings.setValue(QStringLiteral("confirmClose"), confirmClose);
    settings.setValue(QStringLiteral("keepaliveInterval"), keepaliveInterval);
    settings.setValue(QStringLiteral("fontFamily"), fontFamily);
    settings.setValue(QStringLiteral("copyOnSelect"), copyOnSelect);
    // The installation's own key protects every secret already on disk; replacing it would
    // make them unreadable, so a backup's key only fills the place of a missing one. Stored
    // as bytes, the form the key manager writes.
    const QString key = global.value(QStringLiteral("key")).toString();
    if (!key.isEmpty() && settings.value(QStringLiteral("key")).toByteArray().isEmpty())
        settings.setValue(QStringLiteral("key"), key.toUtf8());
    settings.endGroup();
    settings.sync();

    m_config.theme = theme;
    m_config.fontSize = fontSize;
    m_config.language = language;
    m_config.commandSendKey = commandSendKey;
    m_config.confirmClose = confirmClose;
    m_config.keepaliveInterval = keepaliveInterval;
    m_config.fontFamily = fontFamily;
    m_config.copyOnSelect = copyOnSelect;
}

void ConfigManager::importDefaultSession(const QJsonObject &defaultSession, const QByteArray &backupKey)
{
    if (defaultSession.isEmpty())
        return;

    SessionInfo info;
    const QJsonValue older = defaultSession.value(QStringLiteral("Session"));
    if (older.isObject()) {
        // Backups of earlier versions: groups "Session" and "Terminal" (which has no counterpart).
        const QJsonObject values = older.toObject();
        info.name = values.value(QStringLiteral("Name")).toString();
        info.host = values.value(QStringLiteral("Host")).toString();
        info.port = values.value(QStringLiteral("Port")).toInt(22);
        info.username = values.value(QStringLiteral("User")).toString();
        info.auth = values.value(QStringLiteral("AuthType")).toString();
    } else {
        info = sessionFromBackup(defaultSession, backupKey);
    }
    saveDefaultSession(info);
}

bool ConfigManager::exportToJson()
{
    const QString proposed = QStringLiteral("VelmoShell_Backup_%1.json")
                                 .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")));
    const QString path = QFileDialog::getSaveFileName(nullptr, tr("导出配置"), proposed, tr("JSON Files (*.json)"));
    if (path.isEmpty())
        return false;

    if (!QDir(sessionsFolder()).exists()) {
        qWarning() << "Sessions root not exists";
        return false;
    }

    QJsonArray sessions;
    exportSessions(QDir(sessionsFolder()), QDir(sessionsFolder()), sessions);
    const QJsonObject root{
        {QStringLiteral("global"), exportGlobalConfig()},
        {QStringLiteral("defaultSession"), exportDefaultSession()},
        {QStringLiteral("sessions"), sessions},
        {QStringLiteral("commands"), SavedCommands::toJson(SavedCommands::load())},
    };

    // Written aside and moved into place, so an earlier backup of that name survives a failure.
    // It holds the master key: the owner's eyes only.
    PrivateFiles::prepareFile(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning() << "Failed to write file:" << path;
        return false;
    }
    file.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        qWarning() << "Failed to write file:" << path;
        return false;
    }
    return true;
}

bool ConfigManager::importFromJson()
{
    const QString path = QFileDialog::getOpenFileName(nullptr, tr("导入配置"), QString(), tr("JSON Files (*.json)"));
    if (path.isEmpty())
        return false;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Failed to open file:" << path;
        return false;
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    file.close();
    if (!isBackupDocument(document)) {
        qWarning() << "Invalid JSON format";
        return false;
    }
    const bool replace = QMessageBox::question(nullptr, tr("确认"), tr("是否覆盖当前配置？"),
                                               QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
    importBackup(document.object(), replace);
    return true;
}

void ConfigManager::importBackup(const QJsonObject &root, bool replace)
{
    QVariant installationKey;
    if (replace) {
        installationKey = storedMasterKey();
        QFile::remove(globalConfigPath());
        QFile::remove(defaultSessionPath());
        QDir(sessionsFolder()).removeRecursively();
        PrivateFiles::makeFolder(sessionsFolder());
        QFile::remove(SavedCommands::filePath());
    }

    importGlobalConfig(root.value(QStringLiteral("global")).toObject());
    // A backup without a key must not leave the installation without its own: the key in use
    // would be replaced by a fresh one at the next start and every secret saved now lost.
    if (installationKey.isValid() && storedMasterKey().toByteArray().isEmpty())
        storeMasterKey(installationKey);
    // Secrets saved from here on, and those the backup brings, must use the key now on disk.
    m_keys.reload();

    // A backup of another installation protects its secrets under that installation's key.
    QByteArray backupKey = KeyManager::unmaskKey(root.value(QStringLiteral("global")).toObject()
                                                     .value(QStringLiteral("key")).toString());
    if (backupKey == m_keys.key())
        backupKey.clear();
    importDefaultSession(root.value(QStringLiteral("defaultSession")).toObject(), backupKey);

    const QJsonArray sessions = root.value(QStringLiteral("sessions")).toArray();
    QList<SessionInfo> infos;
    for (const QJsonValue &element : sessions) {
        const SessionInfo info = sessionFromBackup(element.toObject(), backupKey);
        if (!info.name.trimmed().isEmpty()) // a record without a name is no session
            infos << info;
    }
    const SessionSaver::Outcome saved = SessionSaver::save(infos, SessionSaver::Existing::Replace);
    QMap<QString, QStringList> importedFiles; // folder -> file names, in the backup's order
    for (const QString &path : saved.files) {
        const QFileInfo file(path);
        QStringList &names = importedFiles[file.absolutePath()];
        if (!names.contains(file.fileName()))
            names << file.fileName();
    }
    for (auto it = importedFiles.cbegin(); it != importedFiles.cend(); ++it)
        writeImportedOrder(it.key(), it.value());
    const QList<SavedCommands::Command> commands =
        SavedCommands::fromJson(root.value(QStringLiteral("commands")).toArray());
    if (!commands.isEmpty())
        SavedCommands::save(SavedCommands::merged(SavedCommands::load(), commands));

    reloadAll();
    const QString topLevel = QFileInfo(sessionsFolder()).absoluteFilePath();
    emit backupImported(int(saved.files.size()), int(importedFiles.size() - importedFiles.contains(topLevel)), saved.failed);
}

void ConfigManager::reloadAll()
{
    loadGlobalConfig();
    emit sessionsReloaded();
    emit globalConfigChanged();
    emit configReloaded();
}
