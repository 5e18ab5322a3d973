/*
 * Passes a layout number and an untyped parameter to each section in list order, keeping the
 * latest of both. `Init` announces them unconditionally, while `ChangeLayout` does nothing, and
 * plays no sound, for the number already in force.
 */
#include "ui/navigation/layout_controller.h"

#include "engine/audio/audio_player.h"
#include "resources/constants.h"

namespace velmor {

void LayoutController::OnBuilt() {
  for (const auto& section : LayoutSections) section->Controller = this;
}

void LayoutController::Init(int layoutIndex, std::any param) {
  CurrentLayoutIndex = layoutIndex;
  CurrentParam = std::move(param);
  for (const auto& section : LayoutSections) section->OnLayoutInitialize(layoutIndex, CurrentParam);
  // A separate pass, so that here a section can count on its siblings having received the layout
  // too.
  for (const auto& section : LayoutSections) section->OnLayoutInitialized();
}

void LayoutController::ChangeLayout(int layoutIndex) {
  if (std::exchange(CurrentLayoutIndex, layoutIndex) == layoutIndex) return;
  for (const auto& section : LayoutSections) section->OnLayoutChanged(layoutIndex);
  G::Audio().Play(Constant::Sound::LayoutChange);
}

void LayoutController::SetTabParameter(std::any param) {
  CurrentParam = std::move(param);
  for (const auto& section : LayoutSections) section->OnParameterChanged(CurrentParam);
}

}  // namespace velmor
