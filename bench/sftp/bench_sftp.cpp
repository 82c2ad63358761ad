// Upload and download through SftpWorker (the dialog's transfer path) against a loopback
// OpenSSH server, next to OpenSSH's own sftp client on the same path: a 200 MB file directly, a
// 64 MB file through a proxy that adds 0, 20, 50 and 100 ms of round trip, and a folder of
// 1 000 files of 4 KiB at 50 ms, moved by SftpWorker (its parallel lanes) and by OpenSSH's
// put -r / get -r, and the download of a tree of 20 folders of 10 folders of 5 files of 1 KiB
// at 50 ms, where listing the folders is most of the work. "bench_sftp files", "bench_sftp
// folder" or "bench_sftp tree" measures only the one part; "bench_sftp folder-ours" or
// "bench_sftp tree-ours" only SftpWorker's figures of it (OpenSSH's take minutes).
#include "LatencyProxy.h"
#include "SftpWorker.h"
#include "SshServer.h"
#include "TestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Sizes in bytes: 200 × 1 048 576 = 209 715 200 for the direct loopback run and 64 × 1 048 576 for
// each proxied run; rate() divides by 1 048 576, so the printed MB/s are MiB per second.
constexpr qint64 kSize = 200LL * 1024 * 1024;
constexpr qint64 kProxySize = 64LL * 1024 * 1024;

// Fills one 1 MiB block with fresh random 32-bit words on every pass and writes it whole; false if
// the file can't be opened or any write comes up short.
bool writeRandomFile(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (qint64 left = size; left > 0; left -= block.size()) {
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
        if (file.write(block) != block.size())
            return false;
    }
    return true;
}

// An empty result on a failed open or read, so callers compare digests rather than check errors.
QByteArray sha256Of(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result();
}

// MiB per second, e.g. 209 715 200 bytes in 4 000 ms gives 200 / 4 = 50.0; any ms of zero or
// below, including the -1 failure mark, gives 0.
double rate(qint64 bytes, qint64 ms)
{
    return ms > 0 ? double(bytes) / 1048576.0 / (double(ms) / 1000.0) : 0.0;
}

// OpenSSH's sftp, with the password handed over by an askpass script.
qint64 timeOpenSsh(int port, const QString &folder, const QString &command)
{
    // The script echoes the server's password; it gets owner-only permissions, and
    // SSH_ASKPASS_REQUIRE=force makes the client ask it instead of a terminal.
    const QString askpass = folder + QStringLiteral("/askpass.sh");
    QFile script(askpass);
    if (!script.open(QIODevice::WriteOnly))
        return -1;
    script.write(QStringLiteral("#!/bin/sh\necho '%1'\n").arg(SshServer::password()).toUtf8());
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess sftp;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SSH_ASKPASS"), askpass);
    env.insert(QStringLiteral("SSH_ASKPASS_REQUIRE"), QStringLiteral("force"));
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":0"));
    sftp.setProcessEnvironment(env);
    sftp.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    // The clock starts before the process, so the figure covers start-up, login and the final
    // "bye" as well as the transfer.
    clock.start();
    // Commands on standard input: "-b" would also forbid the password.
    sftp.start(QStringLiteral("sftp"), {QStringLiteral("-q"), QStringLiteral("-P"), QString::number(port),
                                        QStringLiteral("-o"), QStringLiteral("StrictHostKeyChecking=no"),
                                        QStringLiteral("-o"), QStringLiteral("UserKnownHostsFile=/dev/null"),
                                        SshServer::user() + QStringLiteral("@") + SshServer::host()});
    sftp.write(command.toUtf8() + "\nbye\n");
    sftp.closeWriteChannel();
    // A timeout of 600 s, a non-zero exit or "not found" anywhere in the merged output all count
    // as failure and give -1.
    if (!sftp.waitForFinished(600000) || sftp.exitCode() != 0 || sftp.readAll().contains("not found")) {
        std::fprintf(stderr, "sftp failed: %s\n", sftp.readAll().constData());
        return -1;
    }
    return clock.elapsed();
}

