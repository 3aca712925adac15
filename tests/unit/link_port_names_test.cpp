/*
 * Checks port naming. A list index gives the entry text and the program's device name, and a path
 * counts as a listed serial port only when it equals a listed entry exactly. Off Windows, a COM
 * number resolves to a device path from the QX4718_COM<n> variable, else from INICom.map in the
 * program folder, else from a fixed table. The resolution fixture clears the two variables it uses
 * and removes any variable a test sets, so neither the calling environment nor an earlier test
 * sways a result.
 */
#include "link/port_names.h"

#include "port_fixture.h"

namespace {

TEST(PortNames, ListEntriesAndProgramDeviceNames)
{
    struct Case {
        int index;
        const char *entry;
        const char *device;
    } cases[] = {
        {0, "OFF", "\\\\.\\COM-OFF"},
        {1, "COM 1", "\\\\.\\COM1"},
        {9, "COM 9", "\\\\.\\COM9"},
        {10, "COM 10", "\\\\.\\COM10"},
        {99, "COM 99", "\\\\.\\COM99"},
        // The last, empty entry names no port.
        {100, "", "\\\\.\\COM:0"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(qx::PortListEntryText(c.index), QString::fromLatin1(c.entry)) << c.index;
        EXPECT_EQ(qx::ComDeviceName(c.index), QString::fromLatin1(c.device)) << c.index;
    }
    // mid(4) drops the four characters before "COM", which leaves the bare port name, for OFF as
    // well.
    EXPECT_EQ(qx::ComDeviceName(5).mid(4), QStringLiteral("COM5"));
    EXPECT_EQ(qx::ComDeviceName(0).mid(4), QStringLiteral("COM-OFF"));
}

TEST(PortNames, ListedAsSerialPortByPathOrPortName)
{
    // As QSerialPortInfo gives them: device path and port name of each port.
    const QStringList listed{"/dev/ttyUSB0", "ttyUSB0", "\\\\.\\COM5", "COM5"};
    struct Case {
        const char *path;
        bool listed;
    } cases[] = {
        {"/dev/ttyUSB0", true}, {"COM5", true},        {"/dev/ttyS0", false},
        {"/dev/ttyUSB", false}, {"/dev/pts/3", false}, {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(qx::ListedAsSerialPort(QString::fromLatin1(c.path), listed), c.listed) << c.path;
    // A null path is never listed, even against a list that holds a null string.
    EXPECT_FALSE(qx::ListedAsSerialPort(QString(), QStringList{QString()}));
}

#ifdef Q_OS_WIN
TEST(PortNames, WindowsOpensComN)
{
    EXPECT_EQ(qx::ResolveComDevice(5, QString()), QStringLiteral("COM5"));
    EXPECT_EQ(qx::ResolveComDevice(99, QString()), QStringLiteral("COM99"));
    EXPECT_EQ(qx::ResolveComDevice(0, QString()), QString());
}
#else

// Sets the variable, or unsets it for a null value, and unsets it again on destruction; an empty
// but non-null value is set, not removed. Only the name pointer is kept, so it must outlive the
// object, as the string literals here do.
class EnvVar {
public:
    EnvVar(const char *name, const QByteArray &value) : name_(name)
    {
        if (value.isNull())
            qunsetenv(name_);
        else
            qputenv(name_, value);
    }
    ~EnvVar() { qunsetenv(name_); }

private:
    const char *name_;
};

class DeviceResolution : public qxtest::ProgramFolderTest {
protected:
    void writeMap(const QByteArray &text) { writeFile(QStringLiteral("INICom.map"), text); }
    QString resolve(int port) const { return qx::ResolveComDevice(port, folder_); }

    // None of the ports used here may come from the calling environment.
    EnvVar unset5_{"QX4718_COM5", QByteArray()};
    EnvVar unset70_{"QX4718_COM70", QByteArray()};
};

// The table maps 1–16 to ttyUSB0–15, 17–32 to ttyACM0–15 and 33–64 to ttyS0–31, so 33 gives ttyS0
// and 64 gives ttyS31; above 64 and outside 1–99 nothing is named.
TEST_F(DeviceResolution, DefaultTableWithoutMap)
{
    struct Case {
        int port;
        const char *path;
    } cases[] = {
        {1, "/dev/ttyUSB0"},
        {16, "/dev/ttyUSB15"},
        {17, "/dev/ttyACM0"},
        {32, "/dev/ttyACM15"},
        {33, "/dev/ttyS0"},
        {64, "/dev/ttyS31"},
        {65, ""},
        {99, ""},
        {0, ""},
        {100, ""},
        {-1, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(resolve(c.port), QString::fromLatin1(c.path)) << c.port;
}

TEST_F(DeviceResolution, MapOverridesTableAndReachesHighPorts)
{
    // The map skips '#' lines and lines without '=' or without a key, trims spaces around key and
    // value, and accepts CRLF endings; ports it does not name fall back to the table.
    writeMap("# test bench\r\n5=/tmp/bench/pty-a\r\n 70 = /dev/ttyX1 \nnonsense\n=x\n99=\n");
    EXPECT_EQ(resolve(5), QStringLiteral("/tmp/bench/pty-a"));
    EXPECT_EQ(resolve(70), QStringLiteral("/dev/ttyX1"));
    EXPECT_EQ(resolve(6), QStringLiteral("/dev/ttyUSB5"));
    EXPECT_EQ(resolve(99), QString());
    EXPECT_EQ(resolve(71), QString());
    // The map names COM ports only: OFF and the empty entry stay without a device.
    writeMap("0=/dev/ttyZ\n100=/dev/ttyZ\n");
    EXPECT_EQ(resolve(0), QString());
    EXPECT_EQ(resolve(100), QString());
}

TEST_F(DeviceResolution, EnvironmentComesFirst)
{
    writeMap("5=/tmp/from-map\n");
    {
        EnvVar env("QX4718_COM5", "/dev/pts/9");
        EnvVar high("QX4718_COM70", "/tmp/sim-pty");
        EXPECT_EQ(resolve(5), QStringLiteral("/dev/pts/9"));
        EXPECT_EQ(resolve(70), QStringLiteral("/tmp/sim-pty"));
    }
    // An empty variable counts as unset, so the map answers.
    EnvVar empty("QX4718_COM5", "");
    EXPECT_EQ(resolve(5), QStringLiteral("/tmp/from-map"));
}

TEST_F(DeviceResolution, OnlyEnvironmentAndMapNameADevice)
{
    writeMap("70=/tmp/sim-pty\n6=/dev/ttyUSB5\n");
    EnvVar env("QX4718_COM5", "/dev/pts/9");
    struct Case {
        int port;
        const char *path;
        bool named;
    } cases[] = {
        {5, "/dev/pts/9", true},
        {70, "/tmp/sim-pty", true},
        {6, "/dev/ttyUSB5", true}, // the map names even a device of the default table
        {7, "/dev/ttyUSB6", false},
        {33, "/dev/ttyS0", false},
        {71, "", false},
        {0, "", false},
    };
    for (const auto &c : cases) {
        // Named comes only from the variable or the map, never from the table, even when the map
        // repeats a table path.
        const qx::TComDevice device = qx::ResolveComEntry(c.port, folder_);
        EXPECT_EQ(device.Path, QString::fromLatin1(c.path)) << c.port;
        EXPECT_EQ(device.Named, c.named) << c.port;
    }
}

TEST_F(DeviceResolution, NoProgramFolderMeansNoMap)
{
    writeMap("70=/dev/ttyX1\n");
    // Without a folder the map is not read, but the table still applies.
    EXPECT_EQ(qx::ResolveComDevice(70, QString()), QString());
    EXPECT_EQ(qx::ResolveComDevice(2, QString()), QStringLiteral("/dev/ttyUSB1"));
}
#endif

} // namespace
