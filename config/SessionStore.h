#pragma once

#include "SessionInfo.h"

#include <QList>
#include <QString>
#include <QStringList>

// One entry of the session tree on disk: a session file or a group folder.
struct SessionNode
{
    enum Kind { Session = 1, Group = 2 };

    Kind kind = Session;
    QString name;                // the name shown for it
    QString path;                // absolute path of the session file or group folder
    SessionInfo info;            // sessions only
    QList<SessionNode> children; // groups only: sessions first, then groups
};

// The session tree as read from the sessions folder.
struct SessionTree
{
    QList<SessionNode> items;    // the top level, in display order
    QList<SessionInfo> sessions; // one record per session file, in reading order
};

// The session folder tree on disk: one INI file per session, one folder per group, an order
// file per folder keeping the user's arrangement. Knows every disk rule of the tree and says
// when it refuses an operation; it holds no state and no widget. GUI thread only.
class SessionStore
{
public:
    enum class Error {
        None,
        BlankName,   // a name that is empty after trimming
        NameTaken,   // the target file or folder already exists
        NotFound,    // the entry has no file on disk
        Failed,      // the file system refused the operation
        NameTooLong, // the session's file name would pass the file system's limit
    };

    // Session names up to this many bytes (UTF-8, as a file name) are saved: the file name and
    // the temporary file written beside it must fit the usual 255-byte limit.
    static constexpr int kMaxSessionNameBytes = 255 - int(sizeof(".ini") - 1) - int(sizeof(".XXXXXX") - 1);
    static bool sessionNameFits(const QString &name);

    struct Result
    {
        Error error = Error::None;
        QString path; // where the entry is now
        QString name; // the name it got (folders made unique); for a session, the name shown
        bool ok() const { return error == Error::None; }
    };

    static QString dataFolder();
    static QString sessionsRoot();
    // Group names are paths relative to the sessions folder; every part is made file-safe.
    static QString groupPath(const QString &group);
    static QString sessionFilePath(const SessionInfo &info);
    // The place a file of that name takes in folder.
    static QString pathIn(const QString &folder, const QString &path);

    // Reads the sessions folder (created when missing) and applies complete order files; when
    // none applies, writes order files for the arrangement read.
    static SessionTree load();
    // The record of one session file; the default record for a missing one.
    static SessionInfo loadSession(const QString &iniPath);
    // Saves the record into the folder of its group, the file named after it; says why not
    // (BlankName, NameTooLong, Failed) when nothing was saved.
    static Error saveSession(const SessionInfo &info);
    // The default connection settings; stored whatever their name.
    static SessionInfo loadDefaultSession();
    static void saveDefaultSession(const SessionInfo &info);
    // Stores an edited session kept in file (empty: where old would be). A new name moves the
    // file, replacing a session of that name in the same folder. A name too long for a file
    // changes nothing.
    static Result updateSession(const QString &file, const SessionInfo &old, const SessionInfo &info);
    static bool removeSession(const QString &file);

    // A name for a new session among sibling sessions with those names and files; two names
    // that map to one file name would share the file, so file names count too.
    static QString uniqueSessionName(const QStringList &names, const QStringList &files, const QString &name);

    // Writes the order file of folder: the file names of the given session files, in order.
    static void writeOrder(const QString &folder, const QStringList &sessionFiles);
    // The file names the order file of folder lists, in order; empty without one.
    static QStringList order(const QString &folder);

    // A new folder in parent; an existing name gets a counter, "logs(1)".
    static Result createFolder(const QString &parent, const QString &name);
    // Renames a folder in place; refused for a blank name or one that exists.
    static Result renameFolder(const QString &folder, const QString &name);
    static bool removeFolder(const QString &folder);
    // Moves a group folder to parent under name. Never merges into an existing folder: the
    // name gets a counter instead. A folder not yet on disk only changes its path.
    static Result moveFolder(const QString &folder, const QString &parent, const QString &name);
    // Moves a session file into folder, keeping its file name; an existing file there is
    // never replaced.
    static Result moveSession(const QString &file, const QString &folder);
};
