// The layout's lengths, colours and fonts in the terms of this computer's screen.
#pragma once

#include <windows.h>

#include "platform/controls.h"
#include "platform/windows/handles.h"

namespace platform::windows {

using OwnedFont = Owned<HFONT, DeleteObject>;

int ToPixels(int twips);
RECT ToPixels(const Box& box);
COLORREF ToRgb(Colour colour);
OwnedFont ToNativeFont(const Font& font);

}  // namespace platform::windows
