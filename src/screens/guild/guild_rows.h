// The two lists of the guild screens: guilds found by a search, and the members of one guild. Both are a column of rows
// built from a template, made again whole each time, and a row is tapped to go further.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "model/digests.h"
#include "resources/async_handle.h"
#include "resources/resource_manager.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {

// Empties `container` and puts one new row of the template under it for each of `count` items, in order.
template <class Row>
std::vector<Ref<Row>> RebuildRows(Node& container, const std::string& rowTemplate, size_t count) {
  for (Node& child : container.Children()) child.Destroy();
  std::vector<Ref<Row>> rows;
  rows.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    rows.push_back(
        G::ResourceManager().Instantiate<Row>(ResourceCategoryType::UiTemplateMainScene, rowTemplate, &container));
  }
  return rows;
}

// What the two rows share: the whole row is a button.
class GuildListRow : public Component {
 public:
  template <class... Arguments>
  void BindOnClick(Arguments... arguments) {
    GetNode().Require<CustomButton>().BindOnClick(std::move(arguments)...);
  }
};

class GuildSlot : public GuildListRow {
 public:
  VELMOR_COMPONENT(GuildSlot, Component, GuildMasterName, Icon, Locale, MemberCount, MemberMaxCount, Name, Rating)

  Ref<Label> GuildMasterName, Name, MemberCount, MemberMaxCount, Rating;
  Ref<Image> Icon, Locale;

  // The leader's digest should be in the cache already.
  AsyncGroupHandle Set(const GuildDigestData& guild);
};

class GuildMemberSlot : public GuildListRow {
 public:
  VELMOR_COMPONENT(GuildMemberSlot, Component, WeeklyDonation_Text, Glow, Grade, MyBackground, Name, Rank, Rating,
                   TierIcon)

  Ref<Label> WeeklyDonation_Text, Grade, Name, Rank, Rating;
  Ref<Node> Glow, MyBackground;
  Ref<Image> TierIcon;

  int Uid = 0;

  AsyncGroupHandle SetAsync(const UserDigestData& memberDigest, int rank, int16_t grade, int weeklyDonationScore);
  void SetSlotGlow(bool isSelect) { Glow->SetActive(isSelect); }
};

// A grade that this client has no name for shows as `None`.
std::string GradeText(int16_t grade);

}  // namespace velmor
