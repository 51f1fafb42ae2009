#pragma once
// The maker's contact details shown in the About window. The e-mail and web addresses are
// build configuration (VELMO_CONTACT_EMAIL, VELMO_CONTACT_WEB).

#include <QString>

namespace launcher::contact {

QString EmailAddress();
QString WebAddress();
QString PostalAddress();
QString TelephoneNumber();

}  // namespace launcher::contact
