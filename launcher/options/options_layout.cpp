// The Options window's controls and where they stand, in twips of the client area below the
// menu bar.

#include "launcher/app/services.h"
#include "launcher/options/command_descriptions.h"
#include "launcher/options/options_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/file_list.h"
#include "platform/ui/labels.h"
#include "platform/ui/pictures.h"
#include "platform/ui/twips.h"
#include "platform/ui/widgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace launcher {

using platform::ui::NameWidget;
using platform::ui::SetTwipsGeometry;

namespace {

// At 15 twips to the pixel the client area is 410 by 298 pixels. The menu bar's height comes on
// top of that in PlaceClientAreaBelowMenuBar.
constexpr int ClientWidth = 6150;
constexpr int ClientHeight = 4470;

QLabel* AddHeading(QWidget* parent, const QString& text, const QString& systemName, double points, QRect twips) {
    QLabel* heading = platform::ui::AddLabel(parent, text, systemName, twips);
    // Works on a copy of the label's own font, so the family stays and only size and underline
    // change.
    QFont font = heading->font();
    font.setPointSizeF(points);
    font.setUnderline(true);
    heading->setFont(font);
    return heading;
}

// The pixmap is asked for at the parent's pixel ratio and then stretched to fill the rectangle.
// The proportions are not kept, so the rectangle has to have those of the picture.
QLabel* AddPicture(QWidget* parent, const QString& resource, const QString& systemName, const QString& purpose,
                   QRect twips) {
    auto* picture = new QLabel(parent);
    NameWidget(picture, systemName, purpose);
    picture->setPixmap(platform::ui::BuiltInPixmap(resource, parent->devicePixelRatioF()));
    picture->setScaledContents(true);
    SetTwipsGeometry(picture, twips.x(), twips.y(), twips.width(), twips.height());
    return picture;
}

// A template so that the caller gets back the type it passed in: the file list stays a FileList,
// with its setPattern and setShowHidden, and the others stay a QListWidget.
template <typename List>
List* PlaceList(List* list, const QString& systemName, const QString& content, QRect twips) {
    NameWidget(list, systemName, content);
    // At most one entry is selected, which lets CurrentListEntry look at the current item alone.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);  // a documents list of many thousand names shows at once
    SetTwipsGeometry(list, twips.x(), twips.y(), twips.width(), twips.height());
    return list;
}

// What differs from one view to the next; what the views share, such as the list rectangle and the
// heading's position, is not repeated here.
struct ViewDesign {
    const char* caption;   // of the option button and the heading
    const char* name;      // object names are built from it
    const char* listName;  // the list's system name
    const char* icon;
    QRect iconTwips;
    int headingWidth;
    int optionWidth;
};

// All four lists get this same rectangle and so lie on top of one another.
constexpr QRect ListTwips{1680, 600, 2775, 3180};

// The row index is also the index into views_ and is cast to OptionsView for the option buttons.
// The order must therefore match that enumeration and the lists array in BuildViews.
const ViewDesign Views[4] = {
    {"File Shortcuts", "FileShortcuts", "File1", ":/assets/view_file.png", {2040, 120, 345, 450}, 1455, 1815},
    {"Folder Shortcuts", "FolderShortcuts", "List2", ":/assets/view_folder.png", {2040, 120, 375, 375}, 1455, 1815},
    {"Web Shortcuts", "WebShortcuts", "List3", ":/assets/view_web.png", {2040, 120, 375, 375}, 1335, 1815},
    {"Documents", "Documents", "List4", ":/assets/view_document.png", {2040, 120, 300, 345}, 1215, 1455},
};

}  // namespace

// Creates the controls as children of one content widget, so their positions count from its corner
// and the whole area can later be moved below the menu bar in one step. The menu bar is still
// empty here; BuildMenuBar fills it.
void OptionsWindow::BuildControls() {
    menuBar_ = new QMenuBar(this);
    NameWidget(menuBar_, QStringLiteral("OptionsMenuBar"), QStringLiteral("Menu bar"));
    auto* content = new QWidget(this);
    NameWidget(content, QStringLiteral("OptionsClientArea"), QStringLiteral("Options"));

    AddPicture(content, QStringLiteral(":/assets/logo.png"), QStringLiteral("LogoIcon"), QStringLiteral("Velmo Strell logo"),
               {120, 120, 375, 375});
    // Two pixels right of the drawn place, so that the heading keeps clear of the icon.
    AddHeading(content, QStringLiteral("Commands"), QStringLiteral("CommandsHeading"), 9.75, {510, 240, 1215, 255});
    commands_ = PlaceList(new QListWidget(content), QStringLiteral("List1"), QStringLiteral("Commands"),
                          {120, 600, 1455, 2400});
    commands_->addItems(BuiltInCommandNames());

    fastStrell_ = new QCheckBox(QStringLiteral("Enable Fast Strell"), content);
    NameWidget(fastStrell_, QStringLiteral("FastStrellBox"), QStringLiteral("Enable Fast Strell"));
    SetTwipsGeometry(fastStrell_, 15, 3240, 1650, 375);  // a pixel clear of the window's edge
    // Load clears this again when FastStrellEnabled is false; it never sets it.
    fastStrell_->setChecked(true);

    BuildViews(content);
    BuildViewOptions(content);

    QPushButton* close = platform::ui::AddButton(content, QStringLiteral("Close"), QStringLiteral("Command1"),
                                                 {1680, 3960, 1575, 375});
    QPushButton* help = platform::ui::AddButton(content, QStringLiteral("Help"), QStringLiteral("Command3"),
                                                {3840, 3960, 735, 375});
    // The same slot that Esc calls in a QDialog, so the button and the key close the window in one
    // way.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] {
        // Set before the viewer is shown; the Help menu's guide item does the same with a position
        // of its own.
        services_.state().HelpPosition = QStringLiteral("2331");
        roles_.help.showHelpViewer();
    });

    SetTwipsGeometry(content, 0, 0, ClientWidth, ClientHeight);
}

