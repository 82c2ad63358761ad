// Terminal tab figures: grid updates and painting of a 200x60 screen, and against a loopback
// sshd the output throughput, keystroke echo latency, time to the first prompt, memory of a
// tab with full scrollback, and a flood stopped with Control+C.
#include "EngineTestSupport.h"
#include "JsBridge.h"
#include "LatencyProxy.h"
#include "QuickJSWrapper.h"
#include "SshServer.h"
#include "SshWorker.h"
#include "TerminalController.h"
#include "TerminalEmulator.h"
#include "TerminalScripts.h"
#include "TerminalView.h"
#include "TerminalWidget.h"
#include "ScreenGrid.h"
#include "TestMain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <malloc.h>
#include <sys/resource.h>
#include <ctime>
#include <vector>
#include <cstdio>

namespace {

qint64 procStatusKb(const char *field)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(qMin<qsizetype>(values.size() - 1, qsizetype(p * (values.size() - 1) + 0.5)));
}

QString rowText(const TermRow &row)
{
    QString out = row.toString();
    while (out.endsWith(QLatin1Char(' ')))
        out.chop(1);
    return out;
}

bool showsRow(const TerminalWidget &w, const QString &text)
{
    for (const TermRow &row : w.viewportCache())
        if (rowText(row) == text)
            return true;
    return false;
}

bool promptShown(const TerminalWidget &w)
{
    for (const TermRow &row : w.viewportCache())
        if (rowText(row).endsWith(QLatin1Char('$')))
            return true;
    return false;
}

// Runs the event loop (blocking in it as the application does, never spinning) until quit()
// or `timeoutMs`.
void runEventLoop(QEventLoop &loop, int timeoutMs)
{
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(timeoutMs);
    loop.exec();
}

// Watches the view's paint events: "painted" means a paint happened while the condition held
// (the condition looks at the widget's viewport cache, which is what a paint shows).
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *viewport) { viewport->installEventFilter(this); }

    // Waits until a paint shows what `condition` checks; the time of that paint in ms (to the
    // microsecond) since `clock` started, or -1.
    double waitPainted(const QElapsedTimer &clock, std::function<bool()> condition, int timeoutMs)
    {
        QEventLoop loop;
        m_loop = &loop;
        m_clock = &clock;
        m_condition = std::move(condition);
        m_paintedAt = -1;
        runEventLoop(loop, timeoutMs);
        m_condition = nullptr;
        m_loop = nullptr;
        return m_paintedAt;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_condition && m_paintedAt < 0 && m_condition()) {
            m_paintedAt = m_clock->nsecsElapsed() / 1e6;
            m_loop->quit();
        }
        return false;
    }

private:
    QEventLoop *m_loop = nullptr;
    const QElapsedTimer *m_clock = nullptr;
    std::function<bool()> m_condition;
    double m_paintedAt = -1;
};

void typeText(QWidget *target, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, c == QLatin1Char('\r') ? int(Qt::Key_Return) : int(Qt::Key_unknown),
                        Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(target, &press);
    }
}

