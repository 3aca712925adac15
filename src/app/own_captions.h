#pragma once
// Controls whose texts no entry of the language file's window sections reaches: tool-bar
// captions, switch positions, table headings, box labels. Each takes the program's own text of
// its English design text, so a window is wholly in the chosen language.
#include "app/language_lists.h"

#include <vector>

namespace qx {

struct TOwnCaption {
    TTextTarget Target;
    QString English; // the design text, also the key of the program's own text
};

// In the order the loader sets them.
const std::vector<TOwnCaption> &OwnCaptions();

// The window title suffixes (" About", " Calib", ...) in window creation order; empty for the
// windows whose title is the program title alone.
extern const std::array<const char *, 16> WindowTitleSuffixes;

} // namespace qx
