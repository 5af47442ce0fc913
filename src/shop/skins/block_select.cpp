/*
 * Runs the skin pager, which keeps two separate indices: the page being looked at
 * (m_CurrentBlockIndex) and the skin being worn (INVEN_SELECT). Arrows change the page index and
 * Centre scrolls to it; a drag works the other way, with OnCentred reading the index back from the
 * page that was centred. m_centredIndex remembers the last page scrolled to and keeps the two
 * directions from driving each other.
 */
#include "shop/skins/block_select.h"

#include "base/settings_store.h"
#include "net/client/net_st.h"
#include "shop/skins/block_skins.h"
#include "ui/hub/stm.h"
#include "widgets/label.h"
#include "widgets/scroll.h"
#include "widgets/sprite.h"
#include "widgets/widget.h"

namespace sixfold {

void BlockSelectPage::initialize(int32_t skin) {
  m_nIndex = skin;
  const bool owned = SkinOwned(skin);
  // Block pictures are numbered from 1, so grid slot 0 shows block 1. The scale is set in both
  // cases, so a page can be initialized again after its skin is won.
  for (size_t k = 0; k < m_BlockGrid.size(); ++k) {
    Sprite* block = m_BlockGrid[k];
    block->SetSpriteName(owned ? BlockSprite(skin, int32_t(k + 1)) : "block_lock 1");
    block->gameObject()->SetLocalScale(owned ? Vec3{1, 1, 1} : Vec3{1.15f, 1.1f, 1});
  }
  if (m_Grade) m_Grade->SetText(STM::I().Trans(GradeCaption(skin)));
}

void BlockSelectPage::SelectClicked() {
  if (m_selectui) m_selectui->SelectClicked(m_nIndex);
}

// Needs m_CreateGrid in place and is meant to run once, as each call appends 30 pages. The pages
// come first because the marks, arrows and centring read m_pages.
void ScriptPopupBlockSelect::init_block(int32_t) {
  for (int32_t i = 0; i < kSkins; ++i) m_pages.push_back(BuildPage(i));
  ShowMarks();
  m_CurrentBlockIndex = Net_ST::I().INVEN_SELECT;
  ShowArrows();
  Centre(false);
  if (auto* centre = m_CreateGrid ? m_CreateGrid->GetComponent<CenterOnChild>() : nullptr)
    centre->onCenter.push_back(HANDLER(OnCentred));
}

void ScriptPopupBlockSelect::ShowMarks() {
  const int32_t worn = Net_ST::I().INVEN_SELECT;
  for (BlockSelectPage* page : m_pages) {
    // The button and the worn sign exclude each other; a locked skin that is not worn shows
    // neither.
    if (page->m_select) page->m_select->SetActive(page->m_nIndex != worn && SkinOwned(page->m_nIndex));
    if (page->m_used) page->m_used->SetActive(page->m_nIndex == worn);
  }
}

void ScriptPopupBlockSelect::ShowArrows() {
  const auto show = [](GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
  };
  show(m_LeftArrow, m_CurrentBlockIndex != 0);
  show(m_RightArrow, m_CurrentBlockIndex < int32_t(m_pages.size()) - 1);
  // The 30 is kSkins written out, so the two have to change together.
  const std::string text = std::to_string(m_CurrentBlockIndex + 1) + " / 30";
  if (m_indextext && m_indextext->text() != text) m_indextext->SetText(text);
}

void ScriptPopupBlockSelect::Centre(bool animate) {
  if (m_CurrentBlockIndex < 0 || size_t(m_CurrentBlockIndex) >= m_pages.size() || !m_Scrollview) return;
  // Update asks for centring on every frame without a drag; this test keeps a scroll under way
  // from being restarted each time.
  if (m_centredIndex == m_CurrentBlockIndex) return;
  m_centredIndex = m_CurrentBlockIndex;
  GameObject* page = m_pages[size_t(m_CurrentBlockIndex)]->gameObject();
  const Vec3 p = page->localPosition();
  m_Scrollview->CentreOn({p.x, p.y}, animate);
}

void ScriptPopupBlockSelect::OnCentred() {
  auto* centre = m_CreateGrid ? m_CreateGrid->GetComponent<CenterOnChild>() : nullptr;
  GameObject* centred = centre ? centre->Centered() : nullptr;
  auto* page = centred ? centred->GetComponent<BlockSelectPage>() : nullptr;
  if (page && page->m_nIndex != m_CurrentBlockIndex) {
    m_CurrentBlockIndex = page->m_nIndex;
    // The view already stands on this page, so it is recorded as centred and Centre does not
    // scroll to it again.
    m_centredIndex = m_CurrentBlockIndex;
  }
  ShowArrows();
}

void ScriptPopupBlockSelect::ArrowClicked(bool left) {
  if (left && m_CurrentBlockIndex > 0)
    --m_CurrentBlockIndex;
  else if (!left && m_CurrentBlockIndex < int32_t(m_pages.size()) - 1)
    ++m_CurrentBlockIndex;
  Centre(true);
  ShowArrows();
}

void ScriptPopupBlockSelect::SelectClicked(int32_t skin) {
  if (skin < 0 || skin >= kSkins || !SkinOwned(skin)) return;
  Net_ST::I().INVEN_SELECT = skin;
  SettingsStore::Current().SetInt("block_select", skin);
  ShowMarks();
}

void ScriptPopupBlockSelect::Start() {
  // The pager's clip stands just above the popup's own panel.
  auto* own = gameObject()->GetComponent<Panel>();
  if (auto* pager = m_Scrollview ? m_Scrollview->gameObject()->GetComponent<Panel>() : nullptr; pager && own)
    pager->depth = own->depth + 1;
}

void ScriptPopupBlockSelect::Update() {
  PopupController::Update();
  ShowArrows();
  if (m_Scrollview && !m_Scrollview->Dragging()) Centre(true);
}

}  // namespace sixfold
