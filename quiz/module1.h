// The state of the quiz. It lasts as long as the program, and only the handlers of Form1 touch it.
#pragma once

#include "platform/numbers.h"
#include "platform/table.h"
#include "platform/text.h"
#include "quiz/symbol_names.h"

namespace quiz {

struct Module1 {
  // Symbols are numbered from 1, so slot 0 of both tables stays unused.
  platform::Table<platform::Text, kSymbolCount + 1> SymbolNames;
  platform::Table<platform::Integer, kSymbolCount + 1> SymbolUsed;  // 1 once asked in this test

  platform::Variant CurrentSymbol;   // the number of the symbol on show
  platform::Variant CorrectCount;    // right answers in this test
  platform::Variant WrongCount;      // wrong answers logged in this test
  platform::Long ElapsedSeconds;     // 16 bits would overflow in a test left open overnight
  platform::Integer QuestionNumber;  // 1 to 15 while a test runs, 16 once it is over
};

}  // namespace quiz
