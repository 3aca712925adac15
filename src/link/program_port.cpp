#include "link/program_port.h"

#include "link/serial_link.h"

namespace qx {

ComPort &ProgramPort()
{
    static SerialLink line;
    static ComPort port(line);
    return port;
}

} // namespace qx
