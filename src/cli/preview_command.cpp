/*
 * Adds the "preview" subcommand, which hands a map file, a PNG path and an optional seed to
 * DrawPreview and reports the result. The exit status is 0, with a line naming a room or a level
 * picture, or 1, with DrawPreview's problem on standard error.
 */
#include "preview_command.h"

#include <iostream>
#include <memory>
#include <string>

#include "cli_commands.h"
#include "picture_loader.h"

namespace vendrel::cli {
namespace {

struct PreviewRequest {
  std::string mapFile;
  std::string pictureFile;
  std::string seed;
};

int Preview(const PreviewRequest& request) {
  const DrawnPicture picture = DrawPreview(request.mapFile, request.pictureFile, request.seed);
  if (!picture.drawn) {
    std::cerr << "vendrel-cli preview: " << request.mapFile << ": " << picture.problem << "\n";
    return 1;
  }
  // Any kind other than Room is reported as a level picture.
  std::cout << (picture.kind == PictureKind::Room ? "Room picture written: " : "Level picture written: ")
            << request.pictureFile << "\n";
  return 0;
}

}  // namespace

void AddPreviewCommand(CLI::App& app, int& exitStatus, std::string_view named) {
  auto request = std::make_shared<PreviewRequest>();
  CLI::App* command = app.add_subcommand(
      "preview", "Draw a level file, or one room (.rgr room file or .vmf room map), from above into a PNG picture");
  if (!IsNamedCommand(*command, named)) return;
  command->add_option("MAP", request->mapFile, "level file, room file (.rgr) or room map (.vmf)")
      ->required()
      ->check(CLI::ExistingFile);
  // PICTURE is not checked for existence, since it is the file to be written.
  command->add_option("PICTURE", request->pictureFile, "PNG file to write")->required();
  command->add_option("--seed", request->seed, "seed to show in the picture's corner");
  command->callback([request, &exitStatus] { exitStatus = Preview(*request); });
}

}  // namespace vendrel::cli
