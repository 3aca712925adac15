#pragma once
// The texts the windows are designed with, read from their layouts: what a language load copies
// or fills where the file sets nothing, as the desktop program finds it in a fresh window.
#include "app/language_lists.h"

#include <optional>

namespace qxcli {

std::optional<QString> DesignText(const qx::TTextTarget &target);

} // namespace qxcli
