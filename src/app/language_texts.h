#pragma once
// Loading the user interface texts of the chosen language from "QX4718R.QXx".
namespace qx {

class TWindowSet;

// Sets the window titles from the program title. Without a readable language file the language
// becomes English (the settings file is not written) and the texts stay as they are.
void LoadLanguageTexts(TWindowSet &windows);

} // namespace qx
