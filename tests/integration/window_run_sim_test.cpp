// The main window's "Read" over the real serial line against the simulated instrument: the
// device menu before each record, the record exchange, the archive files.
#include "windows_on_instrument.h"

#include <gtest/gtest.h>

#include "app/wait_window.h"
#include "measure/main_window.h"
#include "measure/record_select_window.h"
#include "setup/setup_window.h"

#include <QDir>
#include <QFile>
#include <QtTest/QTest>

namespace {

TEST(MainWindowReadWithTheInstrument, RecordsOneFiveAndTheLast)
{
    qxtest::SimulatedInstrument instrument;
    ASSERT_TRUE(instrument.Start({"--generate", "128"}));
    qxtest::WindowsOnInstrument program(instrument);
    qx::TWindowSet &windows = *program.windows;

    TForm2 &main = *windows.Form2();
    for (int entry : {0, 4, 127})
        qx::SetMarked(main.ui.Banky99, entry, true);
    main.ui.ReadRec->click();
    // The run goes on the exchange worker with its real pacing; the bound is for a hang only.
    ASSERT_TRUE(QTest::qWaitFor([&main] { return !main.RecordRunActive(); }, 600000));

    // Record 1 measured deceleration only: no 'C'.
    const QList<QByteArray> menu{"T", "E", "A", "Q"};
    const QList<QByteArray> expected = menu + QList<QByteArray>{"T", "H00", "Z00", "Q"} + menu +
                                       QList<QByteArray>{"T", "H04", "Z04", "C04", "Q"} + menu +
                                       QList<QByteArray>{"T", "H<7", "Z<7", "C<7", "Q"};
    EXPECT_EQ(qxtest::Commands(program.link.writes), expected);
    qx::TMeasurementSet &set = windows.Records();
    ASSERT_EQ(set.LastRecord, 2);
    const char *labels[] = {"H001", "H005", "H128"};
    const QStringList files = QDir(program.state.DefaultFolder).entryList({"Dec_*.dec"});
    for (int slot = 0; slot < 3; ++slot) {
        const qx::TMeasurement &m = set.Slot(slot);
        EXPECT_TRUE(m.Present);
        EXPECT_TRUE(qx::IsUsableRecord(m)) << slot;
        EXPECT_TRUE(QByteArray(m.HeaderText.data(), m.HeaderLength).startsWith(labels[slot]))
            << slot;
        // The lines the device menu read brought, and the archive file of the record.
        EXPECT_EQ(qx::FieldText(m.TextLines[1]), windows.Form3()->HeaderLines()[1]);
        const QString name = QString::fromLatin1(qx::FieldText(m.RecordName));
        EXPECT_TRUE(files.contains(name)) << name.toStdString();
        QFile file(QDir(program.state.DefaultFolder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.read(1000), QByteArray(m.HeaderText.data(), 1000));
    }
    EXPECT_EQ(set.Slot(0).ExtLength, 0u);
    EXPECT_TRUE(windows.Form3()->HeaderLines()[1].startsWith("Brzdov"));
    EXPECT_TRUE(program.dialogs.messages.isEmpty());
    EXPECT_FALSE(main.ui.ReadRec->isHidden());
    EXPECT_FALSE(windows.HourForm()->isVisible());
}

} // namespace
