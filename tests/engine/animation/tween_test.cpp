/*
 * Checks the easing curves and the life of tweens: how they advance, loop, pause, complete, are
 * killed or lose their target. The fixture's MoveX makes linear moves of one node, so that a
 * position follows directly from the elapsed time, and Note makes callbacks that append a letter
 * to a shared string. The order and number of letters then tell which callbacks ran.
 */
#include <gmock/gmock.h>

#include "core/time/frame_time.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/tweens.h"
#include "support/core/printers.h"
#include "support/engine/test_engine.h"

namespace velmor {
namespace {

class TweenTest : public EngineTest {
 protected:
  Tween MoveX(float end, float seconds) { return Tweens::LocalMoveX(*_node, end, seconds).SetEase(Ease::Linear); }
  float X() const { return _node->LocalPosition().x; }
  auto Note(char mark) {
    return [this, mark] { _notes += mark; };
  }

  Ref<Node> _node = &Node::Create("Target");
  Node* _owner = &Node::Create("Owner");
  std::string _notes;
};

TEST(EaseTest, CurvesAreContinuousAndHaveTheirShape) {
  for (const Ease ease : EnumValues<Ease>()) {
    // Step jumps, so neighbouring samples can lie farther apart than 0.02.
    if (ease == Ease::Step) continue;
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(Evaluate(ease, i / 1000.0f), Evaluate(ease, (i + 1) / 1000.0f), 0.02) << EnumName(ease) << i;
    }
  }
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::InQuart, 0.5f), 0.0625f);
  EXPECT_NEAR(Evaluate(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 1e-5);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1);
}

TEST_F(TweenTest, RunsOnScaledTimeEvenOnAnInactiveTarget) {
  _node->SetActive(false);
  const Tween tween = Tweens::Move(*_node, {8, 0, 0}, 1).OnComplete(_owner, Note('c')).OnKill(Note('k'));
  G::Time().TimeScale = 2;
  Wait(0.25f);
  // A quarter second at double scale is half the tween. Without SetEase the curve has reached 0.75
  // there, as OutQuad does: 8 * 0.75 = 6.
  EXPECT_NEAR(X(), 6, 1e-3);
  Wait(0.25f);
  EXPECT_EQ(X(), 8);
  EXPECT_EQ(_notes, "ck");
  EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, KillStaysPutAndCompleteJumps) {
  const Tween killed = MoveX(10, 1).OnComplete(_owner, Note('c')).OnKill(Note('k'));
  Wait(0.5f);
  killed.Kill();
  killed.Kill();
  killed.Complete();
  Wait(1);
  EXPECT_NEAR(X(), 5, 1e-3);
  EXPECT_EQ(_notes, "k");

  // Complete runs even a paused sequence through to its end at once: the callback between the
  // moves still fires, and the later move decides the position.
  Tweens::Sequence(_owner).Append(MoveX(1, 1)).AppendCallback(_owner, Note('m')).Append(MoveX(2, 1)).Pause().Complete();
  EXPECT_EQ(X(), 2);
  EXPECT_EQ(_notes, "km");
  Tween().Pause().Play().Complete();
}

// As when a whole screen is left: each stays where it is, a sequence with its steps, and so does whatever a kill
// starts.
TEST_F(TweenTest, AllCanBeKilledAtOnce) {
  Tween started;
  const Tween moving = MoveX(10, 1).OnComplete(_owner, Note('c')).OnKill([&] { started = MoveX(20, 1); });
  const Tween sequence = Tweens::Sequence(_owner).Append(Tweens::Scale(*_node, 3, 1)).OnKill(Note('s'));
  Wait(0.5f);
  G::Animations().KillTweens();
  Wait(1);
  EXPECT_NEAR(X(), 5, 1e-3);
  // The scale inside the sequence has the default curve too: 1 + 2 * 0.75 = 2.5 at half time.
  EXPECT_NEAR(_node->LocalScale().x, 2.5f, 1e-3);
  EXPECT_EQ(_notes, "s");
  EXPECT_TRUE(moving.IsDone() && started.IsDone() && sequence.IsDone());
}

