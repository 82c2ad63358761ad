/*
 * Defines five logging categories and a message handler that writes coloured, time-stamped,
 * thread-tagged lines to stderr. initLogging sets filter rules that keep only warning and more
 * severe messages and installs the handler. It takes effect once per process. The handler builds
 * each line without holding a lock and serialises only the write.
 */
#include "Logging.h"

#include <QDateTime>
#include <QMutex>
#include <QTextStream>
#include <QThread>

#include <atomic>
#include <cstdio>

namespace {

// Every category has debug and info turned off and warning, critical and fatal turned on.
const char kFilterRules[] = "\n        *.debug=false\n        *.info=false\n        *.warning=true\n"
                            "        *.critical=true\n        *.fatal=true\n    ";

} // namespace

const QLoggingCategory &appLog()
{
    // Created on first call, which avoids static initialisation order problems across files.
    static const QLoggingCategory category("velmoshell.app", QtDebugMsg);
    return category;
}

const QLoggingCategory &uiLog()
{
    static const QLoggingCategory category("velmoshell.ui", QtDebugMsg);
    return category;
}

const QLoggingCategory &sshLog()
{
    static const QLoggingCategory category("velmoshell.ssh", QtDebugMsg);
    return category;
}

const QLoggingCategory &threadLog()
{
    static const QLoggingCategory category("velmoshell.thread", QtDebugMsg);
    return category;
}

const QLoggingCategory &webLog()
{
    static const QLoggingCategory category("velmoshell.web", QtDebugMsg);
    return category;
}

void velmoShellMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    Q_UNUSED(context);
    // Debug messages are dropped here as well, whatever the filter rules allow.
    if (type == QtDebugMsg)
        return;

    QString colour;
    QString tag;
    switch (type) {
    case QtWarningMsg:
        colour = QStringLiteral("\x1b[33m");
        tag = QStringLiteral("W");
        break;
    case QtCriticalMsg:
        colour = QStringLiteral("\x1b[31m");
        tag = QStringLiteral("C");
        break;
    case QtFatalMsg:
        colour = QStringLiteral("\x1b[41m\x1b[97m");
        tag = QStringLiteral("F");
        break;
    case QtInfoMsg:
        colour = QStringLiteral("\x1b[30m");
        tag = QStringLiteral("I");
        break;
    default:
        break;
    }

    // Compose outside the lock; only the write itself is serialised.
    const auto threadId = reinterpret_cast<quintptr>(QThread::currentThreadId());
    // Example shape: yellow escape, then "12:34:56.789 [W] [tid:140213] message", the reset escape
    // and a newline.
    const QString line = colour + QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss.zzz"))
        + QStringLiteral(" [") + tag + QStringLiteral("] ") + QStringLiteral("[tid:")
        + QString::number(threadId) + QStringLiteral("] ") + message + QStringLiteral("\x1b[0m\n");

    static QMutex mutex;
    QMutexLocker locker(&mutex);
    // One stream for the whole process, only touched under the mutex, and flushed after each line
    // so nothing stays buffered.
    static QTextStream stream(stderr);
    stream << line;
    stream.flush();
}

void initLogging()
{
    static std::atomic_bool installed{false};
    // The first caller sets the flag and installs; any later or concurrent caller returns.
    if (installed.exchange(true))
        return;
    QLoggingCategory::setFilterRules(QString::fromLatin1(kFilterRules));
    qInstallMessageHandler(velmoShellMessageHandler);
}
