/*
 * Plays a dialogue from a table, row by row. InitTalking stores the answer and calls Begin, which
 * shows the first row through MakeLayout; after that KeyTalk either completes the line being typed
 * or has MakeLayout go on to the next row. MakeLayout sets the name, the line and the portraits'
 * target places, and Update eases the objects toward them. The typer runs as a timed task beside
 * this, and Close ends the dialogue and calls the stored answer.
 */
#include "ui/popups/popup_talking.h"

#include <cmath>

#include "base/log.h"
#include "base/text.h"
#include "engine/time.h"
#include "net/client/net_st.h"
#include "ui/anim/af_sprite_ani.h"
#include "ui/hub/stm.h"
#include "ui/sound/sound_manager.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace sixfold {

// --- the typewriter

std::string ScriptPopupTalking_Typer::Shown(const std::u32string& line, int32_t& position) {
  // The position changes for the caller too, so typing goes on behind the tag. In "a[ff0000]b"
  // position 2 has just passed the "[" at index 1; the "]" is at index 8, so the position becomes
  // 9 and "a[ff0000]" appears in one step. Without a "]" the bracket counts as a plain letter.
  if (position > 0 && size_t(position) <= line.size() && line[size_t(position) - 1] == U'[') {
    const size_t close = line.find(U']', size_t(position));
    if (close != std::u32string::npos) position = int32_t(close) + 1;
  }
  return EncodeUtf8(line.substr(0, std::min(line.size(), size_t(std::max(0, position)))));
}

void ScriptPopupTalking_Typer::SetText(const std::string& line) {
  m_puttGap = 0;
  m_typerPos = 0;
  if (m_textComp) m_textComp->SetText("");
  m_msg = line;
  // A new run number retires the task still waiting from the line before: it finds the number
  // changed when it wakes and ends without touching the label.
  StartTask(Typing(++m_run));
}

// Counts characters, not bytes: a line in any script is cut between letters.
Task ScriptPopupTalking_Typer::Typing(uint32_t run) {
  m_isTyping = true;
  co_await WaitRealSeconds{m_startDelay};
  for (;;) {
    if (run != m_run || !m_isTyping) co_return;
    const std::u32string line = DecodeUtf8(m_msg);
    // Tests for past the end, not at it, so the complete line gets its own step: "ab" is shown as
    // "", "a" and "ab", and at position 3 typing ends.
    if (size_t(m_typerPos) > line.size()) {
      m_isTyping = false;
      co_return;
    }
    const std::string shown = Shown(line, m_typerPos);
    if (m_textComp) m_textComp->SetText(shown);
    // A player who turned the effects off hears no typing either.
    if (m_putt != SoundList::Sound_None) SoundManager::PlayEffectSound(m_putt);
    co_await WaitRealSeconds{m_typeDelay};
    ++m_typerPos;
  }
}

void ScriptPopupTalking_Typer::SetEndTypeing() {
  if (m_textComp) m_textComp->SetText(m_msg);
  m_isTyping = false;
}

void ScriptPopupTalking_Typer::AddText(const std::string& text) {
  m_msg += text + "\r\n";
  StartTask(Typing(++m_run));
}

void ScriptPopupTalking_Typer::ClearText() {
  m_msg.clear();
  m_isTyping = false;
  if (m_textComp) m_textComp->SetText("");
}

Task ScriptPopupTalking_Typer::TypeOff() {
  std::u32string shown = m_textComp ? DecodeUtf8(m_textComp->text()) : U"";
  while (!shown.empty()) {
    shown.pop_back();
    if (m_textComp) m_textComp->SetText(EncodeUtf8(shown));
    co_await WaitRealSeconds{m_typeDelay};
  }
}

void ScriptPopupTalking_Typer::Update() {
  if (m_sprte_pressAny) m_sprte_pressAny->gameObject()->SetActive(!m_isTyping);
}

// --- the dialogue

int32_t ScriptPopupTalking::MessageColumn(const std::string& languageCode) {
  const std::string code = ToLower(languageCode);
  if (code == "ko") return MESSAGES_KO;
  if (code == "ja") return MESSAGES_JA;
  return MESSAGES_DEFAULT;
}

void ScriptPopupTalking::Start() {
  if (m_label_text) m_label_text->SetText("");
  if (m_Portrait) m_Portrait->gameObject()->SetActive(false);
  m_UI_SATATE = CREATED;
  StartTask(Protect());
}