void benchGridAndPaint()
{
    TerminalWidget w;
    TerminalView *view = w.view();
    const int cols = 200;
    const int rows = 60;
    w.resize(cols * view->cellWidth() + 4, rows * view->cellHeight() + 4);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        std::printf("grid 200x60: window not exposed\n");
    // The scroll bar and margins take their share: grow the window until the view holds exactly
    // 200 x 60 cells, or frames of that size would be measured against a grid of another.
    for (int attempt = 0; attempt < 5 && (view->columns() != cols || view->rows() != rows); ++attempt) {
        w.resize(w.width() + (cols - view->columns()) * view->cellWidth(),
                 w.height() + (rows - view->rows()) * view->cellHeight());
        QTest::qWait(50);
    }

    const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789 -_/.:");
    auto *random = QRandomGenerator::global();
    // Monochrome frames: one run per row. Colour frames: runs of 3 to 12 cells in 16, 256 and
    // 24-bit colours, some bold or on a coloured background. Wide frames: one run per row of
    // random Han characters (20 992 of them, from a fallback font), two cells each.
    enum Kind { Monochrome, Colour, Wide };
    const auto makeFrames = [&](Kind kind) {
        const bool colour = kind == Colour;
        QList<QJsonObject> frames;
        for (int f = 0; f < 20; ++f) {
            QJsonArray lines;
            for (int r = 0; r < rows; ++r) {
                QJsonArray runs;
                int c = 0;
                while (c < cols) {
                    const int length = colour ? qMin(cols - c, 3 + int(random->bounded(10))) : cols;
                    QString text;
                    for (int i = 0; i < length; i += kind == Wide ? 2 : 1) {
                        if (kind == Wide) {
                            text += QChar(char16_t(0x4E00 + random->bounded(0x5200)));
                            text += QChar(ScreenGrid::kContinuationMarker);
                        } else {
                            text += alphabet.at(random->bounded(int(alphabet.size())));
                        }
                    }
                    quint32 fg = 0;
                    quint32 bg = 0;
                    if (colour) {
                        switch (random->bounded(4)) {
                        case 0: fg = TermCell::colour(TermCell::Palette16, random->bounded(16)); break;
                        case 1: fg = TermCell::colour(TermCell::Palette256, random->bounded(256)); break;
                        case 2: fg = TermCell::colour(TermCell::Rgb, random->bounded(0x1000000)); break;
                        default: break;
                        }
                        if (random->bounded(4) == 0)
                            fg |= TermCell::BoldFlag;
                        if (random->bounded(5) == 0)
                            bg = TermCell::colour(TermCell::Palette256, random->bounded(256));
                    }
                    runs << double(fg) << double(bg) << text;
                    c += length;
                }
                lines.append(QJsonObject{{"row", r}, {"runs", runs}});
            }
            frames << QJsonObject{{"type", "flush"}, {"state", 1},        {"viewportY", 0},
                                  {"rows", rows},    {"cols", cols},      {"totalLines", rows},
                                  {"lines", lines}};
        }
        return frames;
    };

    // Whether the grid took `frame` (its first line, cell for cell): the widget ignores frames
    // of another size while the emulator has not yet answered a resize.
    const auto applied = [&w](const QJsonObject &frame) {
        const QJsonObject first = frame.value(QStringLiteral("lines")).toArray().at(0).toObject();
        ScreenGrid expected;
        expected.reset(w.screenCols(), 0);
        expected.setRuns(0, first.value(QStringLiteral("runs")).toArray());
        const int row = first.value(QStringLiteral("row")).toInt();
        if (!w.screen().hasLine(row))
            return false;
        const QList<TermCell> &have = w.screen().line(row).cells;
        const QList<TermCell> &want = expected.line(0).cells;
        return std::equal(have.begin(), have.end(), want.begin(), want.end(), [](const TermCell &a, const TermCell &b) {
            return a.code == b.code && a.fg == b.fg && a.bg == b.bg;
        });
    };
    // The view's size report and the engine's answer to it settle before anything is measured.
    {
        const QJsonObject probe = makeFrames(Monochrome).first();
        QElapsedTimer settling;
        settling.start();
        w.onJsFlush(probe);
        while (!applied(probe) && settling.elapsed() < 30000) {
            QTest::qWait(20);
            w.onJsFlush(probe);
        }
        QTest::qWait(200); // the emulator's own message for the new size, if it is still on its way
        if (!applied(probe))
            std::printf("grid 200x60: the grid never took a frame (%d x %d)\n", w.screenCols(), w.screenRows());
    }

    for (const Kind kind : {Monochrome, Colour, Wide}) {
        const QList<QJsonObject> frames = makeFrames(kind);
        int dropped = 0;
        QList<double> applyMs;
        QList<double> paintMs;
        QElapsedTimer clock;
        for (int i = 0; i < 200; ++i) {
            clock.start();
            w.onJsFlush(frames.at(i % frames.size()));
            QMetaObject::invokeMethod(&w, "doRepaint");
            applyMs << clock.nsecsElapsed() / 1e6;
            if (!applied(frames.at(i % frames.size())))
                ++dropped;
            clock.start();
            const QPixmap picture = view->viewport()->grab();
            paintMs << clock.nsecsElapsed() / 1e6;
        }
        std::printf("grid 200x60 %s: apply full-screen flush median %.2f ms p95 %.2f ms; paint full screen median "
                    "%.2f ms p95 %.2f ms, first %.2f ms (%d x %d cells painted)%s\n",
                    kind == Colour ? "colour    " : kind == Wide ? "wide Han  " : "monochrome",
                    percentile(applyMs, 0.5), percentile(applyMs, 0.95), percentile(paintMs, 0.5),
                    percentile(paintMs, 0.95), paintMs.first(), view->columns(), view->rows(),
                    dropped ? qPrintable(QStringLiteral("; %1 of 200 frames not taken").arg(dropped)) : "");
    }

    // A small change: one row of the colour screen, repainted as the dirty row it is.
    const QList<QJsonObject> frames = makeFrames(Colour);
    QList<double> rowMs;
    QElapsedTimer clock;
    for (int i = 0; i < 200; ++i) {
        const int row = i % rows;
        QJsonObject frame = frames.at(i % frames.size());
        frame.insert(QStringLiteral("lines"), QJsonArray{frame.value(QStringLiteral("lines")).toArray().at(row)});
        w.onJsFlush(frame);
        QMetaObject::invokeMethod(&w, "doRepaint");
        clock.start();
        view->viewport()->repaint(0, row * view->cellHeight(), view->viewport()->width(), view->cellHeight());
        rowMs << clock.nsecsElapsed() / 1e6;
    }
    std::printf("grid 200x60 colour    : paint one changed row median %.3f ms p95 %.3f ms\n", percentile(rowMs, 0.5),
                percentile(rowMs, 0.95));
    std::fflush(stdout);
}

