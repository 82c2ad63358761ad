// Terminal engine throughput: remote output fed through onRemoteData until the last change
// message of the stream has left, compared with writing the same data straight into the
// emulator in the same kind of engine; plus engine start-up time and memory.

#include "JsBridge.h"
#include "Logging.h"
#include "QuickJSWrapper.h"
#include "TerminalScripts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QVector>

#include <malloc.h>
#include <time.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int kPieceSize = 8192; // what the SSH worker hands over at most per read
constexpr qint64 kStreamBytes = 4 * 1024 * 1024;

struct Engine
{
    Engine()
    {
        wrapper.registerJsBridge(&bridge);
        if (!wrapper.init())
            qFatal("QuickJS init failed");
        TerminalScripts::load(wrapper);
    }
    JsBridge bridge;
    QuickJSWrapper wrapper;
};

QString repeatUntil(qint64 bytes, const std::function<QString(int)> &piece)
{
    QString out;
    for (int i = 0; out.size() < bytes; ++i)
        out += piece(i);
    return out;
}

QString plainLines()
{
    return repeatUntil(kStreamBytes, [](int i) {
        return QStringLiteral("%1 the quick brown fox jumps over the lazy dog, again and again\r\n").arg(i, 7);
    });
}

QString colouredListing()
{
    static const char *colours[] = {"01;34", "01;32", "01;36", "00", "01;31"};
    return repeatUntil(kStreamBytes, [](int i) {
        return QStringLiteral("-rw-r--r-- 1 user staff %1 Dec 12 13:%2 \x1b[%3mfile_%4.txt\x1b[0m\r\n")
            .arg(i * 37 % 100000, 8)
            .arg(i % 60, 2, 10, QLatin1Char('0'))
            .arg(QLatin1String(colours[i % 5]))
            .arg(i);
    });
}

// A top-like program redrawing its whole 24-row screen on the alternate buffer.
QString fullScreenRedraws()
{
    QString out = QStringLiteral("\x1b[?1049h\x1b[?25l");
    out += repeatUntil(kStreamBytes, [](int frame) {
        QString screen = QStringLiteral("\x1b[H\x1b[7m top - frame %1 load average: 0.%2 \x1b[K\x1b[0m").arg(frame).arg(frame % 97);
        for (int row = 2; row <= 24; ++row) {
            screen += QStringLiteral("\x1b[%1;1H\x1b[32m%2\x1b[0m root 20 0 %3 S %4.%5 \x1b[1mprocess-%6\x1b[0m\x1b[K")
                          .arg(row)
                          .arg(1000 + row, 6)
                          .arg((frame * row) % 99999, 7)
                          .arg(row % 10)
                          .arg(frame % 10)
                          .arg(row);
        }
        return screen;
    });
    return out;
}

// Counts, inside the engine, what reaches the emulator and how many messages had left when
// the last of it did; the first message after that is the stream's last.
const char kProbe[] = R"(
    globalThis.__written = 0;
    globalThis.__sentAtLastWrite = -1;
    globalThis.__sent = 0;
    (function () {
        const writeBuffer = term._core._writeBuffer;
        const write = writeBuffer.write;
        writeBuffer.write = function (data, callback) {
            __written += data.length;
            __sentAtLastWrite = __sent;
            return write.call(writeBuffer, data, callback);
        };
        const emitOutput = terminalBridge.emitOutput;
        terminalBridge.emitOutput = function (json) { __sent++; return emitOutput(json); };
    })();
)";

struct StreamResult
{
    double seconds = 0;
    int messages = 0;
};

