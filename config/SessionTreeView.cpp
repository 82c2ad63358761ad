/*
 * Shows the session tree that SessionStore reads from disk, as group items for folders and session
 * items that hold their SessionInfo in Qt::UserRole and their file in FilePathRole, and keeps disk
 * and tree in step. Menu entries, dialogs and F2 first ask SessionStore to change the disk, then
 * update the items only when it agreed. For drag and drop, QTreeWidget moves the items itself,
 * then syncAfterDrop moves folders and files to match and rewrites the order files, or reloads
 * from disk when a move was refused. When the key locks, forgetSecrets wipes the secrets from
 * every copy and flags the items, and sessionOf reads them back from the file once unlocked. Each
 * method that opens a modal dialog keeps a QPersistentModelIndex, because a reload during the
 * dialog deletes every item.
 */
#include "SessionTreeView.h"

#include "ConfigManager.h"
#include "Logging.h"
#include "SecureKey.h"
#include "SessionStore.h"
#include "SessionSaver.h"
#include "SshConfigImport.h"
#include "TranslationManager.h"

#include <QAction>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTreeWidgetItemIterator>
#include <QMimeData>
#include <QPersistentModelIndex>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QShortcut>
#include <QStyle>

#include <functional>

namespace {

// Set by each constructor, so instance() returns the tree built last; the destructor clears it
// only while it still points at that tree.
SessionTreeView *s_instance = nullptr;

// The texts keep the context they have always been translated under.
const QString kContext = QStringLiteral("SessionManager");

// Looks the text up when called, so a string fetched this way keeps its language; texts registered
// with TranslationManager (header, menu entries) are updated for it.
QString translated(const char *key)
{
    return TranslationManager::translate(kContext, QString::fromUtf8(key));
}

// Says why a session was not saved; false when it was.
bool warnNotSaved(QWidget *parent, SessionStore::Error error, const QString &name)
{
    // Any error other than NameTooLong and Failed, None included, shows nothing and returns false.
    QString text;
    if (error == SessionStore::Error::NameTooLong)
        text = translated(QT_TRANSLATE_NOOP("SessionManager", "会话名称“%1”太长（最多 %2 字节），会话未保存。"))
                   .arg(name)
                   .arg(SessionStore::kMaxSessionNameBytes);
    else if (error == SessionStore::Error::Failed)
        text = translated(QT_TRANSLATE_NOOP("SessionManager", "无法保存会话“%1”。")).arg(name);
    else
        return false;
    // The box is modal, so callers go on only after the user dismissed it.
    QMessageBox::warning(parent, translated(QT_TRANSLATE_NOOP("SessionManager", "错误")), text, QMessageBox::Ok);
    return true;
}

} // namespace

