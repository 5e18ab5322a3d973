/*
 * Finds a material's field from its property name, through tables that pair names with member
 * pointers, one table per value type.
 */
#include "engine/render/model.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace velmor {
namespace {

template <class T>
using Property = std::pair<std::string_view, T Material::*>;

constexpr Property<float> kFloats[] = {{"_Outline", &Material::Outline},
                                       {"_Brightness", &Material::Brightness},
                                       {"_Alpha", &Material::Alpha},
                                       {"_SliceAmount", &Material::SliceAmount},
                                       {"_Progress", &Material::Progress}};

constexpr Property<Color> kColors[] = {
    {"_Color", &Material::Color}, {"_SideColor", &Material::SideColor}, {"_OutlineColor", &Material::OutlineColor}};

// Names must match exactly, and only within the given table: asking for "_Color" as a float
// throws.
auto MemberNamed(const auto& properties, std::string_view name) {
  for (const auto& [known, member] : properties) {
    if (known == name) return member;
  }
  throw std::invalid_argument("No material property " + std::string(name));
}

}  // namespace

// The reference points into this material, so assigning to it changes the field, and it must not
// outlive the material.
float& Material::FloatProperty(std::string_view name) { return this->*MemberNamed(kFloats, name); }

Color& Material::ColorProperty(std::string_view name) { return this->*MemberNamed(kColors, name); }

}  // namespace velmor
