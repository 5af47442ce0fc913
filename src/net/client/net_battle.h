// The state of one PVP match as the client knows it: the room, the opponent and both scores.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sixfold {

class NetBattle {
 public:
  enum class PVP_STATE : int32_t { OFF = 0, JOIN_ROOM = 1, BATTLE = 2 };

  PVP_STATE STATE = PVP_STATE::OFF;
  std::optional<std::string> m_ROOM_id;  // none until a room list has been read
  std::optional<std::string> m_ENEMY_id;
  std::string m_ENEMY_score;
  std::string m_ENEMY_nick;
  std::string m_ENEMY_moreinfo;
  std::string m_ME_score;

  // Back to no match; the room and the opponent's extra information stay.
  void Init() {
    STATE = PVP_STATE::OFF;
    m_ENEMY_id.reset();
    m_ENEMY_score.clear();
    m_ME_score.clear();
    m_ENEMY_nick.clear();
  }
};

}  // namespace sixfold
