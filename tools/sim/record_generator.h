#pragma once
// Brake tests made up on the spot: plausible recordings of 3 to 30 s with the header values
// (maxima, their positions, the instrument's cursor marks and the means between them) taken
// from the very samples that are sent.
#include "sim/record_store.h"

namespace qxsim {

// count records (at most the store's capacity); the same seed gives the same records. Record i
// (0-based) measures deceleration only when i % 3 is 0, with pedal force when it is 1 and with
// air pressure when it is 2. Records follow each other in time, a few minutes apart.
std::vector<TStoredRecord> GenerateRecords(int count, quint32 seed);

// A generated record with the motion of the vehicle it was made from.
struct TGeneratedRecord {
    TStoredRecord Record;
    double InitialSpeed = 0; // m/s when the brakes began to act
    double Mfdd = 0;         // mean fully developed deceleration of that motion, m/s²
    bool Stops = false;      // the vehicle stands before the recording ends
};

// The records of GenerateRecords, each with its vehicle's motion.
std::vector<TGeneratedRecord> GenerateBrakeTests(int count, quint32 seed);

} // namespace qxsim
