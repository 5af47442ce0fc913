/*
 * Builds the two gacha popups and the rows of the prize list. The registered builders create the
 * widgets and store them in the popups' public fields, which the popups' own methods then fill,
 * show and hide. The prize list starts empty and hidden; Design_Init adds a row for each prize
 * that Event reads. Handlers are bound to the popup itself, so buttons lead straight to methods
 * such as OpenGacha and Button_Open.
 */
#include "engine/engine.h"
#include "shop/gacha/popup_gacha.h"
#include "ui/anim/af_sprite_ani.h"
#include "ui/anim/anim_ids.h"
#include "ui/hub/popup_frame.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/scroll.h"
#include "widgets/sprite.h"

namespace sixfold {

namespace {

// The view is twice the half height, 360, so between five and six rows of 64 show at once.
constexpr float kListWidth = 540, kListHalfHeight = 180, kRow = 64;

}  // namespace

// Fills one row with its number, item text and chance. Rows must be made in rising order, because
// each call sets the scroll height from its own number.
void ScriptPopupGacha::Design_Init(int32_t number, GameObject* row, const GachaListInfo& info) {
  const auto place = [&](const char* name, const std::string& text, float x, float w, Color c) {
    Label* l = AddLabel(row, name, text, 26, c, {w, 40}, 41);
    l->gameObject()->SetLocalPosition(x, 0);
    return l;
  };
  Sprite* back = AddSprite(row, "Back", "ui", "card", {kListWidth - 10, kRow - 8}, 40, Color::Hex(0xEDE6FF));
  // Sliced drawing with a 20 border stretches the card's middle and keeps its corners in shape.
  back->type = Sprite::Type::Sliced;
  for (float& b : back->border) b = 20;
  place("Label_순번", std::to_string(number) + " .", -226, 60, theme::kInkSoft);
  place("Label_아이템", info._ItemText, -10, 340, theme::kInk);
  place("Label_확률", info._Percent, 206, 100, theme::kInk);
  // The row has its own touch area, so the drag component sits on it to scroll the list from
  // there.
  row->AddComponent<DragScrollView>();
  AddTouchArea(row, {kListWidth - 10, kRow - 8});
  if (m_item_panel) {
    // After the tenth row the content is 640 high against a view of 360, and the last row made
    // leaves the full height.
    m_item_panel->contentSize = {kListWidth, kRow * float(number)};
  }
}

void RegisterGachaTemplates() {
  RegisterPopupTemplate<ScriptPopupGacha>(
      ScriptPopupGacha::kTemplate, "PopupGacha",
      [](ScriptPopupGacha& popup, PopupFrame& frame, GameObject& root) {
        using namespace ui;
        STM& hub = STM::I();
        GameObject* capsule = nullptr;
        // Keeps the list's room free with an empty 360 high space; the list itself is hung into it
        // after Build.
        Node odds = Column({Space(kListHalfHeight * 2)}, 0) >> popup.m_percent_panel;
        Node layout =
            Dialog(hub.Trans("뽑기"),
                   Column({Text("", 36, theme::kInk, {520, 48}) >> popup.m_gacha_name, Space(200) >> capsule,
                           Row({Picture("icons", "gift-fill", {36, 36}, theme::kPieces[5]),
                                Text("0 / 100", 30, theme::kInk, {180, 40}) >> popup.m_points},
                               10),
                           Btn(ButtonStyle::Secondary, hub.Trans("확률 보기"), HANDLER_OF(&popup, ShowTable),
                               {300, 80}, "info-circle-fill") >>
                               popup.m_percent_button,
                           std::move(odds),
                           Row({Btn(ButtonStyle::Secondary, hub.Trans("닫기"), HANDLER_OF(&popup, ClickClose),
                                    {200, 96}),
                                Btn(ButtonStyle::Primary, hub.Trans("열기"), HANDLER_OF(&popup, OpenGacha),
                                    {300, 96}, "gift-fill") >>
                                    popup.m_open_button},
                               20)},
                          18),
                   640);
        // Build fills the targets named with >>, so capsule and m_percent_panel are tested and
        // used only after this call.
        layout.Build(frame.card, 10);
        if (capsule) {
          auto* player = capsule->AddComponent<AF_SPRITE_ANI>();
          player->m_isWIDGET = true;
          player->SetDepth(30);
          player->SetSprite("anim/gacha");
          player->SetAnimation(GACHA__ANI_LOOP);
        }
        if (popup.m_percent_panel) {
          // The reserved space is found by its name; without it the list hangs on the panel
          // itself.
          GameObject* spot = popup.m_percent_panel->FindDeep("Space");
          GameObject* list = (spot ? spot : popup.m_percent_panel)->AddChild("List");
          auto* panel = list->AddComponent<Panel>();
          panel->clipping = true;
          // The clip is centred on the list object: from -270 to 270 across and from -180 to 180
          // in height. Its depth is set later, in ScriptPopupGacha::Start.
          panel->clipRect = {-kListWidth / 2, -kListHalfHeight, kListWidth, kListHalfHeight * 2};
          popup.m_item_panel = list->AddComponent<ScrollView>();
          // The scroll view moves the content; the rows start at the top of the view.
          popup.m_item_table = list->AddChild("Content")->AddChild("Table");
          // The first row's centre lies at 180 - 32 = 148, which puts its upper edge at 180, the
          // top of the clip.
          popup.m_item_table->SetLocalPosition(0, kListHalfHeight - kRow / 2);
          auto* grid = popup.m_item_table->AddComponent<Grid>();
          grid->arrangement = Grid::Arrangement::Vertical;
          grid->cell = {kListWidth, kRow};
          // Hidden until ShowTable swaps the button for the list.
          popup.m_percent_panel->SetActive(false);
        }
      });
  RegisterPopupTemplate<ScriptPopupGachaDetail>(
      ScriptPopupGachaDetail::kTemplate, "PopupGachaDetail",
      [](ScriptPopupGachaDetail& popup, PopupFrame& frame, GameObject& root) {
        using namespace ui;
        STM& hub = STM::I();
        // The capsule waits to be touched; the result card replaces it.
        GameObject* capsule = frame.card->AddChild("Capsule");
        auto* player = capsule->AddComponent<AF_SPRITE_ANI>();
        player->m_isWIDGET = true;
        player->SetDepth(30);
        player->SetSprite("anim/gacha");
        // Button_Open checks for this loop by its animation name, so another starting animation
        // would make the capsule ignore touches.
        player->SetAnimation(GACHA__ANI_LOOP);
        popup.m_sprite = player;
        // The capsule's touch: the glow behind it.
        Sprite* touch = AddSprite(capsule, "CapsuleGlow", "ui", "soft_shadow", {300, 300}, 29,
                                  Color::Hex(0xFFE27A, 0.6f));
        // The touch area, 260 square, is a little smaller than the glow drawn around it.
        AddTouchArea(touch->gameObject(), {260, 260});
        touch->gameObject()->AddComponent<Button>()->onClick.push_back(HANDLER_OF(&popup, Button_Open));
        Label* hint =
            AddLabel(capsule, "Hint", hub.Trans("캡슐을 눌러 여세요"), 30, Color::White(), {520, 44}, 31);
        hint->outline = 3, hint->outlineColor = theme::kOutline;
        hint->gameObject()->SetLocalPosition(0, -190);
        GameObject* result = frame.card->AddChild("Result");
        // The title starts as a blank, and Init writes the real one.
        Node layout = Dialog(" ", Column({Picture("icons", "gift-fill", {96, 96}, theme::kPieces[5]),
                                          Text("", 32, theme::kInk, {520, 96}, 2) >> popup.m_textLabel,
                                          Btn(ButtonStyle::Primary, hub.Trans("확인"),
                                              HANDLER_OF(&popup, ClickClose), {300, 96}, "check-lg")},
                                         24));
        layout.Build(result, 10);
        // Dialog gives no target for its title, so the label is looked up under "Title" once the
        // card is built; if it is not found, Init skips the title.
        if (GameObject* title = result->FindDeep("Title"))
          popup.m_titleLabel = title->GetComponentInChildren<Label>(true);
        // The card is not hidden here: the CREATED step in Update does that and shows it again
        // when the opening ends.
        popup.m_resultPopup = result;
      });
}

}  // namespace sixfold
