/*
 * Checks who hears of a change of game state, in which order and with what data, and how
 * singletons behave at the end of their lives. The state tests write each change down as text, so
 * that order and data are compared in one go.
 */
#include "framework/GameStateManager.h"

#include "framework/Singleton.h"
#include "support/AppTest.h"

namespace sky {
namespace {

using testing::ElementsAre;

class GameStates : public AppTest {
 protected:
  // Writes "last>current number", with 0 where the data is not an int. Handlers run in order of
  // subscription, so where this is called matters.
  void Record() {
    GameStateManager::OnGameStateChanged->Subscribe([this](GameState current, GameState last, const std::any& data) {
      const int* number = std::any_cast<int>(&data);
      changes.push_back(fmt::format("{}>{} {}", EnumName(last), EnumName(current), number ? *number : 0));
    });
  }

  std::vector<std::string> changes;
};

TEST_F(GameStates, RaisesRealChangesOnlyUnlessMainIsForced) {
  Spawn<GameStateManager>();
  Record();
  GameStateManager::Main(false, 1);
  GameStateManager::Main(false, 2);
  GameStateManager::Main(true, 3);
  GameStateManager::Pause();
  // The second call raises nothing, yet its 2 stays as the data and goes out with the forced
  // call's step through None. Pause brings no data and keeps the 3.
  EXPECT_THAT(changes, ElementsAre("None>Main 1", "Main>None 2", "None>Main 3", "Main>Pause 3"));
  EXPECT_EQ(Logged("StateChanged: Main --> Pause"), 1);
}

TEST_F(GameStates, LaterHandlersStillGetTheChangeThatAnEarlierOneMovedOnFrom) {
  Spawn<GameStateManager>();
  Spawn<GameStateListener>([](GameStateListener& listener) {
    listener.state = GameState::Ready;
    listener.onStateChanged.Subscribe([] { GameStateManager::Play(2); });
  });
  Record();
  GameStateManager::Ready(1);
  // The listener subscribed first and calls `Play` from within its handler, so the inner change
  // reaches the recorder before the outer one.
  EXPECT_THAT(changes, ElementsAre("Ready>Play 2", "None>Ready 1"));
}

TEST_F(GameStates, WithoutAManagerOnlyPauseIsSafe) {
  GameStateManager::Pause();
  EXPECT_THROW(GameStateManager::Play(), std::logic_error);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::None);
}

class Service : public LazySingleton<Service> {};

using LazySingletons = AppTest;

TEST_F(LazySingletons, ExistOnceAndDoNotComeBack) {
  const Ref<Service> first = Service::Instance();
  const Ref<Service> copy = Spawn<Service>();
  RunFrames();
  EXPECT_FALSE(copy);
  EXPECT_EQ(Service::Instance(), first);
  EXPECT_EQ(first->Name(), "Service");

  Destroy(first->GetObject());
  RunFrames();
  // Once destroyed, the instance is not made anew: asking gives an empty reference and logs one
  // line.
  EXPECT_FALSE(Service::Instance());
  EXPECT_EQ(Logged("already destroyed by quiting game"), 1);
}

}  // namespace
}  // namespace sky
