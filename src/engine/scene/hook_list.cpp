/*
 * Keeps a list of components for one hook and calls it on those still running. Adding sets a bit
 * on the component to prevent duplicates, and the sweep after each pass clears it, so the
 * component can be listed again.
 */
#include "engine/scene/hook_list.h"

#include "engine/scene/component.h"

namespace velmor {

void HookList::Add(Component& component) {
  if (std::exchange(component._listedAs, &component).IsExpired()) component._listed = 0;
  if (!Wants(component) || (component._listed & _flag)) return;
  component._listed |= _flag;
  _components.push_back(&component);
}

void HookList::Run() {
  // The count is fixed and entries are read by index, because a hook may append and move the
  // storage.
  for (size_t i = 0, count = _components.size(); i < count; ++i) {
    Component* component = _components[i].Get();
    if (!component || !Wants(*component)) continue;
    // Cleared before the call so that the start hook runs once. Other hooks are held back while
    // this bit is set.
    if (_flag == Component::kStart) component->_hooks &= ~Component::kStart;
    if (!(component->_hooks & Component::kStart)) component->RunHook(_hook);
  }
  std::erase_if(_components, [this](const Ref<Component>& component) {
    if (component && Wants(*component)) return false;
    if (component) component->_listed &= ~_flag;
    return true;
  });
}

bool HookList::Wants(const Component& component) const { return component._isRunning && (component._hooks & _flag); }

}  // namespace velmor
