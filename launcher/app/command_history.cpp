#include "launcher/app/command_history.h"

namespace launcher {

void CommandHistory::record(const QString& entry) {
    if (entries_.size() >= Capacity)
        entries_.removeAt(1);
    entries_.append(entry);
    current_ = static_cast<int>(entries_.indexOf(entry));
}

QString CommandHistory::currentText() const {
    return current_ >= 0 && current_ < entries_.size() ? entries_.at(current_) : QString();
}

QString CommandHistory::recallPrevious(const QString& boxText) {
    if (current_ > 0 && currentText() == boxText)
        --current_;
    return currentText();
}

QString CommandHistory::recallNext(const QString& boxText) {
    if (current_ >= 0 && current_ < entries_.size() - 1 && currentText() == boxText)
        ++current_;
    return currentText();
}

}  // namespace launcher
