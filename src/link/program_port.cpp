/*
 * Both are function-local statics, so the line is built before the port that uses it and destroyed
 * after it.
 */
#include "link/program_port.h"

#include "link/serial_link.h"

namespace qx {

TComPort &ProgramPort()
{
    static TSerialLink line;
    static TComPort port(line);
    return port;
}

} // namespace qx
