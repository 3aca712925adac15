/*
 * Waits TransferPauseMs on the given link clock.
 */
#include "setup/transfer_pause.h"

namespace qx {

void TransferPause(TLinkClock &clock)
{
    clock.WaitMs(TransferPauseMs);
}

} // namespace qx
