// Numbers that raise an error where the built-in ones would wrap around.
#pragma once

#include <cmath>
#include <compare>
#include <cstdint>
#include <utility>
#include <variant>

#include "platform/error.h"

namespace platform {

template <typename Storage>
class Checked {
 public:
  constexpr Checked(std::int64_t value = 0) : value_(static_cast<Storage>(value)) {
    if (!std::in_range<Storage>(value)) throw Error(L"Переполнение: число вне допустимых границ.");
  }

  constexpr Storage Value() const { return value_; }

  friend Checked operator+(Checked a, Checked b) { return std::int64_t{a.value_} + b.value_; }
  friend Checked operator-(Checked a, Checked b) { return std::int64_t{a.value_} - b.value_; }
  friend auto operator<=>(const Checked&, const Checked&) = default;

 private:
  Storage value_;
};

using Integer = Checked<std::int16_t>;
using Long = Checked<std::int32_t>;

// A number that carries its kind with it: empty until first set, then an Integer or a float.
class Variant {
 public:
  Variant() = default;
  Variant(Integer value) : value_(value) {}
  explicit Variant(float value) : value_(value) {}

  // The nearest whole number, a half going to the even neighbour. Empty counts as 0.
  std::int32_t Value() const {
    if (const auto* integer = std::get_if<Integer>(&value_)) return integer->Value();
    if (const auto* single = std::get_if<float>(&value_)) return Long(std::llrint(*single)).Value();
    return 0;
  }

  friend Integer operator+(const Variant& a, Integer b) { return Integer(a.Value()) + b; }
  friend Integer operator-(Integer a, const Variant& b) { return a - Integer(b.Value()); }

 private:
  std::variant<std::monostate, Integer, float> value_;
};

}  // namespace platform
