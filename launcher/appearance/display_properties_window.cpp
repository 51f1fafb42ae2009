/*
 * Builds the window that chooses the launcher's background and runs it from opening to saving. The
 * constructor creates the controls and four preview frames, then reads the stored setting once to
 * mark the option that is current. From then on the radio buttons and the path box hold the
 * choice, and Preview and Save both read it from there. Preview changes only this window; Save
 * writes the setting, changes the shared LauncherBackground and closes the window. An event filter
 * on the options and the path box steers the focus and enables the options again.
 */
#include "launcher/appearance/display_properties_window.h"

#include "launcher/app/launcher_background.h"
#include "launcher/app/services.h"
#include "launcher/pickers/file_picker_window.h"
#include "launcher/pickers/picker_modes.h"
#include "launcher/settings/settings_files.h"
#include "platform/dosfs/dosfs.h"
#include "platform/ui/announcements.h"
#include "platform/ui/buttons.h"
#include "platform/ui/labels.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/pictures.h"
#include "platform/ui/text_boxes.h"
#include "platform/ui/twips.h"
#include "platform/ui/widgets.h"

#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace launcher {

using platform::ui::AddButton;
using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;
using platform::ui::NameWidget;
using platform::ui::SetTwipsGeometry;

namespace {

const QString Title = QStringLiteral("Display Properties");
const QString BlueCaption = QStringLiteral("Blue to white");
const QString GreyCaption = QStringLiteral("Grey, blank");
const QString CustomCaption = QStringLiteral("Customised picture");
// Marks the option that matches the stored setting. It is placed only while the window opens, so
// it does not follow the user's clicks.
const QString CurrentMark = QStringLiteral(" (Current)");

const QString BuiltInPictureResource = QStringLiteral(":/assets/background.png");
const QString DrawingResource = QStringLiteral(":/assets/launcher_preview.png");
const QString PlaceholderResource = QStringLiteral(":/assets/invalid_picture.png");

// Where the drawing and the picture behind it lie in a preview frame.
constexpr QRect DrawingTwips{840, 480, 3000, 1050};

// All four frames get the same place and size, so they cover one another and ShowPreview has to
// leave just one visible.
QGroupBox* AddPreviewFrame(QWidget* parent, const QString& systemName, const QString& accessibleName) {
    auto* frame = new QGroupBox(QStringLiteral("Preview Picture"), parent);
    NameWidget(frame, systemName, accessibleName);
    SetTwipsGeometry(frame, 120, 2520, 4695, 1815);
    return frame;
}

// The label is a child of the frame: it hides with it, and its twips count from the frame's
// corner. The picture is stretched to the label without keeping its proportions. An empty resource
// leaves the label blank, to be filled later.
QLabel* AddPicture(QWidget* frame, const QString& systemName, const QString& accessibleName, QRect twips,
                   const QString& resource) {
    auto* picture = new QLabel(frame);
    NameWidget(picture, systemName, accessibleName);
    picture->setScaledContents(true);
    if (!resource.isEmpty())
        picture->setPixmap(platform::ui::BuiltInPixmap(resource, frame->devicePixelRatioF()));
    SetTwipsGeometry(picture, twips.x(), twips.y(), twips.width(), twips.height());
    return picture;
}

// A screen reader announces an option by its caption, "(Current)" included.
void SetCaption(QRadioButton* option, const QString& caption) {
    // An accessible name set explicitly does not follow the text, so both have to change together.
    option->setText(caption);
    option->setAccessibleName(caption);
}

// The launcher window in small over whatever picture lies behind it.
void AddDrawing(QWidget* frame, const QString& systemName, const QString& accessibleName) {
    AddPicture(frame, systemName, accessibleName, DrawingTwips, DrawingResource);
}

}  // namespace

DisplayPropertiesWindow::DisplayPropertiesWindow(Services& services, LauncherBackground& background, QWidget* parent)
    : QDialog(parent, platform::ui::FixedDialogFlags), services_(services), background_(background) {
    platform::ui::SetUpFixedWindow(this, QStringLiteral("Form5"), Title, 4920, 4410);
    NameWidget(this, QStringLiteral("Form5"));
    // The order matters: BuildButtons uses the options and the path box for its connections and
    // tab order, BuildPreviews ends in ShowPreview, which needs previewButton_, and the opening
    // steps touch all of them.
    BuildOptions();
    BuildPathControls();
    BuildButtons();
    BuildPreviews();
    RunOpeningSteps();
}

