#pragma once

#include "SessionInfo.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class SessionAuthFields;
class SessionTunnelFields;
class QPushButton;
class QToolButton;

// The small non-modal dialog for a new connection. Confirming it hands on what the user
// entered, and whether to keep it as a session; it saves nothing itself.
class NewConnectionDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NewConnectionDialog(QWidget *parent = nullptr);

    // The group a session saved from this connection goes into; empty is the top level.
    void setGroup(const QString &group);

signals:
    void newConnectionRequested(const SessionInfo &info, bool save);

public slots:
    void onConnect(bool checked);
    void loadSettings();

private:
    void onEyeClicked();

    QString m_host;
    int m_port = 22;
    QString m_username;
    QString m_password;
    QString m_group;
    QLineEdit *m_hostEdit = nullptr;
    QLineEdit *m_portEdit = nullptr;
    QLineEdit *m_userEdit = nullptr;
    QLineEdit *m_passwordEdit = nullptr;
    SessionAuthFields *m_authFields = nullptr;
    SessionTunnelFields *m_tunnelFields = nullptr;
    QToolButton *m_eyeButton = nullptr;
    QCheckBox *m_saveCheck = nullptr;
    QPushButton *m_connectButton = nullptr;
};
