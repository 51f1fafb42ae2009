#pragma once
// The launcher window's background picture, as the windows that choose it change it.

class QImage;

namespace launcher {

class LauncherBackground {
public:
    virtual ~LauncherBackground() = default;

    // The built-in picture, none (the window's plain grey shows), or a picture.
    virtual void showBuiltInPicture() = 0;
    virtual void removePicture() = 0;
    virtual void showPicture(const QImage& picture) = 0;
};

}  // namespace launcher
