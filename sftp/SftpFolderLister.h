#pragma once

#include "RemoteFileInfo.h"
#include "SftpClient.h"
#include "SftpPipeline.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>

class SessionGate;

// Lists remote folders over an SFTP channel of its own, many at once, and hands the listings
// back one at a time in the order the folders were added, each as SftpClient::listDir gives it
// (names that could escape a local folder left out, a link shown as what it leads to). A
// folder walk adds the folders it finds while it takes the listings before them, so the next
// ones are already being read while it works through one. Closing it (the destructor) closes
// the channel. One thread.
class SftpFolderLister
{
public:
    // Folders being read or read and not taken yet, at most: each holds a handle (and a file
    // descriptor of the server) until it is read.
    static constexpr int kFoldersAhead = 128;

    // maxEntries: what the walk still allows in all its listings together. A folder is read
    // no further once the listings up to it hold more: the walk will stop there anyway.
    SftpFolderLister(SessionGate *gate, qint64 maxEntries);
    ~SftpFolderLister();

    SftpFolderLister(const SftpFolderLister &) = delete;
    SftpFolderLister &operator=(const SftpFolderLister &) = delete;

    // The channel is open.
    bool isValid() const { return m_pipe->isValid(); }
    // Queues a folder after those already added.
    void add(const QString &path);
    // The listing of the first folder added and not taken yet, cut off before entry
    // maxEntries + 1 (end says Limit then): its names, paths, kinds and sizes. False, with
    // nothing taken, when stopped() answered true first.
    bool take(QList<RemoteFileInfo> &entries, QStringList *skipped, SftpClient::ListingEnd *end, qint64 maxEntries,
              const std::function<bool()> &stopped);

private:
    struct Folder;
    // Starts folders in the order they came, up to kFoldersAhead.
    void startMore();
    void open(Folder &folder);
    void readMore(Folder &folder);
    // Closes the folder's handle once nothing more will be read from it.
    void finish(Folder &folder);
    // Names counted in the listings not taken yet, up to and including folder.
    qint64 countUpTo(const Folder &folder) const;

    qint64 m_allowed;
    // In the order they were added; the first m_started of them are started.
    std::deque<std::unique_ptr<Folder>> m_folders;
    int m_started = 0;
    // Last, so that it goes first: requests still out are answered (as lost) while their
    // folders exist.
    std::unique_ptr<SftpPipeline> m_pipe;
};
