#pragma once

#include "SecureKey.h"

#include <QByteArray>
#include <QString>

// The per-installation 256-bit master key that protects saved secrets. It lives in the desktop's
// Secret Service, or wrapped under a master password in "KeyStore.ini" of the data folder
// (scrypt and AES-GCM); older installations kept it masked in GlobalConfig.ini and have it moved
// on first use. In memory it sits on a page of its own (SecureKey). Owned by the configuration
// store; GUI thread only.
class KeyManager
{
public:
    enum class Store { None, Keyring, Password };
    enum class Unlock { Ok, WrongPassword, Damaged };

    explicit KeyManager(QString dataFolder);

    // The key, found on the first need after start or lock(): read from the keyring, asked for
    // (master password), moved out of GlobalConfig.ini, or made fresh. Empty while it cannot be
    // had; a refused or cancelled attempt is not repeated before lock(). The bytes are valid
    // until lock(): use them at once, never keep them.
    QByteArray key();
    bool isUnlocked() const;
    // Forgets the key; the next need asks for it again.
    void lock();

    Store store() const;
    QString keyStorePath() const;

    // The master password's steps, without questions.
    Unlock unlockWithPassword(const QString &password);
    // Whether the password opens the stored key (the key in memory stays as it is).
    Unlock checkPassword(const QString &password) const;
    // Wraps the unlocked key under a new master password, out of the keyring if it was there.
    // Session files are not touched.
    bool setMasterPassword(const QString &password, QString *error = nullptr);
    // A new key, in the keyring when password is empty, else under it. Every secret saved under
    // the old key is lost; the sessions stay.
    bool startOver(const QString &password, QString *error = nullptr);

    // The key of a stored legacy form ("ENC:" and the masked key in Base64), or empty bytes
    // when the text is no usable key: older GlobalConfig.ini files and backups.
    static QByteArray unmaskKey(const QString &stored);

private:
    void obtain();
    void readFromKeyring();
    void migrate(QByteArray legacy);
    // Puts the key (taken, wiped) where it will be kept: the keyring, else under a master
    // password the user chooses. False when neither worked; the key is then not kept.
    bool place(QByteArray &key, int reason, QString *error);
    bool storeInKeyring(const QByteArray &key, QString *error);
    bool storeUnderPassword(const QByteArray &key, const QString &password, QString *error);
    void removeLegacyKey();
    Unlock unwrapStored(const QString &password, QByteArray *key) const;
    QString keyringEntry() const;

    QString m_dataFolder;
    SecureKey m_key;
    bool m_tried = false;
};
