// The components of one kind that are enabled right now, so that drawing and ray casts never search the scene. A
// component gets onto its roster by deriving from Listed. The order means nothing.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "core/service.h"
#include "engine/scene/component.h"

namespace velmor {

template <class T>
struct Roster {
  std::vector<T*> Members;
};

template <class T>
class Listed : public Component {
 public:
  static std::span<T* const> AllEnabled() { return Members(); }

 protected:
  void OnEnable() override {
    _place = Members().size();
    Members().push_back(static_cast<T*>(this));
  }

  void OnDisable() override {
    std::vector<T*>& members = Members();
    members[_place] = members.back();
    static_cast<Listed*>(members[_place])->_place = _place;
    members.pop_back();
  }

 private:
  static std::vector<T*>& Members() { return Installed<Roster<T>>::Get().Members; }

  std::size_t _place = 0;
};

}  // namespace velmor