// One request (uploadFile, downloadFile, uploadDir, downloadDir) through SftpWorker, the way the
// dialog moves files; milliseconds, -1 on failure. reports: progress signals counted;
// firstReport: milliseconds to the first one.
qint64 timeWorker(int port, const char *method, const QString &source, const QString &target, qint64 *reports = nullptr,
                  qint64 *firstReport = nullptr)
{
    // The worker lives on its own thread and is deleted there through deleteLater once the thread
    // finishes; the loop below serves both the init and the request.
    SshConfig config;
    config.host = SshServer::host();
    config.port = port;
    config.user = SshServer::user();
    config.password = SshServer::password();
    QThread thread;
    auto *worker = new SftpWorker(1, config);
    worker->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    thread.start();
    QEventLoop loop;
    bool ready = false;
    bool ok = false;
    QObject::connect(worker, &SftpWorker::sftpWorkerReady, &loop, [&] { ready = true; loop.quit(); });
    QObject::connect(worker, &SftpWorker::initFailed, &loop, [&] { loop.quit(); });
    QObject::connect(worker, &SftpWorker::finished, &loop, [&](int, bool good) { ok = good; loop.quit(); });
    QElapsedTimer clock;
    // firstReport is set only while it is negative, so a caller wanting the first-report time must
    // pass a variable holding -1; reports is simply incremented per signal.
    QObject::connect(worker, &SftpWorker::progress, &loop, [reports, firstReport, &clock] {
        if (reports)
            ++*reports;
        if (firstReport && *firstReport < 0)
            *firstReport = clock.elapsed();
    });
    // The first loop ends on sftpWorkerReady or initFailed; only the first sets ready, and without
    // it the request is never sent and the result is -1.
    QMetaObject::invokeMethod(worker, "sftpWorkerInit", Qt::QueuedConnection);
    loop.exec();
    // Started after the init loop, so connection and login are not part of the returned time.
    clock.start();
    if (ready) {
        QMetaObject::invokeMethod(worker, method, Qt::QueuedConnection, Q_ARG(int, 2),
                                  Q_ARG(QString, source), Q_ARG(QString, target));
        loop.exec();
    }
    const qint64 ms = clock.elapsed();
    // Cancel, interrupt and quit before wait(), so the thread ends before the worker and the
    // QThread on this stack go away.
    worker->cancel();
    thread.requestInterruption();
    thread.quit();
    thread.wait();
    return ready && ok ? ms : -1;
}

// Times in ms stay -1 until measured or when a run fails; the report counts are SftpWorker's
// progress signals only.
struct Figures
{
    qint64 ourUpload = -1;
    qint64 ourDownload = -1;
    qint64 theirUpload = -1;
    qint64 theirDownload = -1;
    qint64 uploadReports = 0;
    qint64 downloadReports = 0;
};

// One file up and down with SftpWorker, then with OpenSSH's sftp, through the given port.
bool measure(int port, const QString &folder, const QString &source, const QString &tag, Figures &figures)
{
    // The tag keeps each run's local and remote names apart; the remote paths are under the server
    // account's home and are removed below with QFile.
    const QString back = folder + QStringLiteral("/back-") + tag;
    const QString remote = SshServer::userHome() + QStringLiteral("/bench-sftp-") + tag;
    const QString remoteOpenSsh = SshServer::userHome() + QStringLiteral("/bench-openssh-") + tag;
    figures.ourUpload = timeWorker(port, "uploadFile", source, remote, &figures.uploadReports);
    figures.ourDownload = timeWorker(port, "downloadFile", remote, back, &figures.downloadReports);
    // OpenSSH's client runs only once SftpWorker's upload and download both succeeded.
    if (figures.ourUpload < 0 || figures.ourDownload < 0)
        return false;
    figures.theirUpload = timeOpenSsh(port, folder, QStringLiteral("put %1 %2").arg(source, remoteOpenSsh));
    figures.theirDownload = timeOpenSsh(port, folder, QStringLiteral("get %1 %2").arg(remoteOpenSsh, back + QStringLiteral(".2")));
    // The split file arrives whole both ways: the copy that came back is the source.
    const bool same = sha256Of(back) == sha256Of(source);
    QFile::remove(remote);
    QFile::remove(remoteOpenSsh);
    QFile::remove(back);
    QFile::remove(back + QStringLiteral(".2"));
    return same && figures.theirUpload >= 0 && figures.theirDownload >= 0;
}

