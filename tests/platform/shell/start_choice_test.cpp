// How the host shell starts each kind of target, on a Wine prefix and on one that is not
// Wine's, seen through a recording process starter: argument vector, environment, folder.
#include "platform/shell/open_failure.h"
#include "platform/shell/process_starter.h"
#include "platform/shell/shell.h"
#include "platform/shell/target_kind.h"
#include "platform/shelllink/link_start.h"
#include "platform/shelllink/shell_link.h"
#include "tests/support/environment_value.h"
#include "tests/support/test_prefix.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace platform::shell {
namespace {

using testing_support::EnvironmentValue;
using testing_support::TestPrefix;

// canonicalFilePath is empty for a path that does not exist; the path is then kept as it came, so
// a failed comparison still shows it.
QString Canonical(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

// A start as the test compares it: host paths canonical, and WINEPREFIX only when the start
// changed it from the launcher's own environment.
struct Seen {
    // The program comes first, then one entry for each argument, so a wrongly split or joined
    // argument makes two starts differ.
    QStringList argv;
    QString workingFolder;
    QString winePrefix;

    bool operator==(const Seen&) const = default;
};

// GoogleTest prints a mismatch through this operator. The bars show where one argument ends and
// the next begins, which matters for arguments holding blanks.
std::ostream& operator<<(std::ostream& out, const Seen& seen) {
    return out << "[" << seen.argv.join(QStringLiteral(" | ")).toStdString() << "] in "
               << seen.workingFolder.toStdString() << " WINEPREFIX=" << seen.winePrefix.toStdString();
}

// Reduces a recorded start to what the expectations state. Words beginning with a slash are taken
// for host paths; the msiexec switch /i is one of these too, and comes through unchanged because
// Canonical returns a path that does not exist as it is.
Seen SeenOf(const ProcessStart& start) {
    Seen seen;
    for (const QString& word : QStringList{start.program} + start.arguments)
        seen.argv << (word.startsWith(QLatin1Char('/')) ? Canonical(word) : word);
    seen.workingFolder = Canonical(start.workingFolder);
    const QString inherited = QProcessEnvironment::systemEnvironment().value(QStringLiteral("WINEPREFIX"));
    const QString given = start.environment.value(QStringLiteral("WINEPREFIX"));
    // The value is taken without making it canonical, so the shell has to hand over exactly the
    // path that winePrefix() gives.
    if (given != inherited)
        seen.winePrefix = given;
    return seen;
}

// A prefix holding targets of several kinds and links to them, with a shell whose starts go to
// starter_ and can be read back there instead of running. The tests choose between a Wine prefix
// and another kind by writing or removing system.reg.
class StartChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tools_.isValid());
        opener_ = MakeExecutable(QStringLiteral("opener"));
        wine_ = MakeExecutable(QStringLiteral("wine"));
        shell_.setOpener(opener_);
        // Gives the shell its link reader; without this call it starts no link, as the test with
        // withoutReader shows.
        shelllink::FollowShellLinks(shell_);

