#pragma once
// Why a port did not open, and the reason the serial port window shows for it.
#include <QString>

namespace qx {

enum class TPortOpenFailureKind {
    None,             // it opened, or nothing was to be opened (OFF)
    NotFound,         // no device at the path, or the entry names none
    PermissionDenied, // the user may not open the device
    InUse,            // another program holds the device
    Other,            // anything else; the system's own text says what
};

struct TPortOpenFailure {
    TPortOpenFailureKind Kind = TPortOpenFailureKind::None;
    QString SystemText; // the system's error text, kept for Other

    bool operator==(const TPortOpenFailure &other) const
    {
        return Kind == other.Kind && SystemText == other.SystemText;
    }
};

// The reason in the chosen language, "" for None.
QString PortOpenReason(const TPortOpenFailure &failure);

} // namespace qx
