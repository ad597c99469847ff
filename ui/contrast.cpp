/*
 * Holds the program-wide high-contrast setting, off at first, and removes its switch from the
 * command line.
 */
#include "ui/contrast.h"

#include <cstring>

namespace ui {

namespace {

bool on = false;

}  // namespace

bool highContrast() { return on; }
void setHighContrast(bool value) { on = value; }

// Closes the gaps in place and keeps the other arguments in order: {prog, --contraste, out}
// becomes {prog, out, null} with argc 2. A repeated switch is removed each time.
bool takeContrastOption(int& argc, char** argv) {
    bool found = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], kContrastOption) == 0)
            found = true;
        else
            argv[kept++] = argv[i];
    }
    if (argc > 0) argv[kept] = nullptr;
    argc = argc > 0 ? kept : argc;
    return found;
}

}  // namespace ui
