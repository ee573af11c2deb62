// Топовед, a drill for the symbols of topographic maps: joins the quiz to Windows and runs it.
#include "platform/windows/services.h"
#include "platform/windows/window.h"
#include "quiz/form1.h"

int main() {
  const platform::windows::SystemClock clock;
  platform::windows::SystemFiles files;
  quiz::Module1 state;
  quiz::Form1 form(state, platform::Generator(platform::windows::Entropy()), clock, files);
  return platform::windows::Run(form);
}
