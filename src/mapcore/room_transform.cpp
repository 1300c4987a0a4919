#include "room_transform.h"

#include <algorithm>
#include <string>
#include <utility>

#include "bracketed_value.h"
#include "item_copy.h"
#include "key_value_walk.h"
#include "number_text.h"
#include "quoted_excerpt.h"
#include "room_value_error.h"
#include "value_move.h"
#include "value_turn.h"
#include "whole_number_transform.h"

namespace vendrel {
namespace {

RoomValueError NotANumber(const Items& room, std::size_t i, const NumberTextError& error) {
  return RoomValueError(i, room[i - 1], room[i],
                        "holds " + QuotedExcerpt(error.Text()) + " where a number is needed");
}

// The walks this one stands for are numbered: the turns 1 to n, then the move n + 1. A
// walk that fails or stops ends there, and so do the walks after it, which would never
// have started; the walks before it go on to the end. With a source, `room` takes its
// items as the walk comes to them, and a value built from the source's text is written
// once, never copied first.
class Transform {
 public:
  Transform(Items& room, const PackedItems* source, int turns, const std::optional<Vec3>& offset,
            const PlainValues* plainValues)
      : room_(room),
        source_(source),
        turns_(turns),
        moveWalk_(turns + 1),
        walksLeft_(offset ? turns + 1 : turns),
        mover_(offset.value_or(Vec3{})),
        wholeNumbers_(turns, offset.value_or(Vec3{})),
        plainValues_(plainValues) {}

  // The walk over the room's own items, finding its keys as it goes.
  TranslationResult Run() {
    if (walksLeft_ == 0) return {};
    const bool moves = walksLeft_ == moveWalk_;
    ForEachKey(room_, [&](std::size_t key) {
      Visit(key + 1, moves ? MoveKeyOf(room_[key]) : MoveKey::None,
            turns_ > 0 ? TurnKeyOf(room_[key]) : TurnKey::None);
      return true;
    });
    return Finish();
  }

  // The walk over the values a transform may change, found in the source before.
  TranslationResult Run(const std::vector<TransformSite>& sites) {
    if (walksLeft_ > 0) {
      for (const TransformSite& site : sites) Visit(site.value, site.move, site.turn);
    }
    CopyUpTo(room_.size());
    return Finish();
  }

 private:
  TranslationResult Finish() {
    if (failure_) throw *failure_;
    return std::move(result_);
  }

  void Visit(std::size_t value, MoveKey move, TurnKey turn) {
    if (walksLeft_ == moveWalk_ && TurnAndMoveWholeNumbers(move, value)) return;
    if (turns_ > 0) Turn(turn, value);
    if (walksLeft_ == moveWalk_) Move(move, value);
  }

  // Item i as it stands now: in the room once it was written there, else in the source.
  std::string_view Text(std::size_t i) const {
    if (source_ == nullptr || i < copied_) return room_[i];
    return (*source_)[i];
  }

  void CopyUpTo(std::size_t end) {
    if (source_ == nullptr || copied_ >= end) return;
    CopyPackedItems(*source_, copied_, end, room_);
    copied_ = end;
  }

  // Item i, to be changed where it stands.
  std::string& Value(std::size_t i) {
    CopyUpTo(i + 1);
    return room_[i];
  }

  void SetValue(std::size_t i, std::string_view built) {
    CopyUpTo(i);
    room_[i].assign(built);
    copied_ = std::max(copied_, i + 1);
  }

  void Fail(int walk, RoomValueError error) {
    failure_ = std::move(error);
    walksLeft_ = walk - 1;
  }

  // While every walk still runs, a value of whole numbers is turned and moved in one step;
  // no walk has changed it yet, so the numbers read with the file are its numbers.
  bool TurnAndMoveWholeNumbers(MoveKey key, std::size_t i) {
    if (key == MoveKey::None || !BuildWholeNumbers(key, i)) return false;
    SetValue(i, wholeNumbers_.Result());
    return true;
  }

