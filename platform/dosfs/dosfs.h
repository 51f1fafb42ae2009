#pragma once
// The DOS file system of the Windows desktop the launcher was written for, kept on a host
// folder tree. A prefix folder holds dosdevices/<letter>: symlinks, one per drive (the layout
// Wine uses). Paths are DOS paths ("c:\a\b", "a\b", "\a", "." and ".."); names match without
// regard to case and keep their case when created.

#include <QByteArray>
#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform::dosfs {

// File attribute bits, with the values the system uses.
enum Attribute : unsigned {
    Normal = 0x00,
    ReadOnly = 0x01,
    Hidden = 0x02,
    System = 0x04,
    Directory = 0x10,
    Archive = 0x20,
};

// How attributes are kept on the host.
enum class AttributeStore {
    Automatic,      // user.DOSATTRIB extended attribute, the sidecar file where the host has none
    ExtendedAttribute,
    Sidecar,        // a per-folder file that DOS listings never show
};

// What c:\my documents of a prefix made now is.
enum class NewPrefixDocuments {
    FolderInPrefix,       // an empty folder of its own (test prefixes)
    LinkToUsersDocuments, // a link to the desktop's documents folder, made when missing
};

// One entry of a directory query.
struct DirEntry {
    QString name;         // as stored on disk (".", ".." for the folder entries)
    unsigned attributes;  // Attribute bits; Directory for folders
};

class DosFs;

// A folder listed once, for walks over a tree: its subfolders and the entries a query in it
// gives, without finding the folder's path again for each question. A tree is walked in the
// document walks' order by FolderWalk (folder_walk.h).
class FolderView {
public:
    FolderView() = default;

    bool exists() const { return exists_; }
    const QString& path() const { return dosPath_; }  // DOS path
    QStringList subfolders() const;                    // alphabetical, hidden ones included
    FolderView subfolder(const QString& name) const;   // name as subfolders() gives it
    // The first name a Dir query for path\pattern gives, empty when none.
    QString firstMatch(const QString& pattern, unsigned attributes = 0) const;
    // The files, alphabetical: hidden ones only when asked for, system ones never (as the file
    // list control shows them). A view may be read on another thread while nothing changes it.
    QStringList files(bool includeHidden) const;
    // Every name that query gives, in directory order ("*.*" with Hidden: all the files,
    // hidden ones included).
    QStringList matches(const QString& pattern, unsigned attributes = 0) const;
    // Reads the attributes of the folder's files now, for walks that list the files of many
    // folders; the queries above then use them instead of reading them when asked.
    void readFileAttributes();

private:
    friend class DosFs;
    struct Entry {
        QString name;
        bool folder;
        unsigned stored = 0;  // attribute bits, once read
    };
    void Read();
    QList<const Entry*> EntriesMatching(const QString& pattern, unsigned attributes) const;
    bool StoredKnown(const Entry& entry) const;  // its attributes were read with the listing

    const DosFs* fs_ = nullptr;
    bool exists_ = false;
    bool fileAttributesRead_ = false;
    QString dosPath_;
    QString hostPath_;
    QList<Entry> entries_;
};

// A Dir-style query: first() runs it, next() gives the following name; both give an empty
// name when nothing (more) matches.
class DirQuery {
public:
    DirQuery() = default;
    QString first(const DosFs& fs, const QString& pathOrPattern, unsigned attributes = Normal);
    QString next();

private:
    QStringList names_;
    qsizetype at_ = 0;
};

class DosFs {
public:
    // Opens the prefix, creating it with default drives when it is missing:
    // c: -> ../drive_c (with windows\system\, windows\start menu\programs\startup\,
    // my documents\) and z: -> /. The current drive becomes c:, every current folder its root.
    explicit DosFs(const QString& prefixFolder, AttributeStore store = AttributeStore::Automatic,
                   NewPrefixDocuments documents = NewPrefixDocuments::FolderInPrefix);

    // $VELMO_PREFIX, else $XDG_DATA_HOME/velmo-strell, else ~/.local/share/velmo-strell.
    static QString defaultPrefix();

    QString prefix() const { return prefix_; }

    // ---- drives -----------------------------------------------------------------------
    QList<QChar> drives() const;                       // lower-case letters, a to z
    bool driveExists(QChar letter) const;              // a dosdevices entry is there
    bool driveReady(QChar letter) const;               // ... and its folder exists
    // Canonical host folder; for a drive that is not ready the folder its entry names;
    // empty when there is no such drive.
    QString driveHostFolder(QChar letter) const;
    // (Re)creates the symlink; fails where dosdevices holds a real folder for the letter.
    bool mapDrive(QChar letter, const QString& hostFolder);
    static QString notReadyText() { return QStringLiteral("Device unavailable"); }

