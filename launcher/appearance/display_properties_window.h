#pragma once
// The Display Properties window (Form5): chooses the launcher window's background, the
// built-in blue-to-white picture, none (plain grey) or a picture file; previews the choice on a
// small drawing of the launcher window; saves it in wallpaper.vlm and applies it at once.
//
// Controls: Option1 "Blue to white", Option3 "Grey, blank", Option2 "Customised picture",
// Label1 "Path:", Text1 (the picture path, filled only by the opening steps and "Browse"),
// Command1 "Browse", Command2 "Save", Command3 "Cancel", Command4 "&Preview", and the four
// preview frames titled "Preview Picture" of which one is shown: BluePreview, CustomPreview,
// GreyPreview, InvalidPreview.

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace launcher {

class LauncherBackground;
class Services;

class DisplayPropertiesWindow : public QDialog {
    Q_OBJECT
public:
    explicit DisplayPropertiesWindow(Services& services, LauncherBackground& background, QWidget* parent = nullptr);

    // The path the file picker last delivered; empty until a file is picked.
    const QString& PickedPicturePath() const { return pickedPicturePath_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The preview frame shown; its first three also name the option chosen.
    enum class PreviewState { Blue, Custom, Grey, Invalid };

    void BuildOptions();
    void BuildPathControls();
    void BuildButtons();
    void BuildPreviews();
    void RunOpeningSteps();

    void EnableAllOptions();
    void PassFocusOnFromPath();
    // The path box takes no focus of its own: the customised option and "Browse" carry its
    // path in their accessible description, so that a screen reader says it.
    void TellPath(const QString& path);
    void Browse();
    void Preview();
    void Save();

    bool CustomPictureValid() const;
    // Shows one frame; "Preview" carries the shown frame's name in its accessible
    // description, and a press of it tells that name, as the picture alone says nothing.
    void ShowPreview(PreviewState state);
    void TellPreview();
    bool ConfirmSave();
    // Writes the value and shows the chosen background (Blue, Grey or Custom) in the launcher.
    void SaveWallpaper(PreviewState choice, const QString& value);

    Services& services_;
    LauncherBackground& background_;
    QString pickedPicturePath_;

    QRadioButton* blueOption_ = nullptr;
    QRadioButton* greyOption_ = nullptr;
    QRadioButton* customOption_ = nullptr;
    QLineEdit* pathBox_ = nullptr;
    QPushButton* browse_ = nullptr;
    QPushButton* previewButton_ = nullptr;
    QGroupBox* bluePreview_ = nullptr;
    QGroupBox* customPreview_ = nullptr;
    QGroupBox* greyPreview_ = nullptr;
    QGroupBox* invalidPreview_ = nullptr;
    QLabel* customPicture_ = nullptr;
    QGroupBox* shownPreview_ = nullptr;
};

}  // namespace launcher
