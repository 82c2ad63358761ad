#include "Logging.h"
#include "MainWindow.h"
#include "RemoteFileEditor.h"
#include "RunningLock.h"
#include "SessionInfo.h"

#include <QApplication>
#include <QIcon>
#include <QLockFile>
#include <QNetworkProxy>

int main(int argc, char *argv[])
{
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-direct-composition --log-level=3");
    initLogging();

    // Every request of the program goes direct, whatever the system proxy says.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    qputenv("QT_NETWORK_PROXY", "no_proxy");

    QApplication app(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/VelmoShellimages/images/VelmoShell.ico")));
    QCoreApplication::setApplicationName(QStringLiteral("VelmoShell"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    qRegisterMetaType<SessionInfo>("SessionInfo");

    // VelmoUpdater installs once this is free. A second window of the program finds it taken
    // and runs on without it.
    QLockFile running(RunningLock::path());
    running.setStaleLockTime(0);
    running.tryLock(0);

    // Copies of remote files being edited that a crashed run left behind.
    RemoteFileEditor::removeLeftovers();

    MainWindow window;
    window.show();
    return app.exec();
}
