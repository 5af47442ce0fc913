// A strip of the server's small event banners, placed on a screen: each banner is a row that shows once its
// picture has come, and a tap on it opens the banner's link. Pictures stay for the whole run, so a strip made
// again shows them at once.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "ads/promo_rows.h"
#include "net/client/net_event.h"
#include "net/wire/msg_paser.h"
#include "platform/web_picture.h"

namespace sixfold {

class WidgetBanner : public Component, public Net_Event {
 public:
  SIXFOLD_CONTROLLER(WidgetBanner)
  static constexpr float kRowHeight = 92;

  void Start() override;
  void Update() override;
  void Event(int32_t type, MSG_paser* message) override;
  void Click_URL(GameObject* row);
  // Lets go of the list: the rows' references and both maps are dropped and the strip stops; its object
  // stays.
  void Release();

  RowList m_list;
  std::map<std::string, std::string> m_dicProduct;  // row name to link
  bool m_tableRepaint = false;
  // The run's pictures by address, shared by every strip.
  static std::map<std::string, std::shared_ptr<WebPicture>>& Pictures();

 private:
  Task Build(MSG_paser reply);
  Task TextureLoad(Weak<GameObject> row, std::string address);
  void Show(GameObject* row, const std::shared_ptr<WebPicture>& picture);
  TaskRef m_build;
  bool m_released = false;
};

// Places a strip of `size` at a point of the parent.
WidgetBanner* AddEventStrip(GameObject* parent, Vec2 at, Vec2 size, int depth);

}  // namespace sixfold
