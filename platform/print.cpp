/*
 * Lets the Add overload for each kind of item extend one shared string, whose length is also the
 * current column, and sends it to the file in a single Write.
 */
#include "platform/print.h"

#include <cstddef>
#include <string>

namespace platform {
namespace {

constexpr std::size_t kZoneWidth = 14;

// The characters of the bytes 0x80 to 0xFF of Windows-1251. Byte 0x98 has none.
constexpr TextView kUpperHalf =
    L"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏ"
    L"ђ‘’“”•–—?™љ›њќћџ"
    L"\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї"
    L"°±Ііґµ¶·ё№є»јЅѕї"
    L"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
    L"абвгдежзийклмнопрстуфхцчшщъыьэюя";
// A character's position plus 0x80 is its byte, so one character too few or too many would shift
// those after it.
static_assert(kUpperHalf.size() == 0x80);

char ToWindows1251(wchar_t character) {
  if (character < 0x80) return static_cast<char>(character);
  const std::size_t position = kUpperHalf.find(character);
  return position == TextView::npos ? '?' : static_cast<char>(0x80 + position);
}

void Add(std::string& line, TextView text) {
  for (const wchar_t character : text) line += ToWindows1251(character);
}

void Add(std::string& line, std::int32_t number) {
  if (number >= 0) line += ' ';
  line += std::to_string(number) + ' ';
}

void Add(std::string& line, NextZone /*zone*/) {
  // From column 5 this adds 9 blanks, up to 14. At the start of a zone it adds a whole zone of 14.
  line.append(kZoneWidth - line.size() % kZoneWidth, ' ');
}

}  // namespace

void Print(File& file, std::initializer_list<PrintItem> items) {
  std::string line;
  for (const PrintItem& item : items) {
    std::visit([&line](auto value) { Add(line, value); }, item);
  }
  file.Write(line + "\r\n");
}

}  // namespace platform
