#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

struct JSContext;
class TerminalWidget;

// A tab's meeting point between native code and its terminal scripts. The native functions of
// the script object `terminalBridge` report through this object's signals; above all the
// renderer's change messages arrive as deltaReceived / flushReceived. Created by the tab's
// TerminalEmulator beside its engine, on the emulator's thread, where its signals are emitted.
class JsBridge : public QObject
{
    Q_OBJECT

public:
    explicit JsBridge(QObject *parent = nullptr);
    ~JsBridge() override;

    void setOwner(TerminalWidget *owner);
    TerminalWidget *owner() const;

    // Called by QuickJSWrapper::init() (and with null when the engine goes away).
    void setContext(JSContext *context);
    JSContext *context() const;

    // Installs the global script object `terminalBridge` in a context; its functions find the
    // bridge through the context's opaque value.
    static void installScriptObject(JSContext *context);

    Q_INVOKABLE void jsLog(const QString &msg);

signals:
    void inputFromJs(const QByteArray &data);
    void outputToJs(const QString &data);
    void JSReady();
    void ptyResizeRequested(int cols, int rows);
    void jsLogReceived(const QString &msg);
    void terminalReady();
    void outputFromJs(const QString &screen);
    void requestRepaintSignal();
    int onViewportChangedSignal(int viewportY);
    void deltaReceived(const QJsonObject &delta);
    void flushReceived(const QJsonObject &flush);
    void sshReady();

public slots:
    void sendInput(const QString &data);
    void jsReady();
    void resizePty(int cols, int rows);
    void onTerminalReady();
    QString callString(const QString &funcName);
    void emitOutput(const QString &screen);
    void requestRepaint();
    void onViewportChanged(int viewportY);

private:
    TerminalWidget *m_owner = nullptr;
    JSContext *m_context = nullptr;
};