  bool BuildWholeNumbers(MoveKey key, std::size_t i) {
    const std::string_view value = Text(i);
    if (key == MoveKey::Plane) {
      if (const auto* plane = plainValues_.Plane(i)) return wholeNumbers_.BuildPlane(*plane, value);
    } else if (key == MoveKey::TextureAxis) {
      if (const auto axis = plainValues_.Axis(i, value)) {
        return wholeNumbers_.BuildTextureAxis(*axis, value);
      }
    }
    return wholeNumbers_.Build(key, value);
  }

  // Keys are found where the printer finds them, so a value that spells a key ("origin")
  // never makes the item after it a value.
  void Turn(TurnKey key, std::size_t i) {
    if (key == TurnKey::None) return;
    // Every turn walk comes to this value: plain whole numbers take them in one step.
    if (walksLeft_ >= turns_ && wholeNumbers_.BuildTurns(key, Text(i))) {
      SetValue(i, wholeNumbers_.Result());
      return;
    }
    for (int walk = 1; walk <= std::min(turns_, walksLeft_); ++walk) {
      try {
        turner_.Turn(key, Value(i));
      } catch (const NumberTextError& error) {
        return Fail(walk, NotANumber(room_, i, error));
      }
    }
  }

  void Move(MoveKey key, std::size_t i) {
    if (key == MoveKey::None) return;
    std::string& value = Value(i);
    const bool limitReached =
        static_cast<int>(result_.boundaryErrors.size()) + 1 >= kBoundaryErrorLimit;
    MoveBuild built = MoveBuild::Unchanged;
    try {
      built = mover_.Build(key, value, limitReached);
    } catch (const NumberTextError& error) {
      return Fail(moveWalk_, NotANumber(room_, i, error));
    }
    switch (built) {
      case MoveBuild::Unchanged: return;
      case MoveBuild::ZeroScale:
        return Fail(moveWalk_, RoomValueError(i, room_[i - 1], value, "has a texture scale of zero"));
      case MoveBuild::StoppedOutside:
        result_.boundaryErrors.emplace_back(CSplitViews(value).first);
        result_.aborted = true;
        walksLeft_ = turns_;
        return;
      case MoveBuild::MovedOutside:
        result_.boundaryErrors.emplace_back(CSplitViews(value).first);
        break;
      case MoveBuild::Moved: break;
    }
    value.assign(mover_.Moved());
  }

  Items& room_;
  const PackedItems* const source_;
  std::size_t copied_ = 0;  // the room's items written from the source
  const int turns_;
  const int moveWalk_;
  int walksLeft_;
  ValueTurner turner_;
  ValueMover mover_;
  WholeNumberTransform wholeNumbers_;
  PlainValueCursor plainValues_;
  std::optional<RoomValueError> failure_;
  TranslationResult result_;
};

}  // namespace

TranslationResult TransformRoom(Items& room, int rotations, const std::optional<Vec3>& offset,
                                const PlainValues* plainValues) {
  return Transform(room, nullptr, std::max(rotations, 0), offset, plainValues).Run();
}

std::vector<TransformSite> FindTransformSites(const PackedItems& items) {
  std::vector<TransformSite> sites;
  ForEachKey(items, [&](std::size_t key) {
    const TransformSite site{key + 1, MoveKeyOf(items[key]), TurnKeyOf(items[key])};
    if (site.move != MoveKey::None || site.turn != TurnKey::None) sites.push_back(site);
    return true;
  });
  return sites;
}

TranslationResult TransformRoomInto(const PackedItems& source,
                                    const std::vector<TransformSite>& sites, Items& room,
                                    int rotations, const std::optional<Vec3>& offset,
                                    const PlainValues* plainValues) {
  room.resize(source.size());
  return Transform(room, &source, std::max(rotations, 0), offset, plainValues).Run(sites);
}

}  // namespace vendrel
