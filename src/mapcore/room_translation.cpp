/*
 * Places a turned room on its maze cell: the cell's connector positions are shifted by the offset,
 * then TransformRoom turns and moves the room's items.
 */
#include "room_translation.h"

#include "room_transform.h"

namespace vendrel {

void ShiftConnectors(ConnectorPositions& cellConnectors, const Vec3& offset) {
  for (Vec3& connector : cellConnectors) {
    connector.x += offset.x;
    connector.y += offset.y;
    connector.z += offset.z;
  }
}

TranslationResult TurnAndMove(Items& room, int rotations, const Vec3& offset,
                              ConnectorPositions& cellConnectors) {
  ShiftConnectors(cellConnectors, offset);
  return TransformRoom(room, rotations, offset);
}

TranslationResult SetOrigins(Items& room, const Vec3& offset, ConnectorPositions& cellConnectors) {
  // No turns, so only the move.
  return TurnAndMove(room, 0, offset, cellConnectors);
}

}  // namespace vendrel