// Bytes the grid holds for a full buffer: 5 000 lines of scrollback plus a 40-row screen at
// 120 columns, every line received, in colour.
void benchGridMemory()
{
    constexpr int kCols = 120;
    constexpr int kLines = 5040;
    malloc_trim(0);
    const size_t before = mallinfo2().uordblks;
    {
        ScreenGrid grid;
        grid.reset(kCols, 0);
        for (int line = 0; line < kLines; ++line) {
            QJsonArray runs;
            for (int c = 0; c < kCols; c += 20)
                runs << double(TermCell::colour(TermCell::Palette16, c % 16)) << 0.0 << QString(20, QLatin1Char('a' + line % 26));
            grid.setRuns(line, runs);
        }
        const size_t after = mallinfo2().uordblks;
        const double cells = double(kLines) * kCols;
        std::printf("grid memory: %.1f bytes per cell (cell %zu bytes); %.1f MB for %d lines at %d columns\n",
                    (after - before) / cells, sizeof(TermCell), (after - before) / (1024.0 * 1024.0), kLines, kCols);
    }
    std::fflush(stdout);
}

// Seconds a fresh engine (on this thread) takes to parse `text` in 32 768-unit chunks: with
// the emulator's parser alone (`quick` false), or as output is written, the quick writer first.
double parseSeconds(const QString &text, bool quick)
{
    JsBridge bridge;
    QuickJSWrapper engine;
    engine.registerJsBridge(&bridge);
    engine.init();
    TerminalScripts::load(engine);
    engine.eval(quick ? "globalThis.rawWrite = function (data) { TerminalCore.writeNow(data); };"
                      : "globalThis.rawWrite = function (data) {"
                        "  const b = term._core._writeBuffer; b.write(data); b._innerWrite(); };");
    // The quick writer's figure is that of a flood: the buffer already full.
    if (quick)
        engine.call(QStringLiteral("rawWrite"), QString(6000, QLatin1Char('\n')));
    QElapsedTimer clock;
    clock.start();
    for (qsizetype at = 0; at < text.size(); at += 32768)
        engine.call(QStringLiteral("rawWrite"), text.mid(at, 32768));
    return clock.nsecsElapsed() / 1e9;
}

double rawParseSeconds(const QString &text)
{
    return parseSeconds(text, false);
}

struct Tab
{
    std::unique_ptr<TerminalWidget> widget;
    std::unique_ptr<PaintWatch> paints;
};

// `promptMs`: the first prompt painted; `loginMs`: the SSH login done; `engineMs`: the engine
// started (ms since the tab was opened).
// `port`: where to connect instead of the server's own port (a proxy in front of it).
Tab openTab(const SshServer &server, qint64 *promptMs, qint64 *loginMs = nullptr, qint64 *engineMs = nullptr,
            int port = 0)
{
    Tab tab;
    tab.widget = std::make_unique<TerminalWidget>();
    TerminalWidget &w = *tab.widget;
    w.resize(120 * w.view()->cellWidth() + 24, 560); // 120 columns
    w.show();
    tab.paints = std::make_unique<PaintWatch>(w.view()->viewport());
    QObject::connect(&w, &TerminalWidget::hostKeyUnknown, &w, &TerminalWidget::hostKeyAcceptedOnce);
    SessionInfo info;
    info.name = QStringLiteral("bench");
    info.host = SshServer::host();
    info.port = port ? port : server.port();
    info.username = SshServer::user();
    info.password = SshServer::password();
    w.setSessionInfo(info);
    QElapsedTimer clock;
    clock.start();
    if (loginMs)
        QObject::connect(w.controller(), &TerminalController::connected, &w, [&clock, loginMs] { *loginMs = clock.elapsed(); },
                         Qt::SingleShotConnection);
    if (engineMs)
        w.emulator()->runOnEngine([&clock, engineMs](QuickJSWrapper &) { *engineMs = clock.elapsed(); });
    w.startSession(info);
    const qint64 painted = qint64(tab.paints->waitPainted(clock, [&] { return promptShown(w); }, 30000));
    if (promptMs)
        *promptMs = painted;
    return tab;
}

