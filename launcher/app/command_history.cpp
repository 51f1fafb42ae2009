/*
 * Steps through the entries only while the box still shows the current one; edited text first
 * brings the current entry back unmoved.
 */
#include "launcher/app/command_history.h"

namespace launcher {

// A B C D E plus F becomes A C D E F, index 4 current; recording A next gives A D E F A, index 0
// current.
void CommandHistory::record(const QString& entry) {
    if (entries_.size() >= Capacity)
        entries_.removeAt(1);
    entries_.append(entry);
    current_ = static_cast<int>(entries_.indexOf(entry));
}

QString CommandHistory::CurrentText() const {
    return current_ >= 0 && current_ < entries_.size() ? entries_.at(current_) : QString();
}

QString CommandHistory::recallPrevious(const QString& boxText) {
    if (current_ > 0 && CurrentText() == boxText)
        --current_;
    return CurrentText();
}

QString CommandHistory::recallNext(const QString& boxText) {
    if (current_ >= 0 && current_ < entries_.size() - 1 && CurrentText() == boxText)
        ++current_;
    return CurrentText();
}

}  // namespace launcher
