/*
 * Keeps a node's pose and rectangle and works out its world matrix on demand. Setters store a
 * value, then call `Moved`, which marks the matrices of the node and its descendants stale, or
 * `Reshaped`, which recomputes the size and passes the change to the children, or both. Position
 * is stored as an offset from an anchor point in the parent, so the parent's size and pivot affect
 * it.
 */
#include "engine/scene/transform.h"

#include <utility>

#include "engine/scene/node.h"

namespace velmor {
namespace {

// A scale of 0 cannot be undone, so that axis gives 0 instead of infinity or NaN.
float DivideOrZero(float value, float scale) { return scale == 0 ? 0 : value / scale; }

}  // namespace

Vec3 Transform::LocalEulerAngles() const { return ToEuler(_rotation); }

// Only the offset is stored: with the anchor point at x = 100, a local x of 130 is kept as 30.
void Transform::SetLocalPositionX(float x) { SetAnchoredPosition3D({x - AnchorPoint().x, _offset.y, _offset.z}); }

void Transform::SetLocalPositionY(float y) { SetAnchoredPosition3D({_offset.x, y - AnchorPoint().y, _offset.z}); }

void Transform::SetLocalPositionZ(float z) { SetAnchoredPosition3D({_offset.x, _offset.y, z}); }

void Transform::SetLocalRotation(Quat rotation) {
  if (std::exchange(_rotation, rotation) != rotation) Moved();
}

void Transform::SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

void Transform::SetLocalScale(Vec3 scale) {
  if (std::exchange(_scale, scale) != scale) Moved();
}

Quat Transform::Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }

Vec3 Transform::EulerAngles() const { return ToEuler(Rotation()); }

Vec3 Transform::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

void Transform::SetPosition(Vec3 position) { SetLocalPosition(_parent ? _parent->WorldToLocal(position) : position); }

void Transform::SetRotation(Quat rotation) {
  // Solves world = parent * local for the local part. The conjugate is the inverse only at unit
  // length, hence the normalising.
  SetLocalRotation(_parent ? glm::normalize(glm::conjugate(_parent->Rotation()) * rotation) : rotation);
}

void Transform::SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

void Transform::SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }

void Transform::Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(_rotation * FromEuler(degrees))); }

Vec3 Transform::WorldToLocal(Vec3 point) const {
  // Undoes the outermost ancestor first, then this node's translation, rotation and scale, the
  // reverse of how the matrices are multiplied.
  const Vec3 inParent = _parent ? _parent->WorldToLocal(point) : point;
  const Vec3 scaled = glm::conjugate(_rotation) * (inParent - LocalPosition());
  return {DivideOrZero(scaled.x, _scale.x), DivideOrZero(scaled.y, _scale.y), DivideOrZero(scaled.z, _scale.z)};
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
  if (min == _anchorMin && max == _anchorMax) return;
  _anchorMin = min;
  _anchorMax = max;
  Moved();
  Reshaped();
}

void Transform::SetPivot(Vec2 pivot) {
  if (std::exchange(_pivot, pivot) == pivot) return;
  Moved();
  // Children are placed relative to this pivot, so they move even when the size stays the same.
  Reshaped(true);
}

void Transform::SetSizeDelta(Vec2 delta) {
  _sizeDelta = delta;
  // No `Moved` for the node itself: its origin lies at the pivot, whose place does not depend on
  // its own size.
  Reshaped();
}

void Transform::SetAnchoredPosition3D(Vec3 position) {
  if (std::exchange(_offset, position) != position) Moved();
}

Rect Transform::LocalRect() const { return {-_pivot.x * _size.x, -_pivot.y * _size.y, _size.x, _size.y}; }

void Transform::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  // Uses the size delta just set, so the order matters. Offsets (10, 40) and (-30, -20) give a
  // delta of (-40, -60) and, with a central pivot, the position (-10, 10).
  SetAnchoredPosition(min + _sizeDelta * _pivot);
}

void Transform::FillParent() {
  SetAnchors(Vec2(0), Vec2(1));
  SetSizeDelta(Vec2(0));
  SetAnchoredPosition3D(Vec3(0));
  SetLocalScale(1);
}

Node& Transform::Self() { return static_cast<Node&>(*this); }

Vec2 Transform::AnchorPoint() const {
  if (!_parent) return Vec2(0);
  // Measured from the parent's pivot. In a 200 by 100 parent with a central pivot, a node anchored
  // at (1, 1) gets (100, 50).
  return (_anchorMin + (_anchorMax - _anchorMin) * _pivot - _parent->_pivot) * _parent->_size;
}

Vec2 Transform::AnchorSpan() const { return _parent ? (_anchorMax - _anchorMin) * _parent->_size : Vec2(0); }

void Transform::RefreshWorldMatrix() const {
  Mat4 local = glm::mat4_cast(_rotation);
  for (int axis = 0; axis < 3; ++axis) local[axis] *= _scale[axis];
  local[3] = Vec4(LocalPosition(), 1);
  // The parent is asked through `WorldMatrix()`, as its `_world` may be stale. A fresh node below
  // a stale parent would be missed by the early return in `Moved`.
  _world = _parent ? _parent->WorldMatrix() * local : local;
  _isWorldStale = false;
  ++_worldVersion;
}

// Everything below a stale node is stale too, so a node that moves again before anyone looks costs nothing.
void Transform::Moved() {
  if (std::exchange(_isWorldStale, true)) return;
  for (const auto& child : Self()._children) child->Moved();
}

void Transform::Reshaped(bool pivotMoved) {
  // A delta of -40 across the full width of a parent 200 wide gives 160.
  const Vec2 size = _sizeDelta + AnchorSpan();
  if (std::exchange(_size, size) == size && !pivotMoved) return;
  for (const auto& child : Self()._children) {
    child->Moved();
    child->Reshaped();
  }
  // Comes last, so the children already have their new sizes when the node is notified.
  Self().NotifyRectChanged();
}

void Transform::CopyPose(const Transform& other) {
  // Copies anchors and offsets, not results: size and local position follow from this node's own
  // parent and may differ from the other's.
  SetAnchors(other._anchorMin, other._anchorMax);
  SetPivot(other._pivot);
  SetSizeDelta(other._sizeDelta);
  SetAnchoredPosition3D(other._offset);
  SetLocalRotation(other._rotation);
  SetLocalScale(other._scale);
}

}  // namespace velmor
