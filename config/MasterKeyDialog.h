#pragma once

#include <QDialog>

class KeyManager;
class QLabel;
class QLineEdit;
class QPushButton;

// The questions and notices about the master key: its password when it is asked for, a new one
// where no desktop keyring keeps the key or the user chooses one, and what went wrong. Texts in
// the context "MasterKeyDialog".
class MasterKeyDialog : public QDialog
{
    Q_OBJECT

public:
    // Why a new master password is asked for.
    enum Reason { NoKeyring, Migration, Choose, Change, StartOver };
    enum Notice { KeyNotSaved, KeyringRefused, MigrationFailed, Damaged };

    // Unlock: one password field and a way out when it is forgotten. Otherwise a new password
    // twice, after the current one for Change.
    MasterKeyDialog(bool unlock, Reason reason, QWidget *parent = nullptr);

    QString currentPassword() const;
    QString newPassword() const;
    bool forgotten() const { return m_forgotten; }
    void setError(const QString &text);

    // Asks until the key opens, the user gives up, or starts over after forgetting it.
    static void unlock(KeyManager &keys);
    // A new master password, empty when cancelled.
    static QString askNewPassword(Reason reason);
    // The menu's "主密码…": a master password in place of the keyring, or a new one.
    static void changePassword(KeyManager &keys, QWidget *parent);
    static bool confirmKeyringLost();
    static void tell(Notice notice, const QString &detail);
    static QString cannotWrite(const QString &path);

private:
    static QString mismatchText();
    void compareNew();
    void check();

    QLabel *m_error = nullptr;
    QLineEdit *m_current = nullptr;
    QLineEdit *m_new = nullptr;
    QLineEdit *m_repeat = nullptr;
    QPushButton *m_ok = nullptr;
    bool m_repeatTyped = false;
    bool m_forgotten = false;
};
