#include "platform/widgets/Atlas.h"

#include "platform/render/Texture.h"
#include "support/AppTest.h"

namespace sky {
namespace {

using AtlasTest = AppTest;

SpritePtr Card(Vec2 size, Color32 color) {
  return Sprite::Painted(size, [color](Int2 pixels) {
    return Bitmap{pixels, std::vector<Color32>(static_cast<size_t>(pixels.x) * pixels.y, color)};
  });
}

/// The colour at a share of the region's width and height.
Color32 Sample(const TextureRegion& region, Vec2 share) {
  const Int2 pixel = (region.uv.position + region.uv.size * share) * Vec2(region.texture->Size());
  return region.texture->At(pixel.x, pixel.y);
}

TEST_F(AtlasTest, GrowsOnlyAsFarAsItIsFilledAndKeepsWhatItHolds) {
  // Three side by side, four deep: more than the first height holds, and less than twice as much.
  constexpr Vec2 PIXELS{600, 200};
  std::vector<SpritePtr> cards;
  for (int i = 0; i < 12; ++i) cards.push_back(Card(PIXELS / 4.0f, {static_cast<uint8_t>(20 * i), 100, 200, 255}));
  for (const SpritePtr& card : cards) Atlas::Current().Painted(*card, PIXELS);

  for (int i = 0; i < 12; ++i) {
    const TextureRegion region = Atlas::Current().Painted(*cards[i], PIXELS).region;
    ASSERT_TRUE(region.texture);
    EXPECT_EQ(region.texture->Size(), Int2(2048, 1024));
    for (const Vec2& share : {Vec2(0.01f), Vec2(0.5f), Vec2(0.99f)}) EXPECT_EQ(Sample(region, share).r, 20 * i) << i;
  }
}

TEST_F(AtlasTest, FillsInBesideTallPicturesWithSmallOnes) {
  // Between tall cards come rows of small ones, as a screen's panels come between its words. Stacked in rows as high
  // as their highest, these would need twice the first height; packed, they fit in it.
  std::vector<std::pair<SpritePtr, Vec2>> cards;
  for (int i = 0; i < 150; ++i) {
    const bool isTall = i % 50 == 0;
    const Color32 color(static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 7, 255);
    const Vec2 pixels = isTall ? Vec2(300, 300) : Vec2(50, 50);
    cards.emplace_back(Card(pixels / 4.0f, color), pixels);
  }
  for (const auto& [card, pixels] : cards) Atlas::Current().Painted(*card, pixels);

  for (int i = 0; i < 150; ++i) {
    const TextureRegion region = Atlas::Current().Painted(*cards[i].first, cards[i].second).region;
    EXPECT_EQ(region.texture->Size(), Int2(2048, 512));
    for (const Vec2& corner : {Vec2(0.01f), Vec2(0.99f, 0.01f), Vec2(0.01f, 0.99f), Vec2(0.99f)}) {
      EXPECT_EQ(Sample(region, corner), Color32(static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 7, 255)) << i;
    }
  }
}

}  // namespace
}  // namespace sky
