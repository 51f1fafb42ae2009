#pragma once
// Whether a window's pictures are drawn for the screen it is on.

#include <QString>

class QWidget;

namespace testing_support {

// Checks that every picture the window shows is drawn for the window's device pixel ratio:
// at 2, a picture drawn at twice the size, not one that the screen doubles. (A picture file
// the user chose is shown as it is: the window must show the program's own.)
void ExpectSharpPictures(QWidget& window);

// Checks that every picture in the resource folder (":/assets") has its copy drawn at twice
// the size beside it (name@2x.png), and that the program shows each at the ratio it is for.
void ExpectEveryPictureDrawnTwice(const QString& resourceFolder);

}  // namespace testing_support
