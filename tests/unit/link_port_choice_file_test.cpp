/*
 * Checks the two-byte port choice file INICom.ini: reading takes the low four bits of each of the
 * first two bytes as tens and units, writing stores the index as two characters with no line end,
 * and a short or missing file or an empty folder gives no choice.
 */
#include "link/port_choice_file.h"

#include "port_fixture.h"

namespace {

class PortChoiceFile : public qxtest::ProgramFolderTest {
protected:
    void write(const QByteArray &bytes) { writeFile(QStringLiteral("INICom.ini"), bytes); }
    QByteArray contents() const { return readFile(QStringLiteral("INICom.ini")); }
};

// The bytes need not be digits: ":0" gives 100 because ':' is 0x3A, whose low bits are 10, times
// ten plus 0.
TEST_F(PortChoiceFile, ReadsLowFourBitsOfTheFirstTwoBytes)
{
    struct Case {
        QByteArray bytes;
        std::optional<int> index;
    } cases[] = {
        {"00", 0},           {"07", 7},          {"12", 12}, {"99", 99},
        {":0", 100},         {"0712\r\n", 7}, // a longer file is read by its first two bytes
        {"AB", 12},                           // 'A' is 0x41, 'B' 0x42
        {"5", std::nullopt}, {"", std::nullopt},
    };
    for (const auto &c : cases) {
        write(c.bytes);
        EXPECT_EQ(qx::ReadPortChoiceFile(folder_), c.index) << c.bytes.constData();
    }
}

TEST_F(PortChoiceFile, MissingFileOrFolder)
{
    EXPECT_EQ(qx::ReadPortChoiceFile(folder_), std::nullopt);
    write("05");
    EXPECT_EQ(qx::ReadPortChoiceFile(QString()), std::nullopt);
}

TEST_F(PortChoiceFile, WritesTwoDigitsWithoutLineEnd)
{
    // The file starts longer than two bytes, so each case also shows that a write replaces the
    // whole file, not just its first two bytes.
    write("99 and more");
    struct Case {
        int index;
        QByteArray bytes;
    } cases[] = {
        {0, "00"},
        {7, "07"},
        {12, "12"},
        {99, "99"},
        {100, ":0"},
        // No selection would come back as COM 15 ("0/"): it is kept as OFF.
        {-1, "00"},
    };
    for (const auto &c : cases) {
        EXPECT_TRUE(qx::WritePortChoiceFile(folder_, c.index));
        EXPECT_EQ(contents(), c.bytes) << c.index;
        EXPECT_EQ(qx::ReadPortChoiceFile(folder_), c.index < 0 ? 0 : c.index);
    }
}

} // namespace
