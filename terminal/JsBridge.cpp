/*
 * Connects the terminal's QuickJS scripts to Qt. installScriptObject adds a global terminalBridge
 * object whose native functions find their JsBridge through the context's opaque pointer. They
 * turn script calls into the bridge's signals for input, change messages, repaint and viewport
 * moves, or do per-cell work on the emulator's 32-bit typed arrays in C++. The bridge's own
 * methods emit the same signals from C++, and callString calls a global script function through
 * the context given to setContext. The destructor clears the opaque pointer, so natives called
 * afterwards find no bridge and return undefined.
 */
#include "JsBridge.h"

#include "Logging.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <cstring>
#include <string>

#include "quickjs.h"

namespace {

JsBridge *bridgeOf(JSContext *ctx)
{
    return static_cast<JsBridge *>(JS_GetContextOpaque(ctx));
}

JSValue jsLogNative(JSContext *ctx, JSValueConst, int argc, JSValueConst *argv)
{
    JsBridge *bridge = bridgeOf(ctx);
    // Script logging is debug output; skip the conversion when nobody would see it.
    if (argc < 1 || !bridge || !webLog().isDebugEnabled())
        return JS_UNDEFINED;
    size_t length = 0;
    const char *text = JS_ToCStringLen(ctx, &length, argv[0]);
    // A failed conversion, such as a throwing toString, leaves the engine's exception pending, and
    // JS_EXCEPTION hands it back to the script.
    if (!text)
        return JS_EXCEPTION;
    bridge->jsLog(QString::fromUtf8(text, static_cast<qsizetype>(length)));
    JS_FreeCString(ctx, text);
    return JS_UNDEFINED;
}

JSValue sendInputNative(JSContext *ctx, JSValueConst, int argc, JSValueConst *argv)
{
    JsBridge *bridge = bridgeOf(ctx);
    if (argc < 1 || !bridge)
        return JS_UNDEFINED;
    size_t length = 0;
    const char *text = JS_ToCStringLen(ctx, &length, argv[0]);
    if (!text)
        return JS_EXCEPTION;
    // The bytes are copied before the C string is freed, so the signal carries data that outlives
    // this call; it is the string's UTF-8 form.
    const QByteArray bytes(text, static_cast<qsizetype>(length));
    JS_FreeCString(ctx, text);
    emit bridge->inputFromJs(bytes);
    return JS_UNDEFINED;
}

JSValue emitOutputNative(JSContext *ctx, JSValueConst, int argc, JSValueConst *argv)
{
    JsBridge *bridge = bridgeOf(ctx);
    if (argc < 1 || !bridge)
        return JS_UNDEFINED;
    size_t length = 0;
    const char *text = JS_ToCStringLen(ctx, &length, argv[0]);
    if (!text)
        return JS_EXCEPTION;
    QJsonParseError error;
    // fromRawData does not copy, so the C string may be freed only after parsing; the parsed
    // document holds its own data.
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(text, static_cast<qsizetype>(length)), &error);
    JS_FreeCString(ctx, text);
    // Text that is not a JSON object, or an object whose type is neither delta nor flush, is
    // dropped without telling the script.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return JS_UNDEFINED;

    const QJsonObject message = document.object();
    const QString type = message.value(QLatin1String("type")).toString();
    if (type == QLatin1String("delta"))
        emit bridge->deltaReceived(message);
    else if (type == QLatin1String("flush"))
        emit bridge->flushReceived(message);
    return JS_UNDEFINED;
}

// The 32-bit words of a typed array, or null for anything else.
const quint32 *wordsOf(JSContext *ctx, JSValueConst value, size_t *count)
{
    size_t offset = 0;
    size_t length = 0;
    size_t elementSize = 0;
    JSValue buffer = JS_GetTypedArrayBuffer(ctx, value, &offset, &length, &elementSize);
    // JS_GetTypedArrayBuffer throws for anything that is not a typed array. The exception is
    // cleared so that callers can answer false or throw their own error.
    if (JS_IsException(buffer)) {
        JS_FreeValue(ctx, JS_GetException(ctx));
        return nullptr;
    }
    size_t size = 0;
    const uint8_t *data = JS_GetArrayBuffer(ctx, &size, buffer);
    JS_FreeValue(ctx, buffer);
    // Only 4-byte elements are accepted, so a Uint8Array over the same bytes gives null. length is
    // in bytes, so a 12-byte view yields 3 words.
    if (!data || elementSize != sizeof(quint32) || offset + length > size) {
        JS_FreeValue(ctx, JS_GetException(ctx)); // a detached buffer leaves one
        return nullptr;
    }
    *count = length / sizeof(quint32);
    return reinterpret_cast<const quint32 *>(data + offset);
}