SessionTreeView::SessionTreeView(QWidget *parent)
    : QTreeWidget(parent)
{
    qCInfo(uiLog) << "SessionManager constructed:" << this << "parent =" << parent;
    s_instance = this;

    m_folderIcon = style()->standardIcon(QStyle::SP_DirIcon);
    qCInfo(uiLog) << (m_folderIcon.isNull() ? "sessionmanager folderIcon is not ok!" : "sessionmanager folderIcon is ok!");

    // The header text is registered rather than set, so a language switch relabels it.
    setColumnCount(1);
    TranslationManager::registerText(
        this, QStringLiteral(QT_TRANSLATE_NOOP("SessionManager", "连接管理")),
        [](QObject *target, const QString &text) { static_cast<QTreeWidget *>(target)->setHeaderLabel(text); },
        kContext);

    // Style sheets and tests find the tree by this name.
    setObjectName(QStringLiteral("SessionManager"));
    setIndentation(14);
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setExpandsOnDoubleClick(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    // With InternalMove and MoveAction, QTreeWidget relocates the dragged items on drop; dropEvent
    // then moves the files to match. Sorting stays off so the shown order is the order written to
    // the order files.
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setDragDropOverwriteMode(false);
    setSortingEnabled(false);
    setMouseTracking(true);
    // A click gives the tree the keyboard (F2); opening a session hands it to the terminal.
    setFocusPolicy(Qt::ClickFocus);
    // A WidgetShortcut fires only while the tree itself has focus, which ClickFocus gives it on a
    // click.
    auto *rename = new QShortcut(QKeySequence(Qt::Key_F2), this, this, &SessionTreeView::renameCurrentSession);
    rename->setContext(Qt::WidgetShortcut);

    connect(this, &QTreeWidget::itemDoubleClicked, this, &SessionTreeView::handleItemDoubleClicked);
    connect(this, &QWidget::customContextMenuRequested, this, &SessionTreeView::showContextMenu);
    // An import replaced the files below the tree.
    connect(ConfigManager::instance(), &ConfigManager::sessionsReloaded, this, &SessionTreeView::loadSessions);
    // Locking the key wipes the secrets held in the tree's records.
    connect(ConfigManager::instance(), &ConfigManager::secretsLocked, this, &SessionTreeView::forgetSecrets);

    // The tree is filled from disk as soon as it is built.
    loadSessions();
}

SessionTreeView::~SessionTreeView()
{
    // A newer tree may already have taken the pointer; it is left alone then.
    if (s_instance == this)
        s_instance = nullptr;
}

SessionTreeView *SessionTreeView::instance()
{
    return s_instance;
}

// A null item gives 0, which matches neither kind, so checks such as kindOf(x) == SessionItem also
// reject a missing item.
int SessionTreeView::kindOf(const QTreeWidgetItem *item)
{
    return item ? item->data(0, KindRole).toInt() : 0;
}

// Joins the item texts from the top down: group "b" under group "a" gives "a/b"; a null group
// gives the empty name of the top level.
QString SessionTreeView::groupNameOf(const QTreeWidgetItem *group)
{
    QStringList parts;
    for (const QTreeWidgetItem *item = group; item; item = item->parent())
        parts.prepend(item->text(0));
    return parts.join(QLatin1Char('/'));
}

// Derived from the item texts, not from FolderPathRole, so after a drop it gives the folder's new
// place while FolderPathRole may still hold the old one.
QString SessionTreeView::folderOf(const QTreeWidgetItem *group)
{
    return group ? SessionStore::groupPath(groupNameOf(group)) : SessionStore::sessionsRoot();
}

// A null parent stands for the top level. The list is a copy, so callers may delete the items they
// visit.
QList<QTreeWidgetItem *> SessionTreeView::childrenOf(QTreeWidgetItem *parent) const
{
    QList<QTreeWidgetItem *> items;
    const int count = parent ? parent->childCount() : topLevelItemCount();
    for (int i = 0; i < count; ++i)
        items << (parent ? parent->child(i) : topLevelItem(i));
    return items;
}

// Anything that is not a group, null included, maps to null, which the other helpers read as the
// top level.
QTreeWidgetItem *SessionTreeView::groupAt(QTreeWidgetItem *item) const
{
    return kindOf(item) == GroupItem ? item : nullptr;
}

SessionInfo SessionTreeView::currentSession() const
{
    QTreeWidgetItem *item = currentItem();
    if (!item)
        return SessionInfo();
    // A group item holds no SessionInfo, so it yields a default record.
    return sessionOf(item);
}

// Returns the item's copy; only when the item is flagged as having lost its secrets does it read
// the file, and only with the key unlocked does it copy the three secret fields back and clear the
// flag, so later calls skip the file.
SessionInfo SessionTreeView::sessionOf(QTreeWidgetItem *item) const
{
    SessionInfo info = item->data(0, Qt::UserRole).value<SessionInfo>();
    if (!item->data(0, SecretsForgottenRole).toBool())
        return info;
    const SessionInfo stored = SessionStore::loadSession(item->data(0, FilePathRole).toString());
    // Still locked (the password was not given): the secrets stay unread and the file keeps them.
    if (!ConfigManager::instance()->keyManager().isUnlocked())
        return info;
    info.password = stored.password;
    info.keyfile = stored.keyfile;
    info.passphrase = stored.passphrase;
    item->setData(0, Qt::UserRole, QVariant::fromValue(info));
    item->setData(0, SecretsForgottenRole, QVariant());
    return info;
}

namespace {

// Each copy lets go of the text; the last holder wipes it.
void dropSecrets(SessionInfo &info)
{
    wipeString(info.password);
    wipeString(info.passphrase);
    wipeString(info.keyfile);
}

} // namespace

// Covers the three places records are kept: loadedSessions, m_current and every session item,
// whose flag makes sessionOf reread the secrets later.
void SessionTreeView::forgetSecrets()
{
    for (SessionInfo &info : loadedSessions)
        dropSecrets(info);
    dropSecrets(m_current);
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        if (kindOf(*it) != SessionItem)
            continue;
        // Copied out before the item is cleared, so the wiped record is the one put back.
        SessionInfo info = (*it)->data(0, Qt::UserRole).value<SessionInfo>();
        // The item's copy is the one that holds the secrets; replacing it releases them.
        (*it)->setData(0, Qt::UserRole, QVariant());
        dropSecrets(info);
        (*it)->setData(0, Qt::UserRole, QVariant::fromValue(info));
        (*it)->setData(0, SecretsForgottenRole, true);
    }
}

