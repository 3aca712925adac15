#pragma once
// Program-wide options and paths, one instance for the whole run.
#include "app/program_folders.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace qx {

constexpr int ProgramTextCount = 25;

struct TProgramState {
    QString ProgramFolder; // absolute, with a trailing '/'
    QString DefaultFolder; // where records read from the instrument are archived
    int Language = 0;      // 0 English, 1 Czech, 2 Slovak; 3..5 kept but shown as English
    bool ViewSlope = false;
    bool ViewResults = false;
    // The brake analysis in the results window, the graph and the page. Off only until the settings
    // are read, whose default (a file without its fifth digit, or none) shows it.
    bool ViewAnalysis = false;
    QString StartFile; // first command-line argument, made absolute, or empty
    std::array<QByteArray, ProgramTextCount> ProgramTexts;

    QString InProgramFolder(const QString &name) const { return ProgramFolder + name; }
    // Where a file the program only reads is found: the program folder's, else the shipped one.
    QString ReadableFile(const QString &name) const
    {
        return qx::ReadableFile(ProgramFolder, name);
    }
};

TProgramState &ProgramState();

// The printout texts the program starts with, replaced later by the language file.
void SetDefaultProgramTexts(TProgramState &state);

} // namespace qx
