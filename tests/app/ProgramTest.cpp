#include "engine/core/Error.h"
#include "engine/device/DateTime.h"
#include "foundation/core/Json.h"
#include "harness/Opening.h"
#include "harness/Records.h"
#include "harness/TemporaryFolder.h"
#include "platform/files/DataFolder.h"
#include "platform/process/ChildProcess.h"
#include "platform/process/Environment.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <set>
#include <thread>

namespace tuskhold {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using Words = std::vector<std::string>;

/// Generous, since the sanitizers and a busy machine slow the program down a good deal.
bool Eventually(const std::function<bool()>& condition, std::chrono::seconds patience = 120s) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

/// A command with an environment of its own, and what it prints.
class Process {
public:
    /// Leading words of the form NAME=value go into the environment. Standard output goes to `output` when it is named.
    explicit Process(const Words& words, const std::filesystem::path& output = {})
        : child(InCleanEnvironment(words), output.empty() ? folder.Path() / "output" : output,
                folder.Path() / "errors") {}

    ~Process() { Stop(SIGTERM); }

    int Finish() {
        return Eventually([this] { return HasEnded(); }) ? *child.ExitStatus() : -1;
    }
    bool HasEnded() { return child.ExitStatus().has_value(); }

    int Stop(int signal) {
        child.Send(signal);
        return Finish();
    }

    std::string Output() const { return folder.Get("output"); }
    std::string Errors() const { return folder.Get("errors"); }

private:
    Words InCleanEnvironment(const Words& words) const {
        // The graphics drivers keep memory to the end, which the leak check would blame on the program.
        Words command{"env",
                      "-i",
                      "PATH=" + EnvironmentValue("PATH"),
                      "HOME=" + folder.Path().string(),
                      "ALSOFT_DRIVERS=none",
                      "ASAN_OPTIONS=detect_leaks=0"};
        command.insert(command.end(), words.begin(), words.end());
        return command;
    }

    TemporaryFolder folder;
    ChildProcess child;
};

/// An X server of its own, whose screen is a file.
class Desktop {
public:
    Desktop() : server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "600x700x24", "-fbdir", folder.Path()}) {
        if (!Eventually([this] { return server.Output().ends_with('\n'); })) {
            throw Error("Xvfb did not start: {}", server.Errors());
        }
    }

    std::string Setting() const { return fmt::format("DISPLAY=:{}", std::stoi(server.Output())); }

    std::size_t ColorCount() const {
        constexpr std::size_t PastTheHeader = 8192;
        constexpr std::size_t BytesPerPixel = 4;
        const std::string screen = folder.Get("Xvfb_screen0");
        std::set<std::string> colors;
        for (std::size_t at = PastTheHeader; at < screen.size(); at += 13 * BytesPerPixel) {
            colors.insert(screen.substr(at, BytesPerPixel));
        }
        return colors.size();
    }

    /// The windows whose whole name is the game's, found at once. Only a name stored in Latin-1 is matched, as it is in
    /// the C locale of a clean environment.
    std::string GameWindows() const {
        Process search({Setting(), "xdotool", "search", "--name", "^Tuskhold$"});
        search.Finish();
        return search.Output();
    }

    /// Runs one xdotool command on the game's window, and answers what it printed.
    std::string OnWindow(const Words& action) const {
        Words command{Setting(), "xdotool", "search", "--sync", "--name", "^Tuskhold$"};
        command.insert(command.end(), action.begin(), action.end());
        Process tool(command);
        tool.Finish();
        return tool.Output();
    }

private:
    TemporaryFolder folder;
    Process server;
};

class ProgramTest : public testing::Test {
protected:
    /// The language is stored in the same frame in which the record is loaded.
    bool HasLoaded() const { return !data.Get("prefs/NowLanguage").empty(); }

    const std::string program = ProgramPath().parent_path() / "tuskhold";
    const TemporaryFolder data;
    const std::string dataOption = "--data-dir=" + data.Path().string();

    /// For a test that never looks at the picture: drawing it in software is most of what a start costs.
    const std::string smallOption = "--size=180x320";
};

