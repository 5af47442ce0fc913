/*
 * Keeps one list of colliders, which join it in Awake and leave it when destroyed, and tests rays
 * against that list. RaycastAll filters by layer and activity, asks each remaining collider for a
 * hit from outside, and sorts the results by distance. Spheres are tested in world space from a
 * cached centre and radius, boxes in their object's local space. Rigid bodies only integrate their
 * motion and never consult the list.
 */
#include "engine/physics.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/time.h"

namespace sixfold {
namespace {
// Never destroyed: colliders of objects that outlive it at exit still unregister.
std::vector<Collider*>& Colliders() {
  static auto* all = new std::vector<Collider*>();
  return *all;
}
}  // namespace

void Collider::Awake() { Colliders().push_back(this); }
Collider::~Collider() { std::erase(Colliders(), this); }

void SphereCollider::World(Vec3& c, float& r) const {
  // The matrix work is repeated only after the stamp or the radius changes; m_radius_used starts
  // at -1, so a first call with an ordinary radius always computes.
  if (m_world_stamp != GameObject::MovesStamp() || m_radius_used != radius) {
    const Mat4 m = gameObject()->WorldMatrix();
    m_world_centre = Vec3(m * glm::vec4(center, 1));
    const float sx = glm::length(Vec3(m[0])), sy = glm::length(Vec3(m[1])), sz = glm::length(Vec3(m[2]));
    // A sphere stays a sphere under uneven scale by taking the largest axis: radius 0.5 scaled by
    // (1, 2, 1) becomes 1.
    m_world_radius = radius * std::max({sx, sy, sz});
    m_world_stamp = GameObject::MovesStamp();
    m_radius_used = radius;
  }
  c = m_world_centre, r = m_world_radius;
}

bool SphereCollider::Cast(const Ray& ray, float& distance) const {
  Vec3 c;
  float r;
  World(c, r);
  // Measured from the point of closest approach, which keeps small spheres far along the ray precise.
  const float along = glm::dot(c - ray.origin, ray.direction);
  const Vec3 closest = ray.origin + ray.direction * along;
  const float miss2 = glm::dot(c - closest, c - closest);
  if (miss2 > r * r) return false;
  const float t = along - std::sqrt(r * r - miss2);
  // The nearer crossing lies behind the origin, which covers both a sphere behind the ray and an
  // origin inside it.
  if (t < 0) return false;
  distance = t;
  return true;
}

// Fetches the world sphere once for both tests, and rejects spheres behind the origin before any
// square root.
bool SphereCollider::HitFromOutside(const Ray& ray, float& distance) const {
  Vec3 c;
  float r;
  World(c, r);
  const Vec3 oc = ray.origin - c;
  if (glm::dot(oc, oc) < r * r) return false;
  const float along = glm::dot(c - ray.origin, ray.direction);
  if (along < 0) return false;
  const Vec3 closest = ray.origin + ray.direction * along;
  const float miss2 = glm::dot(c - closest, c - closest);
  if (miss2 > r * r) return false;
  distance = along - std::sqrt(r * r - miss2);
  return distance >= 0;
}

bool SphereCollider::Holds(Vec3 world) const {
  Vec3 c;
  float r;
  World(c, r);
  return glm::dot(world - c, world - c) < r * r;
}

bool BoxCollider::Cast(const Ray& ray, float& distance) const {
  const Mat4 inverse = glm::inverse(gameObject()->WorldMatrix());
  const Vec3 o = Vec3(inverse * glm::vec4(ray.origin, 1)) - center;
  const Vec3 d = Vec3(inverse * glm::vec4(ray.direction, 0));
  const Vec3 half = size * 0.5f;
  // Each axis narrows the span t0..t1 in which the ray is inside the box. Starting at 0 drops
  // boxes behind the origin. With a unit box scaled by 2 and a ray from z -5 along +z, o is -2.5
  // and d 0.5, so z gives 4..6 and the distance is 4.
  float t0 = 0, t1 = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these faces would divide by about zero; it either misses outright or
    // leaves the span unchanged.
    if (std::abs(d[axis]) < 1e-9f) {
      if (o[axis] < -half[axis] || o[axis] > half[axis]) return false;
      continue;
    }
    float a = (-half[axis] - o[axis]) / d[axis], b = (half[axis] - o[axis]) / d[axis];
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  // t is measured in local units of d: bring it back to world distance.
  distance = t0 * glm::length(Vec3(gameObject()->WorldMatrix() * glm::vec4(d, 0)));
  return true;
}

bool BoxCollider::Holds(Vec3 world) const {
  const Vec3 p = Vec3(glm::inverse(gameObject()->WorldMatrix()) * glm::vec4(world, 1)) - center;
  const Vec3 half = size * 0.5f;
  return std::abs(p.x) < half.x && std::abs(p.y) < half.y && std::abs(p.z) < half.z;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits;
  for (Collider* c : Colliders()) {
    if (!(c->layerMask & layerMask) || !c->ActiveAndEnabled()) continue;
    float t;
    if (!c->HitFromOutside(ray, t) || t > maxDistance) continue;
    hits.push_back({c, c->gameObject(), t, ray.origin + ray.direction * t});
  }
  std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
  return hits;
}

void Rigidbody::Update() {
  const float dt = Time::deltaTime;
  // Velocity changes before the position uses it: from rest, gravity -10 over 0.1 s gives velocity
  // -1 and a move of -0.1 in the same frame.
  velocity += gravity * dt;
  GameObject* o = gameObject();
  o->SetLocalPosition(o->localPosition() + velocity * dt);
  if (angularVelocity != 0) o->SetLocalRotation(o->localRotation() + angularVelocity * dt);
}

}  // namespace sixfold
