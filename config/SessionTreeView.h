#pragma once

#include "SessionInfo.h"
#include "SessionStore.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QTreeWidget>

class SessionSaver;

// The tree of saved sessions beside the terminals: one item per session file and one group
// item per folder of the session store, which it asks for every change on disk. Owned by the
// main window, GUI thread only. It asks higher layers to act only through its signals
// (opening a tab, editing a session).
class SessionTreeView : public QTreeWidget
{
    Q_OBJECT
public:
    enum ItemKind { SessionItem = SessionNode::Session, GroupItem = SessionNode::Group };
    static constexpr int KindRole = Qt::UserRole + 1;
    static constexpr int FilePathRole = Qt::UserRole + 2;
    static constexpr int FolderPathRole = Qt::UserRole + 3;
    // Set on session items whose secrets were forgotten by a lock; they are read from the
    // session's file (unlocking the key) when next needed.
    static constexpr int SecretsForgottenRole = Qt::UserRole + 5;

    explicit SessionTreeView(QWidget *parent = nullptr);
    ~SessionTreeView() override;

    // The main window's tree, or nullptr before it exists.
    static SessionTreeView *instance();

    SessionInfo currentSession() const;
    // The session of an item with its secrets, read again from its file after a lock.
    SessionInfo sessionOf(QTreeWidgetItem *item) const;
    // Drops every saved secret the tree holds in memory (passwords, passphrases, key paths).
    void forgetSecrets();
    bool hasCurrentSession() const;

    void loadSessions();
    // Adds the hosts of ~/.ssh/config as sessions in a folder of their own, saved on a thread
    // of their own, and says how many (and which could not be saved) once done.
    void importSshConfig();
    QTreeWidgetItem *addSessionItem(const SessionInfo &info);
    void createSession(const SessionInfo &info);
    // Stores a connection typed into the new-connection dialog and returns the session it is:
    // the session in the same group with the same host, port and user name, given the
    // connection's login choice and any secret it carries (an empty one keeps the saved one),
    // or else a new session.
    SessionInfo saveConnection(const SessionInfo &info);
    // Makes the item of the session with that group and name the current one; false when the
    // tree holds none.
    bool selectSession(const SessionInfo &info);
    void updateCurrentSession(const SessionInfo &info);
    // Asks for a new name of the current session (menu entry and F2); a name another session
    // of its folder has is refused.
    void renameCurrentSession();
    QTreeWidgetItem *getOrCreateGroup(const QString &name);

    SessionInfo defaultSession() const;
    void setDefaultSession(const SessionInfo &info);

    // Writes the order files of every level from the items' arrangement.
    void saveOrder();
    // After items were moved in the tree: moves the dragged groups' folders (given by their
    // old paths) and the session files, then rewrites the order files. When the store refuses
    // a move, the tree is read again from disk (queued, after the drop) and the user is told.
    void syncAfterDrop(const QHash<QTreeWidgetItem *, QString> &oldGroupPaths);

    void showContextMenu(const QPoint &pos);
    void handleItemDoubleClicked(QTreeWidgetItem *item, int column);

    // One record per session file read by the last loadSessions(), in reading order.
    QList<SessionInfo> loadedSessions;

signals:
    void sessionUpdated(const SessionInfo &info);
    // A session got another name; terminals opened from it follow.
    void sessionRenamed(const QString &group, const QString &oldName, const QString &newName);
    void connectRequested(const SessionInfo &info);
    // The user chose New session; the owner asks for the connection and opens it.
    void newSessionRequested(const QString &group);
    void requestEditSession(QTreeWidgetItem *item);

protected:
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    QMimeData *mimeData(const QList<QTreeWidgetItem *> &items) const override;

private:
    static int kindOf(const QTreeWidgetItem *item);
    // The group name of a group item (its path below the sessions folder); empty for none.
    static QString groupNameOf(const QTreeWidgetItem *group);
    // The folder that holds the children of a group item, or the sessions folder for none.
    static QString folderOf(const QTreeWidgetItem *group);
    QList<QTreeWidgetItem *> childrenOf(QTreeWidgetItem *parent) const;
    QTreeWidgetItem *groupAt(QTreeWidgetItem *item) const;
    void addItems(const QList<SessionNode> &nodes, QTreeWidgetItem *parent);
    QTreeWidgetItem *newGroupItem(const QString &name, const QString &folder, QTreeWidgetItem *parent);
    QTreeWidgetItem *newSessionItem(const SessionInfo &info, const QString &text, const QString &file,
                                    QTreeWidgetItem *parent);
    static void setSessionName(QTreeWidgetItem *item, const QString &name, const SessionInfo &info);
    QString uniqueSessionName(QTreeWidgetItem *parent, const QString &name) const;
    void updateSession(QTreeWidgetItem *item, const SessionInfo &info);
    void saveOrderBelow(QTreeWidgetItem *parent);
    void refreshPaths(QTreeWidgetItem *item);
    // Both add the names of the items whose move the store refused to refused.
    void syncGroup(QTreeWidgetItem *item, const QHash<QTreeWidgetItem *, QString> &oldPaths, QStringList &refused);
    void syncItems(QTreeWidgetItem *item, QStringList &refused);

    void newFolder(QTreeWidgetItem *group);
    void renameFolder(QTreeWidgetItem *group);
    void deleteFolder(QTreeWidgetItem *group);
    void deleteSession(QTreeWidgetItem *item);

    QList<QTreeWidgetItem *> m_draggedItems;
    QIcon m_folderIcon;
    SessionInfo m_current;
    SessionSaver *m_sshConfigImport = nullptr; // the import under way
};
