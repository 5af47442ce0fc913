/*
 * Turns the shop's tabs and the package detail into node trees, reading the prices held by Net_ST
 * and the fields the popups have filled. A shop Build draws the chosen tab anew instead of
 * patching rows, so it runs at the start and after each repaint request. The detail is built once
 * InvenDetail_Init has read its package. Entries that cannot be shown are left out, and an empty
 * shop list gets a note in their place.
 */
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/text.h"
#include "net/client/net_st.h"
#include "shop/store/popup_shop.h"
#include "shop/store/shop_rows.h"
#include "ui/hub/popup_frame.h"
#include "ui/hub/stm.h"

namespace sixfold {

namespace {

// Shared by the item rows, the package rows and the notes, so that all of them line up inside the
// 660 wide dialog.
constexpr float kWidth = 600;

}  // namespace

void ScriptPopupShop::Build() {
  using namespace ui;
  GameObject* content = FreshContent(gameObject());
  if (!content) return;
  STM& stm = STM::I();
  static constexpr const char* kTabs[] = {"아이템", "특별 상품", "패키지"};
  static constexpr const char* kTabIcons[] = {"bag-fill", "gem", "gift-fill"};
  std::vector<Node> tabs;
  // Each handler copies `i`, as the loop variable is gone by the time a tab is pressed.
  for (int32_t i = 0; i < 3; ++i)
    tabs.push_back(NamedButton(
        Btn(i == m_tab ? ButtonStyle::Positive : ButtonStyle::Secondary, stm.Trans(kTabs[i]),
            Delegate::Bound("ToggleChange", this, [this, i] { ToggleChange(i); }), {192, 80}, kTabIcons[i]),
        "Tab " + std::to_string(i)));
  std::vector<Node> rows;
  // The pointers belong to the rows of the former build and must not outlive them.
  m_rowObjects.clear();
  if (m_tab < 2) {
    const Net_ST& net = Net_ST::I();
    // An exception ends the loop, but the rows made up to then are still shown.
    try {
      for (const auto& [uid, row] : net.DIC_JSON_PRICE_DB) {
        const auto item = FindItem(uid);
        // Tab 0 takes the "normal" items and tab 1 the others: on tab 1 a normal item compares
        // true with false and is skipped. An id unknown to FindItem passes this test on both tabs
        // and is left to ItemRow.
        if (item && (item->type == "normal") != (m_tab == 0)) continue;
        // Indexing creates the slot for the row's object. A std::map keeps references to its
        // entries valid while more are inserted, so the slot can still be filled at Build.
        if (auto node = ItemRow(*this, uid, row, m_rowObjects[uid], kWidth)) rows.push_back(std::move(*node));
      }
    } catch (const std::exception& e) {
      LogError("SetLayout 에러:{}", e.what());
    }
  } else if (DIC_JSON_PAKAGE_DB) {
    try {
      for (const auto& [pid, package] : *DIC_JSON_PAKAGE_DB)
        if (auto node = PackageRow(*this, pid, package, kWidth)) rows.push_back(std::move(*node));
    } catch (const std::exception& e) {
      LogError("SetLayout 에러:{}", e.what());
    }
  }
  // Tells an empty list from one not answered yet. A failed reply ends the wait as well, so the
  // note then says that nothing is on sale, not that it is loading.
  const bool waiting = m_tab < 2 ? !m_itemsShown : !m_packagesShown;
  if (rows.empty())
    rows.push_back(!waiting ? ListNote("bag-fill", stm.Trans("지금은 파는 상품이 없습니다."), kWidth)
                   : Net_ST::I().IsConnect() ? ListNote("hourglass-split", stm.Trans("불러오는 중"), kWidth)
                                             : ListNote("globe", stm.Trans("연결되지 않음"), kWidth));
  // m_wallet is bound anew in each build, so FlyTarget finds the wallet row now on screen.
  Node body = Column({WalletRow() >> m_wallet, Row(std::move(tabs), 12), Column(std::move(rows), 12),
                      Btn(ButtonStyle::Secondary, stm.Trans("닫기"), HANDLER(Close), {300, 88}, "x-lg")},
                     18);
  Dialog(stm.Trans("상점"), std::move(body), 660).Build(content, 10);
}

void ScriptPopupShopDetail::Build() {
  using namespace ui;
  GameObject* content = FreshContent(gameObject());
  if (!content) return;
  STM& stm = STM::I();
  const Net_ST& net = Net_ST::I();
  std::vector<Node> rows;
  for (const auto& [id, count] : m_dicAttach) {
    const auto uid = ParseInt(id);
    const auto item = uid ? FindItem(*uid) : std::nullopt;
    // An id that is no number gets the end iterator, so the single test below covers it together
    // with an item missing from the catalogue.
    const auto row = uid ? net.DIC_JSON_PRICE_DB.find(*uid) : net.DIC_JSON_PRICE_DB.end();
    if (!item || row == net.DIC_JSON_PRICE_DB.end()) continue;
    // The price of one unit beside the count, in the item's own currency.
    const auto unit = PriceOf(nlohmann::json::parse(row->second, nullptr, false));
    // Stands in for the price when the item has none, so the row can be put together the same way.
    Node each = Space(0);
    if (unit) {
      const ItemInfo coin = CurrencyItem(unit->currency);
      each = Row({Picture(coin.atlas, coin.icon, {28, 28}, theme::kPieces[1]),
                  Text(std::to_string(unit->amount), 22, theme::kInkSoft, {70, 30})},
                 4);
    }
    // The uid picks one of nine colours, so an item keeps its colour wherever it is listed: uid 20
    // gives 20 % 9 = 2.
    rows.push_back(Stack({Panel9("card", {540, 84}, Color::White()),
                          Row({Picture(item->atlas, item->icon, {48, 48}, theme::kPieces[size_t(*uid) % 9]),
                               Text(stm.Trans(item->name), 26, theme::kInk, {220, 36}),
                               Text("x " + count, 28, theme::kInk, {90, 36}), std::move(each)},
                              14)})
                       .Named("Item_" + item->name));
  }
  const ItemInfo currency = CurrencyItem(TABLE_ITEM_Y(m_currency));
  // The former price, struck through.
  Node former = Stack({Text(std::to_string(m_fullPrice), 24, theme::kInkSoft, {110, 34}),
                       Panel9("card", {70, 4}, theme::kInkSoft, 1)});
  // For a price of 700 at 30 percent off this shows 1000 struck through, then 700 and "-30%".
  Node price = Row({std::move(former), Picture(currency.atlas, currency.icon, {34, 34}, theme::kPieces[1]),
                    Text(std::to_string(m_price), 32, theme::kInk, {110, 40}),
                    Stack({Panel9("card", {96, 40}, theme::kPieces[0]),
                           Text("-" + std::to_string(m_costPer) + "%", 22, Color::White(), {90, 32})})},
                   10);
  std::vector<Node> buttons;
  // Without an info_url there is nothing to open, so the button is left out.
  if (!m_infoUrl.empty())
    buttons.push_back(
        Btn(ButtonStyle::Secondary, stm.Trans("자세히"), HANDLER(Click_Link), {200, 88}, "info-circle-fill"));
  buttons.push_back(Btn(ButtonStyle::Secondary, stm.Trans("닫기"), HANDLER(Close), {200, 88}, "x-lg"));
  buttons.push_back(Btn(ButtonStyle::Primary, stm.Trans("구매"), HANDLER(Click_Buy), {220, 88}, "cart-fill"));
  Node body = Column({Body(stm.Trans(m_desc), theme::kInkSoft, 540), Column(std::move(rows), 10),
                      std::move(price), Row(std::move(buttons), 12)},
                     18);
  Dialog(stm.Trans(m_name), std::move(body), 640).Build(content, 10);
}

// Registers both popups without their content: the shop builds itself in Start, the detail only
// when ShopDetail_Pakage hands it a package.
void RegisterShopTemplates() {
  RegisterPopupTemplate<ScriptPopupShop>(ScriptPopupShop::kTemplate, "PopupShop");
  RegisterPopupTemplate<ScriptPopupShopDetail>(ScriptPopupShopDetail::kTemplate, "PopupShopDetail");
}

}  // namespace sixfold
