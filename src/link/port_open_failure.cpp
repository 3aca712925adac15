/*
 * Turns a port-open failure into the reason text the port window shows, in the chosen language
 * through OwnText.
 */
#include "link/port_open_failure.h"

#include "common/own_texts.h"

namespace qx {

QString PortOpenReason(const TPortOpenFailure &failure)
{
    switch (failure.Kind) {
    case TPortOpenFailureKind::None:
        return QString();
    case TPortOpenFailureKind::NotFound:
        return OwnText("no such device");
    case TPortOpenFailureKind::PermissionDenied:
        return OwnText("permission denied — on Linux, add your user to the dialout group");
    case TPortOpenFailureKind::InUse:
        return OwnText("in use by another program");
    case TPortOpenFailureKind::Other:
        break;
    }
    // Other ends here with the system's own error text put into the message.
    return OwnText("cannot be opened: %1").arg(failure.SystemText);
}

} // namespace qx
