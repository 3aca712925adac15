#pragma once
#include "measure/measurement_set.h"
#include "record_texts.h"

#include <algorithm>

namespace qxtest {

// Fills the next slot of the set as the instrument transfer and the file reader do.
inline int Fill(qx::TMeasurementSet &set, const QByteArray &header, const QByteArray &decel = {},
                const QByteArray &ext = {})
{
    const int slot = set.BeginFill();
    qx::TMeasurement &m = set.Slot(slot);
    const auto put = [](auto &field, std::uint32_t &length, const QByteArray &text) {
        const auto n = std::min<std::size_t>(field.size(), std::size_t(text.size()));
        if (n > 0)
            std::copy_n(text.constData(), n, field.data());
        length = std::uint32_t(n);
    };
    put(m.HeaderText, m.HeaderLength, header);
    m.HeaderLength = std::min<std::uint32_t>(m.HeaderLength, qx::HeaderTextSize);
    put(m.DecelText, m.DecelLength, decel);
    put(m.ExtText, m.ExtLength, ext);
    set.FinishFill(slot);
    return slot;
}

} // namespace qxtest
