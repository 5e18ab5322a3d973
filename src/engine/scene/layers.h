// Every node lies on one of 32 layers. Cameras draw, and rays hit, only the layers of their mask.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace velmor::Layers {

inline constexpr int kCount = 32;

inline constexpr int kDefault = 0;
inline constexpr int kUi = 1;
inline constexpr int kGround = 2;
inline constexpr int kBillboard = 3;
inline constexpr int kIgnoreMapScrollUi = 4;

// "Default", "UI", "Ground", "Billboard" or "IgnoreMapScrollUi".
std::optional<int> Find(std::string_view name);

constexpr uint32_t Mask(int layer) { return 1u << layer; }
// Empty for an unknown name.
uint32_t Mask(std::string_view name);

}  // namespace velmor::Layers