// sameWords(a, b, count): whether two 32-bit typed arrays both hold at least `count` words and
// agree in the first `count`. The renderer compares every screen row with what it last sent;
// word by word in script that costs most of a small change's frame.
JSValue sameWordsNative(JSContext *ctx, JSValueConst, int argc, JSValueConst *argv)
{
    if (argc < 3)
        return JS_FALSE;
    int32_t count = 0;
    // Every argument error gives false rather than an exception, so the caller simply sees the
    // rows as different.
    if (JS_ToInt32(ctx, &count, argv[2])) {
        JS_FreeValue(ctx, JS_GetException(ctx));
        return JS_FALSE;
    }
    size_t countA = 0;
    size_t countB = 0;
    const quint32 *a = wordsOf(ctx, argv[0], &countA);
    const quint32 *b = wordsOf(ctx, argv[1], &countB);
    // A negative count, or one longer than either array, gives false. A count of 0 gives true for
    // any two valid arrays.
    if (!a || !b || count < 0 || countA < size_t(count) || countB < size_t(count))
        return JS_FALSE;
    return JS_NewBool(ctx, std::memcmp(a, b, size_t(count) * sizeof(quint32)) == 0);
}

// The cell layout of the emulator's lines and the markers of the change message, as the
// renderer (terminal-render.js) describes them.
namespace Cells {
// Each cell is three words. The first is content, with the code point in kCodeMask, the kCombined
// flag and the width from bit 22 up; the second is the foreground; the third is the background,
// with flag bits above kBgMask.
constexpr quint32 kCodeMask = 0x1fffff;
constexpr quint32 kCombined = 0x200000;
constexpr int kWidthShift = 22;
constexpr quint32 kEmptyCell = 1u << kWidthShift;
constexpr quint32 kBgMask = 0x0fffffff;
constexpr quint32 kHasExtended = 0x10000000;
constexpr quint32 kOverline = 0x40000000;
constexpr int kUnderlineStyleShift = 28;
constexpr quint32 kSentOverline = 0x80000000;
constexpr char16_t kEmpty = 0xfdd0;
constexpr char16_t kContinuation = 0xfdd1;
constexpr char16_t kClusterOpen = 0xfdd2;
constexpr char16_t kClusterClose = 0xfdd3;
constexpr char16_t kZeroWidth = 0xfdd4;
constexpr char16_t kReplacement = 0xfffd;

// The range covers kEmpty through kZeroWidth, so those five markers must stay consecutive.
bool isMarker(quint32 code)
{
    return code >= kEmpty && code <= kZeroWidth;
}

void appendUtf8(std::string &out, quint32 cp)
{
    if (cp >= 0xd800 && cp <= 0xdfff)
        cp = kReplacement; // a lone surrogate has no UTF-8 form
    // For example, U+00E9 takes the two-byte branch and gives C3 A9, and kEmpty takes the
    // three-byte branch and gives EF B7 90, the bytes encodeLine watches for in clusters.
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xc0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        out += char(0xe0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3f));
        out += char(0x80 | (cp & 0x3f));
    } else {
        out += char(0xf0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3f));
        out += char(0x80 | ((cp >> 6) & 0x3f));
        out += char(0x80 | (cp & 0x3f));
    }
}
} // namespace Cells

