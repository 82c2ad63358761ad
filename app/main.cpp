#include "Logging.h"
#include "MainWindow.h"
#include "SessionInfo.h"

#include <QApplication>
#include <QIcon>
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

    MainWindow window;
    window.show();
    return app.exec();
}