// The designed size is the client area below the menu bar, which has its menus by now.
void OptionsWindow::PlaceClientAreaBelowMenuBar() {
    // The height hint depends on the menus in the bar, so this has to run after BuildMenuBar.
    const int menuHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, platform::ui::TwipsToPixels(ClientWidth), menuHeight);
    // The content widget is kept in no member. It is found by the object name BuildControls gave
    // it, so the two strings must stay the same.
    findChild<QWidget*>(QStringLiteral("OptionsClientArea"))->move(0, menuHeight);
    // With a menu bar 22 pixels high and 15 twips to the pixel, this gives 410 by 320 pixels.
    setFixedSize(platform::ui::TwipsToPixels(ClientWidth), platform::ui::TwipsToPixels(ClientHeight) + menuHeight);
}

// Creates the four lists and fills the list, icon and heading of each views_ entry;
// BuildViewOptions adds the option button.
void OptionsWindow::BuildViews(QWidget* content) {
    fileShortcuts_ = PlaceList(new platform::ui::FileList(services_.fs(), content), QStringLiteral("File1"),
                               QStringLiteral("File shortcuts"), ListTwips);
    // Pattern and hidden files are settled here, but no folder yet: setPath in Load does that.
    fileShortcuts_->setPattern(QStringLiteral("*"));
    fileShortcuts_->setShowHidden(true);
    folderShortcuts_ = PlaceList(new QListWidget(content), QStringLiteral("List2"), QStringLiteral("Folder shortcuts"),
                                 ListTwips);
    webShortcuts_ = PlaceList(new QListWidget(content), QStringLiteral("List3"), QStringLiteral("Web shortcuts"),
                              ListTwips);
    documents_ = PlaceList(new QListWidget(content), QStringLiteral("List4"), QStringLiteral("Documents"), ListTwips);
    // In the order of Views, since one index serves both.
    QListWidget* lists[4] = {fileShortcuts_, folderShortcuts_, webShortcuts_, documents_};

    for (int i = 0; i < 4; ++i) {
        const ViewDesign& design = Views[i];
        const QString caption = QString::fromLatin1(design.caption);
        const QString name = QString::fromLatin1(design.name);
        views_[i].list = lists[i];
        // Object names come from the design's name, so the first view gets FileShortcutsIcon,
        // FileShortcutsHeading and, further down, FileShortcutsOption.
        views_[i].icon = AddPicture(content, QString::fromLatin1(design.icon), name + QStringLiteral("Icon"),
                                    caption + QStringLiteral(" icon"), design.iconTwips);
        views_[i].heading = AddHeading(content, caption, name + QStringLiteral("Heading"), 9.75,
                                       {2520, 240, design.headingWidth, 255});
    }
}

void OptionsWindow::BuildViewOptions(QWidget* content) {
    AddHeading(content, QStringLiteral("View:"), QStringLiteral("ViewHeading"), 8.25, {4560, 240, 1335, 375});
    for (int i = 0; i < 4; ++i) {
        const ViewDesign& design = Views[i];
        const QString caption = QString::fromLatin1(design.caption);
        // Radio buttons with the same parent exclude one another by default, so they need no
        // button group.
        auto* option = new QRadioButton(caption, content);
        NameWidget(option, QString::fromLatin1(design.name) + QStringLiteral("Option"), caption);
        // One row every 360 twips: the tops are at 600, 960, 1320 and 1680.
        SetTwipsGeometry(option, 4560, 600 + 360 * i, design.optionWidth, 255);
        views_[i].option = option;
        const auto view = static_cast<OptionsView>(i);
        // clicked, unlike toggled, is not emitted by setChecked, so checking an option from code
        // does not call ShowView again.
        connect(option, &QRadioButton::clicked, this, [this, view] { ShowView(view); });
    }
    // The last option ends at 1680 + 255 = 1935 twips, which leaves the picture at 2400 clear of
    // it.
    AddPicture(content, QStringLiteral(":/assets/logo.png"), QStringLiteral("LogoPicture"),
               QStringLiteral("Velmo Strell logo"), {4560, 2400, 1335, 1335});
}

}  // namespace launcher
