// The pictures in the executable: PNG images in RCDATA resources, each under its own number.
#pragma once

#include "platform/bitmap.h"
#include "platform/controls.h"

namespace platform::windows {

Bitmap Decode(Picture picture);

}  // namespace platform::windows
