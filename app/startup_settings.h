#pragma once
// The start-up choice: how the program starts with the desktop session, as the
// start-up settings dialog shows it and as it is stored (the autostart entry,
// Spoustet and Run).
#include "texts/settings.h"

#include <QString>

namespace kx {

// The dialog's choice, apart from its widgets.
struct VolbaSpousteni {
    bool RadioButton1 = true;  // show the current reminders at start
    bool CheckBox1 = false;    // ... once a day only
    bool RadioButton3 = false; // start the program
    bool CheckBox2 = false;    // ... minimised
    bool RadioButton2 = false; // do not start
};

// The choice shown for a stored start-up mode.
VolbaSpousteni nactivolbuspousteni(StartMode mode);
// Stores a choice: the autostart entry, Spoustet and Run.
void ulozvolbuspousteni(const VolbaSpousteni &volba);

} // namespace kx
