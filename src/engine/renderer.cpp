#include "engine/renderer.h"

#include <SDL.h>

#include "base/log.h"

namespace sixfold {
namespace {
SDL_BlendMode Premultiplied() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}
uint8_t Byte(float v) { return uint8_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
}  // namespace

Texture::~Texture() {
  if (m_handle) SDL_DestroyTexture(m_handle);
}

Renderer::Renderer(SDL_Renderer* renderer) : m_renderer(renderer) {
  s_current = this;
  const uint32_t white = 0xFFFFFFFFu;
  m_white = MakeTexture(&white, 1, 1);
}

Renderer::~Renderer() {
  m_white.reset();
  if (s_current == this) s_current = nullptr;
}

TexturePtr Renderer::MakeTexture(const uint32_t* pixels, int width, int height) {
  SDL_Texture* t =
      SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!t) {
    LogError("could not make a texture of {}x{}: {}", width, height, SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(t, nullptr, pixels, width * 4);
  SDL_SetTextureBlendMode(t, Premultiplied());
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return std::make_shared<Texture>(t, width, height);
}

void Renderer::Clear(Color c) {
  drawCalls = 0;
  pixelsCovered = 0;
  SDL_RenderSetClipRect(m_renderer, nullptr);
  SDL_SetRenderDrawColor(m_renderer, Byte(c.r), Byte(c.g), Byte(c.b), 255);
  SDL_RenderClear(m_renderer);
}

void Renderer::SetClip(const std::optional<Rect>& r) {
  if (!r) {
    SDL_RenderSetClipRect(m_renderer, nullptr);
    return;
  }
  const SDL_Rect rect{int(std::floor(r->x)), int(std::floor(r->y)), int(std::ceil(r->w)),
                      int(std::ceil(r->h))};
  SDL_RenderSetClipRect(m_renderer, &rect);
}

void Renderer::Triangles(const Texture* texture, const Vertex* v, int count, const int* indices,
                         int indexCount) {
  if (count <= 0) return;
  thread_local std::vector<SDL_Vertex> out;
  out.resize(size_t(count));
  for (int i = 0; i < count; ++i) {
    const Color& c = v[i].color;
    out[size_t(i)] = {{v[i].position.x, v[i].position.y},
                      {Byte(c.r * c.a), Byte(c.g * c.a), Byte(c.b * c.a), Byte(c.a)},
                      {v[i].uv.x, v[i].uv.y}};
  }
  const Texture* t = texture ? texture : m_white.get();
  ++drawCalls;
  for (int i = 0; i + 2 < indexCount; i += 3) {
    const Vec2 a = v[indices[i]].position, b = v[indices[i + 1]].position, c = v[indices[i + 2]].position;
    pixelsCovered += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
  }
  if (measureOnly) return;
  SDL_RenderGeometry(m_renderer, t->handle(), out.data(), count, indices, indexCount);
}

void Renderer::Quad(const Texture* texture, const Vec2 corners[4], Color color, Rect uv) {
  // corners: bottom left, top left, top right, bottom right (window pixels)
  const Vertex v[4] = {{corners[0], color, {uv.x, uv.y + uv.h}},
                       {corners[1], color, {uv.x, uv.y}},
                       {corners[2], color, {uv.x + uv.w, uv.y}},
                       {corners[3], color, {uv.x + uv.w, uv.y + uv.h}}};
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  Triangles(texture, v, 4, kIndices, 6);
}

void Renderer::Present() { SDL_RenderPresent(m_renderer); }

bool Renderer::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
  if (SDL_GetRendererOutputSize(m_renderer, &width, &height) != 0) return false;
  rgba.resize(size_t(width) * size_t(height) * 4);
  SDL_RenderSetClipRect(m_renderer, nullptr);
  return SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), width * 4) == 0;
}

}  // namespace sixfold