        prefix_.put(QStringLiteral("c:\\apps\\tool.exe"), "MZ\x90\0program", 0);
        prefix_.put(QStringLiteral("c:\\apps\\saver.scr"), "MZ\x90\0saver");
        SetExecutable(QStringLiteral("c:\\apps\\saver.scr"));  // Wine sets the bit on its programs
        prefix_.put(QStringLiteral("c:\\apps\\setup.msi"), "\xd0\xcf\x11\xe0package");
        prefix_.put(QStringLiteral("c:\\apps\\host.exe"), "#!/bin/sh\n");
        SetExecutable(QStringLiteral("c:\\apps\\host.exe"));
        prefix_.put(QStringLiteral("c:\\my documents\\report.txt"), "text");
        prefix_.makeFolders(QStringLiteral("d:\\work"));
        // The four values serve as target, arguments, working folder and relative path. The
        // argument holds a blank and a semicolon, so passing it through a command shell or
        // splitting it would show.
        putLink(QStringLiteral("c:\\links\\tool.lnk"),
                {QStringLiteral("c:\\apps\\tool.exe"), QStringLiteral("-v; rm -rf ~"), QStringLiteral("d:\\work"), {}});
        putLink(QStringLiteral("c:\\links\\report.lnk"),
                {QStringLiteral("c:\\my documents\\report.txt"), {}, {}, {}});
        // The folder c:\old is not made here, so the relative path has to serve: from c:\links,
        // ..\apps\tool.exe leads to c:\apps\tool.exe.
        putLink(QStringLiteral("c:\\links\\moved.lnk"), {QStringLiteral("c:\\old\\tool.exe"), {}, {},
                                                          QStringLiteral("..\\apps\\tool.exe")});
        putLink(QStringLiteral("c:\\links\\gone.lnk"), {QStringLiteral("c:\\apps\\missing.exe"), {}, {}, {}});
        putLink(QStringLiteral("c:\\links\\elsewhere.lnk"), {QStringLiteral("q:\\apps\\tool.exe"), {}, {}, {}});
        // A link whose target is itself a link, which is expected to start nothing although
        // tool.lnk alone works.
        putLink(QStringLiteral("c:\\links\\onward.lnk"), {QStringLiteral("c:\\links\\tool.lnk"), {}, {}, {}});
        prefix_.put(QStringLiteral("c:\\links\\broken.lnk"), "L\0\0\0not a link");
        // Lets the tests name report.txt without a folder. It is also where startProgram runs a
        // program, while shellExecute without a folder runs it in c:\, so the two cannot be
        // confused.
        ASSERT_TRUE(prefix_.fs().changeFolder(QStringLiteral("c:\\my documents")));
    }

    QString MakeExecutable(const QString& name) {
        const QString path = tools_.filePath(name);
        QFile file(path);
        // A check that returns from the function, as ASSERT_TRUE does, is not possible here
        // because the function returns a value.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return Canonical(path);
    }
    void SetExecutable(const QString& dosPath) {
        QFile file(prefix_.fs().toHost(dosPath));
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }
    void putLink(const QString& dosPath, const shelllink::ShellLink& link) {
        prefix_.put(dosPath, shelllink::WriteShellLink(link));
    }
    // A system.reg with this first line is what makes the shell take the prefix for Wine's. The
    // file is flushed and closed as registry goes out of scope, before the caller starts anything.
    void MakeWinePrefix() {
        QFile registry(QDir(prefix_.prefixFolder()).filePath(QStringLiteral("system.reg")));
        ASSERT_TRUE(registry.open(QIODevice::WriteOnly));
        registry.write("WINE REGISTRY Version 2\n");
    }
    QString host(const QString& dosPath) { return Canonical(prefix_.fs().toHost(dosPath)); }
    QString winePrefix() const { return Canonical(prefix_.prefixFolder()); }

    QTemporaryDir tools_;
    QString opener_;
    QString wine_;
    TestPrefix prefix_;
    RecordingProcessStarter starter_;
    // Built from prefix_ and starter_, so it must stay declared after both.
    HostShell shell_{prefix_.fs(), starter_};
};

struct Case {
    const char* what;
    std::function<bool(Shell&)> call;
    bool throughWine;  // on a prefix that is not Wine's, nothing starts
    // A function rather than a value, so the expected start is worked out only in the runs where
    // something should start.
    std::function<Seen()> expected;
};

