#pragma once

#include <optional>
#include <string>

#include "battle/skills/texts/skill_text.h"
#include "battle/skills/texts/skill_text_pieces.h"

namespace velmor::SkillTextHelper {

struct SkillTextTag {
  SkillTextCode Code{};
  // Counts from 1, depth first through nested behaviours.
  int Index = 1;
  // All that stands between the braces, for messages.
  std::string_view Text;
};

// What a tag stands for. When the skill lacks the behaviour it logs that and gives nothing; a behaviour that lacks the
// numbers is logged too, and shows as "0".
std::optional<std::string> GetTagValue(const SkillTextTag& tag, const SkillDescription& skill,
                                       const SkillTextPieces& pieces);

}  // namespace velmor::SkillTextHelper
