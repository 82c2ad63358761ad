#pragma once

#include "SessionInfo.h"

#include <QDialog>

class QLineEdit;
class SessionAuthFields;
class QPushButton;
class QToolButton;
class SessionTreeView;

// The small non-modal dialog for a new connection: confirming it saves the connection in the
// given session tree (reusing the session of an earlier connection to the same host, port
// and user) and asks for a terminal tab for that session.
class NewConnectionDialog : public QDialog
{
    Q_OBJECT
public:
    NewConnectionDialog(QWidget *parent, SessionTreeView *sessionTree);

    void getGroupFromSessionManager(QString group);

signals:
    void newConnectionRequested(const SessionInfo &info);

public slots:
    void onConnect(bool checked);
    void saveSettings();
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
    QToolButton *m_eyeButton = nullptr;
    QPushButton *m_connectButton = nullptr;
    SessionTreeView *m_sessionTree = nullptr;
};