TEST_F(StartChoiceTest, EachKindOfTargetOnBothKindsOfPrefix) {
    const EnvironmentValue wineVariable("VELMO_WINE", wine_.toLocal8Bit());
    const QString c = host(QStringLiteral("c:\\"));
    const QString work = host(QStringLiteral("d:\\work"));
    const QString documents = host(QStringLiteral("c:\\my documents"));
    const QString tool = host(QStringLiteral("c:\\apps\\tool.exe"));
    const QString report = host(QStringLiteral("c:\\my documents\\report.txt"));
    // What follows the program in a command line stays one argument: "--version; rm -rf ~" arrives
    // whole. For a link started with "extra", the link's own argument comes first and "extra"
    // follows as a second one, after wine and the tool's host path.
    const Case cases[] = {
        {"Windows program, shell open in c:\\",
         [](Shell& s) { return s.shellExecute(nullptr, "C:\\APPS\\TOOL.EXE"); }, true,
         [&] { return Seen{{wine_, tool}, c, winePrefix()}; }},
        {"Windows program with its execute bit, in the folder asked for",
         [](Shell& s) { return s.shellExecute(nullptr, "c:\\apps\\saver.scr", "d:\\work"); }, true,
         [&] { return Seen{{wine_, host("c:\\apps\\saver.scr")}, work, winePrefix()}; }},
        {"Windows program started with an argument that looks like an option and a second command",
         [](Shell& s) { return s.startProgram("c:\\apps\\tool.exe --version; rm -rf ~"); }, true,
         [&] { return Seen{{wine_, tool, "--version; rm -rf ~"}, documents, winePrefix()}; }},
        {"installer package",
         [](Shell& s) { return s.shellExecute(nullptr, "c:\\apps\\setup.msi"); }, true,
         [&] { return Seen{{wine_, "msiexec", "/i", host("c:\\apps\\setup.msi")}, c, winePrefix()}; }},
        {"host program named .exe stays on the host",
         [](Shell& s) { return s.shellExecute(nullptr, "c:\\apps\\host.exe"); }, false,
         [&] { return Seen{{host("c:\\apps\\host.exe")}, c, {}}; }},
        {"document to the opener",
         [](Shell& s) { return s.shellExecute(nullptr, "report.txt"); }, false,
         [&] { return Seen{{opener_, report}, c, {}}; }},
        {"link to a Windows program: its arguments and working folder",
         [](Shell& s) { return s.shellExecute(nullptr, "c:\\links\\tool.lnk"); }, true,
         [&] { return Seen{{wine_, tool, "-v; rm -rf ~"}, work, winePrefix()}; }},
        {"link started with an argument of its own",
         [](Shell& s) { return s.startProgram("c:\\links\\tool.lnk extra"); }, true,
         [&] { return Seen{{wine_, tool, "-v; rm -rf ~", "extra"}, work, winePrefix()}; }},
        {"link whose full target is gone, by its relative path, in the target's folder",
         [](Shell& s) { return s.shellExecute(nullptr, "c:\\links\\moved.lnk"); }, true,
         [&] { return Seen{{wine_, tool}, host("c:\\apps"), winePrefix()}; }},
        {"link to a document opens it, in the document's folder",
         [](Shell& s) { return s.shellExecute(nullptr, "c:\\links\\report.lnk"); }, false,
         [&] { return Seen{{opener_, report}, documents, {}}; }},
    };
    // The same shell serves both rounds, so the kind of prefix has to be found out at the time of
    // a start and not remembered from an earlier one.
    for (const bool wine : {true, false}) {
        if (wine)
            MakeWinePrefix();
        else
            QFile::remove(QDir(prefix_.prefixFolder()).filePath(QStringLiteral("system.reg")));
        for (const Case& k : cases) {
            const std::string what = std::string(k.what) + (wine ? " (Wine prefix)" : " (not Wine's)");
            starter_.clear();
            // GoogleTest allows one capture of standard error at a time, so it has to be ended
            // below before the next case begins.
            testing::internal::CaptureStderr();
            const bool started = k.call(shell_);
            const std::string said = testing::internal::GetCapturedStderr();
            // Host programs and documents do not need Wine and must start the same way in both
            // rounds.
            if (wine || !k.throughWine) {
                EXPECT_TRUE(started) << what;
                ASSERT_EQ(starter_.starts().size(), 1) << what;
                EXPECT_EQ(SeenOf(starter_.starts().first()), k.expected()) << what;
                EXPECT_EQ(said, "") << what;
            } else {
                // A refusal has three signs: false to the caller, nothing handed to the starter,
                // and the reason on standard error.
                EXPECT_FALSE(started) << what;
                EXPECT_TRUE(starter_.starts().isEmpty()) << what;
                EXPECT_NE(said.find("this prefix is not Wine's"), std::string::npos) << what << ": " << said;
            }
        }
    }
}

