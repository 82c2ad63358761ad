#include "TestMain.h"

#include <QDir>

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
