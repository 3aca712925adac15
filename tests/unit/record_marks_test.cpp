// The record marks that the record lists show and the record run reads and updates.
#include "measure/record_marks.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(RecordMarks, EachChangeIsAnnouncedOnceAndNoChangeNotAtAll)
{
    // A view that writes back what it was told changes nothing, so view and marks never loop.
    using qx::TRecordMarks;
    const struct {
        const char *name;
        std::function<void(TRecordMarks &)> change;
        int announced;
        int count;
    } cases[] = {
        {"mark an unmarked entry", [](TRecordMarks &m) { m.SetMarked(5, true); }, 1, 2},
        {"mark a marked entry", [](TRecordMarks &m) { m.SetMarked(3, true); }, 0, 1},
        {"invert one", [](TRecordMarks &m) { m.Invert(3); }, 1, 0},
        {"all", [](TRecordMarks &m) { m.MarkAll(); }, 1, qx::DeviceRecords},
        {"invert all", [](TRecordMarks &m) { m.InvertAll(); }, 1, qx::DeviceRecords - 1},
        {"clear", [](TRecordMarks &m) { m.Clear(); }, 1, 0},
        {"entry beyond the list", [](TRecordMarks &m) { m.SetMarked(128, true); }, 0, 1},
        {"entry before the list", [](TRecordMarks &m) { m.Invert(-1); }, 0, 1},
    };
    for (const auto &c : cases) {
        TRecordMarks marks;
        marks.SetMarked(3, true);
        int announced = 0;
        QObject::connect(&marks, &TRecordMarks::Changed, [&] { ++announced; });
        c.change(marks);
        EXPECT_EQ(announced, c.announced) << c.name;
        EXPECT_EQ(marks.Count(), c.count) << c.name;
    }
}

} // namespace
