#pragma once

#include "GlobalConfig.h"
#include "KeyManager.h"
#include "SessionInfo.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

class QSettings;

// The one place that knows the layout of the settings files: the live global settings in
// GlobalConfig.ini and the content of single session files, with their secrets protected
// under the master key kept in GlobalConfig.ini. Process-wide, GUI thread only.
class ConfigManager : public QObject
{
    Q_OBJECT
public:
    static ConfigManager *instance();

    const GlobalConfig &globalConfig() const;
    KeyManager &keyManager();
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

    // The JSON backup of the whole configuration.
    QJsonObject exportGlobalConfig() const;
    QJsonObject exportDefaultSession() const;
    void importGlobalConfig(const QJsonObject &global);
    // Protected values that open under backupKey (another installation's) are protected anew.
    void importDefaultSession(const QJsonObject &defaultSession, const QByteArray &backupKey = QByteArray());
    bool exportToJson();
    // Asks for the file and whether it replaces the configuration, then imports it.
    bool importFromJson();
    // Imports a backup document; members of the wrong kind count as missing.
    void importBackup(const QJsonObject &root, bool replace);
    void reloadAll();

signals:
    void configReloaded();
    void globalConfigChanged();
    void sessionsReloaded();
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

    GlobalConfig m_config;
    KeyManager m_keys;
};
