/*
 * Fills images with sprites, keeping one SpriteLoad component beside each image to hold its
 * running task and fade. A request first resets that component, which ends the work before it, and
 * then starts one of its coroutines: Load, FadeIn or Download. The functions for goods and player
 * icons only decide which sprite to ask for and pass that on. Social pictures come from an
 * optional service, and without it the ordinary icons are used.
 */
#include "ui/display/images.h"

#include "core/log.h"
#include "core/text/strings.h"
#include "data/rows/player_icon.h"
#include "engine/animation/tweens.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/system/http.h"
#include "net/requests/families/basic_task_processor.h"
#include "resources/resource_manager.h"
#include "ui/display/goods_display.h"

namespace velmor {

// Sits beside an image that has been loaded into, and holds the load that is under way.
class SpriteLoad : public Component {
 public:
  // Ends whatever was being done to the image.
  static SpriteLoad& Reset(Image& image) {
    auto& load = image.GetNode().GetOrAddComponent<SpriteLoad>();
    // The task is stopped before the fade is completed, or a task waiting for that fade could run
    // on. The fade must be over before a new one reads the image's alpha.
    load._task.Stop();
    load._fade.Complete();
    load._image = &image;
    return load;
  }

  // Hosted by the application, since a dialog's images are still inactive while it prepares.
  AsyncHandle Run(const Task& task) {
    // Kept so that the next Reset can stop it.
    _task = task;
    return G::AppTasks().Start(task);
  }

  // The name is taken by value because the coroutine outlives the call that made it, and a
  // reference could dangle once it is suspended.
  Task Load(ResourceCategoryType category, std::string name, bool setNativeSize) {
    // An image that already shows this sprite is left alone, so it does not blink. Its size is not
    // touched then either, even with `setNativeSize`.
    if (_image->Sprite && _image->Sprite->Name() == AssetName(category, name)) co_return;
    _image->Sprite = nullptr;
    const auto sprite = co_await G::ResourceManager().ProcessLoadSprite(category, name);
    // A load that fails leaves the image empty.
    _image->Sprite = sprite.value_or(nullptr);
    if (setNativeSize && _image->Sprite) _image->SetNativeSize();
  }

  Task FadeIn(ResourceCategoryType category, std::string name, float duration, bool waitForFade) {
    co_await Load(category, name, false);
    // The alpha is taken only after the load, and is what the fade returns to: an image at 0.8
    // drops to 0 and rises to 0.8 again.
    const float alpha = std::exchange(_image->Color.A, 0.0f);
    // However the fade ends, also stopped half-way by a whole screen left at once, the image is left as it was before,
    // or the next fade would take the dimmed alpha for the one to go back to.
    _fade = Tweens::Fade(*_image, alpha, duration).OnKill(this, [this, alpha] { _image->Color.A = alpha; });
    // Without waiting, the task ends here and its handle completes while the fade goes on. The
    // fade is held in `_fade`, so Reset can still end it.
    if (waitForFade) co_await _fade;
  }

  // Tries the stored picture, then the network, then the player's icon. It needs an installed
  // SocialPictures, so callers without one must not come here.
  Task Download(std::string url, int playerIconId) {
    auto& pictures = Installed<SocialPictures>::Get();
    _image->Sprite = pictures.GetFaceBookProfileSprite(url);
    if (_image->Sprite) co_return;

    const auto transfer = G::Http().Send({.Url = url, .MaxResponseBytes = kMaxPictureBytes});
    co_await transfer;
    try {
      if (transfer->Response().Succeeded()) {
        // Making a sprite from the downloaded bytes may throw, and that ends in the icon like a
        // failed transfer. The icon is loaded after the handler because C++ does not allow
        // `co_await` inside one.
        _image->Sprite = std::make_shared<const Sprite>("Profile picture", std::move(transfer->Response().Body));
        pictures.SetFaceBookProfileSprite(url, _image->Sprite);
        co_return;
      }
    } catch (const std::runtime_error& error) {
      kLog.Warn("{}", error.what());
    }
    co_await Load(ResourceCategoryType::IconPlayer, std::to_string(playerIconId), false);
  }

 private:
  static constexpr Logger kLog{"Images"};
  // 4 × 1,048,576 bytes, or 4 MiB, as the limit for one download.
  static constexpr size_t kMaxPictureBytes = 4 << 20;

