/*
 * Answers which grade, picture and owner state a skin index has, and draws a random skin.
 * Ownership lives in Net_ST's m_blockbuy list, which may still be empty; SkinOwned then reports
 * skin 0 as owned, and MarkSkinOwned writes that default down when it first sizes the list.
 */
#include "shop/skins/block_skins.h"

#include "base/random.h"
#include "net/client/net_st.h"

namespace sixfold {

SkinGrade GradeOf(int32_t skin) {
  // These limits, 0 to 15, 16 to 22 and 23 to 29, must match the ranges in DrawSkin.
  if (skin >= 23) return SkinGrade::Legendary;
  if (skin >= 16) return SkinGrade::Unique;
  return SkinGrade::Normal;
}

std::string GradeSprite(int32_t skin) {
  static constexpr const char* kNames[] = {"text_nomal", "text_unique", "text_legendary"};
  return std::string(kNames[int(GradeOf(skin))]) + (Net_ST::I().m_LANG == "ja" ? "_jp" : "");
}

std::string GradeCaption(int32_t skin) {
  static constexpr const char* kCaptions[] = {"일반", "유니크", "전설"};
  return kCaptions[int(GradeOf(skin))];
}

std::string BlockSprite(int32_t skin, int32_t k) {
  // An index out of range shows skin 0. Skin 5 maps to 7, so its second block is "block_8_2".
  const int32_t s = skin >= 0 && skin < kSkins ? skin : 0;
  return "block_" + std::to_string(m_nIndexArr[size_t(s)] + 1) + "_" + std::to_string(k);
}

bool SkinOwned(int32_t skin) {
  const auto& owned = Net_ST::I().INVEN_BLOCK.m_blockbuy;
  if (skin == 0 && owned.empty()) return true;
  return skin >= 0 && size_t(skin) < owned.size() && owned[size_t(skin)] == 1;
}

void MarkSkinOwned(int32_t skin) {
  auto& owned = Net_ST::I().INVEN_BLOCK.m_blockbuy;
  if (owned.size() != size_t(kSkins)) {
    owned.resize(size_t(kSkins), 0);
    owned[0] = 1;
  }
  if (skin >= 0 && skin < kSkins) owned[size_t(skin)] = 1;
}

std::string BlockBuyJson() {
  std::string text = "{\"m_blockbuy\":[";
  for (int32_t i = 0; i < kSkins; ++i) text += (i ? "," : "") + std::to_string(SkinOwned(i) ? 1 : 0);
  return text + "]}";
}

int32_t DrawSkin(Random& random) {
  // The upper bound is exclusive: 0 to 59 is Normal, 60 to 96 Unique and 97 to 99 Legendary.
  const int32_t r = random.Range(0, 100);
  if (r < 60) return random.Range(0, 16);
  if (r < 97) return random.Range(16, 23);
  return random.Range(23, 30);
}

}  // namespace sixfold
