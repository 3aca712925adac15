#pragma once
// The run functions of the commands in the command table (cli_commands.cpp); each is in its own
// command_NAME.cpp and returns the exit code.
#include "cli_command.h"

namespace qxcli {

int RunResults(const TCliCall &call);
int RunTable(const TCliCall &call);
int RunPrimary(const TCliCall &call);
int RunLinkTest(const TCliCall &call);
int RunPorts(const TCliCall &call);
int RunRead(const TCliCall &call);
int RunMenuRead(const TCliCall &call);
int RunMenuWrite(const TCliCall &call);
int RunLogoWrite(const TCliCall &call);
int RunLogoErase(const TCliCall &call);
int RunList(const TCliCall &call);
int RunTexts(const TCliCall &call);
int RunPage(const TCliCall &call);
int RunCalib(const TCliCall &call);
int RunAnalyse(const TCliCall &call);

} // namespace qxcli