TEST_F(ProgramTest, DrawsInAWindowSavesWhenMinimisedAndQuitsCleanly) {
    constexpr std::size_t ColorsOfAPicture = 200;
    const Desktop desktop;
    const Process manager({desktop.Setting(), "openbox", "--startup", "echo ready"});
    ASSERT_TRUE(Eventually([&] { return manager.Output().find("ready") != std::string::npos; })) << manager.Errors();

    Process game({desktop.Setting(), program, dataOption});
    const auto eventually = [&game](const std::function<bool()>& condition) {
        return Eventually([&] { return game.HasEnded() || condition(); }) && !game.HasEnded();
    };
    ASSERT_TRUE(eventually([&] { return desktop.ColorCount() > ColorsOfAPicture; })) << game.Errors();
    EXPECT_THAT(desktop.OnWindow({"getwindowgeometry"}), HasSubstr("367x652")) << "The display is too low for 540x960.";

    // Nothing is saved while the loading screen is up, so the pause is tried until it comes after that.
    const auto pauseSaves = [&] {
        const std::string before = data.Get("prefs/GameSave1");
        desktop.OnWindow({"windowminimize", "--sync"});
        std::this_thread::sleep_for(500ms);
        const bool hasSaved = data.Get("prefs/GameSave1") != before;
        desktop.OnWindow({"windowactivate", "--sync"});
        std::this_thread::sleep_for(1s);
        return hasSaved;
    };
    ASSERT_TRUE(eventually(pauseSaves)) << game.Errors();
    ASSERT_TRUE(eventually(pauseSaves)) << "Restoring the window did not resume the game.";

    EXPECT_EQ(game.Stop(SIGTERM), 0) << game.Errors();
    EXPECT_THAT(data.Get("prefs/GameSave1"), testing::StartsWith(R"({"AppVersion":")" TUSKHOLD_VERSION));
    EXPECT_EQ(data.Get("prefs/GameSave1"), data.Get("prefs/GameSave2"));
}

/// The pixels that the opening asks to have tapped, in their order, counted from the top left.
std::vector<glm::ivec2> TapsOfTheOpening(glm::ivec2 screen) {
    std::vector<glm::ivec2> taps;
    Game game({.screen = screen});
    while (Opening::AwaitTap(game)) {
        const Vec2 pixel = *Opening::WantedTap();
        taps.emplace_back(pixel.x, static_cast<float>(screen.y) - pixel.y);
        Opening::Move(game);
    }
    taps.erase(std::unique(taps.begin(), taps.end()), taps.end());
    return taps;
}

TEST_F(ProgramTest, TheOpeningCanBePlayedWithTheMouseFromAnEmptyDataFolder) {
    const std::vector<glm::ivec2> taps = TapsOfTheOpening({270, 480});
    const Desktop desktop;
    Process game({desktop.Setting(), program, dataOption, "--size", "270x480"});

    // A tap that comes too soon does nothing, so they are made in turn until the last flag is reported.
    std::size_t count = 0;
    const auto tapOn = [&] {
        const glm::ivec2 tap = taps[count++ % taps.size()];
        desktop.OnWindow({"mousemove", "--window", "%1", std::to_string(tap.x), std::to_string(tap.y), "click", "1"});
        return game.Errors().find("TouchTip(GameOpening)") != std::string::npos;
    };
    ASSERT_TRUE(Eventually([&] { return game.HasEnded() || tapOn(); })) << game.Errors();
    EXPECT_EQ(game.Stop(SIGTERM), 0) << game.Errors();
    EXPECT_THAT(data.Get("prefs/GameSave1"), HasSubstr(R"("FeatureTip":7)"));
}

TEST_F(ProgramTest, RunsWithoutScreenOrSoundInALanguageWhoseLocaleIsNotInstalled) {
    Process game({"SDL_VIDEODRIVER=offscreen", "LANG=zh_CN.UTF-8", "TUSKHOLD_AD_KEY=5ec2e7ed", program, dataOption,
                  smallOption});
    ASSERT_TRUE(Eventually([&] { return game.HasEnded() || HasLoaded(); }));
    EXPECT_EQ(game.Stop(SIGINT), 0);
    EXPECT_EQ(data.Get("prefs/NowLanguage"), "ZH_CH");
    EXPECT_THAT(game.Errors(), testing::MatchesRegex("[^\n]*no sound device[^\n]*\n([^\n]*FeatureTip = None\n)?"));
    EXPECT_THAT(game.Output(), Not(HasSubstr("5ec2e7ed")));
}

TEST_F(ProgramTest, SpeaksTheLanguageOfItsLocale) {
    for (const auto& [locale, language] : std::vector<std::pair<std::string, std::string>>{
             {"en_US", "EN"}, {"zh_TW", "ZH_TW"}, {"ja_JP", "JP"}, {"fr_FR", "EN"}}) {
        data.Put("prefs/NowLanguage", "");
        Process game({"SDL_VIDEODRIVER=offscreen", "LANG=" + locale + ".UTF-8", program, dataOption, smallOption});
        ASSERT_TRUE(Eventually([&] { return game.HasEnded() || HasLoaded(); }));
        game.Stop(SIGINT);
        EXPECT_EQ(data.Get("prefs/NowLanguage"), language) << locale;
    }
}

/// Three reminders a day, two days and four days after closing, and one for when the earnings of an income rate of
/// 100 reach their limit of two hours, each with a text of its own.
void ExpectFourReminders(const Json& reminders, DateTime closed) {
    std::vector<std::pair<int, TimeSpan>> delays;
    std::set<std::string> texts;
    for (const Json& reminder : reminders) {
        const TimeSpan delay = *DateTime::Parse(reminder["time"].get<std::string>()) - closed;
        delays.emplace_back(reminder["id"], std::chrono::round<std::chrono::minutes>(delay));
        texts.insert(reminder["text"].get<std::string>());
        EXPECT_EQ(reminder["title"], "Tuskhold");
    }
    using testing::Pair;
    EXPECT_THAT(delays, testing::ElementsAre(Pair(2, 24h), Pair(3, 48h), Pair(4, 96h), Pair(5, 2h)));
    EXPECT_EQ(texts.size(), 4);
    EXPECT_THAT(reminders.back()["text"].get<std::string>(), HasSubstr("9600"));
}

TEST_F(ProgramTest, PaysForTheTimeSinceItWasClosedAndLeavesFourReminders) {
    for (const auto& [away, paid] :
         {std::pair<TimeSpan, std::string>(2min, "0"), {3min, "240"}, {10h, "9600"}, {-1h, "0"}}) {
        // A save with an income rate of 100.
        const auto now = std::chrono::duration_cast<TimeSpan>(std::chrono::system_clock::now().time_since_epoch());
        const std::string record = Records::OpeningDone(fmt::format(
            R"({{"CloseAppTime": "{}", "Money": "0",
                "TrainingValueStates": {{"T1": {{"MoneyPer": "60"}}, "T101": {{"MoneyPer": "40"}}}}}})",
            DateTime::FromUnixTime(now - away).ToString()));
        data.Put("prefs/GameSave1", record);
        data.Put("prefs/GameSave2", record);
        data.Put("notifications.json", "left by the last run");

        Process game({"SDL_VIDEODRIVER=offscreen", program, dataOption, smallOption});
        ASSERT_TRUE(
            Eventually([&] { return game.HasEnded() || game.Output().find("Ready to play") != std::string::npos; }));
        EXPECT_EQ(data.Get("notifications.json"), "");
        EXPECT_EQ(game.Stop(SIGTERM), 0) << game.Errors();

        EXPECT_NE(data.Get("prefs/GameSave1"), record);
        const Json saved = ParseJson(data.Get("prefs/GameSave1"));
        EXPECT_EQ(saved["Money"], paid);
        ExpectFourReminders(ParseJson(data.Get("notifications.json")),
                            *DateTime::Parse(saved["CloseAppTime"].get<std::string>()));
    }
}

