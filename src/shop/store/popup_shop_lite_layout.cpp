/*
 * Builds the shop's whole page from scratch, at Start and again whenever a repaint was asked for.
 * Build first gathers lists of nodes for the star packs, hint packs, extras and goods, then puts
 * them into one dialog and builds that into freshly emptied content. The goods come from the
 * package list and the price list, which the requests in Event have filled by then or not; a note
 * takes their place while there are none. Label pointers and row objects belong to the page just
 * built, so they are renewed with each one.
 */
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "engine/device.h"
#include "net/client/net_st.h"
#include "platform/g.h"
#include "shop/store/popup_shop_lite.h"
#include "shop/store/purchase_price_setter.h"
#include "shop/store/shop_rows.h"
#include "ui/hub/popup_frame.h"
#include "ui/hub/stm.h"
#include "widgets/label.h"

namespace sixfold {

namespace {

// Width of a goods row and of the notes; the scroll list around them is 20 wider.
constexpr float kWidth = 600;

// The label is handed out through slot, so Update can write the count; the "0" is a placeholder
// until then.
Node Counter(const std::string& icon, Color color, Label*& slot) {
  using namespace ui;
  return Stack(
      {Panel9("card", {190, 60}, Color::Hex(0xEDE6FF)),
       Row({Picture("icons", icon, {36, 36}, color), Text("0", 28, theme::kInk, {110, 40}) >> slot}, 8)});
}

}  // namespace

void ScriptPopupShopLite::Build() {
  using namespace ui;
  GameObject* content = FreshContent(gameObject());
  // With nothing to build into, the page stays as it is and the label pointers are not touched.
  if (!content) return;
  STM& stm = STM::I();
  const Net_ST& net = Net_ST::I();

  // The star packs, each with its price in the player's currency.
  std::vector<Node> stars;
  // Filled with the price labels for the loop at the end of Build, which can add the price
  // component only once the dialog has been built.
  std::array<Label*, 3> prices{};
  for (int32_t i = 0; i < 3; ++i) {
    // i is captured by value because the button is pressed long after the loop has ended.
    const Delegate buy = Delegate::Bound("ShopDetail_BuyStar_" + std::to_string(i), this,
                                         [this, i] { ShopDetail_BuyStar(i); });
    stars.push_back(
        Column({Btn(ButtonStyle::Primary, std::to_string(kStarPacks[i].stars), buy, {188, 84}, "star-fill")
                    .Named("StarPack " + std::to_string(i)),
                Text("", 24, theme::kInk, {188, 32}) >> prices[size_t(i)]},
               4));
  }
  // The hint packs, bought with stars.
  std::vector<Node> hints;
  // Counts from 1, as Shop_BuyHint expects. Pack 1 shows +120 at a price of 1000 stars.
  for (int32_t pack = 1; pack <= 3; ++pack) {
    const HintPack hint = kHintPacks[pack - 1];
    const Delegate buy =
        Delegate::Bound("Shop_BuyHint_" + std::to_string(pack), this, [this, pack] { Shop_BuyHint(pack); });
    hints.push_back(
        Column({Row({Picture("icons", "lightbulb-fill", {30, 30}, theme::kPieces[2]),
                     Text("+" + std::to_string(hint.hints), 26, theme::kInk, {90, 34})},
                    6),
                PriceButton({TABLE_ITEM_Y::GEM, hint.price}, buy, {188, 76}, ui::ButtonStyle::Secondary)},
               4));
  }
  // The free video, and the PIN payment in the edition that has it.
  std::vector<Node> extras = {
      Btn(ButtonStyle::Positive, stm.Trans("무료 별") + " +10", HANDLER(Show_VideoAd), {300, 84}, "film")};
  if (G::BuildSettings() && G::BuildSettings()->PublisherType == PublisherType::Brevantmolpay)
    extras.push_back(Btn(ButtonStyle::Secondary, stm.Trans("PIN 결제"), HANDLER(Shop_Mol_PinPay), {280, 84},
                         "ticket-fill"));

  // The packages first, then the items that may be bought on their own.
  std::vector<Node> rows;
  if (DIC_JSON_PAKAGE_DB) {
    // Packages and items have separate try blocks, so a malformed package ends the package list
    // but keeps the rows already made, and the items still follow.
    try {
      for (const auto& [pid, package] : *DIC_JSON_PAKAGE_DB)
        if (auto node = PackageRow(*this, pid, package, kWidth)) rows.push_back(std::move(*node));
    } catch (const std::exception& e) {
      LogError("SetLayout 에러:{}", e.what());
    }
  }
  // The old entries point at rows of the page being replaced. They go before the loop, where
  // m_rowObjects[uid] creates a null entry for ItemRow to fill.
  m_rowObjects.clear();
  try {
    for (const auto& [uid, row] : net.DIC_JSON_PRICE_DB) {
      // A row without "is_buy" is not sold on its own. Text that is not JSON, or an "is_buy" that
      // is not a boolean, throws and ends the item list at that row.
      if (!nlohmann::json::parse(row).value("is_buy", false)) continue;
      if (auto node = ItemRow(*this, uid, row, m_rowObjects[uid], kWidth)) rows.push_back(std::move(*node));
    }
  } catch (const std::exception& e) {
    LogError("SetLayout 에러:{}", e.what());
  }
  // The order of the tests matters: once the second loading round is done, an empty list means
  // nothing is for sale; before that, the connection decides between loading and not connected.
  if (rows.empty())
    rows.push_back(m_itemsShown ? ListNote("bag-fill", stm.Trans("지금은 파는 상품이 없습니다."), kWidth)
                   : Net_ST::I().IsConnect() ? ListNote("hourglass-split", stm.Trans("불러오는 중"), kWidth)
                                             : ListNote("globe", stm.Trans("연결되지 않음"), kWidth));

  std::vector<Node> body = {Row({Counter("star-fill", theme::kPieces[1], m_Label_Gem),
                                 Counter("lightbulb-fill", theme::kPieces[2], m_Label_Hint_Count)},
                                16),
                            Row(std::move(stars), 12), Row(std::move(hints), 12), Row(std::move(extras), 12),
                            ScrollList(Column(std::move(rows), 10), {kWidth + 20, 430})};
  if (DeviceFacts::IsTestBuild())
    body.push_back(Row({Btn(ButtonStyle::Plain, stm.Trans("테스트 소모품"),
                            HANDLER(ShopDetail_Cash_Buy_Gem_Test), {220, 72}),
                        Btn(ButtonStyle::Plain, stm.Trans("테스트 광고 제거"),
                            HANDLER(ShopDetail_Cash_Remove_AD), {220, 72})},
                       12));
  body.push_back(Row(
      {Btn(ButtonStyle::Secondary, stm.Trans("구매 복구"), HANDLER(Cash_RESTORE), {290, 84}, "arrow-repeat"),
       Btn(ButtonStyle::Secondary, stm.Trans("닫기"), HANDLER(Close), {290, 84}, "x-lg")},
      12));
  Dialog(stm.Trans("상점"), Column(std::move(body), 14), 660).Build(content, 10);
  // Id is an index into the "InAppPrice" rows, so the first three rows of that table have to stand
  // in the order of kStarPacks: row 2 prices the pack of 1200 stars.
  for (int32_t i = 0; i < 3; ++i)
    if (Label* label = prices[size_t(i)]) label->gameObject()->AddComponent<PurchasePriceSetter>()->Id = i;
}

void RegisterShopLiteTemplate() {
  RegisterPopupTemplate<ScriptPopupShopLite>(ScriptPopupShopLite::kTemplate, "PopupShopLite");
}

}  // namespace sixfold
