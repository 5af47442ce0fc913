// STM, the UI hub: one object for the whole process, reached as STM::I(). It builds the common popups, turns
// server result codes into error popups, gives each back-key press to exactly one asker, shows toasts, and
// reads the text tables behind every translated text.
#pragma once

#include "engine/task.h"
#include "platform/web_picture.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"

namespace sixfold {

class MSG_paser;

// The 16 language columns of the "lang" table.
enum class TABLE_LANG_X { KO, EN, JA, ZH_CN, ZH_TW, PT, ES, DE, RU, AR, FR, ID, IT, VI, HI, TH, COUNT };

using TextTable = std::vector<std::vector<std::string>>;

class STM {
 public:
  static STM& I();

  // --- the popup factory: each builds a popup from its template under a parent and answers its root object
  GameObject* PopupEyecatch(GameObject* parent, bool isOut, std::function<void()> completion);
  GameObject* PopupEyecatch(GameObject* parent, bool isOut, const std::string& sceneName);
  GameObject* PopupOk(Component* sender, GameObject* parent, const std::string& title,
                      const std::string& text, const std::string& method, const std::string& key);
  GameObject* PopupOk(Component* sender, GameObject* parent, const std::string& title,
                      const std::string& text, std::function<void()> callback);
  GameObject* PopupYesNo(Component* sender, GameObject* parent, const std::string& title,
                         const std::string& text, const std::string& okMethod, const std::string& okKey,
                         const std::string& cancelMethod, const std::string& cancelKey);
  GameObject* PopupText(Component* sender, GameObject* parent, const std::string& method,
                        const std::string& key, const std::string& title, const std::string& text,
                        const std::string& placeholder, bool multiLine);
  // Asks whether to go back to the main menu: the exit popup in its exit face, from a template of its own,
  // always at depth 100; OK answers the key, cancel and the shade only close it. None without its template.
  GameObject* PopupGotoMain(Component* sender, GameObject* parent, const std::string& title,
                            const std::string& text, const std::string& method, const std::string& key);
  static constexpr const char* kGotoMainTemplate = "Prefabs/Popup/PopupGotoMain";
  static constexpr int kGotoMainDepth = 100;
  // Sets a go-to-main popup up; the exit popup, which lives with the cross-promotion, fills it in with its
  // template.
  static inline std::function<void(GameObject* popup, Component* sender, const std::string& title,
                                   const std::string& text, const std::string& method,
                                   const std::string& key)>
      gotoMainSetUp;
  // Places an object built from a template as a popup: child of the parent, the parent's scale, the parent's
  // position plus the offset, and its panel `depthStep` above the parent's (or at `fixedDepth` when set).
  GameObject* PlacePopup(const std::string& templatePath, GameObject* parent, Vec3 offset, int depthStep,
                         const std::function<void(GameObject*)>& setUp, int fixedDepth = -1);

  // --- the back key: the asker that asks last in the frame of a release gets true once, on its next ask
  bool Is_PRESS_BACK(const Object* asker);

  // --- server errors: the popup for a result code the receiver does not handle
  void Default_Event(Component* sender, GameObject* parent, int messageType, MSG_paser& message);

  void ShowToast(const std::string& message, const std::string& title = "");
  void MoveCi();
  std::string PATH_SA(const std::string& relativePath) const;
  static Vec3 DegToVec(float degrees);

  // --- text tables and translation
  const TextTable* Table_Load(const std::string& name);
  std::string Table_Text(const std::string& name, int x, int y);
  int32_t Table_Num(const std::string& name, int x, int y);
  int32_t Table_FindRow(const std::string& name, int x, std::string_view value);
  int32_t Table_MaxRow(const std::string& name);
  int32_t Lang_X();
  void SetLang_X(int32_t column) { m_lang_x = column; }
  std::string Trans(std::string_view source);
  static std::string Invert_ArabicText(std::string_view text);

  // --- local notifications (local_push_glue.cpp): one that fires once after the seconds, cancelling all, and
  // the notification service's one-time set-up
  void Local_PUSH(const std::string& id, const std::string& title, const std::string& message,
                  int32_t seconds);
  void Local_PUSH_CancelAll();
  void RequestLocalNotificationPermissions();

  // Where toasts go: the device's toast service sets this; without one they are only logged.
  static inline std::function<void(const std::string&)> toastSink;

  // A picture by its web address, downloaded once and afterwards read from the device (image_cache.cpp).
  struct Texture2DResult {
    std::shared_ptr<WebPicture> m_texture;  // none when the download failed
  };
  static Task Load_Texture(std::string url, std::function<void(Texture2DResult&)> callback);
  // Where a downloaded picture is kept on the device: empty without a folder of the player's own.
  static std::string TextureCachePath(std::string_view url);

 private:
  STM() = default;
  std::map<std::string, std::unique_ptr<TextTable>, std::less<>> Dic_DataTable;
  bool m_pre_press_back = false;
  uint64_t m_last_press_popup = 0;
  int64_t m_release_frame = -1;
  int32_t m_lang_x = -1;
};

}  // namespace sixfold
