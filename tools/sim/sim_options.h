#pragma once
// The command line of qx4718r-sim.
#include "sim/faults.h"

#include <QString>
#include <QStringList>

namespace qxsim {

struct TSimOptions {
    QString Link;
    QString RecordFolder; // empty: generated records
    int Generate = 12;
    quint32 Seed = 4718;
    bool Pace = false;
    int DelayMs = 0;
    TFaults Faults;
    QByteArray Identity = "QX4718-V9 No.0153 FW 9.14";
    QString CalibFile;  // initial memory image (*.eep)
    QString DumpFolder; // logo and memory written there after each exchange
};

// Returns false with a message for a bad command line; --help and --version are handled by
// the parser itself (they end the process).
bool ParseSimOptions(const QStringList &arguments, TSimOptions *options, QString *error);

} // namespace qxsim
