// The Display Properties window (Form5), opened with the "display" command as the user does.
#include "launcher/pickers/file_picker_window.h"
#include "launcher/window/command_box.h"
#include "launcher/window/launcher_window.h"
#include "tests/support/full_disk.h"
#include "tests/support/launcher_fixture.h"
#include "tests/support/widget_actions.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;
using testing_support::Click;
using testing_support::Control;

const QString WallpaperVlm = QStringLiteral("c:\\velmos\\wallpaper.vlm");
const QString Title = QStringLiteral("Display Properties");
const QString SaveQuestion = QStringLiteral("Are you sure you want to save this picture as your wallpaper?");
const QString InvalidMessage = QStringLiteral("You cannot save an invalid picture as your wallpaper");
const QString NotSavedMessage =
    QStringLiteral("The wallpaper could not be saved. It is used only until Velmo Strell is closed.");

const char* const Previews[] = {"BluePreview", "CustomPreview", "GreyPreview", "InvalidPreview"};

QRadioButton* Option(QDialog& w, const char* name) { return Control<QRadioButton>(w, name); }
QLineEdit* PathBox(QDialog& w) { return Control<QLineEdit>(w, "Text1"); }

// Clicks an option on its round box, where a click always lands.
void Choose(QDialog& w, const char* option) {
    QRadioButton* button = Option(w, option);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
    QApplication::processEvents();
}

// The one preview frame shown.
QString ShownPreview(QDialog& w) {
    QStringList shown;
    for (const char* name : Previews)
        if (Control<QGroupBox>(w, name)->isVisible())
            shown << QString::fromLatin1(name);
    EXPECT_EQ(1, shown.size()) << shown.join(QLatin1Char(' ')).toStdString();
    return shown.value(0);
}

QImage CustomPicture(QDialog& w) { return Control<QLabel>(w, "CustomPicture")->pixmap().toImage(); }

