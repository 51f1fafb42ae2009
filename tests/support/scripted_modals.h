#pragma once
// Modal windows for tests: the script registered for a window's object name runs with the
// window shown; it types and clicks in the real widgets and must close the window. A window
// with no script, or one left open, fails the test.

#include "platform/ui/modals.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class QDialog;

namespace testing_support {

class ScriptedModals : public platform::ui::Modals {
public:
    using Script = std::function<void(QDialog&)>;

    ~ScriptedModals() override;

    // Scripts run in the order registered for each object name; the last one is reused.
    void on(const QString& objectName, Script script);
    // Windows that may open without a script and are simply closed (rejected).
    void allowUnscripted(const QString& objectName);
    // Shows windows application-modal from now on, as on screen, so that the window on top
    // is the active modal window while its script runs.
    void showModally() { modal_ = true; }

    int run(QDialog& dialog) override;

    const QStringList& opened() const { return opened_; }
    int timesOpened(const QString& objectName) const { return opened_.count(objectName); }

private:
    QHash<QString, QList<Script>> scripts_;
    QStringList allowed_;
    QStringList opened_;
    bool modal_ = false;
};

}  // namespace testing_support
