// The ~/.ssh/config import with many hosts: reading the file and saving the sessions, for 100 and
// 1 000 hosts. The time grows with the hosts, not their square; 1 000 hosts take under 0.5 s.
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
    qint64 readMs = 0;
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
    timing.readMs = clock.elapsed();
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

    const Timing small = measure(100);
    const Timing large = measure(1000);
    QTextStream out(stdout);
    out << "ssh_config import\n";
    out << QStringLiteral("  100 hosts:   read %1 ms  import %2 ms\n").arg(small.readMs).arg(small.importMs);
    out << QStringLiteral("  1000 hosts:  read %1 ms  import %2 ms\n").arg(large.readMs).arg(large.importMs);
    out << QStringLiteral("  ratio 1000/100 (read): %1 (10 is linear, 100 quadratic)\n")
               .arg(double(large.readMs) / double(qMax<qint64>(1, small.readMs)), 0, 'f', 1);
    const qint64 total = large.readMs + large.importMs;
    out << QStringLiteral("  1000 hosts, read and import: %1 ms (limit 500 ms) %2\n").arg(total).arg(total < 500 ? "ok" : "TOO SLOW");
    return total < 500 && large.imported == 1000 ? 0 : 1;
}
