#pragma once
// The delete prompt (Form6): a protected file shortcut is deleted only after its password
// and a confirmation.

#include "launcher/passwords/password_prompt.h"
#include "launcher/passwords/properties_link.h"

namespace launcher {

class OptionsLink;

class DeletePasswordPrompt : public PasswordPrompt {
    Q_OBJECT
public:
    DeletePasswordPrompt(Services& services, PropertiesLink& properties, OptionsLink& lists,
                         const QString& shortcutName, QWidget* parent = nullptr);

protected:
    void OnCorrectPassword(const QString& password) override;

private:
    PropertiesLink& properties_;
    OptionsLink& lists_;
};

}  // namespace launcher