    // ---- paths ------------------------------------------------------------------------
    // Full normalised DOS path: lower-case drive letter, "\" separators, "." and ".." folded,
    // no trailing backslash except at a root; relative paths start at the current folder of
    // their drive. Components keep the case they were given.
    QString absolute(const QString& dosPath) const;
    // Host path of a DOS path; existing components are matched without regard to case (an
    // exact match first), missing ones keep the case given. Empty when the drive is unknown or
    // a component names the attribute sidecar. A drive that is not ready still maps.
    // "x:" alone is the current folder of x:, "\a" is rooted on the current drive.
    QString toHost(const QString& dosPath) const;
    // DOS path of a host path through the ready drive whose folder is the longest match;
    // both sides compared in canonical form, so links lead to the same drive.
    std::optional<QString> toDos(const QString& hostPath) const;

    // ---- current drive and folders ------------------------------------------------------
    QChar currentDrive() const { return currentDrive_; }
    bool setCurrentDrive(QChar letter);                // fails on unknown or not-ready drives
    QString currentFolder() const;                     // of the current drive, e.g. "c:\velmos"
    QString currentFolderOf(QChar letter) const;       // e.g. "d:\" when never changed
    // ChDir: makes the folder current on its own drive (the current drive does not change).
    // The folder is kept as given (normalised by absolute()); fails when it is no folder.
    bool changeFolder(const QString& dosPath);

    // ---- entries ------------------------------------------------------------------------
    bool exists(const QString& dosPath) const;
    bool isFolder(const QString& dosPath) const;
    bool isFile(const QString& dosPath) const;
    std::optional<unsigned> attributes(const QString& dosPath) const;  // with Directory bit
    bool setAttributes(const QString& dosPath, unsigned attributes);   // Directory bit ignored

    // ---- directory queries ----------------------------------------------------------------
    // The names a Dir query gives, in directory order (alphabetical, without regard to case).
    // "folder\" lists the folder ("." and ".." first when not a root, folders asked for);
    // a plain path gives its own name; "*" matches names without a full stop, "*.*" all,
    // a pattern ending in ".*" also names without an extension, "?" one character, any other
    // "*" any run of characters; wildcards only in the last component. Attribute filter:
    // Normal gives plain files (read-only and archive included); Hidden, System and Directory
    // add those entries (a hidden folder needs both Hidden and Directory). An empty argument,
    // a missing path, a root without backslash and a not-ready drive give nothing.
    QStringList dirNames(const QString& pathOrPattern, unsigned attributes = Normal) const;
    QList<DirEntry> dirEntries(const QString& pathOrPattern, unsigned attributes = Normal) const;

    // Files of a folder for a file list control: patterns joined by ";", matched without regard
    // to case; hidden files only when asked for; system files and folders never. Alphabetical.
    QStringList fileList(const QString& folder, const QString& patterns, bool includeHidden) const;
    // Subfolders of a folder (hidden ones included, "." and ".." never), alphabetical.
    QStringList subfolders(const QString& folder) const;
    // The folder listed once; a view that does not exist when the folder is not there.
    FolderView viewFolder(const QString& folder) const;

    // ---- files --------------------------------------------------------------------------
    std::optional<QByteArray> readFile(const QString& dosPath) const;
    // Replaces the whole file atomically (write beside it, flush, rename) and gives it the
    // attributes asked for. A read-only or hidden old file is replaced all the same; its name
    // on disk and its host permissions stay. A link to a file replaces the file it names.
    // On failure nothing is left beside it. The read-only bit is recorded only: it does not
    // change host permissions, and the operations here do not refuse read-only files.
    bool writeFile(const QString& dosPath, const QByteArray& bytes, unsigned attributes = Normal);
    // Replaces the target atomically; copies the attributes and host permissions.
    bool copyFile(const QString& from, const QString& to);
    // Files and folders, also to another folder of the same host file system; never replaces
    // (a rename that changes only the case of the name is fine).
    bool rename(const QString& from, const QString& to);
    bool removeFile(const QString& dosPath);
    bool makeFolder(const QString& dosPath);
    bool removeFolder(const QString& dosPath);                // only when empty (not a root)

    // The store in use: Automatic is settled at construction by probing the prefix folder.
    // With ExtendedAttribute, folders whose host file system lacks user extended attributes
    // still fall back to the sidecar.
    AttributeStore attributeStore() const { return store_; }

private:
    QString prefix_;
    AttributeStore store_;
    QChar currentDrive_ = QLatin1Char('c');
    QHash<QChar, QString> currentFolders_;  // drive letter -> path below the root, "" for root
    mutable QHash<QString, QString> canonicalDriveFolders_;  // mapped folder -> canonical folder
};

// ---- Windows-1252 text --------------------------------------------------------------------
// The 8-bit code page of the data files. Encoding fails for characters the code page lacks.
std::optional<QByteArray> ToAnsi(const QString& text);
QString FromAnsi(const QByteArray& bytes);
bool FitsAnsi(const QString& text);

// ---- path helpers ---------------------------------------------------------------------------
// Folder and name joined as the system does: a backslash between them unless the folder is a
// three-character root such as "a:\" (or otherwise ends in one); an empty folder gives the name.
QString JoinPath(const QString& folder, const QString& name);
// Whether a name can be one DOS file name: not empty, no \ / : * ? " < > | and no control char;
// not "." or "..", and not the name of the attribute sidecar.
bool IsValidFileName(const QString& name);

}  // namespace platform::dosfs
