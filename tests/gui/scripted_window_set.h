#pragma once
// The window set of ProgramFixture over a scripted instrument link instead of a serial port.
#include "program_fixture.h"

#include "link/com_port.h"
#include "support/scripted_link.h"

namespace qxtest {

class ScriptedWindowSet : public ProgramFixture {
protected:
    void SetUp() override
    {
        // COM numbers resolve to their usual devices, whatever the environment points them at.
        for (int n = 1; n <= 99; ++n)
            qunsetenv(QByteArray("QX4718_COM") + QByteArray::number(n));
        ProgramFixture::SetUp();
    }
    void OpenWindows() override
    {
        ProgramFixture::OpenWindows();
        windows->UsePort(port);
    }

    qx::TScriptedLink link;
    qx::TComPort port{link};
};

} // namespace qxtest
