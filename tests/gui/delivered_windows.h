#pragma once
// The window set over the language file the build delivers, with the calibration tools unlocked,
// as a technician finds the program.
#include "program_fixture.h"

#include "calib/access_lock.h"
#include "calib/calib_window.h"

#include <QFile>

namespace qxtest {

class DeliveredWindows : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        ASSERT_TRUE(QFile::copy(QStringLiteral(QX_LANGUAGE_FILE), InFolder("QX4718R.QXx")));
        ASSERT_TRUE(qx::WriteAccessWords(state.ProgramFolder, {"Keystone7"}));
        OpenWindows();
        TCalibForm &calib = *windows->CalibForm();
        calib.ui.PassEdit->setText(QStringLiteral("Keystone7"));
        calib.PassEditKeyPress(13);
    }
    void TearDown() override
    {
        windows->ChooseLanguage(0); // Qt's own texts back in English for the other tests
        ProgramFixture::TearDown();
    }
};

} // namespace qxtest
