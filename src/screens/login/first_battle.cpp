/*
 * Starts the first lesson as a battle. A deck for it is drawn at random, then the battle is
 * prepared locally or requested from the server as a room, and only after that is the battle
 * entered. A failure on the way is explained to the player first and then handed back as an
 * outcome for the caller to act on.
 */
#include "battle_ui/flow/battle_entry.h"
#include "core/events/event_system.h"
#include "core/log.h"
#include "core/math/random.h"
#include "core/time/frame_time.h"
#include "data/rows/tutorial.h"
#include "net/offline/offline_helper.h"
#include "net/room/battle_room.h"
#include "net/room/room_events.h"
#include "net/room/room_task_processor.h"
#include "net/session/session.h"
#include "platform/analytics/analytics_context.h"
#include "screens/login/start_up_steps.h"

namespace velmor::StartUp {
namespace {

constexpr Logger kLog("LoginScene");
constexpr UserTutorial kFirstLesson = UserTutorial::InGameTutorialStage1;
constexpr float kRoomPatienceSeconds = 30;

// Holds the room's message until the waiting coroutine looks at it. It is created before the match
// is requested, so an answer that arrives while the request is still being awaited is not lost.
struct RoomListener : Referable {
  RoomListener() {
    G::EventSystem().RegisterListener<PrepareGameReceivedEvent>(
        this, [this](const PrepareGameReceivedEvent& event) { Room = event.Message; });
  }

  std::optional<RcPrepareGame> Room;
};

const TutorialDeck* PickDeck() {
  const auto decks =
      TutorialDeck::Table().Where([](const TutorialDeck& deck) { return deck.TutorialType == kFirstLesson; });
  if (!decks.empty()) return decks[RandomUtility::GetRandomIndex(static_cast<int>(decks.size()))];
  kLog.GameErrorFormat("StartTutorialBattle", "TutorialDeck does not exist.", "TutorialType={0}",
                       EnumName(kFirstLesson));
  return nullptr;
}

ValueTask<bool> ProcessRequestRoom(int deckId) {
  RoomListener listener;
  G::AnalyticsContext().FunnelInfoCollector.SendStartTutorialEvent(kFirstLesson);
  if (!co_await RoomTaskProcessor::ProcessRequestMatch(GameModeType::Tutorial, deckId)) co_return false;

  const float deadline = G::Time().RealTime() + kRoomPatienceSeconds;
  // The room, a missing session, a stopped one or 30 seconds gone by each end the wait. Only the
  // room is a success, so it is checked again below.
  co_await WaitUntil{
      [&] { return listener.Room || !G::Comm() || G::Comm()->IsStopped() || G::Time().RealTime() > deadline; }};
  if (!listener.Room) co_return false;
  // The map comes from the deck named in the room's message, not from the one requested, and an
  // unknown id fails the request.
  const TutorialDeck* deck = TutorialDeck::Table().TryGet(listener.Room->ModeExtraValue);
  if (!deck) co_return false;

  G::GameContext() = MakeGameContext(*listener.Room);
  G::GameContext().MapObjectName = deck->MapTemplateName;
  co_return true;
}

}  // namespace

Step ProcessStartFirstTutorialBattle() {
  const TutorialDeck* deck = PickDeck();
  if (!deck) co_return Passed(co_await ProcessExplainDamagedContent());

  if (G::OfflineMode()) {
    OfflineHelper::PrepareTutorial(deck->Id, deck->MapTemplateName, GameModeType::Tutorial);
  } else if (co_await ProcessRequestRoom(deck->Id) != true) {
    co_return Passed(co_await ProcessExplainFailure());
  }
  G::MainContext().ReturnMode = MainContext::ReturnModeType::Home;
  EnterBattle();
  co_return Outcome::Done;
}

}  // namespace velmor::StartUp