// An owner's ending hears how the tween ended, completed or killed half-way, and nothing once the owner is gone.
TEST_F(TweenTest, AnOwnersEndingRunsOnceHoweverItEnds) {
  std::string endings;
  const auto note = [&](bool completed) { endings += completed ? 'c' : 'k'; };
  // This one completes at 1 and gives c, after the k of the kill at 0.5; the sequence, still
  // waiting at 1.5, gives s when everything is killed.
  MoveX(1, 1).OnKill(_owner, note);
  const Tween killed = MoveX(2, 5).OnKill(_owner, note);
  Tweens::Sequence(_owner).AppendInterval(5).OnKill(_owner, [&] { endings += 's'; });
  Node& gone = Node::Create("Gone");
  MoveX(3, 1).OnKill(&gone, note);
  gone.Destroy();
  Wait(0.5f);
  killed.Kill();
  killed.Kill();
  Wait(1);
  G::Animations().KillTweens();
  EXPECT_EQ(endings, "kcs");
}

// A tween taken over by another stops without its ending; one that has already ended keeps what it did.
TEST_F(TweenTest, ATweenTakenOverEndsWithoutItsEnding) {
  const Tween replaced = MoveX(10, 1).OnComplete(_owner, Note('c')).OnKill(_owner, Note('k'));
  const Tween sequence = Tweens::Sequence(_owner).Append(MoveX(20, 1)).OnKill(_owner, Note('s'));
  const Tween ended = Tweens::Scale(*_node, 2, 0.1f).OnKill(_owner, Note('e'));
  Wait(0.5f);
  replaced.KillWithoutEnding();
  sequence.KillWithoutEnding();
  ended.KillWithoutEnding();
  // Its target has gone at the end of the last frame, and the tween is only killed in the next.
  Node& gone = Node::Create("Gone");
  const Tween lost = Tweens::LocalMoveX(gone, 1, 1).OnKill(_owner, Note('l'));
  gone.Destroy();
  Step();
  lost.KillWithoutEnding();
  // Killing everything and waiting on would bring out an ending that had only been put off.
  G::Animations().KillTweens();
  Wait(1);
  EXPECT_EQ(_notes, "e");
  EXPECT_TRUE(replaced.IsDone() && sequence.IsDone());
  Tween().KillWithoutEnding();
}

TEST_F(TweenTest, EndsWithItsTargetAndSaysSo) {
  MoveX(1, 5).Pause().OnComplete(_owner, Note('c')).OnKill(Note('a'));
  Tweens::Sequence(_owner).AppendInterval(3).Append(MoveX(1, 1)).OnComplete(_owner, Note('c')).OnKill(Note('b'));
  _node->Destroy();
  // Two frames, because the node goes at the end of the first and its tweens are killed in the
  // second. The sequence ends too, though it is still in its interval and its move has not begun.
  Step(2);
  EXPECT_EQ(_notes, "ab");
}

TEST_F(TweenTest, ZeroDurationStillCompletes) {
  MoveX(3, 0).OnComplete(_owner, Note('a'));
  Tweens::Sequence(_owner).OnComplete(_owner, Note('b'));
  Step();
  EXPECT_EQ(X(), 3);
  EXPECT_EQ(_notes, "ab");
}

TEST_F(TweenTest, AStepReadsItsStartWhenItBegins) {
  // With the delay, the first move and the scale start at 0.25, the interval at 0.75, the callback
  // and the last move at 1.25. At 1.75 that move is halfway from 20 to 30; a start read when the
  // sequence was built would be 0 and give 15.
  Tweens::Sequence(_owner)
      .Append(MoveX(10, 0.5f))
      .Join(Tweens::Scale(*_node, 3, 0.25f))
      .AppendInterval(0.5f)
      .AppendCallback(_owner, [&] { _node->SetLocalPositionX(20); })
      .Append(MoveX(30, 1))
      .SetDelay(0.25f);
  Wait(0.5f);
  EXPECT_NEAR(X(), 5, 1e-3);
  EXPECT_EQ(_node->LocalScale(), Vec3(3));
  Wait(1.25f);
  EXPECT_NEAR(X(), 25, 1e-3);
}

