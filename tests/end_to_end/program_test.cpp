// The shipped executable under Wine, driven by real keys and clicks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iconv.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <map>
#include <set>

#include "tests/drawings.h"
#include "tests/end_to_end/desktop.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::Pixel;
using testing::HasSubstr;
using testing::MatchesRegex;

// The controls, by their place from front to back. Lamp i is kLamp0 - i.
enum Place {
  kList,
  kNext,
  kExit,
  kImage,
  kClosingWords,
  kCredits,
  kHint,
  // The lamps run backwards: with kHint at 6, lamp 14 is at 7 and lamp 0 at 21, so kWrong follows
  // at 22.
  kLamp0 = kHint + 15,
  kWrong,
  kWrongHead,
  kSeconds,
  kSecondsHead,
  kLeft,
  kLeftHead,
  kRight,
  kRightHead,
  kListHead,
  kMarkHead,
  kMark,
};

constexpr long kMaximizeBox = 0x10000;

// The channels run blue, green, red, alpha.
constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{0, 0, 255, 255};
constexpr Pixel kGreen{0, 192, 0, 255};
constexpr Pixel kOrange{0, 128, 255, 255};

// A regular expression, as is kWrongLine. With a two-digit hour it stands for 14 + 10 + 4 + 8 + 2
// = 38 bytes.
const std::string kStartLine =
    " {14}[0-9]{2}\\.[0-9]{2}\\.[0-9]{4} {4}[0-9]{1,2}:[0-9]{2}:[0-9]{2}\r\n";
// The first number counts the wrong answers of the running test, and the name is that of the
// drawing shown, not of the answer chosen.
const std::string kWrongLine = " [0-9]+ \\( [0-9]+ \\) - [^0-9\r\n]+\r\n";

// A length in pixels at 100 %, as it is on this desktop.
int Scaled(int pixels) { return (pixels * DotsPerInch() + 48) / 96; }

// The quiz's own window, which lies behind its message box.
Window Quiz() {
  const std::vector<Window> windows = Windows();
  if (windows.empty()) throw std::runtime_error("the window is gone");
  // With a second copy in front, this is the first copy, which the tests with two windows depend
  // on.
  return windows.back();
}

// Each call asks the probe anew, so two calls in one expression may see different moments.
Control Get(int place) { return Quiz().controls.at(static_cast<std::size_t>(place)); }

Box OnScreen(int place) {
  const Box client = Quiz().box;
  const Box box = Get(place).box;
  return {client.left + box.left, client.top + box.top, box.width, box.height};
}

void ClickOn(int place) {
  const Box box = OnScreen(place);
  Click(box.left + box.width / 2, box.top + box.height / 2);
}

bool Shows(int place, Pixel colour) {
  return std::ranges::count(Capture(OnScreen(place)).pixels, colour) > 0;
}

// The title of the drawing that is on screen to the pixel, or the empty text.
std::string PictureOnShow() {
  const Box box = OnScreen(kImage);
  const platform::Bitmap seen = Capture(box);
  // Built once, at the size of the first capture, so the image must keep that size for the whole
  // run. Drawings with equal pixels would overwrite each other's title.
  static const auto titles = [&seen] {
    std::map<std::vector<Pixel>, std::string> by_pixels;
    for (const auto& [title, bitmap] : LoadDrawings()) {
      by_pixels[Stretch(bitmap, seen.width, seen.height).pixels] = title;
    }
    return by_pixels;
  }();
  const auto found = titles.find(seen.pixels);
  return found == titles.end() ? "" : found->second;
}

// Waits for a picture other than the last one, clicks the hint, and returns the name.
std::string TakeHint(const std::string& last = "") {
  std::string name;
  // The comma makes the last operand the condition, while name keeps the latest reading. Had two
  // questions in a row the same drawing, this would wait until it throws.
  AWAIT(name = PictureOnShow(), !name.empty() && name != last);
  ClickOn(kHint);
  // The click takes effect later, and a key pressed before the list has the name would answer
  // without it.
  AWAIT(Get(kList).text == name);
  return name;
}

void PressTimes(const std::string& key, int times) {
  for (int i = 0; i < times; ++i) Press(key);
}

fs::path VirtualStore() {
  for (const fs::path& user : fs::directory_iterator(DriveC() / "users")) {
    if (user.filename() != "Public") return user / "AppData/Local/VirtualStore";
  }
  throw std::runtime_error("the prefix has no user");
}

