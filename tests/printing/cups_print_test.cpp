// "Print all" through a real print system: the main window prints a record on a CUPS queue of a
// private daemon, and the PDF that its PDF printer makes holds one A4 page with the record's
// captions and values.
#include "private_cups.h"
#include "program_fixture.h"

#include "display/printer_dialogs.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The print dialog, answered as a user would: the test's queue, then "Print".
struct QueueDialogs : qx::TPrinterDialogs {
    int choices = 0;
    bool ChoosePrinter(QPrinter &printer) override
    {
        ++choices;
        printer.setPrinterName(QLatin1String(qxtest::TPrivateCups::QueueName));
        return true;
    }
    void SetUpPrinter(QPrinter &) override {}
};

QString Output(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(30000);
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

class PrintSystem : public qxtest::ProgramFixture {
protected:
    void SetUp() override
    {
        const QString missing = qxtest::TPrivateCups::Missing();
        if (missing.startsWith(QLatin1String("root")))
            GTEST_SKIP() << "needs " << missing.toStdString();
        ASSERT_TRUE(missing.isEmpty())
            << "missing " << missing.toStdString() << " (scripts/install-deps.sh installs them)";
        const QString refused = qxtest::TPrivateCups::MountNamespaceRefused();
        if (!refused.isEmpty())
            GTEST_SKIP() << "the environment refuses a mount namespace: " << refused.toStdString();
        QString why;
        ASSERT_TRUE(cups.Start(why)) << why.toStdString();
        // Before the first printer object of the process: the print system is the test's daemon.
        qputenv("CUPS_SERVER", cups.Server().toLocal8Bit());
        ProgramFixture::SetUp();
        Main().UsePrinterDialogs(dialogs);
    }
    void TearDown() override
    {
        ProgramFixture::TearDown();
        cups.Stop();
        qunsetenv("CUPS_SERVER");
    }

    qxtest::TPrivateCups cups;
    QueueDialogs dialogs;
};

// Where the environment refuses a mount namespace (a container without the right), the test is
// skipped with what unshare said, rather than failed: a stand-in unshare answers as such a system.
TEST(PrintSystemEnvironment, ARefusedMountNamespaceIsNamed)
{
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QByteArray path = qgetenv("PATH");
    const struct {
        const char *script;
        const char *refused;
    } cases[] = {
        {"echo 'unshare: unshare failed: Operation not permitted' >&2; exit 1",
         "unshare: unshare failed: Operation not permitted"},
        {"exit 1", "unshare --mount true failed"},
        {"exit 0", ""},
    };
    qputenv("PATH", bin.path().toLocal8Bit() + ':' + path);
    const std::shared_ptr<void> restore(nullptr, [&path](void *) { qputenv("PATH", path); });
    for (const auto &c : cases) {
        QFile unshare(bin.filePath(QStringLiteral("unshare")));
        ASSERT_TRUE(unshare.open(QIODevice::WriteOnly | QIODevice::Truncate));
        unshare.write(QByteArray("#!/bin/sh\n") + c.script + '\n');
        unshare.close();
        unshare.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                               QFileDevice::ExeOwner);
        EXPECT_EQ(qxtest::TPrivateCups::MountNamespaceRefused(), QLatin1String(c.refused))
            << c.script;
    }
}

TEST_F(PrintSystem, PrintAllPutsTheRecordOnOneA4Page)
{
    Load("pedal_force.dec");
    windows->Form3()->SetHeaderLines({"Station 7 brake test", "", "", ""});
    Ui().BitBtn4->click();
    ASSERT_EQ(dialogs.choices, 1);

    const QString pdf = cups.WaitForPdf();
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF arrived\n" << cups.Log().toStdString();
    const QString info = Output(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(
        QRegularExpression(QStringLiteral("^Pages:\\s+1$"), QRegularExpression::MultilineOption)))
        << info.toStdString();
    EXPECT_TRUE(info.contains(
        QRegularExpression(QStringLiteral("^Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts"),
                           QRegularExpression::MultilineOption)))
        << info.toStdString();

    const QString text = Output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, "-"});
    // Each result row: caption, value and unit on one line of the page.
    const char *const rows[] = {
        "Station 7 brake test",
        "Time and Date",
        "11:38:05 / 15.12.2026",
        "Graf of deceleration thick, graf of force or pressure thin",
        "Results of measure",
        "Maximal deceleration +9.96 +m/s2",
        "Position of maximal deceleration +4.98 +s",
        "Medium deceleration +4.04 +m/s2",
        "Maximal force +598.00 +N",
        "Positon of maximal force +4.98 +s",
        "Medium force +302.00 +N",
        "Begin of medium computing +1.02 +s",
        "End of medium computing +3.02 +s",
        "Hydraulic pressure +4.25 +MPa",
        "Weight +1.35 +T",
    };
    for (const char *row : rows)
        EXPECT_TRUE(text.contains(QRegularExpression(
            QString::fromUtf8(row).replace(QStringLiteral("."), QStringLiteral("\\.")))))
            << "no line \"" << row << "\" on the page:\n"
            << text.toStdString();
}

} // namespace
