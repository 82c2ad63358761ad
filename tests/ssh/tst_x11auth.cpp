/*
 * Tests X11Auth::admit, which checks the first bytes an X client sends through a forwarded
 * channel. An X connection setup that carries the fake cookie is accepted and rewritten in place
 * to carry the real one. Any other setup is refused, and one that has not fully arrived is
 * reported as incomplete. The helpers build setups in either byte order, and the data rows pair
 * each input with the expected verdict and the bytes expected after rewriting.
 */
#include "TestMain.h"
#include "X11Auth.h"

#include <QtEndian>

// The check of an X11 client's connection setup that comes through the server: only the fake
// cookie passes, and it reaches the local display as the real one.
namespace {

const QByteArray kFake = QByteArray::fromHex("00112233445566778899aabbccddeeff");
const QByteArray kReal = QByteArray::fromHex("f0e1d2c3b4a5968778695a4b3c2d1e0f");
const QByteArray kName = QByteArrayLiteral("MIT-MAGIC-COOKIE-1");

// Writes value as a two-byte field in the byte order named by the setup's first byte. 'B' gives
// big-endian and any other character gives little-endian, so the 'x' row still gets a well-formed
// header. Values are cut to 16 bits.
QByteArray card16(char order, int value)
{
    QByteArray bytes(2, '\0');
    if (order == 'B')
        qToBigEndian<quint16>(quint16(value), bytes.data());
    else
        qToLittleEndian<quint16>(quint16(value), bytes.data());
    return bytes;
}

// Appends zero bytes up to the next multiple of four: the 18-byte cookie name becomes 20 bytes,
// the 16-byte cookies stay 16, and empty stays empty.
QByteArray padded(QByteArray bytes)
{
    while (bytes.size() % 4)
        bytes += '\0';
    return bytes;
}

// An X connection setup: byte order, protocol 11.0, the authorization name and data.
QByteArray setup(char order, const QByteArray &name, const QByteArray &data, int major = 11)
{
    // The 12-byte header is followed by the padded name and data, so kName with a 16-byte cookie
    // gives 12 + 20 + 16 = 48 bytes.
    return QByteArray(1, order) + '\0' + card16(order, major) + card16(order, 0) + card16(order, int(name.size()))
        + card16(order, int(data.size())) + QByteArray(2, '\0') + padded(name) + padded(data);
}

// Only the header, with whatever lengths it claims.
QByteArray header(char order, int nameLength, int dataLength)
{
    // Builds the same 12-byte header as setup, but the lengths are taken as given and nothing
    // follows, so a row can claim more bytes than are present.
    return QByteArray(1, order) + '\0' + card16(order, 11) + card16(order, 0) + card16(order, nameLength)
        + card16(order, dataLength) + QByteArray(2, '\0');
}

} // namespace

// Lets Verdict be a column type for addColumn and QFETCH.
Q_DECLARE_METATYPE(X11Auth::Verdict)

class tst_X11Auth : public QObject
{
    Q_OBJECT

private slots:
    void admit_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<X11Auth::Verdict>("verdict");
        QTest::addColumn<QByteArray>("passed"); // what goes on to the display when accepted