// The log in UTF-8, by the system's own idea of Windows-1251.
std::string ReadLog(const fs::path& path = LogPath()) {
  std::string bytes = ReadFile(path);
  // A Windows-1251 character takes at most three bytes in UTF-8, so the output cannot run out of
  // room; the unused rest is cut off below.
  std::string text(bytes.size() * 3, '\0');
  char* from = bytes.data();
  char* to = text.data();
  std::size_t unread = bytes.size();
  std::size_t room = text.size();
  iconv_t converter = iconv_open("UTF-8", "WINDOWS-1251");
  iconv(converter, &from, &unread, &to, &room);
  iconv_close(converter);
  // A byte that has no character in Windows-1251 stops the conversion early and leaves input
  // unread.
  EXPECT_EQ(unread, 0);
  return text.substr(0, text.size() - room);
}

class Program : public testing::Test {
 protected:
  void Launch() { quiz_.emplace(UnderWine("topoved.exe")); }

  void Start() {
    Launch();
    // The size is tested first because Quiz throws while there is no window.
    AWAIT(Windows().size() == 1 && Quiz().focused && !PictureOnShow().empty());
  }

  int ExitStatus() { return quiz_->ExitStatus(); }

  // Expects one message box that names the path and the system's reason, and then the end.
  void ExpectFailure(const std::string& path, const std::string& reason) {
    std::vector<Window> windows;
    // The frontmost window must be the box: #32770 is the class of Windows dialogs. Return would
    // otherwise go elsewhere.
    AWAIT(windows = Windows(),
          !windows.empty() && windows[0].kind == "#32770" && windows[0].focused);
    std::string words;
    for (const Control& control : windows[0].controls) words += control.text;
    EXPECT_THAT(words, HasSubstr(path));
    // MatchesRegex takes the whole text, hence the open ends. The callers' closing bracket keeps
    // code 5 from matching 50.
    EXPECT_THAT(words, MatchesRegex(".*Не удалось .*" + reason + ".*"));
    Press("Return");
    EXPECT_EQ(ExitStatus(), 1);
  }

  // The order matters. The program must be gone before its files are removed, and drive C must be
  // writable again before anything in it can be. remove_all copes with a log that is missing, a
  // directory or a link, and does not touch a link's target.
  void TearDown() override {
    quiz_.reset();
    AWAIT(Windows().empty());
    fs::permissions(DriveC(), fs::perms::owner_all);
    fs::remove_all(LogPath());
    fs::remove_all(VirtualStore());
  }

  std::optional<Process> quiz_;
};

TEST_F(Program, OpensAsLaidOut) {
  struct Expected {
    int place;
    std::string kind;
    Box box;
    std::string text;
  };
  std::vector<Expected> layout = {
      {kList, "ListBox", {24, 264, 249, 84}, ""},
      {kNext, "Button", {24, 368, 113, 33}, "Дальше"},
      {kExit, "Button", {304, 368, 113, 33}, "Выход"},
      {kImage, "Static", {24, 16, 209, 201}, ""},
      {kClosingWords, "Static", {24, 16, 209, 105}, " {35}Тестирование закончено!"},
      {kCredits, "Static", {296, 312, 161, 33}, ".+"},
      {kHint, "Static", {440, 464, 17, 17}, ""},
      {kWrong, "Static", {392, 120, 41, 41}, "0"},
      {kWrongHead, "Static", {272, 120, 113, 41}, "Неправильных:"},
      {kSeconds, "Static", {336, 200, 49, 41}, "[0-9]+"},
      {kSecondsHead, "Static", {288, 176, 137, 41}, "Ваше время:"},
      {kLeft, "Static", {320, 48, 41, 33}, "15"},
      {kLeftHead, "Static", {272, 8, 137, 57}, "Осталось вопросов:"},
      {kRight, "Static", {392, 80, 41, 41}, "0"},
      {kRightHead, "Static", {264, 80, 137, 49}, "Правильных :"},
      {kListHead, "Static", {24, 232, 57, 33}, "Ответ:"},
      {kMarkHead, "Static", {32, 128, 129, 81}, "Оценка:  "},
      {kMark, "Static", {168, 128, 57, 81}, ""},
  };
  // Lamp i starts at 24 + 24 * i, so lamp 14 is at 360. At 25 wide, each shares a pixel column
  // with the next. The omitted text means an empty one.
  for (int i = 0; i < 15; ++i) layout.push_back({kLamp0 - i, "Static", {24 + 24 * i, 424, 25, 25}});
  const auto expect_box = [](const Box& box, const Box& at_100) {
    EXPECT_EQ(std::tie(box.left, box.top, box.width, box.height),
              std::tuple(Scaled(at_100.left), Scaled(at_100.top), Scaled(at_100.width),
                         Scaled(at_100.height)));
  };

  Start();
  expect_box(Quiz().box, {338, 149, 455, 481});
  EXPECT_EQ(Quiz().style & kMaximizeBox, 0);
  EXPECT_EQ(Quiz().controls.size(), layout.size());
  for (const Expected& expected : layout) {
    SCOPED_TRACE(expected.place);
    const Control control = Get(expected.place);
    EXPECT_EQ(control.kind, expected.kind);
    EXPECT_THAT(control.text, MatchesRegex(expected.text));
    expect_box(control.box, expected.box);
  }

  // The tightest caption: in too wide a font it runs into the right edge of its box.
  const Box box = OnScreen(kWrongHead);
  // The caption has to be painted before its margin is captured, or a bare background would pass.
  AWAIT(Shows(kWrongHead, kBlack));
  const auto margin = Capture({box.left + box.width - 4, box.top, 4, box.height}).pixels;
  EXPECT_THAT(margin, testing::Each(margin.back()));
}

