// The numbers of the shipped animations, named after their file, as screens start them.
#pragma once

#include <cstdint>

namespace sixfold {

// anim/logo: the start-up logo.
enum G_LOGO : int32_t { LOGO__ANI_LOGO_IN = 40001, LOGO__ANI_LOGO_LOOP = 40002 };
// anim/title: the main menu's title and its backgrounds.
enum G_TITLE : int32_t {
  TITLE__ANI_TITLE_START = 40001,
  TITLE__ANI_TITLE_LOOP = 40002,
  TITLE__ANI_BACK_LOOP = 40004,
  TITLE__ANI_BACK_LOOP_2 = 40005
};
// anim/eyecatch: the transition; OUT covers, IN uncovers (the _GG pair is the other editions' look).
enum G_EYECATCH : int32_t {
  EYECATCH__ANI_OUT = 40001,
  EYECATCH__ANI_IN = 40002,
  EYECATCH__ANI_OUT_GG = 40003,
  EYECATCH__ANI_IN_GG = 40004
};
// anim/loading: the loading cover's spinner, in colour, white and small.
enum G_LOADING : int32_t {
  LOADING__ANI_FLOWER_LOADING = 40001,
  LOADING__ANI_FLOWER_LOADING_W = 40002,
  LOADING__ANI_FLOWER_LOADING_Q = 40003
};

// anim/money: a coin that spins while it flies and bursts where it lands.
enum G_MONEY : int32_t { MONEY__ANI_COIN_SPIN = 40001, MONEY__ANI_COIN_HIT = 40005 };
// anim/gacha: the prize capsule, rocking until it is opened.
enum G_GACHA : int32_t { GACHA__ANI_LOOP = 40007, GACHA__ANI_OPEN = 40008 };
// anim/bar: the wallet bar's boxes and the play-point gauge, which runs a little longer than 1 s so that a
// full box stands at 1 s without wrapping to the start.
enum G_BAR : int32_t {
  BAR__ANI_BOX_FULL = 40009,
  BAR__ANI_BOX_EMPTY = 40010,
  BAR__ANI_BOX_FILLING = 40012,
  BAR__ANI_GAUGE = 40013
};

}  // namespace sixfold
