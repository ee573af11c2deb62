// The platform layer on its own: numbers, tables, the generator, the print form and scaling.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/bitmap.h"
#include "platform/controls.h"
#include "platform/generator.h"
#include "platform/numbers.h"
#include "platform/print.h"
#include "platform/table.h"
#include "tests/fakes.h"

namespace platform {
namespace {

using testing::ElementsAre;

// The passing sums land exactly on the ends of the 16-bit range. A Variant holding an Integer is
// not widened on overflow, so 32767 + 1 throws there as well.
TEST(Numbers, RaiseAnErrorInsteadOfWrappingAround) {
  EXPECT_EQ((Integer(32766) + 1).Value(), 32767);
  EXPECT_EQ((Integer(-32767) - 1).Value(), -32768);
  EXPECT_THROW(Integer(32767) + 1, Error);
  EXPECT_THROW(Integer(-32768) - 1, Error);
  EXPECT_THROW(Variant(Integer(32767)) + 1, Error);
  EXPECT_THROW(Long(2147483647) + 1, Error);
}

TEST(Numbers, VariantsCountEmptyAsZeroAndRoundHalvesToEven) {
  EXPECT_EQ((Variant() + 1).Value(), 1);
  // A half goes to its even neighbour: 2.5 gives 2, where rounding up would give 3.
  EXPECT_EQ(Variant(2.5F).Value(), 2);
  EXPECT_EQ(Variant(3.5F).Value(), 4);
}

TEST(Lookups, RaiseAnErrorForWhatIsNotThere) {
  Table<int, 34> table;
  EXPECT_EQ(table[0] + table[33], 0);
  EXPECT_THROW(table[34], Error);
  EXPECT_THROW(table[-1], Error);

  // Pictures are numbered from 1, so 0 is rejected just like 34, the first number past the count.
  const ImageList pictures{.count = 33};
  EXPECT_THROW(pictures.ListImages(0), Error);
  EXPECT_THROW(pictures.ListImages(34), Error);

  // The two words differ only in the case of the first letter, so the lookup must be
  // case-sensitive.
  ListBox list{.items = {L"луг"}};
  EXPECT_THROW(list.SetText(L"Луг"), Error);
}

// The expected value is the largest float below 1. Rounding 64 one-bits to the 24 significant bits
// of a float would give 1 itself.
TEST(Generator, NeverRoundsUpToOne) {
  // From this state the next 64 bits are all ones.
  EXPECT_EQ(Generator(0x31628AF67B2131AB).Next(), 1 - 0x1p-24F);
}

TEST(Generator, ReseedingDependsOnTheNumberAndOnTheState) {
  const auto after = [](std::uint64_t state, int number) {
    Generator generator(state);
    generator.Reseed(number);
    return generator.Next();
  };
  EXPECT_NE(after(1, 0), after(2, 0));
  EXPECT_NE(after(1, 0), after(1, 1));
}

std::string Printed(std::initializer_list<PrintItem> items) {
  FakeFiles files;
  Print(*files.OpenForAppend(L""), items);
  EXPECT_EQ(files.writes, 1);
  return files.bytes;
}

TEST(Print, GivesANumberItsSignAndOneBlank) {
  EXPECT_EQ(Printed({0, L"|", -5, L"|", 1234}), " 0 |-5 | 1234 \r\n");
}

// A zone is 14 columns wide. Thirteen characters leave one blank before x, but fourteen fill the
// zone, so NextZone skips a whole further one and x lands in column 29.
TEST(Print, MovesOnAZoneWhenAnItemFillsItsOwn) {
  EXPECT_EQ(Printed({L"1234567890123", NextZone(), L"x"}), "1234567890123 x\r\n");
  EXPECT_EQ(Printed({L"12345678901234", NextZone(), L"x"}), "12345678901234              x\r\n");
}

TEST(Print, WritesWindows1251AndReplacesWhatItLacks) {
  EXPECT_EQ(Printed({L"АЯаяЁёЂ№ї\u00A0"}), "\xC0\xDF\xE0\xFF\xA8\xB8\x80\xB9\xBF\xA0\r\n");
  // Each missing character becomes a single question mark, so seven columns are used and seven
  // blanks complete the zone.
  EXPECT_EQ(Printed({L"2026年é\u0098", NextZone(), L"x"}), "2026???       x\r\n");
}

std::vector<int> StretchedRow(const std::vector<std::uint8_t>& levels, std::size_t width) {
  Bitmap row{levels.size(), 1};
  for (std::size_t x = 0; x < levels.size(); ++x) row.pixels[x].fill(levels[x]);
  std::vector<int> result;
  for (const Pixel& pixel : Stretch(row, width, 1).pixels) result.push_back(pixel[0]);
  return result;
}

TEST(Stretch, KeepsThinLinesWhenShrinkingAndBlendsWhenEnlarging) {
  EXPECT_THAT(StretchedRow({0, 240, 240, 240, 240, 0}, 3), ElementsAre(120, 240, 120));
  // Each target pixel covers one and a half source pixels: (240 * 1 + 0 * 0.5) / 1.5 = 160.
  EXPECT_THAT(StretchedRow({240, 0, 240}, 2), ElementsAre(160, 160));
  EXPECT_THAT(StretchedRow({0, 240, 0}, 3), ElementsAre(0, 240, 0));
  // Target centres fall at -0.25, 0.25, 0.75 and 1.25 in the source; the outer two are held at the
  // edge pixels.
  EXPECT_THAT(StretchedRow({0, 240}, 4), ElementsAre(0, 60, 180, 240));
}

TEST(Stretch, LeavesNoFringeAtAnySize) {
  const Pixel green{63, 210, 63, 255};
  Bitmap source{418, 402};
  std::ranges::fill(source.pixels, green);
  // 209 by 201 is exactly half the source, while the other sizes give uneven weights. One channel
  // off by one in a single pixel breaks the count.
  for (const std::size_t width : {209U, 261U, 314U, 627U}) {
    const std::size_t height = width - 8;
    EXPECT_EQ(std::ranges::count(Stretch(source, width, height).pixels, green), width * height);
  }
}

}  // namespace
}  // namespace platform