TEST_F(StartChoiceTest, LinksThatLeadNowhereStartNothing) {
    const EnvironmentValue wineVariable("VELMO_WINE", wine_.toLocal8Bit());
    MakeWinePrefix();
    // The links fail for different reasons: a missing target, a drive not set up here, a link to a
    // link, unreadable content, and a link file that does not exist. Both ways of starting must
    // refuse them.
    for (const char* link : {"c:\\links\\gone.lnk", "c:\\links\\elsewhere.lnk", "c:\\links\\onward.lnk",
                             "c:\\links\\broken.lnk", "c:\\links\\missing.lnk"}) {
        EXPECT_FALSE(shell_.shellExecute(nullptr, QString::fromLatin1(link))) << link;
        EXPECT_FALSE(shell_.startProgram(QString::fromLatin1(link))) << link;
    }
    // A shell that was not given the link reader starts no link either.
    HostShell withoutReader(prefix_.fs(), starter_);
    // The same link does start through shell_, so the missing reader is what makes the difference.
    EXPECT_FALSE(withoutReader.shellExecute(nullptr, QStringLiteral("c:\\links\\tool.lnk")));
    // Both shells share this starter, so the one check covers the ten calls in the loop and the
    // one after it.
    EXPECT_TRUE(starter_.starts().isEmpty());
}

TEST_F(StartChoiceTest, WithoutWineAWindowsProgramIsNotStartedAndStandardErrorSaysWhy) {
    MakeWinePrefix();
    const struct {
        QByteArray variable;
        QByteArray path;
        const char* reason;
    } cases[] = {
        {QByteArray(), tools_.path().toLocal8Bit(), "Wine is not installed (no wine on PATH)"},  // the opener only
        {"/nowhere/wine", qgetenv("PATH"), "VELMO_WINE names no program: /nowhere/wine"},
    };
    for (const auto& k : cases) {
        const EnvironmentValue wineVariable("VELMO_WINE", k.variable);
        const EnvironmentValue path("PATH", k.path);
        QFile::remove(wine_);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(shell_.shellExecute(nullptr, QStringLiteral("c:\\apps\\tool.exe")));
        EXPECT_FALSE(shell_.startProgram(QStringLiteral("c:\\links\\tool.lnk")));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(starter_.starts().isEmpty());
        // For the first case this gives "c:\apps\tool.exe is a Windows program and Wine is not
        // installed (no wine on PATH); it is not started." The program is named, not the link that
        // led to it.
        const std::string line = std::string("c:\\apps\\tool.exe is a Windows program and ") + k.reason +
                                 "; it is not started.\n";
        EXPECT_NE(said.find(line), std::string::npos) << said;
    }
}

TEST(TargetKind, KnownByContentBeforeName) {
    QTemporaryDir dir;
    // Writes the file and returns its host path, so that the call can stand inside KindOfTarget.
    const auto put = [&](const char* name, const QByteArray& bytes, bool executable) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        if (executable)
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return file.fileName();
    };
    // The first bytes MZ make a Windows program without an extension and even with the execute bit
    // set, but they must match in case: Mz is a document. A name ending in .BAT wins over MZ,
    // while .exe alone decides nothing: empty.exe is a document and a script of that name with its
    // execute bit is a host program.
    const struct {
        const char* name;
        QByteArray bytes;
        bool executable;
        TargetKind kind;
    } cases[] = {
        {"notepad.exe", "MZ\x90", true, TargetKind::WindowsProgram},
        {"TOOL", "MZ", false, TargetKind::WindowsProgram},
        {"mz.txt", "Mz and more", false, TargetKind::Document},
        {"one.com", "M", true, TargetKind::HostProgram},
        {"empty.exe", "", false, TargetKind::Document},
        {"Setup.MSI", "\xd0\xcf\x11\xe0", false, TargetKind::WindowsInstaller},
        {"Run.BAT", "MZ", true, TargetKind::BatchFile},
        {"a.LNK", "L\0\0\0", false, TargetKind::ShellLink},
        {"script.exe", "#!/bin/sh\n", true, TargetKind::HostProgram},
    };
    for (const auto& k : cases)
        EXPECT_EQ(KindOfTarget(put(k.name, k.bytes, k.executable)), k.kind) << k.name;
    EXPECT_EQ(KindOfTarget(dir.path()), TargetKind::Folder);
}

}  // namespace
}  // namespace platform::shell