// encodeLine(data, count, combined, extendedAttrs): the runs of a line's first `count` cells for
// the change message, as a flat list [fg, bg, text, ...] (see terminal-render.js): trailing blank
// cells in default colours left out, bg carrying the underline style and overline, and the text
// with markers for empty cells, wide characters' second halves, clusters and zero-width
// characters. Run cell by cell in script it cost most of a flooding screen's frame.
JSValue encodeLineNative(JSContext *ctx, JSValueConst, int argc, JSValueConst *argv)
{
    using namespace Cells;
    int32_t count = 0;
    size_t words = 0;
    const quint32 *data = argc >= 4 ? wordsOf(ctx, argv[0], &words) : nullptr;
    // Unlike the helpers below, a bad argument or a count beyond the array's cells throws. Each
    // cell takes 3 words, so count 80 needs at least 240 words.
    if (!data || JS_ToInt32(ctx, &count, argv[1]) || count < 0 || size_t(count) * 3 > words)
        return JS_ThrowTypeError(ctx, "encodeLine(data, count, combined, extendedAttrs)");
    JSValueConst combined = argv[2];
    JSValueConst extendedAttrs = argv[3];
    // The background sent keeps the kBgMask bits, puts the low 3 bits of the extended entry's
    // underlineStyle at bit 28, and moves overline to bit 31. For example, style 3 adds
    // 0x30000000. A missing entry adds nothing, and a non-numeric style counts as 0.
    const auto bgWord = [&](int c) -> quint32 {
        const quint32 raw = data[c * 3 + 2];
        quint32 word = raw & kBgMask;
        if (raw & kHasExtended) {
            JSValue extended = JS_GetPropertyUint32(ctx, extendedAttrs, uint32_t(c));
            if (JS_ToBool(ctx, extended) > 0) {
                JSValue style = JS_GetPropertyStr(ctx, extended, "underlineStyle");
                int32_t value = 0;
                if (JS_ToInt32(ctx, &value, style))
                    JS_FreeValue(ctx, JS_GetException(ctx));
                JS_FreeValue(ctx, style);
                word |= quint32(value & 7) << kUnderlineStyleShift;
            }
            JS_FreeValue(ctx, extended);
        }
        if (raw & kOverline)
            word |= kSentOverline;
        return word;
    };
    int end = count;
    // Trailing cells are trimmed when they are empty (width 1, no code), have foreground 0 and
    // have an encoded background of 0. With count 5 and cells 3 and 4 blank, end becomes 3; a
    // fully blank line yields an empty array.
    while (end > 0) {
        const int i = (end - 1) * 3;
        if (data[i] != kEmptyCell || data[i + 1] != 0 || bgWord(end - 1) != 0)
            break;
        --end;
    }
    JSValue runs = JS_NewArray(ctx);
    uint32_t index = 0;
    std::string text;
    quint32 fg = 0;
    quint32 bg = 0;
    const auto pushRun = [&] {
        JS_SetPropertyUint32(ctx, runs, index++, JS_NewUint32(ctx, fg));
        JS_SetPropertyUint32(ctx, runs, index++, JS_NewUint32(ctx, bg));
        JS_SetPropertyUint32(ctx, runs, index++, JS_NewStringLen(ctx, text.data(), text.size()));
        text.clear();
    };
    for (int c = 0; c < end; ++c) {
        const quint32 content = data[c * 3];
        const quint32 cellFg = data[c * 3 + 1];
        const quint32 cellBg = bgWord(c);
        // A run starts at column 0 and again whenever fg or the encoded bg changes. For example,
        // foregrounds A, A, B give [A, bg, two cells' text, B, bg, one cell's text].
        if (c == 0 || cellFg != fg || cellBg != bg) {
            if (c > 0)
                pushRun();
            fg = cellFg;
            bg = cellBg;
        }
        // Width 0 with neither code nor cluster is the second half of a wide character. Width 0
        // with content gets kZeroWidth in front of its text.
        const quint32 width = content >> kWidthShift;
        if (width == 0 && (content & (kCombined | kCodeMask)))
            appendUtf8(text, kZeroWidth); // a zero-width character the emulator placed in a cell of its own
        if (content & kCombined) {
            JSValue chars = JS_GetPropertyUint32(ctx, combined, uint32_t(c));
            size_t length = 0;
            // A combined cell whose entry is not a string still gets the open and close markers,
            // with nothing between them.
            const char *utf8 = JS_IsString(chars) ? JS_ToCStringLen(ctx, &length, chars) : nullptr;
            appendUtf8(text, kClusterOpen);
            for (size_t k = 0; k < length; ++k) {
                // A marker (EF B7 90 to EF B7 94; 0xEF only ever leads a character) from the
                // server is shown as the replacement character.
                const auto byte = [&](size_t at) { return uint8_t(utf8[at]); };
                if (k + 2 < length && byte(k) == 0xef && byte(k + 1) == 0xb7 && byte(k + 2) >= 0x90
                    && byte(k + 2) <= 0x94) {
                    appendUtf8(text, kReplacement);
                    k += 2;
                } else {
                    text += utf8[k];
                }
            }
            if (utf8)
                JS_FreeCString(ctx, utf8);
            JS_FreeValue(ctx, chars);
            appendUtf8(text, kClusterClose);
        } else if (width == 0 && (content & kCodeMask) == 0) {
            appendUtf8(text, kContinuation);
        } else {
            const quint32 cp = content & kCodeMask;
            // Code 0, a cell never written, becomes kEmpty. A code point equal to a marker is sent
            // as the replacement character, so the renderer cannot mistake it for one.
            appendUtf8(text, cp == 0 ? quint32(kEmpty) : isMarker(cp) ? quint32(kReplacement) : cp);
        }
    }
    // The loop pushes a run only when the next one begins, so the last run is pushed here.
    if (end > 0)
        pushRun();
    return runs;
}

