// The course of a test: the questions, the answers, the mark and the restart.
#include "quiz/form1.h"

#include <algorithm>
#include <cmath>

namespace quiz {
namespace {

using platform::DecimalText;
using platform::Integer;

struct Mark {
  int least_correct;
  platform::TextView text;
  platform::Colour colour;
};

// Rows run from the highest threshold down, because MarkFor takes the first one that fits: 12
// right answers miss 14 but reach 11, which gives "4".
constexpr Mark kMarks[] = {
    {.least_correct = 14, .text = L"5", .colour = kRed},
    {.least_correct = 11, .text = L"4", .colour = kOrange},
    {.least_correct = 7, .text = L"3", .colour = kGreen},
    {.least_correct = 0, .text = L"2", .colour = kBlue},
};

// The result is dereferenced without a check for the end, so the table must keep its row for 0,
// which catches each count from 0 up.
const Mark& MarkFor(int correct) {
  return *std::ranges::find_if(kMarks,
                               [=](const Mark& mark) { return correct >= mark.least_correct; });
}

}  // namespace

// The handlers capture this, and the state, clock and files are held by reference, so those three
// must outlive the form.
Form1::Form1(Module1& state, platform::Generator generator, const platform::Clock& clock,
             platform::Files& files)
    : state_(state), generator_(generator), clock_(clock), files_(files) {
  Load = [this] { OnFormLoad(); };
  Command2.Click = [this] { OnNextClick(); };
  Timer1.Timer = [this] { OnTimerTick(); };
  Label10.Click = [this] { OnHintClick(); };
  Command1.Click = [this] { OnExitClick(); };
}

void Form1::OnFormLoad() {
  LogTestStart();
  std::ranges::copy(kSymbolNames, state_.SymbolNames.begin() + 1);
  state_.CorrectCount = Integer(0);
  AskFirstQuestion();
}

void Form1::OnNextClick() {
  generator_.Reseed(state_.ElapsedSeconds.Value());
  // The caption is the only record of whether a test is over.
  if (Command2.caption == kRestartCaption) return Restart();

  // Judging comes before the number moves on, since the lamp and the count of wrong answers both
  // depend on the question just answered. After question 15 the number becomes 16 and the test
  // finishes.
  JudgeAnswer();
  state_.QuestionNumber = state_.QuestionNumber + 1;
  if (state_.QuestionNumber > kQuestionsPerTest) return Finish();
  AskNextQuestion();
}

void Form1::OnTimerTick() {
  state_.ElapsedSeconds = state_.ElapsedSeconds + 1;
  Label7.caption = DecimalText(state_.ElapsedSeconds.Value());
}

void Form1::OnHintClick() { List1.SetText(CurrentName()); }

// The window's event loop looks at this flag once the handler has returned, and stops there.
void Form1::OnExitClick() { ended = true; }

void Form1::AskFirstQuestion() {
  Label4.caption = DecimalText(kQuestionsPerTest);
  generator_.Reseed(state_.ElapsedSeconds.Value());
  DrawSymbol();
  state_.QuestionNumber = 1;
}

void Form1::AskNextQuestion() {
  DrawSymbol();
  // The question on show counts among those that are left.
  Label4.caption = DecimalText((kQuestionsPerTest - state_.QuestionNumber + 1).Value());
}

void Form1::DrawSymbol() {
  static_assert(kQuestionsPerTest <= kSymbolCount, "the draw needs a free symbol to end");
  do {
    // As a float, a product just below a whole number would round up to it.
    const double product = double{generator_.Next()} * kSymbolCount;
    // Symbols count from 1, so a product of 4.7 is floored to 4 and becomes symbol 5.
    state_.CurrentSymbol = platform::Variant(static_cast<float>(std::floor(product) + 1));
  } while (state_.SymbolUsed[state_.CurrentSymbol.Value()] == 1);

  // Marked when drawn rather than when answered, so no symbol comes up twice before Restart clears
  // the table.
  state_.SymbolUsed[state_.CurrentSymbol.Value()] = 1;
  Image1.picture = ImageList2.ListImages(state_.CurrentSymbol.Value());
}

void Form1::JudgeAnswer() {
  if (List1.GetText() == CurrentName()) {
    state_.CorrectCount = state_.CorrectCount + 1;
    CurrentLamp().fill_colour = kGreen;
  } else {
    // The number includes the current question: a miss on question 5 with 3 right so far shows 2.
    // WrongCount would lag here, as LogAnswer raises it only afterwards.
    Label9.caption = DecimalText((state_.QuestionNumber - state_.CorrectCount).Value());
    CurrentLamp().fill_colour = kRed;
  }
  // LogAnswer tells a wrong answer by the red lamp, so the lamp must be coloured first.
  LogAnswer();
  Label5.caption = DecimalText(state_.CorrectCount.Value());
}

void Form1::Finish() {
  const Mark& mark = MarkFor(state_.CorrectCount.Value());
  Label1.caption = kQuestionsAskedCaption;
  // Must be set before LogTestResult, which writes the mark from this caption.
  Label14.caption = mark.text;
  Label14.fore_colour = mark.colour;
  List1.enabled = false;
  Timer1.interval = 0;
  Command2.caption = kRestartCaption;
  Label4.caption = DecimalText(kQuestionsPerTest);
  Image1.visible = false;  // uncovers the closing words and the mark
  LogTestResult();
}

// The list keeps its selection, and Label7 the last test's time until the first tick.
void Form1::Restart() {
  LogTestStart();
  Image1.visible = true;
  List1.enabled = true;

  state_.WrongCount = Integer(0);
  state_.CorrectCount = Integer(0);
  state_.ElapsedSeconds = 0;
  // Both the seconds and the used marks are reset before AskFirstQuestion, which seeds from the
  // one and draws by the other.
  state_.SymbolUsed = {};
  AskFirstQuestion();

  Command2.caption = kNextCaption;
  Label1.caption = kQuestionsLeftCaption;
  Label5.caption = DecimalText(0);
  Label9.caption = DecimalText(0);
  Timer1.interval = kTickMilliseconds;
  for (platform::Shape& lamp : Shape1) lamp.fill_colour = platform::kButtonFace;
}

const platform::Text& Form1::CurrentName() {
  return state_.SymbolNames[state_.CurrentSymbol.Value()];
}

// Questions 1 to 15 map to lamps 0 to 14. Once a test is over the number is 16, which has no lamp,
// so this must not be called then.
platform::Shape& Form1::CurrentLamp() { return Shape1[(state_.QuestionNumber - 1).Value()]; }

}  // namespace quiz
