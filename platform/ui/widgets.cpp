#include "platform/ui/widgets.h"

#include "platform/ui/secret_text_events.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace platform::ui {

void NameWidget(QWidget* widget, const QString& systemName, const QString& accessibleName) {
    widget->setObjectName(systemName);
    widget->setAccessibleName(accessibleName);
}

void NameWidget(QWidget* widget, const QString& systemName) { widget->setObjectName(systemName); }

void SetUpFixedWindow(QWidget* window, const QString& systemName, const QString& caption, int widthTwips,
                      int heightTwips) {
    NameWidget(window, systemName);
    window->setWindowTitle(caption);
    SetTwipsSize(window, widthTwips, heightTwips);
    window->setFixedSize(window->size());
}

void MaskInput(QLineEdit* box) {
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1; }").arg(int(MaskCharacter)));
}

void ApplyClassicStyle(QApplication& app) {
    // The windows were laid out for the system font of that desktop; where it is missing, a
    // font of about its width keeps every caption inside its control.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    app.setFont(font);
    QStyle* style = QStyleFactory::create(QStringLiteral("Windows"));
    if (!style)
        return;
    app.setStyle(style);  // the application owns it from here
    app.setPalette(style->standardPalette());
}

}  // namespace platform::ui
