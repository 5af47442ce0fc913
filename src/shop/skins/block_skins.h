// The block-skin catalogue: 30 skins in three grades, nine block pictures each, the owned flags the player
// keeps as "block_buy" and the draw that picks a skin by grade.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace sixfold {

class Random;

inline constexpr int32_t kSkins = 30;
// Skin index to picture number minus 1.
inline constexpr std::array<int32_t, kSkins> m_nIndexArr = {0,  1,  2,  3,  4,  7,  8,  13, 15, 16,
                                                            17, 19, 20, 21, 22, 26, 6,  9,  11, 12,
                                                            14, 18, 25, 5,  10, 23, 24, 27, 28, 29};

enum class SkinGrade { Normal, Unique, Legendary };
SkinGrade GradeOf(int32_t skin);
// The grade's picture name ("_jp" in Japanese) and its caption, a source text.
std::string GradeSprite(int32_t skin);
std::string GradeCaption(int32_t skin);
// Block k (1 to 9) of a skin, in the "block1106" atlas.
std::string BlockSprite(int32_t skin, int32_t k);

bool SkinOwned(int32_t skin);
void MarkSkinOwned(int32_t skin);
// {"m_blockbuy":[1,0,...]}: the 30 owned flags, compact.
std::string BlockBuyJson();
// A skin by the grade chances 60 %, 37 % and 3 %, then evenly within the grade.
int32_t DrawSkin(Random& random);

}  // namespace sixfold
