/*
 * Gives each control of a form a native child window and keeps the two in step. View::Make picks
 * the class that suits the control. Show compares the control's properties with the values last
 * put on screen and touches the native window only where they differ; for a list, Read goes the
 * other way and copies the user's choice into the control. Views refer to their controls without
 * owning them, so the controls must outlive them. Shapes and images are owner-drawn: Show stores
 * the new state and asks for a repaint, and Draw paints from what was stored.
 */
#include "platform/windows/views.h"

#include <commctrl.h>

#include "platform/bitmap.h"
#include "platform/windows/failure.h"
#include "platform/windows/pictures.h"

namespace platform::windows {
namespace {

constexpr TextView kCannotCreate = L"Не удалось создать элемент окна";
constexpr TextView kCannotUpdate = L"Не удалось обновить элемент окна";

// Remembers the value as the one on screen, and tells whether it is a new one.
template <typename Value>
bool Changed(Value& shown, const Value& value) {
  if (shown == value) return false;
  shown = value;
  return true;
}

// A static control wipes its box and then draws its text. Done off screen, that does not flicker.
LRESULT CALLBACK PaintOffScreen(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                UINT_PTR /*id*/, DWORD_PTR /*data*/) {
  if (message != WM_PAINT) return DefSubclassProc(window, message, wparam, lparam);

  RECT area;
  GetClientRect(window, &area);
  PAINTSTRUCT paint;
  HDC screen = BeginPaint(window, &paint);
  // Declared before the buffer and so freed after it: a bitmap cannot be deleted while it is
  // selected into a device context.
  const Owned<HBITMAP, DeleteObject> sheet(CreateCompatibleBitmap(screen, area.right, area.bottom));
  const Owned<HDC, DeleteDC> buffer(CreateCompatibleDC(screen));
  SelectObject(buffer.get(), sheet.get());
  FillRect(buffer.get(), &area, GetSysColorBrush(COLOR_BTNFACE));
  // Asks the control's own procedure to draw its text into the buffer instead of onto the screen.
  DefSubclassProc(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(buffer.get()), PRF_CLIENT);
  BitBlt(screen, 0, 0, area.right, area.bottom, buffer.get(), 0, 0, SRCCOPY);
  EndPaint(window, &paint);
  return 0;
}

class LabelView final : public View {
 public:
  LabelView(HWND parent, const Label& label)
      : View(parent, label.box, WC_STATICW, Style(label)), label_(label) {
    if (label.font) SetFont(*label.font);
    Check(SetWindowSubclass(Handle(), PaintOffScreen, 0, 0), kCannotCreate);
  }

  void Show() override {
    if (Changed(caption_, label_.caption)) {
      // Left to redraw itself, the control would go round PaintOffScreen.
      Send(WM_SETREDRAW, FALSE);
      Check(SetWindowTextW(Handle(), caption_.c_str()), kCannotUpdate);
      // Turning drawing back on paints nothing by itself, hence the Repaint that follows.
      Send(WM_SETREDRAW, TRUE);
      Repaint();
    }
    if (Changed(colour_, label_.fore_colour)) Repaint();
  }

  // The second of two quick clicks comes as a double click.
  const Event* EventFor(WORD notification) const override {
    return notification == STN_CLICKED || notification == STN_DBLCLK ? &label_.Click : nullptr;
  }

  Colour TextColour() const override { return colour_; }

 private:
  static DWORD Style(const Label& label) {
    DWORD style = SS_NOPREFIX;
    if (label.alignment == Alignment::kCentre) style |= SS_CENTER;
    if (label.alignment == Alignment::kRight) style |= SS_RIGHT;
    // A static control reports clicks only with this style. It is chosen once, so Click must be
    // set before the view is made.
    if (label.Click) style |= SS_NOTIFY;
    return style;
  }

  const Label& label_;
  // Starts empty, like the text of the new native window, so an empty caption needs no update.
  Text caption_;
  Colour colour_ = kButtonText;
};

class ButtonView final : public View {
 public:
  ButtonView(HWND parent, const Button& button)
      : View(parent, button.box, WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON), button_(button) {
    SetFont(button.font);
  }

  void Show() override {
    if (Changed(caption_, button_.caption)) {
      Check(SetWindowTextW(Handle(), caption_.c_str()), kCannotUpdate);
    }
  }

  const Event* EventFor(WORD notification) const override {
    return notification == BN_CLICKED ? &button_.Click : nullptr;
  }

  std::optional<int> TabIndex() const override { return button_.tab_index; }

  bool TakesEnter(const View& focus) const override {
    // A focused button takes Enter for itself, even from the default one. With the focus on a
    // list, the default button takes it.
    const bool on_a_button = dynamic_cast<const ButtonView*>(&focus) != nullptr;
    return on_a_button ? &focus == this : button_.is_default;
  }

  // The heavy border marks the button that Enter would press.
  void ShowFocus(const View& focus) override {
    Send(BM_SETSTYLE, TakesEnter(focus) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
  }

 private:
  const Button& button_;
  Text caption_;
};

class ListView final : public View {
 public:
  ListView(HWND parent, ListBox& list)
      : View(parent, list.box, WC_LISTBOXW, WS_TABSTOP | WS_VSCROLL | LBS_NOINTEGRALHEIGHT,
             WS_EX_CLIENTEDGE),
        list_(list) {
    SetFont(list.font);
    // The list is filled only here, and without sorting, so a native position is also an index
    // into items.
    for (const Text& item : list.items) {
      Check(Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str())) >= 0, kCannotCreate);
    }
  }

