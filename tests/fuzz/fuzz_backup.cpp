// A configuration backup as "Import" applies it after the user chose the file and to replace
// the configuration: global settings, the default session and the sessions, written to disk.
#include "ConfigManager.h"
#include "FuzzHome.h"

#include <QApplication>
#include <QJsonDocument>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzHome();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication app(*argc, *argv);
    QCoreApplication::setApplicationName(QStringLiteral("VelmoShell"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    ConfigManager::instance()->importBackup(document.object(), true);
    return 0;
}
