#pragma once
// One archive file read into a fresh set and drawn as the main window would: once after loading,
// then once after each of the two cursor clicks when cursors are given.
#include "cli_options.h"
#include "measure/measurement_set.h"
#include "measure/results.h"

#include <memory>

namespace qxcli {

struct TRecordSession {
    std::unique_ptr<qx::TMeasurementSet> Set = std::make_unique<qx::TMeasurementSet>();
    qx::TDrawEvaluation Draw;
    qx::TMeasurement &Record() { return Set->Current(); }
};

// False with a message when the file does not exist.
bool LoadAndDraw(const TRecordOptions &options, TRecordSession &session, QString &error);

} // namespace qxcli
