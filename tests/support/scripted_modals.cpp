/*
 * Stands in for a modal event loop with a plain call: run() shows the dialog, hands it to the
 * script found under its object name and returns the result the dialog ends with.
 */
#include "tests/support/scripted_modals.h"

#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

namespace testing_support {

ScriptedModals::~ScriptedModals() = default;

void ScriptedModals::on(const QString& objectName, Script script) {
    scripts_[objectName].append(std::move(script));
}

void ScriptedModals::allowUnscripted(const QString& objectName) { allowed_.append(objectName); }

int ScriptedModals::run(QDialog& dialog) {
    const QString name = dialog.objectName();
    opened_.append(name);
    // Clears the result of an earlier run of the same dialog object.
    dialog.setResult(QDialog::Rejected);
    if (modal_)
        dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    QApplication::processEvents();
    auto found = scripts_.find(name);
    if (found == scripts_.end() || found->isEmpty()) {
        if (!allowed_.contains(name))
            ADD_FAILURE() << "unexpected modal window " << name.toStdString();
        dialog.reject();
        return dialog.result();
    }
    // With scripts A and B, the first run takes A and later runs get B. The copy lets a script
    // call on() while it runs.
    Script script = found->size() > 1 ? found->takeFirst() : found->first();
    script(dialog);
    QApplication::processEvents();
    if (dialog.isVisible()) {
        ADD_FAILURE() << "modal window " << name.toStdString() << " left open by its script";
        dialog.reject();
    }
    return dialog.result();
}

}  // namespace testing_support
