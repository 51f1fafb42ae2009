#pragma once
// The unlock prompt (Form3): the right password unlocks the open properties window.

#include "launcher/passwords/password_prompt.h"
#include "launcher/passwords/properties_link.h"

namespace launcher {

class UnlockPasswordPrompt : public PasswordPrompt {
    Q_OBJECT
public:
    UnlockPasswordPrompt(Services& services, PropertiesLink& properties, const QString& shortcutName,
                         QWidget* parent = nullptr);

protected:
    void OnCorrectPassword(const QString& password) override;

private:
    PropertiesLink& properties_;
};

}  // namespace launcher
