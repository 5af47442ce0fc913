// Moving pictures that are not single sprites: bursts of particles, and textured meshes (the sprite
// animations' frames, captures of the screen).
#pragma once

#include <string>
#include <vector>

#include "widgets/widget.h"

namespace sixfold {

class Particles : public Widget {
 public:
  std::string atlas = "blocks", sprite = "hexa_soft";
  float particleSize = 18;
  float lifetime = 0.8f;
  Vec2 gravity{0, -900};
  // Throws count particles from the widget's middle in random directions.
  void Burst(int count, float speed, const std::vector<Color>& colours);
  void Update() override;
  void Draw(Renderer& renderer) override;
  bool Alive() const { return !m_particles.empty(); }

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, spin, angle;
    Color colour;
  };
  std::vector<Particle> m_particles;
};

// Triangles in the object's local layout units, drawn with one texture.
class MeshWidget : public Widget {
 public:
  TexturePtr texture;
  std::vector<Vertex> vertices;  // positions in local layout units
  std::vector<int> indices;
  void Draw(Renderer& renderer) override;
};

// The last drawn frame as a texture (for screens that show a picture of the game).
TexturePtr CaptureScreen(Renderer& renderer);

}  // namespace sixfold
