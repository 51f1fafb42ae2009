/*
 * Checks that StartMenuLinkMaker completes the folder and the link name before handing them to the
 * function it wraps.
 */
#include "setup/steps/start_menu_link.h"
#include "tests/support/test_prefix.h"

#include <gtest/gtest.h>

namespace {

TEST(StartMenuLinkTest, FolderBelowTheProgramsFolderAndTheNameAsLinkFile) {
    testing_support::TestPrefix prefix;
    QStringList written;
    // "\Startup" is put below the programs folder and ".lnk" added to the name, while the target
    // and the arguments pass through unchanged.
    const setup::CreateShellLink maker = setup::StartMenuLinkMaker(
        [&](platform::dosfs::DosFs&, const QString& folder, const QString& name, const QString& target,
            const QString& arguments) {
            written << folder << name << target << arguments;
            // Returns false so that the check below shows the result being handed back.
            return false;
        });
    EXPECT_FALSE(maker(prefix.fs(), QStringLiteral("\\Startup"), QStringLiteral("VelmoS"),
                       QStringLiteral("c:\\velmos\\velmos.exe"), QString()));
    EXPECT_EQ((QStringList{QStringLiteral("c:\\windows\\start menu\\programs\\Startup"), QStringLiteral("VelmoS.lnk"),
                           QStringLiteral("c:\\velmos\\velmos.exe"), QString()}),
              written);
}

}  // namespace