namespace platform::shell {
namespace {

// Every start gets tokens fresh from the source, over those this process was started or
// summoned with, which no start inherits; without a source a start gets none at all.
TEST_F(StartChoiceTest, EachStartGetsFreshTokensAndNeverTheInheritedOnes) {
    const EnvironmentValue wineVariable("VELMO_WINE", wine_.toLocal8Bit());
    // These stand for what the launcher itself was started with; finding either value in a start
    // would mean that it was inherited.
    const EnvironmentValue ownToken("XDG_ACTIVATION_TOKEN", "the launcher's own");
    const EnvironmentValue ownStartupId("DESKTOP_STARTUP_ID", "the launcher's own_TIME5");
    MakeWinePrefix();
    int minted = 0;
    const std::function<bool(Shell&)> starts[] = {
        [](Shell& s) { return s.shellExecute(nullptr, "report.txt"); },
        [](Shell& s) { return s.startProgram("c:\\windows\\explorer.exe c:\\my documents"); },
        [](Shell& s) { return s.shellExecute(nullptr, "c:\\apps\\host.exe"); },
        [](Shell& s) { return s.shellExecute(nullptr, "c:\\apps\\tool.exe"); },
        [](Shell& s) { return s.shellExecute(nullptr, "c:\\links\\tool.lnk"); },
    };
    // The round without a source has to come first, because the source set in the second round
    // stays with the shell.
    for (const bool withSource : {false, true}) {
        if (withSource)
            shell_.setStartTokenSource([&minted](const std::function<void(const platform::shell::StartTokens&)>& then) {
                // The source answers within the call, so the starts are recorded before the loop
                // below reads them. The counter numbers the requests, fresh-1 to fresh-5.
                const QString token = QStringLiteral("fresh-%1").arg(++minted);
                then({{QStringLiteral("XDG_ACTIVATION_TOKEN"), token}, {QStringLiteral("DESKTOP_STARTUP_ID"), token}});
            });
        starter_.clear();
        for (const auto& start : starts)
            EXPECT_TRUE(start(shell_));
        ASSERT_EQ(std::size(starts), static_cast<std::size_t>(starter_.starts().size()));
        for (qsizetype i = 0; i < starter_.starts().size(); ++i) {
            const QProcessEnvironment& environment = starter_.starts()[i].environment;
            // Start 0 must carry fresh-1 and start 4 fresh-5; a start that asked twice or reused a
            // token would shift the numbers after it.
            const QString expected = withSource ? QStringLiteral("fresh-%1").arg(i + 1) : QString();
            EXPECT_EQ(expected, environment.value(QStringLiteral("XDG_ACTIVATION_TOKEN"))) << i;
            EXPECT_EQ(expected, environment.value(QStringLiteral("DESKTOP_STARTUP_ID"))) << i;
            // value() is empty both for a variable that is unset and for one set to nothing, so
            // contains() is needed to show that it is really absent.
            EXPECT_EQ(withSource, environment.contains(QStringLiteral("XDG_ACTIVATION_TOKEN"))) << i;
            EXPECT_EQ(withSource, environment.contains(QStringLiteral("DESKTOP_STARTUP_ID"))) << i;
            EXPECT_FALSE(environment.value(QStringLiteral("PATH")).isEmpty()) << i;  // the rest is inherited
        }
    }
}

// A start whose tokens come later is made from the answer, and not before; one whose
// shell is gone by then is not made at all.
TEST_F(StartChoiceTest, AStartWaitsForItsTokensAndIsMadeFromTheAnswer) {
    // Keeps the callbacks unanswered, so the test decides when the tokens arrive by calling them
    // itself.
    std::vector<std::function<void(const StartTokens&)>> waiting;
    shell_.setStartTokenSource(
        [&waiting](std::function<void(const StartTokens&)> then) { waiting.push_back(std::move(then)); });
    starter_.clear();
    // True means here that the start was accepted; nothing has been handed to the starter yet.
    EXPECT_TRUE(shell_.shellExecute(nullptr, "c:\\apps\\host.exe"));
    EXPECT_TRUE(starter_.starts().isEmpty());
    ASSERT_EQ(1u, waiting.size());
    waiting[0]({{QStringLiteral("XDG_ACTIVATION_TOKEN"), QStringLiteral("late")}});
    // The start is made inside the answering call, with no turn of the event loop in between.
    ASSERT_EQ(1, starter_.starts().size());
    EXPECT_EQ(QStringLiteral("late"), starter_.starts()[0].environment.value(QStringLiteral("XDG_ACTIVATION_TOKEN")));

    {
        dosfs::DosFs& fs = shell_.fileSystem();
        // Lives only to the end of this block, while its callback stays behind in waiting.
        HostShell gone(fs, starter_);
        gone.setStartTokenSource(
            [&waiting](std::function<void(const StartTokens&)> then) { waiting.push_back(std::move(then)); });
        EXPECT_TRUE(gone.shellExecute(nullptr, "c:\\apps\\host.exe"));
    }
    ASSERT_EQ(2u, waiting.size());
    // The answer comes after its shell has been destroyed; the callback has to notice this and
    // leave the count at the one start made above.
    waiting[1]({});
    EXPECT_EQ(1, starter_.starts().size());
}

}  // namespace
}  // namespace platform::shell

