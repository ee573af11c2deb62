// The print form: how a list of items becomes one line of a text file.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <variant>

#include "platform/services.h"
#include "platform/text.h"

namespace platform {

// Blanks up to the start of the next print zone. Zones are 14 columns wide.
struct NextZone {};

// A text is printed as it stands; a number after a blank or its minus sign, and before a blank.
using PrintItem = std::variant<TextView, std::int32_t, NextZone>;

// Writes the items as one line, ended by CR LF. The line is in Windows-1251 whatever the system's
// code page, with "?" for each character that Windows-1251 lacks.
void Print(File& file, std::initializer_list<PrintItem> items);

}  // namespace platform
