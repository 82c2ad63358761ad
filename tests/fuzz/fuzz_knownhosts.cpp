// ~/.ssh/known_hosts as it is read at every host-key check: each line goes through our check,
// and the lines that pass through libssh2's parser (instrumented in this build).
#include "FuzzHome.h"
#include "KnownHosts.h"

#include <QList>

namespace {

LIBSSH2_SESSION *session = nullptr;

const QByteArray &key()
{
    static const QByteArray blob =
        QByteArray::fromBase64("AAAAC3NzaC1lZDI1NTE5AAAAIMYaGvjAuoBormFRxqn2abQX5mXYNjIKqW2tmJT6G7PI");
    return blob;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzHome();
    libssh2_init(0);
    session = libssh2_session_init();
    return session ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    writeWhole(KnownHosts::path(), data, size);
    KnownHosts::check(session, QStringLiteral("server.example"), 22, key(), LIBSSH2_HOSTKEY_TYPE_ED25519);
    KnownHosts::check(session, QStringLiteral("10.0.0.1"), 2222, key(), LIBSSH2_HOSTKEY_TYPE_RSA);
    const QList<QByteArray> lines = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)).split('\n');
    for (const QByteArray &line : lines)
        KnownHosts::isWellFormedLine(line);
    return 0;
}
