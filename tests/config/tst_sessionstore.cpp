/*
 * Checks SessionStore's disk layout of the session tree, with an .ini file for each session, a
 * folder for each group and an .order file per folder for display order. Tests write files
 * straight into the sessions root through unqualified helpers such as root, writeSession,
 * writeFile and readFile, then call load, save, update, move, create or remove. They check the
 * returned tree or Result and the files left on disk. init deletes the whole data folder before
 * each test; filesBelow, names, find and session are local helpers for listing files, reading node
 * names, searching the tree and building a minimal SessionInfo.
 */
#include "ConfigManager.h"
#include "SessionStore.h"
#include "SessionFiles.h"
#include "TestMain.h"

#include <QDirIterator>
#include <QFile>
#include <QSettings>

// The disk rules of the session tree, without any widget.
namespace {

using Error = SessionStore::Error;
using namespace SessionFiles;

// Lists every file below folder, hidden ones included and subfolders searched, as paths relative
// to folder; G/.order and a.ini give {"G/.order", "a.ini"}.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // Sorted so that comparisons do not depend on the order in which the file system yields
    // entries.
    files.sort();
    return files;
}

QStringList names(const QList<SessionNode> &nodes)
{
    QStringList result;
    for (const SessionNode &node : nodes)
        result << node.name;
    return result;
}

// Depth-first search that checks each node before its children; returns the first match or null,
// pointing into nodes, so it is valid only while that list lives.
const SessionNode *find(const QList<SessionNode> &nodes, const QString &name)
{
    for (const SessionNode &node : nodes) {
        if (node.name == name)
            return &node;
        if (const SessionNode *below = find(node.children, name))
            return below;
    }
    return nullptr;
}

// Only name, group and host are set, host defaulting to "h"; every other field keeps SessionInfo's
// defaults.
SessionInfo session(const QString &name, const QString &group = QString(), const QString &host = QStringLiteral("h"))
{
    SessionInfo info;
    info.name = name;
    info.group = group;
    info.host = host;
    return info;
}

} // namespace

class SessionStoreTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QDir(ConfigManager::dataFolder()).removeRecursively();
    }

    // Loading with no data creates the sessions root and an empty .order file inside it.
    void freshDataFolder()
    {
        const SessionTree tree = SessionStore::load();
        QVERIFY(tree.items.isEmpty());
        QVERIFY(tree.sessions.isEmpty());
        QVERIFY(QFileInfo(root()).isDir());
        QVERIFY(QFileInfo::exists(root() + "/.order"));
        QCOMPARE(QFileInfo(root() + "/.order").size(), 0);
    }

    void loadOrder_data()
    {
        // A null string means no .order file is written at all, as opposed to the empty-file row.
        QTest::addColumn<QString>("order"); // null: no order file
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QByteArray>("orderAfterLoad");
        // With no usable order, the sessions come in file name order and the group G after them,
        // and .order is rewritten listing the session files only.
        QTest::newRow("no order file") << QString() << QStringList{"A", "b", "c", "G"} << QByteArray("A.ini\nb.ini\nc.ini\n");
        // A usable file is applied and left byte for byte, blank line and spaces included; " b.ini
        // " still matches b, so names are trimmed when matched.
        QTest::newRow("order file") << "c.ini\nA.ini\n\n  b.ini \n" << QStringList{"c", "A", "b", "G"}
                                    << QByteArray("c.ini\nA.ini\n\n  b.ini \n");
        // Two entries for three sessions is too short, so the file is set aside and rewritten in
        // file name order.
        QTest::newRow("order file too short") << "c.ini\nA.ini\n" << QStringList{"A", "b", "c", "G"}
                                              << QByteArray("A.ini\nb.ini\nc.ini\n");
        QTest::newRow("empty order file") << "" << QStringList{"A", "b", "c", "G"} << QByteArray("A.ini\nb.ini\nc.ini\n");
        // x and y name no session, so their slots go to the unlisted b and c in name order,
        // leaving A third, and the file is kept as it was.
        QTest::newRow("unknown names keep their place") << "x.ini\ny.ini\nA.ini\n" << QStringList{"b", "c", "A", "G"}
                                                        << QByteArray("x.ini\ny.ini\nA.ini\n");
    }

    void loadOrder()
    {
        QFETCH(QString, order);
        QFETCH(QStringList, expected);
        QFETCH(QByteArray, orderAfterLoad);
        writeSession("b.ini", "b");
        writeSession("A.ini", "A");
        writeSession("c.ini", "c");
        writeSession("G/inner.ini", "inner");
        if (!order.isNull())
            writeFile(".order", order.toUtf8());

        const SessionTree tree = SessionStore::load();
        QCOMPARE(names(tree.items), expected);
        QCOMPARE(readFile(".order"), orderAfterLoad);
        // sessions holds all four, the one in G included, while items holds only the top level: A,
        // b, c and the group.
        QCOMPARE(tree.sessions.size(), 4);
        const SessionNode *group = find(tree.items, "G");
        QVERIFY(group);
        QCOMPARE(group->kind, SessionNode::Group);
        QCOMPARE(group->path, root() + "/G");
        const SessionNode *inner = find(tree.items, "inner");
        QCOMPARE(inner->kind, SessionNode::Session);
        QCOMPARE(inner->path, root() + "/G/inner.ini");
        // A nested session's group is its folder path relative to the root: G here, G/H for q
        // below.
        QCOMPARE(inner->info.group, QStringLiteral("G"));
        QCOMPARE(inner->info.host, QStringLiteral("h"));
    }

    // Each folder's .order applies to its own children, and H, listed in neither file, comes after
    // G's sessions.
    void nestedOrderFileApplies()
    {
        writeSession("G/x.ini", "x");
        writeSession("G/y.ini", "y");
        writeFile("G/.order", "y.ini\nx.ini\n");
        writeSession("G/H/p.ini", "p");
        writeSession("G/H/q.ini", "q");
        writeFile("G/H/.order", "q.ini\np.ini\n");
        const SessionTree tree = SessionStore::load();
        const SessionNode *group = find(tree.items, "G");
        QCOMPARE(names(group->children), (QStringList{"y", "x", "H"}));
        QCOMPARE(names(find(tree.items, "H")->children), (QStringList{"q", "p"}));
        QCOMPARE(find(tree.items, "q")->info.group, QStringLiteral("G/H"));
        // An order file applied, so nothing was rewritten.
        QVERIFY(!QFileInfo::exists(root() + "/.order"));
        // Reading order, before any order file: files of a folder, then its folders.
        QStringList read;
        for (const SessionInfo &info : tree.sessions)
            read << info.name;
        // tree.sessions ignores .order: x comes before y although G/.order puts y first.
        QCOMPARE(read, (QStringList{"x", "y", "p", "q"}));
    }

    // The shown name is the stored name when it maps onto the file's name ('/' and a leading '.'
    // become '_', so "a/b" fits a_b.ini); otherwise it is the file's base name.
    void shownName_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("storedName"); // null: no name key
        QTest::addColumn<QString>("shown");
        QTest::newRow("no name") << "noname.ini" << QString() << "noname";
        QTest::newRow("file renamed by hand") << "renamed.ini" << "original" << "renamed";
        QTest::newRow("name that is no file name") << "a_b.ini" << "a/b" << "a/b";
        QTest::newRow("leading dot") << "_hidden.ini" << ".hidden" << ".hidden";
    }

    void shownName()
    {
        QFETCH(QString, file);
        QFETCH(QString, storedName);
        QFETCH(QString, shown);
        writeSession(file, storedName);
        const SessionTree tree = SessionStore::load();
        QCOMPARE(names(tree.items), QStringList{shown});
        // info.name keeps the stored key even when the tree shows the file's name; with no key it
        // falls back to the base name.
        QCOMPARE(tree.sessions.first().name, storedName.isNull() ? shown : storedName);
        // A file that stores no port loads with port 22.
        QCOMPARE(tree.sessions.first().port, 22);
    }

    void linkedFolderLoopIsSkipped()
    {
        writeSession("G/x.ini", "x");
        // A symlink back to G would make the folder walk endless; load must skip it, so G keeps
        // only x.
        QVERIFY(QFile::link(root() + "/G", root() + "/G/back"));
        // ignoreMessage also makes the test fail if this warning is never printed.
        QTest::ignoreMessage(QtWarningMsg, qPrintable("Skipping folder that links back to its parent: \""
                                                      + root() + "/G/back\""));
        const SessionTree tree = SessionStore::load();
        QCOMPARE(find(tree.items, "G")->children.size(), 1);
        QCOMPARE(tree.sessions.size(), 1);
    }

    void loadSessionOfMissingFile()
    {
        QTest::ignoreMessage(QtWarningMsg, qPrintable("loadSessionFromIni: file not exists: \"" + root() + "/none.ini\""));
        // A missing file gives a SessionInfo with no host, and an empty path still gives the
        // default port 22.
        QCOMPARE(SessionStore::loadSession(root() + "/none.ini").host, QString());
        QCOMPARE(SessionStore::loadSession(QString()).port, 22);
    }

    // names are existing display names and files their paths; a name is taken if it equals a
    // display name or, once mapped to a file name, an existing file's base name, and then gets
    // (1), (2) and so on.
    void uniqueSessionName_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free") << QStringList{"db"} << QStringList{"/s/db.ini"} << "web" << "web";
        QTest::newRow("taken") << QStringList{"web"} << QStringList{"/s/web.ini"} << "web" << "web(1)";
        QTest::newRow("counter taken") << QStringList{"web", "web(1)"} << QStringList{"/s/web.ini", "/s/web(1).ini"}
                                       << "web" << "web(2)";
        QTest::newRow("same file name") << QStringList{"a_b"} << QStringList{"/s/a_b.ini"} << "a/b" << "a/b(1)";
        QTest::newRow("file renamed by hand") << QStringList{"shown"} << QStringList{"/s/web.ini"} << "web" << "web(1)";
    }

    void uniqueSessionName()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, files);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(SessionStore::uniqueSessionName(names, files, name), expected);
    }

    void savedNamesStayInside()
    {
        // Each name is saved as a session in the group "../../outside" and created as a folder,
        // eight writes in all.
        const QStringList hostile{"../../escaped", "..", "a/b", ".hidden"};
        for (const QString &name : hostile) {
            QCOMPARE(SessionStore::saveSession(session(name, "../../outside")), Error::None);
            QCOMPARE(SessionStore::createFolder(root(), name).error, Error::None);
        }
        // Everything written lies below the sessions folder, none of it hidden.
        const QString sessions = QDir::home().relativeFilePath(root()) + QLatin1Char('/');
        // The whole home folder is scanned, so a file written outside the sessions root would be
        // seen.
        const QStringList files = filesBelow(QDir::homePath());
        for (const QString &file : files) {
            QVERIFY2(file.startsWith(sessions), qPrintable(file));
            QVERIFY2(!file.contains(QLatin1String("/.")), qPrintable(file));
        }
        // Exactly four files: one per saved session, while the folders add none and no .order file
        // appears.
        QCOMPARE(files.size(), hostile.size());
    }

    void blankNamesAreRefused()
    {
        QTest::ignoreMessage(QtWarningMsg, "name is empty, skip save");
        // A name of spaces only counts as blank; saving warns and returns BlankName, and creating
        // a folder is refused the same way.
        QCOMPARE(SessionStore::saveSession(session("  ")), Error::BlankName);
        QCOMPARE(SessionStore::createFolder(root(), " ").error, Error::BlankName);
        QVERIFY(filesBelow(ConfigManager::dataFolder()).isEmpty());
    }

    // Three stored forms: none, the lowercase [session] group with username, and the [Session]
    // group with Host, Port and User left by an import.
    void defaultSessionReadsEveryStoredForm_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("user");
        QTest::newRow("none stored") << QByteArray() << QString() << 22 << QString();
        QTest::newRow("stored by the settings dialog")
            << QByteArray("[session]\nname=\nhost=a.example\nport=2022\nusername=u\n") << "a.example" << 2022 << "u";
        QTest::newRow("written by an earlier import")
            << QByteArray("[Session]\nHost=b.example\nPort=2200\nUser=v\n[Terminal]\nFontSize=14\n") << "b.example"
            << 2200 << "v";
    }

    void defaultSessionReadsEveryStoredForm()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, user);
        // The empty row writes no file, so the built-in defaults are read: no host, port 22, no
        // user.
        if (!file.isEmpty()) {
            QDir().mkpath(ConfigManager::dataFolder());
            QFile out(ConfigManager::dataFolder() + "/default.ini");
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(file);
        }
        const SessionInfo loaded = SessionStore::loadDefaultSession();
        QCOMPARE(loaded.host, host);
        QCOMPARE(loaded.port, port);
        QCOMPARE(loaded.username, user);

        // Saving keeps one form only, the unnamed record included.
        SessionInfo edited = loaded;
        edited.host = QStringLiteral("c.example");
        SessionStore::saveDefaultSession(edited);
        // After saving, the file holds only the lowercase session group; the imported Session and
        // Terminal groups are gone.
        QCOMPARE(QSettings(ConfigManager::dataFolder() + "/default.ini", QSettings::IniFormat).childGroups(),
                 QStringList{"session"});
        QCOMPARE(SessionStore::loadDefaultSession().host, QStringLiteral("c.example"));
        // The port read from either form survives the save, 2022 or 2200 staying as it was.
        QCOMPARE(SessionStore::loadDefaultSession().port, port);
    }

    void updateSession()
    {
        writeSession("a.ini", "a", "host-a");
        writeSession("b.ini", "b", "host-b");
        const SessionInfo old = session("a", QString(), "host-a");

        // The same name saves in place.
        SessionInfo edited = old;
        edited.port = 2222;
        // The same name keeps the path, and the new port 2222 is read back from a.ini.
        SessionStore::Result result = SessionStore::updateSession(root() + "/a.ini", old, edited);
        QVERIFY(result.ok());
        QCOMPARE(result.path, root() + "/a.ini");
        QCOMPARE(ConfigManager::loadSession(root() + "/a.ini").port, 2222);

        // A blank name is refused and moves nothing.
        edited.name = QStringLiteral(" ");
        QTest::ignoreMessage(QtWarningMsg, "name is empty, skip save");
        result = SessionStore::updateSession(root() + "/a.ini", old, edited);
        QCOMPARE(result.error, Error::BlankName);
        // On refusal the Result still points at the unchanged original file.
        QCOMPARE(result.path, root() + "/a.ini");
        QCOMPARE(filesBelow(root()), (QStringList{"a.ini", "b.ini"}));

        // A rename onto another session's name replaces its file.
        edited.name = QStringLiteral("b");
        // Renaming a onto b removes a.ini and overwrites b.ini with a's data, so host-a is read
        // back from b.ini.
        result = SessionStore::updateSession(root() + "/a.ini", old, edited);
        QVERIFY(result.ok());
        QCOMPARE(result.path, root() + "/b.ini");
        QCOMPARE(filesBelow(root()), QStringList{"b.ini"});
        QCOMPARE(ConfigManager::loadSession(root() + "/b.ini").host, QStringLiteral("host-a"));

        // removeSession returns true only for an existing file; a second call on the same path, or
        // an empty path, returns false.
        QVERIFY(SessionStore::removeSession(result.path));
        QVERIFY(!SessionStore::removeSession(result.path));
        QVERIFY(!SessionStore::removeSession(QString()));
    }

    void writeOrder()
    {
        QDir().mkpath(root() + "/G");
        // Only each path's file name is written, whatever its folder, and empty entries are
        // dropped: /elsewhere/a.ini becomes a.ini.
        SessionStore::writeOrder(root() + "/G", {root() + "/G/b.ini", QString(), "/elsewhere/a.ini"});
        QCOMPARE(readFile("G/.order"), QByteArray("b.ini\na.ini\n"));
        SessionStore::writeOrder(root() + "/G", {});
        // An empty list leaves an empty .order file in place rather than removing it.
        QCOMPARE(readFile("G/.order"), QByteArray());
    }

    void createAndRenameFolders()
    {
        // A taken name gets a counter, logs then logs(1), and the Result reports the name and path
        // actually made.
        SessionStore::Result created = SessionStore::createFolder(root(), "logs");
        QCOMPARE(created.path, root() + "/logs");
        created = SessionStore::createFolder(root(), "logs");
        QCOMPARE(created.name, QStringLiteral("logs(1)"));
        QCOMPARE(created.path, root() + "/logs(1)");
        QVERIFY(QFileInfo(created.path).isDir());
        // The leading '.' and the '/' each become '_', turning "../up" into "_._up".
        QCOMPARE(SessionStore::createFolder(root(), "../up").name, QStringLiteral("_._up"));

        writeSession("logs/x.ini", "x");
        // Blank, another folder's name and the folder's own current name are all refused; a
        // missing source gives Failed.
        QCOMPARE(SessionStore::renameFolder(root() + "/logs", "").error, Error::BlankName);
        QCOMPARE(SessionStore::renameFolder(root() + "/logs", "logs(1)").error, Error::NameTaken);
        QCOMPARE(SessionStore::renameFolder(root() + "/logs", "logs").error, Error::NameTaken);
        QCOMPARE(SessionStore::renameFolder(root() + "/missing", "other").error, Error::Failed);
        // "a/b" is stored as a_b, and the folder keeps its contents.
        const SessionStore::Result renamed = SessionStore::renameFolder(root() + "/logs", "a/b");
        QVERIFY(renamed.ok());
        QCOMPARE(renamed.name, QStringLiteral("a_b"));
        QCOMPARE(renamed.path, root() + "/a_b");
        QVERIFY(QFileInfo::exists(root() + "/a_b/x.ini"));

        // Removal takes the folder with its contents; a missing folder or an empty path returns
        // false.
        QVERIFY(SessionStore::removeFolder(renamed.path));
        QVERIFY(!QFileInfo::exists(renamed.path));
        QVERIFY(!SessionStore::removeFolder(renamed.path));
        QVERIFY(!SessionStore::removeFolder(QString()));
    }

    void moveFolder()
    {
        writeSession("G/g.ini", "g");
        writeSession("H/G/other.ini", "other"); // the target already holds a folder named G

        // Never merged into the existing G: the moved one is renamed.
        SessionStore::Result moved = SessionStore::moveFolder(root() + "/G", root() + "/H", "G");
        QVERIFY(moved.ok());
        QCOMPARE(moved.name, QStringLiteral("G(1)"));
        QCOMPARE(moved.path, root() + "/H/G(1)");
        QCOMPARE(filesBelow(root()), (QStringList{"H/G(1)/g.ini", "H/G/other.ini"}));

        // Staying in place changes nothing.
        moved = SessionStore::moveFolder(root() + "/H/G", root() + "/H", "G");
        QVERIFY(moved.ok());
        QCOMPARE(moved.path, root() + "/H/G");

        // A group not yet on disk only gets its new path.
        moved = SessionStore::moveFolder(root() + "/new", root() + "/H", "new");
        QVERIFY(moved.ok());
        QCOMPARE(moved.path, root() + "/H/new");
        QVERIFY(!QFileInfo::exists(moved.path));
    }

    void moveSession()
    {
        writeSession("a.ini", "a");
        writeSession("b.ini", "b");
        writeSession("G/b.ini", "b in G");

        // The target N does not exist yet and is created; moving again into the folder it is
        // already in succeeds and keeps the path.
        SessionStore::Result moved = SessionStore::moveSession(root() + "/a.ini", root() + "/N");
        QVERIFY(moved.ok());
        QCOMPARE(moved.path, root() + "/N/a.ini");
        moved = SessionStore::moveSession(moved.path, root() + "/N");
        QVERIFY(moved.ok());
        QCOMPARE(moved.path, root() + "/N/a.ini");

        // An existing file of that name is never replaced.
        QTest::ignoreMessage(QtWarningMsg, qPrintable("Session file already exists, not moved: \"" + root()
                                                      + "/b.ini\" -> \"" + root() + "/G/b.ini\""));
        moved = SessionStore::moveSession(root() + "/b.ini", root() + "/G");
        // Refused with NameTaken; the Result keeps the old path and both files keep their
        // contents.
        QCOMPARE(moved.error, Error::NameTaken);
        QCOMPARE(moved.path, root() + "/b.ini");
        QCOMPARE(ConfigManager::loadSession(root() + "/G/b.ini").name, QStringLiteral("b in G"));

        // An empty source gives NotFound and a missing file Failed; the final listing shows the
        // refused moves left the disk unchanged.
        QCOMPARE(SessionStore::moveSession(QString(), root()).error, Error::NotFound);
        QCOMPARE(SessionStore::moveSession(root() + "/gone.ini", root() + "/G").error, Error::Failed);
        QCOMPARE(filesBelow(root()), (QStringList{"G/b.ini", "N/a.ini", "b.ini"}));
    }

    // Every folder the store makes inside the private data folder is for its owner only.
    void foldersArePrivate_data()
    {
        QTest::addColumn<QString>("made"); // relative to the sessions folder; "" is the folder itself
        QTest::newRow("sessions folder") << QString();
        QTest::newRow("group") << "G";
        QTest::newRow("nested group of a session") << "A/B";
        QTest::newRow("new parent of a moved group") << "P";
        QTest::newRow("folder a session moves into") << "M";
    }
    void foldersArePrivate()
    {
        QFETCH(QString, made);
        // Loading first creates the sessions root, which the empty-name row then checks.
        QVERIFY(SessionStore::load().items.isEmpty());
        const QString folder = made.isEmpty() ? root() : root() + "/" + made;
        if (made == "G") {
            QVERIFY(SessionStore::createFolder(root(), "G").ok());
        } else if (made == "A/B") {
            QCOMPARE(SessionStore::saveSession(session("s", "A/B")), Error::None);
        } else if (made == "P") {
            QVERIFY(SessionStore::createFolder(root(), "G").ok());
            // Moving into the not yet existing P makes P on the way.
            QVERIFY(SessionStore::moveFolder(root() + "/G", folder, "G").ok());
        } else if (made == "M") {
            QCOMPARE(SessionStore::saveSession(session("s")), Error::None);
            QVERIFY(SessionStore::moveSession(root() + "/s.ini", folder).ok());
        }
        // The parents made on the way count too.
        for (QString each = folder; each.startsWith(root()); each = QFileInfo(each).path()) {
            QVERIFY2(QFileInfo(each).isDir(), qPrintable(each));
            // Only the owner's read, write and execute bits may be set; the User flags appear
            // because Qt reports them for the current user when that user owns the folder.
            QCOMPARE(QFileInfo(each).permissions(),
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
                         | QFileDevice::WriteUser | QFileDevice::ExeUser);
        }
    }

    // 244 bytes is the most a name may take: with ".ini" and the temporary ".XXXXXX" the
    // temporary file's name is 255 bytes. Longer names were saved as empty files before.
    void longNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("error");
        // The limit counts UTF-8 bytes, not characters: U+4F1A takes three, so 81 of them make 243
        // bytes and fit, while 82 make 246 and do not.
        QTest::newRow("244 bytes") << QString(244, QLatin1Char('a')) << int(Error::None);
        QTest::newRow("245 bytes") << QString(245, QLatin1Char('a')) << int(Error::NameTooLong);
        QTest::newRow("251 bytes") << QString(251, QLatin1Char('a')) << int(Error::NameTooLong);
        QTest::newRow("300 bytes") << QString(300, QLatin1Char('a')) << int(Error::NameTooLong);
        QTest::newRow("81 CJK characters, 243 bytes") << QString(81, QChar(0x4F1A)) << int(Error::None);
        QTest::newRow("82 CJK characters, 246 bytes") << QString(82, QChar(0x4F1A)) << int(Error::NameTooLong);
    }

    void longNames()
    {
        QFETCH(QString, name);
        QFETCH(int, error);
        // On success the file is named exactly after the name and loads back with it; on refusal
        // nothing is written.
        QCOMPARE(int(SessionStore::saveSession(session(name))), error);
        if (error == int(Error::None)) {
            QCOMPARE(filesBelow(root()), QStringList{name + ".ini"});
            QCOMPARE(SessionStore::loadSession(root() + "/" + name + ".ini").name, name);
        } else {
            QVERIFY(filesBelow(root()).isEmpty());
        }

        // Renaming a saved session to such a name keeps it as it was.
        QCOMPARE(SessionStore::saveSession(session("short")), Error::None);
        // Renaming "short" to the row's name returns the same error, and on refusal the name, path
        // and file stay as they were.
        const SessionStore::Result renamed = SessionStore::updateSession(root() + "/short.ini", session("short"), session(name));
        QCOMPARE(int(renamed.error), error);
        if (error != int(Error::None)) {
            QCOMPARE(renamed.name, QStringLiteral("short"));
            QCOMPARE(renamed.path, root() + "/short.ini");
            QVERIFY(QFileInfo::exists(root() + "/short.ini"));
        }
    }

    void refusedWriteIsReported()
    {
        // A folder where the session's file would go: no file can be written there.
        QVERIFY(QDir().mkpath(root() + "/G/s.ini"));
        // A directory already occupies G/s.ini, so saving returns Failed and no stray file is left
        // in G.
        QCOMPARE(SessionStore::saveSession(session("s", "G")), Error::Failed);
        QVERIFY(filesBelow(root() + "/G").isEmpty());
    }
};

VELMO_TEST_MAIN(SessionStoreTest)
#include "tst_sessionstore.moc"