QByteArray Bmp(QColor colour, QSize size = QSize(8, 8)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// A 2 by 1 true-colour PCX file: a red pixel and a blue one.
QByteArray Pcx() {
    QByteArray bytes(128, '\0');
    const char header[] = {0x0A, 5, 1, 8, 0, 0, 0, 0, 1, 0, 0, 0};
    bytes.replace(0, qsizetype(sizeof header), QByteArray(header, sizeof header));
    bytes[65] = 3;  // planes
    bytes[66] = 2;  // bytes per line
    return bytes + QByteArray("\xC1\xFF\xC4\x00\xC1\xFF", 6);
}

QRgb Colour(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000u; }

class DisplayPropertiesTest : public testing_support::LauncherFixture {
protected:
    void SetUp() override {
        PrepareInstallDir();
        prefix_.put(QStringLiteral("c:\\pics\\red.bmp"), Bmp(Qt::red));
        prefix_.put(QStringLiteral("c:\\pics\\green.bmp"), Bmp(Qt::green, QSize(4, 4)));
        prefix_.put(QStringLiteral("c:\\pics\\notes.txt"), "not a picture\r\n");
        prefix_.put(QStringLiteral("c:\\pics\\two.pcx"), Pcx());
        modals_.on(QStringLiteral("Form5"), [this](QDialog& w) {
            w.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
            script_(w);
        });
        modals_.on(QStringLiteral("Form16"), [this](QDialog& picker) { pickerScript_(picker); });
    }

    void Start(const char* wallpaper = nullptr) {
        if (wallpaper)
            prefix_.put(WallpaperVlm, wallpaper);
        StartLauncher();
    }

    // Opens the window with the "display" command and runs the script in it.
    void OpenDisplay(testing_support::ScriptedModals::Script script) {
        const int before = modals_.timesOpened(QStringLiteral("Form5"));
        script_ = std::move(script);
        TypeAndEnter(QStringLiteral("display"));
        EXPECT_EQ(before + 1, modals_.timesOpened(QStringLiteral("Form5")));
        EXPECT_TRUE(box().text().isEmpty());
    }

    // "Browse" in the window: the picker opens and "Open" delivers the path typed there, or
    // it is cancelled when the path is null.
    void Browse(QDialog& w, const QString& path) {
        pickerScript_ = [path](QDialog& picker) {
            if (path.isNull()) {
                Click(picker, "Command2");
                return;
            }
            QLineEdit* field = Control<QLineEdit>(picker, "Text1");
            field->clear();
            QTest::keyClicks(field, path);
            Click(picker, "Command1");
        };
        Click(w, "Command1");
    }

    QLabel* background() { return window().findChild<QLabel*>(QStringLiteral("BackgroundPicture")); }
    QImage BackgroundImage() { return background()->pixmap().toImage(); }
    static QImage BuiltIn() { return QImage(QStringLiteral(":/assets/background.png")); }

    testing_support::ScriptedModals::Script script_;
    std::function<void(QDialog&)> pickerScript_;
};

TEST_F(DisplayPropertiesTest, LooksAsDesigned) {
    Start();
    OpenDisplay([](QDialog& w) {
        EXPECT_EQ(QStringLiteral("Display Properties"), w.windowTitle());
        EXPECT_EQ(QSize(328, 294), w.size());  // 4920 by 4410 twips
        EXPECT_EQ(w.minimumSize(), w.maximumSize());
        EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(w.windowFlags().testFlag(Qt::Dialog));  // no task bar entry of its own

        const struct { const char* name; const char* caption; QRect twips; } controls[] = {
            {"Option1", "Blue to white (Current)", {240, 120, 1935, 255}},
            {"Option3", "Grey, blank", {240, 480, 2655, 255}},
            {"Option2", "Customised picture", {240, 840, 3135, 375}},
            {"Label1", "Path:", {120, 1320, 615, 375}},
            {"Text1", "", {600, 1200, 3135, 375}},
            {"Command1", "Browse", {3840, 1200, 855, 375}},
            {"Command2", "Save", {480, 1920, 855, 375}},
            {"Command3", "Cancel", {1560, 1920, 855, 375}},
            {"Command4", "&Preview", {3480, 1920, 855, 375}},
            {"BluePreview", "Preview Picture", {120, 2520, 4695, 1815}},
            {"CustomPreview", "Preview Picture", {120, 2520, 4695, 1815}},
            {"GreyPreview", "Preview Picture", {120, 2520, 4695, 1815}},
            {"InvalidPreview", "Preview Picture", {120, 2520, 4695, 1815}},
            {"BluePicture", nullptr, {840, 480, 3000, 1050}},
            {"BlueDrawing", nullptr, {840, 480, 3000, 1050}},
            {"CustomPicture", nullptr, {840, 480, 3000, 1050}},
            {"CustomDrawing", nullptr, {840, 480, 3000, 1050}},
            {"GreyDrawing", nullptr, {840, 480, 3000, 1050}},
            {"InvalidPlaceholder", nullptr, {360, 240, 3855, 1395}},
            {"InvalidText", "Invalid Picture", {1560, 720, 1815, 255}},
        };
        for (const auto& c : controls) {
            SCOPED_TRACE(c.name);
            auto* control = Control<QWidget>(w, c.name);
            if (!control)
                continue;
            const QRect t = c.twips;
            EXPECT_EQ(QRect(t.x() / 15, t.y() / 15, t.width() / 15, t.height() / 15), control->geometry());
            QString caption;
            if (auto* button = qobject_cast<QAbstractButton*>(control))
                caption = button->text();
            else if (auto* label = qobject_cast<QLabel*>(control))
                caption = label->text();
            else if (auto* frame = qobject_cast<QGroupBox*>(control))
                caption = frame->title();
            else if (auto* box = qobject_cast<QLineEdit*>(control))
                caption = box->text();
            if (c.caption) {
                EXPECT_EQ(QString::fromLatin1(c.caption), caption);
            } else if (control->objectName() != QLatin1String("CustomPicture")) {
                EXPECT_FALSE(qobject_cast<QLabel*>(control)->pixmap().isNull());
            }
        }
        EXPECT_EQ(9.75, Control<QLabel>(w, "InvalidText")->font().pointSizeF());
        // The drawing lets the picture behind it show through its background area only.
        const QImage drawing = Control<QLabel>(w, "BlueDrawing")->pixmap().toImage();
        EXPECT_EQ(0, qAlpha(drawing.pixel(100, 45)));
        EXPECT_EQ(255, qAlpha(drawing.pixel(50, 30)));  // the command box
        EXPECT_EQ(255, qAlpha(drawing.pixel(100, 60)));  // the status line
        Click(w, "Command3");
    });
}

// wallpaper.vlm decides the captions, the options left enabled, the path and the preview;
// "blue" and "grey" are compared exactly, any other value is a picture path.
TEST_F(DisplayPropertiesTest, OpensInTheStateTheSettingNames) {
    const struct {
        const char* wallpaper;
        const char* captions[3];  // Option1, Option3, Option2
        bool enabled[3];
        const char* path;
        const char* preview;
    } cases[] = {
        {nullptr, {"Blue to white (Current)", "Grey, blank", "Customised picture"}, {true, true, true}, "", "BluePreview"},
        {"blue\r\n", {"Blue to white (Current)", "Grey, blank", "Customised picture"}, {true, true, true}, "", "BluePreview"},
        {"\r\n", {"Blue to white (Current)", "Grey, blank", "Customised picture"}, {true, true, true}, "", "BluePreview"},
        {"grey\r\n", {"Blue to white", "Grey, blank (Current)", "Customised picture"}, {false, true, false}, "", "GreyPreview"},
        {"c:\\pics\\red.bmp\r\n", {"Blue to white", "Grey, blank", "Customised picture (Current)"}, {false, false, true},
         "c:\\pics\\red.bmp", "CustomPreview"},
        {"Grey\r\n", {"Blue to white", "Grey, blank", "Customised picture (Current)"}, {false, false, true}, "Grey",
         "CustomPreview"},
        {"Blue\r\n", {"Blue to white", "Grey, blank", "Customised picture (Current)"}, {false, false, true}, "Blue",
         "CustomPreview"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wallpaper ? c.wallpaper : "no wallpaper.vlm");
        if (c.wallpaper)
            prefix_.put(WallpaperVlm, c.wallpaper);
        else
            prefix_.fs().removeFile(WallpaperVlm);
        if (!app_->launcherWindow())
            StartLauncher();
        OpenDisplay([&](QDialog& w) {
            const char* names[] = {"Option1", "Option3", "Option2"};
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(c.captions[i], Option(w, names[i])->text().toStdString()) << names[i];
                EXPECT_EQ(c.captions[i], Option(w, names[i])->accessibleName().toStdString()) << names[i];
                EXPECT_EQ(c.enabled[i], Option(w, names[i])->isEnabled()) << names[i];
                EXPECT_FALSE(Option(w, names[i])->isChecked()) << names[i];
            }
            EXPECT_EQ(c.path, PathBox(w)->text().toStdString());
            EXPECT_EQ(c.preview, ShownPreview(w).toStdString());
            EXPECT_TRUE(Control<QPushButton>(w, "Command3")->hasFocus());
            Click(w, "Command3");
        });
    }
}

