/*
 * Runs the built programs as real child processes and judges them from outside, by exit code,
 * output, stored files and the picture on a virtual X display. Most tests assemble an env command
 * line, start a Process and compare what it wrote once Wait returns; those that need a live app
 * first poll its errors for a start marker. VirtualScreen supplies the display, sends mouse and
 * keys through xdotool and hands back the raw pixels. The tests keep their files in scratch
 * folders, so they leave nothing for one another.
 */
#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <nlohmann/json.hpp>
#include <numeric>
#include <thread>

#include "platform/files.h"
#include "tests/app/process.h"

namespace testing_support {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::HasSubstr;

// The app with a data folder of its own, no sound device, and no display unless it is given one.
class RealApp : public testing::Test {
 protected:
  std::string Command(std::string_view environment, std::string_view arguments = "") const {
    // env wants its -u options first, then assignments, then the program. The caller's environment
    // comes after the unsets, so it can set a display or a video driver again. The runtime folder
    // is the process's own, since Process changes into its folder before it runs the command.
    return fmt::format(
        "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=. SDL_AUDIODRIVER=none {} {} --data-dir '{}' "
        "{}",
        environment, Built("ludomax"), data_.Path().string(), arguments);
  }

  // The marker is looked for in the errors written so far, so the app has to be running beside the
  // test and not yet waited for.
  static bool HasStarted(const Process& app) {
    return Eventually([&] { return app.Errors().find("total_game_enter") != std::string::npos; });
  }

  // A file that was not written reads as an empty string, so a check for its content fails rather
  // than throws.
  std::string Stored() const { return ContentsOf(data_ / "preferences.json"); }

