#include "platform/windows/window.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <vector>

#include "platform/windows/failure.h"
#include "platform/windows/views.h"

namespace platform::windows {
namespace {

constexpr TextView kCannotCreate = L"Не удалось создать окно";
constexpr const wchar_t* kClassName = L"Form";
constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr UINT_PTR kTimerId = 1;

// The frame around the client area, moved only if a small screen would cut some of it off.
RECT FrameFor(const Box& client_area) {
  RECT frame{0, 0, ToPixels(client_area.width), ToPixels(client_area.height)};
  OffsetRect(&frame, ToPixels(client_area.left), ToPixels(client_area.top));
  AdjustWindowRect(&frame, kStyle, FALSE);

  RECT desktop = frame;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &desktop, 0);
  OffsetRect(&frame, std::min(desktop.right - frame.right, 0L),
             std::min(desktop.bottom - frame.bottom, 0L));
  OffsetRect(&frame, std::max(desktop.left - frame.left, 0L),
             std::max(desktop.top - frame.top, 0L));
  return frame;
}

Text MessageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Error& known) {
    return known.Message();
  } catch (const std::bad_alloc&) {
    return L"Недостаточно памяти.";
  } catch (...) {
    return L"Внутренняя ошибка программы.";
  }
}

class Window {
 public:
  explicit Window(Form& form) : form_(form) {}
  ~Window() {
    if (!frame_) return;
    // While the members are being destroyed, no message must reach them and no one see them go.
    SetWindowLongPtrW(frame_.get(), GWLP_USERDATA, 0);
    ShowWindow(frame_.get(), SW_HIDE);
  }