void DisplayPropertiesWindow::BuildOptions() {
    // Each row holds a reference to the member pointer, so the loop below fills blueOption_,
    // greyOption_ and customOption_ themselves.
    const struct { QRadioButton*& option; const char* name; const QString& caption; QRect twips; } options[] = {
        {blueOption_, "Option1", BlueCaption, {240, 120, 1935, 255}},
        {greyOption_, "Option3", GreyCaption, {240, 480, 2655, 255}},
        {customOption_, "Option2", CustomCaption, {240, 840, 3135, 375}},
    };
    for (const auto& o : options) {
        // Sharing one parent makes the options exclusive. None is checked here or in the opening
        // steps, so Preview and Save must cope with no choice at all.
        o.option = new QRadioButton(o.caption, this);
        NameWidget(o.option, QString::fromLatin1(o.name), o.caption);
        SetTwipsGeometry(o.option, o.twips.x(), o.twips.y(), o.twips.width(), o.twips.height());
        o.option->installEventFilter(this);
    }
    SetCaption(blueOption_, BlueCaption + CurrentMark);
}

void DisplayPropertiesWindow::BuildPathControls() {
    QLabel* label = platform::ui::AddLabel(this, QStringLiteral("Path:"), QStringLiteral("Label1"), {120, 1320, 615, 375});
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Read-only, and left out of the Tab order: it hands the focus on whenever it gets it.
    pathBox_ = platform::ui::AddTextBox(this, QStringLiteral("Text1"), QStringLiteral("Picture path"), {600, 1200, 3135, 375});
    pathBox_->setReadOnly(true);
    pathBox_->setFocusPolicy(Qt::ClickFocus);
    pathBox_->installEventFilter(this);
}

