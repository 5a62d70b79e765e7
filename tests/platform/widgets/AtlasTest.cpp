#include "platform/widgets/Atlas.h"

#include "platform/render/Texture.h"
#include "support/AppTest.h"

namespace sky {
namespace {

using AtlasTest = AppTest;

TEST_F(AtlasTest, GrowsOnlyAsFarAsItIsFilledAndKeepsWhatItHolds) {
  // Three to a shelf, and four shelves: more than the first height holds, and less than twice as much.
  constexpr Vec2 PIXELS{600, 200};
  std::vector<SpritePtr> cards;
  for (int i = 0; i < 12; ++i) {
    const Color32 color(static_cast<uint8_t>(20 * i), 100, 200, 255);
    cards.push_back(Sprite::Painted(PIXELS / 4.0f, [color](Int2 size) {
      return Bitmap{size, std::vector<Color32>(static_cast<size_t>(size.x) * size.y, color)};
    }));
  }
  for (const SpritePtr& card : cards) Atlas::Current().Painted(*card, PIXELS);

  for (int i = 0; i < 12; ++i) {
    const TextureRegion region = Atlas::Current().Painted(*cards[i], PIXELS).region;
    ASSERT_TRUE(region.texture);
    EXPECT_EQ(region.texture->Size(), Int2(2048, 1024));
    for (const Vec2& share : {Vec2(0.01f), Vec2(0.5f), Vec2(0.99f)}) {
      const Int2 pixel = (region.uv.position + region.uv.size * share) * Vec2(region.texture->Size());
      EXPECT_EQ(region.texture->At(pixel.x, pixel.y).r, 20 * i) << i;
    }
  }
}

}  // namespace
}  // namespace sky
