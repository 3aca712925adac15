#pragma once
// The window set of ProgramFixture on the program's own serial port, with COM 1 resolved to a
// simulated instrument in the program folder.
#include "sim_process.h"

#include "../gui/program_fixture.h"

#include "link/program_port.h"

#include <QFile>

class ProgramOverSim : public qxtest::ProgramFixture {
protected:
    // Starts the simulator with `options` and the windows anew with COM 1 chosen in INICom.ini.
    void StartWith(const QStringList &options)
    {
        link = InFolder(QStringLiteral("qx-port"));
        ASSERT_TRUE(sim.Start(link, options));
        qputenv("QX4718_COM1", QFile::encodeName(link));
        QFile choice(InFolder(QStringLiteral("INICom.ini")));
        ASSERT_TRUE(choice.open(QIODevice::WriteOnly));
        choice.write("01");
        choice.close();
        qx::TComPort &port = qx::ProgramPort();
        port.com_close();
        port.set_com_choice_loaded(false);
        OpenWindows();
    }
    void TearDown() override
    {
        qx::ProgramPort().com_close();
        qx::ProgramPort().set_com_choice_loaded(false);
        ProgramFixture::TearDown();
        sim.Stop();
        qunsetenv("QX4718_COM1");
    }

    QString link;
    SimProcess sim;
};
