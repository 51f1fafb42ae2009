// Every window of the setup program shows each caption whole in the fonts it is laid out
// for, and its pictures drawn for the screen's device pixel ratio; the run under
// QT_SCALE_FACTOR=2 checks the same at twice the size.

#include "tests/setup/windows/setup_fixture.h"
#include "tests/support/sharp_pictures.h"
#include "tests/support/text_fit.h"

namespace {

using testing_support::Click;
using testing_support::ExpectScaleAndFonts;
using testing_support::ExpectSharpPictures;
using testing_support::ExpectTextFits;

class ScreenFitTest : public testing_support::SetupFixture {};

void ExpectFits(QWidget& window) {
    ExpectScaleAndFonts(window);
    ExpectSharpPictures(window);
    ExpectTextFits(window);
}

TEST_F(ScreenFitTest, EveryWindowShowsWholeTextsAndSharpPictures) {
    StartSetup();
    {
        SCOPED_TRACE("Form1");
        ExpectFits(setupWindow());
    }
    // The Installation window, the folder browser it opens, and the help viewer.
    modals_.on(QStringLiteral("Form3"), [](QDialog& browser) {
        ExpectFits(browser);
        browser.reject();
    });
    modals_.on(QStringLiteral("HelpViewer"), [](QDialog& viewer) {
        ExpectFits(viewer);
        viewer.reject();
    });
    modals_.on(QStringLiteral("Form2"), [](QDialog& installation) {
        ExpectFits(installation);
        Click(installation, "BrowseButton");
        Click(installation, "HelpButton");
        installation.reject();
    });
    ClickMain();
    EXPECT_EQ(1, modals_.timesOpened(QStringLiteral("Form2")));
    EXPECT_EQ(1, modals_.timesOpened(QStringLiteral("Form3")));
    EXPECT_EQ(1, modals_.timesOpened(QStringLiteral("HelpViewer")));
}

TEST_F(ScreenFitTest, EveryPictureIsDrawnAtTwiceItsSizeToo) {
    StartSetup();  // registers the program's pictures
    testing_support::ExpectEveryPictureDrawnTwice(QStringLiteral(":/setup"));
}

}  // namespace
