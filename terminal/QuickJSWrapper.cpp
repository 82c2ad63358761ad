/*
 * Hosts one tab's QuickJS engine and the native functions its scripts see. A process-wide table
 * holds setTimeout records, each with a QTimer whose timeout calls back into the context that made
 * it, and a zero-interval QTimer drains promise jobs in batches. A console object replaces
 * quickjs-libc's and sends script output to the webLog category, with a per-thread budget on
 * warnings and errors, while jsValueToQJson turns script results into Qt JSON. init() must run
 * before injectJsBridge() and before any evaluation. An exception from eval, evalFile,
 * evalBytecode, evalValue or a call sets a fatal flag, and every later evaluation and call checks
 * that flag first.
 */
#include "QuickJSWrapper.h"

#include "BufferWriter.h"
#include "JsBridge.h"
#include "Logging.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <cstdio>

#include "quickjs-libc.h"
#include "quickjs.h"

namespace {

// One pending setTimeout of some tab's engine.
struct JSTimer
{
    QTimer *timer;
    JSContext *ctx;
    // A reference to the callback duplicated for this record and released through ctx, so ctx must
    // outlive the record; the wrapper's destructor frees its records before its context for this
    // reason.
    JSValue func;
};

// Timer ids are process-wide so that no two tabs ever share one; they are never reused. Each
// tab's engine runs on a thread of its own, so the table is shared under a mutex; a record and
// its QTimer are only ever used on the thread of the engine that made them.
QMutex g_timersMutex;
QHash<int, JSTimer *> g_timers;
// Starts at 1, only grows, and is read and bumped under g_timersMutex.
int g_timerId = 1;

// Removes the record for an id and returns it, or returns null when there is none; the caller then
// owns the record and must free it.
JSTimer *takeTimer(int id)
{
    QMutexLocker lock(&g_timersMutex);
    return g_timers.take(id);
}

// Frees a record whose QTimer is not currently emitting.
void releaseTimer(JSTimer *record)
{
    record->timer->stop();
    delete record->timer;
    JS_FreeValue(record->ctx, record->func);
    delete record;
}

// Declared ahead because describe() uses it; it also clears any exception that a failed conversion
// leaves pending.
QString takeString(JSContext *ctx, JSValueConst value, bool *ok = nullptr);

// How a value reads in a log line: errors with their stack, plain objects as JSON.
QString describe(JSContext *ctx, JSValueConst value)
{
    // An error's own string conversion gives its name and message, and a string stack is appended
    // on a new line. A throwing stack getter is swallowed, so no exception stays pending.
    if (JS_IsError(ctx, value)) {
        QString text = takeString(ctx, value);
        JSValue stack = JS_GetPropertyStr(ctx, value, "stack");
        if (JS_IsString(stack))
            text += QLatin1Char('\n') + takeString(ctx, stack).trimmed();
        else if (JS_IsException(stack))
            JS_FreeValue(ctx, JS_GetException(ctx));
        JS_FreeValue(ctx, stack);
        return text;
    }
    // Functions fall through to their string form. Other objects are stringified, and when
    // JSON.stringify throws, for a cyclic object for example, the exception is cleared and the
    // plain string form is used instead.
    if (JS_IsObject(value) && !JS_IsFunction(ctx, value)) {
        JSValue json = JS_JSONStringify(ctx, value, JS_UNDEFINED, JS_UNDEFINED);
        if (JS_IsString(json)) {
            const QString text = takeString(ctx, json);
            JS_FreeValue(ctx, json);
            return text;
        }
        if (JS_IsException(json))
            JS_FreeValue(ctx, JS_GetException(ctx));
        JS_FreeValue(ctx, json);
    }
    return takeString(ctx, value);
}

// Warnings and errors a script may log per second and thread; a binary file shown by `cat`
// makes the emulator report every malformed sequence, which must not flood the log.
constexpr int kScriptWarningsPerSecond = 20;

struct WarningBudget
{
    QElapsedTimer window;
    int used = 0;
    int dropped = 0;
};

// Counts log entries against a one-second window. Example: 25 warnings within one second log the
// first 20 and drop 5. The first call after the window ends reports the 5 that were left out, then
// starts a new window with that call counted.
bool takeWarningBudget()
{
    // Kept per thread, so no lock is needed.
    thread_local WarningBudget budget;
    if (!budget.window.isValid() || budget.window.elapsed() >= 1000) {
        if (budget.dropped > 0)
            qCWarning(webLog) << "[script]" << budget.dropped << "further script warnings left out";
        budget.window.start();
        budget.used = 0;
        budget.dropped = 0;
    }
    if (budget.used >= kScriptWarningsPerSecond) {
        ++budget.dropped;
        return false;
    }
    ++budget.used;
    return true;
}

enum ConsoleLevel { ConsoleDebug, ConsoleInfo, ConsoleWarning, ConsoleError };

// console.log/debug/trace are debug output, info is info, warn and error reach the log as
// warnings and errors.
JSValue jsConsole(JSContext *ctx, JSValueConst, int argc, JSValueConst *argv, int level)
{
    // The level arrives as the function-list magic. Debug and info are checked against the
    // category's enablement, so disabled output costs no argument conversion. Warnings and errors
    // draw on the budget instead, so they are counted even when dropped.
    const bool enabled = level == ConsoleDebug ? webLog().isDebugEnabled()
                         : level == ConsoleInfo ? webLog().isInfoEnabled()
                                                : takeWarningBudget();
    if (!enabled)
        return JS_UNDEFINED;
    QStringList parts;
    for (int i = 0; i < argc; ++i)
        parts << describe(ctx, argv[i]);
    const QString text = parts.join(QLatin1Char(' '));
    switch (level) {
    case ConsoleDebug:
        qCDebug(webLog).noquote() << "[script]" << text;
        break;
    case ConsoleInfo:
        qCInfo(webLog).noquote() << "[script]" << text;
        break;
    case ConsoleWarning:
        qCWarning(webLog).noquote() << "[script]" << text;
        break;
    default:
        qCCritical(webLog).noquote() << "[script]" << text;
        break;
    }
    return JS_UNDEFINED;
}

JSValue jsConsoleAssert(JSContext *ctx, JSValueConst self, int argc, JSValueConst *argv, int)
{
    // JS_ToBool returns -1 when its conversion throws, and that counts as a failed assertion here,
    // as does a call with no arguments.
    if (argc > 0 && JS_ToBool(ctx, argv[0]) > 0)
        return JS_UNDEFINED;
    // The message goes in front of the remaining arguments, so console.assert(false, 'x', 1) logs
    // "Assertion failed x 1" as an error, within the warning budget.
    JSValue message = JS_NewString(ctx, "Assertion failed");
    QVector<JSValueConst> rest{message};
    for (int i = 1; i < argc; ++i)
        rest << argv[i];
    jsConsole(ctx, self, int(rest.size()), rest.data(), ConsoleError);
    JS_FreeValue(ctx, message);
    return JS_UNDEFINED;
}

// Each entry carries its level as magic; dir is logged the same way as log.
const JSCFunctionListEntry kConsoleFunctions[] = {
    JS_CFUNC_MAGIC_DEF("log", 1, jsConsole, ConsoleDebug),
    JS_CFUNC_MAGIC_DEF("debug", 1, jsConsole, ConsoleDebug),
    JS_CFUNC_MAGIC_DEF("trace", 1, jsConsole, ConsoleDebug),
    JS_CFUNC_MAGIC_DEF("dir", 1, jsConsole, ConsoleDebug),
    JS_CFUNC_MAGIC_DEF("info", 1, jsConsole, ConsoleInfo),
    JS_CFUNC_MAGIC_DEF("warn", 1, jsConsole, ConsoleWarning),
    JS_CFUNC_MAGIC_DEF("error", 1, jsConsole, ConsoleError),
    JS_CFUNC_MAGIC_DEF("assert", 2, jsConsoleAssert, 0),
};

// Logs an exception a script callback threw; the engine goes on.
void logCallbackException(JSContext *ctx, const char *where)
{
    // Must run while the callback's exception is still pending; the exception is taken and freed,
    // so the next script call starts clean.
    JSValue exception = JS_GetException(ctx);
    if (takeWarningBudget())
        qCWarning(webLog).noquote() << "[script] exception in" << where << describe(ctx, exception);
    JS_FreeValue(ctx, exception);
}

void fireTimer(int id)
{
    // The record is taken out of the table first, so clearTimeout(id) inside the callback finds
    // nothing and cannot free the record or the QTimer that is now emitting.
    JSTimer *record = takeTimer(id);
    if (!record)
        return;
    // The callback runs with undefined as this and no arguments.
    JSValue result = JS_Call(record->ctx, record->func, JS_UNDEFINED, 0, nullptr);
    // A throwing callback is logged; the engine and its other timers go on.
    if (JS_IsException(result))
        logCallbackException(record->ctx, "a timer");
    else
        JS_FreeValue(record->ctx, result);
    JS_FreeValue(record->ctx, record->func);
    // We are inside this timer's own timeout signal.
    record->timer->deleteLater();
    delete record;
}

JSValue jsSetTimeout(JSContext *ctx, JSValueConst, int argc, JSValueConst *argv)
{
    // Without a callback and a delay nothing is scheduled and undefined is returned. Extra
    // arguments are ignored, so callbacks always get none.
    if (argc < 2 || !JS_IsFunction(ctx, argv[0]))
        return JS_UNDEFINED;
    int32_t delay = 0;
    // A delay whose conversion throws passes the exception on to the script.
    if (JS_ToInt32(ctx, &delay, argv[1]))
        return JS_EXCEPTION;

    // The QTimer has no parent and lives on the calling thread; the record holds its own reference
    // to the callback.
    auto *record = new JSTimer{new QTimer, ctx, JS_DupValue(ctx, argv[0])};
    int id = 0;
    {
        QMutexLocker lock(&g_timersMutex);
        id = g_timerId++;
        g_timers.insert(id, record);
    }
    record->timer->setSingleShot(true);
    // The timer is also the connection's context, so the lambda goes away with it. The direct
    // connection runs fireTimer on the timer's own thread.
    QObject::connect(record->timer, &QTimer::timeout, record->timer, [id] { fireTimer(id); },
                     Qt::DirectConnection);
    // A negative delay means "as soon as possible", as in browsers.
    record->timer->start(std::max(0, delay));
    return JS_NewInt32(ctx, id);
}

JSValue jsClearTimeout(JSContext *ctx, JSValueConst, int argc, JSValueConst *argv)
{
    // A call without an id, or with an id that names no timer, does nothing.
    if (argc < 1)
        return JS_UNDEFINED;
    int32_t id = 0;
    if (JS_ToInt32(ctx, &id, argv[0]))
        return JS_EXCEPTION;
    JSTimer *record = takeTimer(id);
    // Only this engine's own timers: another tab's id names nothing here.
    if (record && record->ctx != ctx) {
        QMutexLocker lock(&g_timersMutex);
        g_timers.insert(id, record);
        return JS_UNDEFINED;
    }
    // A record that reaches this point belongs to this context and is not inside its callback,
    // because fireTimer removes its record before calling.
    if (record)
        releaseTimer(record);
    return JS_UNDEFINED;
}

const JSCFunctionListEntry kTimerFunctions[] = {
    JS_CFUNC_DEF("setTimeout", 2, jsSetTimeout),
    JS_CFUNC_DEF("clearTimeout", 1, jsClearTimeout),
};

QString takeString(JSContext *ctx, JSValueConst value, bool *ok)
{
    size_t length = 0;
    // The length form keeps embedded NUL characters, which a plain C string would cut off.
    const char *text = JS_ToCStringLen(ctx, &length, value);
    if (ok)
        *ok = text != nullptr;
    // On failure the pending exception is cleared and a null QString is returned; ok tells this
    // apart from an empty string.
    if (!text) {
        JS_FreeValue(ctx, JS_GetException(ctx));
        return QString();
    }
    QString result = QString::fromUtf8(text, static_cast<qsizetype>(length));
    JS_FreeCString(ctx, text);
    return result;
}

// Nesting deeper than this is cut off so that a deep structure cannot exhaust the stack.
constexpr int kMaxJsonDepth = 128;

// path holds the identities of the objects now being converted, outermost first. It is pushed on
// entry to each object and popped on exit, so an object reached twice through siblings is
// converted twice, and only a true cycle becomes null.
QJsonValue jsValueToQJson(JSContext *ctx, JSValueConst value, QVector<void *> &path)
{
    if (JS_IsUndefined(value) || JS_IsNull(value))
        return QJsonValue(QJsonValue::Null);
    if (JS_IsBool(value))
        return QJsonValue(JS_ToBool(ctx, value) != 0);
    // Integers and floats alike become doubles.
    if (JS_IsNumber(value)) {
        double number = 0;
        JS_ToFloat64(ctx, &number, value);
        return QJsonValue(number);
    }
    if (JS_IsString(value))
        return QJsonValue(takeString(ctx, value));
    // Any other non-object, such as a symbol, becomes null.
    if (!JS_IsObject(value))
        return QJsonValue(QJsonValue::Null);

    // An object already being converted further up (a cycle) becomes null.
    void *identity = JS_VALUE_GET_PTR(value);
    // At most 128 objects may be open at once, and the next nested one becomes null.
    if (path.contains(identity) || path.size() >= kMaxJsonDepth)
        return QJsonValue(QJsonValue::Null);
    path.push_back(identity);

    QJsonValue result;
    if (JS_IsArray(ctx, value) == 1) {
        QJsonArray array;
        int32_t length = 0;
        // The length is read as a property. When it cannot be converted, the exception is cleared
        // and the array comes out empty.
        JSValue lengthValue = JS_GetPropertyStr(ctx, value, "length");
        if (JS_ToInt32(ctx, &length, lengthValue))
            JS_FreeValue(ctx, JS_GetException(ctx));
        JS_FreeValue(ctx, lengthValue);
        for (int32_t i = 0; i < length; ++i) {
            JSValue element = JS_GetPropertyUint32(ctx, value, static_cast<uint32_t>(i));
            // An element whose read throws becomes null in its place, which keeps the indices
            // aligned.
            if (JS_IsException(element)) {
                JS_FreeValue(ctx, JS_GetException(ctx));
                array.append(QJsonValue(QJsonValue::Null));
                continue;
            }
            array.append(jsValueToQJson(ctx, element, path));
            JS_FreeValue(ctx, element);
        }
        result = array;
    } else {
        QJsonObject object;
        JSPropertyEnum *properties = nullptr;
        uint32_t count = 0;
        // Only own enumerable string keys are read. A function also lands here and becomes an
        // object of such keys.
        if (JS_GetOwnPropertyNames(ctx, &properties, &count, value, JS_GPN_STRING_MASK | JS_GPN_ENUM_ONLY) == 0) {
            for (uint32_t i = 0; i < count; ++i) {
                const char *key = JS_AtomToCString(ctx, properties[i].atom);
                JSValue member = JS_GetProperty(ctx, value, properties[i].atom);
                if (JS_IsException(member)) {
                    JS_FreeValue(ctx, JS_GetException(ctx));
                    member = JS_NULL;
                }
                // A key that fails conversion is skipped, but its atom and value are still freed.
                if (key)
                    object.insert(QString::fromUtf8(key), jsValueToQJson(ctx, member, path));
                JS_FreeValue(ctx, member);
                JS_FreeCString(ctx, key);
                JS_FreeAtom(ctx, properties[i].atom);
            }
            js_free(ctx, properties);
        } else {
            JS_FreeValue(ctx, JS_GetException(ctx));
        }
        result = object;
    }
    // Popped on every path that pushed, so path keeps listing only the open objects.
    path.pop_back();
    return result;
}

} // namespace

