#include "room_read_ahead.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "thread_beside.h"

namespace vendrel {
namespace {

// How far ahead of the run rooms are turned: enough that the run never waits, few enough
// that the turned rooms held stay a small part of a run's memory.
constexpr std::size_t kCellsAhead = 3;

bool SamePlacement(const RoomPlacement& a, const RoomPlacement& b) {
  return a.file == b.file && a.turns == b.turns && a.offset.x == b.offset.x &&
         a.offset.y == b.offset.y && a.offset.z == b.offset.z;
}

}  // namespace

RoomReadAhead::~RoomReadAhead() { Stop(); }

void RoomReadAhead::Start(std::vector<std::filesystem::path> files, std::vector<RoomPlacement> cells,
                          std::vector<HeldRoomFile> held) {
  Stop();
  std::lock_guard lock(mutex_);
  for (HeldRoomFile& kept : held) {
    if (slotOf_.emplace(kept.file, slots_.size()).second) {
      slots_.push_back({std::filesystem::path(std::move(kept.file)), SlotState::Read, std::move(kept.body)});
    }
  }
  for (std::filesystem::path& file : files) {
    if (slotOf_.emplace(file.native(), slots_.size()).second) slots_.push_back({std::move(file), SlotState::Unread, nullptr});
  }
  // A cell whose file is not read here is left to the run.
  for (RoomPlacement& placement : cells) {
    const auto slot = slotOf_.find(placement.file.native());
    if (slot != slotOf_.end()) {
      Slot& read = slots_[slot->second];
      read.firstCell = std::min(read.firstCell, cells_.size());
    }
    cells_.push_back({std::move(placement), slot == slotOf_.end() ? 0 : slot->second,
                      slot == slotOf_.end() ? CellState::LeftToTheRun : CellState::Waiting,
                      std::nullopt});
  }
  if (slots_.empty()) return;
  try {
    worker_ = StartThreadBeside([this] { Work(); });
    working_ = true;
  } catch (const std::system_error&) {
    // No thread to be had: every file is read and every room turned when it is needed.
    slots_.clear();
    slotOf_.clear();
    cells_.clear();
  }
}

void RoomReadAhead::Work() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    // Files the run needs soon, then the rooms it takes next, then the files further on.
    const std::size_t unread = NextUnreadSlot();
    const bool anyUnread = unread < slots_.size();
    if (anyUnread && slots_[unread].firstCell <= nextCell_ + 1 + kCellsAhead) {
      ReadFile(lock, unread);
    } else if (!TurnNextCell(lock, nextCell_ + 1)) {
      if (anyUnread) {
        ReadFile(lock, unread);
      } else if (nextCell_ >= cells_.size() && runDone_) {
        // Freed here, while the run finishes the level.
        working_ = false;
        std::vector<Items> rooms = std::move(spares_);
        spares_.clear();
        std::vector<std::shared_ptr<const StampedRoomBody>> bodies = std::move(doneBodies_);
        doneBodies_.clear();
        for (Slot& slot : slots_) bodies.push_back(std::move(slot.read));
        lock.unlock();
        rooms.clear();
        bodies.clear();
        return;
      } else {
        changed_.wait(lock);
      }
    }
  }
}

std::size_t RoomReadAhead::NextUnreadSlot() {
  while (firstUnread_ < slots_.size() && slots_[firstUnread_].state != SlotState::Unread) ++firstUnread_;
  return firstUnread_;
}

void RoomReadAhead::ReadFile(std::unique_lock<std::mutex>& lock, std::size_t i) {
  slots_[i].state = SlotState::Reading;
  // The lists are not resized while the work goes on, so their entries are read unlocked.
  const std::filesystem::path& file = slots_[i].file;
  lock.unlock();
  std::shared_ptr<const StampedRoomBody> body;
  try {
    if (std::optional<StampedRoomBody> read = ReadStampedRoomBody(file)) {
      body = std::make_shared<const StampedRoomBody>(*std::move(read));
    }
  } catch (...) {
    // Out of memory, say: whoever needs the file reads it again and says what is wrong.
  }
  lock.lock();
  slots_[i].read = std::move(body);
  slots_[i].state = SlotState::Read;
  changed_.notify_all();
}

