#include "tests/support/text_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace testing_support {

namespace {

// The faces the package brings along: fonts-liberation and fonts-lato.
const QStringList ShippedFamilies = {QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif"),
                                     QStringLiteral("Lato")};

// Where a control's text goes: the room it needs and the room it has, in the control's own
// pixels, and the part of the control that the text and its frame take.
struct TextRoom {
    QString text;
    QSize needed;
    QSize had;
    QRect used;
};

int Up(qreal pixels) { return static_cast<int>(std::ceil(pixels - 1e-6)); }

// An underline sits below the baseline; where it reaches lower than the descent it needs a
// line of its own height.
qreal LineHeight(const QFont& font, const QFontMetricsF& metrics) {
    qreal height = metrics.height();
    if (font.underline())
        height = std::max(height, metrics.ascent() + metrics.underlinePos() + metrics.lineWidth());
    return height;
}

int Metric(const QWidget* control, QStyle::PixelMetric metric) {
    QStyleOptionButton option;
    option.initFrom(control);
    return control->style()->pixelMetric(metric, &option, control);
}

TextRoom LabelRoom(const QLabel* label) {
    const QFontMetricsF metrics(label->font(), label);
    QRectF area = label->contentsRect();
    const int margin = label->margin();
    area.adjust(margin, margin, -margin, -margin);
    // A framed label without an indent of its own keeps half an "x" from its frame.
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = QFontMetrics(label->font()).horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        const Qt::Alignment align = label->alignment();
        area.adjust(align & Qt::AlignLeft ? indent : 0, align & Qt::AlignTop ? indent : 0,
                    align & Qt::AlignRight ? -indent : 0, align & Qt::AlignBottom ? -indent : 0);
    }
    int flags = static_cast<int>(label->alignment());
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    if (label->buddy())
        flags |= Qt::TextShowMnemonic;
    const QRectF text = metrics.boundingRect(area, flags, label->text());
    const qreal height = text.height() - metrics.height() + LineHeight(label->font(), metrics);
    const QSize frame = label->size() - area.size().toSize();
    QRect used = text.toAlignedRect();
    used.setHeight(Up(height));
    return {label->text(), QSize(Up(text.width()), Up(height)) + frame, label->size(), used};
}

// A push button's caption sits inside its frame, the style's margin and, for a button that
// Enter presses, the default button's extra frame.
TextRoom PushButtonRoom(const QPushButton* button) {
    const QFontMetricsF metrics(button->font(), button);
    const QSizeF text = metrics.size(Qt::TextShowMnemonic, button->text());
    int frame = 2 * Metric(button, QStyle::PM_DefaultFrameWidth) + Metric(button, QStyle::PM_ButtonMargin);
    if (button->isDefault() || button->autoDefault())
        frame += 2 * Metric(button, QStyle::PM_ButtonDefaultIndicator);
    int iconWidth = 0;
    if (!button->icon().isNull())
        iconWidth = button->iconSize().width() + 4;
    const QSize needed(Up(text.width()) + iconWidth + frame, Up(LineHeight(button->font(), metrics)) + frame);
    return {button->text(), needed, button->size(), button->rect()};
}

// A check box's or option button's caption comes after the check mark and the spacing the
// style keeps beside it. (The focus frame may run over the right edge: the style clips it
// to the control.)
TextRoom IndicatorButtonRoom(const QAbstractButton* button) {
    const bool option = qobject_cast<const QRadioButton*>(button) != nullptr;
    const QFontMetricsF metrics(button->font(), button);
    const QSizeF text = metrics.size(Qt::TextShowMnemonic, button->text());
    const int indicatorWidth = Metric(button, option ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth);
    const int indicatorHeight =
        Metric(button, option ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight);
    const int spacing = Metric(button, option ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing);
    const QSize needed(indicatorWidth + spacing + Up(text.width()),
                       std::max(indicatorHeight, Up(LineHeight(button->font(), metrics))));
    const QRect used(0, (button->height() - needed.height()) / 2, needed.width(), needed.height());
    return {button->text(), needed, button->size(), used};
}

std::optional<TextRoom> RoomOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty())
            return std::nullopt;  // a picture
        return LabelRoom(label);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control))
        return PushButtonRoom(button);
    if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control))
        return IndicatorButtonRoom(qobject_cast<const QAbstractButton*>(control));
    return std::nullopt;
}

std::string Describe(const QWidget& window, const QWidget* control, const TextRoom& room) {
    return (window.objectName() + QLatin1Char('/') + control->objectName() + QStringLiteral(" \"") + room.text +
            QStringLiteral("\""))
        .toStdString();
}

std::string Size(QSize size) { return std::to_string(size.width()) + "x" + std::to_string(size.height()); }

// Where a control draws: a text control its text, any other control all of itself; in its
// parent's coordinates.
QRect DrawnPart(const QWidget* control) {
    const std::optional<TextRoom> room = RoomOf(control);
    return room ? room->used.translated(control->pos()) : control->geometry();
}

// A sibling that holds the whole control is its background, not a control over its text.
bool Covers(const QWidget* sibling, const QWidget* control, const QRect& usedInParent) {
    return sibling != control && !sibling->isWindow() && sibling->isVisibleTo(control->window()) &&
           !sibling->geometry().contains(control->geometry()) &&
           DrawnPart(sibling).intersects(usedInParent.adjusted(-1, -1, 1, 1));
}

// The text stays inside the window and clear of its edge, and no other control draws over it.
void ExpectNothingCovers(const QWidget& window, const QWidget* control, const TextRoom& room) {
    const QWidget* parent = control->parentWidget();
    const QRect used = room.used.translated(control->pos());
    const QRect inWindow(parent->mapTo(&window, used.topLeft()), used.size());
    EXPECT_TRUE(window.rect().adjusted(1, 1, -1, -1).contains(inWindow))
        << Describe(window, control, room) << " meets the window's edge: it takes " << inWindow.x() << ","
        << inWindow.y() << " " << Size(inWindow.size()) << " of " << Size(window.size());
    for (const QObject* object : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(object);
        if (sibling && Covers(sibling, control, used))
            ADD_FAILURE() << Describe(window, control, room) << ", drawn over " << used.left() << ".." << used.right()
                          << " by " << used.top() << ".." << used.bottom() << ", meets "
                          << sibling->objectName().toStdString() << ", drawn over " << DrawnPart(sibling).left()
                          << ".." << DrawnPart(sibling).right() << " by " << DrawnPart(sibling).top() << ".."
                          << DrawnPart(sibling).bottom();
    }
}

}  // namespace

void ExpectTextFits(QWidget& window) {
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() != &window || control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const std::optional<TextRoom> room = RoomOf(control);
        if (!room)
            continue;
        EXPECT_TRUE(room->needed.width() <= room->had.width() && room->needed.height() <= room->had.height())
            << Describe(window, control, *room) << " needs " << Size(room->needed) << " has " << Size(room->had);
        if (control->isVisibleTo(&window))
            ExpectNothingCovers(window, control, *room);
    }
}

void ExpectScaleAndFonts(QWidget& window) {
    bool ok = false;
    double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    if (!ok)
        scale = 1;
    EXPECT_DOUBLE_EQ(scale, window.devicePixelRatioF()) << window.objectName().toStdString();
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!RoomOf(control))
            continue;
        const QString family = QFontInfo(control->font()).family();
        EXPECT_TRUE(ShippedFamilies.contains(family))
            << window.objectName().toStdString() << "/" << control->objectName().toStdString() << " is set in "
            << family.toStdString() << ", which the package does not bring";
    }
}

}  // namespace testing_support
