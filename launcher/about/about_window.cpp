/*
 * Builds a fixed-size grey dialog in three passes, pictures, texts and buttons, with positions
 * given in twips. The child widgets belong to the window through their Qt parent, so nothing here
 * deletes them. The e-mail label and the web button call back into the window, which hands the
 * matching contact address to the shell it gets from the services object. That object is held by
 * reference and must outlive the window.
 */
#include "launcher/about/about_window.h"

#include "launcher/about/clickable_label.h"
#include "launcher/about/contact_details.h"
#include "launcher/app/services.h"
#include "platform/shell/shell.h"
#include "platform/ui/buttons.h"
#include "platform/ui/labels.h"
#include "platform/ui/pictures.h"
#include "platform/ui/twips.h"
#include "platform/ui/widgets.h"

#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

namespace launcher {

using platform::ui::AddWrappedLabel;
using platform::ui::NameWidget;
using platform::ui::SetTwipsGeometry;

namespace {

// VELMO_VERSION has to be a string literal, because the compiler joins it to the text before it.
const QString ProductTitle = QStringLiteral("Velmo Strell Version " VELMO_VERSION);
const QColor LightGrey(0xC0, 0xC0, 0xC0);

// The first installed family in the list is used; the serif hint guides the choice when none is.
// 9.75 points is 13 pixels at 96 dots per inch (9.75 * 96 / 72).
QFont TitleFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("DejaVu Serif")});
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(9.75);
    return font;
}

QFont EmailFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setUnderline(true);
    return font;
}

}  // namespace

AboutWindow::AboutWindow(Services& services, QWidget* parent)
    : QDialog(parent, platform::ui::FixedDialogFlags),
      services_(services) {
    NameWidget(this, QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("About Velmo Strell"));
    setWindowIcon(QIcon(QStringLiteral(":/assets/logo.ico")));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, LightGrey);
    setPalette(grey);
    setAutoFillBackground(true);
    platform::ui::SetTwipsSize(this, 5355, 5010);
    // Pins the size just set, so it has to follow that call: 5355 by 5010 twips is 357 by 334
    // pixels at 96 dots per inch.
    setFixedSize(size());

    // Qt's tab order follows creation, so the e-mail link comes before Close, and Close before the
    // web button.
    BuildPictures();
    BuildTexts();
    BuildButtons();
}

void AboutWindow::BuildPictures() {
    auto* logo = new QLabel(this);
    NameWidget(logo, QStringLiteral("LogoPicture"), QStringLiteral("Velmo Strell logo"));
    // Stretches the picture to the label's box without keeping its proportions, so the box set
    // below decides the shape.
    logo->setScaledContents(true);
    logo->setPixmap(platform::ui::BuiltInPixmap(QStringLiteral(":/assets/logo.png"), devicePixelRatioF()));
    SetTwipsGeometry(logo, 840, 120, 1575, 1455);

    auto* product = new QLabel(this);
    NameWidget(product, QStringLiteral("ProductPicture"), QStringLiteral("Velmo Strell picture"));
    product->setScaledContents(true);
    product->setPixmap(platform::ui::BuiltInPixmap(QStringLiteral(":/assets/background.png"), devicePixelRatioF()));
    SetTwipsGeometry(product, 3360, 720, 1710, 915);
}

void AboutWindow::BuildTexts() {
    QLabel* title = AddWrappedLabel(this, ProductTitle, QStringLiteral("TitleLabel"), {1200, 1800, 3495, 255});
    title->setFont(TitleFont());
    AddWrappedLabel(this,
                    QStringLiteral("For technical support, opinions, enquiries and additional sales contact "
                                   "Orvane Software at:"),
                    QStringLiteral("ContactLabel"), {120, 2280, 5295, 495});
    AddWrappedLabel(this, QStringLiteral("Address: ") + contact::PostalAddress(), QStringLiteral("AddressLabel"), {120, 2880, 5295, 495});
    AddWrappedLabel(this, QStringLiteral("Telephone Number: ") + contact::TelephoneNumber(),
                    QStringLiteral("TelephoneLabel"), {120, 3240, 4095, 255});
    // The caption ends where the address begins, 120 + 1215 = 1335 twips, so widening it means
    // moving the address too.
    QLabel* emailCaption =
        AddWrappedLabel(this, QStringLiteral("E-mail address: "), QStringLiteral("EmailCaption"), {120, 3600, 1215, 255});

    auto* email = new ClickableLabel(contact::EmailAddress(), this, [this] { WriteEmail(); });
    NameWidget(email, QStringLiteral("EmailLabel"));
    email->setFont(EmailFont());
    // Right of the caption's text and as wide as the address in the fonts we ship with, which
    // are wider than the ones the window was drawn for.
    SetTwipsGeometry(email, 1335, 3600, 2175, 255);
    // A screen reader reads the address with its caption: the caption labels it.
    emailCaption->setBuddy(email);

    AddWrappedLabel(this,
                    QStringLiteral("Visit Orvane Software's web site for new products releases at: ") +
                        contact::WebAddress(),
                    QStringLiteral("WebLabel"), {120, 3960, 4095, 495});
}

void AboutWindow::BuildButtons() {
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    NameWidget(close, QStringLiteral("CloseButton"), QStringLiteral("Close"));
    SetTwipsGeometry(close, 720, 4560, 1095, 375);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* web = new platform::ui::PushButton(QStringLiteral("Visit Orvane Software's Web Site"), this);
    NameWidget(web, QStringLiteral("WebSiteButton"), QStringLiteral("Visit Orvane Software's Web Site"));
    SetTwipsGeometry(web, 2280, 4560, 2655, 375);
    // A push button in a dialog is auto-default and would become the default on taking the focus;
    // with that off, Close keeps the role.
    web->setAutoDefault(false);
    connect(web, &QPushButton::clicked, this, [this] { VisitWebSite(); });

    // Starts the keyboard on Close rather than on the e-mail link, which is earlier in the tab
    // order.
    close->setFocus();
}

// A failed open (no mail program, no browser) is ignored.
void AboutWindow::WriteEmail() {
    services_.shell().shellExecute(this, QStringLiteral("mailto:") + contact::EmailAddress(), QStringLiteral("c:\\"));
}

// The address is passed as it stands, so VELMO_CONTACT_WEB must be a whole URL with its scheme;
// only the e-mail address gets a prefix here.
void AboutWindow::VisitWebSite() {
    services_.shell().shellExecute(this, contact::WebAddress(), QStringLiteral("c:\\"));
}

}  // namespace launcher
