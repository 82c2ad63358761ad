// The JSON backup of the whole configuration: global settings, the default session and every
// saved session, exported to one file and imported back. Saved secrets travel under a key
// derived from a passphrase the user chooses ("protection": scrypt parameters, salt and a check
// value), or not at all; older backups carried the installation's master key instead.

#include "BackupPassphraseDialog.h"
#include "ConfigManager.h"
#include "CryptoManager.h"
#include "PassphraseKey.h"
#include "PrivateFiles.h"
#include "SavedCommands.h"
#include "SecureKey.h"
#include "SessionSaver.h"
#include "SessionStore.h"
#include "TranslationManager.h"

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

const char *const kSecretKeys[] = {"password", "keyfile", "passphrase"};
const QString kProtectedPrefix = QStringLiteral("ENC:");
// Opens under the backup key only for the right passphrase.
const QByteArray kCheckText = QByteArrayLiteral("VelmoShell backup");

QString tx(const char *text)
{
    return TranslationManager::translate(QStringLiteral("BackupPassphraseDialog"), QString::fromUtf8(text));
}

// A saved secret opened under this installation's key and protected under the backup's; empty
// when the backup leaves secrets out.
QString exportSecret(const QString &stored, const QByteArray &backupKey)
{
    if (backupKey.isEmpty())
        return QString();
    QByteArray plain = ConfigManager::decryptIfNeeded(stored).toUtf8();
    const QString exported =
        plain.isEmpty() ? QString() : kProtectedPrefix + QString::fromLatin1(CryptoManager::encrypt(plain, backupKey));
    wipeBytes(plain);
    return exported;
}

