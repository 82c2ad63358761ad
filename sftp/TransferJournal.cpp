/*
 * Keeps unfinished transfers in one JSON file: a top-level object keyed by server string, each
 * value an array of records with id, upload, dir, source and folder. Nothing is cached between
 * calls apart from the server key. Each call reads the whole file, and add() and remove() write
 * the whole object back, so entries stored under other servers' keys pass through unchanged.
 * entries() drops records that lack an id, source or folder.
 */
#include "TransferJournal.h"

#include "ConfigManager.h"
#include "PrivateFiles.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QUuid>

namespace {

// A missing or unreadable file gives an empty object, and so does content that does not parse as a
// JSON object.
QJsonObject readAll()
{
    QFile file(TransferJournal::path());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

void writeAll(const QJsonObject &servers)
{
    // When the folder or file cannot be prepared, nothing is written and the change is lost
    // without notice; add() still returns its new id.
    if (!PrivateFiles::makeFolder(ConfigManager::dataFolder()) || !PrivateFiles::prepareFile(TransferJournal::path()))
        return;
    // QSaveFile writes to a temporary file and replaces the journal only on commit(), so an
    // interrupted write leaves the previous content whole.
    QSaveFile file(TransferJournal::path());
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(servers).toJson(QJsonDocument::Compact));
        file.commit();
    }
}

} // namespace

TransferJournal::TransferJournal(QString server)
    : m_server(std::move(server))
{
}

QString TransferJournal::path()
{
    return ConfigManager::dataFolder() + QStringLiteral("/transfers.json");
}

QList<TransferJournal::Entry> TransferJournal::entries() const
{
    QList<Entry> result;
    for (const QJsonValue &value : readAll().value(m_server).toArray()) {
        const QJsonObject o = value.toObject();
        Entry entry{o.value(QStringLiteral("id")).toString(), o.value(QStringLiteral("upload")).toBool(),
                    o.value(QStringLiteral("dir")).toBool(), o.value(QStringLiteral("source")).toString(),
                    o.value(QStringLiteral("folder")).toString()};
        // A record with an empty id, source or folder, for example a hand-edited one, is skipped
        // and never offered.
        if (!entry.id.isEmpty() && !entry.source.isEmpty() && !entry.folder.isEmpty())
            result.append(entry);
    }
    return result;
}

QString TransferJournal::add(bool upload, bool isDir, const QString &source, const QString &folder)
{
    // A fresh UUID, so ids from different windows or runs do not collide within one server's list.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QJsonObject servers = readAll();
    QJsonArray list = servers.value(m_server).toArray();
    list.append(QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("upload"), upload}, {QStringLiteral("dir"), isDir},
                            {QStringLiteral("source"), source}, {QStringLiteral("folder"), folder}});
    servers.insert(m_server, list);
    writeAll(servers);
    return id;
}

void TransferJournal::remove(const QString &id)
{
    QJsonObject servers = readAll();
    QJsonArray list = servers.value(m_server).toArray();
    // Walks backwards so that removeAt() does not shift the indices still to be visited; every
    // record with this id goes, duplicates included.
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        if (list.at(i).toObject().value(QStringLiteral("id")).toString() == id)
            list.removeAt(i);
    }
    // A server with no records left loses its key, so the file keeps no empty arrays.
    if (list.isEmpty())
        servers.remove(m_server);
    else
        servers.insert(m_server, list);
    writeAll(servers);
}
