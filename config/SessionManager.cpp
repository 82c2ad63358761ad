/*
 * Shows the sessions folder on disk as a tree. Each subfolder becomes a group item and each .ini
 * file a session item, and a hidden ".order" file in each folder records the order of its
 * sessions. Items keep their kind, file or folder path and SessionInfo in item data roles.
 * groupNameOf and folderOf work out group names and folders from an item's place in the tree,
 * which is how renames and drag-and-drop moves are turned into file and folder moves. Loading
 * reads the folders and then applies the order files; creating, deleting and dropping rewrite the
 * order files afterwards.
 */
#include "SessionManager.h"

#include "ConfigManager.h"
#include "Logging.h"
#include "TranslationManager.h"
#include "NewConnectionDialog.h"

#include <QAction>
#include <QDir>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QMimeData>
#include <QMessageBox>
#include <QPersistentModelIndex>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStyle>
#include <QTextStream>

#include <functional>

namespace {

// Points at the most recently constructed manager; the destructor clears it only while it still
// points at that object.
SessionManager *s_instance = nullptr;

// The translation context used for every text this widget registers.
const QString kContext = QStringLiteral("SessionManager");

// There is one order file per folder. It lists the file names of that folder's sessions, one per
// line, and never lists groups.
QString orderFilePath(const QString &folder)
{
    return folder + QStringLiteral("/.order");
}

// The file name with its extension, which is the key the order files use.
QString fileNameOf(const QString &path)
{
    return QFileInfo(path).fileName();
}

} // namespace

// Sets up the tree for single selection and internal drag-and-drop moves, then builds the items
// from disk.
SessionManager::SessionManager(QWidget *parent)
    : QTreeWidget(parent)
{
    qCInfo(uiLog) << "SessionManager constructed:" << this << "parent =" << parent;
    s_instance = this;

    // This must come before loadSessions, because newGroupItem gives every group this icon.
    m_folderIcon = style()->standardIcon(QStyle::SP_DirIcon);
    qCInfo(uiLog) << (m_folderIcon.isNull() ? "sessionmanager folderIcon is not ok!" : "sessionmanager folderIcon is ok!");

    setColumnCount(1);
    TranslationManager::registerText(
        this, QStringLiteral(QT_TRANSLATE_NOOP("SessionManager", "连接管理")),
        [](QObject *target, const QString &text) { static_cast<QTreeWidget *>(target)->setHeaderLabel(text); },
        kContext);

    setObjectName(QStringLiteral("SessionManager"));
    setIndentation(14);
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Double-click is used to connect to a session, so it does not also expand groups.
    setExpandsOnDoubleClick(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    // Items are moved inside this tree only; dropEvent then brings the files and folders on disk
    // into line with the new positions.
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setDragDropOverwriteMode(false);
    setSortingEnabled(false);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);

    connect(this, &QTreeWidget::itemDoubleClicked, this, &SessionManager::handleItemDoubleClicked);
    connect(this, &QWidget::customContextMenuRequested, this, &SessionManager::showContextMenu);

    loadSessions();
}

SessionManager::~SessionManager()
{
    // A newer instance that replaced the registration keeps it.
    if (s_instance == this)
        s_instance = nullptr;
}

// Can be null when no manager exists.
SessionManager *SessionManager::instance()
{
    return s_instance;
}

QString SessionManager::softwareRoot()
{
    return ConfigManager::dataFolder();
}

QString SessionManager::sessionsRoot()
{
    return ConfigManager::sessionsFolder();
}

QString SessionManager::groupPath(const QString &group)
{
    return ConfigManager::groupFolder(group);
}

// Accepts null and returns 0 without touching any item.
int SessionManager::kindOf(const QTreeWidgetItem *item)
{
    return item ? item->data(0, KindRole).toInt() : 0;
}

// Walks up through the parents, joining their texts with '/'. Group "b" under group "a" gives
// "a/b"; null gives an empty string, meaning the top level.
QString SessionManager::groupNameOf(const QTreeWidgetItem *group)
{
    QStringList parts;
    for (const QTreeWidgetItem *item = group; item; item = item->parent())
        parts.prepend(item->text(0));
    return parts.join(QLatin1Char('/'));
}

// Worked out from the item's current place in the tree, not from FolderPathRole, so straight after
// a drop it already gives the new folder.
QString SessionManager::folderOf(const QTreeWidgetItem *group)
{
    return group ? groupPath(groupNameOf(group)) : sessionsRoot();
}

