// The yardsticks for the launcher's start-up: the least a Qt Widgets program does to show a
// window. One empty top-level window; given a width and a height (pixels), of that client
// size, so that its window buffer is as large as the launcher's. With "text" as well, the
// window holds a text box and a line of text in the launcher's style and font: what showing
// any text costs on top of an empty window.
#include "platform/ui/widgets.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool withText = argc == 4 && std::strcmp(argv[3], "text") == 0;
    if (withText)
        platform::ui::ApplyClassicStyle(app);
    QWidget window;
    if (argc >= 3)
        window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    if (withText) {
        window.setWindowTitle(QStringLiteral("Qt text window"));  // for a compositor to name it
        (new QLineEdit(&window))->setGeometry(8, 8, 137, 25);
        (new QLabel(QStringLiteral("Enter your shortcut or document to begin."), &window))->setGeometry(0, 48, 225, 17);
    }
    window.show();
    return app.exec();
}
