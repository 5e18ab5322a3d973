#include "tutorial/guides/guide_narration.h"

#include <algorithm>

#include "core/text/utf.h"
#include "core/time/active_timer.h"
#include "core/time/frame_time.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio_player.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/hierarchy.h"

namespace velmor {
namespace {

constexpr float kSlideInSeconds = 0.2f;
constexpr float kSlideOutSeconds = 0.5f;
constexpr float kHiddenX = -800;
constexpr float kPopSeconds = 0.1f;
constexpr float kPopStartScale = 0.4f;
constexpr float kPopPeakScale = 1.2f;

}  // namespace

void GuideNarration::Narrate(std::string text, float typingSeconds, float holdSeconds) {
  StopAllTasks();
  _slide.Kill();
  _balloon.Kill();
  SetActive(true);
  _line = text;
  _slide = Tweens::AnchoredMoveX(GetNode(), 0, kSlideInSeconds);

  Balloon->SetLocalScale(kPopStartScale);
  _balloon = Tweens::Sequence(this)
                 .Append(Tweens::Scale(*Balloon, kPopPeakScale, kPopSeconds))
                 .Append(Tweens::Scale(*Balloon, 1, kPopSeconds))
                 .AppendInterval(typingSeconds + holdSeconds)
                 .Append(Tweens::Scale(*Balloon, 0, kPopSeconds));
  StartTask(ProcessNarration(std::move(text), typingSeconds, holdSeconds));
}

bool GuideNarration::IsSayingAll() const {
  return GetNode().ActiveInHierarchy() && GetNode().AnchoredPosition().x == 0 && Balloon->LocalScale().x == 1 &&
         Balloon_Text->Text == _line;
}

Task GuideNarration::ProcessNarration(std::string text, float typingSeconds, float holdSeconds) {
  if (typingSeconds > 0) co_await ProcessTyping(text, typingSeconds);
  Balloon_Text->Text = text;
  co_await WaitForSecondsOnFixedStep(holdSeconds);
  // Gone however the slide ends: a narrator stopped half-way would stand over the battle with nothing to say.
  _slide = Tweens::AnchoredMoveX(GetNode(), kHiddenX, kSlideOutSeconds).OnKill(this, [this] { SetActive(false); });
}

// Each fixed step types the share of the line that falls to it, so a line of 20 letters typed in 2 s shows a third of a
// letter more every step: one more letter every third step, with the key clicking on each one until the line is out.
Task GuideNarration::ProcessTyping(std::string text, float seconds) {
  // Counted wide, so that a share added step by step drifts as little as it can.
  const auto length = static_cast<double>(Utf16Length(text));
  const double perStep = G::Time().FixedDeltaTime * (length / seconds);
  double typed = 0;
  for (const ActiveTimer timer(TimerUpdateType::FixedStepUpdate, seconds); timer.Active();) {
    if (typed < length) {
      typed = std::min(typed + perStep, length);
      Balloon_Text->Text = Utf16Prefix(text, ToInt(typed));
      G::Audio().Play("SFX_Script");
    }
    co_await WaitForFixedStep{};
  }
}

}  // namespace velmor
