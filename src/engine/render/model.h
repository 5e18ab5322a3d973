// A model gives all the shapes, particles and trails at and below its node one material, so that a whole unit is
// tinted, flashed or dissolved with one assignment. Materials are plain values: every model has its own.
#pragma once

#include <string_view>

#include "core/math/color.h"
#include "core/records/enum_table.h"
#include "engine/scene/component.h"

namespace velmor {

VELMOR_ENUM(MaterialShader, int, Toon, Blink, Dissolve);

struct Material {
  MaterialShader Shader = MaterialShader::Toon;
  // Multiplies every colour. Its alpha spares the outline, which is how a hidden unit becomes a ghost.
  velmor::Color Color;
  // Multiplies the parts marked `side`.
  velmor::Color SideColor;
  velmor::Color OutlineColor = velmor::Color::FromRgb(0x12102b);
  float Outline = 3;
  // Above 1 it flashes towards white.
  float Brightness = 1;
  // Fades everything, the outline included.
  float Alpha = 1;
  // With the dissolve shader: how much has burnt away, and how fresh the rest still looks.
  float SliceAmount = 0;
  float Progress = 1;

  // By property name, such as "_Brightness" or "_OutlineColor". An unknown name throws.
  float& FloatProperty(std::string_view name);
  velmor::Color& ColorProperty(std::string_view name);

  VELMOR_ACCESSOR(Material, Shader, Color, SideColor, OutlineColor, Outline, Brightness, Alpha, SliceAmount, Progress)
};

class Model : public Component {
 public:
  velmor::Material Material;

  VELMOR_COMPONENT(Model, Component, Material)
};

}  // namespace velmor
