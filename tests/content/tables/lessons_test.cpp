#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "content/tables/table_check.h"
#include "core/text/utf.h"
#include "data/rows/localization_info.h"
#include "data/rows/tutorial.h"
#include "data/rows/tutorial_trigger.h"
#include "pack/texts.h"
#include "support/core/content_folders.h"

namespace velmor {
namespace {

// A slow reader, a child say, takes in about twelve letters a second, and needs a moment to find the text at all. A
// Hangul syllable holds about as much as two letters.
constexpr float kLettersPerSecond = 12;
constexpr float kLeastReadingSeconds = 2.5f;
// A narration types itself out, and the reader is still on its last words when it has.
constexpr float kLeastSecondsAfterTyping = 1.5f;

float ReadingSeconds(std::string_view text) {
  float letters = 0;
  for (size_t offset = 0; offset < text.size();) {
    const char32_t c = NextCodePoint(text, offset);
    letters += c >= 0xAC00 && c <= 0xD7A3 ? 2 : 1;
  }
  return std::max(kLeastReadingSeconds, letters / kLettersPerSecond);
}

class Lessons : public TableCheck {
 protected:
  // Each language's text of every row, English first.
  static std::map<std::string, std::map<int, std::string>> TextsByLanguage() {
    std::map<std::string, std::map<int, std::string>> texts;
    for (const TutorialText& row : TutorialText::Table()) texts["en"][row.Id] = row.Text;
    for (const LocalizationInfo& info : LocalizationInfo::Table()) {
      if (!info.IsEnable || info.KeyCode == "en") continue;
      const auto file = pack::SourceFile::Read(SourceFolder() / "content/localization" / info.KeyCode /
                                               "tables/TutorialTextTable.txt");
      for (const auto& [key, text] : pack::ReadRowTexts(file)) texts[info.KeyCode][std::stoi(key)] = text;
    }
    return texts;
  }

  template <class Action>
  static void ForEachAction(const std::function<void(const TutorialTrigger&, const Action&)>& visit) {
    for (const TutorialTrigger& trigger : TutorialTrigger::Table()) {
      for (const auto& action : trigger.Actions) {
        if (const auto* wanted = dynamic_cast<const Action*>(action.get())) visit(trigger, *wanted);
      }
    }
  }

  // Every language's text `textId` must be readable in `seconds`; a failure names the language that needs longest.
  static void RequireTimeToRead(const TutorialTrigger& trigger, int textId, float seconds, std::string_view what) {
    static const auto kTexts = TextsByLanguage();
    float needed = 0;
    std::string slowest;
    for (const auto& [code, texts] : kTexts) {
      const auto text = texts.find(textId);
      if (text == texts.end() || ReadingSeconds(text->second) <= needed) continue;
      needed = ReadingSeconds(text->second);
      slowest = code;
    }
    Require(seconds >= needed, trigger, "Actions",
            fmt::format("{} {} shows for {:.1f} s, but a slow reader needs {:.1f} s for its text in {}", what, textId,
                        seconds, needed, slowest));
  }
};

TEST_F(Lessons, EveryTimedTextStaysLongEnoughToReadInEveryLanguage) {
  ForEachAction<TutorialTriggerActionGuideNarration>([](const TutorialTrigger& trigger, const auto& narration) {
    RequireTimeToRead(trigger, narration.TextId, narration.AniTime + narration.DelayTime, "the narration");
    Require(narration.DelayTime >= kLeastSecondsAfterTyping, trigger, "Actions",
            fmt::format("the narration {} goes {:.1f} s after it has typed out, less than {:.1f} s", narration.TextId,
                        narration.DelayTime, kLeastSecondsAfterTyping));
  });
  // A text box stands whole for AniTime, and its fade is no time to read it in.
  ForEachAction<TutorialTriggerActionGuideTextBox>([](const TutorialTrigger& trigger, const auto& box) {
    RequireTimeToRead(trigger, box.TextId, box.AniTime, "the text box");
  });
}

TEST(LessonReading, ASlowReaderNeedsMoreTimeForLongerTextsAndForHangul) {
  EXPECT_FLOAT_EQ(ReadingSeconds("Go!"), kLeastReadingSeconds);
  EXPECT_FLOAT_EQ(ReadingSeconds(std::string(60, 'a')), 5);
  std::string hangul;
  for (int i = 0; i < 30; ++i) hangul += "가";
  EXPECT_FLOAT_EQ(ReadingSeconds(hangul), 5);
}

// The finger shows where, and a line of text says what: the pause's text, or a text box shown beside the finger.
TEST_F(Lessons, EveryFingerComesWithAText) {
  for (const TutorialTrigger& trigger : TutorialTrigger::Table()) {
    bool hasFinger = false, hasText = false;
    for (const auto& action : trigger.Actions) {
      hasFinger = hasFinger || dynamic_cast<const TutorialTriggerActionGuideGesture*>(action.get());
      const auto* pause = dynamic_cast<const TutorialTriggerActionPauseGame*>(action.get());
      hasText = hasText || (pause && pause->TextId != 0) ||
                dynamic_cast<const TutorialTriggerActionGuideTextBox*>(action.get());
    }
    Require(!hasFinger || hasText, trigger, "Actions", "shows the finger with no text to say what to do");
  }
}

}  // namespace
}  // namespace velmor
