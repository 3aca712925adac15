// Why the program's serial line did not open: Qt's errors mapped to the reasons the port window
// shows, and the real outcomes for a missing device, a port already held and a plain file.
#include "link/port_open_failure.h"
#include "link/serial_link.h"
#include "link/serial_open_failure.h"

#include "support/pseudo_terminal.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace {

using Kind = qx::TPortOpenFailureKind;

// SerialOpenFailure maps a Qt error, the system's text and whether the user may open the device to
// a reason; only the permission error depends on that flag, and the system text survives only for
// Other.
TEST(SerialOpenFailure, QtErrorsMapToReasons)
{
    struct Case {
        QSerialPort::SerialPortError error;
        bool userMayOpen;
        Kind kind;
        bool keepsSystemText;
    } cases[] = {
        {QSerialPort::NoError, true, Kind::None, false},
        {QSerialPort::DeviceNotFoundError, true, Kind::NotFound, false},
        {QSerialPort::DeviceNotFoundError, false, Kind::NotFound, false},
        // Qt reports a held port (its lock file, the line's exclusive mark) as a permission
        // error too; only a user without access to the device is denied.
        {QSerialPort::PermissionError, false, Kind::PermissionDenied, false},
        {QSerialPort::PermissionError, true, Kind::InUse, false},
        {QSerialPort::OpenError, true, Kind::Other, true},
        {QSerialPort::ResourceError, true, Kind::Other, true},
        {QSerialPort::UnsupportedOperationError, true, Kind::Other, true},
        {QSerialPort::UnknownError, false, Kind::Other, true},
    };
    // One text serves every case, so each row shows whether the mapping keeps it or drops it.
    const QString text = QStringLiteral("Input/output error");
    for (const auto &c : cases) {
        const qx::TPortOpenFailure failure = qx::SerialOpenFailure(c.error, text, c.userMayOpen);
        EXPECT_EQ(failure.Kind, c.kind) << int(c.error) << ' ' << c.userMayOpen;
        EXPECT_EQ(failure.SystemText, c.keepsSystemText ? text : QString()) << int(c.error);
    }
}

// None gives no text; only Other appends the system's text after "cannot be opened: ".
TEST(SerialOpenFailure, ReasonTexts)
{
    struct Case {
        qx::TPortOpenFailure failure;
        const char *reason;
    } cases[] = {
        {{Kind::None, {}}, ""},
        {{Kind::NotFound, {}}, "no such device"},
        {{Kind::PermissionDenied, {}},
         "permission denied — on Linux, add your user to the dialout group"},
        {{Kind::InUse, {}}, "in use by another program"},
        {{Kind::Other, QStringLiteral("Inappropriate ioctl for device")},
         "cannot be opened: Inappropriate ioctl for device"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(qx::PortOpenReason(c.failure), QString::fromUtf8(c.reason)) << c.reason;
}

#ifdef Q_OS_UNIX

class SerialOpenOutcome : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A QCoreApplication is made only when none exists; argc_ and argv_ are static because Qt
        // keeps references to them for the application's lifetime.
        if (!QCoreApplication::instance())
            app_ = std::make_unique<QCoreApplication>(argc_, argv_);
        ASSERT_FALSE(pty_.slavePath().isEmpty());
        ASSERT_TRUE(dir_.isValid());
    }

    static inline int argc_ = 1;
    static inline char name_[] = "unit_tests";
    static inline char *argv_[] = {name_, nullptr};
    std::unique_ptr<QCoreApplication> app_;
    qxtest::PseudoTerminal pty_;
    // A temporary folder removed with the fixture; its paths hold the devices made up for these
    // tests.
    QTemporaryDir dir_;
    // Two links let the same device be opened twice.
    qx::TSerialLink first_;
    qx::TSerialLink second_;
};

TEST_F(SerialOpenOutcome, MissingDeviceIsNotFound)
{
    EXPECT_FALSE(first_.Open(dir_.filePath(QStringLiteral("no-such-tty")), qx::NormalTimeouts));
    EXPECT_EQ(first_.OpenFailure().Kind, Kind::NotFound);
    // A path that does not exist is not openable by the user either.
    EXPECT_FALSE(qx::UserMayOpenDevice(dir_.filePath(QStringLiteral("no-such-tty"))));
}

TEST_F(SerialOpenOutcome, APortAlreadyHeldIsInUseUntilReleased)
{
    ASSERT_TRUE(first_.Open(pty_.slavePath(), qx::NormalTimeouts));
    EXPECT_EQ(first_.OpenFailure().Kind, Kind::None);
    EXPECT_TRUE(qx::UserMayOpenDevice(pty_.slavePath()));

    // By the mapping above, InUse here means Qt reported a permission error although the user may
    // open the slave.
    EXPECT_FALSE(second_.Open(pty_.slavePath(), qx::NormalTimeouts));
    EXPECT_EQ(second_.OpenFailure().Kind, Kind::InUse);

    // Once the first link closes, the same second link opens and its failure kind returns to None.
    first_.Close();
    EXPECT_TRUE(second_.Open(pty_.slavePath(), qx::NormalTimeouts));
    EXPECT_EQ(second_.OpenFailure().Kind, Kind::None);
}

// A plain file exists but is no terminal, so the failure is Other and carries the system's text.
TEST_F(SerialOpenOutcome, APlainFileGivesTheSystemsText)
{
    const QString path = dir_.filePath(QStringLiteral("plain"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(first_.Open(path, qx::NormalTimeouts));
    EXPECT_EQ(first_.OpenFailure().Kind, Kind::Other);
    EXPECT_FALSE(first_.OpenFailure().SystemText.isEmpty());
}

TEST_F(SerialOpenOutcome, AFileWithoutWriteAccessIsNotOpenable)
{
    // The superuser bypasses permission bits, so the check could not fail.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may open every device";
    const QString path = dir_.filePath(QStringLiteral("locked"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Owner read only: the file exists but cannot be opened for writing, which is enough for it to
    // be refused.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
    EXPECT_FALSE(qx::UserMayOpenDevice(path));
}

#endif

} // namespace