QuickJSWrapper::QuickJSWrapper(QObject *parent)
    : QObject(parent)
{
}

// The order matters: timer records hold values of this context, so they are released first, and
// the context is freed before the runtime that owns it.
QuickJSWrapper::~QuickJSWrapper()
{
    // Cancel this engine's timers only; other tabs keep theirs.
    if (m_context) {
        // Records are gathered under the lock and released after it, so the lock is not held while
        // QTimers are deleted.
        QList<JSTimer *> own;
        {
            QMutexLocker lock(&g_timersMutex);
            for (auto it = g_timers.begin(); it != g_timers.end();) {
                if (it.value()->ctx == m_context) {
                    own.append(it.value());
                    it = g_timers.erase(it);
                } else {
                    ++it;
                }
            }
        }
        for (JSTimer *record : std::as_const(own))
            releaseTimer(record);
    }
    // Through the QPointer, the job pump is deleted only if it still exists.
    delete m_jobTimer.data();
    // The bridge is cleared only if it still points at this context; otherwise it is left as it
    // is.
    if (m_bridge && m_bridge->context() == m_context)
        m_bridge->setContext(nullptr);
    if (m_context)
        JS_FreeContext(m_context);
    if (m_runtime) {
        // The runtime opaque is set once injectJsBridge has installed the std handlers, and only
        // then are they freed.
        if (JS_GetRuntimeOpaque(m_runtime))
            js_std_free_handlers(m_runtime);
        JS_FreeRuntime(m_runtime);
    }
}