  Ref<Image> _image;
  Task _task;
  Tween _fade;
};

namespace {

// The first row in table order stands for its type; null when there is no such row.
const PlayerIcon* FirstIcon(PlayerIconType type) {
  for (const PlayerIcon& icon : PlayerIcon::Table()) {
    if (icon.IconType == type) return &icon;
  }
  return nullptr;
}

bool IsSocialIcon(int playerIconId) {
  const PlayerIcon* social = FirstIcon(PlayerIconType::Social);
  return social && social->Id == playerIconId;
}

AsyncHandle LoadIconSprite(Image& image, int playerIconId) {
  return LoadSpriteAsync(image, ResourceCategoryType::IconPlayer, std::to_string(playerIconId));
}

}  // namespace

void LoadSprite(Image& image, ResourceCategoryType category, const std::string& name) {
  // Ends a running load first, since that would later replace the sprite set here.
  ClearSprite(image);
  image.Sprite = G::ResourceManager().LoadSprite(category, name);
}

AsyncHandle LoadSpriteAsync(Image& image, ResourceCategoryType category, const std::string& name, bool setNativeSize) {
  SpriteLoad& load = SpriteLoad::Reset(image);
  return load.Run(load.Load(category, name, setNativeSize));
}

AsyncHandle LoadSpriteFadeInAsync(Image& image, ResourceCategoryType category, const std::string& name, float duration,
                                  bool completeAfterFadeIn) {
  SpriteLoad& load = SpriteLoad::Reset(image);
  return load.Run(load.FadeIn(category, name, duration, completeAfterFadeIn));
}

void ClearSprite(Image& image) {
  SpriteLoad::Reset(image);
  image.Sprite = nullptr;
}

AsyncHandle LoadGoodsIconAsync(Image& image, Goods goods, bool isReward) {
  const std::string name = GoodsExtensions::GetIconName(goods, isReward);
  // An empty name is the sign for goods without a picture. Those get a cleared image and a
  // finished handle, so a caller that waits can go on.
  if (!name.empty()) return LoadSpriteAsync(image, GoodsExtensions::GetIconCategory(goods, isReward), name);
  ClearSprite(image);
  return AsyncHandle().Complete();
}

AsyncHandle LoadPlayerIconAsync(Image& image, int playerIconId, bool keepOriginal) {
  if (!IsSocialIcon(playerIconId)) return LoadIconSprite(image, playerIconId);

  if (const auto* pictures = Installed<SocialPictures>::Find(); pictures && pictures->IsIconTiedToFacebook()) {
    ClearSprite(image);
    // The sprite is already at hand, so it is set directly, once ClearSprite has ended any load.
    image.Sprite = pictures->SocialPlayerIcon();
    return AsyncHandle().Complete();
  }
  const PlayerIcon* fallback = FirstIcon(PlayerIconType::Default);
  if (keepOriginal || !fallback) return LoadIconSprite(image, playerIconId);
  // This changes the player's chosen icon and not just the picture. The result is not used here:
  // the default icon is loaded whatever comes of the request.
  BasicTaskProcessor::ProcessChangePlayerIconId(fallback->Id);
  return LoadIconSprite(image, fallback->Id);
}

AsyncHandle LoadOtherPlayerIconAsync(Image& image, int playerIconId, const std::optional<std::string>& facebookUserId) {
  const auto* pictures = Installed<SocialPictures>::Find();
  // If the service, the social icon or the user id is lacking, the ordinary icon is loaded. Unlike
  // the player's own, another player's icon is never changed.
  if (pictures && IsSocialIcon(playerIconId) && HasText(facebookUserId)) {
    const std::string url = pictures->GetFacebookPictureUrl(*facebookUserId);
    if (!url.empty()) return LoadFacebookIconAsync(image, url, playerIconId);
  }
  // The id comes from the server, which may know icons that these tables do not.
  const PlayerIcon* fallback = FirstIcon(PlayerIconType::Default);
  // The condition covers both tests: a known id is kept, and so is any id when there is no default
  // icon. If 950 is unknown and the default has id 1, icon 1 is loaded.
  return LoadIconSprite(image, PlayerIcon::Table().TryGet(playerIconId) || !fallback ? playerIconId : fallback->Id);
}

AsyncHandle LoadFacebookIconAsync(Image& image, const std::string& url, int playerIconId) {
  SpriteLoad& load = SpriteLoad::Reset(image);
  return load.Run(load.Download(url, playerIconId));
}

void RegisterImageComponents(ComponentRegistry& registry) { registry.Add<SpriteLoad>(); }

}  // namespace velmor
