#pragma once
// Window geometry in twips, 15 twips to a pixel.

class QWidget;
class QApplication;
class QString;

namespace platform::ui {

constexpr int TwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) { return twips / TwipsPerPixel; }
constexpr int PixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }

// Places a control inside its parent's client area.
void SetTwipsGeometry(QWidget* widget, int left, int top, int width, int height);
// Sets the client size of a window.
void SetTwipsSize(QWidget* window, int width, int height);
// Moves a top-level window's frame to a screen position.
void MoveTwips(QWidget* window, int left, int top);

}  // namespace platform::ui