// For one real second KeyTalk and Close turn input away, so a stray early tap neither skips a line
// nor ends the dialogue.
Task ScriptPopupTalking::Protect() {
  if (m_SkipButton) m_SkipButton->SetActive(false);
  m_PROTECT_BUTTON = true;
  co_await WaitRealSeconds{1};
  if (m_SkipButton) m_SkipButton->SetActive(true);
  m_PROTECT_BUTTON = false;
}

void ScriptPopupTalking::InitTalking(const std::string& table, int32_t row, Component* sender,
                                     const std::string& method, const std::string& key) {
  if (sender && !method.empty()) {
    m_Ok_return = key;
    PopupReply reply{Weak<Component>(sender), method};
    // The sender is held weakly, since it may be destroyed while the dialogue runs; m_Ok_return is
    // read when the answer is sent, not now.
    m_eventBtn = [this, reply] { reply.Deliver(m_Ok_return); };
  }
  Begin(table, row);
}

void ScriptPopupTalking::InitTalking(const std::string& table, int32_t row, Component* sender,
                                     std::function<void()> call) {
  if (call) m_eventBtn = std::move(call);
  Begin(table, row);
}

void ScriptPopupTalking::Begin(const std::string& table, int32_t row) {
  m_u8csv_fileName = table;
  m_findRow = row;
  // The plate's place as laid out becomes the rest pose that Update returns to, so it has to be
  // read before MakeLayout moves the plate.
  if (m_panel_name) {
    m_panel_name_Angles = {0, 0, m_panel_name->localRotation()};
    m_panel_name_Pos = m_panel_name->localPosition();
  }
  if (m_Portrait) m_Portrait_Top_Depth = m_Portrait->m_depthWIDGET;
  m_findLang = MessageColumn(Net_ST::I().m_LANG);
  MakeLayout(false);
}

std::string ScriptPopupTalking::Cell(int32_t column) const {
  try {
    return STM::I().Table_Text(m_u8csv_fileName, column, m_findRow);
  } catch (const std::exception& error) {
    LogError("Talking: {}", error.what());
    return "";
  }
}

void ScriptPopupTalking::KeyTalk() {
  if (m_PROTECT_BUTTON) return;
  if (m_Typer_text && m_Typer_text->IsTyping())
    m_Typer_text->SetEndTypeing();
  else
    MakeLayout(true);
}

void ScriptPopupTalking::MakeLayout(bool isNext) {
  if (isNext) {
    ++m_findRow;
    if (m_findRow >= STM::I().Table_MaxRow(m_u8csv_fileName)) {
      Close();
      return;
    }
  }
  const std::string name = Cell(ACTOR_NAME);
  std::string marker = name;
  for (char& c : marker)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  if (marker == "#SOUND") return;
  if (marker == "#END") {
    Close();
    return;
  }
  m_NowName = name;
  // Only a change of speaker knocks the plate away: from its rest at (-200, -262) it jumps to
  // (-160, -26.2), and Update draws it back.
  if (m_label_name && m_label_name->text() != name) {
    if (m_panel_name) {
      const Vec3 p = m_panel_name->localPosition();
      m_panel_name->SetLocalPosition({0.8f * p.x, 0.1f * p.y, 0});
    }
    m_label_name->SetText(name);
  }
  if (m_Typer_text) m_Typer_text->SetText(Cell(m_findLang));
  // VIEW_LIFE is the number of further rows a portrait stays. With VIEW 2 it goes 2, 1, 0 and
  // falls to -1 on the third row after its own: the speaker's face is then set anew, another's is
  // destroyed. Until then a portrait keeps its face, even on a row of its own, and drops one depth
  // a row, behind newer ones.
  for (auto it = m_PORTRAIT_LIST.begin(); it != m_PORTRAIT_LIST.end();) {
    FaceState& face = it->second;
    if (--face.VIEW_LIFE < 0) {
      if (face.ACTOR_NAME == name) {
        NewFace(face);
      } else {
        if (face.FACE) face.FACE->gameObject()->Destroy();
        it = m_PORTRAIT_LIST.erase(it);
        continue;
      }
    } else if (face.FACE) {
      face.FACE->SetDepth(face.FACE->m_depthWIDGET - 1);
    }
    ++it;
  }
  // New portraits are made after the countdown, or they would lose a row of life at once.
  if (!m_PORTRAIT_LIST.count(name) && m_Portrait && m_PortraitParent) {
    FaceState& face = m_PORTRAIT_LIST[name];
    face.ACTOR_NAME = name;
    GameObject* copy = m_PortraitParent->AddChild("Portrait_" + name);
    copy->SetLocalPosition(m_Portrait->gameObject()->localPosition());
    face.FACE = copy->AddComponent<AF_SPRITE_ANI>();
    face.FACE->m_isWIDGET = true;
    face.FACE->m_isUnscaled = true;
    NewFace(face);
    const Vec3 p = copy->localPosition();
    copy->SetLocalPosition({float(face.TARGET_X_PER), p.y, p.z});
  }
}

