#pragma once

#include <array>
#include <string>
#include <string_view>

#include "number_text.h"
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
  // The same for a plane or a texture axis whose plain whole numbers were read before:
  // `read` is what PlainWholePlane or PlainTextureAxis gives for `value`.
  bool BuildPlane(const std::array<long long, 9>& read, std::string_view value);
  bool BuildTextureAxis(const PlainTextureAxisValue& read, std::string_view value);
  // The same for the turns alone, when there is no move: the planes and texture axes of
  // plain whole numbers, a room's bulk, come out as that many turn walks leave them.
  bool BuildTurns(TurnKey key, std::string_view value);
  const std::string& Result() const { return out_; }

 private:
  bool BuildPoint(std::string_view xyz);
  // Any plane whose coordinates a turn negates or the move changes are whole numbers.
  bool BuildGeneralPlane(std::string_view plane);
  // The plane of three points of plain whole numbers, the bulk of a room, in whole-number
  // arithmetic; false when it is no such plane or cannot be built so.
  bool BuildIntegerPlane(std::string_view plane);
  bool BuildIntegerPlane(const std::array<long long, 9>& read);
  // Any texture axis whose fields a turn negates are whole numbers, its scale not zero.
  bool BuildGeneralTextureAxis(std::string_view axis);
  // The axis of four plain whole numbers and a scale, most of a room's axes, read in one
  // pass; false when it is no such axis or its scale is zero.
  bool BuildPlainTextureAxis(std::string_view axis);
  bool BuildPlainTextureAxis(const PlainTextureAxisValue& read);

  const int turns_;
  const Vec3 offset_;
  // The offset in whole numbers, when it is whole and small enough to add exactly.
  bool wholeOffset_ = false;
  long long offsetX_ = 0, offsetY_ = 0, offsetZ_ = 0;
  std::string out_;
  std::string unbracketed_;
};

}  // namespace vendrel
