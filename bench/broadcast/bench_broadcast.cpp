// Broadcast input and local shell tabs: the time from a key typed into one of 8 broadcast
// receivers (SSH sessions on a throwaway loopback sshd) to its echo painted in the last of them,
// and what a local shell tab costs idle beside an SSH tab (memory, CPU).
#include "SshServer.h"
#include "TerminalBroadcast.h"
#include "TerminalController.h"
#include "TerminalView.h"
#include "TerminalWidget.h"
#include "TestMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

// Eight SSH terminals join the broadcast; the median, p90 and max of each round are taken over
// kKeys key presses.
constexpr int kReceivers = 8;
constexpr int kKeys = 60;

// Resident size in KiB from the VmRSS line of /proc/self/status; -1 when the file cannot be opened
// or has no such line.
qint64 rssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

qint64 cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // User plus system CPU of the whole process; microseconds are summed before dividing, so
    // 600000 + 500000 µs adds 1100 ms.
    return qint64(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

QString rowText(const TerminalWidget &w, int line)
{
    // Rows out of range give an empty string, so callers may probe cursorRow() - 1 on the first
    // row.
    return line >= 0 && line < w.screen().lineCount() ? w.screen().line(line).toString() : QString();
}

QString cursorRow(const TerminalWidget &w)
{
    return rowText(w, w.cursorRow());
}

// Echoes still to be painted in the round being measured; the loop that waits for them.
int g_pending = 0;
// Set only while a round's loop runs; EchoWatch quits it when g_pending reaches zero.
QEventLoop *g_loop = nullptr;

// Notes when a terminal's view paints with `expected` on its cursor row.
class EchoWatch : public QObject
{
public:
    EchoWatch(TerminalWidget *w)
        : m_w(w)
    {
        // Watching the viewport's paint events times when the echo is drawn, not merely when it
        // reached the screen model.
        w->view()->viewport()->installEventFilter(this);
    }
    void expect(const QString &text)
    {
        m_expected = text;
        m_done = false;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // m_done starts true, so a watch ignores paints until expect() arms it, then counts its
        // echo once.
        if (event->type() == QEvent::Paint && !m_done && cursorRow(*m_w).contains(m_expected)) {
            m_done = true; // painted now, with the echo in the grid it paints from
            if (--g_pending == 0 && g_loop)
                g_loop->quit();
        }
        // Never consumes the paint, so the view still draws.
        return false;
    }

private:
    TerminalWidget *m_w;
    QString m_expected;
    bool m_done = true;
};

std::unique_ptr<TerminalWidget> openTerminal(const SshServer *server)
{
    auto w = std::make_unique<TerminalWidget>();
    w->resize(640, 240);
    w->show();
    if (server) {
        // The test server's unknown host key is accepted for this session alone, so no prompt
        // stalls the connection.
        QObject::connect(w.get(), &TerminalWidget::hostKeyUnknown, w.get(), &TerminalWidget::hostKeyAcceptedOnce);
        SessionInfo info;
        info.name = QStringLiteral("bench");
        info.host = SshServer::host();
        info.port = server->port();
        info.username = SshServer::user();
        info.password = SshServer::password();
        w->startSession(info);
    } else {
        w->startLocalShell(QStringLiteral("/bin/bash"));
    }
    if (!QTest::qWaitFor([&] { return w->isConnected(); }, 30000))
        std::printf("a terminal did not connect\n");
    // The shell prints "ready2" only after evaluating the arithmetic, so seeing it on the row
    // above the cursor shows a live prompt and not the echoed command line.
    w->controller()->sendInput(QStringLiteral("echo ready$((1+1))\n"));
    if (!QTest::qWaitFor([&] { return rowText(*w, w->cursorRow() - 1).contains(QStringLiteral("ready2")); }, 30000))
        std::printf("a terminal shows no prompt\n");
    return w;
}

void idle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    // Waits in 50 ms slices with the event loop running, so terminals keep handling their traffic
    // during the idle window.
    while (clock.elapsed() < ms)
        QTest::qWait(50);
}

} // namespace

