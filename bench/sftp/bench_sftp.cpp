// Upload and download of a 200 MB file through SftpClient against a loopback OpenSSH server,
// next to OpenSSH's own sftp client on the same server.
#include "SftpClient.h"
#include "SshServer.h"
#include "SshSession.h"
#include "TestMain.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

constexpr qint64 kSize = 200LL * 1024 * 1024;

bool writeRandomFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (qint64 left = kSize; left > 0; left -= block.size()) {
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
        if (file.write(block) != block.size())
            return false;
    }
    return true;
}

double rate(qint64 ms)
{
    return ms > 0 ? double(kSize) / 1048576.0 / (double(ms) / 1000.0) : 0.0;
}

// OpenSSH's sftp, with the password handed over by an askpass script.
qint64 timeOpenSsh(const SshServer &server, const QString &folder, const QString &command)
{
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
    clock.start();
    // Commands on standard input: "-b" would also forbid the password.
    sftp.start(QStringLiteral("sftp"), {QStringLiteral("-q"), QStringLiteral("-P"), QString::number(server.port()),
                                        QStringLiteral("-o"), QStringLiteral("StrictHostKeyChecking=no"),
                                        QStringLiteral("-o"), QStringLiteral("UserKnownHostsFile=/dev/null"),
                                        SshServer::user() + QStringLiteral("@") + SshServer::host()});
    sftp.write(command.toUtf8() + "\nbye\n");
    sftp.closeWriteChannel();
    if (!sftp.waitForFinished(600000) || sftp.exitCode() != 0) {
        std::fprintf(stderr, "sftp failed: %s\n", sftp.readAll().constData());
        return -1;
    }
    return clock.elapsed();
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
    // Trust the server's key the way the program stores it.
    QFile pub(server.hostKeyPath() + QStringLiteral(".pub"));
    if (!pub.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray blob = QByteArray::fromBase64(pub.readAll().split(' ').value(1));
    QDir().mkpath(QDir::homePath() + QStringLiteral("/.ssh"));
    QFile knownHosts(QDir::homePath() + QStringLiteral("/.ssh/known_hosts"));
    if (!knownHosts.open(QIODevice::WriteOnly))
        return 1;
    knownHosts.write(SshServer::host().toUtf8() + ' ' + QCryptographicHash::hash(blob, QCryptographicHash::Sha256).toHex() + '\n');
    knownHosts.close();

    QTemporaryDir local;
    const QString source = local.filePath(QStringLiteral("source.bin"));
    const QString back = local.filePath(QStringLiteral("back.bin"));
    const QString remote = SshServer::userHome() + QStringLiteral("/bench-sftp.bin");
    const QString remoteOpenSsh = SshServer::userHome() + QStringLiteral("/bench-openssh.bin");
    if (!writeRandomFile(source))
        return 1;

    SshConfig config;
    config.host = SshServer::host();
    config.port = server.port();
    config.user = SshServer::user();
    config.password = SshServer::password();
    SshSession session(config);
    if (!session.open(false))
        return 1;
    libssh2_session_set_blocking(session.rawSession(), 1);
    auto client = std::make_unique<SftpClient>(session.rawSession());

    qint64 reports = 0;
    const auto count = [&reports](qint64, qint64) { ++reports; };
    QElapsedTimer clock;
    clock.start();
    const bool uploaded = client->uploadFile(source, remote, count);
    const qint64 ourUpload = clock.restart();
    const qint64 uploadReports = std::exchange(reports, 0);
    const bool downloaded = client->downloadFile(remote, back, count);
    const qint64 ourDownload = clock.elapsed();
    client.reset();
    if (!uploaded || !downloaded)
        return 1;

    const qint64 theirUpload = timeOpenSsh(server, local.path(),
                                           QStringLiteral("put %1 %2").arg(source, remoteOpenSsh));
    const qint64 theirDownload = timeOpenSsh(server, local.path(),
                                             QStringLiteral("get %1 %2").arg(remoteOpenSsh, back + QStringLiteral(".2")));
    QFile::remove(remote);
    QFile::remove(remoteOpenSsh);
    if (theirUpload < 0 || theirDownload < 0)
        return 1;

    QTextStream out(stdout);
    out << "SFTP 200 MB over loopback (MB/s)\n";
    out << QStringLiteral("  upload:   SftpClient %1  OpenSSH sftp %2  ratio %3  (%4 progress reports)\n")
               .arg(rate(ourUpload), 0, 'f', 1).arg(rate(theirUpload), 0, 'f', 1)
               .arg(rate(ourUpload) / rate(theirUpload), 0, 'f', 2).arg(uploadReports);
    out << QStringLiteral("  download: SftpClient %1  OpenSSH sftp %2  ratio %3  (%4 progress reports)\n")
               .arg(rate(ourDownload), 0, 'f', 1).arg(rate(theirDownload), 0, 'f', 1)
               .arg(rate(ourDownload) / rate(theirDownload), 0, 'f', 2).arg(reports);
    return 0;
}
