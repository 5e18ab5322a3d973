/*
 * Guards the replaying and merging of change sets, and moves a walk over a container's members
 * past the unchanged ones.
 */
#include "tracking/tracker.h"

#include <typeinfo>

#include "core/text/strings.h"

namespace velmor {

void ITracker::RequireDetached(const ITracker* attached) const {
  if (attached == this) throw std::logic_error("A change set cannot be replayed onto the object it is attached to.");
}

std::string ITracker::InBraces(const std::vector<std::string>& items) { return "{ " + Join(items, ", ") + " }"; }

// Runs on construction and after each step; the end is tested first, since no field may be read
// there.
void ChildTrackables::Iterator::Skip() {
  const Field* end = _children->_members.data() + _children->_members.size();
  while (_field != end && _children->_changedOnly && !TrackableRef{_field->In(_children->_container)}.Changed()) {
    ++_field;
  }
}

void ITracker::RequireSameKind(const ITracker& tracker) const {
  // Demands the identical run-time class, which makes the cast in SameKind valid.
  if (typeid(tracker) != typeid(*this)) throw std::invalid_argument("Invalid cast to another kind of change set.");
}

}  // namespace velmor
