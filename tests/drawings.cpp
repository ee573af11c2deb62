/*
 * Pairs what two sets of files hold about each drawing: the title from its SVG source and the
 * pixels from its PNG rendering. The list is in number order, so element 0 is drawing 01.
 */
#include "tests/drawings.h"

#include <png.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

platform::Bitmap ReadPng(const std::string& path) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_file(&image, path.c_str())) throw std::runtime_error(path);
  // Set between the two libpng calls, this has the pixels converted to blue, green, red, alpha,
  // the order that Capture yields too.
  image.format = PNG_FORMAT_BGRA;
  platform::Bitmap bitmap{image.width, image.height};
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) {
    throw std::runtime_error(path);
  }
  return bitmap;
}

std::string TitleOf(const std::string& svg) {
  constexpr std::string_view kOpening = "<title>";
  const std::size_t begin = svg.find(kOpening) + kOpening.size();
  return svg.substr(begin, svg.find("</title>") - begin);
}

}  // namespace

std::vector<Drawing> LoadDrawings() {
  std::vector<Drawing> drawings;
  for (int number = 1; number <= 33; ++number) {
    const std::string name = (number < 10 ? "/0" : "/") + std::to_string(number);
    drawings.push_back({TitleOf(ReadFile(DRAWINGS_FOLDER + name + ".svg")),
                        ReadPng(PICTURES_FOLDER + name + ".png")});
  }
  return drawings;
}

// A file that cannot be opened gives an empty string, not an exception.
std::string ReadFile(const std::string& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}
