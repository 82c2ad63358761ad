#include "KeyManager.h"

#include "Logging.h"
#include "PrivateFiles.h"

#include <QCryptographicHash>
#include <QSettings>

#include <openssl/rand.h>

namespace {

constexpr int kKeySize = 32;
const char kKeyPrefix[] = "ENC:";

QByteArray keyMask()
{
    return QCryptographicHash::hash(QByteArrayLiteral("Brisk-Lamp-Tangerine-Wharf"), QCryptographicHash::Sha256);
}

QByteArray xorData(const QByteArray &data, const QByteArray &mask)
{
    QByteArray result(data.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < data.size(); ++i)
        result[i] = char(data.at(i) ^ mask.at(i % mask.size()));
    return result;
}

} // namespace

KeyManager::KeyManager(QString configPath)
    : m_configPath(std::move(configPath))
{
}

QByteArray KeyManager::key() const
{
    if (m_key.isEmpty())
        m_key = loadOrCreateKey(m_configPath);
    return m_key;
}

void KeyManager::reload()
{
    m_key = loadOrCreateKey(m_configPath);
}

QByteArray KeyManager::unmaskKey(const QString &stored)
{
    if (!stored.startsWith(QLatin1String(kKeyPrefix)))
        return QByteArray();
    const QByteArray key = xorData(QByteArray::fromBase64(stored.mid(4).toUtf8()), keyMask());
    return key.size() == kKeySize ? key : QByteArray();
}

QByteArray KeyManager::loadOrCreateKey(const QString &configPath)
{
    QSettings settings(configPath, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("global"));
    const QString stored = settings.value(QStringLiteral("key")).toString();
    if (stored.startsWith(QLatin1String(kKeyPrefix))) {
        const QByteArray key = unmaskKey(stored);
        if (!key.isEmpty())
            return key;
        // AES-256 cannot use it; values protected under it are lost either way.
        qCWarning(appLog) << "[KEY] Stored master key has" << QByteArray::fromBase64(stored.mid(4).toUtf8()).size()
                          << "bytes instead of 32; creating a new master key";
    } else if (!stored.isEmpty()) {
        qCWarning(appLog) << "[KEY] Stored master key is not protected; creating a new master key";
    }

    // The operating system's generator through OpenSSL: the key must not be guessable from a seed.
    QByteArray key(kKeySize, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(key.data()), kKeySize) != 1) {
        qCCritical(appLog) << "[KEY] No secure random bytes for a master key; secrets cannot be protected";
        return QByteArray();
    }
    PrivateFiles::prepareFile(configPath);
    settings.setValue(QStringLiteral("key"), QByteArray(kKeyPrefix) + xorData(key, keyMask()).toBase64());
    settings.endGroup();
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qCWarning(appLog) << "[KEY] Could not store the master key in" << configPath;
    return key;
}
