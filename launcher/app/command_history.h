#pragma once
// The command box's history: up to five entries, oldest first, and a current entry.

#include <QString>
#include <QStringList>

namespace launcher {

class CommandHistory {
public:
    static constexpr int Capacity = 5;

    // Records an entry: with five entries held the second is dropped (the first stays), the
    // entry goes to the end, and the current entry becomes the first one equal to it.
    void record(const QString& entry);

    // Up: one entry back when the box shows the current entry and it is not the first.
    // Down: one entry on, likewise. Both give the text to show (empty with no history).
    QString recallPrevious(const QString& boxText);
    QString recallNext(const QString& boxText);

    const QStringList& entries() const { return entries_; }
    int current() const { return current_; }  // -1 while the list is empty

private:
    QString CurrentText() const;

    QStringList entries_;
    int current_ = -1;
};

}  // namespace launcher
