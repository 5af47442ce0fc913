/*
 * Players are paired by room name: the first to enter waits, and the next one from another account
 * becomes the opponent. Four maps hold this state and must change together, which Enter and Remove
 * take care of. Leave builds on Remove and adds the line that tells the opponent.
 */
#include "server/pvp_rooms.h"

namespace sixfold {

// A session in battle keeps its seat too, so the opponents are checked first.
PvpRooms::Place PvpRooms::PlaceOf(uint64_t session) const {
  if (m_opponents.contains(session)) return Place::Battle;
  return m_seats.contains(session) ? Place::Waiting : Place::None;
}

std::string PvpRooms::RoomOf(uint64_t session) const {
  const auto it = m_rooms.find(session);
  return it == m_rooms.end() ? std::string() : it->second;
}

// On a match the room's waiting entry is erased, so a third player entering the same room waits
// for a new opponent. Opponents are recorded in both directions.
std::optional<PvpSeat> PvpRooms::Enter(const std::string& room, const PvpSeat& seat) {
  m_seats[seat.session] = seat;
  m_rooms[seat.session] = room;
  const auto waiting = m_waiting.find(room);
  if (waiting != m_waiting.end() && waiting->second != seat.session) {
    const PvpSeat& other = m_seats.at(waiting->second);
    if (other.account != seat.account) {
      m_opponents[seat.session] = other.session;
      m_opponents[other.session] = seat.session;
      m_waiting.erase(waiting);
      return other;
    }
  }
  // Also reached when the same session or account was waiting: the newcomer takes over the waiting
  // place, so nobody is matched against their own account.
  m_waiting[room] = seat.session;
  return std::nullopt;
}

const PvpSeat* PvpRooms::Seat(uint64_t session) const {
  const auto it = m_seats.find(session);
  return it == m_seats.end() ? nullptr : &it->second;
}

const PvpSeat* PvpRooms::Opponent(uint64_t session) const {
  const auto it = m_opponents.find(session);
  return it == m_opponents.end() ? nullptr : Seat(it->second);
}

// Ends the match for both sides, so the opponent is left without seat or room as well. An unknown
// session changes nothing.
std::optional<PvpSeat> PvpRooms::Remove(uint64_t session) {
  std::optional<PvpSeat> opponent;
  if (const PvpSeat* other = Opponent(session)) {
    // Copied before the erases below, since other points into m_seats.
    opponent = *other;
    m_opponents.erase(opponent->session);
    m_seats.erase(opponent->session);
    m_rooms.erase(opponent->session);
  }
  const auto room = m_rooms.find(session);
  if (room != m_rooms.end()) {
    const auto waiting = m_waiting.find(room->second);
    // The room may by now have someone else waiting, whose entry must stay.
    if (waiting != m_waiting.end() && waiting->second == session) m_waiting.erase(waiting);
    m_rooms.erase(room);
  }
  m_opponents.erase(session);
  m_seats.erase(session);
  return opponent;
}

// Only the opponent gets a line; leaving while waiting sends nothing.
void PvpRooms::Leave(uint64_t session, std::vector<Outgoing>& out) {
  if (const auto opponent = Remove(session))
    out.push_back({opponent->session, PvpPush(Fields().Text("result").Text("cancel"))});
}

std::string PvpPush(const Fields& fields) { return "PVP_M|msg|" + fields.Str(); }

}  // namespace sixfold