  ScratchFolder data_;
};

constexpr char kUnseen[] = "SDL_VIDEODRIVER=offscreen";

TEST_F(RealApp, SaysWhatIsWrongWithItsStart) {
  const struct {
    const char* arguments;
    bool succeeds;
    const char* says;
  } cases[] = {
      {"--help", true, "--data-dir"},
      {"--version", true, "Ludomax 1."},
      {"--frobnicate", false, "--frobnicate"},
      {"--size 540", false, "--size"},
      {"--size 0x99999999999", false, "--size"},
      {"--settings missing.json", false, "missing.json"},
      {"", false, "no display"},
  };
  for (const auto& [arguments, succeeds, says] : cases) {
    Process app(Command("", arguments));
    // A refusal may end with 1 or 2, while death by a signal gives 128 or more and fails either
    // way. Both arms of the choice must have one matcher type, hence the list of one for success.
    EXPECT_THAT(app.Wait(), succeeds ? testing::AnyOfArray({0}) : testing::AnyOfArray({1, 2})) << arguments;
    EXPECT_THAT(succeeds ? app.Output() : app.Errors(), HasSubstr(says));
  }
}

TEST_F(RealApp, RefusesASecondCopyAndSavesWhenToldToStop) {
  for (const int signal : {SIGTERM, SIGINT}) {
    // Both rounds share the data folder. Without this the file saved after SIGTERM would satisfy
    // the check for SIGINT.
    std::filesystem::remove(data_ / "preferences.json");
    Process app(Command(kUnseen));
    ASSERT_TRUE(HasStarted(app)) << app.Errors();

    // The two copies have separate working and runtime folders, so the data folder is what they
    // share. The first must still be running here, which is why its start was awaited.
    Process second(Command(kUnseen));
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_THAT(second.Errors(), HasSubstr("already running"));

    // The registry is stored only by a focus loss or an orderly quit.
    app.Signal(signal);
    // Zero means that the app caught the signal and quit in order; killed outright by SIGTERM, it
    // would give 128 + 15 = 143.
    EXPECT_EQ(app.Wait(), 0) << app.Errors();
    EXPECT_THAT(Stored(), HasSubstr("GameData"));
  }
}

TEST(DataFolder, OneThatCannotHoldSavesIsRefusedBeforeAnythingIsPlayed) {
  const ScratchFolder scratch;
  const std::string file = (scratch / "file").string();
  platform::WriteFile(file, "not a folder");
  // As for a folder moved to a card that is not in.
  const std::string link = (scratch / "link").string();
  // The card folder is never made, so the link dangles; creating a link does not check its target.
  std::filesystem::create_symlink(scratch / "card/ludomax", link);
  const struct {
    std::string options;
    std::string line;
  } cases[] = {
      {fmt::format("--data-dir '{}'", file), fmt::format("cannot keep data in {}: it is a file", file)},
      {fmt::format("--data-dir '{}/saves'", file),
       fmt::format("cannot keep data in {}/saves: part of its path is not a folder", file)},
      // The user's own folder, when nothing else is named.
      {fmt::format("XDG_DATA_HOME='{}'", file),
       fmt::format("cannot keep data in {}/ludomax: part of its path is not a folder", file)},
      {fmt::format("--data-dir '{}'", link),
       fmt::format("cannot keep data in {}: it is a link to something that is not there", link)},
      // A folder that no one may make files in, root included.
      {"--data-dir /sys", "cannot keep data in /sys: permission denied"},
      {"--data-dir ''", "no folder was named for the data"},
      // The line stays one line whatever the folder is called.
      {fmt::format("--data-dir '{}/a\nb\x1b[2J'", file),
       fmt::format("cannot keep data in {}/a\\nb\\x1b[2J: part of its path is not a folder", file)},
  };
  for (const auto& [options, line] : cases) {
    // An assignment has to stand before the program for env to take it, and an option after it, so
    // each case fills one of the two places.
    const bool isEnvironment = options.starts_with("XDG");
    // Played on, the app would be stopped by the time limit.
    Process app(
        fmt::format("-u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=. SDL_VIDEODRIVER=offscreen "
                    "SDL_AUDIODRIVER=none {} timeout 20 {} {}",
                    isEnvironment ? options : "", Built("ludomax"), isEnvironment ? "" : options));
    // timeout passes on the program's own exit code and gives 124 when it had to step in, so 1
    // also shows that the app stopped by itself.
    EXPECT_EQ(app.Wait(), 1) << options;
    // The whole of the errors is compared, so a second line or a log entry before the refusal
    // fails the case.
    EXPECT_EQ(app.Errors(), "ludomax: " + line + "\n");
  }
  // The refused paths lead to or through this file, so its old content shows that none of the
  // attempts overwrote it.
  EXPECT_EQ(ContentsOf(file), "not a folder");
}

TEST(DataFolder, IsTheUsersOwnEvenWithoutAHomeInTheEnvironment) {
  const passwd* account = ::getpwuid(::getuid());
  ASSERT_NE(account, nullptr);
  // The account database is the reference, as the cases take the environment's answer away.
  const std::string expected =
      fmt::format("DIR={}\n", (std::filesystem::path(account->pw_dir) / ".local/share/ludomax").string());
  // Unset, empty and relative values must all lead to the account's folder. The relative ones
  // would otherwise depend on where the program was started.
  for (const char* environment : {"-u HOME -u XDG_DATA_HOME", "HOME= XDG_DATA_HOME=", "HOME=home XDG_DATA_HOME=data"}) {
    Process app(fmt::format("{} {} --help", environment, Built("ludomax")));
    EXPECT_EQ(app.Wait(), 0) << environment;
    EXPECT_THAT(app.Output(), HasSubstr(expected)) << environment;
  }
}

// The link names the running test program, so its folder is the build's whatever the working
// directory is.
const std::filesystem::path kBuild = std::filesystem::read_symlink("/proc/self/exe").parent_path();

// A copy of a program of this build in a folder of its own, away from the resources beside the build's programs.
std::string CopiedAway(std::string_view program, const std::filesystem::path& folder) {
  // An existing folder is accepted here, so two programs can be copied into one. The copy below
  // throws if the program is already there, so each goes into a folder once.
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(kBuild / program, folder / program);
  return fmt::format("'{}'", (folder / program).string());
}

TEST(Resources, AProgramAwayFromThemSaysWhereItLookedAndStopsAtOnce) {
  const ScratchFolder scratch;
  // Nothing beside it; and, in a folder whose name needs spelling out, the resources but only one of the tables made
  // from them.
  const std::filesystem::path alone = scratch / "alone", halfway = scratch / "half\nway\x1b[2J";
  std::filesystem::create_directories(halfway / "generated/Languages");
  std::filesystem::create_directory_symlink(kBuild / "resources", halfway / "resources");
  // With En.txt in place the search gets past the first table and stops at Fa.txt, which shows
  // that one table found is not taken for all.
  std::filesystem::copy_file(kBuild / "generated/Languages/En.txt", halfway / "generated/Languages/En.txt");
  const struct {
    std::filesystem::path folder;
    std::string line;
  } cases[] = {
      {alone, fmt::format("cannot find the resources beside the program: Languages/En.txt is in neither {0}/resources "
                          "nor {0}/generated",
                          alone.string())},
      {halfway, fmt::format("cannot find the resources beside the program: Languages/Fa.txt is in neither "
                            "{0}/half\\nway\\x1b[2J/resources nor {0}/half\\nway\\x1b[2J/generated",
                            scratch.Path().string())},
  };
  for (const auto& [folder, line] : cases) {
    const std::string ludomax = CopiedAway("ludomax", folder), playtest = CopiedAway("playtest", folder);
    const std::string data = (folder / "data").string();
    const std::string unseen =
        "-u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=. SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none";
    Process app(fmt::format("{} timeout 20 {} --data-dir '{}'", unseen, ludomax, data));
    EXPECT_EQ(app.Wait(), 1);
    EXPECT_EQ(app.Errors(), "ludomax: " + line + "\n");
    // The step on its input would be answered on the output if the tool got that far, so the empty
    // output below shows that no command was carried out.
    Process tool(fmt::format("timeout 20 {} script --data '{}'", playtest, data), "step 1\n");
    EXPECT_EQ(tool.Wait(), 1);
    EXPECT_EQ(tool.Errors(), "playtest: " + line + "\n");
    EXPECT_EQ(tool.Output(), "");
    // Neither got as far as its data folder.
    EXPECT_FALSE(std::filesystem::exists(data));

    // What is said of the command line needs no resources.
    const std::pair<std::string, int> commands[] = {
        {ludomax + " --help", 0}, {ludomax + " --frobnicate", 2}, {playtest + " --help", 0}, {playtest + " bot", 2}};
    // Code 2 tells a rejected command line from the 1 that missing resources give, so it shows
    // which was checked first. Each temporary Process lasts until its Wait has returned.
    for (const auto& [command, code] : commands) EXPECT_EQ(Process(command).Wait(), code) << command;
  }
}

TEST(Resources, AProgramThatCannotReadThemSaysSoAndStopsAtOnce) {
  ScratchFolder scratch;
  // The programs may run as another user below, who has to be able to enter this folder and write
  // in it.
  std::filesystem::permissions(scratch.Path(), std::filesystem::perms::all);
  std::filesystem::create_directories(scratch / "generated/Languages");
  std::filesystem::create_directory_symlink(kBuild / "resources", scratch / "resources");
  // Both tables are present, so the refusal can only come from reading one and not from a failed
  // search.
  for (const char* table : {"En.txt", "Fa.txt"}) {
    std::filesystem::copy_file(kBuild / "generated/Languages" / table, scratch / "generated/Languages" / table);
  }
  const std::filesystem::path closed = scratch / "generated/Languages/En.txt";
  std::filesystem::permissions(closed, std::filesystem::perms::none);
  // As a user to whom the file is closed: root reads it all the same.
  const std::string user = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
  const std::string line = "cannot read the resources beside the program: " + closed.string() + ": Permission denied";

  const std::string ludomax = CopiedAway("ludomax", scratch.Path()), playtest = CopiedAway("playtest", scratch.Path());
  const std::string data = (scratch / "data").string();
  Process app(
      fmt::format("-u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=. {} SDL_AUDIODRIVER=none timeout 20 {}{} "
                  "--data-dir '{}'",
                  kUnseen, user, ludomax, data));
  EXPECT_EQ(app.Wait(), 1);
  EXPECT_EQ(app.Errors(), "ludomax: " + line + "\n");
  Process tool(fmt::format("timeout 20 {}{} script --data '{}'", user, playtest, data), "quit\n");
  EXPECT_EQ(tool.Wait(), 1);
  EXPECT_EQ(tool.Errors(), "playtest: " + line + "\n");
}

// A display server with one screen the size of the window, whose picture is a file.
class VirtualScreen {
 public:
  // With -displayfd the server picks a free display number and writes it to its output, so screens
  // can run side by side. With -noreset it keeps its state when its last client leaves, as happens
  // between xdotool calls. With -fbdir the picture is kept in a file that can be read at any
  // moment.
  VirtualScreen()
      : server_(fmt::format("Xvfb -displayfd 1 -screen 0 540x960x24 -nocursor -noreset -fbdir '{}'",
                            folder_.Path().string())) {
    // The newline ends the display number, so waiting for it avoids both an early connection and
    // half a number.
    EXPECT_TRUE(Eventually([this] { return server_.Output().ends_with('\n'); })) << server_.Errors();
  }

