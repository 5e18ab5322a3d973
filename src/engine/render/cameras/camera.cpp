/*
 * Builds a camera's view from its node's pose and its lens, and converts points between world,
 * viewport and screen. The screen conversions go through viewport points, and those use the same
 * matrices as the view. UiCamera replaces just the lens and the pose, so the conversions and rays
 * here serve both kinds.
 */
#include "engine/render/cameras/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/scene/attribute.h"
#include "engine/system/screen.h"

namespace velmor {

void ReadAttribute(const Attribute& attribute, LayerSet& value) {
  // The names replace the default layers and do not add to them.
  value = {};
  for (const std::string_view name : attribute.Items()) {
    if (!Layers::Find(name)) attribute.Reject("layer names");
    value.Mask |= Layers::Mask(name);
  }
}

// A viewport of half the screen's width gives 640 / 720, about 0.89, so the picture is not
// stretched.
float Camera::Aspect() const { return Screen::Width * Viewport.z / (Screen::Height * Viewport.w); }

View Camera::GetView(glm::ivec2 pixelSize) const {
  const Mat4 mirror = glm::scale(Mat4(1), Vec3(Mirrored ? -1 : 1, 1, 1));
  return {glm::inverse(Pose()), Lens() * mirror, pixelSize, Sees.Mask, Mirrored};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const View view = GetView();
  const Vec4 seen = view.ViewMatrix * Vec4(world, 1);
  const Vec4 clip = view.Projection * seen;
  // A point level with the camera has no place in the picture; dividing by its zero w is avoided
  // and it gets the bottom left corner. Points behind the camera have a negative z.
  return {clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w / 2.f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 viewport = WorldToViewportPoint(world);
  return {ViewportToScreenPoint(Vec2(viewport)), viewport.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Mat4 projection = GetView().Projection;
  // The perspective lens gives the distance itself here and the flat one gives 1, so one formula
  // undoes both. A mirrored lens has a negative projection[0][0], and dividing by it undoes the
  // flip.
  const float spread = (projection * Vec4(0, 0, viewport.z, 1)).w;
  const Vec2 across = (Vec2(viewport) * 2.f - 1.f) * spread / Vec2(projection[0][0], projection[1][1]);
  return Vec3(Pose() * Vec4(across, viewport.z, 1));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint({ScreenToViewportPoint(Vec2(screen)), screen.z});
}

Vec2 Camera::ScreenToViewportPoint(Vec2 screen) const {
  // For a viewport that is the right half of the screen, x = 960 gives (0.75 - 0.5) / 0.5 = 0.5,
  // its middle.
  return (screen / Screen::Size - Vec2(Viewport)) / Vec2(Viewport.z, Viewport.w);
}

Vec2 Camera::ViewportToScreenPoint(Vec2 viewport) const {
  return (viewport * Vec2(Viewport.z, Viewport.w) + Vec2(Viewport)) * Screen::Size;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec3 origin = ScreenToWorldPoint({screen, Near});
  return {origin, Normalized(ScreenToWorldPoint({screen, Far}) - origin)};
}

Mat4 Camera::Lens() const { return glm::perspectiveLH_NO(Clamp(FieldOfView, 1, 179) * kDegToRad, Aspect(), Near, Far); }

Mat4 Camera::Pose() const {
  // The node's scale is left out, so distances in view space remain world distances.
  return glm::translate(Mat4(1), GetNode().Position()) * glm::mat4_cast(GetNode().Rotation());
}

UiCamera::UiCamera() {
  constexpr float kDepthEitherWay = 2000;
  // The near plane lies behind the canvas, so things on either side of its z = 0 are in range and
  // rays start 2000 units before it.
  Near = -kDepthEitherWay;
  Far = kDepthEitherWay;
  Sees = {};
}

Mat4 UiCamera::Lens() const {
  const Vec2 half = Screen::Size / 2.f;
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, Near, Far);
}

}  // namespace velmor
