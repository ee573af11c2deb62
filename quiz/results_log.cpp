// The results log: a line when a test starts, one for each wrong answer, and one for the result.
// The file is open only for the moment of an append, so it can be read or removed at any time.
#include "platform/print.h"
#include "quiz/form1.h"

namespace quiz {
namespace {

using platform::NextZone;
using platform::Print;

constexpr const wchar_t* kLogPath = L"c:\\tpv.text";

}  // namespace

void Form1::LogTestStart() {
  const auto log = files_.OpenForAppend(kLogPath);
  Print(*log, {L"  ", NextZone(), clock_.Date(), NextZone(), clock_.Time()});
  log->Close();
}

void Form1::LogAnswer() {
  const auto log = files_.OpenForAppend(kLogPath);
  if (CurrentLamp().fill_colour == kRed) {
    state_.WrongCount = state_.WrongCount + 1;
    Print(*log,
          {state_.WrongCount.Value(), L"(", state_.CurrentSymbol.Value(), L") - ", CurrentName()});
  }
  log->Close();
}

void Form1::LogTestResult() {
  const auto log = files_.OpenForAppend(kLogPath);
  Print(*log, {L"время ", state_.ElapsedSeconds.Value(), L" Оценка: ", Label14.caption});
  log->Close();
}

}  // namespace quiz