  // stoi stops at the newline, so an output of "12\n" gives DISPLAY=:12. It throws if the server
  // wrote no number.
  std::string Environment() const { return fmt::format("DISPLAY=:{}", std::stoi(server_.Output())); }
  void Do(std::string_view actions) const {
    // Wait returns when xdotool has sent its events, not when the app has acted on them, so
    // callers poll for the effect.
    EXPECT_EQ(Process(fmt::format("{} xdotool {}", Environment(), actions)).Wait(), 0);
  }
  std::string Picture() const { return ContentsOf(folder_ / "Xvfb_screen0"); }

  // Whether a window of this name stands on the screen.
  bool Shows(std::string_view name) const {
    Process names(fmt::format("{} xdotool search --maxdepth 1 --classname '' getwindowname %@", Environment()));
    // The exit code is left unchecked, because a search that finds no window is a normal answer.
    names.Wait();
    // The added newline lets the first name match as a whole line too, so a longer title that
    // merely contains the name does not count.
    return ("\n" + names.Output()).find(fmt::format("\n{}\n", name)) != std::string::npos;
  }

  // The share of the picture's bytes that differ from an earlier one's.
  double ChangeSince(const std::string& earlier) const {
    const std::string now = Picture();
    // Counts the positions where the bytes differ. The earlier picture is read as far as the new
    // one goes, so it must be at least as long, which holds for two pictures of one screen. If 500
    // of 2000 bytes differ, the result is 0.25.
    const auto changed =
        std::inner_product(now.begin(), now.end(), earlier.begin(), 0, std::plus(), std::not_equal_to());
    return static_cast<double>(changed) / static_cast<double>(now.size());
  }

