// Where a node is: its position, rotation and scale under its parent, and its rectangle. The world is left-handed with
// y up and +z forward; angles are in degrees. A node that never sets its anchors or size has an empty rectangle, and
// then its children's anchored positions are simply their local positions.
#pragma once

#include <cstdint>

#include "core/math/vector.h"

namespace velmor {

class Node;

class Transform {
 public:
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Vec3 LocalPosition() const { return _offset + Vec3(AnchorPoint(), 0); }
  Quat LocalRotation() const { return _rotation; }
  Vec3 LocalScale() const { return _scale; }
  // Each from 0 to 360; applied about z, then x, then y.
  Vec3 LocalEulerAngles() const;
  void SetLocalPosition(Vec3 position) { SetAnchoredPosition3D(position - Vec3(AnchorPoint(), 0)); }
  void SetLocalPositionX(float x);
  void SetLocalPositionY(float y);
  void SetLocalPositionZ(float z);
  void SetLocalRotation(Quat rotation);
  void SetLocalEulerAngles(Vec3 degrees);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const;
  Vec3 EulerAngles() const;
  Vec3 WorldScale() const;
  Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
  Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
  Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees);
  void SetForward(Vec3 direction);
  void LookAt(Vec3 point) { SetForward(point - Position()); }
  // About the node's own axes.
  void Rotate(Vec3 degrees);

  const Mat4& WorldMatrix() const {
    if (_isWorldStale) RefreshWorldMatrix();
    return _world;
  }
  // Changes whenever the world matrix may have, so that a drawer can keep what it derived from it.
  uint32_t WorldVersion() const { return WorldMatrix(), _worldVersion; }
  Vec3 LocalToWorld(Vec3 point) const { return Vec3(WorldMatrix() * Vec4(point, 1)); }
  // An axis that is scaled to nothing gives 0.
  Vec3 WorldToLocal(Vec3 point) const;

  // The anchors are fractions of the parent's rectangle, the pivot a fraction of this one. The anchored position is
  // the pivot's distance from the anchors, and the size delta is how much larger the rectangle is than they span.
  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  Vec2 Pivot() const { return _pivot; }
  Vec2 SizeDelta() const { return _sizeDelta; }
  Vec2 AnchoredPosition() const { return Vec2(_offset); }
  Vec3 AnchoredPosition3D() const { return _offset; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetSizeDelta(Vec2 delta);
  void SetAnchoredPosition(Vec2 position) { SetAnchoredPosition3D(Vec3(position, _offset.z)); }
  void SetAnchoredPosition3D(Vec3 position);

  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
  // In the node's own space, where the pivot is the origin.
  Rect LocalRect() const;

  // From the anchors to the bottom left and top right corners.
  Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);
  // Stretches over the parent's whole rectangle at scale 1.
  void FillParent();

 protected:
  Transform() = default;
  ~Transform() = default;

 private:
  friend Node;

  Node& Self();
  Vec2 AnchorPoint() const;
  Vec2 AnchorSpan() const;
  void RefreshWorldMatrix() const;
  void Moved();
  void Reshaped(bool pivotMoved = false);
  void CopyPose(const Transform& other);

  Transform* _parent = nullptr;
  Vec3 _offset{0};
  Quat _rotation{1, 0, 0, 0};
  Vec3 _scale{1};
  Vec2 _anchorMin{0.5f};
  Vec2 _anchorMax{0.5f};
  Vec2 _pivot{0.5f};
  Vec2 _sizeDelta{0};
  Vec2 _size{0};
  mutable Mat4 _world{1};
  mutable uint32_t _worldVersion = 0;
  mutable bool _isWorldStale = true;
};

}  // namespace velmor