TEST_F(ProgramTest, RefusesBadInputWithOneLine) {
    data.Put("file", "");
    const DataFolder taken(data.Path() / "taken");
    const std::vector<std::pair<Words, std::string>> cases{
        {{program, "--fullscreen"}, "--fullscreen"},
        {{program, "--size", "540x"}, "--size"},
        {{program, "--size", "0x960"}, "--size"},
        {{program, dataOption}, "cannot open a display"},
        {{"SDL_VIDEODRIVER=dummy", program, dataOption}, "OpenGL ES 3"},
        {{program, dataOption + "/file/below"}, "cannot write to the data folder"},
        {{program, dataOption + "/taken"}, "already running"},
    };
    for (const auto& [command, complaint] : cases) {
        Process game(command);
        EXPECT_EQ(game.Finish(), 1) << complaint;
        EXPECT_THAT(game.Errors(), testing::MatchesRegex("tuskhold: [^\n]*" + complaint + "[^\n]*\n"));
    }
}

TEST_F(ProgramTest, ARefusedStartIsAlsoShownInABoxWhereThereIsADisplay) {
    const Desktop desktop;
    const Process manager({desktop.Setting(), "openbox", "--startup", "echo ready"});
    ASSERT_TRUE(Eventually([&] { return manager.Output().find("ready") != std::string::npos; })) << manager.Errors();
    data.Put("unwritable/prefs", "a file");
    const DataFolder taken(data.Path() / "taken");
    for (const auto& [folder, complaint] :
         {std::pair("unwritable", "cannot write to the data folder"), {"taken", "already running"}}) {
        SCOPED_TRACE(folder);
        Process game({desktop.Setting(), program, dataOption + "/" + folder});

        // The box holds the program up until the player answers it; the window manager has given it the keyboard.
        ASSERT_TRUE(Eventually([&] { return game.HasEnded() || desktop.ColorCount() > 1; }));
        EXPECT_FALSE(game.HasEnded()) << "it was not shown";
        EXPECT_TRUE(Eventually([&] {
            Process({desktop.Setting(), "xdotool", "key", "Return"}).Finish();
            return game.HasEnded();
        }));
        EXPECT_EQ(game.Finish(), 1);
        EXPECT_THAT(game.Errors(), testing::MatchesRegex("tuskhold: [^\n]*" + std::string(complaint) + "[^\n]*\n"));
    }
    EXPECT_EQ(data.Get("unwritable/prefs"), "a file");
}