        using V = X11Auth::Verdict;
        QTest::newRow("good, big-endian") << setup('B', kName, kFake) << V::Accepted << setup('B', kName, kReal);
        QTest::newRow("good, little-endian") << setup('l', kName, kFake) << V::Accepted << setup('l', kName, kReal);
        // Bytes that follow the setup must be passed on unchanged behind the rewritten setup.
        QTest::newRow("good, requests after it kept")
            << setup('l', kName, kFake) + "\x62\x00\x05\x00" << V::Accepted << setup('l', kName, kReal) + "\x62\x00\x05\x00";
        // Only the fake cookie admits a client, so presenting the real one is refused.
        QTest::newRow("the real cookie") << setup('l', kName, kReal) << V::Refused << QByteArray();
        QTest::newRow("wrong cookie, last byte") << setup('B', kName, kFake.left(15) + '\x00') << V::Refused << QByteArray();
        QTest::newRow("shorter cookie") << setup('l', kName, kFake.left(8)) << V::Refused << QByteArray();
        QTest::newRow("no authorization") << setup('l', {}, {}) << V::Refused << QByteArray();
        // This name has the same 18-byte length as kName and differs only in its last character,
        // so the name itself must be compared, not just its length.
        QTest::newRow("other name, same length")
            << setup('l', QByteArrayLiteral("MIT-MAGIC-COOKIE-2"), kFake) << V::Refused << QByteArray();
        QTest::newRow("XDM-AUTHORIZATION-1") << setup('B', QByteArrayLiteral("XDM-AUTHORIZATION-1"), kFake) << V::Refused
                                             << QByteArray();
        QTest::newRow("bad byte order") << setup('x', kName, kFake) << V::Refused << QByteArray();
        QTest::newRow("protocol 10") << setup('l', kName, kFake, 10) << V::Refused << QByteArray();
        QTest::newRow("not X at all") << QByteArray("GET / HTTP/1.1\r\n\r\n") << V::Refused << QByteArray();
        // These rows and the next two are incomplete and not refused: nothing, a header alone, and
        // a setup one byte short.
        QTest::newRow("empty") << QByteArray() << V::Incomplete << QByteArray();
        QTest::newRow("header only") << header('l', int(kName.size()), int(kFake.size())) << V::Incomplete << QByteArray();
        QTest::newRow("truncated cookie") << setup('B', kName, kFake).chopped(1) << V::Incomplete << QByteArray();
        // Huge claimed lengths are refused from the header alone, never waited for.
        QTest::newRow("lengths 0xffff") << header('l', 0xffff, 0xffff) << V::Refused << QByteArray();
        // A single oversized length is enough to refuse.
        QTest::newRow("cookie length 0xffff") << header('B', int(kName.size()), 0xffff) << V::Refused << QByteArray();
        QTest::newRow("name length 0xffff") << header('B', 0xffff, int(kFake.size())) << V::Refused << QByteArray();
    }

    void admit()
    {
        QFETCH(QByteArray, data);
        QFETCH(X11Auth::Verdict, verdict);
        QFETCH(QByteArray, passed);
        const X11Auth::Cookies cookies{kFake, kReal};
        const QByteArray sent = data;
        // admit takes the buffer by pointer because on acceptance it rewrites the buffer in place.
        const X11Auth::Result result = X11Auth::admit(&data, cookies);
        QCOMPARE(result.verdict, verdict);
        // A reason must be given exactly when the verdict is Refused.
        QCOMPARE(result.reason.isEmpty(), verdict != X11Auth::Verdict::Refused);
        // Unless the setup is accepted, the buffer must stay byte for byte as sent.
        QCOMPARE(data, verdict == X11Auth::Verdict::Accepted ? passed : sent);
    }

    // The setup may come in pieces: it waits until the last byte, however it is cut.
    void admitInPieces_data()
    {
        QTest::addColumn<char>("order");
        QTest::newRow("big-endian") << 'B';
        QTest::newRow("little-endian") << 'l';
    }

    void admitInPieces()
    {
        QFETCH(char, order);
        const X11Auth::Cookies cookies{kFake, kReal};
        const QByteArray whole = setup(order, kName, kFake);
        QCOMPARE(whole.size(), X11Auth::acceptedPacketSize(cookies));
        // Every proper prefix, the empty one included, must be Incomplete and never refused early.
        for (qsizetype cut = 0; cut < whole.size(); ++cut) {
            QByteArray data = whole.left(cut);
            QCOMPARE(X11Auth::admit(&data, cookies).verdict, X11Auth::Verdict::Incomplete);
        }
        QByteArray data;
        X11Auth::Verdict verdict = X11Auth::Verdict::Incomplete;
        // With 48 bytes this takes ten calls, and the last adds only three bytes. Every call
        // before the last must still report Incomplete.
        for (qsizetype at = 0; at < whole.size(); at += 5) {
            QCOMPARE(verdict, X11Auth::Verdict::Incomplete);
            data += whole.mid(at, 5);
            verdict = X11Auth::admit(&data, cookies).verdict;
        }
        QCOMPARE(verdict, X11Auth::Verdict::Accepted);
        QCOMPARE(data, setup(order, kName, kReal));
    }

    void fakeCookies()
    {
        // Two calls for the same real cookie must give different fakes of its length, and an empty
        // real cookie gives an empty fake.
        const QByteArray a = X11Auth::fakeFor(kReal);
        const QByteArray b = X11Auth::fakeFor(kReal);
        QCOMPARE(a.size(), kReal.size());
        QVERIFY(a != kReal);
        QVERIFY(a != b);
        QVERIFY(X11Auth::fakeFor({}).isEmpty());
    }

    // Without both cookies of one length nothing passes.
    void noCookies()
    {
        QByteArray data = setup('l', kName, kFake);
        QCOMPARE(X11Auth::admit(&data, {}).verdict, X11Auth::Verdict::Refused);
        // Cookies of unequal length (16 and 8 bytes) are refused even though the setup carries the
        // matching fake.
        QCOMPARE(X11Auth::admit(&data, {kFake, kReal.left(8)}).verdict, X11Auth::Verdict::Refused);
    }
};

VELMO_TEST_MAIN(tst_X11Auth)
#include "tst_x11auth.moc"
