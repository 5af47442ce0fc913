// Weak handles: every engine object has a unique identity, and a handle to a destroyed one reads as null.
#pragma once

#include <cstdint>
#include <type_traits>

namespace sixfold {

// Base of everything a handle may point at. Identities are never reused within a run.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  uint64_t Identity() const { return m_identity; }
  static bool IsAlive(uint64_t identity);

 private:
  uint64_t m_identity;
};

template <typename T>
class Weak {
 public:
  Weak() = default;
  Weak(T* target)
      : m_target(target), m_identity(target ? target->Identity() : 0) {}  // NOLINT: handles convert
  T* Get() const { return m_identity && Object::IsAlive(m_identity) ? m_target : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Weak& other) const { return m_identity == other.m_identity; }
  uint64_t Identity() const { return m_identity; }
  void Reset() { m_target = nullptr, m_identity = 0; }

 private:
  T* m_target = nullptr;
  uint64_t m_identity = 0;
};

}  // namespace sixfold
