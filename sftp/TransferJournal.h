#pragma once

#include <QList>
#include <QString>

// The transfers of one server that have not finished, kept in the data folder
// ("transfers.json") from the moment they start until they end well or the user cancels them,
// so that a transfer window opened later, after a restart too, can offer to continue them.
// User-interface thread.
class TransferJournal
{
public:
    struct Entry
    {
        QString id;
        bool upload = false;
        bool isDir = false;
        QString source;
        // The folder the source goes into.
        QString folder;
    };

    // server: "user@host:port".
    explicit TransferJournal(QString server);

    QList<Entry> entries() const;
    // The new entry's id.
    QString add(bool upload, bool isDir, const QString &source, const QString &folder);
    void remove(const QString &id);

    static QString path();

private:
    QString m_server;
};
