// The progress display's lines on a terminal, as plain lines and when quiet, with a clock the
// test moves.
#include "progress_display.h"

#include <gtest/gtest.h>

#include <QString>
#include <QTextStream>

namespace {

using qxcli::TProgressDisplay;
using qxcli::TProgressMode;

struct Fixture {
    QString text;
    QTextStream err{&text};
    qint64 now = 1000;
    TProgressDisplay::TClock Clock()
    {
        return [this] { return now; };
    }
};

TEST(ProgressDisplay, PlainLinesOnePerStep)
{
    Fixture f;
    {
        TProgressDisplay progress(f.err, TProgressMode::Plain, f.Clock());
        progress.Step("record", 1, 2, "no. 9");
        progress.Part(5, 12, "blocks");
        progress.Refresh();
        progress.Step("record", 2, 2);
    }
    EXPECT_EQ(f.text, "record 1 of 2 (no. 9)\nrecord 2 of 2\n");
}

TEST(ProgressDisplay, QuietWritesNothing)
{
    Fixture f;
    {
        TProgressDisplay progress(f.err, TProgressMode::Quiet, f.Clock());
        progress.Step("record", 1, 2);
        progress.Part(5, 12, "blocks");
        progress.Clear();
    }
    EXPECT_TRUE(f.text.isEmpty());
}

TEST(ProgressDisplay, TerminalLineRewrittenAndClearedAtTheEnd)
{
    Fixture f;
    {
        TProgressDisplay progress(f.err, TProgressMode::Terminal, f.Clock());
        progress.Step("record", 1, 4, "no. 3");
        EXPECT_EQ(f.text, "\rrecord 1 of 4 (no. 3), 0:00 elapsed");
        f.text.clear();
        f.now += 500;
        progress.Refresh(); // the same second: nothing new to draw
        EXPECT_TRUE(f.text.isEmpty());
        f.now += 1500;
        progress.Step("record", 2, 4, "no. 10");
        const QString longer = "record 2 of 4 (no. 10), 0:02 elapsed, about 0:06 left";
        EXPECT_EQ(f.text, "\r" + longer);
        f.text.clear();
        progress.Step("record", 3, 4);
        // A shorter line covers the rest of the longer one with spaces.
        const QString line = "record 3 of 4, 0:02 elapsed, about 0:02 left";
        EXPECT_EQ(f.text, "\r" + line + QString(longer.size() - line.size(), ' '));
        f.text.clear();
    }
    EXPECT_EQ(f.text, "\r" + QString(44, ' ') + "\r"); // the length of the last line
}

TEST(ProgressDisplay, EstimateCountsThePartOfTheStep)
{
    const struct {
        int n;
        int total;
        qint64 done;
        qint64 partTotal;
        qint64 elapsedMs;
        QString expected;
    } cases[] = {
        // Nothing done yet: no estimate.
        {1, 1, 0, 960, 0, "block 1 of 1, bytes 0 of 960, 0:00 elapsed"},
        // A quarter in 23 s: three times that remains.
        {1, 1, 240, 960, 23000, "block 1 of 1, bytes 240 of 960, 0:23 elapsed, about 1:09 left"},
        // Half of 128 records in 8.5 minutes.
        {65, 128, 0, 0, 510000, "block 65 of 128, 8:30 elapsed, about 8:30 left"},
        {2, 3, 1, 2, 3723000 / 3, "block 2 of 3, bytes 1 of 2, 20:41 elapsed, about 20:41 left"},
        {1, 2, 1, 4, 3600000, "block 1 of 2, bytes 1 of 4, 1:00:00 elapsed, about 7:00:00 left"},
    };
    for (const auto &c : cases) {
        Fixture f;
        TProgressDisplay progress(f.err, TProgressMode::Quiet, f.Clock());
        progress.Step("block", c.n, c.total);
        if (c.partTotal > 0)
            progress.Part(c.done, c.partTotal, "bytes");
        f.now += c.elapsedMs;
        EXPECT_EQ(progress.Line(), c.expected);
    }
}

} // namespace
