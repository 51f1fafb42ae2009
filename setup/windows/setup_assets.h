#pragma once
// The setup program's pictures and icon, built into the program.

#include <QIcon>
#include <QPixmap>

namespace setup {

enum class SetupPictureKind { Background, Logo };

// The picture as a screen of that device pixel ratio shows it.
QPixmap SetupPicture(SetupPictureKind kind, qreal devicePixelRatio);
QIcon SetupIcon();

}  // namespace setup
