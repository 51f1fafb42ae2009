#pragma once
// A label that reports a click of the left mouse button, like a hyperlink.

#include <QLabel>

#include <functional>

namespace launcher {

class ClickableLabel : public QLabel {
public:
    ClickableLabel(const QString& text, QWidget* parent, std::function<void()> onClick);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onClick_;
};

}  // namespace launcher