QJsonObject exportSessionFile(const QString &path, const QByteArray &backupKey)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("session"));
    QJsonObject session;
    for (const char *key : {"name", "host", "username", "auth", "jumpHosts"})
        session.insert(QLatin1String(key), settings.value(QLatin1String(key)).toString());
    for (const char *key : kSecretKeys)
        session.insert(QLatin1String(key), exportSecret(settings.value(QLatin1String(key)).toString(), backupKey));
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
void exportSessions(const QDir &root, const QDir &folder, QJsonArray &sessions, const QByteArray &backupKey)
{
    const QString group = root.relativeFilePath(folder.absolutePath());
    for (const QFileInfo &file : sessionFiles(folder)) {
        QJsonObject session = exportSessionFile(file.absoluteFilePath(), backupKey);
        if (group != QLatin1String("."))
            session.insert(QStringLiteral("group"), group);
        sessions.append(session);
    }
    for (const QFileInfo &sub : folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        exportSessions(root, QDir(sub.absoluteFilePath()), sessions, backupKey);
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

// A secret of the backup in clear text, so that saving protects it again under this
// installation's key; one that does not open under the backup's key stays as it is (a backup
// of this installation in the older form, whose values open under the key in use).
QString reprotectable(const QString &value, const BackupSecrets &secrets)
{
    if (secrets.dropped)
        return QString();
    if (secrets.key.isEmpty() || !value.startsWith(kProtectedPrefix))
        return value;
    QByteArray plain = CryptoManager::decrypt(value.mid(kProtectedPrefix.size()).toUtf8(), secrets.key);
    const QString opened = plain.isEmpty() ? value : QString::fromUtf8(plain);
    wipeBytes(plain);
    return opened;
}

SessionInfo sessionFromBackup(const QJsonObject &object, const BackupSecrets &secrets)
{
    SessionInfo info;
    info.name = object.value(QStringLiteral("name")).toString();
    info.host = object.value(QStringLiteral("host")).toString();
    info.port = object.value(QStringLiteral("port")).toInt(22);
    info.username = object.value(QStringLiteral("username")).toString();
    info.password = reprotectable(object.value(QStringLiteral("password")).toString(), secrets);
    info.keyfile = reprotectable(object.value(QStringLiteral("keyfile")).toString(), secrets);
    info.passphrase = reprotectable(object.value(QStringLiteral("passphrase")).toString(), secrets);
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

void wipeSecrets(SessionInfo &info)
{
    wipeString(info.password);
    wipeString(info.passphrase);
}

// The backup key of a passphrase-protected backup, checked against the check value and every
// protected secret (sessions and default session) before anything is changed.
ConfigManager::BackupCheck openProtection(const QJsonObject &root, const QString &passphrase, QByteArray *backupKey)
{
    const QJsonObject protection = root.value(QStringLiteral("protection")).toObject();
    const ScryptParams params = ScryptParams::fromJson(protection);
    if (!params.isUsable())
        return ConfigManager::BackupCheck::Damaged;
    *backupKey = PassphraseKey::derive(passphrase, params);
    const QByteArray check =
        CryptoManager::decrypt(protection.value(QStringLiteral("check")).toString().toLatin1(), *backupKey);
    if (backupKey->isEmpty() || check != kCheckText)
        return ConfigManager::BackupCheck::WrongPassphrase;
    QJsonArray holders = root.value(QStringLiteral("sessions")).toArray();
    holders.append(root.value(QStringLiteral("defaultSession")));
    for (const QJsonValue &holder : holders) {
        for (const char *key : kSecretKeys) {
            const QString value = holder.toObject().value(QLatin1String(key)).toString();
            if (!value.startsWith(kProtectedPrefix))
                continue;
            QByteArray plain = CryptoManager::decrypt(value.mid(kProtectedPrefix.size()).toUtf8(), *backupKey);
            const bool opened = !plain.isEmpty();
            wipeBytes(plain);
            if (!opened)
                return ConfigManager::BackupCheck::Damaged;
        }
    }
    return ConfigManager::BackupCheck::Ok;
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
    settings.endGroup();
    const GlobalConfig stored = readGlobalConfig();
    global.insert(QStringLiteral("commandSendKey"), stored.commandSendKey);
    global.insert(QStringLiteral("confirmClose"), stored.confirmClose);
    global.insert(QStringLiteral("keepaliveInterval"), stored.keepaliveInterval);
    global.insert(QStringLiteral("fontFamily"), stored.fontFamily);
    global.insert(QStringLiteral("copyOnSelect"), stored.copyOnSelect);
    return global;
}

QJsonObject ConfigManager::exportDefaultSession(const QByteArray &backupKey) const
{
    // The same members as a saved session's.
    return exportSessionFile(defaultSessionPath(), backupKey);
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

void ConfigManager::importDefaultSession(const QJsonObject &defaultSession, const BackupSecrets &secrets)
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
        info = sessionFromBackup(defaultSession, secrets);
    }
    saveDefaultSession(info);
    wipeSecrets(info);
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

    BackupPassphraseDialog dialog(true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    QString passphrase = dialog.withoutSecrets() ? QString() : dialog.passphrase();
    const QJsonObject root = backupDocument(passphrase);
    wipeString(passphrase);
    if (root.isEmpty())
        return false;

    // Written aside and moved into place, so an earlier backup of that name survives a failure.
    // Still the owner's eyes only: it lists every server and account.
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

QJsonObject ConfigManager::backupDocument(const QString &passphrase) const
{
    QByteArray backupKey;
    QJsonObject protection;
    if (!passphrase.isEmpty()) {
        const ScryptParams params = ScryptParams::fresh();
        backupKey = PassphraseKey::derive(passphrase, params);
        if (backupKey.isEmpty()) {
            qWarning() << "No key for the backup's secrets";
            return QJsonObject();
        }
        protection = params.toJson();
        protection.insert(QStringLiteral("check"), QString::fromLatin1(CryptoManager::encrypt(kCheckText, backupKey)));
    }

    QJsonArray sessions;
    exportSessions(QDir(sessionsFolder()), QDir(sessionsFolder()), sessions, backupKey);
    QJsonObject root{
        {QStringLiteral("global"), exportGlobalConfig()},
        {QStringLiteral("defaultSession"), exportDefaultSession(backupKey)},
        {QStringLiteral("sessions"), sessions},
        {QStringLiteral("commands"), SavedCommands::toJson(SavedCommands::load())},
    };
    wipeBytes(backupKey);
    if (!protection.isEmpty())
        root.insert(QStringLiteral("protection"), protection);
    return root;
}

bool ConfigManager::hasProtectedSecrets(const QJsonObject &root)
{
    return root.contains(QStringLiteral("protection"));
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
    const QJsonObject root = document.object();
    QString passphrase;
    if (hasProtectedSecrets(root)) {
        BackupPassphraseDialog dialog(false);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        if (!dialog.withoutSecrets())
            passphrase = dialog.passphrase();
    }
    BackupSecrets secrets;
    const BackupCheck check = openBackupSecrets(root, passphrase, &secrets);
    wipeString(passphrase);
    if (check == BackupCheck::WrongPassphrase || check == BackupCheck::Damaged) {
        QMessageBox::warning(nullptr, tr("导入配置"),
                             check == BackupCheck::WrongPassphrase
                                 ? tx(QT_TRANSLATE_NOOP("BackupPassphraseDialog", "备份口令不正确，未导入任何内容。"))
                                 : tx(QT_TRANSLATE_NOOP("BackupPassphraseDialog", "备份中受保护的部分已损坏，未导入任何内容。")));
        return false;
    }
    const bool replace = QMessageBox::question(nullptr, tr("确认"), tr("是否覆盖当前配置？"),
                                               QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
    applyBackup(root, replace, secrets);
    wipeBytes(secrets.key);
    // Such a file opens every secret it holds by itself.
    if (check == BackupCheck::OldForm)
        QMessageBox::information(nullptr, tr("导入配置"),
                                 tx(QT_TRANSLATE_NOOP("BackupPassphraseDialog", "这个备份是旧格式，备份文件本身就能解开其中保存的密码，不宜继续保存。导入已完成；请删除这个文件，需要时重新导出一份受口令保护的备份。")));
    return true;
}

ConfigManager::BackupCheck ConfigManager::openBackupSecrets(const QJsonObject &root, const QString &passphrase,
                                                            BackupSecrets *secrets)
{
    // How the backup carries secrets: under a passphrase, beside the master key of the
    // installation it came from (older backups), or in clear text (written by hand).
    if (!hasProtectedSecrets(root)) {
        secrets->key = KeyManager::unmaskKey(
            root.value(QStringLiteral("global")).toObject().value(QStringLiteral("key")).toString());
        return secrets->key.isEmpty() ? BackupCheck::Ok : BackupCheck::OldForm;
    }
    if (passphrase.isEmpty()) {
        secrets->dropped = true;
        return BackupCheck::Ok;
    }
    const BackupCheck opened = openProtection(root, passphrase, &secrets->key);
    if (opened != BackupCheck::Ok) {
        wipeBytes(secrets->key);
        qWarning() << (opened == BackupCheck::WrongPassphrase ? "Wrong backup passphrase"
                                                               : "The backup's protected part is damaged");
    }
    return opened;
}

ConfigManager::BackupCheck ConfigManager::importBackup(const QJsonObject &root, bool replace, const QString &passphrase)
{
    BackupSecrets secrets;
    const BackupCheck check = openBackupSecrets(root, passphrase, &secrets);
    if (check == BackupCheck::Ok || check == BackupCheck::OldForm)
        applyBackup(root, replace, secrets);
    wipeBytes(secrets.key);
    return check;
}

void ConfigManager::applyBackup(const QJsonObject &root, bool replace, const BackupSecrets &secrets)
{
    QVariant installationKey;
    if (replace) {
        installationKey = storedMasterKey();
        if (installationKey.toByteArray().isEmpty())
            installationKey.clear();
        QFile::remove(globalConfigPath());
        QFile::remove(defaultSessionPath());
        QDir(sessionsFolder()).removeRecursively();
        PrivateFiles::makeFolder(sessionsFolder());
        QFile::remove(SavedCommands::filePath());
    }

    importGlobalConfig(root.value(QStringLiteral("global")).toObject());
    // An installation whose key has not left GlobalConfig.ini yet keeps it there.
    if (installationKey.isValid())
        storeMasterKey(installationKey);
    importDefaultSession(root.value(QStringLiteral("defaultSession")).toObject(), secrets);

    const QJsonArray sessions = root.value(QStringLiteral("sessions")).toArray();
    QList<SessionInfo> infos;
    for (const QJsonValue &element : sessions) {
        SessionInfo info = sessionFromBackup(element.toObject(), secrets);
        if (!info.name.trimmed().isEmpty()) // a record without a name is no session
            infos << info;
    }
    const SessionSaver::Outcome saved = SessionSaver::save(infos, SessionSaver::Existing::Replace);
    for (SessionInfo &info : infos)
        wipeSecrets(info);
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
