#pragma once
#include "cli_command.h"

namespace qxcli {

// Every command of qx4718r-cli, in the order the overview lists them.
const std::vector<TCommand> &CliCommands();

} // namespace qxcli
