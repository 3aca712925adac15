/*
 * Implements the windowless pause as a 600 ms wait on the line's clock.
 */
#include "setup/exchange_pump.h"

namespace qx {

void TWaitingPump::TransferPause()
{
    m_clock.WaitMs(600);
}

} // namespace qx
