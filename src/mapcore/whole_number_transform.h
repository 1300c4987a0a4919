#pragma once

#include <string>
#include <string_view>

#include "room_translation.h"
#include "value_move.h"
#include "value_turn.h"

namespace vendrel {

// Turns a value `turns` quarter turns and moves it by the offset in one step, when every
// coordinate a turn negates or moves is a whole number: such numbers print and read back
// exactly, so the value comes out byte for byte as turning its text that often and then
// moving it would leave it. Anything else (a fraction, a word, a zero texture scale, a
// plane that leaves the world) is left to the text walks, which say what is wrong.
class WholeNumberTransform {
 public:
  WholeNumberTransform(int turns, const Vec3& offset);

  // The value built in Result(); false when the text walks must do it.
  bool Build(MoveKey key, std::string_view value);
  // The same for the turns alone, when there is no move: the planes and texture axes of
  // plain whole numbers, a room's bulk, come out as that many turn walks leave them.
  bool BuildTurns(TurnKey key, std::string_view value);
  const std::string& Result() const { return out_; }

 private:
  bool BuildPoint(std::string_view xyz);
  bool BuildPlane(std::string_view plane);
  // The plane of three points of plain whole numbers, the bulk of a room, in whole-number
  // arithmetic; false for any other spelling.
  bool BuildIntegerPlane(std::string_view plane);
  bool BuildTextureAxis(std::string_view unbracketedAxis);
  // The axis of four plain whole numbers and a scale, most of a room's axes, read in one
  // pass; false for any other spelling.
  bool BuildPlainTextureAxis(std::string_view axis);

  const int turns_;
  const Vec3 offset_;
  // The offset in whole numbers, when it is whole and small enough to add exactly.
  bool wholeOffset_ = false;
  long long offsetX_ = 0, offsetY_ = 0, offsetZ_ = 0;
  std::string out_;
  std::string unbracketed_;
};

}  // namespace vendrel
