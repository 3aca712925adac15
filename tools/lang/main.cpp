// qx4718r-lang: writes, reads back and checks the language file "QX4718R.QXx".
#include "app/language_cipher.h"
#include "app/language_source.h"
#include "common/cp1250.h"
#include "common/file_read.h"
#include "common/file_write.h"
#include "common/standard_output.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

// The usage text goes to standard error with exit code 2 when a command line is malformed, and to
// standard output with exit code 0 when help is asked for.
const char *const Usage =
    "usage: qx4718r-lang COMMAND ...\n"
    "  build SOURCE OUT.QXx [--compact]\n"
    "      writes the stored form of the UTF-8 source (Windows-1250, scrambled); --compact leaves\n"
    "      out comments and empty lines. Fails on characters Windows-1250 cannot hold and on a\n"
    "      stored form longer than the program reads.\n"
    "  dump FILE.QXx\n"
    "      prints the plain form of the part of the file the program reads, as UTF-8\n"
    "  check SOURCE\n"
    "      lists every fault of the source; exit code 1 when there is one\n";

// A source far larger than any language file's: comments and the UTF-8 of the letters count.
constexpr qint64 SourceReadLimit = 1024 * 1024;
// The faults check lists before it only counts them.
constexpr int ListedFaults = 100;

// The stored form is read as the program reads it, its first bytes; a source must be whole.
bool ReadFile(const QString &path, QByteArray &data, qint64 limit, bool whole, QTextStream &err)
{
    // The error below reports Size as the file's length in bytes, so a source longer than limit
    // can be told apart from one that fits.
    const qx::TInputFile file = qx::ReadInputFile(path, limit);
    if (!file.Ok) {
        err << "qx4718r-lang: cannot read " << path << ": " << file.Fault << "\n";
        return false;
    }
    // A stored form (whole false) is never refused for length: only its first limit bytes are
    // kept, as the program itself reads them.
    if (whole && file.Size > limit) {
        err << "qx4718r-lang: " << path << " holds " << file.Size
            << " bytes; a source takes at most " << limit << "\n";
        return false;
    }
    data = file.Bytes;
    return true;
}

// 0, or 1 after one line when standard output did not take what was written (a full disk, a
// closed pipe).
int Written(QTextStream &out, QTextStream &err)
{
    if (qx::StandardOutputWritten(out))
        return 0;
    err << "qx4718r-lang: cannot write the output\n";
    return 1;
}

int Build(const QStringList &args, QTextStream &out, QTextStream &err)
{
    // --compact may stand anywhere among the arguments, and every copy of it is removed. For
    // example, "build a.txt --compact b.QXx" leaves the paths a.txt and b.QXx.
    const bool compact = args.contains(QStringLiteral("--compact"));
    QStringList paths = args;
    paths.removeAll(QStringLiteral("--compact"));
    if (paths.size() != 2) {
        err << Usage;
        return 2;
    }
    QByteArray source;
    if (!ReadFile(paths[0], source, SourceReadLimit, true, err))
        return 1;
    const QString text = QString::fromUtf8(source);
    // Every character is checked before anything is written, so a letter outside Windows-1250
    // stops the build without creating the output file. Cp1250Byte gives a negative value for such
    // a letter.
    for (const QChar ch : text)
        if (qx::Cp1250Byte(ch.unicode()) < 0) {
            err << "qx4718r-lang: '" << ch << "' has no Windows-1250 form (see check)\n";
            return 1;
        }
    // The plain text is built from the source, with comments and empty lines left out under
    // --compact, and is then scrambled. The size limit is tested on the scrambled bytes, since
    // those are what the program reads.
    const QByteArray stored = qx::ScrambleLanguageText(qx::LanguagePlainFromSource(text, compact));
    if (stored.size() > qx::LanguageFileReadLimit) {
        err << "qx4718r-lang: the stored form takes " << stored.size() << " bytes; only "
            << qx::LanguageFileReadLimit << " are read\n";
        return 1;
    }
    // fault is filled by WriteWholeFile only when the write fails, and it lives only within this
    // if.
    if (QString fault; !qx::WriteWholeFile(paths[1], stored, &fault)) {
        err << "qx4718r-lang: cannot write " << paths[1] << ": " << fault << "\n";
        return 1;
    }
    out << paths[1] << ": " << stored.size() << " bytes\n";
    return Written(out, err);
}

int Dump(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() != 1) {
        err << Usage;
        return 2;
    }
    QByteArray stored;
    // At most LanguageFileReadLimit bytes are read, so dump shows exactly the part the program
    // would read, even from a longer file.
    if (!ReadFile(args[0], stored, qx::LanguageFileReadLimit, false, err))
        return 1;
    out << qx::FromCp1250(qx::UnscrambleLanguageText(stored));
    return Written(out, err);
}

int Check(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() != 1) {
        err << Usage;
        return 2;
    }
    QByteArray source;
    if (!ReadFile(args[0], source, SourceReadLimit, true, err))
        return 1;
    const QStringList faults = qx::CheckLanguageSource(QString::fromUtf8(source));
    // At most the first 100 faults are listed. With 250 faults, 100 lines are printed, followed by
    // one line saying 250 in all.
    for (const QString &fault : faults.mid(0, ListedFaults))
        out << args[0] << ": " << fault << "\n";
    if (faults.size() > ListedFaults)
        out << args[0] << ": " << faults.size() << " faults in all; the first " << ListedFaults
            << " are listed\n";
    // A failed write of the listing gives exit 1 before the verdict. Otherwise 1 means faults were
    // found and 0 means there were none.
    if (const int code = Written(out, err))
        return code;
    return faults.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qx::ReportBrokenPipes();
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Both streams write UTF-8, so dump's decoded text and any non-ASCII path come out as UTF-8.
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    const QStringList args = QCoreApplication::arguments().mid(1);
    // No arguments at all is a usage error. --help or -h as the first argument prints the same
    // text to standard output instead.
    if (args.isEmpty() || args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h")) {
        (args.isEmpty() ? err : out) << Usage;
        return args.isEmpty() ? 2 : 0;
    }
    // Everything after the command name goes to that command's handler.
    const QStringList rest = args.mid(1);
    if (args[0] == QLatin1String("build"))
        return Build(rest, out, err);
    if (args[0] == QLatin1String("dump"))
        return Dump(rest, out, err);
    if (args[0] == QLatin1String("check"))
        return Check(rest, out, err);
    // An unknown command exits with 2, like any other malformed call.
    err << "qx4718r-lang: unknown command " << args[0] << "\n" << Usage;
    return 2;
}
