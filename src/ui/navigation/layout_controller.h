// For one screen that rearranges itself: the controller tells each of its sections which numbered layout is in force.
#pragma once

#include <any>
#include <vector>

#include "engine/scene/component.h"

namespace velmor {

class LayoutController;

class LayoutSection : public Component {
 public:
  Ref<LayoutController> Controller;

  virtual void OnLayoutInitialize(int /*layoutIndex*/, const std::any& /*param*/) {}
  // When every section has been initialised.
  virtual void OnLayoutInitialized() {}
  virtual void OnLayoutChanged(int /*layoutIndex*/) {}
  virtual void OnParameterChanged(const std::any& /*param*/) {}
};

class LayoutController : public Component {
 public:
  VELMOR_COMPONENT(LayoutController, Component, LayoutSections)

  std::vector<Ref<LayoutSection>> LayoutSections;
  int CurrentLayoutIndex = 0;
  std::any CurrentParam;

  void Init(int layoutIndex, std::any param = {});
  void ChangeLayout(int layoutIndex);
  void SetTabParameter(std::any param);

 private:
  void OnBuilt() override;
};

}  // namespace velmor
