#include "platform/bitmap.h"

#include <algorithm>

namespace platform {
namespace {

// How much one source pixel gives to a new pixel.
struct Share {
  std::size_t position;
  float weight;
};

// A new pixel is the average of the span of source pixels that it covers. The span is at least one
// pixel long, which makes enlarging smooth too, and it stops at the picture's edges.
std::vector<Share> Shares(std::size_t position, std::size_t source_length, std::size_t length) {
  const float scale = static_cast<float>(source_length) / static_cast<float>(length);
  const float middle = (static_cast<float>(position) + 0.5F) * scale;
  const float reach = std::max(scale, 1.0F) / 2;
  const float begin = std::max(middle - reach, 0.0F);
  const float end = std::min(middle + reach, static_cast<float>(source_length));

  std::vector<Share> shares;
  for (auto i = static_cast<std::size_t>(begin); static_cast<float>(i) < end; ++i) {
    const auto edge = static_cast<float>(i);
    shares.push_back({i, (std::min(edge + 1, end) - std::max(edge, begin)) / (end - begin)});
  }
  return shares;
}

Pixel Blend(const Bitmap& source, const std::vector<Share>& columns,
            const std::vector<Share>& rows) {
  Pixel blend{};
  for (std::size_t channel = 0; channel < blend.size(); ++channel) {
    float sum = 0.5F;  // rounds to the nearest level
    for (const Share& row : rows) {
      for (const Share& column : columns) {
        const Pixel& pixel = source.pixels[row.position * source.width + column.position];
        sum += row.weight * column.weight * static_cast<float>(pixel[channel]);
      }
    }
    blend[channel] = static_cast<std::uint8_t>(sum);
  }
  return blend;
}

}  // namespace

Bitmap Stretch(const Bitmap& source, std::size_t width, std::size_t height) {
  std::vector<std::vector<Share>> columns(width);
  for (std::size_t x = 0; x < width; ++x) columns[x] = Shares(x, source.width, width);

  Bitmap result{width, height};
  for (std::size_t y = 0; y < height; ++y) {
    const std::vector<Share> rows = Shares(y, source.height, height);
    for (std::size_t x = 0; x < width; ++x) {
      result.pixels[y * width + x] = Blend(source, columns[x], rows);
    }
  }
  return result;
}

}  // namespace platform
