#pragma once

#include "GlobalConfig.h"
#include "KeyManager.h"
#include "SessionInfo.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

class QSettings;

// How the secrets of a backup being imported are read: protected values that open under key
// are taken in clear text, to be protected anew under this installation's key; none at all when
// dropped (a protected backup imported without its passphrase).
struct BackupSecrets
{
    QByteArray key;
    bool dropped = false;
};

// The one place that knows the layout of the settings files: the live global settings in
// GlobalConfig.ini and the content of single session files, with their secrets protected
// under the master key (KeyManager). Process-wide, GUI thread only.
class ConfigManager : public QObject
{
    Q_OBJECT
public:
    static ConfigManager *instance();

    const GlobalConfig &globalConfig() const;
    KeyManager &keyManager();
    // "Lock": whatever holds saved secrets in clear text lets go of them (secretsLocked), then
    // the master key is forgotten; the next need asks for it again.
    void lockSecrets();
    // The settings of a fresh installation; copying on select is on where X11 users expect it.
    static GlobalConfig defaultGlobalConfig();
    // The settings as GlobalConfig.ini holds them, defaults for what it lacks.
    static GlobalConfig readGlobalConfig();
    void loadGlobalConfig();
    static void saveGlobalConfig(const GlobalConfig &config);
    void setCommandSendKey(const QString &key);
    void setConfirmClose(bool confirm);

    static QString encryptIfNeeded(const QString &value);
    static QString decryptIfNeeded(const QString &value);

    static SessionInfo loadSession(const QString &filePath);
    static SessionInfo loadSession(const QString &filePath, const QString &section);
    // False when nothing was written (a blank name, or the file system refused); a file that
    // was not there before is not left behind empty then.
    static bool saveSession(const QString &filePath, const SessionInfo &info);
    // Saves into the session tree: the folder of its group, the file named after it.
    static bool saveSession(const SessionInfo &info);
    // The session with its secrets protected under the master key, as its file keeps them.
    static SessionInfo withSecretsProtected(SessionInfo info);
    // The bytes saveSession would write for each session, whose secrets are protected already
    // (withSecretsProtected), made at once through one scratch file in a folder made in
    // scratchFolder; empty when that could not be written. Needs no key: any thread.
    static QList<QByteArray> sessionFileContents(const QList<SessionInfo> &sessions, const QString &scratchFolder);
    // The default connection settings new connections start from, in "default.ini" of the data
    // folder; they carry no name, so they are written without the name check of sessions.
    static QString defaultSessionPath();
    static SessionInfo loadDefaultSession();
    static void saveDefaultSession(const SessionInfo &info);

    // The main window's size, position and splitter layouts, by name, as Qt saves them.
    static QByteArray windowState(const QString &name);
    static void saveWindowState(const QString &name, const QByteArray &state);

    static QString dataFolder();
    static QString globalConfigPath();
    // At start: the data folder and the settings folder, created when missing, with everything
    // in them made private to the user (folders 0700, files 0600).
    static void protectFiles();
    static QString sessionsFolder();
    // A session or group name turned into a file or folder name that stays where it is put:
    // no separators, no control characters, no leading dot (".", ".." or hidden entries).
    static QString safeFileName(const QString &name);
    // The folder of a group (a path of group names, "/"-separated) and the file of a session,
    // both inside the sessions folder.
    static QString groupFolder(const QString &group);
    static QString sessionFilePath(const SessionInfo &info);

    // The JSON backup of the whole configuration. Saved secrets leave protected under a key
    // derived from the backup's passphrase (backupKey), or not at all when it is empty.
    QJsonObject exportGlobalConfig() const;
    QJsonObject exportDefaultSession(const QByteArray &backupKey = QByteArray()) const;
    void importGlobalConfig(const QJsonObject &global);
    void importDefaultSession(const QJsonObject &defaultSession, const BackupSecrets &secrets = BackupSecrets());
    // The whole backup document; its secrets under the passphrase, none without one. Empty when
    // no key could be derived.
    QJsonObject backupDocument(const QString &passphrase) const;
    // Asks for the file and the passphrase (or none), then writes the backup.
    bool exportToJson();
    // Asks for the file, the passphrase of a protected backup and whether it replaces the
    // configuration, imports it and says what went wrong.
    bool importFromJson();
    static bool hasProtectedSecrets(const QJsonObject &root);
    // OldForm: the backup carries the key of the installation it came from, so the file alone
    // opens its secrets.
    enum class BackupCheck { Ok, OldForm, WrongPassphrase, Damaged };
    // How the secrets of a backup open, checked before anything changes: those of a
    // passphrase-protected backup with passphrase (every protected value must open), none
    // without one.
    static BackupCheck openBackupSecrets(const QJsonObject &root, const QString &passphrase, BackupSecrets *secrets);
    // Imports a backup document without a question; members of the wrong kind count as missing.
    // A wrong passphrase or an edited protected part imports nothing.
    BackupCheck importBackup(const QJsonObject &root, bool replace, const QString &passphrase = QString());
    void reloadAll();

signals:
    void configReloaded();
    void globalConfigChanged();
    void sessionsReloaded();
    void secretsLocked();
    // A backup import finished: how many sessions it brought, in how many folders, and the
    // names of those it could not save.
    void backupImported(int sessions, int folders, const QStringList &failed);
    void commandSendKeyChanged(const QString &key);

private:
    ConfigManager();
    static bool writeSession(const QString &filePath, const SessionInfo &info);
    // The keys of a session file, written into the current group of settings; the secrets as
    // they are in info.
    static void putSession(QSettings &settings, const SessionInfo &info);
    void applyBackup(const QJsonObject &root, bool replace, const BackupSecrets &secrets);

    GlobalConfig m_config;
    KeyManager m_keys;
};