// The first question is passed over with nothing selected, the next 13 are answered by hint and
// the last is wrong. That makes 13 right and 2 wrong, a mark of 4, and red for lamps 0 and 14
// only.
TEST_F(Program, PlaysATestToItsMarkAndRestartsFromTheKeyboard) {
  Start();
  std::string name = PictureOnShow();
  std::string log = kStartLine + " 1 \\( [0-9]+ \\) - " + name + "\r\n";
  ClickOn(kNext);
  for (int question = 2; question <= 14; ++question) {
    name = TakeHint(name);
    ClickOn(kNext);
  }

  // The last answer is given in the list, and is wrong.
  name = TakeHint(name);
  Press("shift+Tab");
  // Home picks the first item, which the test takes to be "болото"; when that is the right answer,
  // End picks a wrong one.
  Press(name == "болото" ? "End" : "Home");
  AWAIT(Get(kList).focused && Get(kList).text != name);
  Press("Return");

  AWAIT(Shows(kMark, kOrange) && Get(kNext).focused);
  EXPECT_EQ(Get(kMark).text, "4");
  EXPECT_EQ(Get(kNext).text, "Заново");
  EXPECT_FALSE(Get(kList).enabled);
  EXPECT_EQ(Get(kRight).text + "/" + Get(kWrong).text, "13/2");
  for (int i = 0; i < 15; ++i) AWAIT(Shows(kLamp0 - i, i == 0 || i == 14 ? kRed : kGreen));
  // The figure is read after the test has ended, when it no longer moves, so it can be matched
  // exactly.
  log += " 2 \\( [0-9]+ \\) - " + name + "\r\nвремя  " + Get(kSeconds).text + "  Оценка: 4\r\n";
  EXPECT_THAT(ReadLog(), MatchesRegex(log));

  // The disabled list takes the hint, but Tab passes it by.
  ClickOn(kHint);
  AWAIT(Get(kList).text == name);
  Press("shift+Tab");
  AWAIT(Get(kExit).focused);
  Press("Tab");
  Press("Return");
  // All three must hold before the log is read: a new picture, lamp 0 no longer red, and the list
  // enabled again.
  AWAIT(!PictureOnShow().empty() && !Shows(kLamp0, kRed) && Get(kList).enabled);
  EXPECT_THAT(ReadLog(), MatchesRegex(log + kStartLine));
}

TEST_F(Program, ShowsEveryDrawingUnderItsOwnName) {
  Start();
  std::set<std::string> seen;
  // At 15 questions a test, 33 drawings take three tests at the least. The bound of 50 lets the
  // loop end, and the count below fail, if one never comes up.
  for (int test = 0; test < 50 && seen.size() < 33; ++test) {
    // Starts empty for each test, as a test may open with the drawing that closed the one before.
    std::string name;
    for (int question = 1; question <= 15; ++question) {
      name = TakeHint(name);
      seen.insert(name);
      Press("Return");
    }
    AWAIT(Get(kMark).text == "5" && PictureOnShow().empty());
    Press("Return");
  }
  EXPECT_EQ(seen.size(), 33);
}