// False for a group, for empty space and when nothing is current.
bool SessionTreeView::hasCurrentSession() const
{
    return kindOf(currentItem()) == SessionItem;
}

// ---- Items ----

void SessionTreeView::loadSessions()
{
    // Deletes every item; pointers held across a dialog are then dangling, which is why the dialog
    // methods recheck through persistent indexes.
    clear();
    const SessionTree tree = SessionStore::load();
    // The records in reading order, kept beside the items for forgetSecrets.
    loadedSessions = tree.sessions;
    addItems(tree.items, nullptr);
}

void SessionTreeView::addItems(const QList<SessionNode> &nodes, QTreeWidgetItem *parent)
{
    // Depth first: a group's item exists before its children are added under it, so the tree keeps
    // the order of the nodes, sessions before groups in each folder.
    for (const SessionNode &node : nodes) {
        if (node.kind == SessionNode::Group)
            addItems(node.children, newGroupItem(node.name, node.path, parent));
        else
            newSessionItem(node.info, node.name, node.path, parent);
    }
}

// Groups are the only items with ItemIsDropEnabled, so a drop lands in a group or between items,
// never onto a session.
QTreeWidgetItem *SessionTreeView::newGroupItem(const QString &name, const QString &folder, QTreeWidgetItem *parent)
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

QTreeWidgetItem *SessionTreeView::newSessionItem(const SessionInfo &info, const QString &text, const QString &file,
                                                 QTreeWidgetItem *parent)
{
    auto *item = new QTreeWidgetItem;
    setSessionName(item, text, info);
    item->setData(0, KindRole, SessionItem);
    item->setData(0, FilePathRole, file);
    item->setData(0, Qt::UserRole, QVariant::fromValue(info));
    // No ItemIsDropEnabled: nothing can be dropped onto a session.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
    if (parent)
        parent->addChild(item);
    else
        addTopLevelItem(item);
    return item;
}

void SessionTreeView::setSessionName(QTreeWidgetItem *item, const QString &name, const SessionInfo &info)
{
    // The name alone, as the session editor shows it; where it leads is told on hovering, which
    // also tells two sessions of one host on different ports apart.
    item->setText(0, name);
    // For host "srv", port 22 and user "root" the tooltip reads "root@srv:22"; without a user it
    // reads "srv:22".
    const QString address = QStringLiteral("%1:%2").arg(info.host).arg(info.port);
    item->setToolTip(0, info.username.isEmpty() ? address : info.username + QLatin1Char('@') + address);
}

// Rewrites the order file of every folder, starting at the sessions folder.
void SessionTreeView::saveOrder()
{
    saveOrderBelow(nullptr);
}

// Lists only the session files of this level, in shown order, then recurses into the groups; the
// groups themselves are not in any order file.
void SessionTreeView::saveOrderBelow(QTreeWidgetItem *parent)
{
    QStringList files;
    for (QTreeWidgetItem *item : childrenOf(parent)) {
        if (kindOf(item) == SessionItem)
            files << item->data(0, FilePathRole).toString();
    }
    SessionStore::writeOrder(folderOf(parent), files);
    for (QTreeWidgetItem *item : childrenOf(parent)) {
        if (kindOf(item) == GroupItem)
            saveOrderBelow(item);
    }
}

// Collects the names and file paths of sibling sessions only; groups of the same name do not
// count.
QString SessionTreeView::uniqueSessionName(QTreeWidgetItem *parent, const QString &name) const
{
    qCInfo(uiLog) << "sessionmanager: getUniqueSessionName is called";
    QStringList names;
    QStringList files;
    for (QTreeWidgetItem *item : childrenOf(parent)) {
        if (kindOf(item) != SessionItem)
            continue;
        names << item->text(0);
        files << item->data(0, FilePathRole).toString();
    }
    return SessionStore::uniqueSessionName(names, files, name);
}

// Walks the name level by level, splitting at "/" or "\" and skipping empty parts, so "a//b\c"
// walks a, b, c; a missing level gets a new expanded group item. An empty name returns null, the
// top level.
QTreeWidgetItem *SessionTreeView::getOrCreateGroup(const QString &name)
{
    qCInfo(uiLog) << "sessionmanager: getOrCreateGroup is called";
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    QTreeWidgetItem *parent = nullptr;
    QStringList path;
    for (const QString &part : name.split(separators, Qt::SkipEmptyParts)) {
        path << part;
        QTreeWidgetItem *found = nullptr;
        for (QTreeWidgetItem *item : childrenOf(parent)) {
            // Matched by the exact shown text, so the case of each part matters.
            if (kindOf(item) == GroupItem && item->text(0) == part) {
                found = item;
                break;
            }
        }
        if (!found) {
            // The folder appears on disk with the first session saved into it.
            found = newGroupItem(part, SessionStore::groupPath(path.join(QLatin1Char('/'))), parent);
            found->setExpanded(true);
        }
        parent = found;
    }
    return parent;
}

