// Pixels in memory, and smooth scaling of them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

using Pixel = std::array<std::uint8_t, 4>;  // blue, green, red, alpha

struct Bitmap {
  std::size_t width = 0;
  std::size_t height = 0;
  std::vector<Pixel> pixels = std::vector<Pixel>(width * height);  // row by row, from the top
};

// Scales the width and the height each on its own. The system's scalers are not used because they
// differ from one system to the next, and some drop thin lines or leave a fringe at the edges.
Bitmap Stretch(const Bitmap& source, std::size_t width, std::size_t height);

}  // namespace platform
