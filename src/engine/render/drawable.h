// The base of whatever is drawn in 3D. A drawable is seen by the cameras of its node's layer, unless it is under a
// Stage, which draws it inside the page instead.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/math/color.h"
#include "core/records/enum_table.h"
#include "engine/render/model.h"
#include "engine/render/roster.h"

namespace velmor {

class DrawList;

class Drawable : public Listed<Drawable> {
 public:
  virtual void AddTo(DrawList& list) = 0;

 private:
  friend class FrameRenderer;

  // The last frame in which it was found under a stage.
  std::uint64_t _stagedFrame = 0;
};

// Toon and Unlit are solid. Decal is blended like Alpha, but pressed onto the ground and drawn under other effects.
VELMOR_ENUM(BlendMode, int, Toon, Unlit, Alpha, Additive, Decal);

// A drawable with a colour of its own, which the material of the nearest Model then works on.
class Painted : public Drawable {
 public:
  BlendMode Blend = BlendMode::Toon;
  velmor::Color Color;
  // The colour at the far end: a shape's top or rim, a particle's last moment, a trail's tail.
  std::optional<velmor::Color> Color2;
  float Alpha = 1;
  // Takes on the colour of the model's side.
  bool Side = false;
  // Among translucent things, higher is drawn later whatever the distance.
  int Order = 0;
  // An image file, for the translucent modes.
  std::string Texture;

  VELMOR_COMPONENT(Painted, Drawable, Blend, Color, Color2, Alpha, Side, Order, Texture)

 protected:
  void OnEnable() override;

  const Material& GetMaterial() const;
  // A colour as the material and the list leave it.
  velmor::Color Shade(velmor::Color color, const DrawList& list) const;
  // A shaded colour as a translucent vertex holds it.
  Color32 Premultiply(velmor::Color color) const;
  // Closes what was appended to the list's effects.
  void EndPiece(DrawList& list, Vec3 centre, bool plain = false) const;

 private:
  Ref<Model> _model;
};

}  // namespace velmor
