#pragma once
#include "measure/measurement_set.h"
#include "record_texts.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace qxtest {

// Fills the next slot of the set as the instrument transfer and the file reader do.
inline int Fill(qx::TMeasurementSet &set, const QByteArray &header, const QByteArray &decel = {},
                const QByteArray &ext = {})
{
    const int slot = set.BeginFill();
    qx::TMeasurement &m = set.Slot(slot);
    const auto put = [](auto &field, std::uint32_t &length, const QByteArray &text) {
        const auto n = std::min<std::size_t>(field.size(), std::size_t(text.size()));
        // Byte by byte: a block copy makes the compiler suspect the shared empty array behind it.
        for (std::size_t i = 0; i < n; ++i)
            field[i] = text[qsizetype(i)];
        length = std::uint32_t(n);
    };
    put(m.HeaderText, m.HeaderLength, header);
    m.HeaderLength = std::min<std::uint32_t>(m.HeaderLength, qx::HeaderTextSize);
    put(m.DecelText, m.DecelLength, decel);
    put(m.ExtText, m.ExtLength, ext);
    set.FinishFill(slot);
    return slot;
}

// A record set, too large for the stack, and the records a test puts in it.
struct RecordSet {
    std::unique_ptr<qx::TMeasurementSet> set = std::make_unique<qx::TMeasurementSet>();
    // The next slot, filled with a header of these values and the two sample channels.
    qx::TMeasurement &Add(const std::vector<double> &header, const std::vector<double> &decel,
                          const std::vector<double> &ext)
    {
        return set->Slot(Fill(*set, HeaderText(header), SampleText(decel), SampleText(ext)));
    }
};

} // namespace qxtest
