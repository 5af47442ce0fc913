/*
 * Runs a small match client as a state machine on the battle data that Net_ST holds. Buttons send
 * requests with this object as the receiver; the replies and the opponent's messages come back
 * through Event, which changes that shared battle, and Update copies it to the widgets each frame.
 * Entering a room sets the state to JOIN_ROOM, a "match" message sets it to BATTLE, and a result
 * ends with Init(). Typed text goes through a popup, OnMessage and CallBack before it is sent.
 */
#include "app/devtools/pvp_button.h"

#include "base/log.h"
#include "base/text.h"
#include "net/client/net_st.h"
#include "ui/anim/af_sprite_ani.h"
#include "ui/hub/stm.h"
#include "widgets/label.h"

namespace sixfold {

namespace {

using State = NetBattle::PVP_STATE;

NetBattle& Battle() { return Net_ST::I().PVP_INFO; }
bool InBattle() { return Battle().STATE == State::BATTLE; }
std::string Tr(std::string_view text) { return STM::I().Trans(text); }
// A translated notice with the room ids put in its places.
std::string Tr(std::string_view text, const std::string& first, const std::string& second = "") {
  return ReplaceAll(ReplaceAll(Tr(text), "{0}", first), "{1}", second);
}

}  // namespace

void ScriptPVPbutton::Awake() {
  Net_ST& net = Net_ST::I();
  net.OFF_Set_Quick_Login();
  net.Regist_AlertForm_PVP(this);
  if (m_Text_Elo_me) m_Text_Elo_me->gameObject()->SetActive(false);
  if (m_Text_Elo_enemy) m_Text_Elo_enemy->gameObject()->SetActive(false);
}

void ScriptPVPbutton::OnDestroy() {
  // A match left open would keep the room: the sample leaves it with its widget.
  if (Battle().STATE != State::OFF) Net_ST::I().Pvp_out(nullptr);
  Battle().Init();
}

void ScriptPVPbutton::Update() {
  ShowMatchState();
  const NetBattle& battle = Battle();
  SetIfChanged(m_Text_Elo_me, battle.m_ME_score);
  SetIfChanged(m_Text_Elo_enemy, battle.m_ENEMY_score);
  SetIfChanged(m_Text_Nick_enemy, battle.m_ENEMY_nick);
  SetIfChanged(m_Text_MoreInfo_enemy, battle.m_ENEMY_moreinfo);
}

void ScriptPVPbutton::ShowMatchState() {
  const State state = Battle().STATE;
  // Takes a GameObject or a component and picks the matching branch by type at compile time.
  // SetActive is called only on a change, as this runs each frame.
  const auto show = [](auto* part, bool on) {
    if (!part) return;
    GameObject* o = nullptr;
    if constexpr (std::is_same_v<decltype(part), GameObject*>)
      o = part;
    else
      o = part->gameObject();
    if (o->activeSelf() != on) o->SetActive(on);
  };
  show(m_Ani_pvp, state == State::JOIN_ROOM);
  show(m_Text_Elo_me, state != State::OFF);
  show(m_Text_Elo_enemy, state == State::BATTLE);
  show(m_Panel_Battle, state == State::BATTLE);
  // An emotion left over from an earlier battle is cleared in the waiting room. In BATTLE the
  // widget is left alone, because ReadMessage switches it on.
  if (state == State::JOIN_ROOM && m_Ani_Emotion) show(m_Ani_Emotion, false);
}

void ScriptPVPbutton::SetIfChanged(Label* label, const std::string& text) {
  if (label && label->text() != text) label->SetText(text);
}

bool ScriptPVPbutton::OnMessage(std::string_view method, std::string_view argument) {
  if (method != "CallBack") return false;
  CallBack(std::string(argument));
  return true;
}

void ScriptPVPbutton::Popup(const std::string& title, const std::string& text) {
  STM::I().PopupOk(nullptr, m_PopupParent, title, text, "", "");
}

// --- the buttons

void ScriptPVPbutton::Sample_PVP_TOGGLE() {
  Net_ST& net = Net_ST::I();
  NetBattle& battle = Battle();
  // With no room id there is nothing to enter, so the press asks for the room list, whose reply
  // fills the id in. Past this line the optional holds a value and the state chooses the action.
  if (!battle.m_ROOM_id) return net.Pvp_rooms(this);
  switch (battle.STATE) {
    case State::OFF: net.Pvp_in(this, *battle.m_ROOM_id, net.m_FLAG, nullptr); break;
    case State::JOIN_ROOM: net.Pvp_out(this); break;
    case State::BATTLE: Sample_SEND_MESSAGE(); break;
  }
}

void ScriptPVPbutton::Sample_SEND_MESSAGE() {
  if (!InBattle()) return;
  STM::I().PopupText(this, m_PopupParent, "CallBack", "ok_메세지전송", "게임메세지 전송", "",
                     Tr("상대에게 보낼 메세지를 기입~♡"), true);
}

void ScriptPVPbutton::Sample_SEND_DATA() {
  if (!InBattle()) return;
  STM::I().PopupText(this, m_PopupParent, "CallBack", "ok_데이터전송", "게임정보 전송", "",
                     Tr("상대에게 보낼 정보를 기입~☆"), true);
}

void ScriptPVPbutton::CallBack(const std::string& key) {
  // Only the first bar separates: "ok_메세지전송|a|b" gives that action and the text "a|b". Without a
  // bar the whole key is the action and the text is empty.
  const size_t bar = key.find('|');
  const std::string action = key.substr(0, bar);
  const std::string text = bar == std::string::npos ? std::string() : key.substr(bar + 1);
  if (action == "ok_메세지전송") Sample_PVP_MESSAGE(text);
  if (action == "ok_데이터전송") Sample_PVP_DATA(text);
}

// The kind and the typed text are joined here, so the typed piece is quoted on its own: a "|" in it stays
// inside the message.
void ScriptPVPbutton::Sample_PVP_MESSAGE(const std::string& text) {
  // The state is tested again here, since the battle may have ended while the popup was open.
  if (InBattle()) Net_ST::I().Pvp_msg(this, "M|" + Net_ST::CPC(text));
}

void ScriptPVPbutton::Sample_PVP_DATA(const std::string& text) {
  if (InBattle()) Net_ST::I().Pvp_msg(this, "D|" + Net_ST::CPC(text));
}

void ScriptPVPbutton::Sample_PVP_EMOTION(GameObject* button) {
  if (!InBattle() || !button) return;
  // "emotion,3" sends 3 as the content of kind E, and the opponent's ReadMessage plays animation
  // 40001 + 3 = 40004. A name that doesn't split into exactly two parts is ignored.
  const std::vector<std::string> parts = Split(button->name(), ',');
  if (parts.size() != 2) return;
  Net_ST::I().Pvp_msg(this, "E|" + Net_ST::CPC(parts[1]));
}

void ScriptPVPbutton::Sample_PVP_WIN() {
  // This only sends the outcome. The battle data stays as it is until a "result" message reaches
  // ReadResult.
  if (InBattle()) Net_ST::I().Pvp_end(this, PVP_RESULT::win, "서버측에 남길 승리에 대한 자료");
}
void ScriptPVPbutton::Sample_PVP_LOST() {
  if (InBattle()) Net_ST::I().Pvp_end(this, PVP_RESULT::lost, "서버측에 남길 패배에 대한 자료");
}
void ScriptPVPbutton::Sample_PVP_DRAW() {
  if (InBattle()) Net_ST::I().Pvp_end(this, PVP_RESULT::draw, "서버측에 남길 무승부에 대한 자료");
}
void ScriptPVPbutton::Sample_PVP_CANCEL() {
  if (InBattle()) Net_ST::I().Pvp_end(this, PVP_RESULT::cancel, "서버측에 남길 취소에 대한 자료");
}

// --- replies and pushes

void ScriptPVPbutton::Event(int32_t type, MSG_paser* message) {
  if (!message) return;
  NetBattle& battle = Battle();
  // NextToken moves forward through the message, so the order of the calls below is the message
  // format and must not be changed.
  switch (MSG_TYPE(type)) {
    case MSG_TYPE::PVP_ROOMS: {
      if (message->NextToken() != "rooms") return;
      const std::string list = message->NextToken();
      // With no comma find returns npos and the whole list is the one room: "12,15" and "12" both
      // give "12".
      const std::string first = list.substr(0, list.find(','));
      Popup("PVP_ROOM", Tr("[{0}]\n중에 [{1}]방 선택", list, first));
      battle.m_ROOM_id = first;
      battle.Init();
      return;
    }
    case MSG_TYPE::PVP_IN: {
      if (message->NextToken() != "in") return;
      const std::string result = message->NextToken();
      const std::string room = battle.m_ROOM_id.value_or("");
      // "already" counts as being in the room, so it sets the same state as "ok". The score token
      // is read only on this path.
      if (result == "ok" || result == "already") {
        Popup("PVP_IN", Tr(result == "ok" ? "{0} 방에 입장" : "이미 {0} 방에 입장중!", room));
        battle.m_ME_score = message->NextToken();
        battle.STATE = State::JOIN_ROOM;
      } else {
        Popup("PVP_IN", Tr("{0} 입장 실패", room));
        battle.Init();
      }
      return;
    }
    case MSG_TYPE::PVP_OUT:
      if (message->NextToken() == "out" && message->NextToken() == "ok") {
        Popup("PVP_OUT", Tr("{0} 방에서 퇴장.", battle.m_ROOM_id.value_or("")));
        battle.Init();
      }
      return;
    case MSG_TYPE::PVP_MSG:
      if (message->NextToken() == "msg") ReadMessage(*message);
      return;
    default: return;
  }
}

void ScriptPVPbutton::ReadMessage(MSG_paser& message) {
  NetBattle& battle = Battle();
  const std::string what = message.NextToken();
  if (what == "text") {
    if (!InBattle()) return;
    const std::string kind = message.NextToken();
    const std::string content = message.NextToken();
    if (kind == "E") {
      const auto number = ParseInt(content);
      if (!number || !m_Ani_Emotion) return;
      m_Ani_Emotion->gameObject()->SetActive(true);
      m_Ani_Emotion->m_isLoop = false;
      m_Ani_Emotion->SetAnimation(40001 + *number);
    } else if (kind == "M") {
      Popup("적이 보낸 메세지", content);
    } else if (kind == "D") {
      Popup("적이 보낸 데이터", content);
    }
  } else if (what == "match") {
    battle.m_ENEMY_id = message.NextToken();
    battle.m_ENEMY_score = message.NextToken();
    battle.m_ENEMY_nick = message.NextToken();
    battle.m_ENEMY_moreinfo = message.NextToken();
    battle.STATE = State::BATTLE;
  } else if (what == "result") {
    ReadResult(message);
  }
}

void ScriptPVPbutton::ReadResult(MSG_paser& message) {
  NetBattle& battle = Battle();
  if (battle.m_ENEMY_nick.empty()) battle.m_ENEMY_nick = "Enemy";
  const std::string outcome = message.NextToken();
  if (outcome == "cancel") {
    Popup("PVP 취소!!", "PVP 없던일로 하자... ㅍ_ㅍ ?!?\?!!");
  } else if (outcome == "win" || outcome == "lost" || outcome == "draw") {
    // The new scores come as own score, comma, enemy score: "1510,1490" gives "me:1500=>1510" and
    // "Enemy:1500=>1490" if both stood at 1500. A missing part is left empty.
    const std::vector<std::string> scores = Split(message.NextToken(), ',');
    const std::string newMe = scores.size() > 0 ? scores[0] : "",
                      newEnemy = scores.size() > 1 ? scores[1] : "";
    const std::string title = outcome == "win"    ? "PVP 승리!! ^-^"
                              : outcome == "lost" ? "PVP 패배!! T^T"
                                                  : "PVP 무승부!!";
    std::string text = outcome == "draw" ? Tr("PVP 비겼음... ㅍ_ㅍ") + " \n me: " : "me:";
    text += (m_Text_Elo_me ? m_Text_Elo_me->text() : battle.m_ME_score) + "=>" + newMe + "\n";
    text += battle.m_ENEMY_nick + ":" + (m_Text_Elo_enemy ? m_Text_Elo_enemy->text() : battle.m_ENEMY_score) +
            "=>" + newEnemy;
    Popup(title, text);
  }
  // This comes last because the text above is built from the battle's fields. It is also reached
  // for a cancel and for an unknown outcome.
  battle.Init();
}

}  // namespace sixfold