bool RoomReadAhead::TurnNextCell(std::unique_lock<std::mutex>& lock, std::size_t first) {
  const std::size_t last = std::min(cells_.size(), nextCell_ + 1 + kCellsAhead);
  std::size_t i = first;
  while (i < last && (cells_[i].state != CellState::Waiting ||
                      slots_[cells_[i].slot].state != SlotState::Read)) {
    ++i;
  }
  if (i >= last) return false;
  Cell& cell = cells_[i];
  if (!slots_[cell.slot].read) {
    cell.state = CellState::LeftToTheRun;
    return true;
  }
  cell.state = CellState::Turning;
  TurnedRoom turned{slots_[cell.slot].read, {}, {}, std::nullopt};
  if (!spares_.empty()) {
    turned.room = std::move(spares_.back());
    spares_.pop_back();
  }
  const RoomPlacement& placement = cell.placement;
  lock.unlock();

  bool done = true;
  try {
    turned.moved = turned.from->body.TransformInto(turned.room, placement.turns, placement.offset);
  } catch (const RoomValueError& error) {
    turned.failure = error;
  } catch (...) {
    // Anything else, running out of memory say, the run meets again when it turns the
    // room itself, where it is reported.
    done = false;
  }

  lock.lock();
  if (done) {
    cells_[i].turned = std::move(turned);
    cells_[i].state = CellState::Turned;
  } else {
    cells_[i].state = CellState::LeftToTheRun;
  }
  changed_.notify_all();
  return true;
}

template <class Busy>
void RoomReadAhead::WorkWhile(std::unique_lock<std::mutex>& lock, Busy busy) {
  while (busy()) {
    if (!TurnNextCell(lock, nextCell_)) changed_.wait(lock, [&busy] { return !busy(); });
  }
}

std::shared_ptr<const StampedRoomBody> RoomReadAhead::Take(const std::string& file) {
  std::unique_lock lock(mutex_);
  const auto found = slotOf_.find(file);
  if (found == slotOf_.end()) return nullptr;
  const std::size_t i = found->second;
  slotOf_.erase(found);
  // A file not yet begun is read here rather than waited for.
  if (slots_[i].state == SlotState::Unread) ReadFile(lock, i);
  WorkWhile(lock, [this, i] { return slots_[i].state != SlotState::Read; });
  return slots_[i].read;
}

std::optional<TranslationResult> RoomReadAhead::TakeCell(const RoomPlacement& placement,
                                                        const RoomBody& from, Items& room) {
  std::unique_lock lock(mutex_);
  if (nextCell_ >= cells_.size()) return std::nullopt;
  Cell& cell = cells_[nextCell_++];
  if (cell.state == CellState::Waiting) cell.state = CellState::LeftToTheRun;
  WorkWhile(lock, [&cell] { return cell.state == CellState::Turning; });
  std::optional<TurnedRoom> turned = std::move(cell.turned);
  cell.turned.reset();
  const bool usable =
      turned && SamePlacement(cell.placement, placement) && &turned->from->body == &from;
  if (usable) {
    std::swap(room, turned->room);
    spares_.push_back(std::move(turned->room));
  }
  lock.unlock();
  changed_.notify_all();
  if (!usable) return std::nullopt;
  if (turned->failure) throw *turned->failure;
  return std::move(turned->moved);
}

void RoomReadAhead::FreeBeside(std::vector<Items> rooms,
                               std::vector<std::shared_ptr<const StampedRoomBody>> bodies) {
  {
    std::lock_guard lock(mutex_);
    if (!working_) return;
    for (Items& room : rooms) spares_.push_back(std::move(room));
    for (auto& body : bodies) doneBodies_.push_back(std::move(body));
    runDone_ = true;
  }
  changed_.notify_all();
}

void RoomReadAhead::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
  std::lock_guard lock(mutex_);
  stopping_ = false;
  slots_.clear();
  slotOf_.clear();
  cells_.clear();
  nextCell_ = 0;
  firstUnread_ = 0;
  spares_.clear();
  doneBodies_.clear();
  runDone_ = false;
  working_ = false;
}

}  // namespace vendrel
