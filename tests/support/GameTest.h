#pragma once

#include "playtest/driver/Driver.h"
#include "support/AppTest.h"

namespace sky {

/// The whole game, played from outside on a data folder of its own. A missed step, a fault or a missing asset
/// fails the test.
///
/// It starts launched, before the first frame: the moment to set how the stand-in services answer.
/// `Launch` again is the player's next session.
class GameTest : public testing::Test, public Driver {
 protected:
  GameTest() { Launch(); }
  ~GameTest() override {
    for (const char* missing : {"There is no scene", "There is no model", "There is no sound", " text for \""}) {
      EXPECT_EQ(Logged(missing), 0) << missing;
    }
    FinishTest(*this);
  }
};

}  // namespace sky
