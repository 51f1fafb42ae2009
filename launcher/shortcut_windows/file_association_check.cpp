/*
 * Decides whether a shortcut's target may be saved, judging by its file extension. A known
 * extension passes at once; otherwise the user is asked, with the extension highlighted in the
 * path box, and OK opens the picker before the target is accepted.
 */
#include "launcher/shortcut_windows/file_association_check.h"

#include "launcher/app/services.h"
#include "launcher/stores/file_association.h"
#include "platform/ui/message_boxes.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace launcher {

namespace {

QString associationQuestion(const QString& extension) {
    return QStringLiteral("There is no program associated with ") + extension +
           QStringLiteral(" files, do you want to associate ") + extension +
           QStringLiteral(" files with a program?");
}

}  // namespace

AssociationVerdict CheckAssociation(Services& services, QLineEdit& pathBox, const std::function<void()>& openPicker) {
    pathBox.setText(pathBox.text().trimmed());
    // The box completes a text change in a posted event, which would drop a selection made
    // before it has run (the question's own event loop runs it).
    QCoreApplication::sendPostedEvents(&pathBox);
    const AssociationLookup lookup = LookUpAssociation(InstallFolderOf(services), pathBox.text());
    if (lookup.known)
        return AssociationVerdict::Accepted;

    const qsizetype length = lookup.extension.size();
    // The selection covers the end of the text: for "c:\docs\a.txt", 13 characters with the
    // 4-character extension ".txt", it starts at 9. The earlier trim keeps trailing blanks from
    // shifting it.
    pathBox.setSelection(static_cast<int>(pathBox.text().size() - length), static_cast<int>(length));
    const platform::ui::Answer answer =
        services.messageBoxes().show(associationQuestion(lookup.extension), QStringLiteral("File Association"),
                                platform::ui::Buttons::OkCancel, platform::ui::Icon::None, pathBox.window());
    // Done before the answer is looked at, so the highlight goes on either path.
    pathBox.deselect();
    // Any answer but OK refuses.
    if (answer != platform::ui::Answer::Ok)
        return AssociationVerdict::Refused;
    openPicker();
    return AssociationVerdict::Accepted;
}

}  // namespace launcher
