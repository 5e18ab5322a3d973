#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

namespace velmor {

// The base of every object that can be referred to weakly. It holds one slot of a shared table; the slot's generation
// moves on when the object is destroyed or expires its references, which is how a `Ref` knows without ever touching
// freed memory. A copy is a new object that nobody refers to yet.
class Referable {
 public:
  Referable() = default;
  Referable(const Referable&) {}
  // Keeps its own slot, so assigning to itself is as harmless as any other assignment.
  Referable& operator=(const Referable&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)

  // Makes every existing reference test false while the object lives on, as when it goes back into a pool. This also
  // ends its member tasks and drops its listeners. References taken afterwards are valid.
  void ExpireRefs() const;

 protected:
  ~Referable() { ExpireRefs(); }

 private:
  friend class Lifetime;

  struct Slot {
    uint64_t Generation = 0;
    Slot* NextFree = nullptr;
  };
  struct SlotTable;

  Slot* AcquireSlot() const;

  mutable Slot* _slot = nullptr;
};

// Answers only whether an object is still there. Mechanisms that end with their owner (tasks, listeners, tweens)
// keep one of these; code that wants the object itself keeps a `Ref`.
class Lifetime {
 public:
  // Tied to nothing: neither alive nor expired.
  Lifetime() = default;
  Lifetime(const Referable* object)
      : _slot(object ? object->AcquireSlot() : nullptr), _generation(_slot ? _slot->Generation : 0) {}

  bool IsAlive() const { return _slot && _slot->Generation == _generation; }
  // True once an object that this was tied to has gone.
  bool IsExpired() const { return _slot && _slot->Generation != _generation; }

  bool operator==(const Lifetime&) const = default;

 private:
  const Referable::Slot* _slot = nullptr;
  uint64_t _generation = 0;
};

class DeadReference : public std::logic_error {
 public:
  DeadReference() : std::logic_error("The referenced object is absent or has been destroyed.") {}
};

// A weak handle, for whatever is kept across a frame. It tests false once its object is destroyed or back in its pool,
// and throws `DeadReference` rather than dangle. `T` may be incomplete wherever no `Ref` is made from a pointer.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : _object(object), _lifetime(object) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  // Null when there is no object, or no longer one.
  T* Get() const { return _lifetime.IsAlive() ? _object : nullptr; }
  explicit operator bool() const { return _lifetime.IsAlive(); }

  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!_lifetime.IsAlive()) throw DeadReference();
    return _object;
  }

  // Null when the object is gone or is not a `U`.
  template <class U>
  U* As() const {
    return dynamic_cast<U*>(Get());
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* object) const { return Get() == object; }

 private:
  T* _object = nullptr;
  Lifetime _lifetime;
};

}  // namespace velmor