  void Read() override {
    const LRESULT position = Send(LB_GETCURSEL);
    // Cleared first, so that LB_ERR, which means nothing is selected, leaves the selection empty.
    list_.selection.reset();
    if (position != LB_ERR) list_.selection = static_cast<std::size_t>(position);
  }

  void Show() override {
    if (Changed(enabled_, list_.enabled)) EnableWindow(Handle(), enabled_);
    // Selecting also scrolls the item into view, so it is done only when a handler asks for it.
    if (Changed(times_set_, list_.times_set)) Send(LB_SETCURSEL, list_.selection.value());
  }

  std::optional<int> TabIndex() const override { return list_.tab_index; }

 private:
  ListBox& list_;
  bool enabled_ = true;
  // The count is compared, not the selection, so setting the same item again still scrolls to it.
  // SetText fills the selection before it raises the count, as Show needs a value there.
  unsigned times_set_ = 0;
};

class ShapeView final : public View {
 public:
  ShapeView(HWND parent, const Shape& shape)
      : View(parent, shape.box, WC_STATICW, SS_OWNERDRAW), shape_(shape) {}

  void Show() override {
    if (Changed(colour_, shape_.fill_colour)) Repaint();
  }

  void Draw(HDC context, const RECT& area) const override {
    RECT inside = area;
    // FrameRect draws a line one pixel wide, so a thicker outline is made of nested rings: at 192
    // dots per inch the width is 2, and the fill starts two pixels in.
    for (int ring = 0; ring < outline_width_; ++ring) {
      FrameRect(context, &inside, GetSysColorBrush(COLOR_WINDOWTEXT));
      InflateRect(&inside, -1, -1);
    }
    // The stock brush takes on the colour set in the context, so there is no brush to create or
    // free.
    SetDCBrushColor(context, ToRgb(colour_));
    FillRect(context, &inside, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  }

 private:
  const Shape& shape_;
  const int outline_width_ = ToPixels(15);  // one pixel at 100 %
  Colour colour_ = kButtonFace;
};

class ImageView final : public View {
 public:
  ImageView(HWND parent, const Image& image)
      : View(parent, image.box, WC_STATICW, SS_OWNERDRAW), image_(image) {}

  void Show() override {
    if (Changed(picture_, image_.picture)) {
      RECT area;
      GetClientRect(Handle(), &area);
      // Decoding and scaling happen once for each change, to the size of the window in pixels, so
      // Draw only copies. A picture can be exchanged but not taken away: value() throws when there
      // is none.
      bitmap_ = Stretch(Decode(picture_.value()), static_cast<std::size_t>(area.right),
                        static_cast<std::size_t>(area.bottom));
      Repaint();
    }
    // SW_SHOWNA shows the window without activating it.
    if (Changed(visible_, image_.visible)) ShowWindow(Handle(), visible_ ? SW_SHOWNA : SW_HIDE);
  }

  void Draw(HDC context, const RECT& /*area*/) const override {
    const auto width = static_cast<int>(bitmap_.width);
    const auto height = static_cast<int>(bitmap_.height);
    // Rows of 32-bit pixels need no padding, so the vector's memory can be handed over as it is.
    // SRCCOPY does not blend by alpha.
    const BITMAPINFO format{{.biSize = sizeof(BITMAPINFOHEADER),
                             .biWidth = width,
                             .biHeight = -height,  // the top row comes first
                             .biPlanes = 1,
                             .biBitCount = 32}};
    StretchDIBits(context, 0, 0, width, height, 0, 0, width, height, bitmap_.pixels.data(), &format,
                  DIB_RGB_COLORS, SRCCOPY);
  }

 private:
  const Image& image_;
  std::optional<Picture> picture_;
  Bitmap bitmap_;
  bool visible_ = true;
};

// Needs one overload for each kind in Control; std::visit does not compile if one is missing.
struct ViewMaker {
  using Made = std::unique_ptr<View>;

  Made operator()(Label* label) const { return std::make_unique<LabelView>(parent, *label); }
  Made operator()(Button* button) const { return std::make_unique<ButtonView>(parent, *button); }
  Made operator()(ListBox* list) const { return std::make_unique<ListView>(parent, *list); }
  Made operator()(Shape* shape) const { return std::make_unique<ShapeView>(parent, *shape); }
  Made operator()(Image* image) const { return std::make_unique<ImageView>(parent, *image); }

  HWND parent;
};

}  // namespace

std::unique_ptr<View> View::Make(HWND parent, Control control) {
  return std::visit(ViewMaker{parent}, control);
}

View::View(HWND parent, const Box& box, const wchar_t* native_class, DWORD style,
           DWORD extended_style) {
  // Width and height come from the rounded edges, so that neighbouring boxes still meet.
  const RECT area = ToPixels(box);
  // WS_CLIPSIBLINGS keeps a view from painting over those in front of it.
  handle_.reset(Check(CreateWindowExW(extended_style, native_class, L"",
                                      style | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, area.left,
                                      area.top, area.right - area.left, area.bottom - area.top,
                                      parent, nullptr, nullptr, nullptr),
                      kCannotCreate));
}

void View::SetFont(const Font& font) {
  // The control uses the font without owning it, so the view has to keep it.
  font_ = ToNativeFont(font);
  Send(WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()));
}

// Only marks the window for a later WM_PAINT, so several calls can end in one painting. FALSE
// leaves the background unerased, which avoids flicker.
void View::Repaint() const { InvalidateRect(Handle(), nullptr, FALSE); }

LRESULT View::Send(UINT message, WPARAM wparam, LPARAM lparam) const {
  return SendMessageW(Handle(), message, wparam, lparam);
}

}  // namespace platform::windows