// Feeds the data one piece per event-loop pass, as remote output arrives, and runs until the
// change message that follows the last write has been emitted.
StreamResult feedStream(Engine &engine, const QString &data)
{
    engine.wrapper.eval(kProbe);
    QElapsedTimer clock;
    QVector<qint64> messageTimes;
    auto onMessage = [&] { messageTimes << clock.nsecsElapsed(); };
    QObject::connect(&engine.bridge, &JsBridge::deltaReceived, onMessage);
    QObject::connect(&engine.bridge, &JsBridge::flushReceived, onMessage);

    QEventLoop loop;
    qsizetype offset = 0;
    QTimer feeder;
    feeder.setInterval(0);
    QObject::connect(&feeder, &QTimer::timeout, [&] {
        engine.wrapper.call(QStringLiteral("onRemoteData"), data.mid(offset, kPieceSize));
        offset += kPieceSize;
        if (offset >= data.size())
            feeder.stop();
    });
    int lastIndex = -1;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (offset < data.size())
            return;
        if (engine.wrapper.evalValue(QStringLiteral("__written")).toDouble() < data.size())
            return;
        lastIndex = engine.wrapper.evalValue(QStringLiteral("__sentAtLastWrite")).toInt();
        if (messageTimes.size() > lastIndex)
            loop.quit();
    });
    clock.start();
    feeder.start();
    poll.start();
    loop.exec();

    QObject::disconnect(&engine.bridge, nullptr, nullptr, nullptr);
    return {messageTimes.at(lastIndex) / 1e9, lastIndex + 1};
}

void benchStream(const char *name, const QString &data)
{
    const double megabytes = data.toUtf8().size() / (1024.0 * 1024.0);

    Engine engine;
    const StreamResult result = feedStream(engine, data);

    // The same pieces written straight into the emulator of a fresh engine.
    Engine raw;
    raw.wrapper.eval("globalThis.rawWrite = function (data) {"
                     "  const writeBuffer = term._core._writeBuffer; writeBuffer.write(data); writeBuffer._innerWrite(); };");
    QElapsedTimer rawClock;
    rawClock.start();
    for (qsizetype at = 0; at < data.size(); at += kPieceSize)
        raw.wrapper.call(QStringLiteral("rawWrite"), data.mid(at, kPieceSize));
    const double rawSeconds = rawClock.nsecsElapsed() / 1e9;

    const double rate = megabytes / result.seconds;
    const double rawRate = megabytes / rawSeconds;
    std::printf("%-22s %5.2f MB  pipeline %7.2f MB/s %7.1f msg/s (%d messages)  raw emulator %7.2f MB/s  ratio %.2f\n",
                name, megabytes, rate, result.messages / result.seconds, result.messages, rawRate, rate / rawRate);
    std::fflush(stdout);
}

void benchStartupAndMemory()
{
    constexpr int kRuns = 5;
    // CPU time beside the wall time: on a shared machine the latter is mostly waiting for a core.
    const auto cpuMs = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
    };
    QElapsedTimer clock;
    clock.start();
    const double cpuBefore = cpuMs();
    for (int i = 0; i < kRuns; ++i)
        Engine engine;
    std::printf("engine create and load   %.1f ms per tab engine, %.1f ms of CPU (average of %d)\n",
                clock.nsecsElapsed() / 1e6 / kRuns, (cpuMs() - cpuBefore) / kRuns, kRuns);

    QString lines;
    for (int i = 0; i < 5100; ++i)
        lines += QStringLiteral("%1 ").arg(i, 6) + QString(113, QLatin1Char('a' + i % 26)) + QStringLiteral("\r\n");
    malloc_trim(0);
    const size_t before = mallinfo2().uordblks;
    {
        auto engine = std::make_unique<Engine>();
        engine->wrapper.eval("resizeTerminal(120, 40);");
        feedStream(*engine, lines);
        engine->wrapper.runGC();
        const int scrollback = engine->wrapper.evalValue(QStringLiteral("term.buffer.active.baseY")).toInt();
        const size_t after = mallinfo2().uordblks;
        std::printf("engine memory            %.1f MB heap with %d lines of scrollback at 120 columns\n",
                    (after - before) / (1024.0 * 1024.0), scrollback);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    initLogging();

    benchStartupAndMemory();
    benchStream("plain lines", plainLines());
    benchStream("coloured ls -l lines", colouredListing());
    benchStream("full-screen redraws", fullScreenRedraws());
    return 0;
}
