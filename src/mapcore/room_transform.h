#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "packed_items.h"
#include "plain_values.h"
#include "room_text.h"
#include "room_translation.h"
#include "value_move.h"
#include "value_turn.h"

namespace vendrel {

// Turns the room by `rotations` quarter turns (none for 0 or less) and then moves it by
// `offset` when one is given, in one walk over its items: each value is turned and moved
// where it stands. The result is, byte for byte, what one walk a turn and then a walk for
// the move give: the same values, the same boundary errors, and on a value that cannot be
// used the same RoomValueError, the one the first of those walks to fail would throw.
// `plainValues`, when given, are the room's values as the check read them from these
// very items; they spare reading the text again.
TranslationResult TransformRoom(Items& room, int rotations, const std::optional<Vec3>& offset,
                                const PlainValues* plainValues = nullptr);

// A value a turn or the move may change: the item after a key they act on.
struct TransformSite {
  std::size_t value;
  MoveKey move;
  TurnKey turn;
};
// Where TransformRoom would act on these items, found once for a room used in many cells.
std::vector<TransformSite> FindTransformSites(const PackedItems& items);

// As TransformRoom on a copy of `source`, written into `room`: only the sites are visited,
// and a value built afresh is written once rather than copied and then written over.
// `sites` are FindTransformSites(source).
TranslationResult TransformRoomInto(const PackedItems& source,
                                    const std::vector<TransformSite>& sites, Items& room,
                                    int rotations, const std::optional<Vec3>& offset,
                                    const PlainValues* plainValues = nullptr);

}  // namespace vendrel