// OpenSSH's client on the same server (at `port`) with the same password login: ms from its start
// to the first prompt in its output, or -1.
qint64 opensshFirstPromptMs(int port)
{
    // The password comes from an askpass program, as sshpass would type it.
    QTemporaryDir dir;
    const QString askpass = dir.filePath(QStringLiteral("askpass"));
    {
        QFile script(askpass);
        if (!script.open(QIODevice::WriteOnly))
            return -1;
        script.write("#!/bin/sh\nprintf '%s\\n' '" + SshServer::password().toUtf8() + "'\n");
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QProcess ssh;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SSH_ASKPASS"), askpass);
    env.insert(QStringLiteral("SSH_ASKPASS_REQUIRE"), QStringLiteral("force"));
    env.remove(QStringLiteral("SSH_AUTH_SOCK"));
    ssh.setProcessEnvironment(env);
    ssh.setProcessChannelMode(QProcess::MergedChannels);
    const QString knownHosts = QDir::homePath() + QStringLiteral("/.ssh/known_hosts");
    QElapsedTimer clock;
    clock.start();
    ssh.start(QStringLiteral("ssh"), {QStringLiteral("-tt"), QStringLiteral("-F"), QStringLiteral("/dev/null"),
                                      QStringLiteral("-o"), QStringLiteral("UserKnownHostsFile=") + knownHosts,
                                      QStringLiteral("-o"), QStringLiteral("StrictHostKeyChecking=yes"),
                                      QStringLiteral("-o"), QStringLiteral("PreferredAuthentications=password"),
                                      QStringLiteral("-o"), QStringLiteral("NumberOfPasswordPrompts=1"),
                                      QStringLiteral("-p"), QString::number(port),
                                      SshServer::user() + QLatin1Char('@') + SshServer::host()});
    QByteArray seen;
    qint64 promptMs = -1;
    QEventLoop loop;
    QObject::connect(&ssh, &QProcess::readyRead, &loop, [&] {
        seen += ssh.readAll();
        if (promptMs < 0 && seen.contains("$ ")) {
            promptMs = clock.elapsed();
            loop.quit();
        }
    });
    QObject::connect(&ssh, &QProcess::finished, &loop, &QEventLoop::quit);
    runEventLoop(loop, 30000);
    ssh.write("exit\n");
    if (!ssh.waitForFinished(5000))
        ssh.kill();
    ssh.waitForFinished(5000);
    if (promptMs < 0)
        std::printf("OpenSSH's client showed no prompt: %s\n", seen.right(300).constData());
    return promptMs;
}

// CPU time so far of every thread of this process, in ms by thread name (from schedstat, in ns).
QMap<QString, double> cpuMsByThread()
{
    QMap<QString, double> byName;
    const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &tid : tasks) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(tid));
        QFile schedstat(QStringLiteral("/proc/self/task/%1/schedstat").arg(tid));
        if (!comm.open(QIODevice::ReadOnly) || !schedstat.open(QIODevice::ReadOnly))
            continue;
        const QString name = QString::fromUtf8(comm.readAll().trimmed());
        byName[name] += schedstat.readAll().split(' ').value(0).toLongLong() / 1e6;
    }
    return byName;
}

// What each kind of thread spent between two readings (threads that came or went in between
// count from zero or up to their end), per MB of output.
QString cpuText(const QMap<QString, double> &before, const QMap<QString, double> &after, double megabytes)
{
    QStringList parts;
    for (auto it = after.begin(); it != after.end(); ++it) {
        const double ms = it.value() - before.value(it.key());
        if (ms >= 0.5)
            parts << QStringLiteral("%1 %2").arg(it.key()).arg(ms / megabytes, 0, 'f', 1);
    }
    return QStringLiteral("CPU ms per MB by thread: ") + parts.join(QStringLiteral(", "));
}

