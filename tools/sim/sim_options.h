#pragma once
// The command line of qx4718r-sim.
#include "sim/faults.h"

#include <QString>
#include <QStringList>

namespace qxsim {

struct SimOptions {
    QString link;
    QString recordFolder; // empty: generated records
    int generate = 12;
    quint32 seed = 4718;
    bool pace = false;
    int delayMs = 0;
    Faults faults;
    QByteArray identity = "QX4718-V9 No.0153 FW 9.14";
    QString calibFile;  // initial memory image (*.eep)
    QString dumpFolder; // logo and memory written there after each exchange
};

// Returns false with a message for a bad command line; --help and --version are handled by
// the parser itself (they end the process).
bool ParseSimOptions(const QStringList &arguments, SimOptions *options, QString *error);

} // namespace qxsim
