/*
 * Plays small scripts of tap, key, wait, until, ui and drive steps and checks their effect, output
 * and error messages. The fixture relaunches the app and puts up a canvas with two panels whose
 * buttons add their panel's name to clicks. Play() returns what a script printed, and lets the
 * exception of a failed step through to the caller.
 */
#include "playtest/driver/Script.h"

#include <sstream>

#include "framework/GameStateManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "support/DrivingTest.h"
#include "support/GameTest.h"

namespace sky {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Two panels, each with a "go button", in place of the game.
class ScriptTest : public GameTest {
 protected:
  ScriptTest() {
    Relaunch();
    const auto build = [this](GameObject& root) {
      root.Add<Canvas>();
      AddPanel(root, "Left", -200);
      AddPanel(root, "Right", 200);
    };
    canvas = Instantiate({"Canvas", build});
  }

  void AddPanel(GameObject& root, const std::string& name, float x) {
    Widget& panel = CreateWidget(root, name);
    RectOf(panel).SetAnchoredPosition({x, 0});
    CreateWidget(panel, "go button").Add<Button>().onClick.Subscribe([this, name] { clicks += name; });
  }

  std::string Play(const std::string& lines) {
    std::istringstream text(lines);
    std::ostringstream out;
    Script(text).Play(*this, out);
    return out.str();
  }

  Ref<GameObject> canvas;
  std::string clicks;
};

TEST_F(ScriptTest, WaitsTapsAndHoldsKeysAsAPlayerWould) {
  Widget& right = *canvas->Find("Right");
  right.SetActive(false);
  // The timer runs on the canvas, as Right is inactive, and its 3 s are within the 4 s that the
  // script waits.
  RectOf(*canvas).Delay(3, [&] { right.SetActive(true); });

  const std::string out =
      Play("# a comment\nui\n\nuntil Right/go button 4\ntap Right/go button\ntap Left\nkey space down");
  // The ui step runs while Right is hidden, so it lists only the left button.
  EXPECT_EQ(out, "state None\ntap   Canvas/Left/go button\n");
  EXPECT_EQ(clicks, "RightLeft");
  // No step lifts the key, so it is still held after the script ends.
  EXPECT_TRUE(Input::IsKeyHeld(Key::Space));
}

TEST_F(ScriptTest, DrivesTheNearestRouteByKeysUntilTheStateChanges) {
  GameObject::Create("States").Add<GameStateManager>();
  // This road is 900 away, and the car must not pick it.
  Ribbon({900, 0, 0}).Add({100}).Build();
  Ribbon road({0, 0, -10});
  road.Add({60}).Add({.length = 150, .turn = -90}).Add({60}).Build();
  const CarController& car = DrivingTest::SpawnCar();
  app->On(Phase::Input).Subscribe([&] {
    CarInputs& inputs = PlayerVehicle::Inputs();
    inputs.throttle = Input::IsKeyHeld(Key::Up);
    inputs.brake = Input::IsKeyHeld(Key::Down);
    inputs.steer = Input::IsKeyHeld(Key::Right) - Input::IsKeyHeld(Key::Left);
    // Building leaves the cursor at the road's end, and coming within 20 of it completes the
    // state.
    if (glm::distance(car.GetTransform().Position(), road.cursor.position) < 20) GameStateManager::Complete();
  });

  // A wait of 0 means that drive must not return before the state is Complete.
  Play("drive\nuntil Complete 0");
  EXPECT_LT(Time::Now(), 30);
  EXPECT_FALSE(Input::IsKeyHeld(Key::Up));
}

TEST_F(ScriptTest, SaysWhichStepWasMissedAndWhy) {
  Widget& cover = CreateWidget(*canvas, "Cover", {300, 300});
  RectOf(cover).SetAnchoredPosition({-200, 0});
  cover.Add<Button>();
  RectOf(*canvas->Find("Right")).SetAnchoredPosition({5000, 0});

  const std::pair<std::string, std::string> cases[] = {
      {"tap Left/go button", "Canvas/Cover covers it"},
      {"tap Right", "off the screen"},
      {"wait 1\ntap Nothing", "line 2"},
      {"until Right 1", "did not show within 1 s"},
      {"until Play 2", "Play did not come"},
      {"tap Cover\nwait soon", "not a step"},
      {"drive", "in no car"},
      {"key F13 down", "not a step"},
  };
  for (const auto& [lines, reason] : cases) {
    EXPECT_THAT([&] { Play(lines); }, ThrowsMessage<std::exception>(HasSubstr(reason))) << lines;
  }
  // Cover's own button has no subscriber, so tapping it leaves no trace here.
  EXPECT_EQ(clicks, "");
}

}  // namespace
}  // namespace sky
