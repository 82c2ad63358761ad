#pragma once

#include "GlobalConfig.h"
#include "SessionInfo.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class SessionAuthFields;
class SessionTunnelFields;
class QSpinBox;
class QTabWidget;

// The modal settings dialog: the selected session, the default session and the global
// settings on three tabs. The main window builds one on the stack per request, feeds it
// the values to edit and takes the edited values after OK. Picking a theme re-themes the
// program at once; the global settings are written on every confirmation. GUI thread.
class ConfigDialog : public QDialog
{
    Q_OBJECT
public:
    enum ConfigType {
        CurrentSession = 0,
        DefaultSession = 1,
        GlobalConfigType = 2,
    };
    Q_ENUM(ConfigType)

    ConfigDialog(ConfigType type, QWidget *parent = nullptr);

    void loadGlobalConfig(GlobalConfig &target);
    void setGlobalConfig(const GlobalConfig &config);
    GlobalConfig globalConfig() const;
    void saveGlobalConfig(const GlobalConfig &config);

    // The page the dialog was opened for.
    void setSession(const SessionInfo &session);
    SessionInfo session() const;

    // Each session page by itself; the current-session page is usable once it has a session.
    void setCurrentSession(const SessionInfo &session);
    void setDefaultSession(const SessionInfo &defaults);
    SessionInfo currentSession() const;
    SessionInfo defaultSession() const;
    // Whether the user changed the page's values since they were loaded.
    bool currentSessionEdited() const;
    bool defaultSessionEdited() const;

signals:
    void languageChanged(QString langCode);
    void themeChanged(QString theme);
    void fontSizeChanged(int fontSize);
    void fontFamilyChanged(const QString &family);
    void commandSendKeyChanged(const QString &key);

public slots:
    // OK: refuses a blank connection name, hands changed settings on, writes the global ones.
    void onConfirmClicked();

protected:
    void done(int result) override;

private:
    QWidget *createCurrentSessionPage();
    QWidget *createDefaultSessionPage();
    QWidget *createGlobalPage();
    void updateNameBorder();
    QString chosenFontFamily() const;
    void showFontFamilyInUse();

    GlobalConfig m_config;
    ConfigType m_type;
    QTabWidget *m_tabWidget = nullptr;

    QLineEdit *m_nameEdit = nullptr;
    QLineEdit *m_hostEdit = nullptr;
    QSpinBox *m_portSpin = nullptr;
    QLineEdit *m_userEdit = nullptr;
    QLineEdit *m_passwordEdit = nullptr;
    SessionTunnelFields *m_tunnelFields = nullptr;
    SessionAuthFields *m_authFields = nullptr;
    QCheckBox *m_autoReconnectCheck = nullptr;

    SessionInfo m_session;
    SessionInfo m_currentShown; // the page's values as loaded

    QLineEdit *m_defaultHostEdit = nullptr;
    QSpinBox *m_defaultPortSpin = nullptr;
    QLineEdit *m_defaultUserEdit = nullptr;
    QLineEdit *m_defaultPasswordEdit = nullptr;
    SessionInfo m_defaultSession;
    SessionInfo m_defaultShown;

    QComboBox *m_themeCombo = nullptr;
    QString m_pendingTheme;
    QSpinBox *m_fontSizeSpin = nullptr;
    int m_pendingFontSize = -1;
    QComboBox *m_languageCombo = nullptr;
    QWidget *m_globalPage = nullptr;
    QFormLayout *m_globalForm = nullptr;
    QString m_pendingLanguage;
    QString m_pendingSendKey;
    QComboBox *m_sendKeyCombo = nullptr;
    QCheckBox *m_confirmCloseCheck = nullptr;
    QSpinBox *m_keepaliveSpin = nullptr;
    QSpinBox *m_parallelTransfersSpin = nullptr;
    QLineEdit *m_editorCommandEdit = nullptr;
    QComboBox *m_fontFamilyCombo = nullptr;
    QSize m_openingSize;
    QString m_shownFontFamily; // what the chooser showed before the user touched it
    QCheckBox *m_copyOnSelectCheck = nullptr;
};

Q_DECLARE_METATYPE(ConfigDialog::ConfigType)
