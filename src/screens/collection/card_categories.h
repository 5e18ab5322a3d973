// The groups into which the cards of a tab fall, and the row of buttons that chooses one of them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/rows/rune.h"
#include "screens/collection/card_list.h"
#include "ui/widgets/buttons/custom_toggle_group.h"

namespace velmor {

struct CardCategory {
  CardType Type{};
  std::string Name;
  // The enabled cards, in the order in which the collection lists them.
  std::vector<int> CardIds;
  std::function<int()> CountNewCards;
  // Whose numbers describe the spells.
  int SummonerCardId = kNoSummoner;
  // Empty for a button with a text alone.
  std::string Icon;
};

inline constexpr std::array kRuneCategoryTypes{RuneType::Summoner, RuneType::Champion, RuneType::Minion};

// Summoners, then champions.
std::vector<CardCategory> CharacterCategories();
// The common spells, then those of each summoner.
std::vector<CardCategory> SpellCategories();
// One for each of `kRuneCategoryTypes`.
std::vector<CardCategory> RuneCategories();

// It keeps the badges of its buttons up to date by itself.
class CardCategoryBar : public CustomToggleGroup {
 public:
  // Selects the first, and raises `OnValueChanged` for it. The buttons are made the first time.
  void Show(std::vector<CardCategory> categories);
  const CardCategory& Selected() const { return _categories.at(SelectedIndex); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void BuildButtons();
  void RefreshBadge();

  std::vector<CardCategory> _categories;
};

}  // namespace velmor