TEST_F(DisplayPropertiesTest, PreviewShowsTheSettingsPictureAndPcxFiles) {
    for (const char* file : {"red.bmp", "two.pcx"}) {
        SCOPED_TRACE(file);
        prefix_.put(WallpaperVlm, QByteArray("c:\\pics\\") + file + "\r\n");
        if (!app_->launcherWindow())
            Start();
        OpenDisplay([&](QDialog& w) {
            EXPECT_EQ(QStringLiteral("CustomPreview"), ShownPreview(w));
            const QImage picture = CustomPicture(w);
            if (QByteArray(file) == "two.pcx") {
                ASSERT_EQ(QSize(2, 1), picture.size());
                EXPECT_EQ(qRgb(255, 0, 0), Colour(picture, 0, 0));
                EXPECT_EQ(qRgb(0, 0, 255), Colour(picture, 1, 0));
            } else {
                ASSERT_EQ(QSize(8, 8), picture.size());
                EXPECT_EQ(qRgb(255, 0, 0), Colour(picture, 3, 3));
            }
            Click(w, "Command3");
        });
    }
    // A setting that names no loadable picture leaves the background area empty.
    prefix_.put(WallpaperVlm, "c:\\pics\\notes.txt\r\n");
    OpenDisplay([](QDialog& w) {
        EXPECT_EQ(QStringLiteral("CustomPreview"), ShownPreview(w));
        EXPECT_TRUE(CustomPicture(w).isNull());
        Click(w, "Command3");
    });
}

