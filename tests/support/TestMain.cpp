#include "TestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QWidget>

namespace TestSupport {

QString isolateHome()
{
    static QTemporaryDir *home = nullptr;
    if (home)
        return home->path();
    home = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/velmo-test-home-XXXXXX"));
    const QString root = home->path();
    const QByteArray rootBytes = QFile::encodeName(root);
    for (const char *sub : {"data", "config", "cache", "runtime"})
        QDir().mkpath(root + QLatin1Char('/') + QLatin1String(sub));
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", rootBytes);
    qputenv("XDG_DATA_HOME", rootBytes + "/data");
    qputenv("XDG_CONFIG_HOME", rootBytes + "/config");
    qputenv("XDG_CACHE_HOME", rootBytes + "/cache");
    qputenv("XDG_RUNTIME_DIR", rootBytes + "/runtime");
    std::atexit([] { delete home; home = nullptr; });
    return root;
}

} // namespace TestSupport

namespace {

// A test without a keyring of its own (no KEYRING in velmo_add_test) that reaches for the master
// key would wait for a password nobody types; it stops at once and says what it lacks.
class NoKeyringGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()
            && watched->objectName() == QLatin1String("MasterKeyDialog"))
            qFatal("The master password was asked for in a test without a keyring: give it KEYRING unlocked "
                   "in velmo_add_test");
        return false;
    }
};

void installNoKeyringGuard()
{
    if (qEnvironmentVariableIsSet("VELMO_TEST_NO_KEYRING"))
        QCoreApplication::instance()->installEventFilter(new NoKeyringGuard(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installNoKeyringGuard)
