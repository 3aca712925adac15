#pragma once
// The line: a pseudo-terminal whose slave side the program opens as its serial port, reached
// through a symbolic link. The master side carries the instrument's end.
#include "sim/faults.h"
#include "sim/instrument.h"
#include "sim/pacer.h"

#include <QString>
#include <atomic>

namespace qxsim {

class TPtyTransport {
public:
    TPtyTransport() = default;
    TPtyTransport(const TPtyTransport &) = delete;
    TPtyTransport &operator=(const TPtyTransport &) = delete;
    ~TPtyTransport();

    // Opens the pseudo-terminal in raw mode and makes linkPath a symbolic link to its slave
    // device, replacing an older symbolic link there (but no other kind of file).
    bool Open(const QString &linkPath, QString *error);
    QString SlavePath() const { return m_slavePath; }

    // Serves the instrument until stop is set: bytes from the program go to the instrument, its
    // replies go through the faults and the pacer onto the line. A command whose data stops for
    // silenceMs is dropped.
    void Serve(TInstrument &instrument, const TFaults &faults, TPacer &pacer,
               const std::atomic<bool> &stop, int silenceMs = CommandSilenceMs);

    // Removes the link (when it still points to this terminal) and closes the terminal.
    void Close();

    // Longer than any pause the program makes inside one command (about 0.6 s in a menu write).
    static constexpr int CommandSilenceMs = 3000;

private:
    int m_master = -1;
    int m_slave =
        -1; // held open so that the master never sees a hang-up between the program's opens
    QString m_slavePath;
    QString m_linkPath;
};

} // namespace qxsim
