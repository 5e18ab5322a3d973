/*
 * Enters the renderer's component types in the registry it is given, with cameras, lights, filters
 * and colliders first, then models, effects and the shapes.
 */
#include "engine/render/cameras/camera.h"
#include "engine/render/cameras/filters.h"
#include "engine/render/effects/particles.h"
#include "engine/render/effects/trail.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/rays/colliders.h"
#include "engine/render/shapes/scenery.h"
#include "engine/render/shapes/shapes.h"
#include "engine/render/stage.h"
#include "engine/scene/component_registry.h"

namespace velmor {

void RegisterRenderComponents(ComponentRegistry& registry) {
  // Collider itself is abstract, since its Intersect has no body, so its two concrete kinds are
  // entered in its place.
  registry.Add<Camera, UiCamera, Light, ShockWaveFilter, GlowFilter, PlaneCollider, RectCollider>();
  registry.Add<Model, Scenery, Stage, Particles, Trail>();
  registry.Add<shapes::Sphere, shapes::Dome, shapes::Capsule, shapes::Cylinder, shapes::Cone, shapes::Cube>();
  registry.Add<shapes::Torus, shapes::Lathe, shapes::Plate>();
  registry.Add<shapes::Disc, shapes::Ring, shapes::Sector, shapes::Quad, shapes::Polygon>();
}

}  // namespace velmor
