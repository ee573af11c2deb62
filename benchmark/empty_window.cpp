// The yardstick: the least that a Windows program with a window of the quiz's size can be.
#include <windows.h>

int main() {
  const WNDCLASSW frame{.lpfnWndProc = DefWindowProcW,
                        .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                        .lpszClassName = L"Empty"};
  RegisterClassW(&frame);
  // The probe finds a window by this caption.
  CreateWindowW(frame.lpszClassName, L"Топовед", WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 335, 120,
                461, 506, nullptr, nullptr, nullptr, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
}
