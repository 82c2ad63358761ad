/*
 * Reads and changes the session files on disk. load() walks the sessions folder into a tree of
 * nodes, with each folder's session files first and its subfolders after, both sorted by name, and
 * collects every session read. It then applies each folder's .order file, or writes fresh order
 * files from the reading order when none applied anywhere. The other functions each act on one
 * file or folder (save, update with rename, remove, and make, rename or move a folder or a
 * session) and report through Result: an Error, the resulting path and the name to show.
 */
#include "SessionStore.h"

#include "ConfigManager.h"
#include "Logging.h"
#include "PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>

#include <algorithm>

namespace {

QString orderFilePath(const QString &folder)
{
    return folder + QStringLiteral("/.order");
}

QString fileNameOf(const QString &path)
{
    return QFileInfo(path).fileName();
}

bool isBlank(const QString &name)
{
    return name.trimmed().isEmpty();
}

// A name that could not be a file name as typed is shown as typed; otherwise the file name
// wins (a file renamed by hand shows its new name).
QString shownName(const QString &file, const QString &name)
{
    const QString base = QFileInfo(file).completeBaseName();
    // The stored name is kept when it maps to the file's base name; otherwise the file was renamed
    // outside, and its base name is shown: a file web.ini whose stored name maps to anything but
    // web shows web.
    return ConfigManager::safeFileName(name) == base ? name : base;
}

// ancestors: canonical paths of the folders above, so a linked folder cannot loop.
void readFolder(const QString &folder, const QString &group, QList<SessionNode> &items, QList<SessionInfo> &sessions,
                QStringList ancestors)
{
    const QDir dir(folder);
    // A subfolder whose canonical path is already in this list links back up the tree and is
    // skipped; the list is passed by value, so sibling folders never see each other's paths.
    ancestors << dir.canonicalPath();
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files) {
        SessionNode node;
        node.path = file.absoluteFilePath();
        node.info = SessionStore::loadSession(node.path);
        const QString base = file.completeBaseName();
        // A file with no stored name takes its base name.
        if (node.info.name.isEmpty())
            node.info.name = base;
        // The group is always set from the folder's path below the sessions root, with parts
        // joined by '/', whatever the file holds.
        node.info.group = group;
        sessions.append(node.info);
        node.name = shownName(node.path, node.info.name);
        items.append(node);
    }

    const QFileInfoList folders = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &sub : folders) {
        if (ancestors.contains(sub.canonicalFilePath())) {
            qWarning() << "Skipping folder that links back to its parent:" << sub.absoluteFilePath();
            continue;
        }
        SessionNode node;
        node.kind = SessionNode::Group;
        node.name = sub.fileName();
        node.path = sub.absoluteFilePath();
        readFolder(node.path, group.isEmpty() ? node.name : group + QLatin1Char('/') + node.name, node.children,
                   sessions, ancestors);
        items.append(node);
    }
}

bool readOrderFile(const QString &path, QStringList &lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    while (!in.atEnd()) {
        // Lines are trimmed and blank ones dropped so that they compare directly with file names.
        const QString line = in.readLine().trimmed();
        if (!line.isEmpty())
            lines << line;
    }
    return true;
}

// An order file applies only when it lists as many sessions as the folder holds.
bool applyOrderFile(const QString &folder, QList<SessionNode> &items)
{
    const QFileInfo file(orderFilePath(folder));
    // A missing or empty order file counts as not applied, and the name order stays.
    if (!file.exists() || file.size() < 1)
        return false;
    QStringList lines;
    if (!readOrderFile(file.filePath(), lines))
        return false;
    const auto sessions = std::count_if(items.cbegin(), items.cend(), [](const SessionNode &node) {
        return node.kind == SessionNode::Session && !node.path.isEmpty();
    });
    // Example: a folder holding three sessions and an order file of two lines is not applied at
    // all.
    if (lines.size() != sessions)
        return false;
    // Each listed session moves to its line's place; groups never match and so follow.
    for (int i = 0; i < lines.size(); ++i) {
        // Example: items [a.ini, b.ini, G] with lines [b.ini, a.ini]: i=0 moves b.ini to 0, giving
        // [b.ini, a.ini, G]; at i=1 a.ini is already in place. A line naming no file is skipped,
        // though it still counts toward the total.
        const auto found = std::find_if(items.cbegin(), items.cend(), [&](const SessionNode &node) {
            return node.kind == SessionNode::Session && fileNameOf(node.path) == lines.at(i);
        });
        if (found != items.cend())
            items.move(found - items.cbegin(), qMin(i, int(items.size()) - 1));
    }
    return true;
}

bool applyOrderFiles(const QString &folder, QList<SessionNode> &items)
{
    bool applied = applyOrderFile(folder, items);
    for (SessionNode &node : items) {
        if (node.kind == SessionNode::Group)
            applied = applyOrderFiles(node.path, node.children) || applied;
    }
    return applied;
}