// Each ratio is SftpWorker's rate over OpenSSH's, so 100 against 80 MB/s prints 1.25 and above 1
// means SftpWorker was faster.
void print(QTextStream &out, const QString &title, qint64 size, const Figures &f)
{
    out << title << " (MB/s)\n";
    out << QStringLiteral("  upload:   SftpWorker %1  OpenSSH sftp %2  ratio %3  (%4 progress reports)\n")
               .arg(rate(size, f.ourUpload), 0, 'f', 1).arg(rate(size, f.theirUpload), 0, 'f', 1)
               .arg(rate(size, f.ourUpload) / rate(size, f.theirUpload), 0, 'f', 2).arg(f.uploadReports);
    out << QStringLiteral("  download: SftpWorker %1  OpenSSH sftp %2  ratio %3  (%4 progress reports)\n")
               .arg(rate(size, f.ourDownload), 0, 'f', 1).arg(rate(size, f.theirDownload), 0, 'f', 1)
               .arg(rate(size, f.ourDownload) / rate(size, f.theirDownload), 0, 'f', 2).arg(f.downloadReports);
    out.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    TestSupport::isolateHome();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("VelmoShell"));

    SshServer server;
    if (!server.start()) {
        std::fprintf(stderr, "sshd did not start: %s%s\n", qPrintable(server.skipReason()), qPrintable(server.errorString()));
        return 1;
    }
    QTemporaryDir local;
    const QString source = local.filePath(QStringLiteral("source.bin"));
    const QString smaller = local.filePath(QStringLiteral("source-64.bin"));
    if (!writeRandomFile(source, kSize) || !writeRandomFile(smaller, kProxySize))
        return 1;

    // One proxy per round trip, in this order; proxies[2] is the 50 ms one used for the folder and
    // tree parts.
    const std::vector<int> roundTrips{0, 20, 50, 100};
    std::vector<std::unique_ptr<LatencyProxy>> proxies;
    for (int ms : roundTrips)
        proxies.push_back(std::make_unique<LatencyProxy>(server.port(), ms));
    // Trusted under every port the bench connects to, the way OpenSSH names them.
    QDir().mkpath(QDir::homePath() + QStringLiteral("/.ssh"));
    // WriteOnly truncates the file, so it holds exactly one "[host]:port key" line for the server
    // and for each of the four proxies.
    QFile knownHosts(QDir::homePath() + QStringLiteral("/.ssh/known_hosts"));
    if (!knownHosts.open(QIODevice::WriteOnly))
        return 1;
    QList<int> ports{server.port()};
    for (const auto &proxy : proxies)
        ports.append(proxy->port());
    for (int port : ports)
        knownHosts.write(QStringLiteral("[%1]:%2 ").arg(SshServer::host()).arg(port).toUtf8() + server.publicHostKey() + '\n');
    knownHosts.close();

    QTextStream out(stdout);
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // Any argument starting with "folder" or "tree" skips the file runs; only the exact
    // "folder-ours" drops OpenSSH from the folder part.
    const bool folderOnly = only.startsWith(QLatin1String("folder")) || only.startsWith(QLatin1String("tree"));
    const bool oursOnly = only == QLatin1String("folder-ours");
    // Runs roundTrips.size() + 1 = 5 times: i = 0 is direct, and i = 1 to 4 use proxies[i - 1]
    // with roundTrips[i - 1].
    for (size_t i = 0; !folderOnly && i <= roundTrips.size(); ++i) {
        // First the large file over loopback directly, then the smaller one through each proxy.
        const bool direct = i == 0;
        const int port = direct ? server.port() : proxies[i - 1]->port();
        Figures figures;
        // A port of 0 is taken as failure before any transfer is tried.
        if (port == 0 || !measure(port, local.path(), direct ? source : smaller,
                                  direct ? QStringLiteral("direct") : QStringLiteral("rtt%1").arg(roundTrips[i - 1]), figures))
            return 1;
        print(out, direct ? QStringLiteral("SFTP 200 MB over loopback")
                          : QStringLiteral("SFTP 64 MB through a %1 ms round trip").arg(roundTrips[i - 1]),
              direct ? kSize : kProxySize, figures);
    }
    // Only "files" stops here; any other argument not starting with "folder" or "tree" goes on to
    // the folder part after the file runs.
    if (only == QLatin1String("files"))
        return 0;
    const int port50 = proxies[2]->port();

    if (only.startsWith(QLatin1String("tree"))) {
        // 20 folders of 10 folders of 5 files of 1 KiB, made in the account's home directly.
        const QString tree = SshServer::userHome() + QStringLiteral("/bench-tree");
        QDir(tree).removeRecursively();
        // 20 × 10 × 5 = 1 000 files, the count checked after the download.
        for (int top = 0; top < 20; ++top) {
            for (int sub = 0; sub < 10; ++sub) {
                const QString path = tree + QStringLiteral("/t%1/s%2").arg(top).arg(sub);
                QDir().mkpath(path);
                for (int file = 0; file < 5; ++file) {
                    if (!writeRandomFile(path + QStringLiteral("/f%1.bin").arg(file), 1024))
                        return 1;
                }
            }
        }
        const QString back = local.filePath(QStringLiteral("tree-back"));
        // Starts at -1 so timeWorker records the time of the first progress report.
        qint64 firstFile = -1;
        const qint64 ours = timeWorker(port50, "downloadDir", tree, back, nullptr, &firstFile);
        // With "tree-ours" OpenSSH is not run and its time is 0, which passes the check below and
        // prints a ratio of 0.
        const qint64 theirs = only == QLatin1String("tree-ours")
            ? 0 : timeOpenSsh(port50, local.path(), QStringLiteral("get -r %1 %2").arg(tree, local.filePath(QStringLiteral("tree-back2"))));
        // Removed before the checks, so a failing run leaves no tree behind either.
        QDir(tree).removeRecursively();
        int files = 0;
        QDirIterator it(back, QDir::Files, QDirIterator::Subdirectories);
        // Counts every file below the download target, in all its subfolders.
        for (; it.hasNext(); it.next())
            ++files;
        if (ours < 0 || theirs < 0 || files != 1000)
            return 1;
        out << "Tree of 20 x 10 folders, 1 000 files of 1 KiB, through a 50 ms round trip (s)\n";
        // Here the ratio is OpenSSH's time over SftpWorker's: 60 s against 12 s prints 5.00, so
        // above 1 again means SftpWorker was faster.
        out << QStringLiteral("  download: SftpWorker %1 (first file done after %2)  OpenSSH get -r %3  ratio %4\n")
                   .arg(ours / 1000.0, 0, 'f', 2).arg(firstFile / 1000.0, 0, 'f', 2).arg(theirs / 1000.0, 0, 'f', 1)
                   .arg(double(theirs) / double(ours), 0, 'f', 2);
        return 0;
    }

    // 1 000 files of 4 KiB at 50 ms.
    const QString folder = local.filePath(QStringLiteral("many"));
    QDir().mkpath(folder);
    for (int i = 0; i < 1000; ++i) {
        if (!writeRandomFile(folder + QStringLiteral("/file%1.bin").arg(i), 4096))
            return 1;
    }
    // SftpWorker and OpenSSH upload to separate remote folders, and SftpWorker downloads back from
    // its own.
    const QString remoteOurs = SshServer::userHome() + QStringLiteral("/bench-many-sftp");
    const QString remoteTheirs = SshServer::userHome() + QStringLiteral("/bench-many-openssh");
    // Left by an earlier run that did not end: the uploads would stop at "file exists".
    QDir(remoteOurs).removeRecursively();
    QDir(remoteTheirs).removeRecursively();
    const qint64 ourFolderUp = timeWorker(port50, "uploadDir", folder, remoteOurs);
    const qint64 ourFolderDown = timeWorker(port50, "downloadDir", remoteOurs, local.filePath(QStringLiteral("many-back")));
    // With "folder-ours" both OpenSSH times are 0, which the check below accepts.
    const qint64 theirFolderUp = oursOnly ? 0 : timeOpenSsh(port50, local.path(), QStringLiteral("put -r %1 %2").arg(folder, remoteTheirs));
    const qint64 theirFolderDown = oursOnly ? 0 : timeOpenSsh(port50, local.path(),
                                               QStringLiteral("get -r %1 %2").arg(remoteTheirs, local.filePath(QStringLiteral("many-back2"))));
    QDir(remoteOurs).removeRecursively();
    QDir(remoteTheirs).removeRecursively();
    // Counts only the files directly inside SftpWorker's download target; OpenSSH's copy in
    // many-back2 is not counted.
    const bool whole = QDir(local.filePath(QStringLiteral("many-back"))).entryList(QDir::Files).size() == 1000;
    if (ourFolderUp < 0 || ourFolderDown < 0 || theirFolderUp < 0 || theirFolderDown < 0 || !whole)
        return 1;
    // Times are printed in seconds with one decimal, and each ratio is OpenSSH's time over
    // SftpWorker's.
    out << "Folder of 1 000 files of 4 KiB through a 50 ms round trip (s)\n";
    out << QStringLiteral("  upload:   SftpWorker %1  OpenSSH put -r %2  ratio %3\n")
               .arg(ourFolderUp / 1000.0, 0, 'f', 1).arg(theirFolderUp / 1000.0, 0, 'f', 1)
               .arg(double(theirFolderUp) / double(ourFolderUp), 0, 'f', 2);
    out << QStringLiteral("  download: SftpWorker %1  OpenSSH get -r %2  ratio %3\n")
               .arg(ourFolderDown / 1000.0, 0, 'f', 1).arg(theirFolderDown / 1000.0, 0, 'f', 1)
               .arg(double(theirFolderDown) / double(ourFolderDown), 0, 'f', 2);
    return 0;
}
