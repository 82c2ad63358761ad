#pragma once

#include "SessionInfo.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QTreeWidget>

// The tree of saved sessions beside the terminals: one item per session file and one group
// item per folder under the sessions folder, with order files keeping the user's arrangement.
// Owned by the main window, GUI thread only. It asks higher layers to act only through its
// signals (opening a tab, editing a session).
class SessionManager : public QTreeWidget
{
    Q_OBJECT
public:
    enum ItemKind { SessionItem = 1, GroupItem = 2 };
    static constexpr int KindRole = Qt::UserRole + 1;
    static constexpr int FilePathRole = Qt::UserRole + 2;
    static constexpr int FolderPathRole = Qt::UserRole + 3;

    explicit SessionManager(QWidget *parent = nullptr);
    ~SessionManager() override;

    // The main window's tree, or nullptr before it exists.
    static SessionManager *instance();

    static QString softwareRoot();
    static QString sessionsRoot();
    // Group names are paths relative to the sessions folder; every part is made file-safe.
    static QString groupPath(const QString &group);

    SessionInfo currentSession() const;
    bool hasCurrentSession() const;

    void loadSessions();
    SessionInfo loadSessionFromIni(const QString &iniPath);
    void saveSessionToIni(const QString &iniPath, const SessionInfo &info);
    void saveSessions(const SessionInfo &info);

    void addSessionItem(const SessionInfo &info);
    void createSession(const SessionInfo &info);
    void updateCurrentSession(const SessionInfo &info);
    void removeSession(QTreeWidgetItem *item);
    QTreeWidgetItem *getOrCreateGroup(const QString &name);
    QString getUniqueSessionName(QTreeWidgetItem *parent, const QString &name);

    SessionInfo defaultSession() const;
    void setDefaultSession(const SessionInfo &info);

    void saveOrder();
    void saveRootOrder();
    void saveGroupOrder(QTreeWidgetItem *group);
    bool orderFileComplete(const QString &path, QTreeWidgetItem *parent) const;
    void reorderFromOrderFile(QTreeWidgetItem *parent);

    void syncGroupRecursive(QTreeWidgetItem *item, const QHash<QTreeWidgetItem *, QString> &oldPaths);
    void syncItemRecursive(QTreeWidgetItem *item);
    // After items were moved in the tree: moves the dragged groups' folders (given by their
    // old paths) and the session files, then rewrites the order files.
    void syncAfterDrop(const QHash<QTreeWidgetItem *, QString> &oldGroupPaths);

    void showContextMenu(const QPoint &pos);
    void handleItemDoubleClicked(QTreeWidgetItem *item, int column);

    // One record per session file read by the last loadSessions(), in reading order.
    QList<SessionInfo> loadedSessions;

signals:
    void sessionUpdated(const SessionInfo &info);
    void connectRequested(const SessionInfo &info);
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
    QTreeWidgetItem *newGroupItem(const QString &name, const QString &folder, QTreeWidgetItem *parent);
    // ancestors: canonical paths of the folders above, so a linked folder cannot loop.
    void readFolder(const QString &folder, QTreeWidgetItem *parent, QStringList ancestors = {});
    bool applyOrderFile(QTreeWidgetItem *parent);
    void refreshPaths(QTreeWidgetItem *item);

    void newSession(QTreeWidgetItem *group);
    void newFolder(QTreeWidgetItem *group);
    void renameFolder(QTreeWidgetItem *group);
    void deleteFolder(QTreeWidgetItem *group);
    void deleteSession(QTreeWidgetItem *item);

    SessionInfo m_defaultSession;
    QList<QTreeWidgetItem *> m_draggedItems;
    QIcon m_folderIcon;
    SessionInfo m_current;
};
