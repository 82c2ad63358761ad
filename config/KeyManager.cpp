/*
 * Holds the master key and decides where it lives: in the desktop keyring under a random entry
 * name, or wrapped under a password with scrypt. KeyStore.ini in the data folder records which of
 * the two it is. key() obtains the key lazily, once per lock. It reads the keyring, asks for the
 * password through MasterKeyDialog, moves a legacy key out of GlobalConfig.ini, or creates a fresh
 * one when nothing exists. Storing rewrites the whole store file and removes a superseded keyring
 * entry only after the new store is written. Key bytes held in temporaries are wiped once they are
 * handed over or no longer needed.
 */
#include "KeyManager.h"

#include "KeyringStore.h"
#include "Logging.h"
#include "MasterKeyDialog.h"
#include "PassphraseKey.h"
#include "PrivateFiles.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSettings>

#include <openssl/rand.h>

namespace {

// Prefix of the legacy master key kept under global/key in GlobalConfig.ini.
const char kKeyPrefix[] = "ENC:";

QByteArray keyMask()
{
    // A fixed 32-byte mask, the SHA-256 of a constant phrase, which unmaskKey XORs with the stored
    // bytes.
    return QCryptographicHash::hash(QByteArrayLiteral("Brisk-Lamp-Tangerine-Wharf"), QCryptographicHash::Sha256);
}

// Byte-wise XOR with the mask repeated. Applying it twice with the same mask gives back the input.
QByteArray xorData(const QByteArray &data, const QByteArray &mask)
{
    QByteArray result(data.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < data.size(); ++i)
        result[i] = char(data.at(i) ^ mask.at(i % mask.size()));
    return result;
}

QByteArray randomKey()
{
    // Empty when OpenSSL cannot supply random bytes; every caller treats empty as no key.
    QByteArray key(SecureKey::kSize, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(key.data()), SecureKey::kSize) != 1) {
        qCCritical(appLog) << "[KEY] No secure random bytes for a master key; secrets cannot be protected";
        return QByteArray();
    }
    return key;
}

// A new name every time, so writing a new keyring entry never overwrites the one the store still
// points to.
QString randomEntryName()
{
    QByteArray id(16, Qt::Uninitialized);
    RAND_bytes(reinterpret_cast<unsigned char *>(id.data()), int(id.size()));
    return QStringLiteral("master key ") + QString::fromLatin1(id.toHex());
}

ScryptParams readParams(QSettings &settings)
{
    // Rebuilds the JSON shape that ScryptParams::fromJson takes from the INI keys of the current
    // group. Missing keys read as empty or 0 and are caught by isUsable in unwrapStored.
    return ScryptParams::fromJson({{QStringLiteral("kdf"), settings.value(QStringLiteral("kdf")).toString()},
                                   {QStringLiteral("n"), settings.value(QStringLiteral("n")).toDouble()},
                                   {QStringLiteral("r"), settings.value(QStringLiteral("r")).toDouble()},
                                   {QStringLiteral("p"), settings.value(QStringLiteral("p")).toDouble()},
                                   {QStringLiteral("salt"), settings.value(QStringLiteral("salt")).toString()}});
}

// The whole store is written anew each time, so no key of an earlier form stays beside it.
bool writeStore(const QString &path, const QList<QPair<QString, QVariant>> &values, QString *error)
{
    PrivateFiles::prepareFile(path);
    QSettings settings(path, QSettings::IniFormat);
    // clear() empties every group of the file before the new values go in.
    settings.clear();
    settings.beginGroup(QStringLiteral("masterKey"));
    for (const auto &value : values)
        settings.setValue(value.first, value.second);
    settings.endGroup();
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    // The error text is set only on failure, and only when the caller passed a place for it.
    if (error)
        *error = MasterKeyDialog::cannotWrite(path);
    return false;
}

} // namespace

KeyManager::KeyManager(QString dataFolder)
    : m_dataFolder(std::move(dataFolder))
{
}

QString KeyManager::keyStorePath() const
{
    return m_dataFolder + QStringLiteral("/KeyStore.ini");
}

