/*
 * Fills in chapter cards and stage buttons and decides which of their parts show. A chapter card
 * takes its texts from ChapterList and its progress from PlayerInfo, where a negative clear count
 * stands for a chapter that has not been opened; UpdateButton either shows it locked or opens and
 * saves it on the spot. A stage button stores the stage, state and type it is given, and ApplyLook
 * derives its whole look from them. Widget pointers are tested before use, so a layout may leave
 * parts out.
 */
#include "screens/selection/chapter_button.h"

#include <cctype>

#include "base/text.h"
#include "core/model/chapter_list.h"
#include "core/model/stage_info.h"
#include "core/records/player_info.h"
#include "net/client/net_st.h"
#include "ui/components/animated_components.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace sixfold {
namespace {

constexpr float kLockedNameAlpha = 180.f / 255.f;

// Type 1 opens by total clears: with a price of 30 it is locked at 29 clears and open at 30. Type
// 0 is never locked. Other types stay locked here whatever the price, so they open only once a
// clear count of zero or more is stored.
bool StillLocked(const ChapterList::Chapter& chapter) {
  if (chapter.m_OpenType == 1) return PlayerInfo::AllClearCount() < chapter.m_OpenPrice;
  return chapter.m_OpenType != 0;
}

// The card runs the save: it lives as long as the scene, and the local copy is written at once anyway.
void SaveChapterInfo(Component* owner) {
  auto values = std::make_shared<ValueMap>(ValueMap{{"chapter_info", PlayerInfo::ToJsonString()}});
  owner->StartTask(Net_ST::I().OFF_Save(values, nullptr, true));
}

}  // namespace

// Sorts the characters into digits and the rest, dropping hyphens: "Beginner-12" gives "Beginner"
// and "12", shown as "ビギナー 12". A word that is not in the table is kept as written.
std::string ChapterDisplayName(const std::string& name, const std::string& language) {
  if (language != "ja") return name;
  std::string word, digits;
  for (char c : name) {
    // The cast matters where char is signed: a byte of a multi-byte character would be negative,
    // and isdigit is undefined for that.
    if (std::isdigit(static_cast<unsigned char>(c)))
      digits += c;
    else if (c != '-')
      word += c;
  }
  // Without the trim, the space in "Beginner 12" would stay on the word and no table entry would
  // match.
  word = std::string(Trim(word));
  static const std::pair<const char*, const char*> kWords[] = {{"Beginner", "ビギナー"},
                                                               {"Rookie", "ルーキー"},
                                                               {"Amateur", "アマチュア"},
                                                               {"Professional", "プロフェッショナル"}};
  for (const auto& [en, ja] : kWords)
    if (word == en) word = ja;
  return word + " " + digits;
}

void ChapterButton::InitializeChapterButton(int32_t chapterId, Callback callback, int32_t index) {
  m_callback = std::move(callback);
  m_index = index;
  if (const ChapterList::Chapter* chapter = ChapterList::GetChapter(chapterId)) {
    if (m_ChapterName) m_ChapterName->SetText(ChapterDisplayName(chapter->m_ChapterName, Net_ST::I().m_LANG));
    if (m_ChapterExplain)
      m_ChapterExplain->SetText("Size " + std::to_string(chapter->MinMapSize()) + " ∼ " +
                                std::to_string(chapter->MaxMapSize()));
  }
  UpdateButton(chapterId);
  // Comes last, so that the refresh covers the texts set above.
  RefreshString();
}

void ChapterButton::UpdateButton(int32_t chapterId) {
  const ChapterList::Chapter* chapter = ChapterList::GetChapter(chapterId);
  if (!chapter) return;
  int32_t count = PlayerInfo::GetClearCount(chapterId);
  // A stored count of zero or more wins over the open rule, so a chapter that was opened stays
  // open even if its price rises later.
  if (count < 0 && StillLocked(*chapter)) {
    if (m_CrownImg) m_CrownImg->SetActive(false);
    if (m_StarImg) m_StarImg->SetActive(chapter->m_OpenType == 2);
    // Type 1 shows progress, such as 12/30; the others show the bare price.
    if (m_OpenPriceText)
      m_OpenPriceText->SetText(chapter->m_OpenType == 1 ? std::to_string(PlayerInfo::AllClearCount()) + "/" +
                                                              std::to_string(chapter->m_OpenPrice)
                                                        : std::to_string(chapter->m_OpenPrice));
    if (m_NormalObject) m_NormalObject->SetActive(false);
    if (m_LockObject) m_LockObject->SetActive(true);
    if (m_ChapterName) m_ChapterName->SetAlpha(kLockedNameAlpha);
    return;
  }
  if (count < 0) {
    // The open rule has become true since the count was stored: open it for good.
    count = 0;
    // Must precede the save, which writes PlayerInfo as it stands at that moment.
    PlayerInfo::SetClearCount(chapterId, 0);
    SaveChapterInfo(this);
  }
  if (m_ChapterClearCount)
    m_ChapterClearCount->SetText(std::to_string(count) + "/" + std::to_string(chapter->AllStageCount()));
  if (m_NormalObject) m_NormalObject->SetActive(true);
  if (m_LockObject) m_LockObject->SetActive(false);
  if (m_ChapterName) m_ChapterName->SetAlpha(1);
}

