/*
 * Adds drag and drop to the transfer dialog's two panes. Remote rows become a QDataStream of
 * QString paths under the model's own MIME type, and remotePaths reads that stream back. Local
 * rows become file URLs. A drop on the remote model is only accepted or refused here; no rows are
 * inserted.
 */
#include "RemoteFileModel.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>
#include <QUrl>

namespace {
// Item data roles where the panes' items keep their paths; an item without the role gives an empty
// string.
constexpr int LocalPathRole = Qt::UserRole;
constexpr int RemotePathRole = Qt::UserRole + 1;
} // namespace

QStringList RemoteFileModel::mimeTypes() const
{
    return {QString::fromLatin1(MimeType)};
}

QMimeData *RemoteFileModel::mimeData(const QModelIndexList &indexes) const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // Only column 0 counts, so a row selected across all its columns is written once.
    for (const QModelIndex &index : indexes) {
        if (index.column() == 0)
            stream << index.data(RemotePathRole).toString();
    }
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(MimeType), bytes);
    return data;
}

QStringList RemoteFileModel::remotePaths(const QMimeData *data)
{
    QStringList paths;
    const QByteArray bytes = data->data(QString::fromLatin1(MimeType));
    QDataStream stream(bytes);
    // Reads strings until the data runs out; a cut-off or foreign payload sets a status other than
    // Ok and ends the list with the paths read so far. Absent data gives an empty list.
    while (!stream.atEnd()) {
        QString path;
        stream >> path;
        if (stream.status() != QDataStream::Ok)
            break;
        paths.append(path);
    }
    return paths;
}

bool RemoteFileModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                   const QModelIndex &parent)
{
    // Takes a drop only onto an existing item and only in this model's format; the return value
    // just tells the view whether the drop was taken.
    if (!QStandardItemModel::canDropMimeData(data, action, row, column, parent) || !parent.isValid())
        return false;
    return data->hasFormat(QString::fromLatin1(MimeType));
}

Qt::DropActions RemoteFileModel::supportedDropActions() const
{
    return Qt::CopyAction;
}

Qt::ItemFlags RemoteFileModel::flags(const QModelIndex &index) const
{
    return QStandardItemModel::flags(index) | Qt::ItemIsDragEnabled;
}

QStringList LocalFileModel::mimeTypes() const
{
    return {QStringLiteral("text/uri-list")};
}

QMimeData *LocalFileModel::mimeData(const QModelIndexList &indexes) const
{
    QList<QUrl> urls;
    // As in the remote model, only column 0 stands for a row.
    for (const QModelIndex &index : indexes) {
        if (index.column() != 0)
            continue;
        const QString path = index.data(LocalPathRole).toString();
        // The ".." row stands for navigation, not for a file to send.
        if (!path.isEmpty() && index.data(Qt::DisplayRole).toString() != QLatin1String(".."))
            urls.append(QUrl::fromLocalFile(path));
    }
    auto *data = new QMimeData;
    data->setUrls(urls);
    return data;
}

Qt::DropActions LocalFileModel::supportedDragActions() const
{
    return Qt::CopyAction;
}