QByteArray KeyManager::key()
{
    // Only the first call after construction or lock() tries obtain. Later calls return the
    // current view even when it is empty, so callers must handle an empty key.
    if (!m_key.isSet() && !m_tried) {
        m_tried = true;
        obtain();
    }
    return m_key.view();
}

bool KeyManager::isUnlocked() const
{
    return m_key.isSet();
}

void KeyManager::lock()
{
    m_key.clear();
    m_tried = false;
}

KeyManager::Store KeyManager::store() const
{
    QSettings settings(keyStorePath(), QSettings::IniFormat);
    const QString store = settings.value(QStringLiteral("masterKey/store")).toString();
    if (store == QLatin1String("keyring"))
        return Store::Keyring;
    if (store == QLatin1String("password"))
        return Store::Password;
    // A missing or unknown store value counts as None.
    return Store::None;
}

void KeyManager::obtain()
{
    switch (store()) {
    case Store::Keyring:
        readFromKeyring();
        return;
    case Store::Password:
        MasterKeyDialog::unlock(*this);
        return;
    case Store::None:
        break;
    }
    if (QFile::exists(keyStorePath())) {
        // Written by this program but not readable now: never replaced by a fresh key.
        qCWarning(appLog) << "[KEY] KeyStore.ini names no known place for the master key";
        MasterKeyDialog::tell(MasterKeyDialog::Damaged, keyStorePath());
        return;
    }
    // Reached only when KeyStore.ini does not exist. A key found under global/key in
    // GlobalConfig.ini is moved into a store instead of being replaced.
    const QString legacy = QSettings(m_dataFolder + QStringLiteral("/GlobalConfig.ini"), QSettings::IniFormat)
                               .value(QStringLiteral("global/key"))
                               .toString();
    QByteArray legacyKey = unmaskKey(legacy);
    if (!legacyKey.isEmpty()) {
        migrate(legacyKey);
        return;
    }
    // An unusable legacy value is only logged. The fresh key placed below takes over, and
    // removeLegacyKey deletes the old value once the placement succeeds.
    if (!legacy.isEmpty())
        qCWarning(appLog) << "[KEY] The master key in GlobalConfig.ini is unusable; creating a new master key";
    QByteArray fresh = randomKey();
    QString error;
    // If the keyring cannot take the key, the user is asked for a password. Declining returns the
    // keyring's error, which is then told. A failed randomKey leaves error empty, so only the
    // critical log remains.
    if (!fresh.isEmpty() && place(fresh, MasterKeyDialog::NoKeyring, &error))
        removeLegacyKey();
    else if (!error.isEmpty())
        MasterKeyDialog::tell(MasterKeyDialog::KeyNotSaved, error);
}

void KeyManager::readFromKeyring()
{
    QSettings settings(keyStorePath(), QSettings::IniFormat);
    const QString entry = settings.value(QStringLiteral("masterKey/entry")).toString();
    QByteArray stored;
    QString error;
    // A store without an entry name is handled as NotFound.
    const KeyringStore::Result result = entry.isEmpty() ? KeyringStore::Result::NotFound
                                                        : KeyringStore::read(entry, &stored, &error);
    // Bytes that m_key.take does not accept fall through, like a missing key.
    if (result == KeyringStore::Result::Ok && m_key.take(stored))
        return;
    wipeBytes(stored);
    // A refusal is only reported; the key is not replaced, so a later unlock can still find it.
    if (result == KeyringStore::Result::Refused) {
        qCWarning(appLog) << "[KEY] The desktop keyring refused the master key:" << error;
        MasterKeyDialog::tell(MasterKeyDialog::KeyringRefused, error);
        return;
    }
    qCWarning(appLog) << "[KEY] The desktop keyring gave no usable master key for this installation (locked or lost)";
    // Not found or not accepted: only after the user confirms the loss does startOver with an
    // empty password put a fresh key in the keyring. Secrets saved under the old key then no
    // longer open.
    if (MasterKeyDialog::confirmKeyringLost() && !startOver(QString(), &error))
        MasterKeyDialog::tell(MasterKeyDialog::KeyNotSaved, error);
}

