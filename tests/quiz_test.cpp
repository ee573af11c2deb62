// The real handlers, played through the events of the form.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "quiz/form1.h"
#include "tests/fakes.h"

namespace quiz {
namespace {

using platform::Error;
using platform::Text;
using Step = platform::FakeFiles::Step;

struct Player {
  // Needs a picture to be set, so Load must have succeeded first. It still works after a test has
  // ended, because the picture is then hidden but not removed.
  int Symbol() const { return form.Image1.picture.value().number; }

  // One press for each character: '+' picks the name of the picture on show, '-' another name.
  void Answer(std::string_view answers) {
    for (const char answer : answers) {
      // The wrong choice is the next symbol number, with 33 wrapping to 1, so it stays within 1 to
      // 33 and never equals the right one.
      form.List1.SetText(state.SymbolNames[answer == '+' ? Symbol() : Symbol() % 33 + 1]);
      form.Command2.Click();
    }
  }

  // Presses exactly 15 times, right answers first, and leaves the result on show; another click on
  // Command2 restarts. The argument must not exceed 15, since the unsigned subtraction would wrap.
  void PlayTest(std::size_t right) {
    Answer(std::string(right, '+') + std::string(15 - right, '-'));
  }

  void Wait(int seconds) const {
    for (int i = 0; i < seconds; ++i) form.Timer1.Timer();
  }

  // '+' for green, '-' for red, '.' for unlit.
  std::string Lamps() {
    // A lamp in a colour outside this map makes at() throw, so an unexpected colour cannot pass
    // unnoticed.
    const std::map<platform::Colour, char> signs{{0xC000, '+'}, {0xFF, '-'}, {0x8000000F, '.'}};
    std::string row;
    for (const platform::Shape& lamp : form.Shape1) row += signs.at(lamp.fill_colour);
    return row;
  }

  Text Counters() const {
    return form.Label1.caption + form.Label4.caption + L" +" + form.Label5.caption + L" -" +
           form.Label9.caption;
  }