// cat of `data` (`lines` lines), from the first byte to the final frame painted, beside the
// engine's raw parse rate for the same text written straight into a fresh emulator.
void benchCat(Tab &tab, const char *kind, const QByteArray &data, int lines)
{
    TerminalWidget &w = *tab.widget;
    const QString file = SshServer::userHome() + QStringLiteral("/bench-terminal.txt");
    {
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(data);
        out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    }
    const double megabytes = data.size() / (1024.0 * 1024.0);
    const QString firstLine = QString::fromUtf8(data.left(20));
    const QString done = QString::fromLatin1(kind) + QStringLiteral("done_4");
    QElapsedTimer firstByte;
    QMetaObject::Connection first = QObject::connect(w.controller(), &TerminalController::outputReady, &w,
                                                     [&](const QString &text) {
                                                         if (!firstByte.isValid() && text.contains(firstLine))
                                                             firstByte.start();
                                                     });
    typeText(w.view(), QStringLiteral("cat %1; echo %2done_$((2+2))\r").arg(file, QString::fromLatin1(kind)));
    const qint64 skippedBefore = w.skippedOutput();
    const QMap<QString, double> cpuBefore = cpuMsByThread();
    QElapsedTimer overall;
    overall.start();
    tab.paints->waitPainted(overall, [&] { return showsRow(w, done); }, 600000);
    const QMap<QString, double> cpuAfter = cpuMsByThread();
    const double seconds = firstByte.isValid() ? firstByte.nsecsElapsed() / 1e9 : -1;
    QObject::disconnect(first);
    QFile::remove(file);
    // In characters as the terminal receives them: every line ends in CR LF.
    const QString text = QString::fromUtf8(data).replace(QLatin1String("\n"), QLatin1String("\r\n"));
    const double skippedShare = double(w.skippedOutput() - skippedBefore) / text.size();

    const double rawSeconds = rawParseSeconds(text);
    std::printf("output throughput (cat %.1f MB %s, %d lines, first byte to final frame painted): %.2f MB/s; raw "
                "engine parse %.2f MB/s; ratio %.2f; %.1f %% skipped unparsed as it scrolled away unseen; %s\n",
                megabytes, kind, lines, megabytes / seconds, megabytes / rawSeconds, rawSeconds / seconds,
                100 * skippedShare, qPrintable(cpuText(cpuBefore, cpuAfter, megabytes)));
    std::fflush(stdout);
}

// Keystroke echo in `tab`: key event to the painted echo, `samples` times; the line is cleared
// after. Returns the times in ms.
QList<double> measureEcho(Tab &tab, int samples)
{
    TerminalWidget &w = *tab.widget;
    QList<double> echoMs;
    for (int i = 0; i < samples; ++i) {
        const QString expected = QString(i + 1, QLatin1Char('x'));
        QElapsedTimer keyClock;
        keyClock.start();
        typeText(w.view(), QStringLiteral("x"));
        const double ms = tab.paints->waitPainted(keyClock, [&] {
            for (const TermRow &row : w.viewportCache())
                if (rowText(row).endsWith(QStringLiteral("$ ") + expected))
                    return true;
            return false;
        }, 10000);
        if (ms >= 0)
            echoMs << ms;
    }
    QKeyEvent ctrlU(QEvent::KeyPress, Qt::Key_U, Qt::ControlModifier, QStringLiteral("\x15"));
    QCoreApplication::sendEvent(w.view(), &ctrlU);
    return echoMs;
}

void pressCtrlC(TerminalWidget &w)
{
    QKeyEvent ctrlC(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
    QCoreApplication::sendEvent(w.view(), &ctrlC);
}

// Runs `command` (a flood) for five seconds, then Control+C and an echo: ms to that echo painted.
qint64 measureCtrlC(Tab &tab, const QString &command, const QString &marker)
{
    TerminalWidget &w = *tab.widget;
    typeText(w.view(), command + QLatin1Char('\r'));
    {
        QEventLoop flooding;
        runEventLoop(flooding, 5000);
    }
    QElapsedTimer sinceCtrlC;
    sinceCtrlC.start();
    pressCtrlC(w);
    typeText(w.view(), QStringLiteral("echo %1_$((3+3))\r").arg(marker));
    return qint64(tab.paints->waitPainted(sinceCtrlC, [&] { return showsRow(w, marker + QStringLiteral("_6")); }, 300000));
}

// CPU time of the calling thread, in seconds.
double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// The keystroke echo in `tab` while `flooding` floods, with the share of the time the GUI thread
// was busy meanwhile and what a paint of the flooding terminal takes.
void printEchoBesideFlood(Tab &tab, const TerminalWidget &flooding, const char *where)
{
    QList<double> floodPaintMs;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] { floodPaintMs << flooding.view()->lastPaintMicroseconds() / 1e3; });
    sampler.start(50);
    const double cpuBefore = threadCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    const QList<double> echoMs = measureEcho(tab, 40);
    const double busy = (threadCpuSeconds() - cpuBefore) / (wall.nsecsElapsed() / 1e9);
    std::printf("keystroke echo in %s floods coloured output (%lld samples): median %.2f ms p95 %.2f ms; GUI thread "
                "busy %.0f %% of the time; a paint of the flooding terminal %.2f ms\n",
                where, qint64(echoMs.size()), percentile(echoMs, 0.5), percentile(echoMs, 0.95), 100 * busy,
                percentile(floodPaintMs, 0.5));
    std::fflush(stdout);
}