void KeyManager::migrate(QByteArray legacy)
{
    // place wipes its argument on failure, so this copy is what keeps secrets readable for this
    // run; on success the copy is wiped.
    QByteArray kept = legacy;
    QString error;
    if (place(legacy, MasterKeyDialog::Migration, &error)) {
        removeLegacyKey();
        qCInfo(appLog) << "[KEY] Moved the master key out of GlobalConfig.ini";
        wipeBytes(kept);
        return;
    }
    // Secrets stay readable with the old key for this run; the next start tries again.
    m_key.take(kept);
    qCWarning(appLog) << "[KEY] Could not move the master key out of GlobalConfig.ini:" << error;
    MasterKeyDialog::tell(MasterKeyDialog::MigrationFailed, error);
}

bool KeyManager::place(QByteArray &key, int reason, QString *error)
{
    QString keyringError;
    // The keyring comes first. Only when it fails does the user pick a password, and the reason
    // selects the dialog's wording.
    if (storeInKeyring(key, &keyringError))
        return m_key.take(key);
    qCInfo(appLog) << "[KEY] No desktop keyring for the master key:" << keyringError;
    QString password = MasterKeyDialog::askNewPassword(MasterKeyDialog::Reason(reason));
    // An empty password means the user declined: the key is wiped and the keyring's error is
    // returned.
    if (password.isEmpty()) {
        wipeBytes(key);
        if (error)
            *error = keyringError;
        return false;
    }
    const bool stored = storeUnderPassword(key, password, error);
    wipeString(password);
    if (stored)
        return m_key.take(key);
    wipeBytes(key);
    return false;
}

QString KeyManager::keyringEntry() const
{
    // Empty unless the store currently names the keyring. Callers read it before rewriting the
    // store, because after that the store no longer points at the old entry.
    return store() == Store::Keyring
        ? QSettings(keyStorePath(), QSettings::IniFormat).value(QStringLiteral("masterKey/entry")).toString()
        : QString();
}

bool KeyManager::storeInKeyring(const QByteArray &key, QString *error)
{
    const QString oldEntry = keyringEntry();
    const QString entry = randomEntryName();
    if (KeyringStore::write(entry, key, error) != KeyringStore::Result::Ok)
        return false;
    // Only a key the keyring gives back is trusted with the secrets.
    QByteArray back;
    // The new entry is read back and compared byte for byte before the store is pointed at it.
    const bool same = KeyringStore::read(entry, &back, error) == KeyringStore::Result::Ok && back == key;
    wipeBytes(back);
    if (same && writeStore(keyStorePath(), {{QStringLiteral("store"), QStringLiteral("keyring")},
                                            {QStringLiteral("entry"), entry}}, error)) {
        if (!oldEntry.isEmpty())
            KeyringStore::remove(oldEntry, nullptr);
        return true;
    }
    // On any failure after the write, the new entry is removed and the old store and entry stay in
    // force.
    KeyringStore::remove(entry, nullptr);
    return false;
}

bool KeyManager::storeUnderPassword(const QByteArray &key, const QString &password, QString *error)
{
    // Each wrapping uses fresh scrypt parameters and salt, all written beside the wrapped key so
    // unwrapStored can derive the same wrapping key.
    const ScryptParams params = ScryptParams::fresh();
    QByteArray wrappingKey = PassphraseKey::derive(password, params);
    const QByteArray wrapped = wrappingKey.isEmpty() ? QByteArray() : PassphraseKey::wrap(key, wrappingKey);
    wipeBytes(wrappingKey);
    if (wrapped.isEmpty()) {
        if (error)
            *error = QStringLiteral("scrypt failed");
        return false;
    }
    // Read before writeStore, because the rewritten store names the password form and no longer
    // the keyring entry.
    const QString oldEntry = keyringEntry();
    if (!writeStore(keyStorePath(),
                    {{QStringLiteral("store"), QStringLiteral("password")},
                     {QStringLiteral("kdf"), QStringLiteral("scrypt")},
                     {QStringLiteral("n"), QString::number(params.n)},
                     {QStringLiteral("r"), params.r},
                     {QStringLiteral("p"), params.p},
                     {QStringLiteral("salt"), QString::fromLatin1(params.salt.toBase64())},
                     {QStringLiteral("wrapped"), QString::fromLatin1(wrapped)}},
                    error))
        return false;
    if (!oldEntry.isEmpty())
        KeyringStore::remove(oldEntry, nullptr);
    return true;
}