 private:
  // The folder is declared before the server, so it exists when the command line is built and is
  // removed only after the server has ended.
  ScratchFolder folder_;
  Process server_;
};

TEST(Refusal, IsShownInABoxWhereThereIsADesktop) {
  const ScratchFolder scratch;
  platform::WriteFile(scratch / "file", "");
  const std::string data = (scratch / "data").string();
  const std::string ludomax = Built("ludomax");
  // This copy holds the data folder for the whole test, which the second case needs in order to
  // meet a running app.
  Process first(
      fmt::format("-u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=. {} SDL_AUDIODRIVER=none {} --data-dir '{}'", kUnseen,
                  ludomax, data));
  ASSERT_TRUE(Eventually([&] { return first.Errors().find("total_game_enter") != std::string::npos; }));

  const struct {
    std::string command;
    const char* says;
  } cases[] = {
      {fmt::format("{} --data-dir '{}'", ludomax, (scratch / "file").string()), "it is a file"},
      {fmt::format("{} --data-dir '{}'", ludomax, data), "another copy is already running"},
      {fmt::format("{} --data-dir '{}'", CopiedAway("ludomax", scratch / "away"), data), "cannot find the resources"},
  };
  for (const auto& [command, says] : cases) {
    // A new screen for each case, so a box left by the case before cannot be taken for this one's.
    const VirtualScreen screen;
    // Without a video driver named in the environment, SDL chooses one itself and can find the
    // virtual display.
    Process app(fmt::format("-u SDL_VIDEODRIVER {} SDL_AUDIODRIVER=none {}", screen.Environment(), command));
    ASSERT_TRUE(Eventually([&] { return screen.Shows("Ludomax"); })) << app.Errors();
    EXPECT_THAT(app.Errors(), HasSubstr(says));

    // The box is centred across, a third of the way down; it closes on Return.
    screen.Do("mousemove 270 345 key Return");
    // A box that stays open would make Wait block for good. After the kill it returns 128 + 9 =
    // 137, so the check below fails instead of hanging.
    if (!Eventually([&] { return !screen.Shows("Ludomax"); })) app.Signal(SIGKILL);
    EXPECT_EQ(app.Wait(), 1) << says;
  }
}

TEST(Refusal, ItsBoxGoesWithTheProgramAtASignal) {
  const ScratchFolder scratch;
  platform::WriteFile(scratch / "file", "");
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    const VirtualScreen screen;
    Process app(fmt::format("-u SDL_VIDEODRIVER {} SDL_AUDIODRIVER=none {} --data-dir '{}'", screen.Environment(),
                            Built("ludomax"), (scratch / "file").string()));
    ASSERT_TRUE(Eventually([&] { return screen.Shows("Ludomax"); })) << app.Errors();

    app.Signal(signal);
    const bool closed = Eventually([&] { return !screen.Shows("Ludomax"); });
    if (!closed) app.Signal(SIGKILL);
    EXPECT_TRUE(closed) << strsignal(signal);
    // The exit has to show the signal, not the refusal's own code: 143 for SIGTERM, 130 for
    // SIGINT, 129 for SIGHUP. A box that had to be killed gives 137 and fails here as well.
    EXPECT_EQ(app.Wait(), 128 + signal) << strsignal(signal);
  }
}