TEST_F(ProgramTest, AStopSignalClosesTheBoxOfARefusedStartAndEndsTheProgramAsItWould) {
    const Desktop desktop;
    const Process manager({desktop.Setting(), "openbox", "--startup", "echo ready"});
    ASSERT_TRUE(Eventually([&] { return manager.Output().find("ready") != std::string::npos; })) << manager.Errors();
    const DataFolder taken(data.Path() / "taken");
    const std::filesystem::path pipe = data.Path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(sigabbrev_np(signal));
        // Opened before the program starts, so that its side opens without waiting. Reading meets the end of the output
        // only once every process that holds it has gone, as a command that reads it through a pipe would.
        const int output = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        Process game({desktop.Setting(), program, dataOption + "/taken"}, pipe);
        ASSERT_TRUE(Eventually([&] { return game.HasEnded() || !desktop.GameWindows().empty(); }));
        ASSERT_FALSE(game.HasEnded()) << "it was not shown";

        // The box is ended before the program, so what is left of it should be gone soon after.
        constexpr int SignalBase = 128;
        EXPECT_EQ(game.Stop(signal), SignalBase + signal);
        EXPECT_TRUE(Eventually(
            [&] {
                char letter = 0;
                return read(output, &letter, 1) == 0;
            },
            10s))
            << "a process still holds the output";
        EXPECT_TRUE(Eventually([&] { return desktop.GameWindows().empty(); }, 10s)) << "the box is still up";
        close(output);
    }
}

TEST_F(ProgramTest, AnswersHelpAndVersionWithoutADisplay) {
    for (const auto& [option, answer] : {std::pair("--help", "--data-dir DIR"), {"--version", TUSKHOLD_VERSION}}) {
        Process game({program, option});
        EXPECT_EQ(game.Finish(), 0);
        EXPECT_THAT(game.Output(), HasSubstr(answer));
    }
}

} // namespace
} // namespace tuskhold
