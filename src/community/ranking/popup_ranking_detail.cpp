/*
 * Fills the tier list popup from one text and lays its rows out in a later step. Init parses the
 * text, appends one row a tier to m_table and raises m_tableinfoRepaint; Update sees the flag,
 * arranges the grid and rewinds the scroll, once for however many rows came in. Both leave the
 * list alone while m_table is null.
 */
#include <fmt/format.h>

#include "base/log.h"
#include "base/text.h"
#include "community/ranking/popup_ranking.h"
#include "engine/engine.h"
#include "net/wire/msg_paser.h"
#include "widgets/label.h"
#include "widgets/scroll.h"
#include "widgets/sprite.h"
#include "widgets/widget.h"

namespace sixfold {

std::unique_ptr<GameObject> BuildTierRow(const std::string& condition, const ItemLook* look, int32_t count);

// The text holds the number of tiers, then three tokens a tier: condition, number, rewards. Rows
// are added without clearing the table, so a second call lists its tiers after the first ones.
bool ScriptPopupRanking_Detail::Init(const std::string& title, const std::string& tierText) {
  if (m_title) m_title->SetText(title);
  if (!m_table) return false;
  MSG_paser reply(tierText);
  const auto n = ParseInt(reply.NextToken());
  if (!n) {
    LogWarning("랭킹 보상 목록: 단계의 수가 숫자가 아님");
    return false;
  }
  for (int32_t i = 0; i < *n; ++i) {
    try {
      if (reply.AtEnd()) throw std::invalid_argument("the list ends early");
      const std::string condition = reply.NextToken();
      const auto a = ParseInt(reply.NextToken());
      if (!a) throw std::invalid_argument("a tier's number is no integer");
      const RewardEntry entry = ReadRewards(reply.NextToken(), true);
      ItemLook look;
      if (entry.row >= 0) look = LookOfItemRow(entry.row);
      m_table->AdoptChild(
          BuildTierRow(TierConditionText(condition, *a), entry.row >= 0 ? &look : nullptr, entry.count));
      // Raised per row, so that the rows kept after a failure are still laid out.
      m_tableinfoRepaint = true;
    } catch (const std::exception& e) {
      LogWarning("랭킹 보상 목록 [{}]: {}", i, e.what());
      return false;
    }
  }
  return true;
}

void ScriptPopupRanking_Detail::Update() {
  PopupController::Update();
  // The list's clip draws just above the popup's own panel, wherever the popup was placed.
  if (m_table)
    if (auto* own = gameObject()->GetComponent<Panel>())
      if (auto* clip = m_table->parent()->parent()->GetComponent<Panel>()) clip->depth = own->depth + 1;
  if (!m_tableinfoRepaint || !m_table) return;
  m_tableinfoRepaint = false;
  if (auto* grid = m_table->GetComponent<Grid>()) grid->Reposition();
  if (GameObject* view = m_table->parent() ? m_table->parent()->parent() : nullptr)
    if (auto* scroll = view->GetComponent<ScrollView>()) {
      // 84 is the cell height given to the grid in the popup's template, and the two must change
      // together: 10 rows make 840.
      scroll->contentSize = {0, float(m_table->ChildCount()) * 84.f};
      scroll->ResetPosition();
    }
}

}  // namespace sixfold
