// The goods bar along the top of the main menu: level, gold, gems and dust, with buttons that lead to the shop. It
// lives in the dialog layer so as to stay above dialogs. While a rewarded request is under way it shows only what was
// spent, and the screen that asked flies the gains to it afterwards.
#pragma once

#include <map>
#include <optional>

#include "core/math/color.h"
#include "core/service.h"
#include "data/goods/goods.h"
#include "engine/scene/component.h"
#include "resources/object_template.h"
#include "ui/widgets/timing/tween_manager.h"

namespace velmor {

class Image;
class Label;
class Slider;
struct DialogShown;
struct UserDataChangeEvent;

struct StatBarAccessor {
  Ref<Image> Gold, Gem, Dust;
  Ref<Image> Gold_Icon, Gem_Icon, Dust_Icon;
  Ref<Label> Gold_Text, Gem_Text, Dust_Text;
  Ref<Node> Gold_PlusButton, Gem_PlusButton;
  Ref<Node> Level;
  Ref<Label> Level_Text, Level_ExpText;
  Ref<Slider> Level_Progress;
  Ref<Node> GainGoodsTextTemplate;
  VELMOR_ACCESSOR(StatBarAccessor, Gold, Gem, Dust, Gold_Icon, Gem_Icon, Dust_Icon, Gold_Text, Gem_Text, Dust_Text,
                  Gold_PlusButton, Gem_PlusButton, Level, Level_Text, Level_ExpText, Level_Progress,
                  GainGoodsTextTemplate)
};

class StatBar : public Component {
 public:
  VELMOR_COMPONENT(StatBar, Component, Accessor, OnGoldPlusButtonClicked, OnGemPlusButtonClicked)

  StatBarAccessor Accessor;

  // The bar is made when it is first shown, and kept from then on.
  static StatBar& Show();
  static void Hide();

  // While false, gains wait for an animation or for a refresh.
  void SetUserDataChangeFlagOnChangeUserContext(bool changeFlag) { _showsGainsAtOnce = changeFlag; }
  void RefreshCurrentGoods();
  // Goods that have no counter are ignored.
  void RefreshCurrentGoods(GoodsType type);
  // Shows the level panel as it would be with that much experience.
  void UpdateExp(int exp);

  // Call these once the account holds the gain. `position` is where the reward is on the screen, as a world position.
  // The first takes gold, gems and dust, and ignores anything else.
  void ShowGoodsAnimation(GoodsType type, int amount, Vec3 position, float gainGoodsAmountOffsetX = 0,
                          bool showAmountText = true);
  void ShowExpAnimation(int amount, Vec3 position, float gainGoodsAmountOffsetX = 0);
  // To be started on the bar.
  Task ProcessShowExpAnimation(int amount, Vec3 position, float gainGoodsAmountOffsetX = 0);
  void ShowGainGoodsText(int amount, Vec3 position, Color color, float offsetX);

  void OnGoldPlusButtonClicked();
  void OnGemPlusButtonClicked();

 private:
  // What the animation of one kind of goods is made of.
  struct Gain {
    const char* IconTemplate;
    const char* ColorName;
    const char* Sound;
    Ref<Node> FlyTarget;
    Ref<Node> PulseTarget;
  };

  static int AmountOwned(GoodsType type);
  // What the counter should read: the account's amount less the gains that are still held back.
  int AmountToShow(GoodsType type) const;
  // Lets `amount` of the held-back gains through, or all of them when no amount is given.
  void Release(GoodsType type, std::optional<int> amount = {});

  void OnCreate() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnUserDataChange(const UserDataChangeEvent& event);
  void OnDialogShown(const DialogShown& event);
  void RefreshPlusButtons();
  void GoToShop(int tab);
  void ShowCount(GoodsType type, int value);
  void ShowLevel(int level, int exp);

  Gain GainOf(GoodsType type) const;
  Task ProcessShowGoodsAnimation(GoodsType type, int amount, Vec3 position);
  void SetCountBack(GoodsType type, int from);
  Sequence StartCount(GoodsType type, int to);
  Tween Count(GoodsType type, int from, int to, float seconds);
  Task ProcessFlyIcons(Gain gain, ObjectTemplatePtr loaded, int amount, Vec3 position);
  Tween Fly(Node& icon, const Gain& gain);

  bool _showsGainsAtOnce = true;
  // Gains that came while the bar was told to wait, by kind, until an animation or a refresh shows them. A chest's
  // goods arrive together with the mail that held it, and must not be counted in with the mail's own gold.
  std::map<GoodsType, int> _heldBack;
  std::map<GoodsType, Sequence> _valueChangeSequenceMap;
  TweenManager _tweens;
};

struct ActiveStatBar {
  Ref<StatBar> Bar;
};

namespace G {
// Null until the main menu has first been shown.
inline velmor::StatBar* StatBar() { return Installed<ActiveStatBar>::Get().Bar.Get(); }
}  // namespace G

}  // namespace velmor