namespace platform::shell {
namespace {

// The desktop hears of each start with tokens, real ones included: the tokens it got and
// whether it started (a program whose interpreter is missing does not), and for a watched
// open, once more when the opener ends in failure; a start without tokens is nobody's business.
TEST_F(StartChoiceTest, EachStartWithTokensIsToldAsItWent) {
    prefix_.put(QStringLiteral("c:\\apps\\broken.exe"), "#!/nowhere/interpreter\n");
    SetExecutable(QStringLiteral("c:\\apps\\broken.exe"));
    QFile failing(tools_.filePath(QStringLiteral("failing-opener")));
    ASSERT_TRUE(failing.open(QIODevice::WriteOnly));
    failing.write("#!/bin/sh\nexit 4\n");
    failing.close();
    failing.setPermissions(failing.permissions() | QFileDevice::ExeOwner);
    // Without a starter of its own this shell runs real processes, which the outcomes below depend
    // on.
    HostShell real(prefix_.fs());
    real.setOpenFailureReport([](const OpenFailure&) {});  // opens are watched
    std::vector<std::pair<QString, StartOutcome>> told;
    real.setStartOutcomeSink([&told](const QList<QPair<QString, QString>>& tokens, StartOutcome outcome) {
        // value(0) gives an empty pair for an empty list, so a report without tokens would show up
        // as an extra entry with no id.
        told.emplace_back(tokens.value(0).second, outcome);
    });
    // This start succeeds but must leave no entry in told, so the first entry expected below
    // belongs to the next one.
    EXPECT_TRUE(real.shellExecute(nullptr, "c:\\apps\\host.exe"));  // no source yet: no tokens
    int minted = 0;
    real.setStartTokenSource([&minted](const std::function<void(const StartTokens&)>& then) {
        then({{QStringLiteral("DESKTOP_STARTUP_ID"), QStringLiteral("id-%1").arg(++minted)}});
    });
    EXPECT_FALSE(real.shellExecute(nullptr, "c:\\apps\\broken.exe"));
    EXPECT_TRUE(real.shellExecute(nullptr, "c:\\apps\\host.exe"));
    real.setOpener(Canonical(failing.fileName()));
    EXPECT_TRUE(real.shellExecute(nullptr, "report.txt"));
    // The fourth entry comes when the opener's end is heard, which takes a running event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return told.size() == 4; }, 10000));
    // The ids follow the order of the calls: broken.exe got id-1, host.exe id-2 and the document
    // id-3. The last appears twice, first because the opener did start, then because it exited at
    // once with status 4.
    EXPECT_EQ((std::vector<std::pair<QString, StartOutcome>>{{"id-1", StartOutcome::NotStarted},
                                                             {"id-2", StartOutcome::Started},
                                                             {"id-3", StartOutcome::Started},
                                                             {"id-3", StartOutcome::Failed}}),
              told);
}

}  // namespace
}  // namespace platform::shell
