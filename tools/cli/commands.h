#pragma once
#include <QStringList>
#include <QTextStream>

namespace qxcli {

// Each command takes the arguments after its name; returns the exit code.
int RunResults(const QStringList &args, QTextStream &out, QTextStream &err);
int RunTable(const QStringList &args, QTextStream &out, QTextStream &err);
int RunPrimary(const QStringList &args, QTextStream &out, QTextStream &err);
int RunLinkTest(const QStringList &args, QTextStream &out, QTextStream &err);
int RunRead(const QStringList &args, QTextStream &out, QTextStream &err);
int RunTexts(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace qxcli
