#pragma once
// The delete prompt (Form6): a protected file shortcut is deleted only after its password
// and a confirmation.

#include "launcher/passwords/password_prompt.h"

namespace launcher {

class DeletePasswordPrompt : public PasswordPrompt {
    Q_OBJECT
public:
    DeletePasswordPrompt(Application& app, const QString& shortcutName, QWidget* parent = nullptr);

protected:
    void OnCorrectPassword(const QString& password) override;
};

}  // namespace launcher
