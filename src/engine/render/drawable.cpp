/*
 * Works out the colours of painted drawables and closes their pieces in the effects list. A colour
 * is first shaded with the nearest model's material, then premultiplied if it goes into a
 * translucent vertex. EndPiece adds what the piece is sorted by.
 */
#include "engine/render/drawable.h"

#include <algorithm>
#include <cmath>

#include "core/time/frame_time.h"
#include "engine/render/drawing/draw_list.h"

namespace velmor {
namespace {

float BrightnessOf(const Material& material) {
  constexpr float kBlinksPerSecond = 2.5f;
  constexpr float kBlinkStrength = 0.7f;
  constexpr float kCharred = 0.45f;
  switch (material.Shader) {
    case MaterialShader::Blink:
      // There and back takes PingPong a length of 2, so the doubled rate gives 2.5 full blinks a
      // second.
      return material.Brightness + kBlinkStrength * PingPong(G::Time().RealTime() * kBlinksPerSecond * 2, 1);
    case MaterialShader::Dissolve:
      // Darkens to 0.45 of the brightness as the progress falls from 1 to 0.
      return material.Brightness * Lerp(kCharred, 1, material.Progress);
    default:
      return material.Brightness;
  }
}

// Multiplying alone would leave dark colours dark, and a hit has to show on any unit.
float Brighten(float channel, float brightness) {
  // Above 1 the excess leads towards white: a channel of 0.2 at brightness 1.5 becomes 0.6.
  return brightness <= 1 ? channel * brightness : Lerp(channel, 1, brightness - 1);
}

}  // namespace

// Looked up here and not every frame, so an effect hung on a unit's bone later keeps its own colours.
void Painted::OnEnable() {
  Drawable::OnEnable();
  _model = GetNode().GetComponentInParent<Model>();
}

const Material& Painted::GetMaterial() const {
  static constexpr Material kPlain;
  return _model ? _model->Material : kPlain;
}

Color Painted::Shade(velmor::Color color, const DrawList& list) const {
  const Material& material = GetMaterial();
  color = color * material.Color;
  if (Side) color = color * material.SideColor;
  const float brightness = BrightnessOf(material);
  return {Brighten(color.R, brightness), Brighten(color.G, brightness), Brighten(color.B, brightness),
          Clamp01(color.A * Alpha * material.Alpha * list.GetStaging().Alpha)};
}

Color32 Painted::Premultiply(velmor::Color color) const {
  return ToColor32(
      {color.R * color.A, color.G * color.A, color.B * color.A, Blend == BlendMode::Additive ? 0 : color.A});
}

void Painted::EndPiece(DrawList& list, Vec3 centre, bool plain) const {
  constexpr int kDecalOrder = -1'000'000;
  const bool decal = Blend == BlendMode::Decal;
  // The large offset puts decals below ordinary orders while their own orders still count among
  // them. Their distance is set to 0, so it does not affect the sorting.
  list.Effects.EndPiece({.Order = decal ? kDecalOrder + Order : Order,
                         .Distance = decal ? 0 : list.DistanceTo(centre),
                         .NodeId = GetNode().InstanceId(),
                         .Texture = Texture,
                         .Plain = plain});
}

}  // namespace velmor
