#include "platform/ui/widgets.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace platform::ui {

void NameWidget(QWidget* widget, const QString& systemName, const QString& accessibleName) {
    widget->setObjectName(systemName);
    widget->setAccessibleName(accessibleName);
}

void ApplyClassicStyle(QApplication& app) {
    QStyle* style = QStyleFactory::create(QStringLiteral("Windows"));
    if (!style)
        return;
    app.setStyle(style);  // the application owns it from here
    app.setPalette(style->standardPalette());
}

}  // namespace platform::ui
