// The ~/.ssh/config import with many hosts, for 100 and 1 000 hosts: reading the file (the hosts
// and the options their patterns give them), which grows with the hosts, not their square; then
// saving the sessions, one file each; what holds the GUI thread stays under 0.5 s for 1 000.
// Saving is measured three ways in one run: the import as the menu runs it (the time the GUI
// thread is held, and until the last file is written), the same save on one thread, and the
// files saved one by one as a single edited session is (a settings file and its lock each).
#include "ConfigManager.h"
#include "SessionSaver.h"
#include "SessionStore.h"
#include "SshConfigImport.h"
#include "TestMain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

void writeConfig(int hosts)
{
    QDir().mkpath(QDir::homePath() + QStringLiteral("/.ssh"));
    QFile file(SshConfigImport::defaultPath());
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QTextStream out(&file);
    out << "User everyone\n";
    for (int i = 0; i < hosts; ++i)
        out << "Host web" << i << ".example\n  HostName 10.0." << i / 250 << '.' << i % 250
            << "\n  Port " << 2000 + i << "\n  IdentityFile ~/.ssh/key" << i << "\n\n";
    out << "Host *.example !web7.example\n  User wildcard\nHost web??.example web1*\n  Port 22\nHost *\n  ServerAliveInterval 30\n";
}

double msSince(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

struct Timing
{
    double readMs = 0;
    double guiMs = 0;      // the import as the menu runs it: the GUI thread held
    double importMs = 0;   // ... until the last file is written
    double saveMs = 0;     // SessionSaver::save on the calling thread
    double oneByOneMs = 0; // ConfigManager::saveSession per session
};

void check(const char *what, qsizetype saved, int hosts)
{
    if (saved != hosts)
        std::fprintf(stderr, "%s: expected %d sessions, saved %lld\n", what, hosts, qlonglong(saved));
}

Timing measure(int hosts)
{
    writeConfig(hosts);
    Timing timing;

    QDir(SessionStore::sessionsRoot()).removeRecursively();
    QElapsedTimer clock;
    clock.start();
    const QList<SessionInfo> read = SshConfigImport::readHosts(SshConfigImport::defaultPath());
    timing.readMs = msSince(clock);
    check("read", read.size(), hosts);

    SessionSaver saver;
    QEventLoop loop;
    qsizetype saved = 0;
    QObject::connect(&saver, &SessionSaver::finished, &loop, [&](const SessionSaver::Outcome &outcome) {
        saved = outcome.files.size();
        loop.quit();
    });
    clock.restart();
    saver.start(SshConfigImport::readHosts(SshConfigImport::defaultPath()), SessionSaver::Existing::Keep);
    timing.guiMs = msSince(clock);
    loop.exec();
    timing.importMs = msSince(clock);
    check("import", saved, hosts);

    QDir(SessionStore::sessionsRoot()).removeRecursively();
    clock.restart();
    check("save", SessionSaver::save(read, SessionSaver::Existing::Keep).files.size(), hosts);
    timing.saveMs = msSince(clock);

    QDir(SessionStore::sessionsRoot()).removeRecursively();
    clock.restart();
    int oneByOne = 0;
    for (const SessionInfo &info : read)
        oneByOne += ConfigManager::saveSession(info) ? 1 : 0;
    timing.oneByOneMs = msSince(clock);
    check("one by one", oneByOne, hosts);
    return timing;
}

} // namespace

int main(int argc, char *argv[])
{
    TestSupport::isolateHome();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("VelmoShell"));

    measure(10); // first use: the expressions of the reader are compiled, the key is made
    const Timing small = measure(100);
    const Timing large = measure(1000);
    QTextStream out(stdout);
    const auto line = [&out](const char *label, const Timing &t) {
        out << QStringLiteral("  %1 read %2 ms, import %3 ms (GUI thread held %4 ms), total %5 ms; "
                              "save alone %6 ms, one by one %7 ms\n")
                   .arg(QLatin1String(label))
                   .arg(t.readMs, 0, 'f', 1)
                   .arg(t.importMs, 0, 'f', 1)
                   .arg(t.guiMs, 0, 'f', 1)
                   .arg(t.readMs + t.importMs, 0, 'f', 1)
                   .arg(t.saveMs, 0, 'f', 1)
                   .arg(t.oneByOneMs, 0, 'f', 1);
    };
    out << "ssh_config import\n";
    line("100 hosts: ", small);
    line("1000 hosts:", large);
    out << QStringLiteral("  ratio 1000/100 (read): %1 (10 is linear, 100 quadratic)\n")
               .arg(large.readMs / qMax(0.001, small.readMs), 0, 'f', 1);
    out << QStringLiteral("  saving per session file: %1 ms together, %2 ms one by one (%3x)\n")
               .arg(large.saveMs / 1000.0, 0, 'f', 3)
               .arg(large.oneByOneMs / 1000.0, 0, 'f', 2)
               .arg(large.oneByOneMs / qMax(0.001, large.saveMs), 0, 'f', 1);
    // The files are written on a thread of their own: what the window waits for is the reading
    // and the making of the contents.
    const double held = large.readMs + large.guiMs;
    out << QStringLiteral("  1000 hosts: the GUI thread held %1 ms (limit 500 ms) %2; the last file written after %3 ms\n")
               .arg(held, 0, 'f', 1)
               .arg(held < 500 ? "ok" : "TOO SLOW")
               .arg(large.readMs + large.importMs, 0, 'f', 1);
    return held < 500 ? 0 : 1;
}
