#pragma once
// The port state of the program, over its serial line. The start-up gives it the program
// folder, the serial port window attaches itself as its list view; everything else reaches the
// port through here.
#include "link/com_port.h"

namespace qx {

TComPort &ProgramPort();

} // namespace qx