// A copied list, so callers can move or delete children while they walk it.
QList<QTreeWidgetItem *> SessionManager::childrenOf(QTreeWidgetItem *parent) const
{
    QList<QTreeWidgetItem *> items;
    const int count = parent ? parent->childCount() : topLevelItemCount();
    for (int i = 0; i < count; ++i)
        items << (parent ? parent->child(i) : topLevelItem(i));
    return items;
}

// Null for anything that is not a group, including null itself.
QTreeWidgetItem *SessionManager::groupAt(QTreeWidgetItem *item) const
{
    return kindOf(item) == GroupItem ? item : nullptr;
}

SessionInfo SessionManager::currentSession() const
{
    const QTreeWidgetItem *item = currentItem();
    if (!item)
        return SessionInfo();
    // For a group item no SessionInfo is stored, so this gives a default-constructed one.
    return item->data(0, Qt::UserRole).value<SessionInfo>();
}

bool SessionManager::hasCurrentSession() const
{
    return kindOf(currentItem()) == SessionItem;
}

// ---- Store ----

void SessionManager::loadSessions()
{
    // Clears the tree and loadedSessions before reading again, and creates the sessions root if it
    // is missing.
    clear();
    loadedSessions.clear();
    if (!QDir(sessionsRoot()).exists())
        QDir().mkpath(sessionsRoot());
    readFolder(sessionsRoot(), nullptr);

    // applied records whether any folder's order file could be used. If none could, as on a first
    // run, saveOrder writes every folder's order from the alphabetical order readFolder produced.
    bool applied = applyOrderFile(nullptr);
    std::function<void(QTreeWidgetItem *)> applyBelow = [&](QTreeWidgetItem *parent) {
        for (QTreeWidgetItem *item : childrenOf(parent)) {
            if (kindOf(item) == GroupItem) {
                // applyOrderFile is written first, so the short-circuit of || never skips it for a
                // group.
                applied = applyOrderFile(item) || applied;
                applyBelow(item);
            }
        }
    };
    applyBelow(nullptr);
    if (!applied)
        saveOrder();
}

void SessionManager::readFolder(const QString &folder, QTreeWidgetItem *parent, QStringList ancestors)
{
    const QDir dir(folder);
    // ancestors is passed by value, so it holds only the canonical paths on the current branch. A
    // folder is skipped only when it links back to one of its own ancestors.
    ancestors << dir.canonicalPath();
    // Session files are added before subfolders, and both are sorted by name ignoring case, so
    // within each level sessions come before groups.
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files) {
        SessionInfo info = loadSessionFromIni(file.absoluteFilePath());
        // A file with no stored name is named after the file.
        if (info.name.isEmpty())
            info.name = file.completeBaseName();
        // The group comes from the folder's position in the tree, not from anything stored in the
        // file.
        info.group = groupNameOf(parent);
        loadedSessions.append(info);

        // A name that could not be a file name as typed is shown as typed; otherwise the
        // file name wins (a file renamed by hand shows its new name).
        const QString base = file.completeBaseName();
        auto *item = new QTreeWidgetItem;
        // Example: "web.ini" storing the name "web" shows "web"; the same file renamed by hand to
        // "prod.ini" shows "prod".
        item->setText(0, ConfigManager::safeFileName(info.name) == base ? info.name : base);
        item->setData(0, KindRole, SessionItem);
        item->setData(0, FilePathRole, file.absoluteFilePath());
        item->setData(0, Qt::UserRole, QVariant::fromValue(info));
        // Sessions get no drop flag, so only groups and the top level can take dropped items.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
        if (parent)
            parent->addChild(item);
        else
            addTopLevelItem(item);
    }

    const QFileInfoList folders = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &sub : folders) {
        if (ancestors.contains(sub.canonicalFilePath())) {
            qWarning() << "Skipping folder that links back to its parent:" << sub.absoluteFilePath();
            continue;
        }
        QTreeWidgetItem *group = newGroupItem(sub.fileName(), sub.absoluteFilePath(), parent);
        readFolder(sub.absoluteFilePath(), group, ancestors);
    }
}