void QuickJSWrapper::registerJsBridge(JsBridge *bridge)
{
    m_bridge = bridge;
}

bool QuickJSWrapper::init()
{
    // A second call creates nothing and reports the outcome of the first call.
    if (m_runtime)
        return m_ready;
    m_runtime = JS_NewRuntime();
    if (!m_runtime) {
        qCWarning(webLog) << "QuickJS: Failed to create runtime";
        return false;
    }
    m_context = JS_NewContext(m_runtime);
    if (!m_context) {
        qCWarning(webLog) << "QuickJS: Failed to create context";
        // When the context fails, the runtime is freed too, so a later init() starts over.
        JS_FreeRuntime(m_runtime);
        m_runtime = nullptr;
        return false;
    }
    if (m_bridge)
        m_bridge->setContext(m_context);
    // Native functions of terminalBridge find their bridge through the context.
    JS_SetContextOpaque(m_context, m_bridge.data());
    m_ready = true;
    // The pump's timer is parented to this wrapper.
    startJobPump(this);
    return true;
}

bool QuickJSWrapper::isReady() const
{
    return m_ready && m_runtime && m_context;
}

void QuickJSWrapper::injectJsBridge()
{
    if (!m_context)
        return;
    // The standard helpers bring console.log, print, performance.now, scriptArgs, __loadScript.
    if (!JS_GetRuntimeOpaque(m_runtime))
        js_std_init_handlers(m_runtime);
    // Helpers are added to this context on every call, while handlers are installed once per
    // runtime.
    js_std_add_helpers(m_context, 0, nullptr);

    JSValue global = JS_GetGlobalObject(m_context);
    qCInfo(webLog) << "start JS_SetPropertyFunctionList";
    JS_SetPropertyFunctionList(m_context, global, kTimerFunctions,
                               static_cast<int>(sizeof(kTimerFunctions) / sizeof(kTimerFunctions[0])));
    qCInfo(webLog) << "start JS_FreeValue";
    // quickjs-libc's console has log only; the emulator also calls error, warn, info and debug.
    JSValue console = JS_NewObject(m_context);
    JS_SetPropertyFunctionList(m_context, console, kConsoleFunctions,
                               static_cast<int>(sizeof(kConsoleFunctions) / sizeof(kConsoleFunctions[0])));
    // JS_SetPropertyStr takes over console, so console is not freed here.
    JS_SetPropertyStr(m_context, global, "console", console);
    JS_FreeValue(m_context, global);
    JsBridge::installScriptObject(m_context);
    BufferWriter::install(m_context);
    qCInfo(webLog) << "jsBridge load success!";
}

