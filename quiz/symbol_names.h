// The names of the map symbols.
#pragma once

#include <array>

#include "platform/text.h"

namespace quiz {

// Holds the map symbols' names in a compile-time array, with the length that sizes it. Indices
// start at 0 and the numbers at 1, so number 16, L"болото", is kSymbolNames[15]. A new name goes
// at the end, since one put in between shifts the number of each name after it. An initializer
// beyond kSymbolCount does not compile, but one too few does, and leaves the last element default.
// The tests repeat the 33 as a literal, so a new count must reach them too.
constexpr int kSymbolCount = 33;

// In the order of the drawings in symbols/. The results log records these numbers, so they stay.
constexpr std::array<platform::TextView, kSymbolCount> kSymbolNames = {
    L"поселок",                     // 1
    L"город",                       // 2
    L"деревянный мост",             // 3
    L"линия электропередачи",       // 4
    L"школа",                       // 5
    L"колодец",                     // 6
    L"карьер",                      // 7
    L"река, направление течения",   // 8
    L"электростанция",              // 9
    L"плотина",                     // 10
    L"станция ЖД",                  // 11
    L"двухпутная железная дорога",  // 12
    L"ветряные мельницы",           // 13
    L"металлический мост",          // 14
    L"озеро, отметка уреза воды",   // 15
    L"болото",                      // 16
    L"обрыв",                       // 17
    L"овраг",                       // 18
    L"редкий лес",                  // 19
    L"заросли кустарников",         // 20
    L"хвойный лес",                 // 21
    L"отдельно стоящее дерево",     // 22
    L"фруктовый сад",               // 23
    L"лиственный лес",              // 24
    L"отдельный куст",              // 25
    L"пашня, огород",               // 26
    L"смешанный лес",               // 27
    L"луг",                         // 28
    L"группы кустарников",          // 29
    L"пески барханные",             // 30
    L"шоссе",                       // 31
    L"вырубка",                     // 32
    L"дом лесника",                 // 33
};

}  // namespace quiz
