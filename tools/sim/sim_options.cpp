/*
 * Turns the simulator's argument list into a TSimOptions, filling each field from its option and
 * stopping at the first bad value with a message in *error. Options that are not given keep the
 * struct's defaults for Generate, Seed, DelayMs and Identity, while Link, the folder and file
 * paths and Pace are always overwritten. Fields set before a failure stay set, so the options
 * should not be used after a false return.
 */
#include "sim/sim_options.h"

#include <QCommandLineParser>

namespace qxsim {
namespace {

// Accepts only text that parses as an int within lo..hi inclusive. On failure *out is left
// untouched, so the caller's default survives; for example "200" with 0..128 returns false.
bool ToInt(const QString &text, int lo, int hi, int *out)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < lo || v > hi)
        return false;
    *out = v;
    return true;
}

} // namespace

bool ParseSimOptions(const QStringList &arguments, TSimOptions *o, QString *error)
{
    QCommandLineParser p;
    p.setApplicationDescription("Simulated QX4718 decelerometer on a pseudo-terminal.");
    p.addHelpOption();
    const QCommandLineOption link("link", "Symbolic link to create to the terminal (required).",
                                  "path");
    const QCommandLineOption records("records", "Serve the *.dec files of this folder.", "dir");
    const QCommandLineOption generate("generate", "Generate this many records (default 12).", "n");
    const QCommandLineOption seed("seed", "Seed of the generated records (default 4718).", "seed");
    const QCommandLineOption pace("pace", "Send at the real line rate of 1920 bytes/s.");
    const QCommandLineOption fault(
        "fault", "silent, leading-zero, no-v, cut=N, bad-attention, no-ack (repeatable).", "fault");
    const QCommandLineOption delay("delay", "Wait this long before each reply.", "ms");
    const QCommandLineOption ident("ident", "Identity text answered to 'V'.", "text");
    const QCommandLineOption calib("calib", "Initial calibration memory (*.eep image).", "file");
    const QCommandLineOption dump("dump", "Write logo.bin and memory.eep here after each exchange.",
                                  "dir");
    p.addOptions({link, records, generate, seed, pace, fault, delay, ident, calib, dump});
    // process() handles --help itself and ends the process on an unknown option, so only value
    // checks remain below.
    p.process(arguments);

    if (!p.positionalArguments().isEmpty()) {
        *error = "unexpected argument " + p.positionalArguments().first();
        return false;
    }
    o->Link = p.value(link);
    if (o->Link.isEmpty()) {
        *error = "--link PATH is required";
        return false;
    }
    o->RecordFolder = p.value(records);
    // Generate keeps its default of 12 unless the option is given.
    if (p.isSet(generate) && !ToInt(p.value(generate), 0, 128, &o->Generate)) {
        *error = "--generate takes 0 to 128";
        return false;
    }
    if (p.isSet(seed)) {
        bool ok = false;
        // Text that does not parse as an unsigned number fails here; an absent option keeps 4718.
        o->Seed = p.value(seed).toUInt(&ok);
        if (!ok) {
            *error = "--seed takes a whole number";
            return false;
        }
    }
    o->Pace = p.isSet(pace);
    if (p.isSet(delay) && !ToInt(p.value(delay), 0, 60000, &o->DelayMs)) {
        *error = "--delay takes 0 to 60000 ms";
        return false;
    }
    // Each repeated --fault is added to Faults in command-line order; the first value AddFaults
    // rejects ends parsing.
    for (const QString &f : p.values(fault))
        if (!AddFaults(f, &o->Faults, error))
            return false;
    if (p.isSet(ident))
        o->Identity = p.value(ident).toLatin1();
    o->CalibFile = p.value(calib);
    o->DumpFolder = p.value(dump);
    return true;
}

} // namespace qxsim
