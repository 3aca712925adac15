#include "setup/exchange_pump.h"

#include <QThread>

namespace qx {

void TWaitingPump::TransferPause()
{
    QThread::msleep(600);
}

} // namespace qx
