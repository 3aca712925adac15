// The check lists that show the record marks, which the thread of the exchanges changes too.
#include "measure/record_marks.h"
#include "measure/record_select_window.h"
#include "window_system_wait.h"

#include <QListWidget>

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(RecordMarkLists, BoxesFollowingTheMarksDoNotWriteAnOlderCopyBackOverALaterChange)
{
    qx::TRecordMarks marks;
    QListWidget list;
    qx::SetUpRecordList(&list, marks);
    // While the boxes follow a change of entries 0 and 1, the thread of the exchanges unmarks
    // entry 1 (its record has just been read).
    bool unmarked = false;
    QObject::connect(list.model(), &QAbstractItemModel::dataChanged, &list,
                     [&](const QModelIndex &index) {
                         if (unmarked || index.row() != 0)
                             return;
                         unmarked = true;
                         std::thread exchanges([&marks] { marks.SetMarked(1, false); });
                         exchanges.join();
                     });
    qx::TMarkBits bits;
    bits.set(0).set(1);
    marks.SetBits(bits);
    ASSERT_TRUE(unmarked);
    EXPECT_FALSE(marks.IsMarked(1));
    EXPECT_TRUE(marks.IsMarked(0));
    // The box gets the later change through the list's event queue.
    EXPECT_TRUE(qxtest::WaitUntil([&] { return !qx::IsMarked(&list, 1); }));
    EXPECT_TRUE(qx::IsMarked(&list, 0));
    EXPECT_FALSE(marks.IsMarked(1));
}

} // namespace
