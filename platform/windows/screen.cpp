#include "platform/windows/screen.h"

#include "platform/windows/failure.h"

namespace platform::windows {
namespace {

constexpr int kTwipsPerPoint = 20;

struct Substitute {
  TextView wanted;
  TextView instead;
};

// Faces of like widths. Left to itself, the system may pick a wider one that clips the captions.
// A substitute that is missing too gives way to its own, further down.
constexpr Substitute kSubstitutes[] = {
    {L"MS Sans Serif", L"Microsoft Sans Serif"},
    {L"Microsoft Sans Serif", L"Arial"},
    {L"Arial", L"Liberation Sans"},
    {L"Times New Roman", L"Liberation Serif"},
};

// A device context that is good only for asking about the screen.
Owned<HDC, DeleteDC> ScreenContext() {
  return Owned<HDC, DeleteDC>(Check(CreateCompatibleDC(nullptr), L"Нет доступа к экрану"));
}

LOGFONTW CyrillicFace(TextView face) {
  LOGFONTW description{.lfCharSet = RUSSIAN_CHARSET};
  face.copy(description.lfFaceName, LF_FACESIZE - 1);
  return description;
}

int CALLBACK NoteScalable(const LOGFONTW* /*font*/, const TEXTMETRICW* /*metrics*/, DWORD type,
                          LPARAM found) {
  *AsPointer<bool*>(found) |= (type & RASTER_FONTTYPE) == 0;
  return TRUE;
}

// A raster face does not count: it comes in a few sizes only and is jagged in all others.
bool IsAvailable(TextView face) {
  LOGFONTW description = CyrillicFace(face);
  bool found = false;
  EnumFontFamiliesExW(ScreenContext().get(), &description, NoteScalable,
                      reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

TextView ChooseFace(TextView face) {
  for (const Substitute& substitute : kSubstitutes) {
    if (face == substitute.wanted && !IsAvailable(face)) face = substitute.instead;
  }
  return face;
}

}  // namespace

int ToPixels(int twips) {
  static const int dots_per_inch = GetDeviceCaps(ScreenContext().get(), LOGPIXELSX);
  return MulDiv(twips, dots_per_inch, kTwipsPerInch);
}

// Edges are rounded, not sizes, so that boxes which meet still meet at every scale.
RECT ToPixels(const Box& box) {
  return {ToPixels(box.left), ToPixels(box.top), ToPixels(box.left + box.width),
          ToPixels(box.top + box.height)};
}

COLORREF ToRgb(Colour colour) {
  return colour < kSystemColour ? colour : GetSysColor(static_cast<int>(colour - kSystemColour));
}

OwnedFont ToNativeFont(const Font& font) {
  LOGFONTW description = CyrillicFace(ChooseFace(font.face));
  description.lfHeight = -ToPixels(static_cast<int>(font.points * kTwipsPerPoint));
  description.lfWeight = static_cast<LONG>(font.weight);
  return OwnedFont(Check(CreateFontIndirectW(&description), L"Не удалось создать шрифт"));
}

}  // namespace platform::windows
