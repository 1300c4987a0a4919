/*
 * Builds the CLI11 app and registers the subcommands, with argv[1] as the named one. It then
 * parses and returns the subcommand's exit status, or prints the help when no subcommand was
 * given.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "cli_commands.h"
#include "large_heap_pages.h"

int main(int argc, char** argv) {
  vendrel::UseLargeHeapPages();
  CLI::App app{"Vendrel: random levels from a library of designer-built rooms.", "vendrel-cli"};
  // At most one subcommand. None is allowed and leads to the help below.
  app.require_subcommand(0, 1);
  int exitStatus = 0;
  vendrel::cli::AddCommands(app, exitStatus, argc > 1 ? argv[1] : "");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11's exit prints the parse message, or the help for --help, and returns its code.
    return app.exit(error);
  } catch (const std::exception& error) {
    // The engines end through their own errors; this is the last guard before terminate.
    std::cerr << "vendrel-cli: internal error: " << error.what() << "\n";
    return 1;
  } catch (...) {
    std::cerr << "vendrel-cli: internal error of an unknown kind\n";
    return 1;
  }
  if (app.get_subcommands().empty()) {
    std::cout << app.help();
    return 0;
  }
  return exitStatus;
}
