#pragma once
// The transfer pause of the menu exchanges: the instrument takes each part of the settings block
// in its own time, so the write waits about 600 ms after the clock text, each header line and the
// values, and the read once before it begins.
#include "link/link_clock.h"

namespace qx {

inline constexpr int TransferPauseMs = 600;

// Waited on the line's clock (virtual time on the scripted test link).
void TransferPause(TLinkClock &clock);

} // namespace qx