TEST_F(Program, KeepsTheFocusWhereTheUserPutIt) {
  Start();
  AWAIT(Get(kNext).focused);
  // Escape must change nothing: the Tabs below still set out from kNext.
  Press("Escape");
  for (const Place place : {kExit, kList, kNext}) {
    Press("Tab");
    AWAIT(Get(place).focused);
  }
  ClickOn(kList);
  AWAIT(Get(kList).focused);
  {
    const Process other(UnderWine("topoved.exe"));
    AWAIT(Windows().size() == 2 && !Quiz().focused);
  }
  // Leaving the block killed the second copy, so the first is active again and must have given the
  // focus back to its list.
  AWAIT(Windows().size() == 1 && Quiz().focused && Get(kList).focused);

  Xdotool({"getactivewindow", "windowminimize", "--sync"});
  // A minimized window lies at negative coordinates.
  AWAIT(!Get(kList).focused && Quiz().box.left < 0);
  Press("alt+Tab");
  AWAIT(Get(kList).focused);
  EXPECT_EQ(Get(kLeft).text, "15");
}

TEST_F(Program, HintScrollsItsItemIntoViewAndLeavesTheFocus) {
  Start();
  // The rows in view are 0 to 4; an item above them gives a negative row.
  const auto in_view = [] { return Get(kList).selected_row >= 0 && Get(kList).selected_row <= 4; };
  ClickOn(kList);
  const std::string name = TakeHint();
  EXPECT_TRUE(in_view());

  // Also when the item is selected already, and the wheel has only rolled it away.
  const Box list = OnScreen(kList);
  // Button 5 rolls the wheel down and 4 up. A name from the first half of the alphabet is near the
  // top of the list, so it is rolled down out of view; "школа" is rolled up.
  Xdotool({"mousemove", std::to_string(list.left + 9), std::to_string(list.top + 9), "click",
           "--repeat", "12", "--delay", "1", name < "м" ? "5" : "4"});
  AWAIT(!in_view());
  ClickOn(kHint);
  AWAIT(in_view());
  EXPECT_TRUE(Get(kList).focused);
}

TEST_F(Program, CountsSecondsWhileATestRuns) {
  Start();
  AWAIT(std::stoi(Get(kSeconds).text) >= 2);
  // Space presses the focused button, so this passes over all 15 questions and ends the test.
  PressTimes("space", 15);
  AWAIT(Get(kNext).text == "Заново");
  const std::string final_seconds = Get(kSeconds).text;

  // A second copy is the clock that shows this one standing still.
  {
    const Process other(UnderWine("topoved.exe"));
    // The caption tells the copies apart: the finished one shows "Заново" and only the new one
    // "Дальше".
    AWAIT(std::ranges::any_of(Windows(), [](const Window& window) {
      return window.controls.at(kNext).text == "Дальше" &&
             std::stoi(window.controls.at(kSeconds).text) >= 2;
    }));
  }
  AWAIT(Windows().size() == 1 && Quiz().focused);
  EXPECT_EQ(Get(kSeconds).text, final_seconds);

  const auto restart = std::chrono::steady_clock::now();
  Press("Return");
  AWAIT(Get(kSeconds).text != final_seconds);
  // The old figure is expected to stay until the first tick of the new test, about a second after
  // the press.
  EXPECT_GT(std::chrono::steady_clock::now() - restart, 900ms);
}

TEST_F(Program, EndsByItsButtonOrByClosingAndAddsToTheLogThatIsThere) {
  const std::function<void()> ways_out[] = {
      [] { ClickOn(kExit); },
      [] { Press("Tab"), Press("Return"); },
      [] { Press("alt+F4"); },
  };
  std::string log = "no line end";
  // Text without a line end shows that the program appends as is: the first start line follows it
  // directly.
  std::ofstream(LogPath()) << log;
  for (const auto& leave : ways_out) {
    Start();
    leave();
    EXPECT_EQ(ExitStatus(), 0);
    log += kStartLine;
    EXPECT_THAT(ReadLog(), MatchesRegex(log));
  }
}

using Log = Program;

TEST_F(Log, DirectoryAtThePathEndsTheProgramAtItsStart) {
  fs::create_directory(LogPath());
  // Launch and not Start, which would wait for a picture that does not come. Code 5 is the
  // system's refusal of access.
  Launch();
  ExpectFailure("c:\\tpv.text", "код 5\\)");
  EXPECT_FALSE(fs::exists(VirtualStore()));
}