// The options the opening steps disabled come back as soon as an option gets the focus; the
// path box hands the focus on to "Grey, blank", or to the customised option while that one
// is the only one enabled.
TEST_F(DisplayPropertiesTest, OptionsComeBackWithTheFocusAndThePathBoxPassesItOn) {
    const struct { const char* wallpaper; const char* focusedFromPath; } cases[] = {
        {"grey\r\n", "Option3"},
        {"c:\\pics\\red.bmp\r\n", "Option2"},
        {"blue\r\n", "Option3"},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wallpaper);
        prefix_.put(WallpaperVlm, c.wallpaper);
        // By the mouse on the path box.
        OpenDisplay([&](QDialog& w) {
            QTest::mouseClick(PathBox(w), Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_EQ(Control<QWidget>(w, c.focusedFromPath), QApplication::focusWidget());
            for (const char* option : {"Option1", "Option2", "Option3"})
                EXPECT_TRUE(Option(w, option)->isEnabled()) << option;
            Click(w, "Command3");
        });
        // By the keyboard from the last button: Tab reaches an option, and the path box is
        // never a stop on the way round, forwards or backwards.
        OpenDisplay([&](QDialog& w) {
            QWidget* preview = Control<QWidget>(w, "Command4");
            preview->setFocus();
            QTest::keyClick(preview, Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_TRUE(qobject_cast<QRadioButton*>(QApplication::focusWidget()));
            for (const char* option : {"Option1", "Option2", "Option3"})
                EXPECT_TRUE(Option(w, option)->isEnabled()) << option;
            QStringList stops;
            for (int i = 0; i < 8; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                stops << QApplication::focusWidget()->objectName();
            }
            EXPECT_FALSE(stops.contains(QStringLiteral("Text1"))) << stops.join(' ').toStdString();
            EXPECT_TRUE(stops.contains(QStringLiteral("Command1"))) << stops.join(' ').toStdString();
            // and backwards from the options, past them to the buttons
            Control<QWidget>(w, "Option2")->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            EXPECT_EQ(Control<QWidget>(w, "Command4"), QApplication::focusWidget());
            Click(w, "Command3");
        });
    }
}

// The path box is no Tab stop, so the customised option and "Browse", which are, tell its
// path to a screen reader in their description: the one read at opening, then the one picked.
TEST_F(DisplayPropertiesTest, TheCustomisedOptionAndBrowseTellThePath) {
    const auto described = [](QDialog& w, const char* name) {
        return QAccessible::queryAccessibleInterface(Control<QWidget>(w, name))->text(QAccessible::Description);
    };
    const struct { const char* wallpaper; QString picked; QString told; } cases[] = {
        {"c:\\pics\\red.bmp\r\n", QString(), QStringLiteral("Path: c:\\pics\\red.bmp")},
        {"c:\\pics\\red.bmp\r\n", QStringLiteral("c:\\pics\\green.bmp"), QStringLiteral("Path: c:\\pics\\green.bmp")},
        {"grey\r\n", QString(), QString()},
        {"grey\r\n", QStringLiteral("c:\\pics\\two.pcx"), QStringLiteral("Path: c:\\pics\\two.pcx")},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wallpaper + (" " + c.picked.toStdString()));
        prefix_.put(WallpaperVlm, c.wallpaper);
        OpenDisplay([&](QDialog& w) {
            if (!c.picked.isNull())
                Browse(w, c.picked);
            EXPECT_EQ(c.told, described(w, "Option2"));
            EXPECT_EQ(c.told, described(w, "Command1"));
            EXPECT_TRUE(described(w, "Option1").isEmpty());
            EXPECT_TRUE(described(w, "Option3").isEmpty());
            Click(w, "Command3");
        });
    }
}