bool QuickJSWrapper::eval(const QByteArray &source, const char *fileName)
{
    if (!m_context || m_fatal) {
        // Written straight to stderr, unlike the other refusals, which return false without a
        // message.
        std::fputs("QuickJS not initialized or fatal error!\n", stderr);
        std::fflush(stderr);
        return false;
    }
    return evalSource(source, fileName);
}

bool QuickJSWrapper::evalFile(const QString &path)
{
    if (!m_context || m_fatal)
        return false;
    QFile file(path);
    // Text mode turns CRLF line ends into LF before the script sees them.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCWarning(webLog) << "Failed to open JS file:" << path;
        return false;
    }
    const QByteArray source = file.readAll();
    // The file's path names the script in exception messages.
    return evalSource(source, path.toUtf8().constData());
}

bool QuickJSWrapper::evalBytecode(const QByteArray &bytecode)
{
    if (!m_context || m_fatal)
        return false;
    JSValue function = JS_ReadObject(m_context, reinterpret_cast<const uint8_t *>(bytecode.constData()),
                                     size_t(bytecode.size()), JS_READ_OBJ_BYTECODE);
    // Unreadable bytecode has its exception cleared and leaves the engine untouched.
    if (JS_IsException(function)) {
        JS_FreeValue(m_context, JS_GetException(m_context));
        return false;
    }
    // Takes the function over, whatever the outcome.
    JSValue result = JS_EvalFunction(m_context, function);
    // From here on the result is true; a throw while running shows only as the fatal state.
    if (JS_IsException(result)) {
        enterFatal();
        discardJobPump();
    } else {
        JS_FreeValue(m_context, result);
    }
    return true;
}

