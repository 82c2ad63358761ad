#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QString>

struct JSRuntime;
struct JSContext;
class JsBridge;
class QTimer;

// One terminal tab's embedded JavaScript engine: a QuickJS runtime and context, host timers
// on the Qt event loop, a pump for promise jobs, evaluation and calls into global script
// functions. Owned by the tab's TerminalEmulator; created, used and destroyed on the emulator's
// thread only (QuickJS ties a runtime to the thread that made it).
// Any script exception during evaluation or a call makes the engine refuse all further work;
// one in a timer callback or promise job is logged and the engine goes on.
class QuickJSWrapper : public QObject
{
    Q_OBJECT

public:
    explicit QuickJSWrapper(QObject *parent = nullptr);
    ~QuickJSWrapper() override;

    // Must precede init(); the bridge is not owned.
    void registerJsBridge(JsBridge *bridge);
    bool init();
    bool isReady() const;
    void injectJsBridge();

    // `fileName` names the script in exception messages.
    bool eval(const QByteArray &source, const char *fileName = "<eval>");
    bool evalFile(const QString &path);
    // Runs a script compiled by JS_WriteObject (tools/velmo_jsc). False, with the engine as it
    // was, when the bytecode cannot be read; an exception while running it makes the engine
    // fatal, as in eval().
    bool evalBytecode(const QByteArray &bytecode);
    QJsonValue evalValue(const QString &source);
    QString evalString(const QByteArray &source);

    // Calls a global function by dotted path ("a.b.fn"), with one string argument or none.
    bool call(const QString &path, const QString &argument);
    bool call(const QString &path);

    void startJobPump(QObject *parent);
    void runJobs();
    void printException();
    void dumpException();
    void flushJobsBlocking();
    void runGC();

private:
    bool callFunction(const QString &path, const QString *argument);
    bool evalSource(const QByteArray &source, const char *fileName);
    // Logs the pending exception and refuses all further work from now on.
    void enterFatal();
    void discardJobPump();

    JSRuntime *m_runtime = nullptr;
    JSContext *m_context = nullptr;
    QPointer<JsBridge> m_bridge;
    bool m_ready = false;
    bool m_runningJobs = false;
    QPointer<QTimer> m_jobTimer;
    bool m_fatal = false;
    bool m_exceptionPrinted = false;
};
