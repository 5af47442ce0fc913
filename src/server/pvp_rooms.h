// The PVP rooms of the stand-in server: who waits in which room, and who plays whom. They live in memory
// only; a server restart empties them, as a real match would not survive it either.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/server_core.h"

namespace sixfold {

// One player in a room: the session, its account and what it told about itself on entering.
struct PvpSeat {
  uint64_t session = 0;
  int64_t account = 0;
  std::string nick;
  std::string moreInfo;
};

class PvpRooms {
 public:
  enum class Place { None, Waiting, Battle };

  Place PlaceOf(uint64_t session) const;
  // The room a session waits or plays in; empty when none.
  std::string RoomOf(uint64_t session) const;
  // Seats the player in the room. Answers the opponent when someone of another account was waiting there:
  // both are then in battle. Otherwise the player waits.
  std::optional<PvpSeat> Enter(const std::string& room, const PvpSeat& seat);
  // The opponent of a session in battle.
  const PvpSeat* Opponent(uint64_t session) const;
  const PvpSeat* Seat(uint64_t session) const;
  // Ends the session's match or wait without a line; answers the opponent's seat when there was a match.
  std::optional<PvpSeat> Remove(uint64_t session);
  // A session that goes away: a waiting seat is freed, a match is cancelled for the opponent.
  void Leave(uint64_t session, std::vector<Outgoing>& out);

 private:
  std::map<std::string, uint64_t> m_waiting;  // room to the waiting session
  std::map<uint64_t, PvpSeat> m_seats;        // every seated session
  std::map<uint64_t, std::string> m_rooms;    // session to its room
  std::map<uint64_t, uint64_t> m_opponents;   // session in battle to its opponent
};

// The push line of a PVP message: "PVP_M|msg|" and the fields.
std::string PvpPush(const Fields& fields);

}  // namespace sixfold
