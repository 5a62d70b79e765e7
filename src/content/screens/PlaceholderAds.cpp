/*
 * Supplies the looks of the ads that `LocalMobileAds` serves: full-screen cards, two banner
 * layouts and native content, with invented brands and painted logos. `RegisterPlaceholderAds`
 * files builders under template names rather than finished objects. The full-screen and banner
 * builders take their brand from one rotating counter, while native content is registered once per
 * brand. The builders also attach a `LocalAdCard` or `LocalBannerCard` and point it at the parts
 * it works with.
 */
#include "content/screens/PlaceholderAds.h"

#include <iterator>

#include "content/screens/kit/Kit.h"
#include "content/screens/kit/Painter.h"
#include "platform/core/Assets.h"
#include "platform/core/EnumName.h"
#include "platform/render/Texture.h"
#include "platform/services/LocalMobileAds.h"
#include "platform/widgets/Canvas.h"

namespace sky {
namespace {

constexpr int BANNER_SORT_ORDER = 850;  // over the splash, under the ad toast
constexpr int FULL_SCREEN_SORT_ORDER = 1000;

/// Paints on a square of 100 units.
using Emblem = void (*)(Painter&);

void Soda(Painter& paint) {
  // The straw is painted first, so that the lid covers its lower end.
  paint.Fill(Shape::Line({{54, 68}, {58, 86}, {70, 89}}, 4), WHITE);
  paint.Fill(Shape::Polygon({{38, 17}, {62, 17}, {67, 66}, {33, 66}}).Grown(3), WHITE, Theme::MIST);
  paint.Fill(Shape::Box({26, 65}, {74, 73}, 4), Theme::NAVY);
  paint.Fill(Shape::Star({50, 41}, 13, 6).Grown(1), Theme::AMBER);
}

void Doughnut(Painter& paint) {
  const Vec2 middle{50, 50};
  paint.Fill(Shape::Circle(middle, 24).Edge(24), Color::Hex(0xF6C57C), Color::Hex(0xD9924A));
  // The icing ring is narrower than the dough's, and nine blobs around the middle give it a wavy
  // rim.
  paint.Fill(Shape::Circle(middle, 23).Edge(17) | Shape::Circle({50, 77}, 7).Around(middle, 9), Color::Hex(0xFF7EB6));
  paint.Fill(Shape::Line({{47, 75}, {52, 77}}, 2.5f).Around(middle, 7), WHITE);
  paint.Fill(Shape::Line({{58, 67}, {59, 71}}, 2.5f).Around(middle, 7), Theme::AMBER);
}

void Balloon(Painter& paint) {
  const Shape envelope = Shape::Circle({50, 61}, 27) | Shape::Polygon({{44, 28}, {56, 28}, {71, 44}, {29, 44}});
  paint.Fill(Shape::Line({{44, 29}, {45, 18}, {55, 18}, {56, 29}}, 1.5f), WHITE);
  paint.Fill(envelope, WHITE, Theme::MIST);
  // The inner ellipse is taller than the outer one, so taking it away splits the red into two
  // bands with white between them; the envelope trims both.
  paint.Fill(envelope & (Shape::Ellipse({50, 58}, {17, 32}) - Shape::Ellipse({50, 58}, {6, 34})), Theme::RED);
  paint.Fill(Shape::Box({42, 10}, {58, 21}, 3), Theme::AMBER);
}

struct Brand {
  const char* name;
  const char* slogan;
  Color color;
  Emblem emblem;
};

// Lives as long as the program, which the lambdas below rely on when they capture a brand by
// reference.
constexpr Brand BRANDS[] = {
    {"Fizzlewhip Soda", "Now with extra bubbles.", Color::Hex(0xF2555A), Soda},
    {"Loopdough Bakery", "Baked in perfect circles.", Color::Hex(0x1FB5A8), Doughnut},
    {"Puffwick Balloons", "The slow way to fly.", Color::Hex(0x3B8EF5), Balloon},
};

const Brand& NextBrand() {
  static RunLocal<size_t> served;
  // Counts up and wraps: with three brands the calls take entries 0, 1, 2, 0 and so on.
  // Full-screen ads, rectangles and banners share the count.
  return BRANDS[(*served)++ % std::size(BRANDS)];
}

void PaintLogo(Painter& paint, const Brand& brand) {
  paint.Fill(Shape::Box({0, 0}, {100, 100}, 22), brand.color, brand.color.Shaded(0.72f));
  brand.emblem(paint);
}

Image& Logo(Widget& parent, const Brand& brand, Place place) {
  return Picture(parent, "logo", Painter::MakeSprite({100, 100}, [&brand](Painter& paint) { PaintLogo(paint, brand); }),
                 place);
}

void PlaceholderTag(Widget& parent, Place place) {
  Widget& tag = Plate(parent, "tag", place, Theme::AMBER, 14);
  Paragraph(tag, "text", Literal("PLACEHOLDER AD"), Filling(Insets::Sides(10, 2)), 26, Theme::INK);
}

void BuildFullScreen(GameObject& root, bool isRewarded) {
  const Brand& brand = NextBrand();
  Widget& canvas = ScreenCanvas(root, "Canvas", FULL_SCREEN_SORT_ORDER);
  // Full alpha keeps the game from showing through.
  Backdrop(canvas, brand.color.Shaded(0.5f).WithAlpha(1));
  Sunburst(canvas, Sized(1900, 1900), brand.color);

  Widget& card = Card(canvas, "card", Sized(1240, 640));
  Title(card, Literal("Placeholder ad"), Theme::VIOLET);
  Logo(card, brand, At(Anchor::LEFT, {80, 24}, Vec2(340)));
  Label(card, "brand", Literal(brand.name), At(Anchor::LEFT, {470, 120}, Vec2(700, 100)), 76, WHITE, Anchor::LEFT);
  Paragraph(card, "slogan", Literal(brand.slogan), At(Anchor::LEFT, {470, 30}, Vec2(700, 64)), 46, Theme::TEAL,
            Anchor::LEFT);
  Paragraph(card, "notice", Literal("An invented brand. A real ad would play here."),
            At(Anchor::LEFT, {470, -70}, Vec2(700, 90)), 30, Theme::MIST, Anchor::LEFT);
  Widget& footer = Plate(card, "footer", Across(Anchor::BOTTOM, 36, 88, 80));
  Label(footer, "hint", Literal(isRewarded ? "Watch to the end to get your reward" : "Back to the game in a moment"),
        Filling(Insets::Sides(24, 8)), 40, isRewarded ? Theme::AMBER : WHITE);

  // The ring, the countdown and the close button get no behaviour here; they are handed to
  // `LocalAdCard`. The countdown starts empty.
  auto& parts = root.Add<LocalAdCard>();
  parts.progress = FillRing(canvas, "progress", At(Anchor::TOP_LEFT, {48, -48}, Vec2(124)));
  // Sits on the parent of the ring's fill, beside the fill rather than inside it.
  parts.countdown = Label(*parts.progress->GetObject().Parent(), "countdown", "", Filling(), 58);
  parts.adClose = IconButton(canvas, "adClose", Icon::Close, At(Anchor::TOP_RIGHT, {-48, -48}), Theme::SLATE);
}

/// Covers what lies under it, as a real ad would.
Widget& BannerFrame(GameObject& root, const Brand& brand, float radius) {
  // The frame starts at 1 by 1 and its rectangle is handed to `LocalBannerCard`, so what goes
  // inside is placed by anchors and follows the frame's size.
  Widget& frame = Plate(ScreenCanvas(root, "Canvas", BANNER_SORT_ORDER), "frame", Sized(1, 1), WHITE, radius);
  frame.Require<Image>().takesTaps = true;
  // The inset of 4 leaves a white rim. Taking 4 off the radius as well keeps the rim even at the
  // corners: 24 outside and 20 inside for the medium rectangle.
  Plate(frame, "face", Filling(Insets::All(4)), brand.color.Shaded(0.42f).WithAlpha(1), radius - 4);
  root.Add<LocalBannerCard>().frame = RectOf(frame);
  return frame;
}

void BuildMrec(GameObject& root) {
  const Brand& brand = NextBrand();
  Widget& frame = BannerFrame(root, brand, 24);
  PlaceholderTag(frame, At(Anchor::TOP, {0, -20}, Vec2(280, 42)));
  Logo(frame, brand, At(Anchor::CENTER, {0, 26}, Vec2(180)));
  Label(frame, "brand", Literal(brand.name), Across(Anchor::BOTTOM, 66, 58, 24), 44);
  Paragraph(frame, "slogan", Literal(brand.slogan), Across(Anchor::BOTTOM, 22, 44, 24), 30, WHITE);
}

void BuildBanner(GameObject& root) {
  const Brand& brand = NextBrand();
  // The strip keeps its 512 by 80 whatever the frame's width, as two banner sizes share this
  // builder. From the left: logo 10 to 72, name 82 to 322, tag 330 to 500.
  Widget& strip = Group(BannerFrame(root, brand, 8), "strip", Sized(512, 80));
  Logo(strip, brand, At(Anchor::LEFT, {10, 0}, Vec2(62)));
  Label(strip, "brand", Literal(brand.name), At(Anchor::LEFT, {82, 0}, Vec2(240, 56)), 30, WHITE, Anchor::LEFT);
  PlaceholderTag(strip, At(Anchor::RIGHT, {-12, 0}, Vec2(170, 34)));
}

/// Painted when it is first drawn.
std::shared_ptr<Texture> PaintedTexture(Vec2 units, Int2 pixels, std::function<void(Painter&)> paint) {
  // Copies `units`, `pixels` and `paint`, as the lambda runs after this function has returned. The
  // painter gets the same `pixels` as the texture, so its result fills the region exactly.
  return std::make_shared<Texture>(pixels, [=](Texture& texture) {
    Painter painter(units, pixels);
    paint(painter);
    texture.SetRegion({0, 0}, pixels, painter.Finish().pixels);
  });
}

std::shared_ptr<NativeAdContent> NativeContent(const Brand& brand) {
  const auto logo = [&brand](Painter& paint) { PaintLogo(paint, brand); };
  const auto information = [](Painter& paint) {
    paint.Fill(Shape::Circle({50, 50}, 48), Theme::BLUE);
    paint.Fill(Shape::Circle({50, 73}, 8) | Shape::Line({{50, 26}, {50, 52}}, 14), WHITE);
  };
  // One drawing of 100 units serves twice, at 128 pixels for the icon and at 200 for the image.
  return std::make_shared<NativeAdContent>(NativeAdContent{
      .headline = brand.name,
      .body = std::string(brand.slogan) + " This is a placeholder ad.",
      .advertiser = "Placeholder ad",
      .callToAction = "Next ad",
      .store = "Invented brand",
      .starRating = 4.5,
      .icon = PaintedTexture({100, 100}, {128, 128}, logo),
      .adChoicesLogo = PaintedTexture({100, 100}, {32, 32}, information),
      .images = {PaintedTexture({100, 100}, {200, 200}, logo)},
  });
}

void RegisterLook(const std::string& templateName, std::string objectName, Builder build) {
  Assets<Template>::Register(templateName, Template{std::move(objectName), std::move(build)});
}

}  // namespace

void RegisterPlaceholderAds() {
  using enum AdFormat;
  for (const AdFormat format : {Interstitial, Rewarded, RewardedInterstitial, AppOpen}) {
    const bool isRewarded = format == Rewarded || format == RewardedInterstitial;
    // `isRewarded` is captured by value because the builder outlives this pass of the loop. It
    // chooses the hint and its colour on the card.
    RegisterLook(LocalMobileAds::TemplateName(format), EnumName(format) + "Ad",
                 [isRewarded](GameObject& root) { BuildFullScreen(root, isRewarded); });
  }
  RegisterLook(LocalMobileAds::TemplateName(BannerSize::MediumRectangle), "MrecAd", BuildMrec);
  RegisterLook(LocalMobileAds::TemplateName(BannerSize::Standard), "BannerAd", BuildBanner);
  RegisterLook(LocalMobileAds::TemplateName(BannerSize::Adaptive), "BannerAd", BuildBanner);
  // The key is the folder plus the brand's name, so names in `BRANDS` must differ. A new entry
  // there gets its native ad without a change here.
  for (const Brand& brand : BRANDS) {
    Assets<NativeAdContent>::Register(std::string(LocalMobileAds::NATIVE_FOLDER) + "/" + brand.name,
                                      [&brand] { return NativeContent(brand); });
  }
}

}  // namespace sky
