/*
 * Tests TAccessLock. WriteAccessWords stores a SHA-256 hex digest of each of the installation's
 * words in QX4718RAccess.ini, Enter checks a word and on success remembers its digest in
 * QX4718RPass.ini, and CheckAtStart reads that remembered digest back when the program starts. A
 * refused word removes the remembered entry. The fixture gives each test a program folder with the
 * same six words already set.
 */
#include "calib/access_lock.h"

#include "port_fixture.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace {

class AccessLockTest : public qxtest::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // The installation's words, as `calib access-words` sets them.
        ASSERT_TRUE(
            qx::WriteAccessWords(folder_, {"Keystone7", "amber", "Amber", "kit", "Kit", "KIT"}));
    }
    // A new lock on the same folder, so only what was written to disk decides the result.
    bool restart() { return qx::TAccessLock(folder_).CheckAtStart(); }
};

TEST_F(AccessLockTest, WordForms)
{
    const struct {
        const char *word;
        bool opens;
    } cases[] = {
        {"Keystone7", true}, {"keystone7", false}, {"amber", true}, {"Amber", true},
        {"AMBER", false},    {"kit", true},        {"Kit", true},   {"KIT", true},
        {"kIt", false},      {"KIt", false},       {"", false},     {"kit ", false},
    };
    for (const auto &c : cases) {
        qx::TAccessLock lock(folder_);
        EXPECT_EQ(lock.Enter(QString::fromLatin1(c.word)), c.opens) << c.word;
        EXPECT_EQ(restart(), c.opens) << c.word;
    }
}

TEST_F(AccessLockTest, RememberedAsDigestAndRefusedWordForgets)
{
    qx::TAccessLock lock(folder_);
    EXPECT_FALSE(lock.CheckAtStart()); // no remembered word
    EXPECT_TRUE(lock.Enter("Keystone7"));
    EXPECT_EQ(readFile("QX4718RPass.ini"),
              QCryptographicHash::hash("Keystone7", QCryptographicHash::Sha256).toHex());
    EXPECT_TRUE(restart());
    EXPECT_FALSE(lock.Enter("keystone7"));
    EXPECT_EQ(readFile("QX4718RPass.ini"), "<missing>");
    EXPECT_FALSE(restart());
}

// What `echo` or an editor writes: the digest followed by a line end still opens, and stays.
TEST_F(AccessLockTest, ARememberedDigestWithALineEndStillOpens)
{
    // Trailing whitespace after a remembered digest is accepted and the file is left as it was.
    for (const QByteArray end : {"\n", "\r\n", " \t\n"}) {
        writeFile("QX4718RPass.ini", qx::AccessDigest("amber") + end);
        EXPECT_TRUE(restart()) << end.toStdString();
        EXPECT_EQ(readFile("QX4718RPass.ini"), qx::AccessDigest("amber") + end);
    }
}

TEST_F(AccessLockTest, PlainRememberedWordIsRewrittenAsDigest)
{
    // A remembered word stored in plain text still opens and is rewritten as its digest; one that
    // matches no word is refused and forgotten.
    writeFile("QX4718RPass.ini", "amber");
    EXPECT_TRUE(restart());
    EXPECT_EQ(readFile("QX4718RPass.ini"), qx::AccessDigest("amber"));
    writeFile("QX4718RPass.ini", "wrong");
    EXPECT_FALSE(restart());
    EXPECT_EQ(readFile("QX4718RPass.ini"), "<missing>");
}

TEST_F(AccessLockTest, AccessFileHoldsDigestsOnly)
{
    const QByteArray content = readFile("QX4718RAccess.ini");
    EXPECT_FALSE(content.contains("amber"));
    // Six words give six lines of one digest each, with no plain word stored.
    EXPECT_EQ(content.count('\n'), 6);
    EXPECT_EQ(qx::ReadAccessDigests(folder_).size(), 6);
}

TEST(AccessWords, ShippedDigests)
{
    // With no access file in the folder, ReadAccessDigests falls back to the shipped digests, each
    // 64 lowercase hex characters, the length of a SHA-256 digest in hex.
    QTemporaryDir empty;
    const QList<QByteArray> digests = qx::ReadAccessDigests(empty.path() + QLatin1Char('/'));
    EXPECT_EQ(digests, qx::DefaultAccessDigests());
    ASSERT_EQ(digests.size(), 6);
    for (const QByteArray &digest : digests)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$"))
                        .match(QString::fromLatin1(digest))
                        .hasMatch());
}

} // namespace
