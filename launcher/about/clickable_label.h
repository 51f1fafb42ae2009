#pragma once
// A label that acts like a hyperlink: a click of the left mouse button reports it, and so do
// Return and Space while it has the focus, which Tab gives it. A screen reader is told it is
// a link, named by its text, that can be pressed.

#include <QLabel>

#include <functional>

namespace launcher {

class ClickableLabel : public QLabel {
public:
    ClickableLabel(const QString& text, QWidget* parent, std::function<void()> onClick);

    void activate() { onClick_(); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void()> onClick_;
};

}  // namespace launcher
