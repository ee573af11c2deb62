// A view is the native child window that stands for one control.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>

#include "platform/controls.h"
#include "platform/windows/screen.h"

namespace platform::windows {

class View {
 public:
  // The new view lies behind all that were made before it.
  static std::unique_ptr<View> Make(HWND parent, Control control);

  virtual ~View() = default;

  HWND Handle() const { return handle_.get(); }

  // Takes what the user has changed into the control's properties.
  virtual void Read() {}
  // Shows the control's properties, touching only what has changed so that nothing flickers.
  virtual void Show() = 0;

  // The event that a WM_COMMAND notification from this view stands for, if any.
  virtual const Event* EventFor(WORD /*notification*/) const { return nullptr; }
  virtual Colour TextColour() const { return kButtonText; }
  // For the views that paint themselves.
  virtual void Draw(HDC /*context*/, const RECT& /*area*/) const {}

  // Only the views that have a tab index take the focus.
  virtual std::optional<int> TabIndex() const { return std::nullopt; }
  // Whether Enter presses this view while that one has the focus.
  virtual bool TakesEnter(const View& /*focus*/) const { return false; }
  virtual void ShowFocus(const View& /*focus*/) {}

 protected:
  View(HWND parent, const Box& box, const wchar_t* native_class, DWORD style,
       DWORD extended_style = 0);

  void SetFont(const Font& font);
  void Repaint() const;
  LRESULT Send(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) const;

 private:
  OwnedFont font_;  // outlives the window that uses it
  Owned<HWND, DestroyWindow> handle_;
};

}  // namespace platform::windows