// Context switches of every thread of this process, by thread id, with the thread's name: each
// time a thread blocks, having been woken, counts one.
struct ThreadSwitches
{
    QString name;
    qint64 switches = 0;
};

QHash<QString, ThreadSwitches> threadSwitches()
{
    QHash<QString, ThreadSwitches> threads;
    const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &tid : tasks) {
        QFile status(QStringLiteral("/proc/self/task/%1/status").arg(tid));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        ThreadSwitches entry;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("Name:"))
                entry.name = QString::fromUtf8(line.mid(5).trimmed());
            else if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                entry.switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
        threads.insert(tid, entry);
    }
    return threads;
}

// Wake-ups per second between two readings, in all and by thread name (threads that came or went
// in between are left out).
QString wakeUpsText(const QHash<QString, ThreadSwitches> &before, const QHash<QString, ThreadSwitches> &after,
                    double seconds, int tabs)
{
    QMap<QString, qint64> byName;
    qint64 total = 0;
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (!before.contains(it.key()))
            continue;
        const qint64 delta = it->switches - before.value(it.key()).switches;
        byName[it->name] += delta;
        total += delta;
    }
    QStringList parts;
    for (auto it = byName.begin(); it != byName.end(); ++it)
        if (it.value() > 0)
            parts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value() / seconds / tabs, 0, 'f', 2);
    return QStringLiteral("%1 wake-ups per second per tab (%2)")
        .arg(total / seconds / tabs, 0, 'f', 2)
        .arg(parts.join(QStringLiteral(", ")));
}

