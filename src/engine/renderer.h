// Drawing: textures and textured triangles in window pixels through SDL's OpenGL renderer, with a clip
// rectangle and premultiplied alpha. The only home of SDL's drawing calls.
//
// Without a graphics card, changing texture between two draws costs the driver more than the draws
// themselves, so small textures share pages: each lies on a page with a one-pixel border that repeats its
// edge (as a texture of its own is clamped at its edge). A frame's draws are gathered into batches of one
// texture and one clip each and handed to the driver when the frame is presented: a draw joins an earlier
// batch of its texture when nothing drawn since covers its pixels, so the picture is the same as if each had
// been drawn in turn. New textures are written to their pages while the draws are still gathered, so the
// driver never waits for its drawing to finish before a page changes; the place of a texture let go is
// reused only once the frame is presented, as the gathered draws may still show it. A texture may also be
// painted on a worker thread while the frame goes on (the art a new screen rasterises, side by side): its
// place is taken at once and its pixels are written before the draws gathered with it are handed over.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/shelf_packer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace sixfold {

struct TexturePage;

class Texture {
 public:
  // A texture of its own.
  Texture(SDL_Texture* handle, int width, int height, bool opaque = false)
      : m_handle(handle), m_width(width), m_height(height), m_opaque(opaque) {}
  // A place on a shared page.
  Texture(std::shared_ptr<TexturePage> page, ShelfPacker::Place place, int width, int height, bool opaque);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  SDL_Texture* handle() const { return m_handle; }
  int width() const { return m_width; }
  int height() const { return m_height; }
  // Where this texture's 0..1 lies in its handle's 0..1.
  const Rect& area() const { return m_area; }
  // Every pixel is wholly opaque (known once its pixels are written).
  bool opaque() const { return m_opaque; }

 private:
  friend class Renderer;
  SDL_Texture* m_handle;
  int m_width, m_height;
  bool m_opaque;
  Rect m_area{0, 0, 1, 1};
  std::shared_ptr<TexturePage> m_page;
  ShelfPacker::Place m_place;
};
using TexturePtr = std::shared_ptr<Texture>;

struct Vertex {
  Vec2 position;  // window pixels
  Color color;    // straight alpha; premultiplied when drawn
  Vec2 uv;
};

class Renderer {
 public:
  explicit Renderer(SDL_Renderer* renderer);
  ~Renderer();
  static Renderer* Current() { return s_current; }

  // Pixels are premultiplied ARGB, 32 bits each, row after row (Cairo's layout).
  TexturePtr MakeTexture(const uint32_t* pixels, int width, int height);
  // Paints a texture's pixels, laid out as MakeTexture's but with rows `stride` pixels apart and all
  // transparent to begin with, on a worker thread; it touches nothing of the game's. Answers what went wrong,
  // logged when the pixels are written, or nothing.
  using Painting = std::function<std::string(uint32_t* pixels, int stride)>;
  // A texture whose pixels `paint` makes on a worker thread while the frame goes on. They are written before
  // the draws gathered with it are handed to the driver (at the latest when the frame is presented).
  TexturePtr MakeTextureLater(int width, int height, Painting paint);
  // A texture of this size shares a page with others (it costs no texture of its own).
  static bool FitsOnPage(int width, int height);
  // A white pixel, for untextured triangles; made at its first use, after the launch colour is shown.
  const TexturePtr& White();
  // Makes the first page and has the driver prepare its drawing of textured triangles (the software driver
  // compiles its shaders at their first use), which the first frame would otherwise pay for: done while the
  // launch colour shows. It changes no pixel.
  void WarmUp();

  void Clear(Color color);
  void SetClip(const std::optional<Rect>& windowRect);
  // Whether anything drawn within these corners (window pixels) can show: inside the window and the clip.
  // What cannot is neither drawn nor worth rasterising.
  bool Shows(const Vec2* corners, int count) const;
  void Triangles(const Texture* texture, const Vertex* vertices, int count, const int* indices,
                 int indexCount);
  void Quad(const Texture* texture, const Vec2 corners[4], Color color, Rect uv = {0, 0, 1, 1});
  // Hands the gathered draws to the driver now; Present does so too.
  void Flush();
  void Present();
  // The last drawn picture, as RGBA rows from the top.
  bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height);
  // This frame's draws, and the calls that carried them to the driver.
  int drawCalls = 0;
  int driverCalls = 0;
  // The triangles of this frame's draws (those not wholly outside the window or the clip).
  int triangles = 0;
  // Whether the driver cleared this frame: not when its first draw is opaque over the whole window.
  bool cleared = false;
  // The pixels covered by this frame's triangles, counted once per triangle: over the window's area, the
  // overdraw.
  double pixelsCovered = 0;
  // Paints as a frame would, building every vertex and batch, but hands nothing to the driver: for measuring
  // our own share of a frame.
  void Rehearse(const std::function<void(Renderer&)>& paint);
  int pageCount() const { return int(m_pages.size()); }
  // The bytes of every texture alive, pages and textures of their own.
  static int64_t TextureBytes();

 private:
  struct Batch {
    SDL_Texture* texture = nullptr;
    std::optional<Rect> clip;
    std::vector<Rect> bounds;  // of each draw in the batch, within its clip
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };
  // A place for a texture of width x height on a page (with its border), or none when every page is full
  // and no new one can be made.
  std::optional<std::pair<std::shared_ptr<TexturePage>, ShelfPacker::Place>> PlaceOnPage(int width,
                                                                                         int height);
  TexturePtr OnPage(const uint32_t* pixels, int width, int height);
  // Waits for the textures being painted and writes their pixels.
  void WritePainted();
  struct Painted;
  Batch& BatchFor(SDL_Texture* texture, const Rect& bounds);
  bool CoversWindow(const Texture& texture, const Vertex* vertices, int count, const Rect& bounds,
                    double area) const;
  void Recycle();
  // Hands over what is left of the last frame and starts counting a new one.
  void StartFrame();

  static inline Renderer* s_current = nullptr;
  bool m_rehearsing = false;
  SDL_Renderer* m_renderer;
  std::vector<std::shared_ptr<TexturePage>> m_pages;
  TexturePtr m_white;
  std::vector<std::unique_ptr<Painted>> m_painted;
  // The draws not yet handed to the driver; the first `m_batchCount` are in use, the rest kept for their
  // memory.
  std::vector<Batch> m_batches;
  size_t m_batchCount = 0;
  std::optional<Rect> m_clip;
  // The colour the frame starts from, until the clearing is handed over (or found needless).
  std::optional<Color> m_clear;
  int m_width = 0, m_height = 0;
};

}  // namespace sixfold
