// Two widgets that show the offer wall inside a screen. `WidgetMoreGameAd` is a strip that swipes from one
// game to the next every 4 s, showing long banners, icons or animated icons by its kind.
// `WidgetMoreGameAd_Item` is a list of long banners that centres one after another every 7 s, with a default
// banner while it is empty.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/promo_rows.h"
#include "net/client/net_event.h"

namespace sixfold {

class Sprite;
class TextureWidget;

class WidgetMoreGameAd : public Component, public Net_Event {
 public:
  SIXFOLD_CONTROLLER(WidgetMoreGameAd)
  enum AD_TYPE { LONG = 0, ICON = 1, ICON_ANI = 2 };
  static constexpr float m_stopTime = 4;

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void Event(int32_t, MSG_paser*) override {}  // the click log's replies are not read
  void Click_URL(GameObject* row);
  void Press_URL();

  AD_TYPE m_AD_TYPE = ICON_ANI;
  RowList m_list;
  std::map<std::string, std::string> m_dicProduct;
  std::vector<GameObject*> m_rows;  // in their order along the strip
  float m_isScrollStop = -10;
  bool m_doScroll = false;
  float m_dtNext = -5;
  float m_offset = 0;  // how far the current swipe has moved the strip
  Weak<GameObject> m_item_Fst;
  float _f_w = 1;
  std::map<std::string, float> m_frameWidth;        // row name to one frame's share of its picture
  GameObject* m_emptyLook = nullptr;                // shown while no game's picture is on the strip
  bool m_listStarted = false, m_listBuilt = false;  // the list's building began, and ended
  TaskRef m_listTask;
  bool m_placeLater = false;  // a row came while a finger held the strip: placed once it lets go

 private:
  Task Check_List();
  void Swipe();
  void Place();
  // A finger is on the strip: nothing under it may move, or its release would miss the row it pressed.
  bool Held() const;
  Vec2 RowSize() const;
  std::string KindName() const;
  // The row nearest the middle of the strip: the one in view, and the one that animates.
  GameObject* Front() const;
};

class WidgetMoreGameAd_Item : public Component, public Net_Event {
 public:
  SIXFOLD_CONTROLLER(WidgetMoreGameAd_Item)
  void Start() override;
  void Update() override;
  void Event(int32_t, MSG_paser*) override {}
  void Click_URL(GameObject* row);
  void Press_URL();
  void Click_Default();
  // Sizes the card and the list to x times 720 by y times 120 units and scales its rows and the default
  // banner alike.
  void Set_Scale(float x, float y);

  int m_UI_SATATE = 0;
  Sprite* m_frame = nullptr;
  RowList m_list;
  GameObject* m_default_banner = nullptr;
  std::map<std::string, std::string> m_dicProduct;
  bool m_tableRepaint = false;
  bool m_stopped = false;

 private:
  Task Check_List();
  Task Scroll_List();
};

WidgetMoreGameAd* AddMoreGameStrip(GameObject* parent, Vec2 at, float width, WidgetMoreGameAd::AD_TYPE kind,
                                   int depth);
// The strip dressed as a card of the selection pages: a rounded frame of `size` with the games inside, the
// caption "더 많은 게임" above them when there is room, and an empty look while no game's picture shows.
std::unique_ptr<GameObject> BuildMoreGameCard(const std::string& name, Vec2 size, bool caption);
// The list dressed as a card of `at`'s screen, its default banner inside the card while no banner shows.
WidgetMoreGameAd_Item* AddMoreGameList(GameObject* parent, Vec2 at, int depth);

}  // namespace sixfold