TEST_F(TweenTest, SequencesLoopBothWays) {
  const std::pair<LoopType, std::vector<float>> cases[] = {
      {LoopType::Restart, {1, 2, 6, 0, 1, 2, 6, 0, 1}},
      {LoopType::Yoyo, {1, 2, 6, 10, 6, 2, 1, 0, 1}},
  };
  for (const auto& [type, positions] : cases) {
    _node->SetLocalPositionX(0);
    const Tween loop = Tweens::Sequence(_owner)
                           .Append(MoveX(2, 0.5f))
                           .AppendCallback(_owner, Note(type == LoopType::Yoyo ? 'y' : 'r'))
                           .Append(MoveX(10, 0.5f))
                           .SetLoops(kLoopForever, type);
    for (const float position : positions) {
      Wait(0.25f);
      EXPECT_NEAR(X(), position, 1e-3);
    }
    // An endless loop would go on moving the node during the next case.
    loop.Kill();
  }
  // The restarting loop calls back at 0.5 and 1.5. The yoyo passes the same place on its way back
  // at 1.5 without a call, hence a single y.
  EXPECT_EQ(_notes, "rry");
}

TEST_F(TweenTest, PausingAndAnEaseOverTheWhole) {
  const Tween tween =
      Tweens::Sequence(_owner).Append(MoveX(5, 0.5f)).Append(MoveX(10, 0.5f)).SetEase(Ease::InQuad).Pause();
  Wait(1);
  EXPECT_FALSE(tween.IsPlaying() || tween.IsDone());
  tween.Play();
  Wait(0.5f);
  // Half the time is eased to a quarter of the sequence, which is halfway through the first move:
  // 2.5. The paused second does not count.
  EXPECT_NEAR(X(), 2.5f, 1e-3);
}

TEST_F(TweenTest, CallbacksMayKillReplaceAndThrow) {
  Tween tween;
  const auto replace = [&] {
    // Killing the sequence from its own callback must drop the rest of it: neither x nor the move
    // to 9 may follow. The replacement's error is reported, and its ending still runs.
    tween.Kill();
    tween = MoveX(-1, 0.1f).OnComplete(_owner, [] { throw std::runtime_error("late"); }).OnKill(Note('k'));
  };
  tween =
      Tweens::Sequence(_owner).AppendCallback(_owner, replace).AppendCallback(_owner, Note('x')).Append(MoveX(9, 1));
  ExpectError("late");
  Wait(2);
  EXPECT_EQ(X(), -1);
  EXPECT_EQ(_notes, "k");
}

TEST_F(TweenTest, RotationGoesTheShorterWay) {
  _node->SetLocalEulerAngles({0, 0, -2});
  Tweens::LocalRotate(*_node, {0, 0, 4}, 1).SetEase(Ease::Linear);
  Wait(0.5f);
  // From -2 to 4 is 6 degrees, with the middle at 1; the long way round, from 358 down to 4, would
  // be at 181.
  EXPECT_NEAR(_node->LocalEulerAngles().z, 1, 1e-2);
}

TEST_F(TweenTest, AShakeFadesAndComesHome) {
  const Vec3 home(1, 2, 3);
  _node->SetLocalPosition(home);
  Tweens::Shake(*_node, 1, {.Strength = Vec3(0.5f), .Vibrato = 20});
  float reach[2] = {};
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    // Frames 0 to 29 fill the first slot and 30 to 59 the second, so the fading shows as a smaller
    // reach in the later half.
    reach[frame / 30] = std::max(reach[frame / 30], Distance(_node->LocalPosition(), home));
  }
  EXPECT_NEAR(reach[0], 0.5f, 1e-3);
  EXPECT_LT(reach[1], 0.3f);
  EXPECT_EQ(_node->LocalPosition(), home);
}

}  // namespace
}  // namespace velmor
