// Puts sprites and player icons into images. An image is empty while its sprite loads, the last request wins, and the
// handle completes once the sprite is in place, or has failed to load, or the image has gone.
#pragma once

#include <optional>
#include <string>

#include "core/service.h"
#include "data/goods/goods.h"
#include "engine/canvas/graphics/image.h"
#include "resources/async_handle.h"
#include "resources/resource_category.h"

namespace velmor {

class ComponentRegistry;

// What the images need to know of the player's social account. Without one installed, nobody has a profile picture.
class SocialPictures {
 public:
  virtual ~SocialPictures() = default;
  virtual bool IsIconTiedToFacebook() const = 0;
  virtual SpritePtr SocialPlayerIcon() const = 0;
  // Empty when there is none.
  virtual std::string GetFacebookPictureUrl(const std::string& facebookUserId) const = 0;
  virtual SpritePtr GetFaceBookProfileSprite(const std::string& url) const = 0;
  virtual void SetFaceBookProfileSprite(const std::string& url, SpritePtr sprite) = 0;
};

void LoadSprite(Image& image, ResourceCategoryType category, const std::string& name);
AsyncHandle LoadSpriteAsync(Image& image, ResourceCategoryType category, const std::string& name,
                            bool setNativeSize = false);
AsyncHandle LoadSpriteFadeInAsync(Image& image, ResourceCategoryType category, const std::string& name, float duration,
                                  bool completeAfterFadeIn);
// Empties the image, and forgets any load that is under way.
void ClearSprite(Image& image);

AsyncHandle LoadGoodsIconAsync(Image& image, Goods goods, bool isReward = false);

// The player's own icon. The social icon without a linked account is changed to the default one, on the server too,
// unless `keepOriginal` is set.
AsyncHandle LoadPlayerIconAsync(Image& image, int playerIconId, bool keepOriginal = false);
AsyncHandle LoadOtherPlayerIconAsync(Image& image, int playerIconId, const std::optional<std::string>& facebookUserId);
// A profile picture by its address, or the icon when it cannot be had.
AsyncHandle LoadFacebookIconAsync(Image& image, const std::string& url, int playerIconId);

void RegisterImageComponents(ComponentRegistry& registry);

}  // namespace velmor
