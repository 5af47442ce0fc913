/*
 * Simulates and draws short-lived particles, draws textured meshes, and turns the drawn frame into
 * a texture. A burst adds particles around the widget's own middle; each update then moves and
 * ages them, and drawing places them on the screen through the object's world matrix. Meshes take
 * the same path from local units to the screen, vertex by vertex.
 */
#include "widgets/effects.h"

#include <cmath>

#include "engine/random_source.h"
#include "engine/screen.h"
#include "engine/svg.h"
#include "engine/time.h"
#include "widgets/sprite.h"

namespace sixfold {

void Particles::Burst(int count, float speed, const std::vector<Color>& colours) {
  Random& random = EngineRandom();
  for (int i = 0; i < count; ++i) {
    const float a = random.Range(0.f, 6.2831853f);
    const float s = speed * random.Range(0.5f, 1.f);
    const Color c = colours.empty() ? Color::White() : colours[size_t(random.Range(0, int(colours.size())))];
    m_particles.push_back({{0, 0}, {std::cos(a) * s, std::sin(a) * s}, 0, random.Range(-360.f, 360.f), 0, c});
  }
}

void Particles::Update() {
  const float dt = Time::deltaTime;
  for (auto& p : m_particles) {
    // Velocity changes before position, so gravity already acts in the first step.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.angle += p.spin * dt;
    p.age += dt;
  }
  // Removing expired particles here keeps the fade in Draw above zero.
  std::erase_if(m_particles, [this](const Particle& p) { return p.age >= lifetime; });
}

void Particles::Draw(Renderer& renderer) {
  if (m_particles.empty()) return;
  const Mat4 m = gameObject()->WorldMatrix();
  const float px = Screen::PixelsPerLayoutUnit() * gameObject()->LossyScale().x * Screen::kLayoutPerWorld;
  const TexturePtr t = RasterizeSvg(Sprite::PathOf(atlas, sprite), std::max(2, int(particleSize * px)),
                                    std::max(2, int(particleSize * px)));
  const float alpha = FinalAlpha();
  for (const auto& p : m_particles) {
    // Halfway through its life a particle has half its alpha, and a size of 18 gives a half-side
    // of 9 * 0.8 = 7.2.
    const float fade = 1 - p.age / lifetime;
    const float h = particleSize / 2 * (0.6f + 0.4f * fade);
    const float c = std::cos(glm::radians(p.angle)) * h, s = std::sin(glm::radians(p.angle)) * h;
    const Vec2 local[4] = {{-c + s, -s - c}, {-c - s, -s + c}, {c - s, s + c}, {c + s, s - c}};
    Vec2 q[4];
    for (int i = 0; i < 4; ++i)
      q[i] = Screen::WorldToScreen(Vec3(m * glm::vec4(p.position + local[i], 0, 1)));
    renderer.Quad(t.get(), q, p.colour.WithAlpha(p.colour.a * fade * alpha));
  }
}

void MeshWidget::Draw(Renderer& renderer) {
  if (vertices.empty() || indices.empty()) return;
  const Mat4 m = gameObject()->WorldMatrix();
  // The buffer is kept between draws to save allocations; the mesh's own vertices stay in local
  // units.
  thread_local std::vector<Vertex> out;
  out.resize(vertices.size());
  const Color tint = FinalColor();
  for (size_t i = 0; i < vertices.size(); ++i) {
    out[i] = vertices[i];
    out[i].position = Screen::WorldToScreen(Vec3(m * glm::vec4(vertices[i].position, 0, 1)));
    out[i].color = vertices[i].color * tint;
  }
  renderer.Triangles(texture.get(), out.data(), int(out.size()), indices.data(), int(indices.size()));
}

TexturePtr CaptureScreen(Renderer& renderer) {
  std::vector<uint8_t> rgba;
  int w, h;
  if (!renderer.ReadPixels(rgba, w, h)) return nullptr;
  std::vector<uint32_t> argb(size_t(w) * size_t(h));
  // Packs bytes into opaque ARGB: red 0x10, green 0x20, blue 0x30 become 0xFF102030.
  for (size_t i = 0; i < argb.size(); ++i)
    argb[i] = 0xFF000000u | uint32_t(rgba[i * 4]) << 16 | uint32_t(rgba[i * 4 + 1]) << 8 | rgba[i * 4 + 2];
  return renderer.MakeTexture(argb.data(), w, h);
}

}  // namespace sixfold
