#pragma once

namespace velmor {

class ComponentRegistry;

// The mailbox, the achievements, the news and the important notice.
void RegisterProgressComponents(ComponentRegistry& registry);

}  // namespace velmor
