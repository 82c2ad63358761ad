/*
 * Tests SessionTreeView against a real data folder: each test writes session files and .order
 * files with the SessionFiles helpers, builds a tree that loads them, then drives it through
 * public calls, simulated menus, keys and mouse events. It checks both the items the tree shows
 * and the files left on disk. init wipes the data folder and resets ModalHelper, and cleanup
 * checks that every queued dialog answer was used, so a test must queue its answer before the call
 * that opens the dialog. Drag tests move items by hand and then call syncAfterDrop to bring the
 * disk in line with the tree.
 */
#include "ConfigDialog.h"
#include "ConfigManager.h"
#include "ModalHelper.h"
#include "SessionTreeView.h"
#include "SessionFiles.h"
#include "TestMain.h"

#include <QDirIterator>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>

namespace {

using namespace SessionFiles;

// Collects the column-0 text of the given items in the order given, so a test can compare the
// order of children with one list.
QStringList texts(const QList<QTreeWidgetItem *> &items)
{
    QStringList result;
    for (const QTreeWidgetItem *item : items)
        result << item->text(0);
    return result;
}

// Only top-level items in display order; children of groups are not included, so a group shows
// here by its own name only.
QStringList topLevelTexts(const QTreeWidget &tree)
{
    QList<QTreeWidgetItem *> items;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        items << tree.topLevelItem(i);
    return texts(items);
}

// Matches exact text at any depth and returns the first hit or null; when two items share a name
// the result is whichever findItems lists first, which is why refusedDragIsShownAndUndone searches
// the top level by hand.
QTreeWidgetItem *findItem(const QTreeWidget &tree, const QString &text)
{
    const auto found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// Lists every file below the folder, relative to it and sorted, so comparisons do not depend on
// iteration order; directories themselves are not listed, so an empty group folder adds nothing.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    // QDir::Hidden is needed for the .order files, whose names start with a dot.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Opens the tree's context menu at pos, returns its entries and triggers the one named choice.
QStringList runContextMenu(SessionTreeView &tree, const QPoint &pos, const QString &choice = QString())
{
    QStringList entries;
    // The poll must already be running when showContextMenu is called, because the tests read the
    // returned entries right after it returns and rely on the menu having been handled by then.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Until the menu pops up there is no active popup and the timer simply fires again 10 ms
        // later.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopped first so that a later timeout cannot act on the same menu a second time.
        poll.stop();
        QAction *chosen = nullptr;
        // Separators are skipped, so the returned list holds only named entries; with an empty or
        // unmatched choice the menu is just closed and nothing is triggered, which is how the
        // tests read the entries alone.
        for (QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            entries << action->text();
            if (action->text() == choice)
                chosen = action;
        }
        if (chosen) {
            // Making the action active and pressing Return lets the menu trigger it and close
            // itself, as a user's choice would.
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
    });
    poll.start();
    // Any dialog the chosen entry opens must be answered through ModalHelper before this call,
    // since the entry runs while the menu is handled.
    tree.showContextMenu(pos);
    return entries;
}

QPoint centerOf(SessionTreeView &tree, QTreeWidgetItem *item)
{
    // Viewport coordinates of the item's middle; the item must be visible (tree shown, parent
    // expanded) for its rectangle to be usable.
    return tree.visualItemRect(item).center();
}

QPoint emptySpace(SessionTreeView &tree)
{
    // A point 5 px in and 3 px above the viewport's bottom edge; with a 400 px tall tree and only
    // a few rows this lies below the last row, so no item is hit.
    return QPoint(5, tree.viewport()->height() - 3);
}

// What a real double click delivers: press, release, double click, release.
void doubleClickAt(SessionTreeView &tree, const QPoint &pos)
{
    // Mouse events go to the viewport, where the view receives them.
    QWidget *viewport = tree.viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, pos);
    // The double-click event is built by hand with its global position mapped from the viewport
    // point, so both positions refer to the same spot.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(pos), viewport->mapToGlobal(QPointF(pos)),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &doubleClick);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, pos);
}

// Types text into the next input dialog and confirms it.
void answerNextInput(const QString &text)
{
    // The answer is queued and runs once the next modal widget appears; a failing QVERIFY inside
    // the lambda records the failure and leaves the lambda.
    ModalHelper::whenModalAppears([text](QWidget *modal) {
        auto *dialog = qobject_cast<QInputDialog *>(modal);
        QVERIFY(dialog);
        // The text is set before accepting, so the dialog returns that text as the user's input.
        dialog->setTextValue(text);
        dialog->accept();
    });
}

} // namespace

