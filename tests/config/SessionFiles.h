/*
 * Test helpers that put session files and raw files straight into the sessions folder and read
 * them back, without going through the code under test. Each path is the relative path joined to
 * root() with a slash, and the writers create the parent folders first.
 */
#pragma once

#include "ConfigManager.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QTest>

// Session files written and read behind the program's back, relative to the sessions folder.
namespace SessionFiles {

inline QString root()
{
    return ConfigManager::sessionsFolder();
}

inline void writeSession(const QString &relativePath, const QString &name, const QString &host = QStringLiteral("h"))
{
    const QString path = root() + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("session"));
    // A null name leaves the name key out entirely, while an empty name is still written.
    if (!name.isNull())
        settings.setValue(QStringLiteral("name"), name);
    settings.setValue(QStringLiteral("host"), host);
}

inline void writeFile(const QString &relativePath, const QByteArray &content)
{
    QFile file(root() + QLatin1Char('/') + relativePath);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

inline QByteArray readFile(const QString &relativePath)
{
    QFile file(root() + QLatin1Char('/') + relativePath);
    // A missing or unreadable file reads as the text <missing>, so a comparison can tell it apart
    // from an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace SessionFiles
