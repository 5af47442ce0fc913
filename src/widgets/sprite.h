// A picture from the game's art (an SVG file by atlas and name), drawn simple, nine-sliced or filled, tinted
// by its colour, rasterised at the size it is shown.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/svg.h"
#include "widgets/widget.h"

namespace sixfold {

class Sprite : public Widget {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class Fill { Horizontal, Vertical, Radial };

  Sprite() = default;
  Sprite(std::string atlas, std::string name) : m_atlas(std::move(atlas)), m_name(std::move(name)) {}

  const std::string& atlas() const { return m_atlas; }
  const std::string& spriteName() const { return m_name; }
  void SetSprite(std::string atlas, std::string name);
  void SetSpriteName(std::string name) { SetSprite(m_atlas, std::move(name)); }
  bool Exists() const;
  // Sets the size to the picture's own size.
  void MakePixelPerfect();
  Vec2 ContentSize() override;

  Type type = Type::Simple;
  float border[4] = {0, 0, 0, 0};  // left, bottom, right, top in layout units (sliced)
  Fill fill = Fill::Horizontal;
  float fillAmount = 1;
  bool invertFill = false;
  bool flipX = false;
  // Art made only of smooth gradients may be rasterised below the size it is shown and stretched: the same
  // look for a fraction of the memory (a whole-screen ground at full size holds about 8 MB).
  float rasterScale = 1;
  // Flat decoration drawn at many sizes at once may be rasterised once at a fixed size in pixels and
  // stretched: one texture for all of them, and so one batch. Zero: at the size it is drawn (times
  // rasterScale).
  Vec2 fixedRaster{0, 0};

  void Draw(Renderer& renderer) override;
  static std::filesystem::path PathOf(const std::string& atlas, const std::string& name);
  // The variant's name (the base name and the suffix) where the art has that picture, else the base name: a
  // variant the art lacks would show nothing.
  static std::string VariantName(const std::string& atlas, const std::string& base,
                                 const std::string& suffix);
  // The Japanese picture ("_jp") while the game speaks Japanese and the art has one, else the base name.
  static std::string LanguageName(const std::string& atlas, const std::string& base);

 private:
  void DrawSliced(Renderer& renderer, const Vec2 corners[4]);
  // The nine-slice composed at the size it has been drawn at for a few frames, or none.
  const Texture* Composed(int width, int height, const NineSlice& slice);
  void DrawFilled(Renderer& renderer, const Vec2 corners[4]);
  const std::filesystem::path& Path();
  // The picture's own size, read once.
  const std::optional<Vec2>& OwnSize();
  // The picture at a pixel size, rasterised again only when the picture changes or the raster policy asks for
  // the new size. A picture of one colour is rasterised at its own size, however large it is drawn.
  const Texture* Raster(int width, int height);
  bool Flat();
  std::string m_atlas, m_name;
  std::filesystem::path m_path;
  bool m_path_known = false;
  std::optional<Vec2> m_own_size;
  bool m_own_size_known = false;
  std::optional<bool> m_flat;
  TexturePtr m_raster;
  int m_raster_w = 0, m_raster_h = 0;
  RasterPolicy m_policy;
  TexturePtr m_composed;
  // The size and slices the nine-slice was last drawn at, and the frames since they changed.
  int m_slice_w = 0, m_slice_h = 0, m_slice_frames = 0;
  NineSlice m_slice;
};

}  // namespace sixfold
