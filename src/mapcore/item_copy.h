#pragma once

#include <cstddef>

#include "packed_items.h"
#include "room_text.h"

namespace vendrel {

// Items begin to end of `from` written over the same items of `to`, reusing their strings'
// buffers; `to` holds at least `end` items.
void CopyPackedItems(const PackedItems& from, std::size_t begin, std::size_t end, Items& to);

}  // namespace vendrel
