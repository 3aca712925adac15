#pragma once
// Loading the user interface texts of the chosen language from "QX4718R.QXx" into the windows.
#include "app/language_lists.h"

#include <optional>

class QWidget;

namespace qx {

class TWindowSet;

// Reads the program folder's language file and applies the texts of the current language. Without
// a readable file the language becomes English (the settings file is not written) and the texts
// stay as they are. The language items of the main and setup windows show their check marks.
void LoadLanguageTexts(TWindowSet &windows);

// The text a window's control shows now; nothing when the window has no such control.
std::optional<QString> CurrentText(const TWindowSet &windows, const TTextTarget &target);
// Sets every assignment whose control exists (found by object name), the shared program texts
// and the program's own texts.
void ApplyLanguageTexts(TWindowSet &windows, const TLanguageTexts &texts);

} // namespace qx
