/*
 * Checks the animation file reader against bytes written by hand, then how players find, share and
 * let go of the records it makes. HandWrittenFile supplies one valid file: the first test reads it
 * whole, the second cuts it at each shorter length, and the file tests write it to disk. The
 * refusal cases build short files with one inconsistency each and look for the matching reason.
 * The file tests work on the static cache in AF_STM, so their fixture clears it before and after
 * each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "base/files.h"
#include "base/log.h"
#include "ui/anim/af_sprite_ani.h"
#include "ui/anim/af_sprite_data.h"
#include "ui/anim/af_stm.h"
#include "ui/anim/spb_bytes.h"

namespace sixfold {
namespace {

using test::Fx;
using test::SpbBytes;

// A small file that touches every part of the layout, written field by field.
std::string HandWrittenFile() {
  SpbBytes b;
  b.Zeros(12);
  b.I32(2).Module(10001, 10, 20, 30, 40, 5, 8).Module(10002, 40, 20, 30, 40, 0, 0);
  // Two tables whose contents no check looks at. Their counts are above zero so that the reader
  // has to step over real records: one of 12 bytes here, then two of 16 bytes, 32 in all. A wrong
  // record size would shift everything read after them.
  b.Tag().I32(1).Zeros(12);
  b.Tag().I32(2).Zeros(32);
  b.Tag().I32(3);
  // 40001: a plain layer with two ticks and a twist layer with one.
  b.I32(0).I32(40001).I32(24).I32(2);
  b.I32(10001).I32(2);
  // Fixed point at 1024 to the unit: 1536 reads as 1.5, -512 as -0.5 and 92160 as 90 degrees.
  // Flags 5 are kLink + kFlipY. The upper three colour bytes are stored inverted, so 0x00, 0xFF
  // and 0x7F give 255, 0 and 128, while the low byte 0x80 stays 128.
  b.Tick(0, 1536, -512, Fx(1), Fx(2), 92160, 0x00FF7F80u, 0, 5);
  b.Tick(12, 0, 0, Fx(1), Fx(1), 0, test::kOpaqueWhite, 999999, 0);
  // Adding 131072 to the module id marks a twist layer; the reader has to take it off again and
  // report module 10002.
  b.I32(131072 + 10002).I32(1);
  b.Tick(30, 0, 0, Fx(1), Fx(1), 0, test::kOpaqueWhite, -999999, 2);
  // A twist tick carries 32 more bytes, four corners as x and y pairs: LT (1, -1), RT (2, 0), a
  // zero pair that no check reads, and RB (0, 0.5).
  b.I32(Fx(1)).I32(Fx(-1)).I32(Fx(2)).I32(0).I32(0).I32(0).I32(0).I32(Fx(0.5));
  // 40002: no ticks, never named; 40003: a frame-animated tick with a negative tag, named like 40001.
  b.I32(0).I32(40002).I32(30).I32(0);
  b.I32(0).I32(40003).I32(10).I32(1).I32(10001).I32(1);
  // One step past the 999999 and -999999 used above, which makes this the smallest magnitude here
  // that counts as a frame animation.
  b.Tick(4, 0, 0, 0, 0, 0, 0, -1000000, 0);
  // The number before the sheet name is 9 here and 0 in WriteTail, and both files are accepted. It
  // is not the name's length, which Str writes itself.
  b.Tag().I32(9).Str("sheet.png");
  b.Tag().I32(2).Str("voice").Str("hello").Str("empty").Str("");
  // One numbered entry, an empty table, then two names. Both animations are called "intro" on
  // purpose, to settle which one a search by name finds.
  b.Tag().I32(1).I32(5).Str("event").I32(0).I32(2).I32(40001).Str("intro").I32(40003).Str("intro");
  b.Tag().I32(256).I32(128);
  return b.bytes();
}

TEST(SpriteData, ReadsEveryPartOfAHandWrittenFile) {
  AF_SPRITE_DATA data;
  std::string why;
  ASSERT_TRUE(data.Parsing(HandWrittenFile(), &why)) << why;
  EXPECT_FALSE(data.isEmpty);

  const auto& m = data.module_list.at(10001);
  // The file stores a corner and a size, the record two corners: R is 10 + 30 = 40 and B is 20 +
  // 40 = 60.
  EXPECT_EQ(std::vector<int>({m.L, m.T, m.R, m.B, m.CX, m.CY}), std::vector<int>({10, 20, 40, 60, 5, 8}));
  EXPECT_EQ(data.module_array, std::vector<int32_t>({10001, 10002}));

  const auto* intro = data.FindAnimation(40001);
  ASSERT_NE(intro, nullptr);
  EXPECT_EQ(intro->FPS, 24);
  // The highest tick frame over all layers: the plain layer ends at 12, the twist layer at 30.
  EXPECT_EQ(intro->MAX_FRAME, 30);
  EXPECT_FALSE(intro->IS_FRAME_ANI) << "tags of +-999999 carry no frame animation";
  const auto& t = intro->LAYER_ARRAY[0].TICK_ARRAY[0];
  EXPECT_EQ(t.TICK_TYPE, 7);
  EXPECT_FLOAT_EQ(t.POS.x, 1.5f);
  EXPECT_FLOAT_EQ(t.POS.y, -0.5f);
  EXPECT_FLOAT_EQ(t.SCALE.y, 2.f);
  EXPECT_FLOAT_EQ(t.ROT, 90.f);
  EXPECT_EQ(t.COLOR, (AF_SPRITE_DATA::Color32{255, 0, 128, 128}));
  EXPECT_TRUE(t.LINKNEXT);
  EXPECT_FALSE(t.FLIP_X);
  EXPECT_TRUE(t.FLIP_Y);
  EXPECT_EQ(intro->LAYER_ARRAY[0].TICK_ARRAY[1].COLOR, (AF_SPRITE_DATA::Color32{255, 255, 255, 255}));

  const auto& twist = intro->LAYER_ARRAY[1];
  EXPECT_TRUE(twist.IS_TWIST);
  EXPECT_EQ(twist.MODULE_INDEX, 10002);
  EXPECT_EQ(twist.TICK_ARRAY[0].LT, Vec2(1, -1));
  EXPECT_EQ(twist.TICK_ARRAY[0].RT, Vec2(2, 0));
  EXPECT_EQ(twist.TICK_ARRAY[0].RB, Vec2(0, 0.5f));
  EXPECT_TRUE(twist.TICK_ARRAY[0].FLIP_X);
  EXPECT_FALSE(twist.TICK_ARRAY[0].LINKNEXT);
  EXPECT_FALSE(intro->LAYER_ARRAY[0].IS_TWIST);

  const auto* blank = data.FindAnimation(40002);
  EXPECT_EQ(blank->MAX_FRAME, 0);
  EXPECT_EQ(blank->DESC, "");
  EXPECT_TRUE(data.FindAnimation(40003)->IS_FRAME_ANI);

  EXPECT_EQ(data.FindAnimation(std::string_view("intro")), intro) << "the first animation keeps a name";
  EXPECT_EQ(data.FindAnimation(40003)->DESC, "intro");
  // The shared name is listed once, although both animations keep it as their DESC. The list of
  // animations still holds all three, the unnamed one included.
  EXPECT_EQ(data.names_order, std::vector<std::string>({"intro"}));
  EXPECT_EQ(data.animations_order.size(), 3u);
  EXPECT_EQ(data.script_name.at("voice"), "hello");
  EXPECT_EQ(data.script_name.at("empty"), "");
  EXPECT_EQ(data.img_Name, "sheet.png");
  EXPECT_EQ(data.img_Width, 256);
  EXPECT_EQ(data.img_Height, 128);
}

TEST(SpriteData, ATruncatedFileReadsNothing) {
  const std::string file = HandWrittenFile();
  // Each proper prefix, from no bytes to one byte short. Cuts that fall between two fields must
  // fail as well, and a failure late in the file must not leave behind the modules or animations
  // read before it.
  for (size_t n = 0; n < file.size(); ++n) {
    AF_SPRITE_DATA data;
    std::string why;
    EXPECT_FALSE(data.Parsing(std::string_view(file).substr(0, n), &why)) << "cut at " << n;
    EXPECT_TRUE(data.isEmpty);
    EXPECT_TRUE(data.module_list.empty() && data.animations_id.empty() && data.script_name.empty());
    EXPECT_FALSE(why.empty());
  }
}

TEST(SpriteData, InconsistentFilesAreRefusedWithAReason) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  // Takes the builder by value, so the caller's bytes stay without a tail and oneAnimation can be
  // finished twice with different names.
  const auto withTail = [](SpbBytes b, std::vector<std::pair<int, std::string>> names) {
    test::WriteTail(b, names);
    return b.bytes();
  };
  SpbBytes twoModules;
  test::WriteHead(twoModules, {{10001, 0, 0, 1, 1, 0, 0}, {10001, 0, 0, 1, 1, 0, 0}});
  twoModules.Tag().I32(0);
  SpbBytes twoAnimations;
  test::WriteHead(twoAnimations, {});
  twoAnimations.Tag().I32(2).I32(0).I32(40001).I32(10).I32(0).I32(0).I32(40001).I32(10).I32(0);
  SpbBytes oneAnimation;
  test::WriteHead(oneAnimation, {});
  oneAnimation.Tag().I32(1).I32(0).I32(40001).I32(10).I32(0);
  // A single layer claims 0x7FFFFFFF ticks and the file ends there. At 44 bytes a tick that would
  // be some 94 GB, so the count has to be refused as such.
  SpbBytes hugeCount;
  test::WriteHead(hugeCount, {});
  hugeCount.Tag().I32(1).I32(0).I32(40001).I32(10).I32(1).I32(10001).I32(0x7FFFFFFF);
  SpbBytes negativeCount;
  negativeCount.Zeros(12).I32(-1);
  SpbBytes longString;
  test::WriteHead(longString, {});
  longString.Tag().I32(0).Tag().I32(0).Zeros(1).Str("");
  std::string lyingLength = longString.bytes();
  lyingLength.back() = char(0x7F);  // the sheet name claims 127 bytes that are not there
  SpbBytes flatSheet;
  test::WriteHead(flatSheet, {});
  flatSheet.Tag().I32(0);

  const Case cases[] = {
      {"repeated module", withTail(twoModules, {}), "module id 10001 repeated"},
      {"repeated animation", withTail(twoAnimations, {}), "animation id 40001 repeated"},
      {"name of a missing animation", withTail(oneAnimation, {{40009, "x"}}), "unknown animation 40009"},
      {"tick count past the end", hugeCount.bytes(), "impossible count of ticks"},
      {"negative module count", negativeCount.bytes(), "impossible count of modules"},
      {"string past the end", lyingLength, "truncated"},
      {"empty sheet",
       [&] {
         // A copy with a whole tail and a sheet 0 wide, which leaves the size as the one thing to
         // refuse.
         SpbBytes b = flatSheet;
         test::WriteTail(b, {}, 0, 128);
         return b.bytes();
       }(),
       "sheet size"},
  };
  for (const auto& c : cases) {
    AF_SPRITE_DATA data;
    std::string why;
    EXPECT_FALSE(data.Parsing(c.bytes, &why)) << c.name;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
    EXPECT_TRUE(data.isEmpty && data.module_list.empty() && data.animations_order.empty()) << c.name;
  }
  // The counterpart to the missing name: the same bytes with 40001 in place of 40009 are accepted.
  // It also shows that the reason argument may be left out.
  AF_SPRITE_DATA good;
  EXPECT_TRUE(good.Parsing(withTail(oneAnimation, {{40001, "x"}})));
}

// Files in a folder of the test's own among the generated assets, where the game looks first.
class SpriteFiles : public testing::Test {
 protected:
  // The process id in the folder name keeps test programs that run at the same time out of each
  // other's files.
  void SetUp() override {
    m_folder = "test_" + std::to_string(::getpid());
    m_dir = GeneratedFolder() / "dunmerrow" / m_folder;
    fs::create_directories(m_dir);
    AF_STM::I().Resource_Clear();
  }
  void TearDown() override {
    fs::remove_all(m_dir);
    AF_STM::I().Resource_Clear();
  }
  void Write(const std::string& name, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before a
    // reader opens the file. Binary mode keeps them from being changed on the way.
    std::ofstream(m_dir / name, std::ios::binary) << bytes;
  }
  std::string Key(const std::string& name) const { return m_folder + "/" + name; }
  std::string m_folder;
  fs::path m_dir;
};

TEST_F(SpriteFiles, MissingAndInvalidFilesCountAsMissing) {
  EXPECT_TRUE(AF_SPRITE_DATA(Key("none")).isEmpty);
  // 100 bytes hold the header (12), the module count (4), both modules (80) and the next tag (4),
  // so the file breaks off where the first skipped table should give its count.
  Write("bad.spb", HandWrittenFile().substr(0, 100));
  std::string logged;
  SetLogListener([&](LogLevel, std::string_view text) { logged += std::string(text) + "\n"; });
  EXPECT_TRUE(AF_SPRITE_DATA(Key("bad")).isEmpty);
  // The listener holds a reference to the local string, so it is taken off before the test can
  // end.
  SetLogListener(nullptr);
  EXPECT_NE(logged.find(Key("bad") + " is invalid"), std::string::npos) << logged;

  GameObject object("Anim");
  auto* player = object.AddComponent<AF_SPRITE_ANI>();
  player->SetSprite(Key("bad.spb"));
  EXPECT_TRUE(player->IsEmpty());
  EXPECT_TRUE(AF_STM::I().Dic_Sprite.empty()) << "nothing invalid is cached";
}

TEST_F(SpriteFiles, PlayersShareOneRecordUntilTheCacheIsCleared) {
  Write("good.spb", HandWrittenFile());
  GameObject a("A"), b("B"), c("C");
  auto* first = a.AddComponent<AF_SPRITE_ANI>();
  auto* second = b.AddComponent<AF_SPRITE_ANI>();
  first->SetSprite(Key("good.spb"));
  // Without the extension this time: both spellings have to lead to one cache entry.
  second->SetSprite(Key("good"));
  ASSERT_FALSE(first->IsEmpty());
  EXPECT_EQ(AF_STM::I().Dic_Sprite.size(), 1u);
  // A counted copy, not a reference. It keeps the old record alive past the clear below, so the
  // new record cannot land at the same address and pass for the old one.
  const SpriteDataPtr shared = AF_STM::I().Dic_Sprite.at(Key("good"));
  EXPECT_EQ(shared.use_count(), 4) << "the cache, both players and this test";

  AF_STM::I().Resource_Clear();
  auto* third = c.AddComponent<AF_SPRITE_ANI>();
  third->SetSprite(Key("good.spb"));
  EXPECT_NE(AF_STM::I().Dic_Sprite.at(Key("good")), shared) << "read anew after a clear";
  EXPECT_EQ(first->GetAnimationName(), "intro") << "old holders keep drawing their record";
}

}  // namespace
}  // namespace sixfold