  int Run() {
    Guarded([this] { Open(); });
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      Guarded([&] { Deliver(message); });
    }
    if (!error_) return EXIT_SUCCESS;
    ShowError();
    return EXIT_FAILURE;
  }

 private:
  void Open() {
    CreateFrame();
    for (const Control& control : form_.controls) {
      views_.push_back(View::Make(frame_.get(), control));
      if (views_.back()->TabIndex()) tab_order_.push_back(views_.back().get());
    }
    std::ranges::sort(tab_order_, {}, &View::TabIndex);
    NoteFocus(*tab_order_.at(0));
    // Windows hides the focus rectangle until a dialog box asks for it, and this is not one.
    SendMessageW(frame_.get(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);

    Raise(form_.Load);
    if (!stopped_) ShowWindow(frame_.get(), SW_SHOWDEFAULT);
  }

  void CreateFrame() {
    const WNDCLASSW frame_class{.lpfnWndProc = Procedure,
                                .hInstance = GetModuleHandleW(nullptr),
                                .hIcon = LoadIconW(nullptr, IDI_APPLICATION),
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                                .lpszClassName = kClassName};
    Check(RegisterClassW(&frame_class), kCannotCreate);
    const RECT area = FrameFor(form_.client_area);
    frame_.reset(Check(CreateWindowExW(0, kClassName, form_.caption.c_str(), kStyle, area.left,
                                       area.top, area.right - area.left, area.bottom - area.top,
                                       nullptr, nullptr, frame_class.hInstance, nullptr),
                       kCannotCreate));
    SetWindowLongPtrW(frame_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }

  // Messages.

  void Deliver(const MSG& message) {
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB) {
      MoveFocus(/*backwards=*/GetKeyState(VK_SHIFT) < 0);
    } else if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) {
      PressEnter();
    } else {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    // A control takes the focus on a click without telling its parent.
    if (View* view = ViewOf(GetFocus())) NoteFocus(*view);
  }

  static LRESULT CALLBACK Procedure(HWND frame, UINT message, WPARAM wparam, LPARAM lparam) {
    std::optional<LRESULT> result;
    if (auto* window = AsPointer<Window*>(GetWindowLongPtrW(frame, GWLP_USERDATA))) {
      window->Guarded([&] { result = window->Handle(message, wparam, lparam); });
    }
    return result ? *result : DefWindowProcW(frame, message, wparam, lparam);
  }

  // Returns nothing for the messages that are left to Windows.
  std::optional<LRESULT> Handle(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
      case WM_COMMAND:
        if (const View* view = ViewOf(AsPointer<HWND>(lparam))) Notify(*view, HIWORD(wparam));
        return 0;
      case WM_TIMER:
        // A tick may have been on its way when the timer was stopped.
        if (interval_ != 0) Raise(form_.timer->Timer);
        return 0;
      case WM_CLOSE:
        Stop();
        return 0;
      case WM_SETFOCUS:
      case WM_SIZE:  // a minimized window is activated before its controls can take the focus
        if (focus_ && GetActiveWindow() == frame_.get()) SetFocus(focus_->Handle());
        return 0;
      case WM_CTLCOLORSTATIC:
        return SetColours(AsPointer<HDC>(wparam), AsPointer<HWND>(lparam));
      case WM_DRAWITEM: {
        const auto* item = AsPointer<const DRAWITEMSTRUCT*>(lparam);
        if (const View* view = ViewOf(item->hwndItem)) view->Draw(item->hDC, item->rcItem);
        return TRUE;
      }
      default:
        return std::nullopt;
    }
  }

  LRESULT SetColours(HDC context, HWND child) const {
    if (const View* view = ViewOf(child)) SetTextColor(context, ToRgb(view->TextColour()));
    SetBkColor(context, GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
  }

  View* ViewOf(HWND child) const {
    const auto view = std::ranges::find(views_, child, &View::Handle);
    return view == views_.end() ? nullptr : view->get();
  }

  // Events.

  void Notify(const View& view, WORD notification) {
    if (const Event* event = view.EventFor(notification)) Raise(*event);
  }

  void Raise(const Event& event) {
    if (stopped_) return;
    for (const auto& view : views_) view->Read();
    // What a failing handler has done so far is still shown, behind the error's box.
    Guarded(event);
    if (form_.ended) return Stop();

    for (const auto& view : views_) view->Show();
    if (!IsWindowEnabled(focus_->Handle())) MoveFocus(/*backwards=*/false);
    if (!stopped_) SetInterval(form_.timer->interval);
  }

  void SetInterval(unsigned interval) {
    if (interval == interval_) return;
    interval_ = interval;
    KillTimer(frame_.get(), kTimerId);
    if (interval == 0) return;
    Check(SetTimer(frame_.get(), kTimerId, interval, nullptr), L"Не удалось запустить таймер");
  }

  // The keyboard.

  void PressEnter() {
    for (const View* view : tab_order_) {
      if (view->TakesEnter(*focus_)) return Notify(*view, BN_CLICKED);
    }
  }

  void MoveFocus(bool backwards) {
    std::vector<View*> order = tab_order_;
    if (backwards) std::ranges::reverse(order);
    std::rotate(order.begin(), std::ranges::find(order, focus_) + 1, order.end());
    const auto next = std::ranges::find_if(order, IsWindowEnabled, &View::Handle);
    if (next == order.end()) return;
    NoteFocus(**next);
    SetFocus(focus_->Handle());
  }

  // Windows forgets which control had the focus once another window is active.
  void NoteFocus(View& focus) {
    if (focus_ == &focus || !focus.TabIndex()) return;
    focus_ = &focus;
    for (View* view : tab_order_) view->ShowFocus(focus);
  }

  // The end.

  // An exception must not unwind through the frames of Windows, so it is kept for Run to show.
  void Guarded(const auto& step) {
    try {
      step();
    } catch (...) {
      if (!error_) error_ = std::current_exception();
      Stop();
    }
  }

  void Stop() {
    // A second WM_QUIT would close the error's box before anyone had read it.
    if (stopped_) return;
    stopped_ = true;
    SetInterval(0);
    PostQuitMessage(0);
  }

  void ShowError() const {
    const Text message = MessageOf(error_) + L"\n\nПрограмма будет закрыта.";
    // The box of a hidden owner would have no button on the taskbar.
    HWND owner = IsWindowVisible(frame_.get()) ? frame_.get() : nullptr;
    MessageBoxW(owner, message.c_str(), form_.caption.c_str(), MB_OK | MB_ICONERROR);
  }

  Form& form_;
  Owned<HWND, DestroyWindow> frame_;
  std::vector<std::unique_ptr<View>> views_;
  std::vector<View*> tab_order_;
  View* focus_ = nullptr;
  unsigned interval_ = 0;
  bool stopped_ = false;  // no handler runs any more
  std::exception_ptr error_;
};

}  // namespace

int Run(Form& form) { return Window(form).Run(); }

}  // namespace platform::windows
