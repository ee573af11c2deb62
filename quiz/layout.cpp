#include "quiz/layout.h"

#include <algorithm>
#include <vector>

#include "quiz/symbol_names.h"

namespace quiz {
namespace {

using platform::Font;
using platform::Text;
using enum platform::Alignment;
using enum platform::Weight;

constexpr Font kTextFont{L"MS Sans Serif", 9.75, kBold};
constexpr Font kCreditsFont{L"MS Sans Serif", 9.75, kRegular};
constexpr Font kButtonFont{L"MS Sans Serif", 12, kBold};
constexpr Font kClosingFont{L"MS Sans Serif", 13.5, kBold};
constexpr Font kMarkHeadFont{L"Microsoft Sans Serif", 15.75, kBold};
constexpr Font kMarkFont{L"Times New Roman", 18, kBold};

// No name has the letter ё, so the order of the characters' codes is the alphabetical one.
std::vector<Text> AlphabeticalNames() {
  std::vector<Text> names(kSymbolNames.begin(), kSymbolNames.end());
  std::ranges::sort(names);
  return names;
}

}  // namespace

Layout::Layout() {
  caption = L"Топовед";
  client_area = {5070, 2235, 6825, 7215};

  ImageList2 = {.count = kSymbolCount};
  Timer1 = {.interval = kTickMilliseconds};
  timer = &Timer1;

  // The blanks fill the first line of the label, which moves the words down to the second.
  const Text closing_words = Text(35, L' ') + L"Тестирование закончено!";
  const Text credits = L"Тренажёр по условным знакам топокарт";

  // clang-format off
  //            left   top width height
  List1     = {{ 360, 3960, 3735, 1260}, AlphabeticalNames(),   kTextFont,     /*tab_index=*/11};
  Command2  = {{ 360, 5520, 1695,  495}, kNextCaption,          kButtonFont,   /*tab_index=*/0};
  Command1  = {{4560, 5520, 1695,  495}, L"Выход",              kButtonFont,   /*tab_index=*/1};
  Image1    = {{ 360,  240, 3135, 3015}};
  Label11   = {{ 360,  240, 3135, 1575}, closing_words,         kClosingFont,  kCentre};
  Label13   = {{4440, 4680, 2415,  495}, credits,               kCreditsFont,  kLeft};
  Label10   = {{6600, 6960,  255,  255}};
  Label9    = {{5880, 1800,  615,  615}, L"0",                  kTextFont,     kLeft, kRed};
  Label8    = {{4080, 1800, 1695,  615}, L"Неправильных:",      kTextFont,     kLeft};
  Label7    = {{5040, 3000,  735,  615}, L"0",                  kTextFont,     kLeft};
  Label6    = {{4320, 2640, 2055,  615}, L"Ваше время:",        kTextFont,     kCentre};
  Label4    = {{4800,  720,  615,  495}, L"",                   kTextFont,     kLeft};
  Label1    = {{4080,  120, 2055,  855}, kQuestionsLeftCaption, kTextFont,     kCentre};
  Label5    = {{5880, 1200,  615,  615}, L"0",                  kTextFont,     kLeft, kDarkGreen};
  Label3[0] = {{3960, 1200, 2055,  735}, L"Правильных :",       kTextFont,     kCentre};
  Label2    = {{ 360, 3480,  855,  495}, L"Ответ:",             kTextFont,     kLeft};
  Label12   = {{ 480, 1920, 1935, 1215}, L"Оценка:  ",          kMarkHeadFont, kRight};
  Label14   = {{2520, 1920,  855, 1215}, L"",                   kMarkFont,     kLeft, kBlue};
  // clang-format on
  Command2.is_default = true;

  controls = {&List1, &Command2, &Command1, &Image1, &Label11, &Label13, &Label10};
  for (int i = kQuestionsPerTest - 1; i >= 0; --i) {
    // A lamp is a little wider than the pitch, so that neighbours share an edge.
    Shape1[i] = {{360 + 360 * i, 6360, 375, 375}};
    controls.emplace_back(&Shape1[i]);
  }
  controls.insert(controls.end(), {&Label9, &Label8, &Label7, &Label6, &Label4, &Label1, &Label5,
                                   &Label3[0], &Label2, &Label12, &Label14});
}

}  // namespace quiz