// "&Preview" shows the state of the chosen option; an empty or missing path is the invalid
// state; a file that is no picture leaves the previous picture.
TEST_F(DisplayPropertiesTest, PreviewShowsTheChosenOption) {
    Start();
    OpenDisplay([this](QDialog& w) {
        Click(w, "Command4");  // no option chosen yet: nothing changes
        EXPECT_EQ(QStringLiteral("BluePreview"), ShownPreview(w));

        const struct { const char* option; QString picked; const char* preview; QRgb colour; } steps[] = {
            {"Option3", QString(), "GreyPreview", 0},
            {"Option2", QString(), "InvalidPreview", 0},
            {"Option1", QString(), "BluePreview", 0},
            {"Option2", QStringLiteral("c:\\pics\\gone.bmp"), "InvalidPreview", 0},
            {"Option2", QStringLiteral("c:\\pics\\red.bmp"), "CustomPreview", qRgb(255, 0, 0)},
            {"Option2", QStringLiteral("c:\\pics\\notes.txt"), "CustomPreview", qRgb(255, 0, 0)},
            {"Option2", QStringLiteral("c:\\pics\\green.bmp"), "CustomPreview", qRgb(0, 255, 0)},
            {"Option2", QStringLiteral("c:\\pics\\two.pcx"), "CustomPreview", qRgb(255, 0, 0)},
            {"Option3", QString(), "GreyPreview", 0},
        };
        for (const auto& s : steps) {
            SCOPED_TRACE(s.option + (" " + s.picked.toStdString()));
            if (!s.picked.isNull())
                Browse(w, s.picked);
            Choose(w, s.option);
            EXPECT_TRUE(Option(w, s.option)->isChecked());
            Click(w, "Command4");
            EXPECT_EQ(s.preview, ShownPreview(w).toStdString());
            // A screen reader on "Preview" hears what the preview shows.
            EXPECT_EQ(Control<QGroupBox>(w, s.preview)->accessibleName(),
                      Control<QPushButton>(w, "Command4")->accessibleDescription());
            if (s.colour) {
                EXPECT_EQ(s.colour, Colour(CustomPicture(w), 0, 0));
            }
        }
        Click(w, "Command3");
    });
    EXPECT_TRUE(prefix_.bytes(WallpaperVlm).isNull());
}