// QtTest runs each private slot as a test, calling init before and cleanup after each one; a slot
// ending in _data supplies rows for the slot of the same name.
class SessionTreeViewTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Removing the whole data folder gives every test an empty store, so sessions, .order
        // files and default settings never leak between tests.
        QDir(ConfigManager::dataFolder()).removeRecursively();
        ModalHelper::reset();
    }

    void cleanup()
    {
        // Fails the test when a queued dialog answer was never used, that is, when a dialog the
        // test expected did not appear.
        QVERIFY(ModalHelper::allAnswered());
    }

    void loadBuildsItems()
    {
        // The .order file lists b before A, so the top level follows that file rather than
        // alphabetical order; group G, not listed there, comes after them.
        writeSession("b.ini", "b");
        writeSession("A.ini", "A");
        writeSession("G/inner.ini", "inner");
        writeFile(".order", "b.ini\nA.ini\n");
        SessionTreeView tree;
        // Building a tree makes it the one instance() returns.
        QCOMPARE(SessionTreeView::instance(), &tree);
        QCOMPARE(topLevelTexts(tree), (QStringList{"b", "A", "G"}));
        // The count includes the session inside group G, not only top-level sessions.
        QCOMPARE(tree.loadedSessions.size(), 3);
        QTreeWidgetItem *group = findItem(tree, "G");
        QVERIFY(group);
        QCOMPARE(group->data(0, SessionTreeView::KindRole).toInt(), int(SessionTreeView::GroupItem));
        QCOMPARE(group->data(0, SessionTreeView::FolderPathRole).toString(), root() + "/G");
        QVERIFY(!group->icon(0).isNull());
        QTreeWidgetItem *inner = findItem(tree, "inner");
        QCOMPARE(inner->parent(), group);
        QCOMPARE(inner->data(0, SessionTreeView::KindRole).toInt(), int(SessionTreeView::SessionItem));
        QCOMPARE(inner->data(0, SessionTreeView::FilePathRole).toString(), root() + "/G/inner.ini");
        QCOMPARE(inner->data(0, Qt::UserRole).value<SessionInfo>().group, QStringLiteral("G"));
        // Sessions refuse drops while groups accept them, so a drop can nest an item under a group
        // but never under a session.
        QVERIFY(!(inner->flags() & Qt::ItemIsDropEnabled));
        QVERIFY(group->flags() & Qt::ItemIsDropEnabled);

        tree.setCurrentItem(inner);
        // hasCurrentSession is true only while a session item is current; with the group current
        // it is false.
        QVERIFY(tree.hasCurrentSession());
        QCOMPARE(tree.currentSession().name, QStringLiteral("inner"));
        tree.setCurrentItem(group);
        QVERIFY(!tree.hasCurrentSession());
    }

    void uniqueNames()
    {
        writeSession("G/web.ini", "web");
        // A group folder named web sits at the top level, yet a session named web there still gets
        // web.ini, because a folder and a session file do not clash.
        writeSession("web/other.ini", "other"); // a top-level group named web
        SessionTreeView tree;
        SessionInfo info;
        info.name = QStringLiteral("web");
        info.host = QStringLiteral("10.0.0.1");
        info.group = QStringLiteral("G");
        tree.createSession(info);
        // Creating "web" in G twice more, where web.ini exists, yields web(1) and then web(2).
        tree.createSession(info);
        info.group.clear();
        tree.createSession(info);
        QCOMPARE(texts({findItem(tree, "G")->child(0), findItem(tree, "G")->child(1), findItem(tree, "G")->child(2)}),
                 (QStringList{"web", "web(1)", "web(2)"}));
        // Each folder the tree writes to gets its own .order, including web/.order for the group
        // that was only loaded.
        QCOMPARE(filesBelow(root()), (QStringList{".order", "G/.order", "G/web(1).ini", "G/web(2).ini", "G/web.ini",
                                                  "web.ini", "web/.order", "web/other.ini"}));
        // The suffix is stored as the session's name inside the file as well, not only in the file
        // name.
        QCOMPARE(ConfigManager::loadSession(root() + "/G/web(2).ini").name, QStringLiteral("web(2)"));

        // A name that maps to the file of another session gets its own file, and both show
        // as typed after a reload.
        info.name = QStringLiteral("a/b");
        // The name "a/b" is stored in a_b.ini, so the later session named "a_b" finds that file
        // taken and gets a_b(1).ini; after the reload the first shows "a/b" and the second
        // "a_b(1)".
        tree.createSession(info);
        info.name = QStringLiteral("a_b");
        tree.createSession(info);
        QVERIFY(QFileInfo::exists(root() + "/a_b.ini"));
        QVERIFY(QFileInfo::exists(root() + "/a_b(1).ini"));
        tree.loadSessions();
        QVERIFY(findItem(tree, "a/b"));
        QVERIFY(findItem(tree, "a_b(1)"));
    }

    // The platform runs the drag itself, which the offscreen platform cannot; the tests move
    // the items as the tree's drop does and then let the tree bring the disk in line.
    void dragSessionIntoGroup()
    {
        writeSession("a.ini", "a");
        writeSession("b.ini", "b");
        writeSession("G/g.ini", "g");
        writeSession("H/h.ini", "h");
        SessionTreeView tree;
        QTreeWidgetItem *session = findItem(tree, "a");
        QTreeWidgetItem *group = findItem(tree, "G");
        // insertChild at index 0 places a before g, which is the order G/.order must then record.
        group->insertChild(0, tree.takeTopLevelItem(tree.indexOfTopLevelItem(session)));
        // An empty map means no group folder moved; syncAfterDrop moves the session file to match
        // the item's new place and rewrites the item data and .order files.
        tree.syncAfterDrop({});

        QVERIFY(!QFileInfo::exists(root() + "/a.ini"));
        QVERIFY(QFileInfo::exists(root() + "/G/a.ini"));
        QCOMPARE(session->data(0, SessionTreeView::FilePathRole).toString(), root() + "/G/a.ini");
        QCOMPARE(session->data(0, Qt::UserRole).value<SessionInfo>().group, QStringLiteral("G"));
        // The top-level .order now holds only b.ini: a left it, and the groups G and H are not
        // listed in it.
        QCOMPARE(readFile(".order"), QByteArray("b.ini\n"));
        QCOMPARE(readFile("G/.order"), QByteArray("a.ini\ng.ini\n"));
        // H was not touched by the drop, yet its .order is written too.
        QCOMPARE(readFile("H/.order"), QByteArray("h.ini\n"));

        // The arrangement survives a reload.
        tree.loadSessions();
        QCOMPARE(texts({findItem(tree, "G")->child(0), findItem(tree, "G")->child(1)}), (QStringList{"a", "g"}));
        // The session b from .order comes first, then the groups.
        QCOMPARE(topLevelTexts(tree), (QStringList{"b", "G", "H"}));
    }

    // A move the store refuses (the target holds a session of that name): the tree goes back
    // to what the disk holds and the user is told which item stayed.
    void refusedDragIsShownAndUndone()
    {
        // Two sessions share the name "a" and differ only by host, one at the top level and one in
        // G, so the move of the top one into G must be refused.
        writeSession("a.ini", "a", "top");
        writeSession("G/a.ini", "a", "inside");
        SessionTreeView tree;
        QTreeWidgetItem *group = findItem(tree, "G");
        QTreeWidgetItem *session = nullptr;
        for (int i = 0; i < tree.topLevelItemCount(); ++i) {
            if (tree.topLevelItem(i)->text(0) == QLatin1String("a"))
                session = tree.topLevelItem(i);
        }
        QVERIFY(session);
        // addChild appends after G's own "a", giving G two children named "a" until syncAfterDrop
        // reacts.
        group->addChild(tree.takeTopLevelItem(tree.indexOfTopLevelItem(session)));
        QString warning;
        // The warning box is answered with Ok and its text is kept for the checks below.
        ModalHelper::whenModalAppears([&warning](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            warning = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        tree.syncAfterDrop({});
        // QTRY_VERIFY keeps processing events until the warning has been captured, so the check
        // also holds if the box only opens after syncAfterDrop returns.
        QTRY_VERIFY(!warning.isEmpty());

        // The message ends with a newline and the name of the item that stayed.
        QVERIFY(warning.endsWith(QStringLiteral("\na")));
        QCOMPARE(ConfigManager::loadSession(root() + "/a.ini").host, QStringLiteral("top"));
        QCOMPARE(ConfigManager::loadSession(root() + "/G/a.ini").host, QStringLiteral("inside"));
        // The tree was rebuilt from disk: a is back at the top level and G holds only its own
        // session.
        QCOMPARE(topLevelTexts(tree), (QStringList{"a", "G"}));
        group = findItem(tree, "G");
        QCOMPARE(group->childCount(), 1);
        // The remaining child of G is G's own file, not the refused one.
        QCOMPARE(group->child(0)->data(0, SessionTreeView::FilePathRole).toString(), root() + "/G/a.ini");
    }

    void dragGroupIntoGroup()
    {
        writeSession("G/g.ini", "g");
        writeSession("H/h.ini", "h");
        // H already holds a folder named G, so the moved group cannot keep its name inside H.
        writeSession("H/G/other.ini", "other"); // the target already holds a folder named G
        SessionTreeView tree;
        QTreeWidgetItem *group = findItem(tree, "G");
        QTreeWidgetItem *target = findItem(tree, "H");
        // The group's folder before the move, keyed by its item, tells syncAfterDrop which folder
        // to move.
        const QHash<QTreeWidgetItem *, QString> oldPaths{{group, root() + "/G"}};
        target->addChild(tree.takeTopLevelItem(tree.indexOfTopLevelItem(group)));
        tree.syncAfterDrop(oldPaths);

        // The name clash is settled with a suffix, applied to both the item text and the folder.
        QCOMPARE(group->text(0), QStringLiteral("G(1)"));
        QVERIFY(!QFileInfo::exists(root() + "/G"));
        QVERIFY(QFileInfo::exists(root() + "/H/G(1)/g.ini"));
        QVERIFY(QFileInfo::exists(root() + "/H/G/other.ini"));
        QCOMPARE(group->data(0, SessionTreeView::FolderPathRole).toString(), root() + "/H/G(1)");
        QTreeWidgetItem *moved = group->child(0);
        QCOMPARE(moved->data(0, SessionTreeView::FilePathRole).toString(), root() + "/H/G(1)/g.ini");
        // The group of a nested session is the slash-joined path from the root, here H/G(1).
        QCOMPARE(moved->data(0, Qt::UserRole).value<SessionInfo>().group, QStringLiteral("H/G(1)"));
        QCOMPARE(readFile("H/G(1)/.order"), QByteArray("g.ini\n"));

        // Saving the nested session writes its own file, not a new top-level group.
        tree.setCurrentItem(moved);
        SessionInfo info = tree.currentSession();
        info.host = QStringLiteral("changed");
        tree.updateCurrentSession(info);
        QCOMPARE(ConfigManager::loadSession(root() + "/H/G(1)/g.ini").host, QStringLiteral("changed"));
        // Three .ini files remain (g, h and other), so the save did not create a new one.
        QCOMPARE(filesBelow(root()).filter(QStringLiteral(".ini")).size(), 3);
    }

    // The file of a session renamed by hand keeps taking its edits; no second file appears.
    void editOfHandRenamedFileStaysInIt_data()
    {
        // Both rows start from web-prod.ini holding a session named "web": keeping that name keeps
        // the file, while "api" moves the session to api.ini.
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("same name") << "web" << QStringList{".order", "web-prod.ini"};
        QTest::newRow("new name") << "api" << QStringList{".order", "api.ini"};
    }
    void editOfHandRenamedFileStaysInIt()
    {
        QFETCH(QString, newName);
        QFETCH(QStringList, files);
        writeSession("web-prod.ini", "web", "old-host");
        SessionTreeView tree;
        // The item is looked up by the file's base name, "web-prod", not by the name stored inside
        // it.
        tree.setCurrentItem(findItem(tree, "web-prod"));
        QVERIFY(tree.hasCurrentSession());
        SessionInfo info = tree.currentSession();
        info.name = newName;
        info.host = QStringLiteral("new-host");
        tree.updateCurrentSession(info);

        QCOMPARE(filesBelow(root()), files);
        const QString file = tree.currentItem()->data(0, SessionTreeView::FilePathRole).toString();
        // The last entry of the sorted list is the session file, and the item must point at it.
        QCOMPARE(file, root() + QLatin1Char('/') + files.last());
        QCOMPARE(ConfigManager::loadSession(file).host, QStringLiteral("new-host"));
        // What the tree shows is what a fresh read of the disk shows.
        const QStringList shown = topLevelTexts(tree);
        tree.loadSessions();
        QCOMPARE(topLevelTexts(tree), shown);
    }

    void renameOntoExistingNameReplacesFile()
    {
        writeSession("a.ini", "a", "host-a");
        writeSession("b.ini", "b", "host-b");
        SessionTreeView tree;
        // Spies on sessionUpdated, which must fire exactly once for this rename.
        QSignalSpy updated(&tree, &SessionTreeView::sessionUpdated);
        tree.setCurrentItem(findItem(tree, "a"));
        SessionInfo info = tree.currentSession();
        QCOMPARE(info.host, QStringLiteral("host-a"));
        info.name = QStringLiteral("b");
        // Renaming a to "b" replaces b.ini with a's content: a.ini is removed and the tree shows
        // one session named b.
        tree.updateCurrentSession(info);

        QCOMPARE(updated.count(), 1);
        QVERIFY(!QFileInfo::exists(root() + "/a.ini"));
        QCOMPARE(ConfigManager::loadSession(root() + "/b.ini").host, QStringLiteral("host-a"));
        QCOMPARE(topLevelTexts(tree), QStringList{"b"});
        QCOMPARE(tree.currentItem()->data(0, SessionTreeView::FilePathRole).toString(), root() + "/b.ini");

        // A blank name is refused and moves nothing.
        info.name = QStringLiteral("  ");
        // ignoreMessage also fails the test if this warning is not logged, so the blank name must
        // be refused with exactly that message.
        QTest::ignoreMessage(QtWarningMsg, "name is empty, skip save");
        tree.updateCurrentSession(info);
        QCOMPARE(filesBelow(root()), (QStringList{".order", "b.ini"}));
    }

    // A name too long for a file is refused with a message, on creation and on rename alike.
    void tooLongNameIsRefusedWithAMessage()
    {
        writeSession("a.ini", "a");
        SessionTreeView tree;
        // 250 characters, all the same letter, used both for a new session and for renaming an
        // existing one.
        const QString longName(250, QLatin1Char('n'));
        QStringList warnings;
        // One handler for both boxes; each call appends the box's text, so the list size counts
        // the warnings seen.
        const auto answer = [&warnings](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            warnings << box->text();
            box->button(QMessageBox::Ok)->click();
        };
        SessionInfo info;
        info.name = longName;
        info.host = QStringLiteral("h");
        // An answer is queued for each call that should open a box, since cleanup requires every
        // queued answer to be used.
        ModalHelper::whenModalAppears(answer);
        tree.createSession(info);
        // QTRY_COMPARE processes events until the box has been answered.
        QTRY_COMPARE(warnings.size(), 1);
        // The failure output prints the whole warning text.
        QVERIFY2(warnings.first().contains(QStringLiteral("太长")), qPrintable(warnings.first()));
        QVERIFY(!findItem(tree, longName));

        QSignalSpy updated(&tree, &SessionTreeView::sessionUpdated);
        tree.setCurrentItem(findItem(tree, "a"));
        ModalHelper::whenModalAppears(answer);
        tree.updateCurrentSession(info);
        QTRY_COMPARE(warnings.size(), 2);
        // The refused rename emits no update and leaves a.ini as it was.
        QCOMPARE(updated.count(), 0);
        QCOMPARE(topLevelTexts(tree), QStringList{"a"});
        QCOMPARE(filesBelow(root()), (QStringList{".order", "a.ini"}));
    }

    void contextMenuEntries()
    {
        writeSession("s.ini", "s");
        writeSession("G/x.ini", "x");
        SessionTreeView tree;
        // The tree is sized and shown so item rectangles and the empty area below the rows are
        // real.
        tree.resize(300, 400);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        // Empty space gives the three general entries; a session adds four session entries before
        // them, and a group adds two folder entries.
        QCOMPARE(runContextMenu(tree, emptySpace(tree)), (QStringList{"新建会话", "新建文件夹", "从 ~/.ssh/config 导入"}));
        QCOMPARE(runContextMenu(tree, centerOf(tree, findItem(tree, "s"))),
                 (QStringList{"连接", "编辑", "重命名", "删除", "新建会话", "新建文件夹", "从 ~/.ssh/config 导入"}));
        QCOMPARE(runContextMenu(tree, centerOf(tree, findItem(tree, "G"))),
                 (QStringList{"重命名文件夹", "删除文件夹", "新建会话", "新建文件夹", "从 ~/.ssh/config 导入"}));

        QSignalSpy connectSpy(&tree, &SessionTreeView::connectRequested);
        QSignalSpy editSpy(&tree, &SessionTreeView::requestEditSession);
        // The first session entry emits connectRequested with that session's SessionInfo.
        runContextMenu(tree, centerOf(tree, findItem(tree, "s")), "连接");
        QCOMPARE(connectSpy.count(), 1);
        QCOMPARE(connectSpy.at(0).at(0).value<SessionInfo>().name, QStringLiteral("s"));
        // The second session entry emits requestEditSession with the item itself, not a copy of
        // its data.
        runContextMenu(tree, centerOf(tree, findItem(tree, "s")), "编辑");
        QCOMPARE(editSpy.count(), 1);
        QCOMPARE(editSpy.at(0).at(0).value<QTreeWidgetItem *>(), findItem(tree, "s"));
    }

    void deleteSessionAndFolder()
    {
        writeSession("s.ini", "s");
        writeSession("t.ini", "t");
        writeSession("G/x.ini", "x");
        SessionTreeView tree;
        tree.resize(300, 400);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));

        // Answering No to the confirmation leaves the file in place.
        ModalHelper::answerNextMessageBox(QMessageBox::No);
        runContextMenu(tree, centerOf(tree, findItem(tree, "s")), "删除");
        QVERIFY(QFileInfo::exists(root() + "/s.ini"));

        ModalHelper::answerNextMessageBox(QMessageBox::Yes);
        runContextMenu(tree, centerOf(tree, findItem(tree, "s")), "删除");
        QVERIFY(!QFileInfo::exists(root() + "/s.ini"));
        QVERIFY(!findItem(tree, "s"));
        // After a confirmed delete the top-level .order is rewritten without s.ini.
        QCOMPARE(readFile(".order"), QByteArray("t.ini\n"));

        ModalHelper::answerNextMessageBox(QMessageBox::Yes);
        // Deleting a folder removes it with its sessions, both on disk and in the tree.
        runContextMenu(tree, centerOf(tree, findItem(tree, "G")), "删除文件夹");
        QVERIFY(!QFileInfo::exists(root() + "/G"));
        QVERIFY(!findItem(tree, "G"));
        QVERIFY(!findItem(tree, "x"));
    }

    void newFolders()
    {
        SessionTreeView tree;
        tree.resize(300, 400);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        answerNextInput(QStringLiteral("logs"));
        runContextMenu(tree, emptySpace(tree), "新建文件夹");
        // A second "logs" becomes logs(1); the blank name that follows creates nothing.
        answerNextInput(QStringLiteral("logs"));
        runContextMenu(tree, emptySpace(tree), "新建文件夹");
        answerNextInput(QStringLiteral("   "));
        runContextMenu(tree, emptySpace(tree), "新建文件夹");
        // "../up" becomes the folder "_._up" inside the data folder rather than a path that leaves
        // it.
        answerNextInput(QStringLiteral("../up"));
        runContextMenu(tree, emptySpace(tree), "新建文件夹");
        QCOMPARE(topLevelTexts(tree), (QStringList{"logs", "logs(1)", "_._up"}));
        QVERIFY(QFileInfo(root() + "/logs").isDir());
        QVERIFY(QFileInfo(root() + "/logs(1)").isDir());
        QVERIFY(QFileInfo(root() + "/_._up").isDir());

        // Inside the current group, and renaming it keeps its sessions reachable.
        tree.setCurrentItem(findItem(tree, "logs"));
        answerNextInput(QStringLiteral("inner"));
        runContextMenu(tree, emptySpace(tree), "新建文件夹");
        QVERIFY(QFileInfo(root() + "/logs/inner").isDir());
        QCOMPARE(findItem(tree, "inner")->parent(), findItem(tree, "logs"));

        answerNextInput(QStringLiteral("archive"));
        // Renaming the folder moves its subfolder too, and the child item's FolderPathRole follows
        // to the new path.
        runContextMenu(tree, centerOf(tree, findItem(tree, "logs")), "重命名文件夹");
        QVERIFY(QFileInfo(root() + "/archive/inner").isDir());
        QCOMPARE(findItem(tree, "inner")->data(0, SessionTreeView::FolderPathRole).toString(), root() + "/archive/inner");
    }

    void newSessionGoesToCurrentGroup()
    {
        writeSession("s.ini", "s");
        writeSession("G/x.ini", "x");
        SessionTreeView tree;
        tree.resize(300, 400);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        QSignalSpy requested(&tree, &SessionTreeView::newSessionRequested);

        // With a top-level session current, the request carries an empty group name; with group G
        // current, it carries "G".
        tree.setCurrentItem(findItem(tree, "s"));
        runContextMenu(tree, emptySpace(tree), "新建会话");
        tree.setCurrentItem(findItem(tree, "G"));
        runContextMenu(tree, emptySpace(tree), "新建会话");
        QCOMPARE(requested.count(), 2);
        QCOMPARE(requested.at(0).at(0).toString(), QString());
        QCOMPARE(requested.at(1).at(0).toString(), QStringLiteral("G"));
    }

    void saveConnection_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("auth");
        QTest::addColumn<QString>("keyfile");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("session");         // the name it is saved under
        QTest::addColumn<QString>("savedKeyfile");
        QTest::addColumn<QString>("savedPassword");
        // The key columns are the auth method, key file and password of the connection; the saved
        // columns are what the file holds afterwards.
        QTest::addColumn<QString>("savedPassphrase");
        // The folder holds 10.0.0.5 (port 22, password "old", key /k/rsa with a passphrase).
        QTest::newRow("another key file, no password")
            << "22" << "keyfile" << "/k/ed25519" << "" << "10.0.0.5" << "/k/ed25519" << "old" << "";
        // The first row changes the key file and types no password, so the saved password "old"
        // stays and the passphrase of the old key is dropped; this row keeps the key, so the new
        // password is saved and the passphrase stays.
        QTest::newRow("same key, new password")
            << "22" << "keyfile" << "/k/rsa" << "new" << "10.0.0.5" << "/k/rsa" << "new" << "kept";
        // Choosing the password method clears the saved key file and passphrase, while an empty
        // password keeps "old".
        QTest::newRow("password method, nothing typed")
            << "22" << "password" << "" << "" << "10.0.0.5" << "" << "old" << "";
        // Port 2222 differs from the saved 22, so the connection becomes a second session with a
        // suffixed name and only its own password.
        QTest::newRow("another port is another session")
            << "2222" << "automatic" << "" << "pw" << "10.0.0.5(1)" << "" << "pw" << "";
    }

    // A connection to a saved place takes its login choice into that session; a secret it
    // does not carry stays as saved.
    void saveConnection()
    {
        SessionInfo existing;
        existing.name = existing.host = QStringLiteral("10.0.0.5");
        existing.username = QStringLiteral("root");
        existing.password = QStringLiteral("old");
        existing.auth = QStringLiteral("keyfile");
        existing.keyfile = QStringLiteral("/k/rsa");
        existing.passphrase = QStringLiteral("kept");
        // The existing session is saved before the tree is built, so the tree loads it.
        SessionStore::saveSession(existing);
        SessionTreeView tree;

        SessionInfo connection;
        connection.name = connection.host = QStringLiteral("10.0.0.5");
        connection.username = QStringLiteral("root");
        QFETCH(QString, port);
        connection.port = port.toInt();
        QFETCH(QString, auth);
        QFETCH(QString, keyfile);
        QFETCH(QString, password);
        connection.auth = auth;
        connection.keyfile = keyfile;
        connection.password = password;
        // saveConnection returns the session as it was stored, which the checks below compare with
        // the file.
        const SessionInfo saved = tree.saveConnection(connection);

        QFETCH(QString, session);
        QCOMPARE(saved.name, session);
        const SessionInfo stored = ConfigManager::loadSession(root() + QLatin1Char('/') + session + ".ini");
        QCOMPARE(stored.auth, auth);
        QTEST(stored.keyfile, "savedKeyfile");
        QTEST(stored.password, "savedPassword");
        QTEST(stored.passphrase, "savedPassphrase");
        QCOMPARE(saved.password, stored.password);
        QCOMPARE(saved.keyfile, stored.keyfile);
        // One .ini when the connection merged into the saved session, two when it became a new
        // one.
        QCOMPARE(filesBelow(root()).filter(".ini").size(), session == QLatin1String("10.0.0.5") ? 1 : 2);
    }

    // The tree names a session as its editor's name field does, whatever its port; hovering tells
    // where it leads, so sessions of one host on different ports still tell apart.
    void treeShowsTheNameTheEditorShows_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("port");
        QTest::newRow("quick connect, standard port") << "connect" << 22;
        QTest::newRow("quick connect, another port") << "connect" << 2299;
        QTest::newRow("read from its file") << "file" << 2299;
        QTest::newRow("port changed in the editor") << "edit" << 2299;
    }
    void treeShowsTheNameTheEditorShows()
    {
        // "connect" uses saveConnection with the port; "file" saves the port beforehand; "edit"
        // saves port 22 and then changes it in the editor.
        QFETCH(QString, how);
        QFETCH(int, port);
        SessionInfo info;
        info.name = info.host = QStringLiteral("127.0.0.1");
        info.username = QStringLiteral("tester");
        info.port = how == QLatin1String("connect") ? port : 22;
        if (how == QLatin1String("file"))
            info.port = port;
        if (how != QLatin1String("connect"))
            SessionStore::saveSession(info);
        SessionTreeView tree;
        if (how == QLatin1String("connect"))
            tree.saveConnection(info);
        QCOMPARE(tree.topLevelItemCount(), 1);
        tree.setCurrentItem(tree.topLevelItem(0));
        if (how == QLatin1String("edit")) {
            // Round trip through the editor: load the current session, change its port spin box,
            // write the result back.
            ConfigDialog editor(ConfigDialog::CurrentSession);
            editor.setCurrentSession(tree.currentSession());
            editor.findChild<QSpinBox *>(QStringLiteral("portSpin"))->setValue(port);
            tree.updateCurrentSession(editor.currentSession());
        }

        ConfigDialog editor(ConfigDialog::CurrentSession);
        editor.setCurrentSession(tree.currentSession());
        const QString named = editor.findChild<QLineEdit *>(QStringLiteral("nameEdit"))->text();
        QCOMPARE(named, QStringLiteral("127.0.0.1"));
        QCOMPARE(topLevelTexts(tree), QStringList{named});
        // The tooltip shows user@host:port, which tells sessions of one host on different ports
        // apart.
        QCOMPARE(tree.topLevelItem(0)->toolTip(0), QStringLiteral("tester@127.0.0.1:%1").arg(port));
        // A single file whatever the port, so a port change does not rename it.
        QCOMPARE(filesBelow(root()), (QStringList{".order", "127.0.0.1.ini"}));

        // The same host on yet another port is a session of its own, by a name of its own.
        info.port = 2300;
        QCOMPARE(tree.saveConnection(info).name, QStringLiteral("127.0.0.1(1)"));
        QCOMPARE(topLevelTexts(tree), (QStringList{"127.0.0.1", "127.0.0.1(1)"}));
        QCOMPARE(tree.topLevelItem(1)->toolTip(0), QStringLiteral("tester@127.0.0.1:2300"));
        // A second tree built from the same folder shows the same two names.
        SessionTreeView reloaded;
        QCOMPARE(topLevelTexts(reloaded), (QStringList{"127.0.0.1", "127.0.0.1(1)"}));
    }

    void renameFromMenuAndF2_data()
    {
        QTest::addColumn<bool>("key");
        QTest::newRow("menu") << false;
        QTest::newRow("F2") << true;
    }

    void renameFromMenuAndF2()
    {
        QFETCH(bool, key);
        writeSession("a.ini", "a", "host-a");
        writeSession("b.ini", "b", "host-b");
        SessionTreeView tree;
        tree.resize(300, 400);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        // The window is activated so keyboard focus and the F2 key press reach the tree.
        tree.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&tree));
        QSignalSpy renamed(&tree, &SessionTreeView::sessionRenamed);
        const auto rename = [&](const QString &item) {
            if (key) {
                // A click gives the tree the keyboard (the desktop's part); F2 then renames.
                QCOMPARE(tree.focusPolicy(), Qt::ClickFocus);
                tree.setCurrentItem(findItem(tree, item));
                tree.setFocus();
                // F2 opens the same input dialog as the menu entry, which answerNextInput has
                // already queued an answer for.
                QTest::keyClick(&tree, Qt::Key_F2);
            } else {
                runContextMenu(tree, centerOf(tree, findItem(tree, item)), "重命名");
            }
        };

        answerNextInput(QStringLiteral("web"));
        rename("a");
        QCOMPARE(topLevelTexts(tree), (QStringList{"web", "b"}));
        QCOMPARE(filesBelow(root()), (QStringList{".order", "b.ini", "web.ini"}));
        QCOMPARE(ConfigManager::loadSession(root() + "/web.ini").host, QStringLiteral("host-a"));
        QCOMPARE(renamed.count(), 1);
        // sessionRenamed carries the group (empty at the top level), the old name and the new
        // name.
        QCOMPARE(renamed.at(0), (QVariantList{QString(), QStringLiteral("a"), QStringLiteral("web")}));

        // The name of another session is refused: nothing is replaced.
        ModalHelper::whenModalAppears([](QWidget *modal) {
            auto *dialog = qobject_cast<QInputDialog *>(modal);
            QVERIFY(dialog);
            dialog->setTextValue(QStringLiteral("b"));
            ModalHelper::answerNextMessageBox(QMessageBox::Ok);
            dialog->accept();
        });
        rename("web");
        QCOMPARE(topLevelTexts(tree), (QStringList{"web", "b"}));
        QCOMPARE(ConfigManager::loadSession(root() + "/b.ini").host, QStringLiteral("host-b"));
        // The refused rename emits no second sessionRenamed.
        QCOMPARE(renamed.count(), 1);
    }

    void doubleClick()
    {
        writeSession("G/x.ini", "x");
        SessionTreeView tree;
        tree.resize(300, 400);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        QSignalSpy connectSpy(&tree, &SessionTreeView::connectRequested);
        QTreeWidgetItem *group = findItem(tree, "G");
        // Expanded so the session row is visible and can be hit by the double click.
        group->setExpanded(true);
        doubleClickAt(tree, centerOf(tree, findItem(tree, "x")));
        QCOMPARE(connectSpy.count(), 1);
        QCOMPARE(connectSpy.at(0).at(0).value<SessionInfo>().name, QStringLiteral("x"));

        group->setExpanded(false);
        // A double click on a group connects nothing and leaves its expansion as it was.
        doubleClickAt(tree, centerOf(tree, group));
        QVERIFY(!group->isExpanded());
        QCOMPARE(connectSpy.count(), 1);
    }

    // "Lock" leaves no saved secret in the tree's memory; the next use reads them from the file,
    // which needs the key again (here from the test's own keyring).
    void lockForgetsTheSecretsItHolds()
    {
        // The data folder went with init(): a key of this round, kept where it belongs.
        ConfigManager::instance()->lockSecrets();
        SessionInfo info;
        info.name = QStringLiteral("locked");
        info.host = QStringLiteral("host-l");
        info.password = QStringLiteral("pw 密码");
        info.keyfile = QStringLiteral("/keys/id_ed25519");
        info.passphrase = QStringLiteral("phrase");
        info.group = QStringLiteral("G");
        // Saving here writes the secrets to the file of group G.
        QVERIFY(ConfigManager::saveSession(info));
        SessionTreeView tree;
        QTreeWidgetItem *item = findItem(tree, "locked");
        QVERIFY(item);
        // Reads the SessionInfo stored on the item afresh on each call, so it reflects changes
        // made after the lock.
        const auto held = [&] { return item->data(0, Qt::UserRole).value<SessionInfo>(); };
        QCOMPARE(held().password, info.password);

        // Locking clears the secrets held on items and in loadedSessions, while non-secret fields
        // such as host stay.
        ConfigManager::instance()->lockSecrets();
        QVERIFY(!ConfigManager::instance()->keyManager().isUnlocked());
        QCOMPARE(held().password, QString());
        QCOMPARE(held().keyfile, QString());
        QCOMPARE(held().passphrase, QString());
        QCOMPARE(held().host, info.host);
        QCOMPARE(tree.loadedSessions.size(), 1);
        QCOMPARE(tree.loadedSessions.at(0).password, QString());
        QCOMPARE(tree.loadedSessions.at(0).passphrase, QString());

        QSignalSpy connectSpy(&tree, &SessionTreeView::connectRequested);
        // The handler is called directly; the emitted session carries secrets read again from the
        // file, the key is unlocked afterwards and the item holds its password again.
        tree.handleItemDoubleClicked(item, 0);
        QCOMPARE(connectSpy.count(), 1);
        const SessionInfo opened = connectSpy.at(0).at(0).value<SessionInfo>();
        QCOMPARE(opened.password, info.password);
        QCOMPARE(opened.keyfile, info.keyfile);
        QCOMPARE(opened.passphrase, info.passphrase);
        QVERIFY(ConfigManager::instance()->keyManager().isUnlocked());
        QCOMPARE(held().password, info.password);
    }

    // The default connection settings carry no name and outlive the tree (a restart).
    void defaultSessionIsKeptAcrossRestarts()
    {
        SessionInfo defaults;
        defaults.host = QStringLiteral("jump.example");
        defaults.port = 2022;
        defaults.username = QStringLiteral("ops");
        defaults.password = QStringLiteral("pw");
        {
            SessionTreeView tree;
            // With nothing stored, the default session has port 22 and an empty host.
            QCOMPARE(tree.defaultSession().port, 22);
            QCOMPARE(tree.defaultSession().host, QString());
            // The tree is destroyed at the end of this block, standing in for a restart.
            tree.setDefaultSession(defaults);
        }
        SessionTreeView restarted;
        const SessionInfo loaded = restarted.defaultSession();
        QCOMPARE(loaded.host, defaults.host);
        QCOMPARE(loaded.port, defaults.port);
        QCOMPARE(loaded.username, defaults.username);
        QCOMPARE(loaded.password, defaults.password);
        // The password is stored in default.ini under session/password with an ENC: prefix rather
        // than as plain text, yet it loads back as typed.
        const QString stored = QSettings(ConfigManager::dataFolder() + "/default.ini", QSettings::IniFormat)
                                   .value("session/password").toString();
        QVERIFY(stored.startsWith(QStringLiteral("ENC:")));
    }
};

VELMO_TEST_MAIN(SessionTreeViewTest)
#include "tst_sessiontreeview.moc"
