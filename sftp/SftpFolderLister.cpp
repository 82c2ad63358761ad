#include "SftpFolderLister.h"

#include "Logging.h"
#include "SftpFileMover.h"

namespace {

constexpr quint32 kTypeMask = 0170000;
constexpr quint32 kLink = 0120000;

bool isLink(const SftpPipeline::Attributes &attrs)
{
    return (attrs.flags & SftpPipeline::Attributes::Permissions) && (attrs.permissions & kTypeMask) == kLink;
}

} // namespace

struct SftpFolderLister::Folder
{
    struct Name
    {
        QByteArray raw;
        SftpPipeline::Attributes attrs;
        // What a link leads to, when the server could tell.
        bool resolved = false;
        SftpPipeline::Attributes target;
    };
    QString path;
    QString prefix;
    QByteArray handle;
    QList<Name> names;
    // Names that count toward the walk's bound.
    qint64 counted = 0;
    // Requests out whose answers are awaited.
    int waiting = 0;
    bool ended = false;  // the server said there is no more
    bool cut = false;    // read no further: the walk stops at or before this folder
    bool failed = false; // could not be opened or read to its end
    bool done() const { return waiting == 0 && (ended || cut || failed); }
};

SftpFolderLister::SftpFolderLister(SessionGate *gate, qint64 maxEntries)
    : m_allowed(maxEntries)
    , m_pipe(std::make_unique<SftpPipeline>(gate))
{
}

SftpFolderLister::~SftpFolderLister() = default;

void SftpFolderLister::add(const QString &path)
{
    auto folder = std::make_unique<Folder>();
    folder->path = path;
    folder->prefix = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
    m_folders.push_back(std::move(folder));
    startMore();
}

void SftpFolderLister::startMore()
{
    const int limit = int(qMin<size_t>(kFoldersAhead, m_folders.size()));
    while (m_started < limit)
        open(*m_folders.at(size_t(m_started++)));
}

void SftpFolderLister::open(Folder &folder)
{
    ++folder.waiting;
    m_pipe->opendir(SftpFileMover::remotePath(folder.path), [this, &folder](const SftpPipeline::Reply &reply) {
        --folder.waiting;
        if (!reply.ok()) {
            folder.failed = true;
            if (!reply.lost)
                qCWarning(sshLog) << "[SFTP] cannot open remote folder" << folder.path << "status" << reply.status;
            return;
        }
        folder.handle = reply.handle;
        readMore(folder);
    });
}

void SftpFolderLister::readMore(Folder &folder)
{
    // Where the listings up to this folder already hold more than the walk allows, the walk
    // ends at or before it: the rest of it would never be looked at.
    if (countUpTo(folder) > m_allowed) {
        folder.cut = true;
        finish(folder);
        return;
    }
    ++folder.waiting;
    m_pipe->readdir(folder.handle, [this, &folder](const SftpPipeline::Reply &reply) {
        --folder.waiting;
        // A lost answer: the channel is gone, and the handle with it.
        if (reply.lost) {
            folder.failed = true;
            return;
        }
        if (!reply.ok()) {
            if (reply.status == SftpPipeline::Eof) {
                folder.ended = true;
            } else {
                folder.failed = true;
                qCWarning(sshLog) << "[SFTP] listing of" << folder.path << "broke off after" << folder.names.size()
                                  << "names, status" << reply.status;
            }
            finish(folder);
            return;
        }
        for (const auto &[raw, attrs] : reply.names) {
            const bool counted = SftpClient::isSafeEntryName(raw);
            Folder::Name name;
            name.raw = raw;
            name.attrs = attrs;
            folder.names.append(name);
            if (!counted)
                continue;
            ++folder.counted;
            if (!isLink(attrs))
                continue;
            // A link is shown as what it leads to.
            const qsizetype index = folder.names.size() - 1;
            ++folder.waiting;
            m_pipe->stat((folder.prefix + QString::fromUtf8(raw)).toUtf8(), true,
                         [&folder, index](const SftpPipeline::Reply &target) {
                             --folder.waiting;
                             Folder::Name &name = folder.names[index];
                             name.resolved = target.ok();
                             name.target = target.attrs;
                         });
        }
        readMore(folder);
    });
}

void SftpFolderLister::finish(Folder &folder)
{
    m_pipe->close(folder.handle);
    folder.handle.clear();
}

qint64 SftpFolderLister::countUpTo(const Folder &folder) const
{
    qint64 count = 0;
    for (const auto &each : m_folders) {
        count += each->counted;
        if (each.get() == &folder)
            break;
    }
    return count;
}

bool SftpFolderLister::take(QList<RemoteFileInfo> &entries, QStringList *skipped, SftpClient::ListingEnd *end,
                            qint64 maxEntries, const std::function<bool()> &stopped)
{
    entries.clear();
    m_allowed = maxEntries;
    const Folder &head = *m_folders.front();
    while (!head.done()) {
        if (stopped())
            return false;
        // A failed channel answers every request at once, so the head is done after this.
        m_pipe->pump();
    }
    const std::unique_ptr<Folder> folder = std::move(m_folders.front());
    m_folders.pop_front();
    --m_started;
    startMore();

    SftpClient::ListingEnd ending = folder->failed ? SftpClient::ListingEnd::Failed : SftpClient::ListingEnd::Complete;
    for (const Folder::Name &name : std::as_const(folder->names)) {
        if (name.raw == "." || name.raw == "..")
            continue;
        if (!SftpClient::isSafeEntryName(name.raw)) {
            qCWarning(sshLog) << "[SFTP] skipped unsafe entry name" << SftpClient::visibleName(name.raw) << "in"
                              << folder->path;
            if (skipped)
                skipped->append(SftpClient::visibleName(name.raw));
            continue;
        }
        if (maxEntries >= 0 && entries.size() >= maxEntries) {
            ending = SftpClient::ListingEnd::Limit;
            break;
        }
        RemoteFileInfo info;
        info.name = QString::fromUtf8(name.raw);
        info.path = folder->prefix + info.name;
        const SftpPipeline::Attributes &attrs = name.attrs;
        if (attrs.flags & SftpPipeline::Attributes::Permissions) {
            info.mode = attrs.permissions;
            info.isDir = attrs.isDir();
            info.isLink = isLink(attrs);
        }
        if (attrs.flags & SftpPipeline::Attributes::Size)
            info.size = qint64(attrs.size);
        if (info.isLink && name.resolved && (name.target.flags & SftpPipeline::Attributes::Permissions)) {
            info.isDir = name.target.isDir();
            if (!info.isDir && (name.target.flags & SftpPipeline::Attributes::Size))
                info.size = qint64(name.target.size);
        }
        entries.append(info);
    }
    // A folder cut short always reaches the bound within what was read; should it not, its
    // listing is still no whole one.
    if (ending == SftpClient::ListingEnd::Complete && folder->cut)
        ending = SftpClient::ListingEnd::Limit;
    if (end)
        *end = ending;
    return true;
}
