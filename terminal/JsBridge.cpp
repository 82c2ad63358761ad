#include "JsBridge.h"

#include "Logging.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cstring>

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
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(text, static_cast<qsizetype>(length)), &error);
    JS_FreeCString(ctx, text);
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
    if (JS_IsException(buffer)) {
        JS_FreeValue(ctx, JS_GetException(ctx));
        return nullptr;
    }
    size_t size = 0;
    const uint8_t *data = JS_GetArrayBuffer(ctx, &size, buffer);
    JS_FreeValue(ctx, buffer);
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
    if (JS_ToInt32(ctx, &count, argv[2])) {
        JS_FreeValue(ctx, JS_GetException(ctx));
        return JS_FALSE;
    }
    size_t countA = 0;
    size_t countB = 0;
    const quint32 *a = wordsOf(ctx, argv[0], &countA);
    const quint32 *b = wordsOf(ctx, argv[1], &countB);
    if (!a || !b || count < 0 || countA < size_t(count) || countB < size_t(count))
        return JS_FALSE;
    return JS_NewBool(ctx, std::memcmp(a, b, size_t(count) * sizeof(quint32)) == 0);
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
    JS_SetPropertyStr(context, object, "jsLog", JS_NewCFunction(context, jsLogNative, "jsLog", 1));
    JS_SetPropertyStr(context, object, "sendInput", JS_NewCFunction(context, sendInputNative, "sendInput", 1));
    JS_SetPropertyStr(context, object, "emitOutput", JS_NewCFunction(context, emitOutputNative, "emitOutput", 1));
    JS_SetPropertyStr(context, object, "sameWords", JS_NewCFunction(context, sameWordsNative, "sameWords", 3));
    JS_SetPropertyStr(context, object, "requestRepaint",
                      JS_NewCFunction(context, requestRepaintNative, "requestRepaint", 1));
    JS_SetPropertyStr(context, object, "onViewportChanged",
                      JS_NewCFunction(context, onViewportChangedNative, "onViewportChanged", 1));
    JSValue global = JS_GetGlobalObject(context);
    JS_SetPropertyStr(context, global, "terminalBridge", object);
    JS_FreeValue(context, global);
}

void JsBridge::jsLog(const QString &msg)
{
    qCDebug(webLog).noquote() << msg;
}

void JsBridge::sendInput(const QString &data)
{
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
    JSValue result = JS_Call(m_context, function, global, 0, nullptr);
    JS_FreeValue(m_context, function);
    JS_FreeValue(m_context, global);
    if (JS_IsException(result)) {
        // Left pending for the engine's own exception reporting.
        qCWarning(webLog) << "callString:" << funcName << "JS exception";
        return QString();
    }
    QString text;
    size_t length = 0;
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
