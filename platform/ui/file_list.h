#pragma once
// The file list control: the files of one folder that match a pattern, alphabetical. Several
// patterns may be joined by ";" and match without regard to case; hidden files are listed only
// when asked for, system files never.

#include <QListWidget>
#include <QString>

namespace platform::dosfs { class DosFs; }

namespace platform::ui {

class FolderList;

class FileList : public QListWidget {
    Q_OBJECT
public:
    // Starts at the current folder of the file system's current drive, pattern "*.*".
    explicit FileList(const dosfs::DosFs& fs, QWidget* parent = nullptr);

    QString path() const { return path_; }
    void setPath(const QString& folder);
    QString pattern() const { return pattern_; }
    void setPattern(const QString& patterns);
    bool showsHidden() const { return showHidden_; }
    void setShowHidden(bool show);
    // Reads the folder again.
    void refresh();

    // The highlighted file's name; empty when none is.
    QString fileName() const;
    // The listed names, in order.
    QStringList fileNames() const;

    // Shows the folder list's folder from now on.
    void follow(FolderList& folders);

signals:
    // A file was double-clicked (or Enter pressed on it).
    void fileDoubleClicked(const QString& name);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    const dosfs::DosFs& fs_;
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
    bool showHidden_ = false;
};

}  // namespace platform::ui
