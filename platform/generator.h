// The pseudo-random generator (SplitMix64).
#pragma once

#include <cstdint>

namespace platform {

class Generator {
 public:
  explicit Generator(std::uint64_t first_state) : state_(first_state) {}

  // Mixes the number into the state instead of replacing the state, so that re-seeding with the
  // same number twice does not replay the same values.
  void Reseed(std::int32_t number) { state_ = NextBits() ^ static_cast<std::uint32_t>(number); }

  // A value in [0, 1). It takes no more bits than a float holds, so it never rounds up to 1.
  float Next() { return static_cast<float>(NextBits() >> 40) * 0x1p-24F; }

 private:
  std::uint64_t NextBits() {
    state_ += 0x9E3779B97F4A7C15;
    std::uint64_t bits = state_;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
  }

  std::uint64_t state_;
};

}  // namespace platform