// A line's cell words and how many of its first (count) cells they hold, from (data, count).
const quint32 *cellsOf(JSContext *ctx, int argc, JSValueConst *argv, size_t *cells)
{
    int32_t count = 0;
    size_t words = 0;
    const quint32 *data = argc >= 2 ? wordsOf(ctx, argv[0], &words) : nullptr;
    if (!data || JS_ToInt32(ctx, &count, argv[1]))
        return nullptr;
    *cells = std::min(size_t(std::max(count, 0)), words / 3);
    return data;
}

// hasExtended(data, count): whether any of a line's first `count` cells has extended attributes
// (underline styles, links).
JSValue hasExtendedNative(JSContext *ctx, JSValueConst, int argc, JSValueConst *argv)
{
    size_t cells = 0;
    const quint32 *data = cellsOf(ctx, argc, argv, &cells);
    if (!data)
        return JS_ThrowTypeError(ctx, "hasExtended(data, count)");
    for (size_t c = 0; c < cells; ++c) {
        if (data[c * 3 + 2] & Cells::kHasExtended)
            return JS_TRUE;
    }
    return JS_FALSE;
}

// combinedCells(data, count): the columns among a line's first `count` cells that hold several
// code points.
JSValue combinedCellsNative(JSContext *ctx, JSValueConst, int argc, JSValueConst *argv)
{
    size_t cells = 0;
    const quint32 *data = cellsOf(ctx, argc, argv, &cells);
    if (!data)
        return JS_ThrowTypeError(ctx, "combinedCells(data, count)");
    JSValue columns = JS_NewArray(ctx);
    uint32_t index = 0;
    for (size_t c = 0; c < cells; ++c) {
        if (data[c * 3] & Cells::kCombined)
            JS_SetPropertyUint32(ctx, columns, index++, JS_NewInt32(ctx, int32_t(c)));
    }
    return columns;
}

JSValue requestRepaintNative(JSContext *ctx, JSValueConst, int, JSValueConst *)
{
    if (JsBridge *bridge = bridgeOf(ctx))
        emit bridge->requestRepaintSignal();
    return JS_UNDEFINED;
}

JSValue onViewportChangedNative(JSContext *ctx, JSValueConst, int argc, JSValueConst *argv)
{
    JsBridge *bridge = bridgeOf(ctx);
    if (argc < 1 || !bridge)
        return JS_UNDEFINED;
    int32_t viewportY = 0;
    // An argument that cannot be converted falls back to 0 with its exception cleared, so the
    // signal is still emitted.
    if (JS_ToInt32(ctx, &viewportY, argv[0])) {
        JS_FreeValue(ctx, JS_GetException(ctx));
        viewportY = 0;
    }
    emit bridge->onViewportChangedSignal(viewportY);
    return JS_UNDEFINED;
}

} // namespace

JsBridge::JsBridge(QObject *parent)
    : QObject(parent)
{
    qCInfo(webLog) << "JsBridge this =" << static_cast<const void *>(this) << "m_context ="
                   << static_cast<const void *>(m_context);
}

JsBridge::~JsBridge()
{
    // Scripts that still run must not reach a bridge that is gone.
    if (m_context && JS_GetContextOpaque(m_context) == this)
        JS_SetContextOpaque(m_context, nullptr);
}

void JsBridge::setOwner(TerminalWidget *owner)
{
    m_owner = owner;
}

TerminalWidget *JsBridge::owner() const
{
    return m_owner;
}

void JsBridge::setContext(JSContext *context)
{
    // Only stores the pointer and does not set the opaque pointer the natives read. The destructor
    // clears that pointer only if it still points to this bridge.
    m_context = context;
}

