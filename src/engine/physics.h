// Ray casts against sphere and box colliders, and simple rigid bodies that move without colliding.
// Casts see every move made earlier in the same frame, skip inactive objects and a collider that holds the
// ray's origin.
#pragma once

#include <limits>
#include <vector>

#include "engine/game_object.h"

namespace sixfold {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
};

class Collider : public Component {
 public:
  ~Collider() override;
  void Awake() override;
  // The distance along the ray to the first crossing of the surface, when there is one.
  virtual bool Cast(const Ray& ray, float& distance) const = 0;
  virtual bool Holds(Vec3 world) const = 0;
  // A hit that does not start inside the collider: Holds and Cast in one step.
  virtual bool HitFromOutside(const Ray& ray, float& distance) const {
    return !Holds(ray.origin) && Cast(ray, distance);
  }
  int layerMask = 1;  // the layers the collider is on, as bits
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 center = {0, 0, 0}) : radius(radius), center(center) {}
  bool Cast(const Ray& ray, float& distance) const override;
  bool Holds(Vec3 world) const override;
  bool HitFromOutside(const Ray& ray, float& distance) const override;
  float radius;  // local units
  Vec3 center;

 private:
  void World(Vec3& c, float& r) const;
  // The world centre and radius, kept until something moves or the radius changes.
  mutable Vec3 m_world_centre{0, 0, 0};
  mutable float m_world_radius = 0, m_radius_used = -1;
  mutable uint64_t m_world_stamp = 0;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = {1, 1, 1}, Vec3 center = {0, 0, 0}) : size(size), center(center) {}
  bool Cast(const Ray& ray, float& distance) const override;
  bool Holds(Vec3 world) const override;
  Vec3 size;  // local units
  Vec3 center;
};

struct RaycastHit {
  Collider* collider = nullptr;
  GameObject* object = nullptr;
  float distance = 0;
  Vec3 point{0, 0, 0};
};

struct Physics {
  // Every hit along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray,
                                            float maxDistance = std::numeric_limits<float>::max(),
                                            int layerMask = ~0);
};

// Moves its object by a velocity and gravity each frame; it collides with nothing.
class Rigidbody : public Component {
 public:
  void Update() override;
  Vec3 velocity{0, 0, 0};  // local units per second
  Vec3 gravity{0, 0, 0};
  float angularVelocity = 0;  // degrees per second
};

}  // namespace sixfold
