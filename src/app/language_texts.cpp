#include "app/language_texts.h"

#include "app/start_window.h"
#include "app/window_set.h"

#include <QFile>

namespace qx {
namespace {

// Window titles: the program title, with a suffix for the smaller windows (creation order).
void SetWindowTitles(TWindowSet &windows)
{
    static const char *const suffixes[] = {
        "",
        "",
        "",
        " About",
        " View",
        " Calib",
        " COM",
        "",
        " Preview",
        " Table",
        " Read",
        " Calibration data",
        " Default directory",
        "",
        "",
        " Primary data",
    };
    const QString title = windows.Form1()->TitleText();
    const QList<QWidget *> all = windows.Windows();
    for (int i = 0; i < all.size(); ++i)
        all[i]->setWindowTitle(title + QLatin1String(suffixes[i]));
}

} // namespace

void LoadLanguageTexts(TWindowSet &windows)
{
    QFile file(windows.State().InProgramFolder(QStringLiteral("QX4718R.QXx")));
    SetWindowTitles(windows);
    if (!file.open(QIODevice::ReadOnly)) {
        windows.State().Language = 0;
        windows.Form1()->MarkLanguageFlag(0);
        return;
    }
    // The texts of the file are applied by the language loader; until it reads them, the design
    // texts stay.
}

} // namespace qx