// Leaves the record in m_current with a name unique among its siblings; the file path is derived
// only after that, so it follows the unique name.
QTreeWidgetItem *SessionTreeView::addSessionItem(const SessionInfo &info)
{
    qCInfo(uiLog) << "sessionmanager: addSessionItem is called";
    m_current = info;
    QTreeWidgetItem *parent = info.group.isEmpty() ? nullptr : getOrCreateGroup(info.group);
    qCInfo(uiLog) << "sessionmanager: addSessionItem->m_info.name =" << info.name << ", group =" << info.group
                  << ", parentNode =" << parent;
    m_current.name = uniqueSessionName(parent, m_current.name);
    return newSessionItem(m_current, m_current.name, SessionStore::sessionFilePath(m_current), parent);
}

void SessionTreeView::createSession(const SessionInfo &info)
{
    QTreeWidgetItem *item = addSessionItem(info);
    // m_current, not info, is saved: it carries the name addSessionItem made unique.
    if (warnNotSaved(this, SessionStore::saveSession(m_current), m_current.name)) {
        // No file behind it: the item would vanish at the next start.
        delete item;
        return;
    }
    // Keep the arrangement: an order file missing the new session would be ignored.
    saveOrder();
}

// Looks for a session of the same group, host (any case), port and user; merges the entered
// authentication and routing into it and stores it only when one of those fields changed. Without
// a match it creates a new session. Either way it returns the record as now kept.
SessionInfo SessionTreeView::saveConnection(const SessionInfo &info)
{
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        if (kindOf(*it) != SessionItem)
            continue;
        // Matched on the item's copy; its secrets may be wiped, which does not affect these
        // fields.
        const SessionInfo listed = (*it)->data(0, Qt::UserRole).value<SessionInfo>();
        if (listed.group != info.group || listed.host.compare(info.host, Qt::CaseInsensitive) != 0
            || listed.port != info.port || listed.username != info.username)
            continue;
        const SessionInfo saved = sessionOf(*it);
        SessionInfo updated = saved;
        updated.auth = info.auth;
        // The key file is always taken over, even an empty one; password and passphrase only when
        // entered, so an empty password keeps the stored one.
        updated.keyfile = info.keyfile;
        if (!info.password.isEmpty())
            updated.password = info.password;
        if (!info.passphrase.isEmpty())
            updated.passphrase = info.passphrase;
        else if (updated.keyfile != saved.keyfile)
            updated.passphrase.clear(); // it belonged to the old key
        // The way there and the forwards are what the user just entered.
        updated.jumpHosts = info.jumpHosts;
        updated.forwards = info.forwards;
        updated.x11 = info.x11;
        updated.forwardOnly = info.forwardOnly;
        if (updated.auth != saved.auth || updated.keyfile != saved.keyfile || updated.password != saved.password
            || updated.passphrase != saved.passphrase || updated.jumpHosts != saved.jumpHosts
            || updated.forwards != saved.forwards || updated.x11 != saved.x11 || updated.forwardOnly != saved.forwardOnly)
            updateSession(*it, updated);
        return updated;
    }
    createSession(info);
    // The record createSession built, with the name made unique among its siblings.
    return m_current;
}

// Matches by name and group only; the first match in the iterator's depth-first order is selected;
// false when none matches.
bool SessionTreeView::selectSession(const SessionInfo &info)
{
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        const SessionInfo saved = (*it)->data(0, Qt::UserRole).value<SessionInfo>();
        if (kindOf(*it) == SessionItem && saved.name == info.name && saved.group == info.group) {
            setCurrentItem(*it);
            return true;
        }
    }
    return false;
}

// Does nothing unless the current item is a session.
void SessionTreeView::updateCurrentSession(const SessionInfo &info)
{
    qCInfo(uiLog) << "SessionManager::updateCurrentSession is called";
    QTreeWidgetItem *item = currentItem();
    if (kindOf(item) == SessionItem)
        updateSession(item, info);
}