// CPU time of the whole process (user and system), in seconds.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    TestSupport::isolateHome();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("VelmoShell"));
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    // Arguments name the figures to measure (grid, memory, echo, cat, twotabs, idle, ctrlc); none: all.
    const QStringList only = app.arguments().mid(1);
    const auto wanted = [&](const char *figure) { return only.isEmpty() || only.contains(QLatin1String(figure)); };

    if (wanted("grid"))
        benchGridAndPaint();
    if (wanted("memory"))
        benchGridMemory();

    SshServer server;
    if (!server.start()) {
        std::printf("sshd not available (%s%s): loopback figures skipped\n", qPrintable(server.skipReason()),
                    qPrintable(server.errorString()));
        return 0;
    }

    // The machine's speed as the engine sees it, for the figures below (printed again at the end:
    // the machine is shared, and ratios to this rate compare across runs).
    const auto printRawParseRate = [](const char *when) {
        QString text;
        for (int i = 1; i <= 20000; ++i)
            text += QStringLiteral("%1 the quick brown fox\r\n").arg(i);
        std::printf("raw engine parse rate %s: %.2f MB/s of plain lines\n", when,
                    text.size() / (1024.0 * 1024.0) / rawParseSeconds(text));
        QString colouredText;
        for (int i = 1; i <= 20000; ++i)
            colouredText += QStringLiteral("%1 \x1b[01;3%2mthe quick\x1b[0m brown fox\n").arg(i).arg(i % 8);
        std::printf("engine write rate %s (quick writer first, buffer full): %.2f MB/s of plain lines, %.2f MB/s of coloured lines\n",
                    when, text.size() / (1024.0 * 1024.0) / parseSeconds(text, true),
                    colouredText.size() / (1024.0 * 1024.0) / parseSeconds(colouredText, true));
        std::fflush(stdout);
    };
    printRawParseRate("before the loopback figures");

    // Time to the first prompt, beside OpenSSH's client on the same server (median of three
    // each, the server's key known as a user's would be): on loopback, and through a link of 50 ms
    // round trip, where every round trip of the login shows. Then the memory one tab with full
    // scrollback adds.
    server.trustHostKey();
    for (const int roundTripMs : {0, 50}) {
        std::unique_ptr<LatencyProxy> proxy;
        int port = server.port();
        if (roundTripMs > 0) {
            proxy = std::make_unique<LatencyProxy>(server.port(), roundTripMs);
            port = proxy->port();
            QFile knownHosts(QDir::homePath() + QStringLiteral("/.ssh/known_hosts"));
            if (knownHosts.open(QIODevice::Append))
                knownHosts.write("[" + SshServer::host().toUtf8() + "]:" + QByteArray::number(port) + ' '
                                 + server.publicHostKey() + '\n');
        }
        QList<double> ours;
        QList<double> logins;
        QList<double> engines;
        QList<double> openssh;
        for (int round = 0; round < 3; ++round) {
            qint64 promptMs = -1;
            qint64 loginMs = -1;
            qint64 engineMs = -1;
            openTab(server, &promptMs, &loginMs, &engineMs, port);
            ours << double(promptMs);
            logins << double(loginMs);
            engines << double(engineMs);
            openssh << double(opensshFirstPromptMs(port));
        }
        const double oursMs = percentile(ours, 0.5);
        const double opensshMs = percentile(openssh, 0.5);
        std::printf("open tab to first prompt painted%s: %.0f ms (engine started after %.0f ms, SSH login done after "
                    "%.0f ms); OpenSSH's ssh -tt to its first prompt: %.0f ms; ratio %.2f (medians of 3)\n",
                    roundTripMs ? qPrintable(QStringLiteral(" over a %1 ms round trip").arg(roundTripMs)) : "",
                    oursMs, percentile(engines, 0.5), percentile(logins, 0.5), opensshMs,
                    opensshMs > 0 ? oursMs / opensshMs : 0.0);
        std::fflush(stdout);
    }
    const qint64 rssBefore = procStatusKb("VmRSS:");
    Tab tab = openTab(server, nullptr);
    TerminalWidget &w = *tab.widget;

    if (wanted("memory")) {
        QElapsedTimer clock;
        typeText(w.view(), QStringLiteral("seq -f '%0119g' 1 6000; echo filled_$((1+1))\r"));
        tab.paints->waitPainted(clock, [&] { return showsRow(w, QStringLiteral("filled_2")); }, 120000);
        const int scrollback = engineValue(*w.emulator(), QStringLiteral("term.buffer.active.baseY")).toInt();
        std::printf("memory added by one tab with %d lines of scrollback at %d columns: %lld KiB\n", scrollback,
                    w.screenCols(), procStatusKb("VmRSS:") - rssBefore);
    }

    // Keystroke echo: key event to the painted echo.
    if (wanted("echo")) {
        const QList<double> echoMs = measureEcho(tab, 40);
        std::printf("keystroke echo (key event to painted echo, %lld samples): median %.2f ms p95 %.2f ms\n",
                    qint64(echoMs.size()), percentile(echoMs, 0.5), percentile(echoMs, 0.95));
    }

    // Output throughput: cat of a large plain file, and of a coloured listing.
    if (wanted("cat")) {
        QByteArray data;
        for (int i = 1; i <= 500000; ++i)
            data += QByteArray::number(i) + " the quick brown fox\n";
        benchCat(tab, "plain", data, 500000);
    }
    if (wanted("cat")) {
        static const char *colours[] = {"01;34", "01;32", "01;36", "00", "01;31"};
        QByteArray data;
        for (int i = 1; i <= 200000; ++i)
            data += QStringLiteral("-rw-r--r-- 1 user staff %1 Dec 12 13:%2 \x1b[%3mfile_%4.txt\x1b[0m\n")
                        .arg(i * 37 % 100000, 8)
                        .arg(i % 60, 2, 10, QLatin1Char('0'))
                        .arg(QLatin1String(colours[i % 5]))
                        .arg(i)
                        .toUtf8();
        benchCat(tab, "coloured", data, 200000);
    }

    // Two tabs: the quiet one's echo while the other floods coloured output; then the flood's
    // Control+C.
    QTabWidget tabs;
    if (wanted("twotabs") || wanted("ctrlc")) {
        Tab busy = openTab(server, nullptr);
        const QString loop = QStringLiteral("while :; do ls -la --color=always /usr/lib /usr/bin; done");
        if (wanted("twotabs")) {
            typeText(busy.widget->view(), loop + QLatin1Char('\r'));
            {
                QEventLoop flooding;
                runEventLoop(flooding, 2000);
            }
            printEchoBesideFlood(tab, *busy.widget, "a window while another window");
        }
        // Tiles: both side by side in one window, which paints them in one pass.
        QSplitter tiles;
        if (wanted("twotabs")) {
            tiles.resize(2 * tab.widget->width(), tab.widget->height());
            tiles.addWidget(busy.widget.get());
            tiles.addWidget(tab.widget.get());
            tiles.show();
            if (!QTest::qWaitForWindowExposed(&tiles))
                std::printf("tiles: window not exposed\n");
            {
                QEventLoop settling;
                runEventLoop(settling, 1000);
            }
            printEchoBesideFlood(tab, *busy.widget, "a tile while the tile beside it");
            // On a large screen: the flooding tile 200 x 60 cells, whose every frame costs more to paint.
            const int bigWidth = 200 * busy.widget->view()->cellWidth() + 24;
            tiles.resize(bigWidth + tab.widget->width(), 60 * busy.widget->view()->cellHeight() + 24);
            tiles.setSizes({bigWidth, tab.widget->width()});
            {
                QEventLoop settling;
                runEventLoop(settling, 1000);
            }
            printEchoBesideFlood(tab, *busy.widget, qPrintable(QStringLiteral("a tile while a %1 x %2 tile beside it")
                                                     .arg(busy.widget->screenCols())
                                                     .arg(busy.widget->screenRows())));
        }
        // As in the main window: both tabs in one tab widget, the flooding one behind. The tabs
        // stay there to the end.
        tabs.resize(tab.widget->size());
        tabs.addTab(busy.widget.get(), QStringLiteral("busy"));
        tabs.addTab(tab.widget.get(), QStringLiteral("quiet"));
        tabs.setCurrentWidget(tab.widget.get());
        tabs.show();
        if (wanted("twotabs")) {
            {
                QEventLoop settling;
                runEventLoop(settling, 1000);
            }
            printEchoBesideFlood(tab, *busy.widget, "a tab while another tab behind it");
            pressCtrlC(*busy.widget);
        }
        tabs.setCurrentWidget(busy.widget.get());
        if (wanted("ctrlc")) {
            const qint64 colouredMs = measureCtrlC(busy, loop, QStringLiteral("coloured"));
            std::printf("coloured flood (ls -la --color=always in a loop): Control+C to prompt painted %lld ms\n",
                        colouredMs);
        }
        std::fflush(stdout);
        tabs.setCurrentWidget(tab.widget.get());
    }

    // Twenty idle tabs at their prompts: the memory each adds and the CPU all of them take; each
    // in a window of its own (a backing store each), and as in the main window, in one tab widget.
    for (const bool inTabWidget : {false, true}) {
        if (!wanted("idle"))
            break;
        malloc_trim(0);
        const qint64 rssIdleBefore = procStatusKb("VmRSS:");
        std::unique_ptr<QTabWidget> idleTabs;
        if (inTabWidget) {
            idleTabs = std::make_unique<QTabWidget>();
            idleTabs->resize(tab.widget->size());
            idleTabs->show();
        }
        std::vector<Tab> idle;
        for (int i = 0; i < 20; ++i) {
            idle.push_back(openTab(server, nullptr));
            if (idleTabs)
                idleTabs->setCurrentIndex(idleTabs->addTab(idle.back().widget.get(), QString::number(i + 1)));
        }
        QEventLoop settle;
        runEventLoop(settle, 2000);
        const qint64 rssIdle = procStatusKb("VmRSS:");
        const QHash<QString, ThreadSwitches> switchesBefore = threadSwitches();
        const double cpuBefore = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QEventLoop idling;
        runEventLoop(idling, 10000);
        const double seconds = wall.nsecsElapsed() / 1e9;
        const double cpuShare = (cpuSeconds() - cpuBefore) / seconds;
        const QString wakeUps = wakeUpsText(switchesBefore, threadSwitches(), seconds, 20);
        std::printf("20 idle tabs at their prompts, %s: %.2f MiB per tab; %.2f %% of one core for all of them; %s\n",
                    inTabWidget ? "in one tab widget" : "each in a window of its own",
                    (rssIdle - rssIdleBefore) / 1024.0 / 20, 100 * cpuShare, qPrintable(wakeUps));
        std::fflush(stdout);
        // The tabs go before their tab widget.
        idle.clear();
    }

    // Flood: peak memory and the time from Control+C to the prompt.
    if (wanted("ctrlc")) {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5"); // resets the peak resident size
        clear.close();
        const qint64 backMs = measureCtrlC(tab, QStringLiteral("seq 1 100000000"), QStringLiteral("back"));
        std::printf("plain flood (seq): Control+C to prompt painted %lld ms; peak resident memory %lld MiB (output "
                    "waiting for the engine is bounded at %lld KiB, %lld KiB while all of it is plain text)\n",
                    backMs, procStatusKb("VmHWM:") / 1024, TerminalWidget::kOutputLimit / 1024,
                    TerminalWidget::kPlainOutputLimit / 1024);
        std::fflush(stdout);
    }
    printRawParseRate("after them");
    // The tab is not the tab widget's to delete.
    tab.widget->setParent(nullptr);
    return 0;
}
