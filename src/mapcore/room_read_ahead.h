#pragma once

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "room_body.h"
#include "room_text.h"
#include "room_translation.h"
#include "room_value_error.h"

namespace vendrel {

// A cell's room as the run places it: its file, turned this often, then moved by this much.
struct RoomPlacement {
  std::filesystem::path file;
  int turns = 0;
  Vec3 offset;
};

// A file read before, by an earlier run: its cells are turned from this body unread.
struct HeldRoomFile {
  std::string file;  // the path's text
  std::shared_ptr<const StampedRoomBody> body;
};

// A cell's room turned and moved ahead, from the body it was read into.
struct TurnedRoom {
  std::shared_ptr<const StampedRoomBody> from;
  Items room;
  TranslationResult moved;
  std::optional<RoomValueError> failure;
};

// Works ahead of the run on a thread of its own: reads the cells' room files in cell order,
// so the files of a level are read and checked while the rooms before them are prepared,
// and turns and moves the rooms of the cells a few ahead of the one being prepared. It
// only reads and transforms: whoever takes a body still compares the file's size and
// time, a file it could not read is read again by the taker, who reports why, and a cell
// the run reaches before this thread does is left to the run. Once the run has taken every
// cell and handed back what it is done with, this thread frees that, the spare room buffers
// and the bodies it read, beside the run's last steps, and ends.
class RoomReadAhead {
 public:
  RoomReadAhead() = default;
  RoomReadAhead(const RoomReadAhead&) = delete;
  RoomReadAhead& operator=(const RoomReadAhead&) = delete;
  ~RoomReadAhead();

  // Ends any earlier work, then reads each of `files` once, in order, and turns and moves
  // the rooms of those of `cells` whose file is among them or among `held`; the cells are
  // to be taken in this order. Take gives a held file's body as it was given.
  void Start(std::vector<std::filesystem::path> files, std::vector<RoomPlacement> cells,
             std::vector<HeldRoomFile> held = {});
  // The body read of the file with this path text, reading it here when this thread has
  // not begun it, else waiting while it is read; nothing for a file not given or one that
  // could not be read.
  std::shared_ptr<const StampedRoomBody> Take(const std::string& file);
  // When the next cell is `placement` and its room was turned and moved ahead from `from`:
  // swaps that room into `room`, keeps what `room` held as a buffer for a later cell, and
  // returns what the transform returned or throws what it threw. Otherwise nothing, and
  // the cell is left to the caller.
  std::optional<TranslationResult> TakeCell(const RoomPlacement& placement, const RoomBody& from,
                                            Items& room);
  // The run is done with its rooms: `rooms` and `bodies` are freed on this thread once
  // every cell is taken, with what it holds itself; here when no thread is at work. A file
  // taken after this is read by the taker.
  void FreeBeside(std::vector<Items> rooms,
                  std::vector<std::shared_ptr<const StampedRoomBody>> bodies);
  // Stops after the file or cell at hand and forgets what was not taken.
  void Stop();

 private:
  enum class SlotState { Unread, Reading, Read };
  struct Slot {
    std::filesystem::path file;
    SlotState state = SlotState::Unread;
    std::shared_ptr<const StampedRoomBody> read;
    std::size_t firstCell = std::numeric_limits<std::size_t>::max();  // the first cell to need it
  };
  enum class CellState { Waiting, Turning, Turned, LeftToTheRun };
  struct Cell {
    RoomPlacement placement;
    std::size_t slot = 0;
    CellState state = CellState::Waiting;
    std::optional<TurnedRoom> turned;
  };

  void Work();
  // The first file not begun, or the count of files when all are.
  std::size_t NextUnreadSlot();
  // Each with the lock held, let go while the file is read or the room turned.
  void ReadFile(std::unique_lock<std::mutex>& lock, std::size_t slot);
  // Turns the first cell from `first` on within reach that is ready to be turned; false
  // when there is none. This thread leaves the cell the run takes next to the run.
  bool TurnNextCell(std::unique_lock<std::mutex>& lock, std::size_t first);
  // For the run, while this thread reads the file or turns the room it waits for: turns
  // a later cell's room meanwhile, or else sleeps.
  template <class Busy>
  void WorkWhile(std::unique_lock<std::mutex>& lock, Busy busy);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Slot> slots_;
  std::unordered_map<std::string, std::size_t> slotOf_;
  std::vector<Cell> cells_;
  std::size_t nextCell_ = 0;  // the cell the run takes next
  std::size_t firstUnread_ = 0;
  std::vector<Items> spares_;
  // Handed back by the run for this thread to free.
  std::vector<std::shared_ptr<const StampedRoomBody>> doneBodies_;
  bool runDone_ = false;
  bool working_ = false;  // the thread is at work and has not begun to end
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace vendrel
