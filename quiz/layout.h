// The window as it is created: every control with its box, text, font and colour.
#pragma once

#include "platform/controls.h"
#include "platform/table.h"

namespace quiz {

constexpr int kQuestionsPerTest = 15;
constexpr unsigned kTickMilliseconds = 1000;

constexpr platform::Colour kRed = 0x0000FF;
constexpr platform::Colour kOrange = 0x0080FF;
constexpr platform::Colour kGreen = 0x00C000;
constexpr platform::Colour kDarkGreen = 0x008000;
constexpr platform::Colour kBlue = 0xFF0000;

// Two controls read one way while a test runs and another way once it is over.
constexpr const wchar_t* kNextCaption = L"Дальше";
constexpr const wchar_t* kRestartCaption = L"Заново";
constexpr const wchar_t* kQuestionsLeftCaption = L"Осталось вопросов:";
constexpr const wchar_t* kQuestionsAskedCaption = L"Было вопросов:";

struct Layout : platform::Form {
  Layout();
  // The form points at its own controls.
  Layout(const Layout&) = delete;
  Layout& operator=(const Layout&) = delete;

  platform::Image Image1;          // the symbol asked; covers the closing texts
  platform::ImageList ImageList2;  // the pictures of all symbols
  platform::ListBox List1;         // the names to answer from
  platform::Button Command1;       // exit
  platform::Button Command2;       // next question, or restart
  platform::IntervalTimer Timer1;  // counts the seconds

  platform::Table<platform::Shape, kQuestionsPerTest> Shape1;  // a lamp for each question

  platform::Label Label1;                      // heads Label4
  platform::Label Label2;                      // heads List1
  platform::Table<platform::Label, 1> Label3;  // heads Label5
  platform::Label Label4;                      // questions left
  platform::Label Label5;                      // right answers
  platform::Label Label6;                      // heads Label7
  platform::Label Label7;                      // seconds
  platform::Label Label8;                      // heads Label9
  platform::Label Label9;                      // wrong answers
  platform::Label Label10;                     // the hidden hint, in the bottom-right corner
  platform::Label Label11;                     // the closing words
  platform::Label Label12;                     // heads Label14
  platform::Label Label13;                     // credits
  platform::Label Label14;                     // the mark
};

}  // namespace quiz