// Save of each option, after the question: wallpaper.vlm holds the choice and the launcher
// window shows it at once.
TEST_F(DisplayPropertiesTest, SaveWritesTheChoiceAndChangesTheLauncherAtOnce) {
    const struct {
        const char* start;  // wallpaper.vlm before
        const char* option;
        QString picked;
        QByteArray written;
        const char* background;  // "built-in", "none", "red", "pcx"
    } cases[] = {
        {"grey\r\n", "Option1", QString(), "blue\r\n", "built-in"},
        {"blue\r\n", "Option3", QString(), "grey\r\n", "none"},
        {"grey\r\n", "Option2", QStringLiteral("c:\\pics\\red.bmp"), "c:\\pics\\red.bmp\r\n", "red"},
        {"blue\r\n", "Option2", QStringLiteral("c:\\pics\\two.pcx"), "c:\\pics\\two.pcx\r\n", "pcx"},
        {"blue\r\n", "Option2", QStringLiteral("c:\\pics\\notes.txt"), "c:\\pics\\notes.txt\r\n", "none"},
        // A file picked while another option is chosen is not saved.
        {"grey\r\n", "Option1", QStringLiteral("c:\\pics\\red.bmp"), "blue\r\n", "built-in"},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.picked.toStdString());
        prefix_.put(WallpaperVlm, c.start);
        window().showPicture(QImage(QStringLiteral(":/assets/logo.png")));  // none of the outcomes
        boxes_.expect(SaveQuestion, Title, Buttons::YesNo, Icon::None, Answer::Yes);
        QImage backgroundWhenClosed;
        OpenDisplay([&](QDialog& w) {
            Choose(w, "Option3");  // brings back the options the opening disabled
            Choose(w, c.option);
            if (!c.picked.isNull())
                Browse(w, c.picked);
            Click(w, "Command2");
            EXPECT_FALSE(w.isVisible());
            backgroundWhenClosed = BackgroundImage();
        });
        boxes_.verifyAllShown();
        EXPECT_EQ(c.written, prefix_.bytes(WallpaperVlm));
        const std::string background = c.background;
        if (background == "built-in") {
            EXPECT_EQ(BuiltIn().convertToFormat(QImage::Format_ARGB32),
                      backgroundWhenClosed.convertToFormat(QImage::Format_ARGB32));
        } else if (background == "none") {
            EXPECT_TRUE(backgroundWhenClosed.isNull());
            EXPECT_FALSE(window().hasPicture());
        } else if (background == "red") {
            EXPECT_EQ(QSize(8, 8), backgroundWhenClosed.size());
            EXPECT_EQ(qRgb(255, 0, 0), Colour(backgroundWhenClosed, 0, 0));
        } else {
            ASSERT_EQ(QSize(2, 1), backgroundWhenClosed.size());
            EXPECT_EQ(qRgb(0, 0, 255), Colour(backgroundWhenClosed, 1, 0));
        }
    }
}

// Refused or declined saves write nothing and keep the window open with its choice; Cancel and
// the close box leave everything as it was.
TEST_F(DisplayPropertiesTest, NothingIsSavedUnlessConfirmed) {
    Start("grey\r\n");
    boxes_.expect(InvalidMessage, Title, Buttons::Ok, Icon::Critical);
    boxes_.expect(InvalidMessage, Title, Buttons::Ok, Icon::Critical);
    boxes_.expect(SaveQuestion, Title, Buttons::YesNo, Icon::None, Answer::No);
    OpenDisplay([this](QDialog& w) {
        Click(w, "Command2");  // no option chosen: nothing happens
        Choose(w, "Option3");
        Choose(w, "Option2");
        Click(w, "Command2");  // empty path
        Browse(w, QStringLiteral("c:\\pics\\gone.bmp"));
        Click(w, "Command2");  // missing file
        EXPECT_TRUE(w.isVisible());
        Choose(w, "Option1");
        Click(w, "Command2");  // No to the question
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(Option(w, "Option1")->isChecked());
        Click(w, "Command3");
    });
    boxes_.verifyAllShown();
    EXPECT_EQ(QByteArray("grey\r\n"), prefix_.bytes(WallpaperVlm));
    EXPECT_FALSE(window().hasPicture());

    OpenDisplay([](QDialog& w) {
        Choose(w, "Option3");
        Choose(w, "Option1");
        w.close();
    });
    EXPECT_EQ(QByteArray("grey\r\n"), prefix_.bytes(WallpaperVlm));
    EXPECT_FALSE(window().hasPicture());
}

// "Browse" opens the picker in its picture mode with the caption "Browse"; a cancelled picker
// leaves the last pick in the box.
TEST_F(DisplayPropertiesTest, BrowseFillsThePathBoxWithThePick) {
    Start();
    OpenDisplay([this](QDialog& w) {
        launcher::PickerMode mode = launcher::PickerMode::None;
        QString caption;
        pickerScript_ = [&](QDialog& picker) {
            mode = dynamic_cast<launcher::FilePickerWindow&>(picker).pickerMode();
            caption = picker.windowTitle();
            Click(picker, "Command2");
        };
        Click(w, "Command1");
        EXPECT_EQ(launcher::PickerMode::Picture, mode);
        EXPECT_EQ(QStringLiteral("Browse"), caption);
        EXPECT_TRUE(PathBox(w)->text().isEmpty());

        Browse(w, QStringLiteral("c:\\pics\\red.bmp"));
        EXPECT_EQ(QStringLiteral("c:\\pics\\red.bmp"), PathBox(w)->text());
        Browse(w, QString());  // cancelled
        EXPECT_EQ(QStringLiteral("c:\\pics\\red.bmp"), PathBox(w)->text());
        Browse(w, QStringLiteral(""));  // nothing typed
        EXPECT_EQ(QStringLiteral("c:\\pics\\red.bmp"), PathBox(w)->text());
        EXPECT_FALSE(Option(w, "Option2")->isChecked());
        Click(w, "Command3");
    });
    EXPECT_EQ(4, modals_.timesOpened(QStringLiteral("Form16")));
}

