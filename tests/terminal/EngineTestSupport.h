#pragma once

#include "JsBridge.h"
#include "QuickJSWrapper.h"
#include "TerminalEmulator.h"
#include "TerminalScripts.h"
#include "TerminalWidget.h"

#include <QFile>
#include <QMutex>
#include <QSemaphore>
#include <QStringList>
#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

// Collects every log message while it lives; warnings and worse still reach the terminal.
class LogCapture
{
public:
    LogCapture()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }

    // Messages of at least the given level that contain the text.
    int count(const QString &text, QtMsgType level = QtWarningMsg) const
    {
        QMutexLocker lock(&m_mutex);
        int n = 0;
        for (const auto &entry : m_entries) {
            if (atLeast(entry.first, level) && entry.second.contains(text))
                ++n;
        }
        return n;
    }
    QStringList messages(QtMsgType level) const
    {
        QMutexLocker lock(&m_mutex);
        QStringList result;
        for (const auto &entry : m_entries) {
            if (atLeast(entry.first, level))
                result << entry.second;
        }
        return result;
    }

private:
    static bool atLeast(QtMsgType type, QtMsgType level)
    {
        // QtInfoMsg has the highest enum value but ranks between debug and warning.
        auto rank = [](QtMsgType t) { return t == QtInfoMsg ? 1 : t == QtDebugMsg ? 0 : int(t) + 1; };
        return rank(type) >= rank(level);
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (s_current) {
            // Engines log from their own threads.
            QMutexLocker lock(&s_current->m_mutex);
            s_current->m_entries.append({type, message});
            if (type != QtDebugMsg && type != QtInfoMsg && s_current->m_previous)
                s_current->m_previous(type, context, message);
        }
    }

    static inline LogCapture *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QList<QPair<QtMsgType, QString>> m_entries;
};

// Redirects the process's standard error into a temporary file while it lives.
class StderrCapture
{
public:
    StderrCapture()
    {
        QVERIFY(m_file.open());
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StderrCapture() { restore(); }

    QString text()
    {
        restore();
        QFile reader(m_file.fileName());
        reader.open(QIODevice::ReadOnly);
        return QString::fromUtf8(reader.readAll());
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    QTemporaryFile m_file;
    int m_saved = -1;
};

// One tab's engine as a terminal widget prepares it: bridge, wrapper, emulator and scripts.
struct TerminalEngine
{
    enum Load { AllScripts, HostOnly };

    explicit TerminalEngine(Load load = AllScripts)
    {
        wrapper.registerJsBridge(&bridge);
        if (!wrapper.init())
            qFatal("QuickJS init failed");
        if (load == AllScripts)
            TerminalScripts::load(wrapper);
        else
            wrapper.injectJsBridge();
    }

    QJsonValue value(const QString &source) { return wrapper.evalValue(source); }
    int integer(const QString &source) { return wrapper.evalValue(source).toInt(-1); }

    JsBridge bridge;
    QuickJSWrapper wrapper;
};

// Evaluates `source` in a tab's engine, on the emulator's thread, and waits for the value.
inline QJsonValue engineValue(TerminalEmulator &emulator, const QString &source)
{
    QJsonValue result;
    QSemaphore done;
    emulator.runOnEngine([&](QuickJSWrapper &engine) {
        result = engine.evalValue(source);
        done.release();
    });
    done.acquire();
    return result;
}

inline QJsonValue engineValue(TerminalWidget &w, const QString &source)
{
    return engineValue(*w.emulator(), source);
}

// The emulator's own viewport top.
inline int engineViewportY(TerminalWidget &w)
{
    return engineValue(w, QStringLiteral("getViewportY()")).toInt(-1);
}

// The selected text, the emulator's whole buffer for a selection of everything.
inline QString selectionText(TerminalWidget &w)
{
    QString text;
    bool ready = false;
    w.fetchSelectedText(&w, [&](const QString &selected) {
        text = selected;
        ready = true;
    });
    if (!QTest::qWaitFor([&] { return ready; }, 30000))
        qWarning("the selected text never came");
    return text;
}
