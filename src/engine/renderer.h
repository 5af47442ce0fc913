// Drawing: textures and textured triangles in window pixels through SDL's OpenGL renderer, with a clip
// rectangle and premultiplied alpha. The only home of SDL's drawing calls.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace sixfold {

class Texture {
 public:
  Texture(SDL_Texture* handle, int width, int height) : m_handle(handle), m_width(width), m_height(height) {}
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  SDL_Texture* handle() const { return m_handle; }
  int width() const { return m_width; }
  int height() const { return m_height; }

 private:
  SDL_Texture* m_handle;
  int m_width, m_height;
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
  const TexturePtr& White() const { return m_white; }

  void Clear(Color color);
  void SetClip(const std::optional<Rect>& windowRect);
  void Triangles(const Texture* texture, const Vertex* vertices, int count, const int* indices,
                 int indexCount);
  void Quad(const Texture* texture, const Vec2 corners[4], Color color, Rect uv = {0, 0, 1, 1});
  void Present();
  // The last drawn picture, as RGBA rows from the top.
  bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height);
  int drawCalls = 0;
  // The pixels covered by this frame's triangles, counted once per triangle: over the window's area, the
  // overdraw.
  double pixelsCovered = 0;
  // Builds every vertex but hands nothing to the driver: for measuring our own share of a frame.
  bool measureOnly = false;

 private:
  static inline Renderer* s_current = nullptr;
  SDL_Renderer* m_renderer;
  TexturePtr m_white;
};

}  // namespace sixfold
