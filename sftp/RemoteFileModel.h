#pragma once

#include <QStandardItemModel>

// Item model of the transfer dialog's remote pane. Dragging rows carries their remote paths
// under "application/x-sftp-remote-file"; the dialog decides what a drop does.
class RemoteFileModel : public QStandardItemModel
{
    Q_OBJECT
public:
    static constexpr const char *MimeType = "application/x-sftp-remote-file";

    using QStandardItemModel::QStandardItemModel;

    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    Qt::DropActions supportedDropActions() const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The remote paths stored in data by mimeData().
    static QStringList remotePaths(const QMimeData *data);
};

// Item model of the local pane; dragged rows carry their files as URLs, like a file manager's.
class LocalFileModel : public QStandardItemModel
{
    Q_OBJECT
public:
    using QStandardItemModel::QStandardItemModel;

    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    // Copy only: a file manager must never move the user's files away through this pane.
    Qt::DropActions supportedDragActions() const override;
};
