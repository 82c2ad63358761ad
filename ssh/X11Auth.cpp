/*
 * Checks the connection setup that an X11 client sends over a forwarded channel against a made-up
 * cookie and, when it matches, puts the real cookie in its place before the packet goes on.
 * fakeFor makes the made-up cookie. admit is called again with the growing buffer of received
 * bytes until it answers Accepted or Refused. acceptedPacketSize bounds how many bytes are worth
 * waiting for.
 */
#include "X11Auth.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

namespace {

// The fixed part of the setup: byte order, a pad byte, then major version, minor version, name
// length and data length as CARD16s, then two pad bytes.
constexpr qsizetype kHeader = 12;
const QByteArray kProtocol = QByteArrayLiteral("MIT-MAGIC-COOKIE-1");

qsizetype padded(qsizetype n)
{
    // Rounds up to a multiple of four, as X pads its strings: 18 becomes 20, 16 stays 16.
    return (n + 3) & ~qsizetype(3);
}

X11Auth::Result refused(const QString &reason)
{
    return {X11Auth::Verdict::Refused, reason};
}

} // namespace

namespace X11Auth {

QByteArray fakeFor(const QByteArray &real)
{
    QByteArray fake(real.size(), '\0');
    // An empty result makes admit refuse every connection, so a failed random source never lets
    // anything through.
    if (real.isEmpty() || RAND_bytes(reinterpret_cast<unsigned char *>(fake.data()), int(fake.size())) != 1)
        return {};
    return fake;
}

qsizetype acceptedPacketSize(const Cookies &cookies)
{
    // For a 16-byte cookie: 12 + 20 + 16 = 48.
    return kHeader + padded(kProtocol.size()) + padded(cookies.fake.size());
}

Result admit(QByteArray *data, const Cookies &cookies)
{
    if (cookies.fake.isEmpty() || cookies.fake.size() != cookies.real.size())
        return refused(QStringLiteral("no cookie to check against"));
    if (data->isEmpty())
        return {};
    const auto *bytes = reinterpret_cast<const unsigned char *>(data->constData());
    // 'B' means most significant byte first and 'l' least significant first; every CARD16 below is
    // read in that order.
    const bool bigEndian = bytes[0] == 'B';
    if (!bigEndian && bytes[0] != 'l')
        return refused(QStringLiteral("not an X11 connection setup"));
    // Below 12 bytes the lengths cannot be read yet, so the answer is to wait.
    if (data->size() < kHeader)
        return {};
    const auto card16 = [&](int at) {
        return bigEndian ? qsizetype(bytes[at] << 8 | bytes[at + 1]) : qsizetype(bytes[at + 1] << 8 | bytes[at]);
    };
    if (card16(2) != 11)
        return refused(QStringLiteral("X protocol version %1").arg(card16(2)));
    // The lengths decide before their bytes arrive, so nothing longer than a good packet is
    // ever waited for.
    const qsizetype nameLength = card16(6);
    const qsizetype dataLength = card16(8);
    if (nameLength != kProtocol.size())
        return refused(QStringLiteral("authorization other than MIT-MAGIC-COOKIE-1"));
    if (dataLength != cookies.fake.size())
        return refused(QStringLiteral("wrong cookie"));
    if (data->size() < acceptedPacketSize(cookies))
        return {};
    if (data->mid(kHeader, nameLength) != kProtocol)
        return refused(QStringLiteral("authorization other than MIT-MAGIC-COOKIE-1"));
    const qsizetype cookieAt = kHeader + padded(nameLength);
    // Takes the same time whether the first byte differs or the last one does.
    if (CRYPTO_memcmp(data->constData() + cookieAt, cookies.fake.constData(), size_t(dataLength)) != 0)
        return refused(QStringLiteral("wrong cookie"));
    // The real cookie has the fake one's length, as checked on entry, so the packet keeps its size
    // and any bytes after it stay where they are.
    data->replace(cookieAt, dataLength, cookies.real);
    return {Verdict::Accepted, {}};
}

} // namespace X11Auth
