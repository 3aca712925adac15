#pragma once
// The line: a pseudo-terminal whose slave side the program opens as its serial port, reached
// through a symbolic link. The master side carries the instrument's end.
#include "sim/faults.h"
#include "sim/instrument.h"
#include "sim/pacer.h"

#include <QString>
#include <atomic>

namespace qxsim {

class PtyTransport {
public:
    PtyTransport() = default;
    PtyTransport(const PtyTransport &) = delete;
    PtyTransport &operator=(const PtyTransport &) = delete;
    ~PtyTransport();

    // Opens the pseudo-terminal in raw mode and makes linkPath a symbolic link to its slave
    // device, replacing an older symbolic link there (but no other kind of file).
    bool open(const QString &linkPath, QString *error);
    QString slavePath() const { return slavePath_; }

    // Serves the instrument until stop is set: bytes from the program go to the instrument, its
    // replies go through the faults and the pacer onto the line. A command whose data stops for
    // silenceMs is dropped.
    void serve(Instrument &instrument, const Faults &faults, Pacer &pacer,
               const std::atomic<bool> &stop, int silenceMs = kCommandSilenceMs);

    // Removes the link (when it still points to this terminal) and closes the terminal.
    void close();

    // Longer than any pause the program makes inside one command (about 0.6 s in a menu write).
    static constexpr int kCommandSilenceMs = 3000;

private:
    int master_ = -1;
    int slave_ =
        -1; // held open so that the master never sees a hang-up between the program's opens
    QString slavePath_;
    QString linkPath_;
};

} // namespace qxsim
