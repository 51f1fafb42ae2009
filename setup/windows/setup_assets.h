#pragma once
// The setup program's pictures and icon, built into the program.

#include <QIcon>
#include <QPixmap>

namespace setup {

enum class SetupPictureKind { Background, Logo };

QPixmap SetupPicture(SetupPictureKind kind);
QIcon SetupIcon();

}  // namespace setup
