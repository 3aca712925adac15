#pragma once
// One archive file read into a fresh set and drawn as the main window would: once after loading,
// then once after each of the two cursor clicks when cursors are given.
#include "cli_options.h"
#include "measure/archive_file.h"
#include "measure/measurement_set.h"
#include "measure/results.h"

#include <memory>

namespace qxcli {

struct TRecordSession {
    std::unique_ptr<qx::TMeasurementSet> Set = std::make_unique<qx::TMeasurementSet>();
    qx::TArchiveContent Content; // the file as read
    qx::TDrawEvaluation Draw;
    qx::TMeasurement &Record() { return Set->Current(); }
};

// What the record commands do first: reads their options and loads and draws the file. 0 when
// both went well; else the exit code (2 for the options, 1 for the file) after
// "qx4718r-cli COMMAND: message" on standard error.
int OpenRecord(const TCliCall &call, TRecordOptions &options, TRecordSession &session);

} // namespace qxcli
