// Holds the part of a map that never changes. When it is first drawn, the solid shapes below it are merged into a few
// meshes and switched off, after which a forest costs no more of our time than one tree.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/roster.h"

namespace velmor {

class DrawList;
class SolidBuffer;

class Scenery : public Listed<Scenery> {
 public:
  Scenery();
  ~Scenery() override;

  // May switch shapes off, so it comes before the drawables are walked.
  void AddTo(DrawList& list);

 private:
  // The shapes of one square of the map, so that those out of sight can be skipped.
  struct Patch {
    Vec3 Centre;
    float Radius = 0;
    std::unique_ptr<SolidBuffer> Buffer;
  };

  void Merge(const DrawList& list);

  bool _merged = false;
  std::vector<Patch> _patches;
};

}  // namespace velmor
