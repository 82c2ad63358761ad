/*
 * Holds one key in a single anonymous page that is mapped on the first take and reused afterwards.
 * Key material is wiped with OPENSSL_cleanse, a call the compiler does not remove as a dead store.
 */
#include "SecureKey.h"

#include "Logging.h"

#include <QString>

#include <openssl/crypto.h>

#include <sys/mman.h>
#include <unistd.h>

SecureKey::~SecureKey()
{
    // The key is wiped before the page is unlocked and unmapped, so the bytes are gone before the
    // memory returns to the system.
    clear();
    if (m_page) {
        const size_t size = size_t(sysconf(_SC_PAGESIZE));
        munlock(m_page, size);
        munmap(m_page, size);
    }
}

bool SecureKey::preparePage()
{
    // Each object has one page, and every later take writes over that same page.
    if (m_page)
        return true;
    const size_t size = size_t(sysconf(_SC_PAGESIZE));
    void *page = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED) {
        qCCritical(appLog) << "[KEY] No memory page for the master key";
        return false;
    }
    // A crash dump must not carry the key; swap should not either, where the limit allows.
    if (madvise(page, size, MADV_DONTDUMP) != 0)
        qCWarning(appLog) << "[KEY] Could not keep the master key out of core dumps";
    // mlock can fail under the locked-memory limit. The key still works without the lock, so the
    // failure is only logged.
    if (mlock(page, size) != 0)
        qCInfo(appLog) << "[KEY] Could not lock the master key's page in memory";
    m_page = static_cast<unsigned char *>(page);
    return true;
}

bool SecureKey::take(QByteArray &bytes)
{
    const bool ok = bytes.size() == kSize && preparePage();
    if (ok) {
        memcpy(m_page, bytes.constData(), kSize);
        m_set = true;
    }
    // The caller's copy is wiped even when the size is wrong or no page could be mapped.
    wipeBytes(bytes);
    return ok;
}

void SecureKey::clear()
{
    if (m_page)
        OPENSSL_cleanse(m_page, kSize);
    // The page stays mapped after clear, ready for the next take.
    m_set = false;
}

QByteArray SecureKey::view() const
{
    if (!m_set)
        return QByteArray();
    // fromRawData points straight into the page, so a later clear() or take() changes what an
    // earlier view holds.
    return QByteArray::fromRawData(reinterpret_cast<const char *>(m_page), kSize);
}

void wipeBytes(QByteArray &bytes)
{
    // Only a sole owner writes: a shared copy is wiped by whoever holds it last.
    if (!bytes.isEmpty() && bytes.isDetached())
        OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
    bytes.clear();
}

void wipeString(QString &text)
{
    if (!text.isEmpty() && text.isDetached())
        OPENSSL_cleanse(text.data(), size_t(text.size()) * sizeof(QChar));
    text.clear();
}