TEST_F(Log, ReadOnlyFileStopsEveryHandlerBehindOneBox) {
  Start();
  // The start line is in the file by now, so the next append is the first to be refused.
  fs::permissions(LogPath(), fs::perms::owner_read);
  Press("Return");
  AWAIT(Windows().size() == 2 && Shows(kLamp0, kRed));
  const std::string seconds = Get(kSeconds).text;
  const auto two_ticks_later = std::chrono::steady_clock::now() + 2s;
  // Ends at once if the seconds move, which fails the check below, and otherwise after two seconds
  // of standstill.
  AWAIT(Get(kSeconds).text != seconds || std::chrono::steady_clock::now() > two_ticks_later);
  EXPECT_EQ(Get(kSeconds).text, seconds);

  ExpectFailure("c:\\tpv.text", "код 5\\)");
  EXPECT_THAT(ReadLog(), MatchesRegex(kStartLine));
  EXPECT_FALSE(fs::exists(VirtualStore()));
}

TEST_F(Log, FileHeldByAnotherProgramIsAFailure) {
  AskProbe("hold");
  Launch();
  // Code 32 is a sharing violation: the probe has the log open and shares it with no one.
  ExpectFailure("c:\\tpv.text", "код 32\\)");
  AskProbe("release");
}

TEST_F(Log, FullDiskIsAFailure) {
  // /dev/full opens like a file but refuses each write for lack of space, so the failure, code
  // 112, comes from the write and not the opening.
  fs::create_symlink("/dev/full", LogPath());
  Launch();
  ExpectFailure("c:\\tpv.text", "код 112\\)");
}

TEST_F(Log, LineThatFitsOnlyInPartIsAFailure) {
  // The limit leaves room for the start line and a few bytes more.
  constexpr rlimit kLimit{1'000'045, 1'000'045};
  std::ofstream(LogPath()) << std::string(1'000'000, '.');
  // Passing the limit would kill the program by this signal. An ignored signal stays ignored in a
  // started program, so this must come before Start.
  std::signal(SIGXFSZ, SIG_IGN);
  Start();
  ASSERT_EQ(prlimit(quiz_->Id(), RLIMIT_FSIZE, &kLimit, nullptr), 0);
  Press("Return");
  ExpectFailure("c:\\tpv.text", "код");
  // The file is filled to the limit, which proves that part of the line was written.
  EXPECT_EQ(fs::file_size(LogPath()), kLimit.rlim_cur);
}

TEST_F(Log, GoesToTheUsersOwnFolderOnlyWhileDriveCRefuses) {
  const fs::path own_log = VirtualStore() / "tpv.text";
  // Without write permission on the directory, no log can be created in it.
  fs::permissions(DriveC(), fs::perms::owner_write, fs::perm_options::remove);
  Start();
  Press("Return");
  AWAIT(Get(kLeft).text == "14");
  EXPECT_FALSE(fs::exists(LogPath()));

  // The folder is chosen afresh for each append: the first wrong line joins the start line in the
  // user's folder, and the second goes to drive C alone.
  fs::permissions(DriveC(), fs::perms::owner_all);
  Press("Return");
  AWAIT(Get(kLeft).text == "13");
  EXPECT_THAT(ReadLog(own_log), MatchesRegex(kStartLine + kWrongLine));
  EXPECT_THAT(ReadLog(), MatchesRegex(kWrongLine));
}

TEST_F(Log, FailureInTheUsersOwnFolderNamesThatFile) {
  fs::create_directories(VirtualStore() / "tpv.text");
  fs::permissions(DriveC(), fs::perms::owner_write, fs::perm_options::remove);
  Launch();
  // The user's name comes before this part of the path, so only the rest is compared.
  ExpectFailure(R"(\AppData\Local\VirtualStore\tpv.text)", "код 5\\)");
}

TEST_F(Log, TakesWholeLinesFromTwoCopiesAtOnce) {
  constexpr long kTests = 20;
  Start();
  const Process other(UnderWine("topoved.exe"));
  AWAIT(Windows().size() == 2);
  // With nothing selected, every press writes a line, and the fifteenth writes two.
  AskProbe("press " + std::to_string(kTests * 16));
  // Each test adds 15 wrong lines, a mark line and the next start line, 17 in all. With the first
  // start line that is 341 a copy, or 682 for both.
  AWAIT(std::ranges::count(ReadFile(LogPath()), '\n') == 2 * (1 + kTests * 17));
  EXPECT_THAT(ReadLog(), MatchesRegex("(" + kStartLine + "|" + kWrongLine +
                                      "|время  [0-9]+  Оценка: 2\r\n)+"));
}

}  // namespace
}  // namespace desktop
