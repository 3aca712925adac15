// The link test over the real serial line against the simulated instrument.
#include "simulated_instrument.h"

#include <gtest/gtest.h>

#include "link/link_test.h"

namespace {

TEST(LinkTestWithTheInstrument, AnswersAndFaults)
{
    const struct {
        const char *fault;
        qx::TLinkTestOutcome outcome;
        QByteArray identity;
        QList<QByteArray> commands;
    } cases[] = {
        {nullptr, qx::TLinkTestOutcome::Connected, "QX4718-V9 No.0153 FW 9.14", {"T", "V", "Q"}},
        {"leading-zero",
         qx::TLinkTestOutcome::Connected,
         "QX4718-V9 No.0153 FW 9.14",
         {"T", "V", "Q"}},
        // 'V' unanswered: two more reads wait for it, nothing is sent again, no 'Q'.
        {"no-v", qx::TLinkTestOutcome::NotConnected, {}, {"T", "V"}},
    };
    for (const auto &c : cases) {
        qxtest::SimulatedInstrument instrument;
        ASSERT_TRUE(instrument.Start(c.fault ? QStringList{"--fault", c.fault} : QStringList{}));
        qxtest::RecordingLink link;
        qx::TComPort port(link);
        qxtest::ChooseCom1(port, instrument.Folder());

        const qx::TLinkTestResult result = qx::ComTest(port);
        EXPECT_EQ(result.Outcome, c.outcome) << (c.fault ? c.fault : "none");
        EXPECT_EQ(result.Identity, c.identity) << (c.fault ? c.fault : "none");
        EXPECT_EQ(qxtest::Commands(link.writes), c.commands) << (c.fault ? c.fault : "none");
        EXPECT_EQ(port.com_device_path(), instrument.Link());
    }
}

} // namespace
