// Makes the canvas's components known to templates. The engine calls this once.
#pragma once

namespace velmor {

class ComponentRegistry;

void RegisterCanvasComponents(ComponentRegistry& registry);

}  // namespace velmor