bool QuickJSWrapper::evalSource(const QByteArray &source, const char *fileName)
{
    // QByteArray data is always zero-terminated, as JS_Eval requires.
    JSValue result = JS_Eval(m_context, source.constData(), static_cast<size_t>(source.size()), fileName,
                             JS_EVAL_TYPE_GLOBAL);
    // A throwing script makes the engine fatal and removes the pump, so promise jobs it queued
    // never run.
    if (JS_IsException(result)) {
        enterFatal();
        discardJobPump();
        return false;
    }
    JS_FreeValue(m_context, result);
    return true;
}

QJsonValue QuickJSWrapper::evalValue(const QString &source)
{
    if (!m_context || m_fatal)
        return QJsonValue(QJsonValue::Null);
    const QByteArray code = source.toUtf8();
    JSValue result = JS_Eval(m_context, code.constData(), static_cast<size_t>(code.size()), "<eval>",
                             JS_EVAL_TYPE_GLOBAL);
    // A throw yields Null, the same value as a script that evaluates to null or undefined.
    if (JS_IsException(result)) {
        enterFatal();
        discardJobPump();
        return QJsonValue(QJsonValue::Null);
    }
    QVector<void *> path;
    const QJsonValue converted = jsValueToQJson(m_context, result, path);
    JS_FreeValue(m_context, result);
    return converted;
}

