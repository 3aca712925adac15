/*
 * Tracks whether the session's image is whole enough to write. Bytes come from TakeMemoryReply, a
 * read from the instrument, or from TakeMemoryFile, a load. Each sets ImageValid, and BytesToWrite
 * gives bytes only when the image is valid. BytesToWrite first takes the table's edits into the
 * image and checks it, so a write carries what the table shows.
 */
#include "calib/calib_session.h"

#include "calib_image_fill.h"

#include <gtest/gtest.h>

namespace {

// Which images may be written: only a whole memory read or loaded, and what the table shows.
TEST(CalibSession, ImageValidity)
{
    struct Step {
        enum { Read, Load } kind;
        int size;
        bool validAfter;
    };
    struct Case {
        const char *name;
        std::vector<Step> steps;
    } cases[] = {
        {"nothing read", {}},
        {"whole read", {{Step::Read, 1024, true}}},
        {"longer read", {{Step::Read, 1500, true}}},
        {"short read", {{Step::Read, 1023, false}}},
        {"short read after a whole one", {{Step::Read, 1024, true}, {Step::Read, 10, false}}},
        {"short file alone", {{Step::Load, 100, false}}},
        {"short file patches a valid image", {{Step::Load, 1024, true}, {Step::Load, 100, true}}},
        {"whole file after a short read", {{Step::Read, 3, false}, {Step::Load, 2000, true}}},
    };
    // Each case uses a fresh session. With no steps the session must stay invalid.
    for (const Case &c : cases) {
        qx::TCalibSession session;
        for (const Step &step : c.steps) {
            const QByteArray bytes(step.size, '\x05');
            if (step.kind == Step::Read)
                session.TakeMemoryReply(bytes);
            else
                session.TakeMemoryFile(bytes);
            // A read of fewer than 1024 bytes makes the image invalid even after a whole read. A
            // short file keeps the image valid only if it was already valid.
            EXPECT_EQ(session.ImageValid(), step.validAfter) << c.name;
        }
        // BytesToWrite is empty exactly when the image is not valid.
        EXPECT_EQ(session.BytesToWrite().isEmpty(), !session.ImageValid()) << c.name;
    }
}

TEST(CalibSession, ShortFileChangesOnlyItsBytes)
{
    qx::TCalibSession session;
    session.TakeMemoryFile(qxtest::ConsistentImage().Memory());
    const QByteArray before = session.Image.Memory();
    // A 100-byte file overwrites bytes 0..99 and leaves the rest as loaded.
    session.TakeMemoryFile(QByteArray(100, '\x33'));
    EXPECT_EQ(session.Image.Memory().left(100), QByteArray(100, '\x33'));
    EXPECT_EQ(session.Image.Memory().mid(100), before.mid(100));
}

// Edits made since the last "Actualisation" are taken, checked and then written.
TEST(CalibSession, WriteTakesTheTableFirst)
{
    qx::TCalibSession session;
    session.TakeMemoryReply(qxtest::ConsistentImage().Memory());
    session.Table.SetValue(24, QStringLiteral("77.25")); // "Force lo.adc" #1 at 222
    // The edited cell is parsed into the image before the bytes are returned. The edit flag is
    // then cleared, and the changed force bank #1 fails the check on row 13.
    const QByteArray bytes = session.BytesToWrite();
    EXPECT_EQ(session.Image.RealAt(222), 77.25f);
    EXPECT_EQ(bytes, session.Image.Memory());
    EXPECT_FALSE(session.Table.Edited());
    EXPECT_EQ(session.Table.Cell(5, 13), QLatin1String("XX")); // force #1 no longer agrees
}

} // namespace
