/*
 * Registers every subcommand in a fixed order, each with the same exit status and the same name
 * from the command line. IsNamedCommand needs an exact match between that name and a subcommand's
 * name. So an empty name, or an option in first place, sets up none of the subcommands.
 */
#include "cli_commands.h"

#include "batch_command.h"
#include "check_command.h"
#include "compile_command.h"
#include "deploy_command.h"
#include "generate_command.h"
#include "mazes_command.h"
#include "preview_command.h"
#include "rooms_command.h"

namespace vendrel::cli {

void AddCommands(CLI::App& app, int& exitStatus, std::string_view named) {
  AddCheckCommand(app, exitStatus, named);
  AddCompileCommand(app, exitStatus, named);
  AddDeployCommand(app, exitStatus, named);
  AddGenerateCommand(app, exitStatus, named);
  AddBatchCommand(app, exitStatus, named);
  AddMazesCommand(app, exitStatus, named);
  AddPreviewCommand(app, exitStatus, named);
  AddRoomsCommand(app, exitStatus, named);
}

bool IsNamedCommand(const CLI::App& command, std::string_view named) {
  return command.get_name() == named;
}

}  // namespace vendrel::cli