// A path with a comma is stored in the quoted form, so the window and the next start read it
// back whole.
TEST_F(DisplayPropertiesTest, APicturePathWithACommaReadsBackWhole) {
    const QString path = QStringLiteral("c:\\pics\\red, old.bmp");
    prefix_.put(path, Bmp(Qt::red));
    Start();
    boxes_.expect(SaveQuestion, Title, Buttons::YesNo, Icon::None, Answer::Yes);
    OpenDisplay([&](QDialog& w) {
        Choose(w, "Option2");
        Browse(w, path);
        Click(w, "Command2");
    });
    EXPECT_EQ(QByteArray("\"c:\\pics\\red, old.bmp\"\r\n"), prefix_.bytes(WallpaperVlm));
    OpenDisplay([&](QDialog& w) {
        EXPECT_EQ(path, PathBox(w)->text());
        EXPECT_EQ(QStringLiteral("Customised picture (Current)"), Option(w, "Option2")->text());
        EXPECT_EQ(QSize(8, 8), CustomPicture(w).size());
        Click(w, "Command3");
    });

    launcher::LauncherApplication restarted({prefix_.fs(), shell_, boxes_, modals_});
    restarted.setEndProgram([] {});
    restarted.start(QStringLiteral("c:\\velmos"));
    const QImage background =
        restarted.window().findChild<QLabel*>(QStringLiteral("BackgroundPicture"))->pixmap().toImage();
    EXPECT_EQ(QSize(8, 8), background.size());
}

// A wallpaper.vlm that cannot be written is reported; the launcher shows the choice all the same
// and the old setting stays.
TEST_F(DisplayPropertiesTest, AFailedWriteIsReported) {
    prefix_.makeFolders(WallpaperVlm);  // a folder in the file's place
    Start();
    boxes_.expect(SaveQuestion, Title, Buttons::YesNo, Icon::None, Answer::Yes);
    boxes_.expect(NotSavedMessage, Title, Buttons::Ok, Icon::Exclamation);
    OpenDisplay([](QDialog& w) {
        Choose(w, "Option3");
        Click(w, "Command2");
        EXPECT_FALSE(w.isVisible());
    });
    boxes_.verifyAllShown();
    EXPECT_FALSE(window().hasPicture());
    EXPECT_TRUE(prefix_.fs().isFolder(WallpaperVlm));
}

// On a full disk the old wallpaper.vlm stays byte for byte.
TEST_F(DisplayPropertiesTest, AFullDiskIsReportedAndTheOldSettingStays) {
    Start("blue\r\n");
    const QStringList before = testing_support::FolderState(prefix_.fs(), QStringLiteral("c:\\velmos"));
    boxes_.expect(SaveQuestion, Title, Buttons::YesNo, Icon::None, Answer::Yes);
    boxes_.expect(NotSavedMessage, Title, Buttons::Ok, Icon::Exclamation);
    OpenDisplay([](QDialog& w) {
        Choose(w, "Option3");
        testing_support::FullDisk full;
        Click(w, "Command2");
        EXPECT_FALSE(w.isVisible());
    });
    boxes_.verifyAllShown();
    EXPECT_FALSE(window().hasPicture());
    EXPECT_EQ(testing_support::FolderState(prefix_.fs(), QStringLiteral("c:\\velmos")), before);
}

}  // namespace
