#pragma once
// Labels placed in twips. A screen reader announces a label by its visible text, so a label
// gets its system name only.

#include <QPoint>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace platform::ui {

// A label with its text and system name, in its place in twips.
QLabel* AddLabel(QWidget* parent, const QString& text, const QString& systemName, QRect twips);
// A label as large as its text, its top left corner at a point in twips.
QLabel* AddLabel(QWidget* parent, const QString& text, const QString& systemName, QPoint twips);
// A label whose text wraps onto further lines, from the top left of its place in twips.
QLabel* AddWrappedLabel(QWidget* parent, const QString& text, const QString& systemName, QRect twips);

}  // namespace platform::ui
