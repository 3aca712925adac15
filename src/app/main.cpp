#include "app/program_state.h"
#include "app/qt_user_dialogs.h"
#include "app/start_window.h"
#include "app/window_set.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QX4718R"));

    qx::TProgramState &state = qx::ProgramState();
    state.ProgramFolder = qx::DetermineProgramFolder(QCoreApplication::applicationDirPath());
    const QStringList args = QCoreApplication::arguments();
    // The program never changes its directory, so the start file is made absolute now.
    if (args.size() > 1 && !args[1].isEmpty())
        state.StartFile = QFileInfo(args[1]).absoluteFilePath();
    state.Language = 0;
    qx::SetDefaultProgramTexts(state);

    qx::TQtUserDialogs dialogs;
    qx::TWindowSet windows(state, dialogs);
    windows.Form1()->show();
    // For the start-up benchmark: end as soon as the start window is on screen.
    if (qEnvironmentVariableIsSet("QX4718_QUIT_AFTER_START"))
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    return QApplication::exec();
}
