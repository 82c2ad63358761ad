// The ~/.ssh/config import with many hosts, for 100 and 1 000 hosts: reading the file (the hosts
// and the options their patterns give them), which grows with the hosts, not their square, and
// takes under 0.5 s for 1 000; then saving the sessions, one file each, which the disk bounds.
#include "SessionStore.h"
#include "SshConfigImport.h"
#include "TestMain.h"

#include <QDir>
#include <QElapsedTimer>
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

struct Timing
{
    double readMs = 0;
    qint64 importMs = 0;
    int imported = 0;
};

Timing measure(int hosts)
{
    QDir(SessionStore::sessionsRoot()).removeRecursively();
    writeConfig(hosts);
    Timing timing;
    QElapsedTimer clock;
    clock.start();
    const int read = int(SshConfigImport::readHosts(SshConfigImport::defaultPath()).size());
    timing.readMs = double(clock.nsecsElapsed()) / 1e6;
    clock.restart();
    timing.imported = SshConfigImport::importFile(SshConfigImport::defaultPath());
    timing.importMs = clock.elapsed();
    if (read != hosts || timing.imported != read)
        std::fprintf(stderr, "expected %d sessions, read %d, imported %d\n", hosts, read, timing.imported);
    return timing;
}

} // namespace

int main(int argc, char *argv[])
{
    TestSupport::isolateHome();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("VelmoShell"));

    measure(10); // first use: the expressions of the reader are compiled
    const Timing small = measure(100);
    const Timing large = measure(1000);
    QTextStream out(stdout);
    out << "ssh_config import\n";
    out << QStringLiteral("  100 hosts:   read %1 ms  import %2 ms\n").arg(small.readMs, 0, 'f', 1).arg(small.importMs);
    out << QStringLiteral("  1000 hosts:  read %1 ms  import %2 ms\n").arg(large.readMs, 0, 'f', 1).arg(large.importMs);
    out << QStringLiteral("  ratio 1000/100 (read): %1 (10 is linear, 100 quadratic)\n")
               .arg(large.readMs / qMax(0.001, small.readMs), 0, 'f', 1);
    out << QStringLiteral("  1000 hosts read in %1 ms (limit 500 ms) %2\n")
               .arg(large.readMs, 0, 'f', 1)
               .arg(large.readMs < 500 ? "ok" : "TOO SLOW");
    out << QStringLiteral("  saving: %1 ms per session file\n").arg(double(large.importMs) / 1000.0, 0, 'f', 2);
    return large.readMs < 500 && large.imported == 1000 ? 0 : 1;
}
