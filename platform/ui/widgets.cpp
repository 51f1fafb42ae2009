#include "platform/ui/widgets.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace platform::ui {

void NameWidget(QWidget* widget, const QString& systemName, const QString& accessibleName) {
    widget->setObjectName(systemName);
    widget->setAccessibleName(accessibleName);
}

void MaskInput(QLineEdit* box) {
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
}

void ApplyClassicStyle(QApplication& app) {
    QStyle* style = QStyleFactory::create(QStringLiteral("Windows"));
    if (!style)
        return;
    app.setStyle(style);  // the application owns it from here
    app.setPalette(style->standardPalette());
}

}  // namespace platform::ui