  // These members stand before form because members are initialised in declaration order and the
  // form's constructor takes them. Tests read state and files afterwards to see what the handlers
  // did.
  Module1 state;
  platform::FakeClock clock;
  platform::FakeFiles files;
  // The fixed seed makes runs repeatable and gives two players the same first picture.
  Form1 form{state, platform::Generator(2008), clock, files};
};

struct Quiz : testing::Test, Player {
  Quiz() { form.Load(); }
};

TEST_F(Quiz, ListsEveryNameOnceInAlphabeticalOrder) {
  // Entry symbol - 1 holds the zero-based row of that symbol's name: symbol 1 is in row 23 and
  // symbol 16 in row 0. The rows are all different, so together with the size check each row is
  // verified once.
  constexpr std::size_t kPositions[] = {23, 3,  6,  11, 30, 10, 9,  25, 32, 22, 27,
                                        5,  1,  14, 17, 0,  15, 16, 24, 8,  29, 18,
                                        28, 12, 19, 20, 26, 13, 4,  21, 31, 2,  7};
  ASSERT_EQ(form.List1.items.size(), 33);
  for (int symbol = 1; symbol <= 33; ++symbol) {
    EXPECT_EQ(form.List1.items[kPositions[symbol - 1]], state.SymbolNames[symbol]);
  }
}

TEST_F(Quiz, CountsEachAnswerAndLightsItsLamp) {
  EXPECT_EQ(Counters(), L"Осталось вопросов:15 +0 -0");
  Answer("+");
  EXPECT_EQ(Counters(), L"Осталось вопросов:14 +1 -0");
  Answer("--+");
  EXPECT_EQ(Counters(), L"Осталось вопросов:11 +2 -2");
  EXPECT_EQ(Lamps(), "+--+...........");
  Answer("++++++++++");
  EXPECT_EQ(Counters(), L"Осталось вопросов:1 +12 -2");
  Answer("-");
  // The fifteenth answer ends the test: the caption changes and the number returns to 15 instead
  // of dropping to 0.
  EXPECT_EQ(Counters(), L"Было вопросов:15 +12 -3");
  EXPECT_EQ(Lamps(), "+--+++++++++++-");
}

TEST_F(Quiz, JudgesNoSelectionAndALeftOverSelectionWrong) {
  form.Command2.Click();
  Answer("+");
  const Text chosen = form.List1.GetText();
  // The selection survives an answer. As no symbol repeats within a test, the name that was right
  // for the last picture must be wrong for this one.
  form.Command2.Click();
  EXPECT_EQ(Lamps(), "-+-............");
  EXPECT_EQ(form.List1.GetText(), chosen);
}

// The cases sit on both sides of each limit: 14 and up earn 5, 11 to 13 earn 4, 7 to 10 earn 3,
// and 6 or fewer earn 2.
TEST_F(Quiz, GivesTheMarksAtTheirBoundaries) {
  const struct {
    std::size_t right;
    Text mark;
    platform::Colour colour;
  } cases[] = {{15, L"5", 0x0000FF}, {14, L"5", 0x0000FF}, {13, L"4", 0x0080FF},
               {11, L"4", 0x0080FF}, {10, L"3", 0x00C000}, {7, L"3", 0x00C000},
               {6, L"2", 0xFF0000},  {0, L"2", 0xFF0000}};
  for (const auto& expected : cases) {
    PlayTest(expected.right);
    EXPECT_EQ(form.Label14.caption, expected.mark) << expected.right;
    EXPECT_EQ(form.Label14.fore_colour, expected.colour) << expected.right;
    // Restarts the quiz so that the next case begins with its first question.
    form.Command2.Click();
  }
}

TEST_F(Quiz, FinishesAndRestarts) {
  Wait(42);
  PlayTest(12);
  const Text last_answer = form.List1.GetText();
  EXPECT_EQ(form.Command2.caption, L"Заново");
  EXPECT_FALSE(form.Image1.visible);
  EXPECT_FALSE(form.List1.enabled);
  EXPECT_EQ(form.Timer1.interval, 0);

  form.Command2.Click();
  EXPECT_EQ(form.Command2.caption, L"Дальше");
  EXPECT_TRUE(form.Image1.visible);
  EXPECT_TRUE(form.List1.enabled);
  EXPECT_EQ(form.Timer1.interval, 1000);
  EXPECT_EQ(Counters(), L"Осталось вопросов:15 +0 -0");
  EXPECT_EQ(Lamps(), "...............");
  EXPECT_EQ(form.List1.GetText(), last_answer);
  // A restart resets the count of seconds but not its label, which shows the old 42 until the
  // first tick replaces it with 1.
  EXPECT_EQ(form.Label7.caption, L"42");
  Wait(1);
  EXPECT_EQ(form.Label7.caption, L"1");
}

TEST_F(Quiz, AsksNoSymbolTwiceInATestAndAllOfThemEquallyOften) {
  std::map<int, int> times_asked;
  std::set<int> openers;
  // 2200 tests of 15 questions make 33000 draws, or 1000 for each of the 33 symbols on average.
  for (int test = 0; test < 2200; ++test) {
    openers.insert(Symbol());
    std::set<int> asked;
    for (int question = 0; question < 15; ++question) {
      // Symbol() is read before Answer, which moves on to the next picture.
      ASSERT_TRUE(asked.insert(Symbol()).second);
      ++times_asked[Symbol()];
      Answer("+");
    }
    form.Command2.Click();
  }
  EXPECT_EQ(openers.size(), 33);
  for (int symbol = 1; symbol <= 33; ++symbol) EXPECT_NEAR(times_asked[symbol], 1000, 100);
}

TEST_F(Quiz, LetsTheSecondsSteerTheDraw) {
  Player slower;
  slower.form.Load();
  // The extra tick comes after the first picture is drawn, so both players start alike and only
  // the later draws can differ.
  slower.Wait(1);
  ASSERT_EQ(Symbol(), slower.Symbol());
  PlayTest(0);
  slower.PlayTest(0);
  EXPECT_FALSE(std::ranges::equal(state.SymbolUsed, slower.state.SymbolUsed));
}

TEST_F(Quiz, HintSelectsTheRightNameInBothPhases) {
  form.Label10.Click();
  form.Label10.Click();
  EXPECT_EQ(Lamps(), "...............");
  // The hint only selects the name; this press judges it, and the lamp turns green.
  form.Command2.Click();
  EXPECT_EQ(Lamps(), "+..............");

  Answer("--------------");
  form.Label10.Click();
  EXPECT_EQ(form.List1.GetText(), state.SymbolNames[Symbol()]);
  EXPECT_EQ(Counters(), L"Было вопросов:15 +1 -14");
}

TEST_F(Quiz, GoesOnCountingInATestLeftOpenOvernight) {
  // 70000 is beyond the 16-bit limit of 32767, so the seconds need a wider type both on the label
  // and in the log.
  Wait(70000);
  EXPECT_EQ(form.Label7.caption, L"70000");
  PlayTest(15);
  EXPECT_TRUE(
      files.bytes.ends_with("\xE2\xF0\xE5\xEC\xFF  70000  \xCE\xF6\xE5\xED\xEA\xE0: 5\r\n"));
}

using Log = Quiz;

TEST_F(Log, HoldsAWholeTestAndARestartToTheByte) {
  // The picture does not matter to the log, so the symbols of the wrong answers are planted.
  const auto miss = [this](float symbol) {
    state.CurrentSymbol = platform::Variant(symbol);
    form.List1.SetText(L"город");
    form.Command2.Click();
  };
  miss(17);
  Answer("+++++++++++++");
  Wait(245);
  miss(11);
  // One opening for the heading at load, fifteen for the answers and one for the result. Right
  // answers open the file too, although they add no line.
  EXPECT_EQ(files.opens, 17);
  form.Command2.Click();
  miss(5);
  form.Command1.Click();

  // The leading number counts mistakes, not questions: the second miss is the fifteenth question
  // but is logged as 2. The restart writes a new heading and counts from 1 again. The fake clock
  // does not follow Wait, so both headings show the same time.
  EXPECT_EQ(files.bytes,
            "              05.03.2008    9:07:41\r\n"
            " 1 ( 17 ) - \xEE\xE1\xF0\xFB\xE2\r\n"                        // обрыв
            " 2 ( 11 ) - \xF1\xF2\xE0\xED\xF6\xE8\xFF \xC6\xC4\r\n"       // станция ЖД
            "\xE2\xF0\xE5\xEC\xFF  245  \xCE\xF6\xE5\xED\xEA\xE0: 4\r\n"  // время, Оценка
            "              05.03.2008    9:07:41\r\n"
            " 1 ( 5 ) - \xF8\xEA\xEE\xEB\xE0\r\n");  // школа
  EXPECT_EQ(files.last_path, L"c:\\tpv.text");
  EXPECT_EQ(files.open_now, 0);
  EXPECT_TRUE(form.ended);
}

// The lamp is lit before the log is opened and the right answers are counted after it, so a failed
// opening leaves a green lamp beside a count of 0.
TEST_F(Log, IsOpenedForARightAnswerToo) {
  files.FailAt(Step::kOpen);
  EXPECT_THROW(Answer("+"), Error);
  EXPECT_EQ(Lamps(), "+..............");
  EXPECT_EQ(form.Label5.caption, L"0");
}

// Each place where the log is written, with each step of the append failing in turn.
struct LogFailure : testing::TestWithParam<Step>, Player {
  // Whichever step fails, the file must not stay open.
  void TearDown() override { EXPECT_EQ(files.open_now, 0); }
};
INSTANTIATE_TEST_SUITE_P(, LogFailure, testing::Values(Step::kOpen, Step::kWrite, Step::kClose));

// Load writes its heading before it fills in the names or draws a picture, so a failure leaves
// both unset.
TEST_P(LogFailure, AtLoadComesBeforeAllElse) {
  files.FailAt(GetParam());
  EXPECT_THROW(form.Load(), Error);
  EXPECT_EQ(state.SymbolNames[1], L"");
  EXPECT_FALSE(form.Image1.picture);
}

TEST_P(LogFailure, AtAnAnswerLeavesItsLampLitAndItsQuestionOnShow) {
  form.Load();
  files.FailAt(GetParam());
  EXPECT_THROW(Answer("-"), Error);
  EXPECT_EQ(Lamps(), "-..............");
  EXPECT_EQ(Counters(), L"Осталось вопросов:15 +0 -1");
  EXPECT_EQ(state.QuestionNumber.Value(), 1);
  // The label already shows 1, but WrongCount rises only between the opening and the write, so a
  // failed opening leaves it at 0.
  EXPECT_EQ(state.WrongCount.Value(), GetParam() == Step::kOpen ? 0 : 1);
}

TEST_P(LogFailure, AtTheResultLeavesTheMarkOnShow) {
  form.Load();
  // The heading was logged before this call, so the fifteen answers come first and the result is
  // the sixteenth opening.
  files.FailAt(GetParam(), 16);
  EXPECT_THROW(PlayTest(15), Error);
  EXPECT_EQ(form.Label14.caption, L"5");
  EXPECT_FALSE(form.Image1.visible);
}

// The restart logs its heading before it touches the form, so the finished test stays on show when
// that fails.
TEST_P(LogFailure, AtARestartResetsNothing) {
  form.Load();
  PlayTest(14);
  files.FailAt(GetParam());
  EXPECT_THROW(form.Command2.Click(), Error);
  EXPECT_EQ(Counters(), L"Было вопросов:15 +14 -1");
  EXPECT_FALSE(form.Image1.visible);
}

}  // namespace
}  // namespace quiz
