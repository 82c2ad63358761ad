// What keeping the master key out of the settings file costs:
// - unlocking with the master password (scrypt with the parameters written for new keys);
// - start-up to the shown main window over a tree of sessions with saved passwords, once with the
//   key in a real desktop keyring and once with the passwords in clear text, which needs no key at
//   all (an upper bound on what today's key in GlobalConfig.ini cost). Each start is a fresh process.
// Runs itself inside keyring-session.sh (a D-Bus session with an unlocked gnome-keyring-daemon).
#include "ConfigManager.h"
#include "CryptoManager.h"
#include "KeyManager.h"
#include "MainWindow.h"
#include "PassphraseKey.h"
#include "TestMain.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kSessions = 40;
constexpr int kStarts = 7;

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// A home as an earlier run left it: a tree of sessions, their passwords protected under a key in
// the keyring, or in clear text.
void prepareHome(const QString &home, bool protectedPasswords)
{
    const QString data = home + QStringLiteral("/data/VelmoShell");
    QDir().mkpath(data + QStringLiteral("/sessions"));
    QDir().mkpath(home + QStringLiteral("/config"));
    KeyManager keys(data);
    const QByteArray key = protectedPasswords ? keys.key() : QByteArray();
    for (int i = 0; i < kSessions; ++i) {
        QSettings file(data + QStringLiteral("/sessions/s%1.ini").arg(i), QSettings::IniFormat);
        file.setValue(QStringLiteral("session/name"), QStringLiteral("s%1").arg(i));
        file.setValue(QStringLiteral("session/host"), QStringLiteral("127.0.0.1"));
        const QString password = QStringLiteral("password %1").arg(i);
        file.setValue(QStringLiteral("session/password"),
                      protectedPasswords
                          ? QStringLiteral("ENC:") + QString::fromLatin1(CryptoManager::encrypt(password.toUtf8(), key))
                          : password);
    }
}

// One start in a fresh process on a prepared home; prints the milliseconds to the shown window.
int startOnce(int argc, char *argv[], bool protectedPasswords)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("VelmoShell"));
    QElapsedTimer clock;
    clock.start();
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    // The tree read every password, so the key was there.
    if (protectedPasswords && !ConfigManager::instance()->keyManager().isUnlocked())
        return 1;
    std::printf("%.3f\n", ms);
    return 0;
}

double childStart(const QString &home, bool protectedPasswords)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("VELMOSHELL_UPDATE_URL"), QStringLiteral("http://127.0.0.1:9/latest.json"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {protectedPasswords ? QStringLiteral("--start-keyring") : QStringLiteral("--start-clear")});
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        return -1;
    return child.readAllStandardOutput().trimmed().toDouble();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("VELMO_BENCH_KEYRING")) {
        // A keyring of its own, never the desktop's; the mark keeps the run inside from starting another.
        setenv("VELMO_BENCH_KEYRING", "1", 1);
        execl(KEYRING_SESSION, KEYRING_SESSION, "unlocked", argv[0], static_cast<char *>(nullptr));
        std::perror("keyring-session.sh");
        return 1;
    }
    if (argc == 2 && qstrcmp(argv[1], "--start-keyring") == 0)
        return startOnce(argc, argv, true);
    if (argc == 2 && qstrcmp(argv[1], "--start-clear") == 0)
        return startOnce(argc, argv, false);

    TestSupport::isolateHome();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("VelmoShell"));

    // Unlock time with the master password.
    QTemporaryDir folder;
    {
        KeyManager keys(folder.path());
        keys.key();
        if (!keys.setMasterPassword(QStringLiteral("bench password")))
            return 1;
    }
    QList<double> unlock;
    for (int i = 0; i < 5; ++i) {
        KeyManager keys(folder.path());
        QElapsedTimer clock;
        clock.start();
        if (keys.unlockWithPassword(QStringLiteral("bench password")) != KeyManager::Unlock::Ok)
            return 1;
        unlock << double(clock.nsecsElapsed()) / 1e6;
    }
    const ScryptParams params = ScryptParams::fresh();
    std::printf("unlock with the master password (scrypt N=2^%d, r=%u, p=%u, %llu MiB): median %.0f ms of %lld "
                "(goal 200-500 ms)\n",
                qCountTrailingZeroBits(params.n), params.r, params.p,
                static_cast<unsigned long long>(128 * params.r * params.n >> 20), median(unlock),
                qlonglong(unlock.size()));

    // Start-up, alternating so both see the same machine load.
    QTemporaryDir keyringHome;
    QTemporaryDir clearHome;
    prepareHome(keyringHome.path(), true);
    prepareHome(clearHome.path(), false);
    QList<double> keyring;
    QList<double> clear;
    for (int i = 0; i < kStarts; ++i) {
        const double a = childStart(keyringHome.path(), true);
        const double b = childStart(clearHome.path(), false);
        if (a < 0 || b < 0)
            return 1;
        keyring << a;
        clear << b;
    }
    const double withKeyring = median(keyring);
    const double without = median(clear);
    std::printf("start-up to the shown main window, %d sessions with passwords, median of %d fresh processes:\n"
                "  key in the desktop keyring  %.1f ms\n  passwords in clear, no key  %.1f ms\n"
                "  difference %+.1f ms (limit +50 ms), ratio %.3f\n",
                kSessions, kStarts, withKeyring, without, withKeyring - without, withKeyring / without);
    return withKeyring - without <= 50 ? 0 : 1;
}