QString QuickJSWrapper::evalString(const QByteArray &source)
{
    if (!m_context || m_fatal)
        return QString();
    JSValue result = JS_Eval(m_context, source.constData(), static_cast<size_t>(source.size()), "<eval>",
                             JS_EVAL_TYPE_GLOBAL);
    // Unlike eval(), a throw here only logs (just the first one in the engine's life) and returns
    // a null QString; the engine stays usable.
    if (JS_IsException(result)) {
        printException();
        return QString();
    }
    // Any result goes through string conversion, so undefined gives "undefined".
    const QString text = takeString(m_context, result);
    JS_FreeValue(m_context, result);
    return text;
}

bool QuickJSWrapper::call(const QString &path, const QString &argument)
{
    return callFunction(path, &argument);
}

bool QuickJSWrapper::call(const QString &path)
{
    return callFunction(path, nullptr);
}

bool QuickJSWrapper::callFunction(const QString &path, const QString *argument)
{
    if (!m_context || m_fatal)
        return false;

    // Example: "a.b.fn" reads a, then a.b, then calls fn with a.b as this. A bare "fn" skips the
    // loop and calls it on the global object.
    const QStringList parts = path.split(QLatin1Char('.'));
    JSValue owner = JS_GetGlobalObject(m_context);
    for (int i = 0; i + 1 < parts.size(); ++i) {
        JSValue next = JS_GetPropertyStr(m_context, owner, parts.at(i).toUtf8().constData());
        JS_FreeValue(m_context, owner);
        // A throwing getter along the way makes the engine fatal.
        if (JS_IsException(next)) {
            enterFatal();
            return false;
        }
        owner = next;
    }

    JSValue function = JS_GetPropertyStr(m_context, owner, parts.last().toUtf8().constData());
    // Reading from an undefined step throws here and makes the engine fatal, as with "a.x.fn" when
    // a.x is missing.
    if (JS_IsException(function)) {
        JS_FreeValue(m_context, owner);
        enterFatal();
        return false;
    }
    // A missing or non-function last name only warns, and the engine stays usable.
    if (!JS_IsFunction(m_context, function)) {
        qCWarning(webLog).noquote() << "QuickJS target is NOT a function:" << path;
        JS_FreeValue(m_context, function);
        JS_FreeValue(m_context, owner);
        return false;
    }

    JSValue result;
    if (argument) {
        const QByteArray utf8 = argument->toUtf8();
        // Built from the UTF-8 length, so the string may contain NUL characters.
        JSValue text = JS_NewStringLen(m_context, utf8.constData(), static_cast<size_t>(utf8.size()));
        result = JS_Call(m_context, function, owner, 1, &text);
        JS_FreeValue(m_context, text);
    } else {
        result = JS_Call(m_context, function, owner, 0, nullptr);
    }
    JS_FreeValue(m_context, function);
    JS_FreeValue(m_context, owner);
    if (JS_IsException(result)) {
        // The pump notices the fatal state at its next tick and stops itself.
        enterFatal();
        return false;
    }
    JS_FreeValue(m_context, result);
    return true;
}

