#pragma once
// Options shared by the commands that evaluate one archive file.
#include <QString>
#include <QStringList>

#include <optional>

namespace qxcli {

struct TCursorArg {
    float Fraction = 0.0f; // of the image width
};

struct TRecordOptions {
    QString File;
    int Width = 870;
    int Height = 400;
    bool Slope = false;
    bool Eu = false;
    QString Separator = QStringLiteral("semicolon");
    std::optional<TCursorArg> CursorA;
    std::optional<TCursorArg> CursorB;
};

// Parses "FILE [--width W] [--cursors A,B] [--slope] [--sep semicolon|tab] [--eu]"; allowed names the
// options the command takes. On error returns false with a message.
bool ParseRecordOptions(const QStringList &args, const QStringList &allowed, TRecordOptions &out,
                        QString &error);

} // namespace qxcli
