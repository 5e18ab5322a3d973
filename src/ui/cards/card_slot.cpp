/*
 * Shared picture loading for the card widgets, and the wobble of deck places. The wobble is an
 * endless tween between two small angles, which runs from Shake until StopShaking kills it.
 */
#include "ui/cards/card_slot.h"

#include "core/math/random.h"
#include "core/text/format.h"
#include "engine/animation/tweens.h"
#include "ui/display/images.h"

namespace velmor {
namespace {

constexpr float kPictureFadeSeconds = 0.5f;
constexpr float kWobbleDegrees = 2;
constexpr float kWobbleSeconds = 0.07f;
// So that the places of a deck do not wobble in step.
constexpr float kWobbleMaxDelay = 0.2f;

}  // namespace

AsyncHandle CardSlot::ReplacePicture(Image& picture, Image& oldPicture, ResourceCategoryType category,
                                     const std::string& name, bool completeAfterFadeIn) {
  // The old image must take the present sprite before the load replaces it, or there would be
  // nothing to fade over.
  oldPicture.Sprite = picture.Sprite;
  if (!picture.Sprite) return LoadSpriteAsync(picture, category, name);
  return LoadSpriteFadeInAsync(picture, category, name, kPictureFadeSeconds, completeAfterFadeIn);
}

AsyncHandle CardSlot::LoadNumberedSprite(Image& image, ResourceCategoryType category, std::string_view pattern,
                                         int number) {
  return LoadSpriteAsync(image, category, Format(pattern, number));
}

void DeckPlaceSlot::Shake() {
  if (_shakeSequence.IsPlaying()) return;
  // Kept for StopShaking, because WobblingPart may answer null by then if the place has been
  // emptied meanwhile.
  _wobbling = WobblingPart();
  if (!_wobbling) return;
  _shakeSequence = Tweens::Sequence(this)
                       .Append(Tweens::LocalRotate(*_wobbling, {0, 0, -kWobbleDegrees}, kWobbleSeconds))
                       .Append(Tweens::LocalRotate(*_wobbling, {0, 0, kWobbleDegrees}, kWobbleSeconds))
                       .SetLoops(kLoopForever, LoopType::Yoyo)
                       .SetDelay(RandomUtility::GetRandomFloat() * kWobbleMaxDelay);
}

void DeckPlaceSlot::StopShaking() {
  _shakeSequence.Kill();
  // Killing the tween leaves the part at whatever angle it had reached, so it is set upright here.
  if (_wobbling) _wobbling->SetLocalEulerAngles({});
}

}  // namespace velmor
