// The one kind of text that the program uses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

using Text = std::wstring;
using TextView = std::wstring_view;

// Digits, with a minus sign for a negative number and no blanks.
inline Text DecimalText(std::int32_t number) {
  const std::string digits = std::to_string(number);
  return {digits.begin(), digits.end()};
}

}  // namespace platform
