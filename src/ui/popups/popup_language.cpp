/*
 * Runs the language and flag pickers: each lists its values as rows, marks the current one and
 * stores the clicked one through Net_ST. SetLayout queues rows between BeginLayout and EndLayout,
 * which fill the maps that the click handlers use to turn a row back into its id. A flag click
 * stores and closes, while a language click ends in a reload of CiScene, whichever way the player
 * leaves the picker.
 */
#include "ui/popups/popup_language.h"

#include <algorithm>
#include <filesystem>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/engine.h"
#include "net/client/net_st.h"
#include "platform/application_object.h"
#include "platform/g.h"
#include "ui/hub/stm.h"
#include "widgets/sprite.h"
#include "widgets/widget.h"

namespace sixfold {
namespace {

// Sent with the restart notice and compared again in CallBack, so both ends must use this same
// constant.
constexpr const char* kRestartKey = "ok_CI페이지로이동";

// Indexed by the column of the "lang" table, so the order here must follow TABLE_LANG_X and there
// must be a name for each column below COUNT.
constexpr const char* kLanguageNames[] = {"KO", "EN", "JA", "ZH_CN", "ZH_TW", "PT", "ES", "DE",
                                          "RU", "AR", "FR", "ID",    "IT",    "VI", "HI", "TH"};

}  // namespace

void PickerPopup::Update() {
  // Keeps the list above the popup's frame when the popup's depth is raised: with both at 40, the
  // list moves to 41.
  if (auto* own = gameObject()->GetComponent<Panel>(); own && m_lang_item_panel)
    if (own->depth >= m_lang_item_panel->depth) m_lang_item_panel->depth = own->depth + 1;
  if (m_tableRepaint) m_tableRepaint = false;
  PopupController::Update();
}

// --- the language picker

void ScriptPopupLanguage::Awake() {
  PickerPopup::Awake();
  SetLayout();
}

void ScriptPopupLanguage::SetLayout() {
  try {
    BeginLayout("언어", 2);
    STM& hub = STM::I();
    const std::string current = Net_ST::I().m_LANG;
    for (int column = 0; column < int(TABLE_LANG_X::COUNT); ++column) {
      const std::string name = hub.Table_Text("lang", column, 0);
      const std::string id = kLanguageNames[column];
      AddRow(
          std::to_string(column), id, name, [this](GameObject* row) { ClickLang(row); }, name, "",
          ToLower(id) == current);
    }
  } catch (const std::exception& error) {
    LogError("SetLayout 에러:{}", error.what());
  }
  // Runs after an error too, so the rows queued before it are still shown and the close button
  // exists.
  EndLayout();
}

void ScriptPopupLanguage::ClickLang(GameObject* row) {
  const auto id = m_dic_ids.find(row);
  const auto shown = m_dic_Items.find(row);
  if (id == m_dic_ids.end() || !Ready()) return;
  STM& hub = STM::I();
  hub.SetLang_X(-1);
  // Set before the event goes out, so a listener that reads m_LANG finds the new language.
  Net_ST::I().m_LANG = ToLower(id->second);
  Net_ST::SAVETEXT("SELECT_LANG", Net_ST::I().m_LANG);
  if (ScriptEventSystem* events = G::EventSystem()) events->Trigger(OnLanguageChanged{});
  // From here on Close restarts the game instead of closing the picker.
  m_restartDue = true;
  hub.PopupOk(this, gameObject(), shown == m_dic_Items.end() ? "" : shown->second, "게임을 재시작 합니다.",
              "CallBack", kRestartKey);
}

void ScriptPopupLanguage::Close() {
  if (m_restartDue) return CallBack(kRestartKey);
  PickerPopup::Close();
}

bool ScriptPopupLanguage::OnMessage(std::string_view method, std::string_view argument) {
  if (method != "CallBack") return false;
  CallBack(std::string(argument));
  return true;
}

void ScriptPopupLanguage::CallBack(const std::string& key) {
  LogInfo("CallBack: {}", key);
  if (key == kRestartKey) Engine::Get().LoadScene("CiScene");
}

// --- the flag picker

std::vector<std::string> ScriptPopupFlag::FlagCodes() {
  std::vector<std::string> codes = {"none", "us", "in", "gb", "de", "fr", "kr",
                                    "br",   "jp", "ca", "tw", "ru", "cn"};
  std::vector<std::string> atlas;
  std::error_code error;
  // The sprite path of "none" is used only to find the folder of the flags.
  const std::filesystem::path folder = Sprite::PathOf("flags", "none").parent_path();
  // With the error code, a folder that can't be opened gives no files, and the fixed codes alone
  // remain.
  for (const auto& file : std::filesystem::directory_iterator(folder, error))
    if (file.path().extension() == ".svg") atlas.push_back(file.path().stem().string());
  // A directory is read in no fixed order; sorting keeps the flags in the same places each time.
  std::sort(atlas.begin(), atlas.end());
  for (const std::string& code : atlas)
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
  return codes;
}

void ScriptPopupFlag::Awake() {
  PickerPopup::Awake();
  SetLayout();
}

void ScriptPopupFlag::SetLayout() {
  try {
    BeginLayout("국기", 5);
    const std::string current = Net_ST::I().m_FLAG;
    for (const std::string& code : FlagCodes())
      AddRow(
          code, code, "Item_" + code, [this](GameObject* row) { ClickFlag(row); }, "", code, code == current);
  } catch (const std::exception& error) {
    LogError("SetLayout 에러:{}", error.what());
  }
  EndLayout();
}

void ScriptPopupFlag::ClickFlag(GameObject* row) {
  const auto id = m_dic_ids.find(row);
  if (id == m_dic_ids.end() || !Ready()) return;
  STM::I().SetLang_X(-1);
  Net_ST::I().m_FLAG = ToLower(id->second);
  Net_ST::SAVETEXT("SELECT_FLAG", Net_ST::I().m_FLAG);
  Close();
}

}  // namespace sixfold
