// The talk popup: a little dialogue from a talk table, one line a tap, with the speaker's name on a plate,
// the line typed out letter by letter, and a portrait for each speaker that slides to its place and dims and
// shrinks while the others speak.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/task.h"
#include "ui/hub/popup_base.h"
#include "ui/sound/sound_manager.h"

namespace sixfold {

class AF_SPRITE_ANI;
class Label;
class Sprite;

// The columns of a talk table.
enum TABLE_TALK_1_X {
  ID = 0,
  ACTOR_NAME = 1,
  SPB_NAME = 2,
  EMOTION = 3,
  EMOTION_END = 4,
  X_POS = 5,
  VIEW = 6,
  FX = 7,
  MESSAGES_DEFAULT = 8,
  MESSAGES_KO = 9,
  MESSAGES_JA = 10,
};
enum TABLE_TALK_1_Y { GUIDE_HANDLE = 0, END_TEXT = 5 };

// Types a line out one character at a time; a colour tag of the label appears whole.
class ScriptPopupTalking_Typer : public Component {
 public:
  std::string m_msg = "example 텍스트";
  Label* m_textComp = nullptr;
  float m_startDelay = 0.2f;
  float m_typeDelay = 0.05f;
  SoundList m_putt = SoundList::Sound_Effect_BlockOff;  // the sound of each step
  int32_t m_typerPos = 0;
  bool m_isTyping = false;
  int32_t m_puttGap = 0;
  AF_SPRITE_ANI* m_sprte_pressAny = nullptr;

  void SetText(const std::string& line);
  void SetEndTypeing();
  bool IsTyping() const { return m_isTyping; }
  void AddText(const std::string& text);
  void ClearText();
  void Update() override;
  // The text shown after `position` characters of a line: a "[" just typed jumps past its "]".
  static std::string Shown(const std::u32string& line, int32_t& position);

 private:
  Task Typing(uint32_t run);
  Task TypeOff();
  uint32_t m_run = 0;
};

class ScriptPopupTalking : public PopupController {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupTalking)
  static constexpr const char* kTemplate = "Prefabs/Popup/PopupTalking";
  enum UI_STATE { CREATED = 0, OPEN_ANI = 1, READY_TOUCH = 2, CALL_REWARD = 3, CLOSE_ANI = 4, CLOSED = 5 };

  struct FaceState {
    std::string ACTOR_NAME;
    int32_t VIEW_LIFE = 0;
    int32_t TARGET_X_PER = 0;
    AF_SPRITE_ANI* FACE = nullptr;
  };

  GameObject* m_panel_name = nullptr;
  Label* m_label_name = nullptr;
  Sprite* m_panel_text = nullptr;
  Label* m_label_text = nullptr;
  ScriptPopupTalking_Typer* m_Typer_text = nullptr;
  AF_SPRITE_ANI* m_Portrait = nullptr;
  GameObject* m_PortraitParent = nullptr;
  GameObject* m_SkipButton = nullptr;
  int32_t m_Portrait_Top_Depth = 100;
  std::string m_u8csv_fileName;
  int32_t m_findRow = -1;
  int32_t m_findLang = -1;
  Vec3 m_panel_name_Angles{0, 0, 0}, m_panel_name_Pos{0, 0, 0};
  std::map<std::string, FaceState> m_PORTRAIT_LIST;
  float m_PORTRAIT_ZOOM = 1;
  std::string m_NowName;
  std::string m_Ok_return;
  bool m_PROTECT_BUTTON = true;

  void InitTalking(const std::string& table, int32_t row, Component* sender, const std::string& method,
                   const std::string& key);
  void InitTalking(const std::string& table, int32_t row, Component* sender, std::function<void()> call);
  void KeyTalk();
  void MakeLayout(bool isNext);
  void NewFace(FaceState& face);
  void Close() override;
  void Start() override;
  void Update() override;
  // The message column for a language code: "MESSAGES_" + the code upper-cased, else the default one.
  static int32_t MessageColumn(const std::string& languageCode);

  void Build();

 protected:
  int StateCreated() const override { return CREATED; }
  int StateReady() const override { return READY_TOUCH; }
  int StateClosing() const override { return CLOSE_ANI; }
  int StateClosed() const override { return CLOSED; }

 private:
  void Begin(const std::string& table, int32_t row);
  std::string Cell(int32_t column) const;
  Task Protect();
  std::function<void()> m_eventBtn;
};

void RegisterTalkingTemplate();
// Opens the talk popup under a parent at a table's first row (the developer scene's button).
GameObject* PopupTalking(GameObject* parent, const std::string& table, int32_t row);

}  // namespace sixfold