KeyManager::Unlock KeyManager::unwrapStored(const QString &password, QByteArray *key) const
{
    QSettings settings(keyStorePath(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("masterKey"));
    const ScryptParams params = readParams(settings);
    const QByteArray wrapped = settings.value(QStringLiteral("wrapped")).toString().toLatin1();
    // Unusable parameters or a failed derivation mean Damaged. Only a failed unwrap under a
    // derived key means WrongPassword.
    if (!params.isUsable())
        return Unlock::Damaged;
    QByteArray wrappingKey = PassphraseKey::derive(password, params);
    if (wrappingKey.isEmpty())
        return Unlock::Damaged;
    const PassphraseKey::Unwrap result = PassphraseKey::unwrap(wrapped, wrappingKey, key);
    wipeBytes(wrappingKey);
    switch (result) {
    case PassphraseKey::Unwrap::Ok:
        return Unlock::Ok;
    case PassphraseKey::Unwrap::Damaged:
        return Unlock::Damaged;
    case PassphraseKey::Unwrap::WrongKey:
        break;
    }
    return Unlock::WrongPassword;
}

KeyManager::Unlock KeyManager::checkPassword(const QString &password) const
{
    QByteArray key;
    // The same check as unlockWithPassword, but the unwrapped key is wiped and not kept.
    const Unlock result = unwrapStored(password, &key);
    wipeBytes(key);
    return result;
}

KeyManager::Unlock KeyManager::unlockWithPassword(const QString &password)
{
    QByteArray key;
    const Unlock result = unwrapStored(password, &key);
    // A key that unwraps but that m_key does not accept is reported as Damaged.
    if (result == Unlock::Ok && !m_key.take(key))
        return Unlock::Damaged;
    wipeBytes(key);
    return result;
}

bool KeyManager::setMasterPassword(const QString &password, QString *error)
{
    // Needs an unlocked key and a non-empty password; otherwise it returns false without setting
    // error.
    if (!m_key.isSet() || password.isEmpty())
        return false;
    return storeUnderPassword(m_key.view(), password, error);
}

bool KeyManager::startOver(const QString &password, QString *error)
{
    QByteArray fresh = randomKey();
    if (fresh.isEmpty())
        return false;
    // An empty password selects the keyring, otherwise the password form.
    const bool stored = password.isEmpty() ? storeInKeyring(fresh, error) : storeUnderPassword(fresh, password, error);
    if (!stored) {
        wipeBytes(fresh);
        return false;
    }
    // The legacy key is removed only after the new key is stored. m_tried is set so key() does not
    // run obtain again.
    removeLegacyKey();
    m_tried = true;
    qCWarning(appLog) << "[KEY] Started over with a new master key; secrets saved under the old one are lost";
    return m_key.take(fresh);
}

void KeyManager::removeLegacyKey()
{
    const QString path = m_dataFolder + QStringLiteral("/GlobalConfig.ini");
    // Only a file that exists and holds global/key is touched, so no empty GlobalConfig.ini is
    // created.
    if (!QFile::exists(path))
        return;
    QSettings settings(path, QSettings::IniFormat);
    if (!settings.contains(QStringLiteral("global/key")))
        return;
    settings.remove(QStringLiteral("global/key"));
    settings.sync();
}

QByteArray KeyManager::unmaskKey(const QString &stored)
{
    if (!stored.startsWith(QLatin1String(kKeyPrefix)))
        return QByteArray();
    // Skips the 4-character prefix, decodes the Base64 and removes the mask. A result of any size
    // other than SecureKey::kSize, or a value without the prefix, gives empty bytes.
    const QByteArray key = xorData(QByteArray::fromBase64(stored.mid(4).toUtf8()), keyMask());
    return key.size() == SecureKey::kSize ? key : QByteArray();
}
