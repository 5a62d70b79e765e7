/*
 * Walks through the stunt posters to check that each is painted on demand and that only the one
 * being shown stays in memory.
 */
#include "content/screens/StuntPosters.h"

#include "platform/render/Texture.h"
#include "support/AppTest.h"

namespace sky {
namespace {

using StuntPostersTest = AppTest;

TEST_F(StuntPostersTest, EachIsPaintedWhenShownAndLetGoOnceTheNextIs) {
  const std::vector<SpritePtr> posters = StuntPosters();
  ASSERT_GE(posters.size(), 2u);
  std::weak_ptr<Texture> before;
  // Once round and back to the first, which is painted again.
  for (size_t turn = 0; turn <= posters.size(); ++turn) {
    const std::shared_ptr<Texture> shown = posters[turn % posters.size()]->GetTexture();
    ASSERT_TRUE(shown) << turn;
    EXPECT_EQ(shown->Size(), Int2(1280, 720));
    EXPECT_NE(shown->At(10, 700), shown->At(10, 10)) << "sky and ground, " << turn;
    // `before` is weak and `shown` ends with each turn, so a texture still alive here is held by
    // the posters themselves.
    EXPECT_TRUE(before.expired()) << turn;
    before = shown;
  }
}

}  // namespace
}  // namespace sky