void ChapterButton::ChapterButtonClick() {
  if (m_callback) m_callback(this);
}

void ChapterButton::RefreshString() {
  // Labels lay themselves out again when drawn after a change; a refresh marks them changed, for a moment,
  // while the card's page slides into place.
  for (Label* label : m_LabelRefreshList) {
    if (!label) continue;
    if (auto* reseter = label->gameObject()->GetComponent<WidgetLabelAutoReseter>())
      reseter->RestartRefresh();
    else
      label->Refresh();
  }
}

// Also brings back a button that Clear has hidden. SetState has to stay last, because ApplyLook
// looks up the stars by the chapter and stage numbers stored before it.
void StageButton::InitializeStageButton(int32_t chapterId, int32_t stageNum, StageOpenState state,
                                        StageType type, Callback callback, int32_t index) {
  gameObject()->SetActive(true);
  if (m_StageNumberText) m_StageNumberText->SetText(std::to_string(stageNum));
  m_currentChapterId = chapterId;
  m_currentStageNum = stageNum;
  m_index = index;
  m_callback = std::move(callback);
  SetState(state, type);
}

void StageButton::SetState(StageOpenState state, StageType type) {
  m_currentOpenState = state;
  m_currentStageType = type;
  ApplyLook();
}

// With refresh false only the value is stored, so a caller can change state and type and redraw
// once, with the second call.
void StageButton::SetStageOpenState(StageOpenState state, bool refresh) {
  m_currentOpenState = state;
  if (refresh) ApplyLook();
}

void StageButton::SetStageType(StageType type, bool refresh) {
  m_currentStageType = type;
  if (refresh) ApplyLook();
}

void StageButton::SetStageRewardText(int32_t reward) {
  if (m_StageFinalRewardText) m_StageFinalRewardText->SetText(std::to_string(reward));
}

// Lights the first count stars: 2 lights the stars at 0 and 1. Zero or less lights none, and a
// count beyond the list lights them all.
void StageButton::SetStarOnCount(int32_t count) {
  for (size_t i = 0; i < m_StarList.size(); ++i)
    if (Sprite* star = m_StarList[i])
      star->color = int32_t(i) < count ? Color::Hex(0xFFC933) : Color::Hex(0xFFFFFF, 0.28f);
}

// A cleared stage shows its number whatever its type. A locked gift shows the gift on a plain
// background, without number or stars; a locked final stage shows its reward info and the crown.
void StageButton::ApplyLook() {
  const bool locked = m_currentOpenState == StageOpenState::Locked;
  const bool cleared = m_currentOpenState == StageOpenState::Cleard;
  const StageType type = m_currentStageType;
  auto show = [](GameObject* o, bool on) {
    if (o) o->SetActive(on);
  };
  show(m_LockImgObj, locked && type == StageType::Normal);
  show(m_GiftImgObj, !cleared && type == StageType::Gift);
  show(m_LastStageInfoObj, !cleared && type == StageType::Final);
  show(m_LastStageCrownObj, locked && type == StageType::Final);
  if (m_StageNumberText)
    show(m_StageNumberText->gameObject(),
         cleared || (m_currentOpenState == StageOpenState::Normal && type == StageType::Normal));
  show(m_StarBox, !locked);
  if (m_BackgroundImg)
    m_BackgroundImg->SetSpriteName(cleared ? "button_blue" : locked ? "button_plain" : "button_yellow");
  // Either number at -1 means no stage has been set, so no stars are looked up.
  if (!locked)
    SetStarOnCount(m_currentChapterId == -1 || m_currentStageNum == -1
                       ? 0
                       : StageInfo::GetStarCount(m_currentChapterId, m_currentStageNum));
}

void StageButton::OnClicked() {
  if (m_index >= 0 && m_callback) m_callback(m_index);
}

// The stage numbers, state and type keep their old values until the next InitializeStageButton
// overwrites them.
void StageButton::Clear() {
  m_callback = nullptr;
  m_index = -1;
  gameObject()->SetActive(false);
}

}  // namespace sixfold
