/*
 * Creates labels as children of the given parent, names them and converts their place from twips,
 * with a size that comes either from the caller or from the text.
 */
#include "platform/ui/labels.h"

#include "platform/ui/twips.h"
#include "platform/ui/widgets.h"

#include <QLabel>

namespace platform::ui {

QLabel* AddLabel(QWidget* parent, const QString& text, const QString& systemName, QRect twips) {
    auto* label = new QLabel(text, parent);
    NameWidget(label, systemName);
    SetTwipsGeometry(label, twips.x(), twips.y(), twips.width(), twips.height());
    return label;
}

QLabel* AddLabel(QWidget* parent, const QString& text, const QString& systemName, QPoint twips) {
    auto* label = new QLabel(text, parent);
    NameWidget(label, systemName);
    label->move(TwipsToPixels(twips.x()), TwipsToPixels(twips.y()));
    // Measures the text in the label's current font, so the text has to be set before this.
    label->adjustSize();
    return label;
}

QLabel* AddWrappedLabel(QWidget* parent, const QString& text, const QString& systemName, QRect twips) {
    auto* label = new QLabel(text, parent);
    NameWidget(label, systemName);
    label->setWordWrap(true);
    // QLabel centres text vertically by default, which would leave a short text halfway down a
    // tall rectangle.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTwipsGeometry(label, twips.x(), twips.y(), twips.width(), twips.height());
    return label;
}

}  // namespace platform::ui
