// The native window and its event loop.
#pragma once

#include "platform/controls.h"

namespace platform::windows {

// Builds the form's window, runs its Load event, and delivers its other events until the program
// ends. An error is shown in one message box and ends the program too. Returns the exit status.
int Run(Form& form);

}  // namespace platform::windows
