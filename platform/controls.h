// A window and its controls as plain data. Handlers read and write these properties; after each
// handler the native window brings the screen into line with them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "platform/error.h"
#include "platform/text.h"

namespace platform {

// 0x00BBGGRR, or kSystemColour plus the number of one of the user's own colours.
using Colour = std::uint32_t;
constexpr Colour kSystemColour = 0x80000000;
constexpr Colour kButtonFace = kSystemColour + 0x0F;
constexpr Colour kButtonText = kSystemColour + 0x12;

constexpr int kTwipsPerInch = 1440;

// In twips.
struct Box {
  int left;
  int top;
  int width;
  int height;
};

enum class Weight { kRegular = 400, kBold = 700 };

struct Font {
  TextView face;
  double points;
  Weight weight;
};

enum class Alignment { kLeft, kCentre, kRight };

using Event = std::function<void()>;

// Opaque. Draws its caption from the top of its box, wrapped at blanks.
struct Label {
  Box box;
  Text caption;
  std::optional<Font> font;
  Alignment alignment = Alignment::kLeft;
  Colour fore_colour = kButtonText;
  Event Click;
};

struct Button {
  Box box;
  Text caption;
  Font font;
  int tab_index;
  bool is_default = false;  // Enter presses it unless another button has the focus
  Event Click;
};

struct ListBox {
  Box box;
  std::vector<Text> items;
  Font font;
  int tab_index;
  bool enabled = true;
  std::optional<std::size_t> selection;
  unsigned times_set = 0;  // each SetText scrolls its item into view, even if it was selected

  // The selected item, or the empty text when there is none.
  Text GetText() const { return selection ? items.at(*selection) : Text(); }

  // Selects the item with that text, even while the list is disabled.
  void SetText(TextView text) {
    const auto item = std::ranges::find(items, text);
    if (item == items.end()) throw Error(L"В списке нет строки «" + Text(text) + L"».");
    selection = static_cast<std::size_t>(item - items.begin());
    ++times_set;
  }
};

// A filled rectangle with a thin outline.
struct Shape {
  Box box;
  Colour fill_colour = kButtonFace;
};

// One of the pictures that are built into the executable, numbered from 1.
struct Picture {
  int number;

  bool operator==(const Picture&) const = default;
};

struct ImageList {
  int count;

  Picture ListImages(int number) const {
    if (number < 1 || number > count) throw Error(L"Нет рисунка " + DecimalText(number) + L".");
    return {number};
  }
};

// Stretches its picture to fill its box.
struct Image {
  Box box;
  std::optional<Picture> picture;
  bool visible = true;
};

struct IntervalTimer {
  unsigned interval;  // in milliseconds; 0 stops the timer
  Event Timer;
};

using Control = std::variant<Label*, Button*, ListBox*, Shape*, Image*>;

struct Form {
  Text caption;
  Box client_area;                 // on the screen
  std::vector<Control> controls;   // front to back
  IntervalTimer* timer = nullptr;  // every form must set it
  Event Load;                      // runs once, before the window is shown
  bool ended = false;              // a handler sets it to end the program
};

}  // namespace platform
