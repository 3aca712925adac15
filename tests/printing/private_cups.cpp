/*
 * Runs a CUPS daemon whose configuration, spool, logs and PDF output all lie in the object's
 * temporary folder, so a test can print to a real queue and read the PDF that results. Missing and
 * MountNamespaceRefused are checked before Start. Start writes the daemon's settings and the
 * program folder built by LayOutPrograms, launches cupsd under unshare with cups-pdf's system
 * settings file covered by a bind mount, and polls QueueAnswers until lpstat reaches the queue.
 * WaitForPdf then polls the PDF folder and lpstat's job list together. Every outside command runs
 * through RunCommand within a bound, and the destructor calls Stop.
 */
#include "private_cups.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtTest/QTest>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace qxtest {
namespace {

// Bounds no loaded machine comes near: the daemon starts in well under a second and a one-page
// job takes a few seconds through its filters.
constexpr int StartBoundMs = 30000;
// JobBoundMs bounds WaitForPdf. StartBoundMs bounds both the process start and the wait for the
// queue. CommandBoundMs bounds each single command and each wait for a process to end after
// terminate or kill.
constexpr int JobBoundMs = 120000;
constexpr int CommandBoundMs = 10000;

// rwxr-xr-x: the daemon's user lp reaches the folders and runs the filter.
const QFileDevice::Permissions OpenToAll =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
    QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

// Missing reports each of these that is absent. The driver is copied as the queue's PPD, and the
// settings path is where the bind mount lays the test's own file.
const char CupsPdfDriver[] = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
const char CupsPdfBackend[] = "/usr/lib/cups/backend/cups-pdf";
const char CupsPdfSettings[] = "/etc/cups/cups-pdf.conf";

bool WriteText(const QString &path, const QString &text)
{
    QFile file(path);
    // Fails when the file cannot be opened or when fewer bytes are written than the UTF-8 text
    // holds.
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// Runs a command within its bound; its standard output (with its standard error when `merged`),
// and whether it exited with 0.
bool RunCommand(const QString &program, const QStringList &args, QString *output = nullptr,
                bool merged = false)
{
    QProcess process;
    if (merged)
        process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    // On timeout the process is killed and reaped, and `output` is left as it was.
    if (!process.waitForFinished(CommandBoundMs)) {
        process.kill();
        process.waitForFinished(CommandBoundMs);
        return false;
    }
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    // A crash counts as failure even when the exit code reads 0.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

TPrivateCups::TPrivateCups()
{
    // The filters run as the daemon's user lp and must reach the spool below this folder.
    QFile::setPermissions(m_root.path(), OpenToAll);
    // Standard error joins the daemon's output, so Log shows both in one stream.
    m_daemon.setProcessChannelMode(QProcess::MergedChannels);
    // Runs in the child before unshare starts, so the kernel sends SIGTERM to it when the test
    // process dies. unshare and the shell each replace themselves by exec, so this is the process
    // that ends up as cupsd.
    m_daemon.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

TPrivateCups::~TPrivateCups()
{
    // Stop returns at once when the daemon is not running, so an object that never started, or was
    // already stopped, has nothing more to end.
    Stop();
}

QString TPrivateCups::Missing()
{
    // Without root only this reason is returned and nothing else is checked. The test's SetUp
    // tells this case apart by its first word and skips instead of failing.
    if (::geteuid() != 0)
        return QStringLiteral("root rights (the daemon runs in a mount namespace of its own)");
    QStringList missing;
    // Programs are looked for only in these four system folders, not on PATH, so a program put
    // first on PATH does not count here. Every absent item is listed, joined by commas, e.g.
    // "pdfinfo, /etc/cups/cups-pdf.conf".
    for (const char *program : {"cupsd", "unshare", "mount", "lpstat", "pdfinfo", "pdftotext"})
        if (QStandardPaths::findExecutable(QLatin1String(program),
                                           {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"),
                                            QStringLiteral("/sbin"), QStringLiteral("/bin")})
                .isEmpty())
            missing << QLatin1String(program);
    for (const char *file : {CupsPdfDriver, CupsPdfBackend, CupsPdfSettings})
        if (!QFileInfo::exists(QLatin1String(file)))
            missing << QLatin1String(file);
    return missing.join(QStringLiteral(", "));
}

QString TPrivateCups::MountNamespaceRefused()
{
    QString said;
    if (RunCommand(QStringLiteral("unshare"), {QStringLiteral("--mount"), QStringLiteral("true")},
                   &said, true))
        return {};
    said = said.trimmed();
    return said.isEmpty() ? QStringLiteral("unshare --mount true failed") : said;
}

QString TPrivateCups::Server() const
{
    // cupsd listens on this path as a local socket, through cupsd.conf's Listen line. Clients
    // reach it through CUPS_SERVER or lpstat -h.
    return Path(QStringLiteral("cups.sock"));
}

QString TPrivateCups::PdfFolder() const
{
    return Path(QStringLiteral("pdf"));
}

QString TPrivateCups::Log() const
{
    QString log;
    // Log files not yet written are skipped. Of each present file only its last 8000 bytes are
    // kept.
    for (const char *name : {"log/error_log", "log/cups-pdf-QXPDF_log", "log/cups-pdf_log"}) {
        QFile file(Path(QLatin1String(name)));
        if (file.open(QIODevice::ReadOnly))
            log += QStringLiteral("--- %1\n").arg(QLatin1String(name)) +
                   QString::fromLocal8Bit(file.readAll().right(8000));
    }
    // readAll takes the daemon's buffered output out of the QProcess, so a later call shows only
    // what came after this one.
    return log + QStringLiteral("--- daemon\n") +
           QString::fromLocal8Bit(const_cast<QProcess &>(m_daemon).readAll());
}

bool TPrivateCups::Start(QString &why)
{
    // These are the folders that cups-files.conf and cups-pdf.conf name below, plus etc/ppd for
    // the queue's driver.
    for (const char *folder : {"etc/ppd", "spool/tmp", "cache", "state", "log", "pdf"})
        QDir().mkpath(Path(QLatin1String(folder)));
    const QString root = m_root.path();
    // The && chain stops at the first step that fails. %1 is the socket path in cupsd.conf, the
    // temporary folder in cups-files.conf and cups-pdf.conf, and the queue name in printers.conf
    // and in the PPD's file name. ServerBin points at lib, which LayOutPrograms fills as the last
    // step.
    const bool written =
        WriteText(Path(QStringLiteral("etc/cupsd.conf")),
                  QStringLiteral("Listen %1\n"
                                 "LogLevel debug\n"
                                 "WebInterface No\n"
                                 "Browsing No\n"
                                 "BrowseLocalProtocols none\n"
                                 "DefaultAuthType None\n"
                                 "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                 "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                 "    Allow all\n  </Limit>\n</Policy>\n")
                      .arg(Server())) &&
        WriteText(Path(QStringLiteral("etc/cups-files.conf")),
                  QStringLiteral("ServerRoot %1/etc\n"
                                 "RequestRoot %1/spool\n"
                                 "TempDir %1/spool/tmp\n"
                                 "CacheDir %1/cache\n"
                                 "StateDir %1/state\n"
                                 "ServerBin %1/lib\n"
                                 "DataDir /usr/share/cups\n"
                                 "ErrorLog %1/log/error_log\n"
                                 "AccessLog %1/log/access_log\n"
                                 "PageLog %1/log/page_log\n"
                                 "SystemGroup root\n")
                      .arg(root)) &&
        WriteText(Path(QStringLiteral("etc/printers.conf")),
                  QStringLiteral("<DefaultPrinter %1>\n"
                                 "Info QX4718R test queue\n"
                                 "DeviceURI cups-pdf:/\n"
                                 "State Idle\n"
                                 "Accepting Yes\n"
                                 "Shared No\n"
                                 "</DefaultPrinter>\n")
                      .arg(QLatin1String(QueueName))) &&
        WriteText(Path(QStringLiteral("cups-pdf.conf")),
                  QStringLiteral("Out %1/pdf\nAnonDirName %1/pdf\nSpool %1/spool-pdf\nLog %1/log\n"
                                 "Grp root\n")
                      .arg(root)) &&
        QFile::copy(QLatin1String(CupsPdfDriver),
                    Path(QStringLiteral("etc/ppd/%1.ppd").arg(QLatin1String(QueueName)))) &&
        LayOutPrograms();
    if (!written) {
        why = QStringLiteral("cannot write the daemon's settings below ") + root;
        return false;
    }
    // The bind mount lives in the daemon's namespace only and goes with it.
    m_daemon.start(QStringLiteral("unshare"),
                   {QStringLiteral("--mount"), QStringLiteral("--propagation"),
                    QStringLiteral("private"), QStringLiteral("sh"), QStringLiteral("-c"),
                    QStringLiteral("mount --bind \"$0\" %1 && exec cupsd -f -c \"$1\" -s \"$2\"")
                        .arg(QLatin1String(CupsPdfSettings)),
                    Path(QStringLiteral("cups-pdf.conf")), Path(QStringLiteral("etc/cupsd.conf")),
                    Path(QStringLiteral("etc/cups-files.conf"))});
    // After sh -c, the arguments that follow the script are $0, $1 and $2. So the test's
    // cups-pdf.conf is bound over the system's file, then cupsd runs in the foreground with
    // cupsd.conf and cups-files.conf. waitForStarted tells only that unshare was launched.
    if (!m_daemon.waitForStarted(StartBoundMs)) {
        why = QStringLiteral("unshare did not start: ") + m_daemon.errorString();
        return false;
    }
    // The wait ends early when the process stops running, so a cupsd that exits at once fails
    // without the full bound. The check below tells that case apart from a queue that answered.
    const bool answers = QTest::qWaitFor(
        [this] { return m_daemon.state() != QProcess::Running || QueueAnswers(); }, StartBoundMs);
    if (!answers || m_daemon.state() != QProcess::Running) {
        why = QStringLiteral("the daemon's queue did not answer\n") + Log();
        // A daemon that runs but never answered would otherwise stay up until destruction.
        Stop();
        return false;
    }
    return true;
}

void TPrivateCups::Stop()
{
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    // terminate sends SIGTERM, and kill follows only when the daemon has not ended within the
    // bound.
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(CommandBoundMs)) {
        m_daemon.kill();
        m_daemon.waitForFinished(CommandBoundMs);
    }
}

// The daemon's programs are the system's, but for the PDF-to-PostScript filter, which renders with
// cairo: the system's default, Ghostscript, turns the page's text into pictures of letters that a
// PDF reader cannot read back. A queue's default option would say the same, but the daemon hands
// it only to jobs of clients that send it themselves, and the printer dialogs do not.
bool TPrivateCups::LayOutPrograms() const
{
    // Every entry of /usr/lib/cups except its filter folder is linked into lib under the same
    // name, so the backends are the system's own. Any link that fails ends the layout with false.
    const QDir system(QStringLiteral("/usr/lib/cups"));
    QDir().mkpath(Path(QStringLiteral("lib/filter")));
    for (const QString &entry : system.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (entry != QLatin1String("filter") &&
            !QFile::link(system.filePath(entry), Path(QStringLiteral("lib/") + entry)))
            return false;
    const QDir filters(system.filePath(QStringLiteral("filter")));
    // Filters are linked one by one, all but pdftops, whose place the wrapper takes.
    for (const QString &entry : filters.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (entry != QLatin1String("pdftops") &&
            !QFile::link(filters.filePath(entry), Path(QStringLiteral("lib/filter/") + entry)))
            return false;
    const QString wrapper = Path(QStringLiteral("lib/filter/pdftops"));
    // The wrapper adds pdftops-renderer=pdftocairo to the job's options, the fifth argument a CUPS
    // filter gets, and passes the sixth, the file, only when there is one. For example, options
    // "media=A4" reach the system's pdftops as "media=A4 pdftops-renderer=pdftocairo". The
    // daemon's user lp must be able to run it.
    return WriteText(wrapper,
                     QStringLiteral("#!/bin/sh\n"
                                    "options=\"$5 pdftops-renderer=pdftocairo\"\n"
                                    "if [ $# -ge 6 ]; then\n"
                                    "  exec %1 \"$1\" \"$2\" \"$3\" \"$4\" \"$options\" \"$6\"\n"
                                    "fi\n"
                                    "exec %1 \"$1\" \"$2\" \"$3\" \"$4\" \"$options\"\n")
                         .arg(filters.filePath(QStringLiteral("pdftops")))) &&
           QFile::setPermissions(wrapper, OpenToAll);
}

bool TPrivateCups::QueueAnswers() const
{
    // The socket file is checked first, so lpstat does not run before cupsd has made it. lpstat -p
    // exits with 0 only once the daemon answers for the queue.
    return QFileInfo::exists(Server()) &&
           RunCommand(QStringLiteral("lpstat"), {QStringLiteral("-h"), Server(),
                                                 QStringLiteral("-p"), QLatin1String(QueueName)});
}

QString TPrivateCups::NotCompletedJobs() const
{
    QString jobs;
    // A failed lpstat gives a non-empty text, so WaitForPdf keeps waiting rather than taking a PDF
    // while jobs may still be listed.
    if (!RunCommand(
            QStringLiteral("lpstat"),
            {QStringLiteral("-h"), Server(), QStringLiteral("-o"), QLatin1String(QueueName)},
            &jobs))
        return QStringLiteral("(lpstat failed)");
    return jobs.trimmed();
}

QString TPrivateCups::WaitForPdf()
{
    QString pdf;
    const bool arrived = QTest::qWaitFor(
        [&] {
            const QStringList files =
                QDir(PdfFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
            // A PDF file alone ends nothing: the wait also needs lpstat -o to list no job that is
            // not completed.
            if (files.isEmpty() || !NotCompletedJobs().isEmpty())
                return false;
            // entryList sorts by name by default, so with several PDFs the first by name is
            // returned.
            pdf = PdfFolder() + QLatin1Char('/') + files.first();
            return true;
        },
        JobBoundMs);
    // Empty when the bound passed first.
    return arrived ? pdf : QString();
}

} // namespace qxtest