void QuickJSWrapper::startJobPump(QObject *parent)
{
    // Once the engine is fatal, the pump is never started again.
    if (m_fatal)
        return;
    // Created once with interval 0, so while active it fires on each pass of the event loop.
    if (!m_jobTimer) {
        m_jobTimer = new QTimer(parent);
        m_jobTimer->setInterval(0);
        connect(m_jobTimer, &QTimer::timeout, this, &QuickJSWrapper::runJobs);
    }
    if (!m_jobTimer->isActive())
        m_jobTimer->start();
}

void QuickJSWrapper::runJobs()
{
    // A pump that outlives readiness or reaches the fatal state stops itself instead of running
    // jobs.
    if (!m_ready || !m_runtime || m_fatal) {
        if (m_jobTimer && m_jobTimer->isActive())
            m_jobTimer->stop();
        return;
    }
    // A tick that arrives while jobs are running, through a nested event loop, does nothing.
    if (m_runningJobs)
        return;
    m_runningJobs = true;
    // At most 100 jobs run per tick, so timers and other events get their turn between batches. A
    // negative status is a job that threw, which is logged while the engine goes on; 0 means the
    // queue is empty.
    for (int i = 0; i < 100; ++i) {
        JSContext *jobContext = nullptr;
        const int status = JS_ExecutePendingJob(m_runtime, &jobContext);
        if (status < 0 && jobContext)
            logCallbackException(jobContext, "a promise job");
        if (status <= 0)
            break;
    }
    m_runningJobs = false;
    // Stopped once nothing is pending; startJobPump() starts it again.
    if (!JS_IsJobPending(m_runtime) && m_jobTimer)
        m_jobTimer->stop();
}

void QuickJSWrapper::printException()
{
    if (!m_context)
        return;
    JSValue exception = JS_GetException(m_context);
    // Only the first exception of the engine's life is worth reading; later ones follow from it.
    if (!m_exceptionPrinted) {
        m_exceptionPrinted = true;
        bool ok = false;
        const QString text = takeString(m_context, exception, &ok);
        qCWarning(webLog).noquote() << "[QuickJS Fatal]" << (ok ? text : QStringLiteral("<no message>"));
    }
    JS_FreeValue(m_context, exception);
}

void QuickJSWrapper::dumpException()
{
    if (!m_context)
        return;
    // Unlike printException, this logs the message and stack every time, at critical level, and
    // does not make the engine fatal.
    JSValue exception = JS_GetException(m_context);
    JSValue message = JS_GetPropertyStr(m_context, exception, "message");
    JSValue stack = JS_GetPropertyStr(m_context, exception, "stack");
    const QString messageText = JS_IsString(message) ? takeString(m_context, message) : QString();
    qCCritical(webLog).noquote() << "[QuickJS Exception]"
                                 << (messageText.isEmpty() ? QStringLiteral("(no message)") : messageText);
    if (JS_IsString(stack))
        qCCritical(webLog).noquote() << takeString(m_context, stack);
    // Reading a property of a non-object leaves an exception behind.
    if (JS_IsException(message) || JS_IsException(stack))
        JS_FreeValue(m_context, JS_GetException(m_context));
    JS_FreeValue(m_context, stack);
    JS_FreeValue(m_context, message);
    JS_FreeValue(m_context, exception);
}

void QuickJSWrapper::flushJobsBlocking()
{
    if (!m_runtime || m_fatal)
        return;
    // Runs up to 1000 jobs at once, without the event loop and without the m_runningJobs guard; a
    // throwing job is logged as in runJobs.
    for (int i = 0; i < 1000; ++i) {
        JSContext *jobContext = nullptr;
        const int status = JS_ExecutePendingJob(m_runtime, &jobContext);
        if (status < 0 && jobContext)
            logCallbackException(jobContext, "a promise job");
        if (status <= 0)
            break;
    }
}

void QuickJSWrapper::runGC()
{
    if (m_runtime)
        JS_RunGC(m_runtime);
}

void QuickJSWrapper::enterFatal()
{
    // The exception is logged and cleared before the flag is set.
    printException();
    m_fatal = true;
}

void QuickJSWrapper::discardJobPump()
{
    if (!m_jobTimer)
        return;
    m_jobTimer->stop();
    // Deletion waits for the event loop; clearing the pointer means later checks see no pump.
    m_jobTimer->deleteLater();
    m_jobTimer = nullptr;
}
