// The drawings as their files have them, to compare with the names and with the screen.
#pragma once

#include <string>
#include <vector>

#include "platform/bitmap.h"

struct Drawing {
  std::string title;
  platform::Bitmap bitmap;
};

// 01.svg to 33.svg, rendered.
std::vector<Drawing> LoadDrawings();

std::string ReadFile(const std::string& path);
