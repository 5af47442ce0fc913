#include "engine/handle.h"

#include <unordered_set>

namespace sixfold {
namespace {
// Main-thread only: other threads reach objects through the main-thread action queue.
// Never destroyed: objects that live until exit still leave it.
std::unordered_set<uint64_t>& Alive() {
  static auto* alive = new std::unordered_set<uint64_t>();
  return *alive;
}
uint64_t g_next_identity = 1;
}  // namespace

Object::Object() : m_identity(g_next_identity++) { Alive().insert(m_identity); }
Object::~Object() { Alive().erase(m_identity); }
bool Object::IsAlive(uint64_t identity) { return Alive().count(identity) != 0; }

}  // namespace sixfold
