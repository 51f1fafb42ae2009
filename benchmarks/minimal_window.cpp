// The yardstick for the launcher's start-up: the least a Qt Widgets program does to show a
// window. One empty top-level window; given a width and a height (pixels), of that client
// size, so that its window buffer is as large as the launcher's.
#include <QApplication>
#include <QWidget>

#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    if (argc == 3)
        window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    window.show();
    return app.exec();
}
