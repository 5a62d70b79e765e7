/*
 * Supplies the consent form, the audio ads and the native ads that the local services show.
 * RegisterServiceScreens files the jingle and three templates under names that the services also
 * use, and nothing is built until a template is asked for. The audio icon and banner share
 * BuildAudioAd and then add their own animation and progress display. BuildNativeAd works
 * differently: it builds straight into a parent and returns the view, with positions taken from
 * LayoutOf.
 */
#include "content/screens/ServiceScreens.h"

#include <fmt/format.h>

#include "ads/AdmobNativeUI.h"
#include "content/sounds/SoundEffect.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"
#include "platform/services/LocalAudioAds.h"
#include "platform/services/LocalConsent.h"
#include "shell/SoundManager.h"

namespace sky {
namespace {

constexpr int CONSENT_SORT_ORDER = 950;  // over the ad toast
constexpr char NATIVE_UNIT_ID[] = "local/native";
// Serves both as the name the sound is registered under and as the last part of the path that
// Jingle loads, so the two cannot drift apart.
constexpr char JINGLE[] = "AudioAdJingle";

void BuildConsentForm(GameObject& root) {
  Widget& canvas = ScreenCanvas(root, "Canvas", CONSENT_SORT_ORDER);
  Backdrop(canvas);
  Widget& card = Card(canvas, "Card", Sized(1160, 600));
  Title(card, "consent.title");
  // A radius of 105, half of 210, turns the square plate into a disc.
  Widget& disc = Plate(card, "Emblem", At(Anchor::TOP_LEFT, {70, -130}, Vec2(210)), Theme::SLATE, 105);
  Picture(disc, "Icon", Icon::Shield, Sized(150, 150), Theme::TEAL);
  Paragraph(card, "Question", "consent.question", At(Anchor::TOP_RIGHT, {-60, -90}, Vec2(780, 190)), 40, WHITE,
            Anchor::LEFT);
  Paragraph(card, "Note", "consent.note", At(Anchor::TOP_RIGHT, {-60, -285}, Vec2(780, 100)), 30, Theme::MIST,
            Anchor::LEFT);

  // The buttons are centred 245 either side of the middle and are 440 wide, so each stops 245 -
  // 220 = 25 short of it, which leaves 50 between them.
  const Vec2 size(440, 116);
  // Both buttons only pass the answer to LocalConsent, which is looked up at the click. Nothing
  // here closes the form.
  SecondaryButton(card, "consentDecline", "consent.decline", At(Anchor::BOTTOM, {-245, 50}, size))
      .onClick.Subscribe([] { StandIn<LocalConsent>().Decide(false); });
  PrimaryButton(card, "consentAccept", "consent.accept", At(Anchor::BOTTOM, {245, 50}, size)).onClick.Subscribe([] {
    StandIn<LocalConsent>().Decide(true);
  });
}

// The notes are mixed into one track and start at 0, 0.18, 0.36, 0.54 and 0.72.
void BuildJingle(Synth::Track& track) {
  const Synth::Patch bell{.overtone = 4, .decay = 0.25f, .release = 0.3f};
  float at = 0;
  for (const char* note : {"G5", "C6", "E6", "D6", "G6"}) {
    track.Add(Synth::Note(bell, Synth::Hertz(note), 0.3f), at);
    at += 0.18f;
  }
}

/// Plays the jingle at the effect volume, for as long as its object lasts.
class Jingle : public Component {
 private:
  // Needs an AudioSource on the same object, which BuildAudioAd adds just before this component.
  // The effect volume is read once, so a later change of that setting does not reach a jingle
  // already playing.
  void Start() override {
    Require<AudioSource>().PlayOneShot(Assets<AudioClip>::Load(fmt::format("Sounds/{}", JINGLE)),
                                       SoundManager::Volume());
  }
};

/// What the icon and the banner share. The caller adds `animation` and `progressBar` to the background.
AudioAdView& BuildAudioAd(Widget& root, Vec2 size) {
  RectOf(root).SetSize(size);
  auto& view = root.Add<AudioAdView>();
  // A radius of half the height rounds the ends fully: the square icon becomes a circle, and the
  // 120 high banner gets ends of radius 60.
  Widget& face = Plate(root, "clickButton", Filling(), Theme::VIOLET, size.y / 2);
  view.background = face.Require<Image>();
  view.clickButton = face.Add<Button>();
  view.rewardBadge = Picture(root, "rewardBadge", Icon::Gift, At(Anchor::TOP_LEFT, {-12, 12}, Vec2(60))).GetObject();

  Widget& close = Plate(root, "audioAdClose", At(Anchor::TOP_RIGHT, {12, 12}, Vec2(52)), Theme::NAVY, 26);
  Picture(close, "Icon", Icon::Close, Sized(32, 32));
  view.closeButton = close.Add<Button>();

  Widget& mute = Plate(root, "audioAdMute", At(Anchor::BOTTOM_RIGHT, {12, -12}, Vec2(52)), Theme::NAVY, 26);
  view.muteToggle = mute.Add<Toggle>();
  // The toggle is on when muted, so offLook is the plain sound icon and onLook the red one.
  view.muteToggle->offLook = Picture(mute, "Heard", Icon::Sound, Sized(34, 34)).GetObject();
  view.muteToggle->onLook = Picture(mute, "Muted", Icon::Sound, Sized(34, 34), Theme::RED).GetObject();

  auto& source = root.Add<AudioSource>();
  root.Add<Jingle>();
  // Muting sets the volume to 0 and does not stop the source, so the jingle runs on in silence and
  // is heard from its current point when unmuted.
  view.muteToggle->onValueChanged.Subscribe(&source, [&source](bool isMuted) { source.volume = isMuted ? 0 : 1; });
  return view;
}

void BuildAudioIcon(GameObject& root) {
  AudioAdView& view = BuildAudioAd(root, Vec2(LocalAudioAds::ICON_SIZE));
  Widget& face = view.background->GetObject();
  // Completes the view with the two fields that BuildAudioAd leaves unset. The ring is made first,
  // so the note and the mark are drawn over it.
  view.progressBar = FillRing(face, "progressBar", Filling(), WHITE);
  view.animation = Picture(face, "animation", Icon::Music, At(Anchor::CENTER, {0, 14}, Vec2(60)));
  Label(face, "Mark", "ad.mark", At(Anchor::CENTER, {0, -32}, Vec2(70, 32)), 24);
}

void BuildAudioBanner(GameObject& root) {
  AudioAdView& view = BuildAudioAd(root, {620, 120});
  Widget& face = view.background->GetObject();
  view.animation = Picture(face, "animation", Icon::Music, At(Anchor::LEFT, {44, 0}, Vec2(72)));
  Label(face, "Mark", "ad.audio", At(Anchor::TOP, {30, -14}, Vec2(420, 50)), 32);
  // The bar is 420 wide and centred 30 right of the middle, so it starts at 310 + 30 - 210 = 130,
  // clear of the icon, which ends at 44 + 72 = 116.
  view.progressBar = FillBar(face, "progressBar", At(Anchor::BOTTOM, {30, 22}, Vec2(420, 26)), WHITE);
}

/// An image that keeps to a ratio inside the room that `place` gives it.
Image& FittedPicture(Widget& parent, const std::string& name, SpritePtr sprite, Place place) {
  // The fitter sizes an image against its parent, so the image gets a room of its own. Placed
  // directly in the card, it would be fitted to the whole card.
  Image& image = Picture(Group(parent, name + "Room", place), name, std::move(sprite));
  image.GetObject().Add<AspectRatioFitter>();
  return image;
}

// The row is packed by hand: the star takes 0 to 28, the rating bar 32 to 102, and the store name
// starts at 110. It stops 80 short of the right edge, where the price takes 76.
void BuildInstallGroup(Widget& parent, AdmobNativeUI& view, Place place) {
  Widget& group = Group(parent, "installGroup", place);
  view.installGroup = group;
  view.starRatingFill = FillBar(group, "starRatingFill", At(Anchor::LEFT, {32, 0}, Vec2(70, 18)), Theme::AMBER);
  Picture(group, "Star", Icon::Star, At(Anchor::LEFT, {}, Vec2(28)));
  view.store = Paragraph(group, "store", "", Filling({.left = 110, .right = 80}), 22);
  view.price = Label(group, "price", "", At(Anchor::RIGHT, {}, Vec2(76, 30)), 22, Theme::GREEN, Anchor::RIGHT);
}

/// A strip of the parent's width, `top` units below its upper edge.
Place Strip(float top, float height, float left, float right) {
  // The anchors span the parent's width, so the size holds only the difference: Strip(12, 44, 144,
  // 350) starts 144 in and is the parent's width less 494.
  return {Anchor::TOP_LEFT, Anchor::TOP_RIGHT, Anchor::TOP_LEFT, {left, -top}, Vec2(-left - right, height)};
}

// LayoutOf fills these fields by position. The places are all of one type, so a swapped pair would
// still compile; keep both lists in the same order.
struct NativeAdLayout {
  Vec2 size;
  Place icon, headline, advertiser, body, callToAction, installGroup;
};

NativeAdLayout LayoutOf(NativeAdShape shape) {
  if (shape == NativeAdShape::Banner) {
    // The text strips end 350 from the right, which leaves 20 beside the 290 wide button with its
    // margin of 40. The advertiser starts at 214, 70 further in than the headline, to make room
    // for the ad mark.
    return {NATIVE_BANNER_SIZE,
            At(Anchor::LEFT, {20, 0}, Vec2(104)),
            Strip(12, 44, 144, 350),
            Strip(102, 28, 214, 350),
            Strip(56, 44, 144, 350),
            At(Anchor::TOP_RIGHT, {-40, -16}, Vec2(290, 74)),
            At(Anchor::BOTTOM_RIGHT, {-40, 10}, Vec2(290, 32))};
  }
  // The lower part stacks upwards from the bottom edge: the button takes 22 to 100, the install
  // group 108 to 140 and the body 144 to 212.
  return {NATIVE_CARD_SIZE,
          At(Anchor::TOP_LEFT, {22, -22}, Vec2(84)),
          Strip(20, 44, 122, 44),
          Strip(72, 30, 192, 24),
          Across(Anchor::BOTTOM, 144, 68, 24),
          Across(Anchor::BOTTOM, 22, 78, 24),
          Across(Anchor::BOTTOM, 108, 32, 60)};
}

}  // namespace

void RegisterServiceScreens() {
  RegisterSoundEffect({JINGLE, 1.6f, 0.25f, BuildJingle});
  // Has to run before a service asks for one of these templates. The names are the services' own
  // constants, so both sides stay in step.
  for (const Template& source :
       {Template{LocalConsent::FORM_TEMPLATE, BuildConsentForm}, Template{LocalAudioAds::ICON_TEMPLATE, BuildAudioIcon},
        Template{LocalAudioAds::BANNER_TEMPLATE, BuildAudioBanner}}) {
    Assets<Template>::Register(source.name, source);
  }
}

AdmobNativeUI& BuildNativeAd(Widget& parent, std::string name, NativeAdShape shape, std::string placementName,
                             Place place) {
  const NativeAdLayout layout = LayoutOf(shape);
  // A place without a size takes the standard one for its shape. place is a copy, so the caller's
  // value is not changed.
  if (!place.sizeDelta) place.sizeDelta = layout.size;
  Widget& root = Group(parent, std::move(name), place);
  Widget& card = Plate(root, "containter", Filling(), Theme::NAVY);
  card.Require<Image>().takesTaps = true;

  auto& view = root.Add<AdmobNativeUI>();
  view.containter = card;
  view.placementName = std::move(placementName);
  view._adUnitIdAndroid = view._adUnitIdIPhone = NATIVE_UNIT_ID;
  view.isAutoReload = true;
  view.iconMaxSize = {128, 128};
  view.adImageMaxSize = {512, 512};

  // Set before the picture is made from it; on a card it also serves as the first main image.
  view.adIconSprite = IconSprite(Icon::VideoAd);
  view.adIcon = FittedPicture(card, "adIcon", view.adIconSprite, layout.icon);
  view.adIconAspectRatioFitter = view.adIcon->Require<AspectRatioFitter>();
  view.adHeadLine = Label(card, "adHeadLine", "", layout.headline, 34, WHITE, Anchor::LEFT);
  view.adBody = Paragraph(card, "adBody", "", layout.body, 26, WHITE, Anchor::LEFT);
  view.advertiser = Paragraph(card, "advertiser", "", layout.advertiser, 22, Theme::MIST, Anchor::LEFT);
  // Sits 70 left of the advertiser and is 60 wide, which leaves a gap of 10. On a banner that is
  // 214 - 70 = 144, in line with the headline. It counts on the advertiser being placed from the
  // top left, as Strip does.
  const Place markPlace = At(Anchor::TOP_LEFT, layout.advertiser.position - Vec2(70, 0), Vec2(60, 30));
  Paragraph(Plate(card, "Mark", markPlace, Theme::AMBER, 8), "Text", "ad.mark", Filling(), 22, Theme::INK);
  view.adChoice = Picture(card, "adChoice", nullptr, At(Anchor::TOP_RIGHT, {-10, -10}, Vec2(26)));

  Widget& action = Plate(card, "callToAction", layout.callToAction, Theme::VIOLET);
  view.callToAction = action;
  view.callToActionText = Label(action, "callToActionText", "", Filling(Insets::Sides(16, 6)), 34);
  BuildInstallGroup(card, view, layout.installGroup);

  // Only a card has a main image, so code that uses adImage or its fitter must allow for a banner,
  // where they are not set here. The image keeps 220 free below, above the body's top at 212, and
  // 120 above, under the advertiser line that ends at 102.
  if (shape == NativeAdShape::Card) {
    view.adImageSprite = view.adIconSprite;
    view.adImage = FittedPicture(card, "adImage", view.adImageSprite, Filling({24, 220, 24, 120}));
    view.adImageAspectRatioFitter = view.adImage->Require<AspectRatioFitter>();
  }
  return view;
}

}  // namespace sky