JSContext *JsBridge::context() const
{
    return m_context;
}

void JsBridge::installScriptObject(JSContext *context)
{
    JSValue object = JS_NewObject(context);
    qCInfo(webLog) << "js_send_input pointer:" << reinterpret_cast<const void *>(&sendInputNative);
    qCInfo(webLog) << "js_emit_output pointer:" << reinterpret_cast<const void *>(&emitOutputNative);
    // The numbers are the functions' declared lengths as scripts see them.
    JS_SetPropertyStr(context, object, "jsLog", JS_NewCFunction(context, jsLogNative, "jsLog", 1));
    JS_SetPropertyStr(context, object, "sendInput", JS_NewCFunction(context, sendInputNative, "sendInput", 1));
    JS_SetPropertyStr(context, object, "emitOutput", JS_NewCFunction(context, emitOutputNative, "emitOutput", 1));
    JS_SetPropertyStr(context, object, "sameWords", JS_NewCFunction(context, sameWordsNative, "sameWords", 3));
    JS_SetPropertyStr(context, object, "encodeLine", JS_NewCFunction(context, encodeLineNative, "encodeLine", 4));
    JS_SetPropertyStr(context, object, "hasExtended", JS_NewCFunction(context, hasExtendedNative, "hasExtended", 2));
    JS_SetPropertyStr(context, object, "combinedCells",
                      JS_NewCFunction(context, combinedCellsNative, "combinedCells", 2));
    JS_SetPropertyStr(context, object, "requestRepaint",
                      JS_NewCFunction(context, requestRepaintNative, "requestRepaint", 1));
    JS_SetPropertyStr(context, object, "onViewportChanged",
                      JS_NewCFunction(context, onViewportChangedNative, "onViewportChanged", 1));
    JSValue global = JS_GetGlobalObject(context);
    // JS_SetPropertyStr takes ownership of object, so only global is freed here. Installing again
    // replaces the earlier terminalBridge.
    JS_SetPropertyStr(context, global, "terminalBridge", object);
    JS_FreeValue(context, global);
}

void JsBridge::jsLog(const QString &msg)
{
    qCDebug(webLog).noquote() << msg;
}

void JsBridge::sendInput(const QString &data)
{
    // The same signal the script's sendInput emits, with the text encoded as UTF-8.
    emit inputFromJs(data.toUtf8());
}

void JsBridge::jsReady()
{
    emit JSReady();
}

void JsBridge::resizePty(int cols, int rows)
{
    emit ptyResizeRequested(cols, rows);
}

void JsBridge::onTerminalReady()
{
    emit terminalReady();
}

QString JsBridge::callString(const QString &funcName)
{
    if (!m_context) {
        qCWarning(webLog) << "callString: JSContext is null";
        return QString();
    }
    JSValue global = JS_GetGlobalObject(m_context);
    JSValue function = JS_GetPropertyStr(m_context, global, funcName.toUtf8().constData());
    if (!JS_IsFunction(m_context, function)) {
        qCWarning(webLog) << "callString:" << funcName << "is not a function";
        JS_FreeValue(m_context, function);
        JS_FreeValue(m_context, global);
        return QString();
    }
    // The function runs with the global object as this and no arguments.
    JSValue result = JS_Call(m_context, function, global, 0, nullptr);
    JS_FreeValue(m_context, function);
    JS_FreeValue(m_context, global);
    // A missing context, a non-function and an exception all return an empty QString, the same as
    // a script that returns an empty string.
    if (JS_IsException(result)) {
        // Left pending for the engine's own exception reporting.
        qCWarning(webLog) << "callString:" << funcName << "JS exception";
        return QString();
    }
    QString text;
    size_t length = 0;
    // A result that cannot be turned into a string also gives an empty QString, with its exception
    // cleared.
    if (const char *chars = JS_ToCStringLen(m_context, &length, result)) {
        text = QString::fromUtf8(chars, static_cast<qsizetype>(length));
        JS_FreeCString(m_context, chars);
    } else {
        JS_FreeValue(m_context, JS_GetException(m_context));
    }
    JS_FreeValue(m_context, result);
    return text;
}

void JsBridge::emitOutput(const QString &screen)
{
    emit outputFromJs(screen);
}

void JsBridge::requestRepaint()
{
    emit requestRepaintSignal();
}

void JsBridge::onViewportChanged(int viewportY)
{
    emit onViewportChangedSignal(viewportY);
}