void ScriptPopupTalking::NewFace(FaceState& face) {
  AF_SPRITE_ANI* player = face.FACE;
  if (!player) return;
  player->SetSprite(Cell(SPB_NAME));
  const std::string emotion = Cell(EMOTION);
  player->m_isLoop = true;
  if (emotion.empty()) {
    player->m_isNextAuto = false;
    player->SetAnimation(Cell(EMOTION_END));
  } else {
    player->m_isNextAuto = true;
    player->SetAnimation(emotion);
    player->SetNextAnimation(Cell(EMOTION_END));
  }
  player->SetDepth(100);
  player->gameObject()->SetActive(true);
  player->m_Color = Color::White();
  face.ACTOR_NAME = Cell(ACTOR_NAME);
  face.VIEW_LIFE = ParseInt(Cell(VIEW)).value_or(0);
  const int32_t width = m_panel_text ? int32_t(m_panel_text->size.x) : 0;
  // X_POS is a percentage of half the panel's width: -60 on a width of 640 gives -60 * 640 / 200 =
  // -192. A negative place mirrors the portrait.
  face.TARGET_X_PER = ParseInt(Cell(X_POS)).value_or(0) * width / 200;
  const float mirror = face.TARGET_X_PER < 0 ? -1.f : 1.f;
  player->gameObject()->SetLocalScale(Vec3(mirror, 1, 1) * m_PORTRAIT_ZOOM);
}

void ScriptPopupTalking::Update() {
  if (m_UI_SATATE == CREATED && (!m_shadeFadeIn || !m_shadeFadeIn->enabled())) m_UI_SATATE = READY_TOUCH;
  const float dt = Time::unscaledDeltaTime;
  if (m_panel_name) {
    const float angle = m_panel_name->localRotation();
    // A frame covers dt * 15 of the way left, a quarter at 60 frames a second, so the motion slows
    // as it arrives. Unscaled time keeps it independent of the game's time scale.
    m_panel_name->SetLocalRotation(angle + (m_panel_name_Angles.z - angle) * dt * 15.f);
    const Vec3 p = m_panel_name->localPosition();
    m_panel_name->SetLocalPosition(p + (m_panel_name_Pos - p) * dt * 15.f);
  }
  for (auto& [name, face] : m_PORTRAIT_LIST) {
    if (!face.FACE) continue;
    GameObject* o = face.FACE->gameObject();
    Vec3 p = o->localPosition();
    p.x += (float(face.TARGET_X_PER) - p.x) * dt * 7.f;
    o->SetLocalPosition(p);
    // The current speaker only slides; the others also fade toward a 0.6 tint and shrink to nine
    // tenths, the sign of the scale keeping those on the left mirrored.
    if (name == m_NowName) continue;
    Color& tint = face.FACE->m_Color;
    tint.r += (0.6f - tint.r) * dt;
    tint.g += (0.6f - tint.g) * dt;
    tint.b += (0.6f - tint.b) * dt;
    const float s = p.x < 0 ? -1.f : 1.f;
    const Vec3 target = Vec3(s * 0.9f, 0.9f, 0.9f) * m_PORTRAIT_ZOOM;
    const Vec3 scale = o->localScale();
    o->SetLocalScale(scale + (target - scale) * dt * 7.f);
  }
  if (m_UI_SATATE == READY_TOUCH && STM::I().Is_PRESS_BACK(this)) Close();
}

void ScriptPopupTalking::Close() {
  if (m_PROTECT_BUTTON || m_UI_SATATE != READY_TOUCH) return;
  PopupController::Close();
  if (m_eventBtn) {
    // Moved out before the call, so the answer goes out once even if the call comes back into this
    // popup. A moved-from std::function has no guaranteed value, hence the explicit null.
    auto call = std::move(m_eventBtn);
    m_eventBtn = nullptr;
    call();
  }
}

}  // namespace sixfold
