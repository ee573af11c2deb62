// A table of fixed size, indexed from 0, that tests every index.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/error.h"

namespace platform {

template <typename Item, std::size_t kSize>
class Table {
 public:
  Item& operator[](std::int32_t index) {
    // As an unsigned number, a negative index is too large as well.
    const auto slot = static_cast<std::size_t>(index);
    if (slot >= kSize) throw Error(L"Индекс " + DecimalText(index) + L" вне границ таблицы.");
    return items_[slot];
  }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }

 private:
  std::array<Item, kSize> items_{};
};

}  // namespace platform
