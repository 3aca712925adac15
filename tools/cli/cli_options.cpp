#include "cli_options.h"

namespace qxcli {
namespace {

// "0.25" is a fraction of the image width; "300px" a click position, taken as X / W in single
// precision exactly as a click on the graph stores it.
bool ParseCursor(const QString &text, int width, TCursorArg &out)
{
    bool ok = false;
    if (text.endsWith(QLatin1String("px"))) {
        const int x = text.chopped(2).toInt(&ok);
        if (!ok || x < 0)
            return false;
        out.Fraction = float(x) / float(width);
        return true;
    }
    const double f = text.toDouble(&ok);
    if (!ok || !(f >= 0.0 && f <= 1.0))
        return false;
    out.Fraction = float(f);
    return true;
}

} // namespace

bool ParseRecordOptions(const QStringList &args, const QStringList &allowed, TRecordOptions &out,
                        QString &error)
{
    QString cursors;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        const auto value = [&](QString &v) {
            if (i + 1 >= args.size()) {
                error = QStringLiteral("option %1 needs a value").arg(a);
                return false;
            }
            v = args[++i];
            return true;
        };
        if (a.startsWith(QLatin1String("--")) && !allowed.contains(a)) {
            error = QStringLiteral("unknown option %1").arg(a);
            return false;
        }
        QString v;
        if (a == QLatin1String("--width")) {
            if (!value(v))
                return false;
            bool ok = false;
            out.Width = v.toInt(&ok);
            if (!ok || out.Width < 1 || out.Width > 16000) {
                error = QStringLiteral("--width takes a whole number from 1 to 16000");
                return false;
            }
        } else if (a == QLatin1String("--cursors")) {
            if (!value(cursors))
                return false;
        } else if (a == QLatin1String("--sep")) {
            if (!value(out.Separator))
                return false;
            if (out.Separator != QLatin1String("semicolon") &&
                out.Separator != QLatin1String("tab")) {
                error = QStringLiteral("--sep takes semicolon or tab");
                return false;
            }
        } else if (a == QLatin1String("--slope")) {
            out.Slope = true;
        } else if (a == QLatin1String("--eu")) {
            out.Eu = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            error = QStringLiteral("unknown option %1").arg(a);
            return false;
        } else if (out.File.isEmpty()) {
            out.File = a;
        } else {
            error = QStringLiteral("unexpected argument %1").arg(a);
            return false;
        }
    }
    if (out.File.isEmpty()) {
        error = QStringLiteral("no file given");
        return false;
    }
    if (!cursors.isEmpty()) {
        const QStringList parts = cursors.split(QLatin1Char(','));
        TCursorArg a, b;
        if (parts.size() != 2 || !ParseCursor(parts[0].trimmed(), out.Width, a) ||
            !ParseCursor(parts[1].trimmed(), out.Width, b)) {
            error = QStringLiteral(
                "--cursors takes A,B: fractions from 0 to 1 or pixel positions like 300px");
            return false;
        }
        out.CursorA = a;
        out.CursorB = b;
    }
    return true;
}

} // namespace qxcli