int main(int argc, char *argv[])
{
    TestSupport::isolateHome();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("VelmoShell"));
    // Debug and info logging is silenced so log output does not add to the measured times.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));

    SshServer server;
    if (!server.start()) {
        std::printf("sshd not available (%s%s): figures skipped\n", qPrintable(server.skipReason()),
                    qPrintable(server.errorString()));
        // A missing sshd skips the figures without failing, so the exit code is 0.
        return 0;
    }

    TerminalBroadcast broadcast;
    std::vector<std::unique_ptr<TerminalWidget>> terminals;
    std::vector<std::unique_ptr<EchoWatch>> watches;
    QList<TerminalWidget *> receivers;
    for (int i = 0; i < kReceivers; ++i) {
        terminals.push_back(openTerminal(&server));
        terminals.back()->setBroadcast(&broadcast);
        watches.push_back(std::make_unique<EchoWatch>(terminals.back().get()));
        receivers << terminals.back().get();
    }

    // Each key into the first terminal; the time until the last receiver painted its echo. First
    // the first terminal alone (broadcast off), then all receivers.
    TerminalView *typist = terminals.front()->view();
    const auto measure = [&](int count) -> QList<qint64> {
        QList<qint64> micros;
        QString typed;
        const auto clearLine = [typist] {
            // Ctrl+U, sent as its control character, makes the shell discard the line typed so
            // far.
            QKeyEvent clear(QEvent::KeyPress, Qt::Key_U, Qt::ControlModifier, QStringLiteral("\x15"));
            QCoreApplication::sendEvent(typist, &clear);
        };
        clearLine();
        QTest::qWait(200);
        for (int k = 0; k < kKeys; ++k) {
            // After 30 letters the line is cleared and the text to expect starts over, since a
            // watch looks for the whole typed text on the cursor row.
            if (typed.size() == 30) { // a fresh line now and then
                clearLine();
                typed.clear();
                QTest::qWait(200);
            }
            const QChar c = QLatin1Char(char('a' + k % 26));
            typed += c;
            // Only the first count watches are armed; with count 1, only the typist's own echo is
            // waited for.
            for (int i = 0; i < count; ++i)
                watches.at(i)->expect(typed);
            g_pending = count;
            QEventLoop loop;
            g_loop = &loop;
            // A 10 s timeout exits the loop with 1, which fails the whole round.
            QTimer::singleShot(10000, &loop, [&loop] { loop.exit(1); });
            QElapsedTimer clock;
            clock.start();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (c.unicode() - 'a'), Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(typist, &press);
            // If every echo painted during sendEvent, g_pending is already zero and the loop is
            // not entered.
            const bool all = g_pending == 0 || loop.exec() == 0;
            g_loop = nullptr;
            if (!all)
                return {};
            micros << clock.nsecsElapsed() / 1000;
            QTest::qWait(20); // keys a person types, not a burst
        }
        std::sort(micros.begin(), micros.end());
        return micros;
    };
    const QList<qint64> alone = measure(1);
    broadcast.start(receivers);
    const QList<qint64> micros = measure(kReceivers);
    if (alone.isEmpty() || micros.isEmpty()) {
        std::printf("an echo never painted\n");
        return 1;
    }
    // The lists are sorted, so the middle element is the median: 60 samples give index 30, and
    // index 54 for p90.
    const double aloneMedian = alone.at(alone.size() / 2) / 1000.0;
    const double median = micros.at(micros.size() / 2) / 1000.0;
    std::printf("echo in one terminal, key to painted: median %.2f ms\n", aloneMedian);
    std::printf("broadcast echo, key to the last of %d receivers painted: median %.2f ms, p90 %.2f ms, max %.2f ms "
                "(%.2fx one terminal; %s the 10 ms target)\n",
                kReceivers, median, micros.at(micros.size() * 9 / 10) / 1000.0, micros.last() / 1000.0,
                median / aloneMedian, median <= 10.0 ? "within" : "OVER");
    broadcast.stop();

    // One SSH tab alone, then a local shell tab beside it, each left idle.
    while (terminals.size() > 1)
        terminals.pop_back();
    // The watches refer to terminals just destroyed, so they are discarded too.
    watches.clear();
    constexpr int kIdleMs = 5000;
    // Half a second of settling before each window keeps leftover traffic and tab start-up out of
    // the sample.
    idle(500);
    qint64 cpu = cpuMs();
    idle(kIdleMs);
    const qint64 sshAloneCpu = cpuMs() - cpu;
    // The RSS difference around opening the local shell tab is that tab's resident cost.
    const qint64 rssBefore = rssKb();
    auto local = openTerminal(nullptr);
    idle(500);
    const qint64 rssAfter = rssKb();
    cpu = cpuMs();
    idle(kIdleMs);
    const qint64 withLocalCpu = cpuMs() - cpu;
    std::printf("local shell tab beside an SSH tab: +%lld KiB resident; idle CPU over %d s: %lld ms with one SSH tab, "
                "%lld ms with the local shell tab too\n",
                rssAfter - rssBefore, kIdleMs / 1000, sshAloneCpu, withLocalCpu);
    return 0;
}
