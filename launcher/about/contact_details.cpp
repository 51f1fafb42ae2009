#include "launcher/about/contact_details.h"

#ifndef VELMO_CONTACT_EMAIL
#define VELMO_CONTACT_EMAIL "support@velmostrell.example"
#endif
#ifndef VELMO_CONTACT_WEB
#define VELMO_CONTACT_WEB "http://www.velmostrell.example/"
#endif

namespace launcher::contact {

QString EmailAddress() { return QStringLiteral(VELMO_CONTACT_EMAIL); }
QString WebAddress() { return QStringLiteral(VELMO_CONTACT_WEB); }
// Fictional values: the address and number ranges are set aside for examples.
QString PostalAddress() { return QStringLiteral("Orvane Software, 1 Example Street, Exampleton EX1 1AA"); }
QString TelephoneNumber() { return QStringLiteral("01632 960000"); }

}  // namespace launcher::contact
