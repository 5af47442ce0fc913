/*
 * Passes the widget's tint to the sprite player, then turns the player's finished mesh from local
 * to screen space and hands it to the renderer as triangles.
 */
#include "ui/anim/af_widget.h"

#include "engine/screen.h"
#include "ui/anim/af_sprite_ani.h"
#include "widgets/effects.h"

namespace sixfold {

AF_SPRITE_ANI* AF_WIDGET::player() {
  // Searched again on each call until one is found, then kept.
  if (!m_ani) m_ani = gameObject()->GetComponent<AF_SPRITE_ANI>();
  return m_ani;
}

void AF_WIDGET::Draw(Renderer& renderer) {
  AF_SPRITE_ANI* ani = player();
  if (!ani) return;
  ani->m_Color_Widget = color.WithAlpha(FinalAlpha());
  const MeshWidget* mesh = gameObject()->GetComponent<MeshWidget>();
  if (!mesh || mesh->vertices.empty() || mesh->indices.empty()) return;
  // The tint is already in the vertex colours: the mesh is drawn as built.
  const Mat4 m = gameObject()->WorldMatrix();
  // Kept between calls so its memory is reused; each draw overwrites every vertex.
  thread_local std::vector<Vertex> out;
  out.resize(mesh->vertices.size());
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = mesh->vertices[i];
    out[i].position = Screen::WorldToScreen(Vec3(m * glm::vec4(mesh->vertices[i].position, 0, 1)));
  }
  renderer.Triangles(mesh->texture.get(), out.data(), int(out.size()), mesh->indices.data(),
                     int(mesh->indices.size()));
}

}  // namespace sixfold