// Where the menu has a control, in the window's own coordinates.
std::string PlaceOf(std::string_view name) {
  // A separate run of the playtest tool describes the menu, after 60 steps to let it settle.
  Process script(Built("playtest") + " script", "step 60\nlook\n");
  script.Wait();
  const std::string answers = script.Output();
  // The answer to step takes the first line, and the JSON follows it. The newline kept in front is
  // white space to the parser. With no newline at all, substr throws.
  const json look = json::parse(answers.substr(answers.find('\n')));
  for (const json& control : look["controls"]) {
    if (control["name"] != name) continue;
    const auto [x, y, width, height] = control["rect"].get<std::array<int, 4>>();
    // Takes the middle of the control, halves it because the tool's units are half a window pixel,
    // and turns y over because it grows upwards there. A rect of 100, 1700, 200, 100 gives x = 200
    // / 2 = 100 and y = 960 - 1750 / 2 = 85.
    return fmt::format("{} {}", (x + width / 2) / 2, 960 - (y + height / 2) / 2);
  }
  throw std::runtime_error("the menu has no such control");
}

TEST_F(RealApp, ShowsTheMenuInAWindowAndAnswersTheMouse) {
  const VirtualScreen screen;
  // Taken before the app starts, to have an empty screen to compare with.
  const std::string blank = screen.Picture();
  Process app(Command(screen.Environment(), "--size 540x960"));
  ASSERT_TRUE(HasStarted(app)) << app.Errors();

  std::string menu;
  // The screen is at rest when two pictures 1.5 seconds apart are equal. Each try replaces menu,
  // which is then the resting picture that the next action is measured against.
  const auto waitForRest = [&] {
    return Eventually([&] {
      menu = screen.Picture();
      std::this_thread::sleep_for(1500ms);
      return screen.ChangeSince(menu) == 0;
    });
  };
  ASSERT_TRUE(Eventually([&] { return screen.ChangeSince(blank) > 0.5; }));
  ASSERT_TRUE(waitForRest());

  // Button 5 is the wheel turned down, and the pointer has to be over the cards first.
  screen.Do("mousemove 270 600 click --repeat 5 5");
  EXPECT_TRUE(Eventually([&] { return screen.ChangeSince(menu) > 0.2; })) << "the wheel scrolls the cards";
  // Takes a new resting picture; against the old one the scroll itself would pass for the effect
  // of the click.
  ASSERT_TRUE(waitForRest());

  // The place comes from a menu that was not scrolled, so this relies on the control staying put
  // while the cards move.
  screen.Do(fmt::format("mousemove {} click 1", PlaceOf("Language")));
  EXPECT_TRUE(Eventually([&] { return screen.ChangeSince(menu) > 0.01; })) << "a click opens the list of languages";
  ASSERT_TRUE(waitForRest());

  app.Signal(SIGTERM);
  EXPECT_EQ(app.Wait(), 0) << app.Errors();
  EXPECT_THAT(app.Errors(), testing::Not(HasSubstr("[error]")));
}

}  // namespace
}  // namespace testing_support