// FolderPathRole records the folder at creation time; refreshPaths and syncGroupRecursive update
// it after renames and moves.
QTreeWidgetItem *SessionManager::newGroupItem(const QString &name, const QString &folder, QTreeWidgetItem *parent)
{
    auto *item = new QTreeWidgetItem;
    item->setText(0, name);
    item->setData(0, KindRole, GroupItem);
    item->setData(0, FolderPathRole, folder);
    item->setIcon(0, m_folderIcon);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled);
    if (parent)
        parent->addChild(item);
    else
        addTopLevelItem(item);
    return item;
}

bool SessionManager::applyOrderFile(QTreeWidgetItem *parent)
{
    const QString path = orderFilePath(folderOf(parent));
    const QFileInfo file(path);
    // An empty order file, or one whose line count differs from the folder's session count, is
    // ignored and the alphabetical order stays.
    if (!file.exists() || file.size() < 1 || !orderFileComplete(path, parent))
        return false;
    reorderFromOrderFile(parent);
    return true;
}

SessionInfo SessionManager::loadSessionFromIni(const QString &iniPath)
{
    qCInfo(appLog) << "loadSessionFromIni is Called,inipath:" << iniPath;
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

void SessionManager::saveSessionToIni(const QString &iniPath, const SessionInfo &info)
{
    // Creates the file's folder first, so a path under a folder that does not exist yet can still
    // be written.
    QDir().mkpath(QFileInfo(iniPath).absolutePath());
    ConfigManager::saveSession(iniPath, info);
}

void SessionManager::saveSessions(const SessionInfo &info)
{
    // The file path is chosen by ConfigManager from the info.
    ConfigManager::saveSession(info);
}

// Only counts are compared: non-empty lines against session items that have a path. Example: three
// sessions and a three-line file pass; adding a fourth .ini by hand makes it 3 against 4, and the
// file is ignored.
bool SessionManager::orderFileComplete(const QString &path, QTreeWidgetItem *parent) const
{
    QFile file(path);
    if (!file.exists() || file.size() == 0 || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    int lines = 0;
    QTextStream in(&file);
    while (!in.atEnd()) {
        if (!in.readLine().trimmed().isEmpty())
            ++lines;
    }
    int sessions = 0;
    for (QTreeWidgetItem *item : childrenOf(parent)) {
        if (kindOf(item) == SessionItem && !item->data(0, FilePathRole).toString().isEmpty())
            ++sessions;
    }
    return lines == sessions;
}

// For each line i, finds the session with that file name and moves it to position i among all of
// the folder's children. Example: [b.ini, a.ini, G] with lines [a.ini, b.ini] becomes [a.ini,
// b.ini, G]. Groups end up after the listed sessions.
void SessionManager::reorderFromOrderFile(QTreeWidgetItem *parent)
{
    if (parent && kindOf(parent) != GroupItem)
        return;
    QFile file(orderFilePath(folderOf(parent)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QStringList lines;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (!line.isEmpty())
            lines << line;
    }

    // The list is taken before any item moves, so moving items does not disturb the search.
    const QList<QTreeWidgetItem *> snapshot = childrenOf(parent);
    for (int i = 0; i < lines.size(); ++i) {
        for (QTreeWidgetItem *item : snapshot) {
            if (kindOf(item) != SessionItem || fileNameOf(item->data(0, FilePathRole).toString()) != lines.at(i))
                continue;
            if (parent) {
                parent->takeChild(parent->indexOfChild(item));
                // qMin stops the position from going past the end when lines outnumber the
                // children.
                parent->insertChild(qMin(i, parent->childCount()), item);
            } else {
                takeTopLevelItem(indexOfTopLevelItem(item));
                insertTopLevelItem(qMin(i, topLevelItemCount()), item);
            }
            // Only the first session with that file name is moved.
            break;
        }
    }
}

// Writes the root's order first, then every group's order depth-first.
void SessionManager::saveOrder()
{
    saveRootOrder();
    std::function<void(QTreeWidgetItem *)> saveBelow = [&](QTreeWidgetItem *parent) {
        for (QTreeWidgetItem *item : childrenOf(parent)) {
            if (kindOf(item) == GroupItem) {
                saveGroupOrder(item);
                saveBelow(item);
            }
        }
    };
    saveBelow(nullptr);
}

namespace {

// QSaveFile replaces the file only on commit. If the file cannot be opened, the old order file is
// left as it was.
void writeOrderFile(const QString &path, const QList<QTreeWidgetItem *> &items)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    QTextStream out(&file);
    for (const QTreeWidgetItem *item : items) {
        const QString filePath = item->data(0, SessionManager::FilePathRole).toString();
        // Groups and sessions without a path are left out, matching what orderFileComplete counts.
        if (item->data(0, SessionManager::KindRole).toInt() == SessionManager::SessionItem && !filePath.isEmpty())
            out << fileNameOf(filePath) << '\n';
    }
    out.flush();
    file.commit();
}

} // namespace

void SessionManager::saveRootOrder()
{
    writeOrderFile(orderFilePath(sessionsRoot()), childrenOf(nullptr));
}

void SessionManager::saveGroupOrder(QTreeWidgetItem *group)
{
    if (kindOf(group) != GroupItem)
        return;
    writeOrderFile(orderFilePath(folderOf(group)), childrenOf(group));
}

// Looks only at session items under the same parent and counts both their shown names and their
// file base names. Example: with "web" taken, the result is "web(1)"; with "web(1)" taken as well,
// it is "web(2)".
QString SessionManager::getUniqueSessionName(QTreeWidgetItem *parent, const QString &name)
{
    qCInfo(uiLog) << "sessionmanager: getUniqueSessionName is called";
    // Two names that map to one file name would share the file, so file names count too.
    QSet<QString> taken;
    for (QTreeWidgetItem *item : childrenOf(parent)) {
        if (kindOf(item) != SessionItem)
            continue;
        taken << item->text(0);
        taken << QFileInfo(item->data(0, FilePathRole).toString()).completeBaseName();
    }
    const auto isTaken = [&taken](const QString &candidate) {
        return taken.contains(candidate) || taken.contains(ConfigManager::safeFileName(candidate));
    };
    QString candidate = name;
    for (int counter = 1; isTaken(candidate); ++counter)
        candidate = QStringLiteral("%1(%2)").arg(name).arg(counter);
    return candidate;
}

QTreeWidgetItem *SessionManager::getOrCreateGroup(const QString &name)
{
    qCInfo(uiLog) << "sessionmanager: getOrCreateGroup is called";
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    QTreeWidgetItem *parent = nullptr;
    QStringList path;
    // Both separators are accepted and empty parts are skipped, so "a//b\c" gives groups a, b and
    // c nested in that order.
    for (const QString &part : name.split(separators, Qt::SkipEmptyParts)) {
        path << part;
        QTreeWidgetItem *found = nullptr;
        for (QTreeWidgetItem *item : childrenOf(parent)) {
            if (kindOf(item) == GroupItem && item->text(0) == part) {
                found = item;
                break;
            }
        }
        if (!found) {
            // The folder appears on disk with the first session saved into it.
            found = newGroupItem(part, groupPath(path.join(QLatin1Char('/'))), parent);
            found->setExpanded(true);
        }
        parent = found;
    }
    // An empty or separator-only name gives null, which stands for the top level.
    return parent;
}

// Stores the resulting info in m_current, which createSession then saves.
void SessionManager::addSessionItem(const SessionInfo &info)
{
    qCInfo(uiLog) << "sessionmanager: addSessionItem is called";
    m_current = info;
    QTreeWidgetItem *parent = info.group.isEmpty() ? nullptr : getOrCreateGroup(info.group);
    qCInfo(uiLog) << "sessionmanager: addSessionItem->m_info.name =" << info.name << ", group =" << info.group
                  << ", parentNode =" << parent;
    // The name is made unique before the file path is computed, so the path follows the final
    // name.
    m_current.name = getUniqueSessionName(parent, m_current.name);

    auto *item = new QTreeWidgetItem;
    item->setText(0, m_current.name);
    item->setData(0, KindRole, SessionItem);
    item->setData(0, Qt::UserRole, QVariant::fromValue(m_current));
    item->setData(0, FilePathRole, ConfigManager::sessionFilePath(m_current));
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
    if (parent)
        parent->addChild(item);
    else
        addTopLevelItem(item);
}

void SessionManager::createSession(const SessionInfo &info)
{
    // addSessionItem leaves the renamed, grouped info in m_current, and that is what is saved, not
    // the info passed in.
    addSessionItem(info);
    saveSessions(m_current);
    // Keep the arrangement: an order file missing the new session would be ignored.
    saveOrder();
}

void SessionManager::updateCurrentSession(const SessionInfo &info)
{
    qCInfo(uiLog) << "SessionManager::updateCurrentSession is called";
    QTreeWidgetItem *item = currentItem();
    // Has no effect unless the current item is a session.
    if (kindOf(item) != SessionItem)
        return;
    const SessionInfo old = item->data(0, Qt::UserRole).value<SessionInfo>();
    // A blank name is refused by the store; the file keeps its place then.
    if (info.name != old.name && !info.name.trimmed().isEmpty()) {
        QString oldFile = item->data(0, FilePathRole).toString();
        if (oldFile.isEmpty())
            oldFile = ConfigManager::sessionFilePath(old);
        const QString newFile = ConfigManager::sessionFilePath(info);
        qCInfo(uiLog) << "oldFile:" << oldFile << ";newFile:" << newFile;
        // A file is moved only if the old file exists and the path really changes.
        if (QFile::exists(oldFile) && oldFile != newFile) {
            // QFile::rename does not overwrite, so any file already at the new path is removed
            // first.
            QFile::remove(newFile);
            QFile::rename(oldFile, newFile);
            // The session whose file was replaced is gone; do not leave its item pointing
            // at the renamed session's file.
            for (QTreeWidgetItem *other : childrenOf(item->parent())) {
                // Walking a copied list means the delete does not disturb the loop.
                if (other != item && other->data(0, FilePathRole).toString() == newFile)
                    delete other;
            }
        }
        // Set even when there was no old file to move, so the item points where a session of this
        // name belongs.
        item->setData(0, FilePathRole, newFile);
    }
    item->setText(0, info.name);
    item->setData(0, Qt::UserRole, QVariant::fromValue(info));
    // The view is updated before the file is written, and sessionUpdated then tells listeners
    // about the change.
    saveSessions(info);
    emit sessionUpdated(info);
}

// Only deletes the file; the caller removes the item. An item without a path, or null, removes
// nothing.
void SessionManager::removeSession(QTreeWidgetItem *item)
{
    const QString path = item ? item->data(0, FilePathRole).toString() : QString();
    if (!path.isEmpty())
        QFile::remove(path);
}

SessionInfo SessionManager::defaultSession() const
{
    return m_defaultSession;
}

void SessionManager::setDefaultSession(const SessionInfo &info)
{
    m_defaultSession = info;
    // Kept in memory and also written as default.ini in the data folder.
    saveSessionToIni(softwareRoot() + QStringLiteral("/default.ini"), info);
}

// Called after a group's folder has been renamed or moved, because the files have moved with the
// folder. Each descendant group's FolderPathRole is worked out again. Each session keeps its file
// name but gets the new folder and group name; for example a/web.ini under a group renamed to b
// becomes <folder of b>/web.ini with group "b".
void SessionManager::refreshPaths(QTreeWidgetItem *item)
{
    for (QTreeWidgetItem *child : childrenOf(item)) {
        if (kindOf(child) == GroupItem) {
            child->setData(0, FolderPathRole, folderOf(child));
            refreshPaths(child);
        } else if (kindOf(child) == SessionItem) {
            SessionInfo info = child->data(0, Qt::UserRole).value<SessionInfo>();
            info.group = groupNameOf(item);
            child->setData(0, Qt::UserRole, QVariant::fromValue(info));
            child->setData(0, FilePathRole,
                           folderOf(item) + QLatin1Char('/') + fileNameOf(child->data(0, FilePathRole).toString()));
        }
    }
}

// Handles only groups that were dragged. It compares the folder cached before the drop with the
// folder the new position implies.
void SessionManager::syncGroupRecursive(QTreeWidgetItem *item, const QHash<QTreeWidgetItem *, QString> &oldPaths)
{
    if (kindOf(item) != GroupItem || !oldPaths.contains(item))
        return;
    const QString oldDir = oldPaths.value(item);
    qCInfo(uiLog) << "oldDir:" << oldDir;
    QString newDir = folderOf(item);
    if (oldDir == newDir)
        return;

    // Never merge into a folder of the same name at the new place: same-named sessions would
    // overwrite each other.
    const QString name = item->text(0);
    // Example: dropping "logs" where a "logs" folder already exists renames the group to
    // "logs(1)", or "logs(2)" if that name is taken too.
    for (int counter = 1; QFileInfo::exists(newDir); ++counter) {
        item->setText(0, QStringLiteral("%1(%2)").arg(name).arg(counter));
        newDir = folderOf(item);
    }
    qCInfo(uiLog) << "Moving group dir:" << oldDir << "->" << newDir;
    // A group whose folder was never created on disk, such as one made by getOrCreateGroup with no
    // sessions yet, only has its paths updated.
    if (QDir(oldDir).exists()) {
        QDir().mkpath(QFileInfo(newDir).absolutePath());
        if (!QDir().rename(oldDir, newDir)) {
            qWarning() << "Failed to move group dir:" << oldDir << "->" << newDir;
            return;
        }
    }
    item->setData(0, FolderPathRole, newDir);
    item->setIcon(0, m_folderIcon);
    // The sessions inside moved with the folder, so only their stored paths and group names need
    // updating.
    refreshPaths(item);
}

// Moves each session's file into the folder its parent now stands for, then repeats for every
// descendant. After syncGroupRecursive has run, sessions inside moved groups already match and are
// left alone.
void SessionManager::syncItemRecursive(QTreeWidgetItem *item)
{
    if (kindOf(item) == SessionItem) {
        QTreeWidgetItem *parent = groupAt(item->parent());
        const QString target = folderOf(parent);
        const QString current = item->data(0, FilePathRole).toString();
        const QString moved = target + QLatin1Char('/') + fileNameOf(current);
        if (!current.isEmpty() && moved != current) {
            QDir().mkpath(target);
            // An existing file at the destination is never overwritten. The session keeps its old
            // file even though its item now sits under the new parent.
            if (QFileInfo::exists(moved))
                qWarning() << "Session file already exists, not moved:" << current << "->" << moved;
            else if (QFile::rename(current, moved))
                item->setData(0, FilePathRole, moved);
        }
        // The group name is updated only when the file really is in the parent's folder, so a
        // refused or failed move leaves the stored group matching the file.
        if (QFileInfo(item->data(0, FilePathRole).toString()).absolutePath() == target) {
            SessionInfo info = item->data(0, Qt::UserRole).value<SessionInfo>();
            info.group = groupNameOf(parent);
            item->setData(0, Qt::UserRole, QVariant::fromValue(info));
        }
    }
    for (QTreeWidgetItem *child : childrenOf(item))
        syncItemRecursive(child);
}

// ---- View ----

void SessionManager::showContextMenu(const QPoint &pos)
{
    qCInfo(uiLog) << "showContextMenu is called";
    TranslationManager::instance()->cleanup(); // entries of earlier menus are gone
    QTreeWidgetItem *item = itemAt(pos);
    // Persistent indexes follow items as rows move and become invalid when the items are removed,
    // unlike raw item pointers.
    const QPersistentModelIndex itemIndex(indexFromItem(item));
    const QPersistentModelIndex currentGroup(kindOf(currentItem()) == GroupItem ? indexFromItem(currentItem())
                                                                                : QModelIndex());
    // Items can vanish while the menu is open (a reload); entries look them up again.
    const auto itemNow = [this, itemIndex] { return itemIndex.isValid() ? itemFromIndex(itemIndex) : nullptr; };
    const auto currentGroupNow = [this, currentGroup] {
        return currentGroup.isValid() ? itemFromIndex(currentGroup) : nullptr;
    };

    QMenu menu(this);
    // Each entry's text is registered for retranslation and its handler is connected with this as
    // context.
    const auto addEntry = [this, &menu](const QString &key, std::function<void()> handler) {
        QAction *action = menu.addAction(QString());
        TranslationManager::registerText(action, key, [](QObject *target, const QString &text) {
            static_cast<QAction *>(target)->setText(text);
        }, kContext);
        connect(action, &QAction::triggered, this, std::move(handler));
    };

    if (kindOf(item) == SessionItem) {
        // The info is copied when the menu opens, so Connect works even if the item disappears
        // meanwhile.
        const SessionInfo info = item->data(0, Qt::UserRole).value<SessionInfo>();
        addEntry(QStringLiteral(QT_TRANSLATE_NOOP("SessionManager", "连接")),
                 [this, info] { emit connectRequested(info); });
        addEntry(QStringLiteral(QT_TRANSLATE_NOOP("SessionManager", "编辑")), [this, itemNow] {
            if (QTreeWidgetItem *session = itemNow(); kindOf(session) == SessionItem)
                emit requestEditSession(session);
        });
        addEntry(QStringLiteral(QT_TRANSLATE_NOOP("SessionManager", "删除")), [this, itemNow] {
            if (QTreeWidgetItem *session = itemNow(); kindOf(session) == SessionItem)
                deleteSession(session);
        });
        menu.addSeparator();
    } else if (kindOf(item) == GroupItem) {
        addEntry(QStringLiteral(QT_TRANSLATE_NOOP("SessionManager", "重命名文件夹")), [this, itemNow] {
            if (QTreeWidgetItem *group = groupAt(itemNow()))
                renameFolder(group);
        });
        addEntry(QStringLiteral(QT_TRANSLATE_NOOP("SessionManager", "删除文件夹")), [this, itemNow] {
            if (QTreeWidgetItem *group = groupAt(itemNow()))
                deleteFolder(group);
        });
        menu.addSeparator();
    }
    // New session and new folder go into the group that was current when the menu opened, not the
    // one under the cursor. If the current item was not a group they go to the top level.
    addEntry(QStringLiteral(QT_TRANSLATE_NOOP("SessionManager", "新建会话")),
             [this, currentGroupNow] { newSession(groupAt(currentGroupNow())); });
    addEntry(QStringLiteral(QT_TRANSLATE_NOOP("SessionManager", "新建文件夹")),
             [this, currentGroupNow] { newFolder(groupAt(currentGroupNow())); });

    // exec blocks until the menu closes, and the handlers run within that call.
    menu.exec(viewport()->mapToGlobal(pos));
}

void SessionManager::handleItemDoubleClicked(QTreeWidgetItem *item, int)
{
    // Double-clicking a group does nothing, since expanding on double-click is turned off.
    if (kindOf(item) == SessionItem)
        emit connectRequested(item->data(0, Qt::UserRole).value<SessionInfo>());
}

void SessionManager::deleteSession(QTreeWidgetItem *item)
{
    const QPersistentModelIndex index(indexFromItem(item));
    if (QMessageBox::question(this, tr("确认"), tr("删除会话？"), QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The question ran an event loop: look the item up again.
    item = index.isValid() ? itemFromIndex(index) : nullptr;
    if (kindOf(item) != SessionItem)
        return;
    // The file goes first, then the item, then the order file is rewritten so its line count
    // matches the folder again.
    removeSession(item);
    delete item;
    saveOrder();
}

void SessionManager::renameFolder(QTreeWidgetItem *group)
{
    const QPersistentModelIndex index(indexFromItem(group));
    bool ok = false;
    const QString text = QInputDialog::getText(this, tr("重命名文件夹"), tr("名称:"), QLineEdit::Normal,
                                               group->text(0), &ok);
    // The input dialog ran an event loop, so the group is looked up again.
    group = index.isValid() ? itemFromIndex(index) : nullptr;
    if (!ok || !group || text.trimmed().isEmpty() || text == group->text(0))
        return;
    const QString oldDir = folderOf(group);
    // The shown name becomes the sanitised file name, so the item's text matches the folder on
    // disk.
    const QString newName = ConfigManager::safeFileName(text);
    const QString newDir = folderOf(group->parent()) + QLatin1Char('/') + newName;
    // The rename is dropped silently if the target already exists or the rename fails; the tree is
    // left unchanged.
    if (QFileInfo::exists(newDir) || !QDir().rename(oldDir, newDir))
        return;
    group->setText(0, newName);
    group->setData(0, FolderPathRole, newDir);
    // The sessions moved with the folder, so only their stored paths and group names change.
    refreshPaths(group);
}

void SessionManager::deleteFolder(QTreeWidgetItem *group)
{
    const QPersistentModelIndex index(indexFromItem(group));
    if (QMessageBox::question(this, tr("确认"), tr("删除此文件夹和所有内部会话？"), QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    group = index.isValid() ? itemFromIndex(index) : nullptr;
    if (!group)
        return;
    const QString path = group->data(0, FolderPathRole).toString();
    qCInfo(uiLog) << "Deleting group dir:" << path;
    // Removes the folder and every session file and subfolder in it. No order file needs
    // rewriting, because groups are not listed in order files.
    if (!path.isEmpty() && QDir(path).exists())
        QDir(path).removeRecursively();
    if (QTreeWidgetItem *parent = group->parent())
        parent->removeChild(group);
    else
        takeTopLevelItem(indexOfTopLevelItem(group));
    delete group;
}

void SessionManager::newSession(QTreeWidgetItem *group)
{
    auto *dialog = new NewConnectionDialog(this, this);
    dialog->getGroupFromSessionManager(groupNameOf(group));
    // The owner opens the tab through the same request as Connect.
    connect(dialog, &NewConnectionDialog::newConnectionRequested, this, [this](const SessionInfo &info) {
        m_current = info;
        emit connectRequested(m_current);
    });
    // The dialog is not modal and deletes itself once it is finished.
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    dialog->show();
}

void SessionManager::newFolder(QTreeWidgetItem *group)
{
    const QPersistentModelIndex index(indexFromItem(group));
    bool ok = false;
    const QString text = QInputDialog::getText(
        this,
        TranslationManager::translate(kContext, QStringLiteral(QT_TRANSLATE_NOOP("SessionManager", "新建文件夹"))),
        TranslationManager::translate(kContext, QStringLiteral(QT_TRANSLATE_NOOP("SessionManager", "名称:"))),
        QLineEdit::Normal, QString(), &ok);
    if (!ok || text.trimmed().isEmpty())
        return;
    // The input dialog ran an event loop, so the parent group is looked up again.
    group = index.isValid() ? itemFromIndex(index) : nullptr;
    const QString base = ConfigManager::safeFileName(text);
    const QString parentFolder = folderOf(group);
    QString name = base;
    // Example: if "test" already exists in the parent folder, the new folder is "test(1)". Unlike
    // getOrCreateGroup, the folder is created on disk at once.
    for (int counter = 1; QFileInfo::exists(parentFolder + QLatin1Char('/') + name); ++counter)
        name = QStringLiteral("%1(%2)").arg(base).arg(counter);
    const QString path = parentFolder + QLatin1Char('/') + name;
    if (!QDir().mkpath(path)) {
        QMessageBox::warning(this, tr("错误"), tr("无法创建文件夹"), QMessageBox::Ok);
        return;
    }
    newGroupItem(name, path, group);
}

void SessionManager::startDrag(Qt::DropActions supportedActions)
{
    m_draggedItems = selectedItems();
    // The base call returns only when the drag has ended, so m_draggedItems is filled exactly for
    // the duration of the drag, including dropEvent.
    QTreeWidget::startDrag(supportedActions);
    m_draggedItems.clear();
}

// Every drag inside the tree is treated as a move.
void SessionManager::dragMoveEvent(QDragMoveEvent *event)
{
    event->setDropAction(Qt::MoveAction);
    event->accept();
    QTreeView::dragMoveEvent(event);
}

void SessionManager::dropEvent(QDropEvent *event)
{
    qCInfo(uiLog) << "dropEvent triggered";
    QHash<QTreeWidgetItem *, QString> oldPaths;
    // Only groups need their old path cached. A session's old file path stays in FilePathRole
    // until syncItemRecursive moves the file.
    for (QTreeWidgetItem *item : std::as_const(m_draggedItems)) {
        if (kindOf(item) == GroupItem)
            oldPaths.insert(item, item->data(0, FolderPathRole).toString());
    }
    qCInfo(uiLog) << "=== before QTreeWidget::dropEvent ===";
    for (auto it = oldPaths.cbegin(); it != oldPaths.cend(); ++it)
        qCInfo(uiLog) << "cached old:" << it.value();

    // The base drop moves the items in the tree, after which folderOf reports their new places.
    QTreeWidget::dropEvent(event);
    syncAfterDrop(oldPaths);
}

void SessionManager::syncAfterDrop(const QHash<QTreeWidgetItem *, QString> &oldGroupPaths)
{
    // Move on disk first, so the order files land in the folders' new places.
    for (auto it = oldGroupPaths.cbegin(); it != oldGroupPaths.cend(); ++it)
        syncGroupRecursive(it.key(), oldGroupPaths);
    // Walks the whole tree, because dropped sessions can land anywhere.
    for (QTreeWidgetItem *item : childrenOf(nullptr))
        syncItemRecursive(item);
    // Rewrites every order file so each one lists its folder's sessions as they now stand.
    saveOrder();
}

QMimeData *SessionManager::mimeData(const QList<QTreeWidgetItem *> &) const
{
    // Drags stay inside the tree, which moves the items themselves; the payload only has to
    // carry the model's format (serialising the items would need a stream format for records).
    auto *data = new QMimeData;
    // The payload is empty and only carries the first format from mimeTypes().
    data->setData(mimeTypes().value(0), QByteArray());
    return data;
}