void writeOrders(const QString &folder, const QList<SessionNode> &items)
{
    QStringList files;
    for (const SessionNode &node : items) {
        if (node.kind == SessionNode::Session)
            files << node.path;
    }
    SessionStore::writeOrder(folder, files);
    for (const SessionNode &node : items) {
        if (node.kind == SessionNode::Group)
            writeOrders(node.path, node.children);
    }
}

} // namespace

QString SessionStore::dataFolder()
{
    return ConfigManager::dataFolder();
}

QString SessionStore::sessionsRoot()
{
    return ConfigManager::sessionsFolder();
}

QString SessionStore::groupPath(const QString &group)
{
    return ConfigManager::groupFolder(group);
}

QString SessionStore::sessionFilePath(const SessionInfo &info)
{
    return ConfigManager::sessionFilePath(info);
}

QString SessionStore::pathIn(const QString &folder, const QString &path)
{
    return folder + QLatin1Char('/') + fileNameOf(path);
}

SessionTree SessionStore::load()
{
    SessionTree tree;
    const QString root = sessionsRoot();
    // The sessions folder is made on first use, and the tree is then empty.
    if (!QDir(root).exists())
        PrivateFiles::makeFolder(root);
    readFolder(root, QString(), tree.items, tree.sessions, {});
    // Order files are written only when none applied at any level; a tree with one applied order
    // file leaves the other folders without one.
    if (!applyOrderFiles(root, tree.items))
        writeOrders(root, tree.items);
    return tree;
}

SessionInfo SessionStore::loadSession(const QString &iniPath)
{
    qCInfo(appLog) << "loadSessionFromIni is Called,inipath:" << iniPath;
    // An empty path or one that is not a file gives a default SessionInfo instead of a read.
    if (iniPath.isEmpty()) {
        qCInfo(appLog) << "loadSessionFromIni: empty path";
        return SessionInfo();
    }
    if (!QFileInfo(iniPath).isFile()) {
        qWarning() << "loadSessionFromIni: file not exists:" << iniPath;
        return SessionInfo();
    }
    return ConfigManager::loadSession(iniPath);
}

bool SessionStore::sessionNameFits(const QString &name)
{
    // The limit is counted in the encoded bytes of the file-safe name, not in characters, so names
    // outside ASCII reach it sooner.
    return QFile::encodeName(ConfigManager::safeFileName(name)).size() <= kMaxSessionNameBytes;
}

SessionStore::Error SessionStore::saveSession(const SessionInfo &info)
{
    if (!isBlank(info.name) && !sessionNameFits(info.name))
        return Error::NameTooLong;
    // A blank name is refused (and logged) by the save itself.
    const bool saved = ConfigManager::saveSession(info);
    if (isBlank(info.name))
        return Error::BlankName;
    return saved ? Error::None : Error::Failed;
}

SessionInfo SessionStore::loadDefaultSession()
{
    return ConfigManager::loadDefaultSession();
}

void SessionStore::saveDefaultSession(const SessionInfo &info)
{
    ConfigManager::saveDefaultSession(info);
}

SessionStore::Result SessionStore::updateSession(const QString &file, const SessionInfo &old, const SessionInfo &info)
{
    Result result;
    result.path = file;
    result.name = info.name;
    if (!isBlank(info.name) && !sessionNameFits(info.name)) {
        result.error = Error::NameTooLong;
        // The shown name goes back to the old one so that the caller can restore it.
        result.name = file.isEmpty() ? old.name : shownName(file, old.name);
        return result;
    }
    // A blank name is refused by the save below; the file keeps its place then.
    if (info.name != old.name && !isBlank(info.name)) {
        const QString oldFile = file.isEmpty() ? sessionFilePath(old) : file;
        const QString newFile = sessionFilePath(info);
        qCInfo(uiLog) << "oldFile:" << oldFile << ";newFile:" << newFile;
        // Any file already at the new path is removed first so that the rename can take its place;
        // if the old file is missing, nothing moves and the save below writes the new path.
        if (QFile::exists(oldFile) && oldFile != newFile) {
            QFile::remove(newFile);
            QFile::rename(oldFile, newFile);
        }
        result.path = newFile;
    }
    // The session's own file, whatever its name on disk: a file renamed by hand must not get
    // a second one beside it.
    if (result.path.isEmpty())
        result.path = sessionFilePath(info);
    // The shown name is worked out against the final path, after any rename.
    result.name = shownName(result.path, info.name);
    const bool saved = ConfigManager::saveSession(result.path, info);
    if (isBlank(info.name))
        result.error = Error::BlankName;
    else if (!saved)
        result.error = Error::Failed;
    return result;
}

bool SessionStore::removeSession(const QString &file)
{
    // An empty path returns false without touching the disk.
    return !file.isEmpty() && QFile::remove(file);
}

