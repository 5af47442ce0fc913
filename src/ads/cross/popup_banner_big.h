// The full-screen notice: the server's event banners one after another, each a picture, a title and a link,
// with a control that hides a banner for the rest of the day. The advertising banner stays hidden while it is
// open. The main menu opens it once a run, when the server's switches ask for it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/client/net_event.h"
#include "platform/web_picture.h"
#include "ui/hub/popup_base.h"

namespace sixfold {

class Label;
class TextureWidget;

class ScriptPopupBannerBig : public PopupController, public Net_Event {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupBannerBig)
  static constexpr const char* kTemplate = "Prefabs/Popup/PopupBannerBig";

  struct Obj_banner {
    std::string m_link_title, m_link_img, m_link_move;
    std::shared_ptr<WebPicture> m_banner;
  };

  void Init_Callback(Component* sender, const std::string& method, const std::string& returnText);
  void Event(int32_t type, MSG_paser* message) override;
  void Close() override;
  void Click_URL();
  void Click_OffView();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  std::vector<std::string> m_dicProduct;         // picture addresses to show, in the reply's order
  std::map<std::string, Obj_banner> eventImage;  // by picture address
  size_t m_showNum = 0;
  std::vector<std::string> m_ignoreList;
  Label* m_label_title = nullptr;
  TextureWidget* m_texture_poster = nullptr;
  GameObject* m_noPicture = nullptr;  // the shown banner's title on the card while it has no picture
  Label* m_label_noPicture = nullptr;
  GameObject* m_hideButton = nullptr;
  std::string m_Callback_return;

  // The banners of one "event_urls" reply: title, picture and link, n of them. A count that is negative or no
  // number gives none; reading stops at the end of the text.
  static std::vector<Obj_banner> ReadBanners(MSG_paser& reply);

 protected:
  void OnClosingEnded() override;

 private:
  void Build();
  const Obj_banner* Shown() const;
  Task LoadPicture(std::string address);
  Task CloseSoon();
  PopupReply m_Callback_Btn;
  bool m_bannerHeld = false;
  bool m_hiding = false;
  bool m_closeAtOnce = false;  // a banner hidden for today closes a moment later
  const WebPicture* m_posterShown = nullptr;
};

GameObject* PopupBannerBig(Component* sender, GameObject* parent, const std::string& method,
                           const std::string& returnText);
void RegisterPopupBannerBigTemplate();

}  // namespace sixfold
