#pragma once
// The documents walk of the Options window: the documents folder's own files (hidden ones
// included), then the files of every folder below it that has no subfolders, each such folder
// once. The same folders are searched when a document is opened.

#include <QString>
#include <QStringList>

namespace platform::dosfs { class DosFs; }

namespace launcher {

struct DocumentListing {
    QStringList names;         // file names, in walk order
    QStringList paths;         // the full path of each, at the same index
    QString lastListedFolder;  // the folder listed last, ending in a backslash
};

// Lets pending window events run once per folder visited. A documents folder that does not
// exist lists nothing.
DocumentListing ListDocuments(const platform::dosfs::DosFs& fs, const QString& docsFolder);

}  // namespace launcher