QString SessionStore::uniqueSessionName(const QStringList &names, const QStringList &files, const QString &name)
{
    // Both shown names and file base names count as taken, and a candidate is also taken when its
    // file-safe form is.
    QSet<QString> taken(names.cbegin(), names.cend());
    for (const QString &file : files)
        taken << QFileInfo(file).completeBaseName();
    const auto isTaken = [&taken](const QString &candidate) {
        return taken.contains(candidate) || taken.contains(ConfigManager::safeFileName(candidate));
    };
    QString candidate = name;
    // The counter goes on the original name each time: with web and web(1) taken, web gives
    // web(2).
    for (int counter = 1; isTaken(candidate); ++counter)
        candidate = QStringLiteral("%1(%2)").arg(name).arg(counter);
    return candidate;
}

QStringList SessionStore::order(const QString &folder)
{
    QStringList lines;
    // A missing order file gives an empty list.
    readOrderFile(orderFilePath(folder), lines);
    return lines;
}

void SessionStore::writeOrder(const QString &folder, const QStringList &sessionFiles)
{
    PrivateFiles::prepareFile(orderFilePath(folder));
    QSaveFile file(orderFilePath(folder));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    QTextStream out(&file);
    // Only file names are written, one per line, and empty paths are skipped; commit() replaces
    // the whole file at once.
    for (const QString &path : sessionFiles) {
        if (!path.isEmpty())
            out << fileNameOf(path) << '\n';
    }
    out.flush();
    file.commit();
}

SessionStore::Result SessionStore::createFolder(const QString &parent, const QString &name)
{
    if (isBlank(name))
        return {Error::BlankName, QString(), name};
    const QString base = ConfigManager::safeFileName(name);
    Result result{Error::None, QString(), base};
    // Any existing entry counts, files included: with logs already there, the new folder is
    // logs(1), then logs(2).
    for (int counter = 1; QFileInfo::exists(parent + QLatin1Char('/') + result.name); ++counter)
        result.name = QStringLiteral("%1(%2)").arg(base).arg(counter);
    result.path = parent + QLatin1Char('/') + result.name;
    if (!PrivateFiles::makeFolder(result.path))
        result.error = Error::Failed;
    return result;
}

SessionStore::Result SessionStore::renameFolder(const QString &folder, const QString &name)
{
    if (isBlank(name))
        return {Error::BlankName, folder, QFileInfo(folder).fileName()};
    const QString newName = ConfigManager::safeFileName(name);
    const QString newFolder = QFileInfo(folder).path() + QLatin1Char('/') + newName;
    // The new name is refused rather than merged into a folder already there; renaming to the
    // folder's own name also returns NameTaken.
    if (QFileInfo::exists(newFolder))
        return {Error::NameTaken, folder, QFileInfo(folder).fileName()};
    if (!QDir().rename(folder, newFolder))
        return {Error::Failed, folder, QFileInfo(folder).fileName()};
    return {Error::None, newFolder, newName};
}

bool SessionStore::removeFolder(const QString &folder)
{
    qCInfo(uiLog) << "Deleting group dir:" << folder;
    return !folder.isEmpty() && QDir(folder).exists() && QDir(folder).removeRecursively();
}

SessionStore::Result SessionStore::moveFolder(const QString &folder, const QString &parent, const QString &name)
{
    qCInfo(uiLog) << "oldDir:" << folder;
    // The returned name is the one given, while the path uses its file-safe form; a move to the
    // same place does nothing.
    Result result{Error::None, parent + QLatin1Char('/') + ConfigManager::safeFileName(name), name};
    if (result.path == folder)
        return result;

    // Never merge into a folder of the same name at the new place: same-named sessions would
    // overwrite each other.
    for (int counter = 1; QFileInfo::exists(result.path); ++counter) {
        // Example: moving prod into a parent that already holds prod tries prod(1), then prod(2);
        // the suffix goes on the name before it is made file-safe.
        result.name = QStringLiteral("%1(%2)").arg(name).arg(counter);
        result.path = parent + QLatin1Char('/') + ConfigManager::safeFileName(result.name);
    }
    qCInfo(uiLog) << "Moving group dir:" << folder << "->" << result.path;
    // A folder that does not exist on disk still reports the new path, and nothing is moved.
    if (QDir(folder).exists()) {
        PrivateFiles::makeFolder(parent);
        if (!QDir().rename(folder, result.path)) {
            qWarning() << "Failed to move group dir:" << folder << "->" << result.path;
            return {Error::Failed, folder, result.name};
        }
    }
    return result;
}

SessionStore::Result SessionStore::moveSession(const QString &file, const QString &folder)
{
    if (file.isEmpty())
        return {Error::NotFound, file, QString()};
    // The file keeps its name in the new folder; a move into its own folder changes nothing.
    const QString moved = pathIn(folder, file);
    if (moved == file)
        return {Error::None, file, QString()};
    PrivateFiles::makeFolder(folder);
    // An existing file at the target is never overwritten; the session stays where it was.
    if (QFileInfo::exists(moved)) {
        qWarning() << "Session file already exists, not moved:" << file << "->" << moved;
        return {Error::NameTaken, file, QString()};
    }
    if (!QFile::rename(file, moved))
        return {Error::Failed, file, QString()};
    // Session moves return an empty name: the shown name does not change with the folder.
    return {Error::None, moved, QString()};
}
