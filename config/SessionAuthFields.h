#pragma once

#include "SessionInfo.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

// The login choice of a session: automatic (as OpenSSH), password or key file, with the key
// file picked through a file dialog. Shared by the new-connection dialog and the session
// settings.
class SessionAuthFields : public QWidget
{
    Q_OBJECT

public:
    explicit SessionAuthFields(QWidget *parent = nullptr);

    void load(const SessionInfo &info);
    // Writes the method ("automatic", "password", "keyfile") and the key file; a key file
    // changed by the user drops a passphrase kept for the old one.
    void save(SessionInfo &info) const;

private:
    void browse();
    void updateKeyRow();

    QComboBox *m_method = nullptr;
    QLineEdit *m_keyFile = nullptr;
    QWidget *m_keyRow = nullptr;
    QString m_loadedKeyFile;
};
