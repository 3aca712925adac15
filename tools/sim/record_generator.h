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

} // namespace qxsim
