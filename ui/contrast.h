// Whether the windows draw their cells in high contrast. Qt 6.4 gives no
// high-contrast signal on X11 (see docs/ACCESSIBILITY.md), so the player
// asks for it on the command line; main() sets it before any window is built.
#pragma once

#include <QString>

namespace ui {

bool highContrast();
void setHighContrast(bool on);

// The command-line switch and its line of --help.
inline constexpr const char* kContrastOption = "--contraste";
// Takes the switch out of the arguments; true when it was there.
bool takeContrastOption(int& argc, char** argv);

}  // namespace ui