void SessionTreeView::updateSession(QTreeWidgetItem *item, const SessionInfo &info)
{
    const QString file = item->data(0, FilePathRole).toString();
    // Read through sessionOf so the store gets the old record with its secrets, if they can be
    // read.
    const SessionInfo old = sessionOf(item);
    const SessionStore::Result result = SessionStore::updateSession(file, old, info);
    // On refusal the item is left exactly as it was.
    if (warnNotSaved(this, result.error, info.name))
        return;
    if (result.path != file) {
        // The session whose file was replaced is gone; do not leave its item pointing at the
        // renamed session's file.
        for (QTreeWidgetItem *other : childrenOf(item->parent())) {
            // Deleting the visited sibling is fine: the loop runs over a copied list.
            if (other != item && other->data(0, FilePathRole).toString() == result.path)
                delete other;
        }
        item->setData(0, FilePathRole, result.path);
    }
    // result.name is the name SessionStore reports as shown, which may differ from info.name.
    setSessionName(item, result.name, info);
    item->setData(0, Qt::UserRole, QVariant::fromValue(info));
    // Sent with the old group, the old name and the new name, before sessionUpdated.
    if (old.name != info.name)
        emit sessionRenamed(old.group, old.name, info.name);
    emit sessionUpdated(info);
}

void SessionTreeView::renameCurrentSession()
{
    QTreeWidgetItem *item = currentItem();
    if (kindOf(item) != SessionItem)
        return;
    // Survives the dialog; it turns invalid if a reload deletes the item meanwhile.
    const QPersistentModelIndex index(indexFromItem(item));
    SessionInfo info = sessionOf(item);
    bool ok = false;
    const QString text = QInputDialog::getText(this, translated(QT_TRANSLATE_NOOP("SessionManager", "重命名")),
                                               translated(QT_TRANSLATE_NOOP("SessionManager", "名称:")),
                                               QLineEdit::Normal, info.name, &ok);
    // The question ran an event loop: look the item up again.
    item = index.isValid() ? itemFromIndex(index) : nullptr;
    // Stops on cancel, a vanished item, a blank name or an unchanged one; the text is stored
    // untrimmed.
    if (!ok || kindOf(item) != SessionItem || text.trimmed().isEmpty() || text == info.name)
        return;
    // Another session of the folder by that name (or file name) would be replaced.
    QStringList names;
    QStringList files;
    for (QTreeWidgetItem *other : childrenOf(item->parent())) {
        if (other != item && kindOf(other) == SessionItem) {
            names << other->text(0);
            files << other->data(0, FilePathRole).toString();
        }
    }
    // A different answer means a sibling already has that name or a name that maps to the same
    // file name.
    if (SessionStore::uniqueSessionName(names, files, text) != text) {
        QMessageBox::warning(this, translated(QT_TRANSLATE_NOOP("SessionManager", "重命名")),
                             translated(QT_TRANSLATE_NOOP("SessionManager", "此文件夹中已有名为 %1 的会话。")).arg(text));
        return;
    }
    info.name = text;
    updateSession(item, info);
}

SessionInfo SessionTreeView::defaultSession() const
{
    // Read each time: a backup import replaces the file behind the tree.
    return SessionStore::loadDefaultSession();
}

void SessionTreeView::setDefaultSession(const SessionInfo &info)
{
    SessionStore::saveDefaultSession(info);
}

// After a group moved or was renamed, recomputes the paths of everything below it from the item
// texts: groups get their folder, sessions their group name and their file name placed in the new
// folder. Only the items change; the files moved with the folder.
void SessionTreeView::refreshPaths(QTreeWidgetItem *item)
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
                           SessionStore::pathIn(folderOf(item), child->data(0, FilePathRole).toString()));
        }
    }
}

// Acts only on dragged groups; moves the folder from its cached old place into the folder of its
// parent now, under its shown name.
void SessionTreeView::syncGroup(QTreeWidgetItem *item, const QHash<QTreeWidgetItem *, QString> &oldPaths,
                                QStringList &refused)
{
    if (kindOf(item) != GroupItem || !oldPaths.contains(item))
        return;
    const QString oldDir = oldPaths.value(item);
    const SessionStore::Result moved = SessionStore::moveFolder(oldDir, folderOf(item->parent()), item->text(0));
    // Same path: the group was only reordered inside its folder, and nothing moved.
    if (moved.ok() && moved.path == oldDir)
        return;
    if (!moved.ok()) {
        // The item stays where the drop put it until syncAfterDrop reloads the tree.
        refused << item->text(0);
        return;
    }
    // The name may have gained a counter, "logs" becoming "logs(1)", since moveFolder never
    // merges.
    item->setText(0, moved.name);
    item->setData(0, FolderPathRole, moved.path);
    item->setIcon(0, m_folderIcon);
    refreshPaths(item);
}