void DisplayPropertiesWindow::BuildButtons() {
    browse_ = AddButton(this, QStringLiteral("Browse"), QStringLiteral("Command1"), {3840, 1200, 855, 375});
    QPushButton* save = AddButton(this, QStringLiteral("Save"), QStringLiteral("Command2"), {480, 1920, 855, 375});
    QPushButton* cancel = AddButton(this, QStringLiteral("Cancel"), QStringLiteral("Command3"), {1560, 1920, 855, 375});
    QPushButton* preview =
        AddButton(this, QStringLiteral("&Preview"), QStringLiteral("Command4"), {3480, 1920, 855, 375});
    // Named a second time to give an accessible name without the ampersand, which only marks the
    // shortcut letter in the caption.
    NameWidget(preview, QStringLiteral("Command4"), QStringLiteral("Preview"));
    previewButton_ = preview;

    connect(browse_, &QPushButton::clicked, this, [this] { Browse(); });
    connect(save, &QPushButton::clicked, this, [this] { Save(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(preview, &QPushButton::clicked, this, [this] { Preview(); });
    // Connected before the opening steps run, so a path they put in the box reaches the accessible
    // descriptions too.
    connect(pathBox_, &QLineEdit::textChanged, this, [this](const QString& path) { TellPath(path); });

    setTabOrder(blueOption_, greyOption_);
    setTabOrder(greyOption_, customOption_);
    setTabOrder(customOption_, browse_);
    setTabOrder(browse_, save);
    setTabOrder(save, cancel);
    setTabOrder(cancel, preview);
    // The window opens on a button, so that the options the opening steps disable stay so
    // until the user moves to an option.
    cancel->setFocus();
}

void DisplayPropertiesWindow::BuildPreviews() {
    bluePreview_ = AddPreviewFrame(this, QStringLiteral("BluePreview"), QStringLiteral("Preview: blue to white"));
    // The picture comes before the drawing in each frame: later siblings lie on top, and in the
    // other order the picture would cover the drawing.
    AddPicture(bluePreview_, QStringLiteral("BluePicture"), QStringLiteral("Blue to white picture"), DrawingTwips,
               BuiltInPictureResource);
    AddDrawing(bluePreview_, QStringLiteral("BlueDrawing"), QStringLiteral("Launcher window with the blue to white picture"));

    customPreview_ = AddPreviewFrame(this, QStringLiteral("CustomPreview"), QStringLiteral("Preview: customised picture"));
    customPicture_ = AddPicture(customPreview_, QStringLiteral("CustomPicture"), QStringLiteral("Customised picture"),
                                DrawingTwips, QString());
    AddDrawing(customPreview_, QStringLiteral("CustomDrawing"), QStringLiteral("Launcher window with the customised picture"));

    greyPreview_ = AddPreviewFrame(this, QStringLiteral("GreyPreview"), QStringLiteral("Preview: grey, blank"));
    AddDrawing(greyPreview_, QStringLiteral("GreyDrawing"), QStringLiteral("Launcher window with no picture"));

    invalidPreview_ = AddPreviewFrame(this, QStringLiteral("InvalidPreview"), QStringLiteral("Preview: invalid picture"));
    AddPicture(invalidPreview_, QStringLiteral("InvalidPlaceholder"), QStringLiteral("Picture that cannot be shown"),
               {360, 240, 3855, 1395}, PlaceholderResource);
    QLabel* text = platform::ui::AddLabel(invalidPreview_, QStringLiteral("Invalid Picture"), QStringLiteral("InvalidText"),
                                          {1560, 720, 1815, 255});
    QFont font = text->font();
    font.setPointSizeF(9.75);
    text->setFont(font);

    // Also gives shownPreview_ its first value, without which TellPreview would use a null
    // pointer.
    ShowPreview(PreviewState::Blue);
}

// "blue", empty or missing keep the design state; "grey" and a picture path, compared
// exactly, make their own option current and disable the two others.
void DisplayPropertiesWindow::RunOpeningSteps() {
    // ReadWallpaperSetting is given no folder, so the install folder has to be current first.
    EnterInstallDir(services_);
    const QString wallpaper = ReadWallpaperSetting(services_.fs());
    if (wallpaper.isEmpty() || wallpaper == WallpaperBuiltIn)
        return;
    SetCaption(blueOption_, BlueCaption);
    blueOption_->setEnabled(false);
    // Case counts: "grey" is caught here, while "Grey" would go on below as a picture path.
    if (wallpaper == WallpaperNone) {
        SetCaption(greyOption_, GreyCaption + CurrentMark);
        customOption_->setEnabled(false);
        ShowPreview(PreviewState::Grey);
        return;
    }
    SetCaption(customOption_, CustomCaption + CurrentMark);
    greyOption_->setEnabled(false);
    if (const auto picture = platform::ui::LoadPicture(services_.fs(), wallpaper))
        customPicture_->setPixmap(QPixmap::fromImage(*picture));
    // Shown even when the picture could not be loaded; the drawing then stands alone in the frame,
    // and the path still appears in the box.
    ShowPreview(PreviewState::Custom);
    pathBox_->setText(wallpaper);
}

bool DisplayPropertiesWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // Only the path box and the three options have this filter, so anything else is an option.
        // Example: with a picture current, a click in the path box finds grey disabled and moves
        // the focus to the customised option. That focus enables grey, so the next click in the
        // box goes to grey.
        if (watched == pathBox_)
            PassFocusOnFromPath();
        else
            EnableAllOptions();
    }
    return QDialog::eventFilter(watched, event);
}

void DisplayPropertiesWindow::EnableAllOptions() {
    // At opening, a stored "grey" or path leaves only its own option enabled; reaching that one
    // frees the others. Later calls change nothing.
    for (QRadioButton* option : {blueOption_, greyOption_, customOption_})
        option->setEnabled(true);
}

// To the "Grey, blank" option; while a customised picture is current and that option is
// still disabled, to the customised option, to which the path belongs.
void DisplayPropertiesWindow::PassFocusOnFromPath() {
    (greyOption_->isEnabled() ? greyOption_ : customOption_)->setFocus(Qt::OtherFocusReason);
}

void DisplayPropertiesWindow::TellPath(const QString& path) {
    const QString description = path.isEmpty() ? QString() : QStringLiteral("Path: ") + path;
    customOption_->setAccessibleDescription(description);
    browse_->setAccessibleDescription(description);
}

// Choosing a file does not choose the customised option.
void DisplayPropertiesWindow::Browse() {
    // A picker closed without a choice keeps the earlier pick, which is then written to the box
    // again. Before any pick, the box keeps the path from the opening steps.
    if (const auto picked = RunFilePicker(services_, PickerMode::Picture, QStringLiteral("Browse")))
        pickedPicturePath_ = *picked;
    if (!pickedPicturePath_.isEmpty())
        pathBox_->setText(pickedPicturePath_);
}

bool DisplayPropertiesWindow::CustomPictureValid() const {
    // Tests only that the path names an existing file, not that it holds a picture: a text file
    // passes here and fails later in LoadPicture.
    return !pathBox_->text().isEmpty() && services_.fs().isFile(pathBox_->text());
}

void DisplayPropertiesWindow::Preview() {
    if (customOption_->isChecked()) {
        if (!CustomPictureValid()) {
            ShowPreview(PreviewState::Invalid);
            TellPreview();
            return;
        }
        // A file that is no picture leaves the previous one there.
        if (const auto picture = platform::ui::LoadPicture(services_.fs(), pathBox_->text()))
            customPicture_->setPixmap(QPixmap::fromImage(*picture));
        ShowPreview(PreviewState::Custom);
    } else if (blueOption_->isChecked()) {
        ShowPreview(PreviewState::Blue);
    } else if (greyOption_->isChecked()) {
        ShowPreview(PreviewState::Grey);
    }
    // Reached with no option checked as well; the frame then stays and its name is told again.
    TellPreview();
}

void DisplayPropertiesWindow::ShowPreview(PreviewState state) {
    const struct { QGroupBox* frame; PreviewState state; } frames[] = {
        {bluePreview_, PreviewState::Blue},
        {customPreview_, PreviewState::Custom},
        {greyPreview_, PreviewState::Grey},
        {invalidPreview_, PreviewState::Invalid},
    };
    // Every state needs its row above. A state without one would hide all frames and leave
    // shownPreview_ on a hidden frame.
    for (const auto& f : frames) {
        f.frame->setVisible(f.state == state);
        if (f.state == state)
            shownPreview_ = f.frame;
    }
    previewButton_->setAccessibleDescription(shownPreview_->accessibleName());
}

// Also when the same frame stays: the press is answered by what the preview shows.
void DisplayPropertiesWindow::TellPreview() {
    platform::ui::Announce(previewButton_, shownPreview_->accessibleName());
}

void DisplayPropertiesWindow::Save() {
    if (customOption_->isChecked()) {
        // Checked before the question is asked. After this refusal, after a "No", or with no
        // option checked, the window stays open and nothing is written.
        if (!CustomPictureValid()) {
            services_.messageBoxes().show(QStringLiteral("You cannot save an invalid picture as your wallpaper"), Title,
                                     Buttons::Ok, Icon::Critical, this);
            return;
        }
        if (ConfirmSave())
            SaveWallpaper(PreviewState::Custom, pathBox_->text());
    } else if (blueOption_->isChecked()) {
        if (ConfirmSave())
            SaveWallpaper(PreviewState::Blue, WallpaperBuiltIn);
    } else if (greyOption_->isChecked()) {
        if (ConfirmSave())
            SaveWallpaper(PreviewState::Grey, WallpaperNone);
    }
}

bool DisplayPropertiesWindow::ConfirmSave() {
    return services_.messageBoxes().show(QStringLiteral("Are you sure you want to save this picture as your wallpaper?"),
                                    Title, Buttons::YesNo, Icon::None, this) == Answer::Yes;
}

// The launcher's background changes at once, whether or not the setting could be written; a
// failed write is reported, as the choice then lasts only for this run.
void DisplayPropertiesWindow::SaveWallpaper(PreviewState choice, const QString& value) {
    // Entered again because the file picker may have run since the opening steps.
    EnterInstallDir(services_);
    LauncherBackground& background = background_;
    // Removing comes first and is all that Grey needs, hence no branch for it below. A custom file
    // that cannot be loaded also ends with the picture removed, although its path has been
    // written.
    background.removePicture();
    const bool written = WriteWallpaperSetting(services_.fs(), services_.state().InstallDir, value);
    if (choice == PreviewState::Blue) {
        background.showBuiltInPicture();
    } else if (choice == PreviewState::Custom) {
        if (const auto picture = platform::ui::LoadPicture(services_.fs(), value))
            background.showPicture(*picture);
    }
    if (!written)
        services_.messageBoxes().show(
            QStringLiteral("The wallpaper could not be saved. It is used only until Velmo Strell is closed."), Title,
            Buttons::Ok, Icon::Exclamation, this);
    // Closes after a failed write too, once the message has been answered.
    accept();
}

}  // namespace launcher
