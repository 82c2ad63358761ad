// The connection setup an X11 client on the server sends through a forwarded channel, checked
// as it arrives: in one piece and cut at a point the input chooses, the verdict must agree, and
// only the fake cookie may ever be let through (as the real one).
#include "X11Auth.h"

#include <cstdint>
#include <cstdlib>

namespace {

const X11Auth::Cookies &cookies()
{
    static const X11Auth::Cookies pair{QByteArray::fromHex("00112233445566778899aabbccddeeff"),
                                       QByteArray::fromHex("f0e1d2c3b4a5968778695a4b3c2d1e0f")};
    return pair;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray input(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    QByteArray whole = input;
    const X11Auth::Result once = X11Auth::admit(&whole, cookies());

    // The first byte says where the first piece ends.
    const qsizetype cut = data[0] % (input.size() + 1);
    QByteArray piecewise = input.left(cut);
    X11Auth::Result early = X11Auth::admit(&piecewise, cookies());
    if (early.verdict == X11Auth::Verdict::Incomplete) {
        piecewise = input;
        early = X11Auth::admit(&piecewise, cookies());
    } else if (early.verdict == X11Auth::Verdict::Accepted) {
        piecewise += input.mid(cut);
    }
    if (early.verdict != once.verdict || (once.verdict == X11Auth::Verdict::Accepted && piecewise != whole))
        std::abort();
    // Accepted: only the cookie changed, from the fake to the real one.
    constexpr qsizetype cookieAt = 12 + 20;
    if (once.verdict == X11Auth::Verdict::Accepted
        && (input.mid(cookieAt, 16) != cookies().fake || whole.mid(cookieAt, 16) != cookies().real
            || whole.left(cookieAt) != input.left(cookieAt) || whole.mid(cookieAt + 16) != input.mid(cookieAt + 16)))
        std::abort();
    if (once.verdict != X11Auth::Verdict::Accepted && whole != input)
        std::abort();
    return 0;
}