// Walks the whole subtree and moves each session file into the folder of its current parent,
// keeping the file name. NotFound, a session not yet on disk, is not refused.
void SessionTreeView::syncItems(QTreeWidgetItem *item, QStringList &refused)
{
    if (kindOf(item) == SessionItem) {
        QTreeWidgetItem *parent = groupAt(item->parent());
        const SessionStore::Result moved
            = SessionStore::moveSession(item->data(0, FilePathRole).toString(), folderOf(parent));
        // Taken even on failure: the result's path is where the file now is.
        item->setData(0, FilePathRole, moved.path);
        if (moved.ok()) {
            SessionInfo info = item->data(0, Qt::UserRole).value<SessionInfo>();
            info.group = groupNameOf(parent);
            item->setData(0, Qt::UserRole, QVariant::fromValue(info));
        } else if (moved.error != SessionStore::Error::NotFound) {
            refused << item->text(0);
        }
    }
    for (QTreeWidgetItem *child : childrenOf(item))
        syncItems(child, refused);
}

// ---- Menus and dialogs ----

void SessionTreeView::showContextMenu(const QPoint &pos)
{
    qCInfo(uiLog) << "showContextMenu is called";
    TranslationManager::instance()->cleanup(); // entries of earlier menus are gone
    QTreeWidgetItem *item = itemAt(pos);
    // Invalid when the click hit empty space.
    const QPersistentModelIndex itemIndex(indexFromItem(item));
    // New sessions and folders go into the current item if it is a group, not into the clicked
    // item.
    const QPersistentModelIndex currentGroup(kindOf(currentItem()) == GroupItem ? indexFromItem(currentItem())
                                                                                : QModelIndex());
    // Items can vanish while the menu is open (a reload); entries look them up again.
    const auto itemNow = [this, itemIndex] { return itemIndex.isValid() ? itemFromIndex(itemIndex) : nullptr; };
    const auto currentGroupNow = [this, currentGroup] {
        return currentGroup.isValid() ? itemFromIndex(currentGroup) : nullptr;
    };

    QMenu menu(this);
    // The action starts without text; registering it sets the text now and on each language
    // switch. Handlers use the tree as context, so none runs once it is destroyed.
    const auto addEntry = [this, &menu](const QString &key, std::function<void()> handler) {
        QAction *action = menu.addAction(QString());
        TranslationManager::registerText(action, key, [](QObject *target, const QString &text) {
            static_cast<QAction *>(target)->setText(text);
        }, kContext);
        connect(action, &QAction::triggered, this, std::move(handler));
    };

    // The entries depend on the item under the cursor; empty space gets only the common ones.
    if (kindOf(item) == SessionItem) {
        addEntry(QStringLiteral(QT_TRANSLATE_NOOP("SessionManager", "连接")), [this, itemNow] {
            if (QTreeWidgetItem *session = itemNow(); kindOf(session) == SessionItem)
                emit connectRequested(sessionOf(session));
        });
        addEntry(QStringLiteral(QT_TRANSLATE_NOOP("SessionManager", "编辑")), [this, itemNow] {
            if (QTreeWidgetItem *session = itemNow(); kindOf(session) == SessionItem)
                emit requestEditSession(session);
        });
        addEntry(QStringLiteral(QT_TRANSLATE_NOOP("SessionManager", "重命名")), [this, itemNow] {
            if (QTreeWidgetItem *session = itemNow(); kindOf(session) == SessionItem) {
                // renameCurrentSession works on the current item, so the clicked one is made
                // current first.
                setCurrentItem(session);
                renameCurrentSession();
            }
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
    addEntry(QStringLiteral(QT_TRANSLATE_NOOP("SessionManager", "新建会话")),
             [this, currentGroupNow] { emit newSessionRequested(groupNameOf(groupAt(currentGroupNow()))); });
    addEntry(QStringLiteral(QT_TRANSLATE_NOOP("SessionManager", "新建文件夹")),
             [this, currentGroupNow] { newFolder(groupAt(currentGroupNow())); });
    menu.addSeparator();
    addEntry(QStringLiteral(QT_TRANSLATE_NOOP("SessionManager", "从 ~/.ssh/config 导入")), [this] { importSshConfig(); });

    // exec runs a nested event loop; the handlers run inside it, hence the fresh lookups.
    menu.exec(viewport()->mapToGlobal(pos));
}

void SessionTreeView::importSshConfig()
{
    // The saver pointer doubles as the running flag.
    if (m_sshConfigImport)
        return; // one import at a time
    // Reading is quick; the files are written on a thread of their own, so the window stays in
    // use. The dialog shows itself only when that takes a while, and stops the import.
    const QList<SessionInfo> hosts = SshConfigImport::readHosts(SshConfigImport::defaultPath());
    auto *progress = new QProgressDialog(translated(QT_TRANSLATE_NOOP("SessionManager", "正在从 ~/.ssh/config 导入会话…")),
                                         translated(QT_TRANSLATE_NOOP("SessionManager", "取消")), 0, int(hosts.size()), this);
    // Deleted by close() in the finished handler.
    progress->setAttribute(Qt::WA_DeleteOnClose);
    // Reaching the maximum must not reset the dialog before the finished handler closes it.
    progress->setAutoReset(false);
    progress->setMinimumDuration(500);
    m_sshConfigImport = new SessionSaver(this);
    connect(m_sshConfigImport, &SessionSaver::progress, progress, &QProgressDialog::setValue);
    connect(progress, &QProgressDialog::canceled, m_sshConfigImport, &SessionSaver::stop);
    connect(m_sshConfigImport, &SessionSaver::finished, this, [this, progress](const SessionSaver::Outcome &outcome) {
        progress->close();
        // Deleted later because the handler runs inside the saver's own signal.
        m_sshConfigImport->deleteLater();
        m_sshConfigImport = nullptr;
        // The import wrote files behind the tree; reading the disk again shows them.
        loadSessions();
        QString text = translated(QT_TRANSLATE_NOOP("SessionManager", "已从 ~/.ssh/config 导入 %1 个会话到文件夹 %2。"))
                           .arg(outcome.files.size())
                           .arg(SshConfigImport::folderName());
        if (!outcome.failed.isEmpty())
            text += QLatin1Char('\n')
                + translated(QT_TRANSLATE_NOOP("SessionManager", "%1 个会话未能保存：%2"))
                      .arg(outcome.failed.size())
                      .arg(outcome.failed.join(QStringLiteral(", ")));
        const QString title = translated(QT_TRANSLATE_NOOP("SessionManager", "导入"));
        if (outcome.failed.isEmpty())
            QMessageBox::information(this, title, text);
        else
            QMessageBox::warning(this, title, text);
    });
    // Started only once every connection is made, so no progress or finished signal can be missed.
    m_sshConfigImport->start(hosts, SessionSaver::Existing::Keep);
}

void SessionTreeView::handleItemDoubleClicked(QTreeWidgetItem *item, int)
{
    // Double-clicking a group does nothing, since expandsOnDoubleClick is off.
    if (kindOf(item) == SessionItem)
        emit connectRequested(sessionOf(item));
}

void SessionTreeView::deleteSession(QTreeWidgetItem *item)
{
    // Kept across the question, which runs an event loop.
    const QPersistentModelIndex index(indexFromItem(item));
    if (QMessageBox::question(this, translated(QT_TRANSLATE_NOOP("SessionManager", "确认")),
                              translated(QT_TRANSLATE_NOOP("SessionManager", "删除会话？")),
                              QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The question ran an event loop: look the item up again.
    item = index.isValid() ? itemFromIndex(index) : nullptr;
    if (kindOf(item) != SessionItem)
        return;
    SessionStore::removeSession(item->data(0, FilePathRole).toString());
    delete item;
    // The order file no longer lists the removed session.
    saveOrder();
}

// The new name is checked by SessionStore, which refuses a blank name or one that exists; a
// refusal changes nothing and shows nothing.
void SessionTreeView::renameFolder(QTreeWidgetItem *group)
{
    const QPersistentModelIndex index(indexFromItem(group));
    bool ok = false;
    const QString text = QInputDialog::getText(this, translated(QT_TRANSLATE_NOOP("SessionManager", "重命名文件夹")),
                                               translated(QT_TRANSLATE_NOOP("SessionManager", "名称:")),
                                               QLineEdit::Normal, group->text(0), &ok);
    group = index.isValid() ? itemFromIndex(index) : nullptr;
    if (!ok || !group || text == group->text(0))
        return;
    const SessionStore::Result renamed = SessionStore::renameFolder(folderOf(group), text);
    if (!renamed.ok())
        return;
    group->setText(0, renamed.name);
    group->setData(0, FolderPathRole, renamed.path);
    // The group's descendants keep pointing at the renamed folder.
    refreshPaths(group);
}

void SessionTreeView::deleteFolder(QTreeWidgetItem *group)
{
    const QPersistentModelIndex index(indexFromItem(group));
    if (QMessageBox::question(this, translated(QT_TRANSLATE_NOOP("SessionManager", "确认")),
                              translated(QT_TRANSLATE_NOOP("SessionManager", "删除此文件夹和所有内部会话？")),
                              QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    group = index.isValid() ? itemFromIndex(index) : nullptr;
    if (!group)
        return;
    // The folder goes from disk first, then the item is detached from its parent and deleted.
    SessionStore::removeFolder(group->data(0, FolderPathRole).toString());
    if (QTreeWidgetItem *parent = group->parent())
        parent->removeChild(group);
    else
        takeTopLevelItem(indexOfTopLevelItem(group));
    delete group;
}

// A null group means the top level; a group that vanished during the dialog also falls back to the
// top level.
void SessionTreeView::newFolder(QTreeWidgetItem *group)
{
    const QPersistentModelIndex index(indexFromItem(group));
    bool ok = false;
    const QString text = QInputDialog::getText(
        this, translated(QT_TRANSLATE_NOOP("SessionManager", "新建文件夹")),
        translated(QT_TRANSLATE_NOOP("SessionManager", "名称:")), QLineEdit::Normal, QString(), &ok);
    if (!ok)
        return;
    group = index.isValid() ? itemFromIndex(index) : nullptr;
    const SessionStore::Result created = SessionStore::createFolder(folderOf(group), text);
    // A blank name is dropped without a message; any other refusal warns. An existing name is not
    // refused but gets a counter.
    if (created.error == SessionStore::Error::BlankName)
        return;
    if (!created.ok()) {
        QMessageBox::warning(this, translated(QT_TRANSLATE_NOOP("SessionManager", "错误")),
                             translated(QT_TRANSLATE_NOOP("SessionManager", "无法创建文件夹")), QMessageBox::Ok);
        return;
    }
    // Appended after its siblings, sessions first as loaded.
    newGroupItem(created.name, created.path, group);
}

// ---- Drag and drop ----

void SessionTreeView::startDrag(Qt::DropActions supportedActions)
{
    // QTreeWidget::startDrag runs the drag to its end, so the drop of an internal move arrives
    // while this list is filled.
    m_draggedItems = selectedItems();
    QTreeWidget::startDrag(supportedActions);
    m_draggedItems.clear();
}

void SessionTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    // Forced to a move, so a drop never copies an item that would share a file with another.
    event->setDropAction(Qt::MoveAction);
    event->accept();
    QTreeView::dragMoveEvent(event);
}

void SessionTreeView::dropEvent(QDropEvent *event)
{
    qCInfo(uiLog) << "dropEvent triggered";
    // Cached before the move: afterwards folderOf gives the new place. Sessions need no cache,
    // since FilePathRole still names their old file.
    QHash<QTreeWidgetItem *, QString> oldPaths;
    for (QTreeWidgetItem *item : std::as_const(m_draggedItems)) {
        if (kindOf(item) == GroupItem)
            oldPaths.insert(item, item->data(0, FolderPathRole).toString());
    }
    qCInfo(uiLog) << "=== before QTreeWidget::dropEvent ===";
    for (auto it = oldPaths.cbegin(); it != oldPaths.cend(); ++it)
        qCInfo(uiLog) << "cached old:" << it.value();

    // Moves the items inside the tree; the disk is synced after.
    QTreeWidget::dropEvent(event);
    syncAfterDrop(oldPaths);
}

// Moves the dragged folders, then every session file, and saves the order only when nothing was
// refused.
void SessionTreeView::syncAfterDrop(const QHash<QTreeWidgetItem *, QString> &oldGroupPaths)
{
    // Move on disk first, so the order files land in the folders' new places.
    QStringList refused;
    // Hash order is arbitrary, so the dragged groups move in no set order.
    for (auto it = oldGroupPaths.cbegin(); it != oldGroupPaths.cend(); ++it)
        syncGroup(it.key(), oldGroupPaths, refused);
    // Below a folder that stayed, the sessions must stay too.
    if (refused.isEmpty()) {
        for (QTreeWidgetItem *item : childrenOf(nullptr))
            syncItems(item, refused);
    }
    if (refused.isEmpty()) {
        saveOrder();
        return;
    }
    // The tree shows an item where the disk does not hold it: show the disk again, once the
    // drop has finished with the items.
    QMetaObject::invokeMethod(this, [this, refused] {
        loadSessions();
        QMessageBox::warning(this, translated(QT_TRANSLATE_NOOP("SessionManager", "无法移动")),
                             translated(QT_TRANSLATE_NOOP("SessionManager",
                                                          "目标位置已有同名项目，或文件无法移动，以下项目留在原处：\n%1"))
                                 .arg(refused.join(QLatin1Char('\n'))));
    }, Qt::QueuedConnection);
}

QMimeData *SessionTreeView::mimeData(const QList<QTreeWidgetItem *> &) const
{
    // Drags stay inside the tree, which moves the items themselves; the payload only has to
    // carry the model's format (serialising the items would need a stream format for records).
    auto *data = new QMimeData;
    // The first format the widget lists, with an empty payload.
    data->setData(mimeTypes().value(0), QByteArray());
    return data;
}
