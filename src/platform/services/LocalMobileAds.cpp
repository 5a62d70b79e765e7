/*
 * Simulates full-screen, banner and native ads. Loads pass through Serve, which logs the request
 * and lets the responder of that format decide between an ad and an error. The ad objects then run
 * their own life: a full-screen ad holds the service's single `onScreen` slot while it plays, a
 * banner redraws itself through Refresh, and a native ad reports clicks to its loader. Ads and
 * callbacks reach shared state through Service(). Events such as paid and opened are raised from
 * queued work, not inside the call that caused them.
 */
#include "platform/services/LocalMobileAds.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/core/App.h"
#include "platform/core/Assets.h"
#include "platform/core/Format.h"
#include "platform/core/Scenes.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace sky {
namespace {

constexpr float ADAPTIVE_HEIGHT = 60;  // dp

LocalMobileAds& Service() { return StandIn<LocalMobileAds>(); }

// Screen size in density-independent units, the unit in which banner sizes and positions are
// worked out.
Vec2 ScreenInDp() { return Vec2(App::Current().facts.screenSize) / Service().DeviceScale(); }

/// The `Card` of a new object that outlives scene loads; empty when there is no such template.
template <class Card>
Ref<Card> Present(const std::string& templateName) {
  const auto source = Assets<Template>::Load(templateName);
  if (!source) return nullptr;
  GameObject& object = Instantiate(*source);
  Scenes::KeepAcrossLoads(object);
  return object.Require<Card>();
}

}  // namespace

// An ad for one showing. It must be owned by a shared_ptr, since Show hands a shared reference to
// the coroutine to keep the ad alive until it closes.
class LocalMobileAds::FullScreen : public FullScreenAd, public std::enable_shared_from_this<FullScreen> {
 public:
  explicit FullScreen(AdFormat adFormat) : format(adFormat) {}

  // The generation is copied when the ad is made, so changing the service's number expires every
  // full-screen ad loaded before.
  bool CanShow() const override { return !isSpent && generation == Service().generation; }
  void Destroy() override {
    // Marked as spent before the possible throw, so the ad cannot be shown even when destroying it
    // fails.
    isSpent = true;
    if (Service().failsToDestroy) throw std::runtime_error("The ad could not be destroyed.");
  }
  std::string ResponseInfo() const override { return "local " + EnumName(format); }

  void Show(RewardHandler onReward) override {
    // Must be read before the ad is marked as spent, or every show would look expired. Two calls
    // in a row pass true and then false, so the second fails.
    const bool wasShowable = CanShow();
    isSpent = true;
    Dispatcher::Enqueue(DOShow(shared_from_this(), std::move(onReward), wasShowable));
  }

 private:
  static Routine DOShow(std::shared_ptr<FullScreen> ad, RewardHandler onReward, bool wasShowable) {
    LocalMobileAds& service = Service();
    if (!wasShowable) co_return ad->onFailed.Raise({"The ad has expired or has been shown already."});
    // An ad refused from here on stays spent, so another try needs a newly loaded ad.
    if (service.onScreen) co_return ad->onFailed.Raise({"Another ad is on the screen."});
    if (service.failsToShow) co_return ad->onFailed.Raise({"The ad could not be shown."});

    service.onScreen = ad->format;
    // Clears a close request left from before, which would otherwise end this ad at once.
    service.isCloseAsked = false;
    const Ref<LocalAdCard> card = Present<LocalAdCard>(TemplateName(ad->format));
    if (card) card->adClose->onClick.Subscribe([] { Service().CloseAd(); });
    RunGuarded("Ad opened", [&] {
      ad->onOpened.Raise();
      ad->onImpression.Raise();
      ad->onPaid.Raise(service.paidValue);
    });

    float left = AD_SECONDS;
    // Ends when the time runs out or a close is asked for. The countdown rounds up, so 2.3 seconds
    // left reads 3, and it runs on unscaled time.
    while (left > 0 && !service.isCloseAsked) {
      if (card) card->countdown->SetText(FixedText(std::ceil(left), 0));
      if (card) card->progress->SetFillAmount(left / AD_SECONDS);
      co_await NextFrame();
      left -= Time::UnscaledDelta();
    }

    // The reward depends on the time alone: closing early gives none.
    if (left <= 0) RunGuarded("Ad reward", [&] { CallIfSet(onReward, AdReward{"reward", 1}); });
    // Qualified because the plain name would find this class's own Destroy.
    if (card) sky::Destroy(card->GetObject());
    // Released before onClosed, so its handlers find the screen free.
    service.onScreen.reset();
    ad->onClosed.Raise();
  }

  AdFormat format;
  int generation = Service().generation;
  bool isSpent = false;
};

// A banner that may be hidden, moved or destroyed before its load is answered. Each change stores
// its state and calls Refresh, which brings the card into line with it.
class LocalMobileAds::Banner : public BannerView, public std::enable_shared_from_this<Banner> {
 public:
  Banner(std::string id, BannerSize bannerSize) : unitId(std::move(id)), size(bannerSize) {}

  void Load(const AdRequest& request) override {
    if (isDestroyed) return;
    // The shared reference keeps the banner alive until the answer comes, even if the caller has
    // let go of it. A banner destroyed meanwhile raises nothing.
    Service().Serve({AdFormat::Banner, unitId, request}, [self = shared_from_this()](const auto& error) {
      if (self->isDestroyed) return;
      // A failed reload does not clear isLoaded, so a banner already on screen stays there.
      if (error) return self->onLoadFailed.Raise(*error);
      self->isLoaded = true;
      self->onLoaded.Raise();
      self->Refresh();
    });
  }

  void Show() override { SetHidden(false); }
  void Hide() override { SetHidden(true); }

  void Destroy() override {
    isDestroyed = true;
    if (card) sky::Destroy(card->GetObject());
  }

  void SetPosition(BannerAnchor anchor) override {
    place = anchor == BannerAnchor::Top      ? Anchor::TOP
            : anchor == BannerAnchor::Bottom ? Anchor::BOTTOM
                                             : Anchor::CENTER;
    Refresh();
  }

  void SetPosition(Int2 position) override {
    // Turns a position in dp from the upper left into shares of the free room. A 320 by 50 banner
    // on a 400 by 850 screen has 80 by 800 free, so (40, 200) gives (0.5, 0.25) and a place of
    // (0.5, 0.75). The lower bound of 1 avoids dividing by zero when the banner is as wide as the
    // screen.
    const Vec2 share = Vec2(position) / glm::max(ScreenInDp() - SizeInDp(), Vec2(1));
    place = {share.x, 1 - share.y};
    Refresh();
  }

  Vec2 SizeInPixels() const override { return SizeInDp() * Service().DeviceScale(); }

 private:
  Vec2 SizeInDp() const {
    if (size == BannerSize::Adaptive) return {ScreenInDp().x, ADAPTIVE_HEIGHT};
    return size == BannerSize::Standard ? Vec2(320, 50) : Vec2(300, 250);
  }

  void SetHidden(bool value) {
    isHidden = value;
    Refresh();
  }

  void Refresh() {
    if (isDestroyed) return;
    const bool isSeen = isLoaded && !isHidden;
    // The flag changes only once the banner is loaded and not hidden, so the card is created and
    // the paid event queued at the first real showing, and only then. The event is queued even
    // without a template.
    if (isSeen && !std::exchange(hasBeenSeen, true)) {
      card = Present<LocalBannerCard>(TemplateName(size));
      Dispatcher::Enqueue([self = shared_from_this()] {
        if (!self->isDestroyed) self->onPaid.Raise(Service().paidValue);
      });
    }
    if (!card) return;
    card->GetObject().SetActive(isSeen);
    card->frame->Pin(place, {0, 0}, SizeInDp() * UI_UNITS_PER_DP);
    if (size != BannerSize::Adaptive) return;
    // An adaptive banner stretches between the left and right edges, so its width follows its
    // parent and only the height is set.
    card->frame->SetAnchors({0, place.y}, {1, place.y});
    card->frame->SetSizeDelta({0, ADAPTIVE_HEIGHT * UI_UNITS_PER_DP});
  }

  std::string unitId;
  BannerSize size;
  Vec2 place;  // as shares of the room around it, so that it keeps its side when the window is resized
  Ref<LocalBannerCard> card;
  bool isLoaded = false;
  bool isHidden = false;
  bool hasBeenSeen = false;
  bool isDestroyed = false;
};

class LocalMobileAds::Native : public NativeAd, public Object {
 public:
  Native(NativeAdContent content, std::weak_ptr<NativeAdLoader> source) : loader(std::move(source)) {
    static_cast<NativeAdContent&>(*this) = std::move(content);
  }

  // Makes a view clickable for this ad, adding a button if it has none. A view without a
  // RectTransform is refused before anything is changed.
  bool RegisterView(GameObject& view) override {
    if (!view.Get<RectTransform>()) return false;
    Event<>& onClick = view.GetOrAdd<Button>().onClick;
    // Removing the earlier subscription first keeps a view that is registered twice from reporting
    // each click twice.
    onClick.Unsubscribe(this);
    onClick.Subscribe(this, [this] {
      // The loader is held weakly, so an ad may outlive it; clicks then go nowhere.
      if (const auto source = loader.lock()) source->onClicked.Raise();
    });
    if (!std::exchange(hasBeenSeen, true)) {
      // The ad may be gone when the queue runs, so the reference is tested before use. The event
      // is queued once, however many views are registered.
      Dispatcher::Enqueue([self = Ref<Native>(this)] {
        if (self) self->onPaid.Raise(Service().paidValue);
      });
    }
    return true;
  }

  void Destroy() override { Expire(); }

 private:
  std::weak_ptr<NativeAdLoader> loader;
  bool hasBeenSeen = false;
};

class LocalMobileAds::NativeLoader : public NativeAdLoader, public std::enable_shared_from_this<NativeLoader> {
 public:
  explicit NativeLoader(std::string id) : unitId(std::move(id)) {}

  void Load(const AdRequest& request) override {
    // Unlike a banner, a loader is not kept alive by its own request: if the owner drops it, the
    // answer is ignored.
    Service().Serve({AdFormat::Native, unitId, request}, [weak = weak_from_this()](const auto& error) {
      const auto self = weak.lock();
      if (!self) return;
      if (error) return self->onFailed.Raise(*error);
      self->onLoaded.Raise(std::make_shared<Native>(Service().NextNativeContent(), weak));
    });
  }

 private:
  std::string unitId;
};

MobileAds& MobileAds::Get() { return Service(); }

std::string LocalMobileAds::TemplateName(AdFormat fullScreenFormat) { return "LocalAds/" + EnumName(fullScreenFormat); }
std::string LocalMobileAds::TemplateName(BannerSize size) { return "LocalAds/" + EnumName(size); }

void LocalMobileAds::AnswerAllLoads(Answer answer) {
  for (Responder& responder : loads) responder.answer = answer;
}

std::vector<std::string> LocalMobileAds::RequestedIds(AdFormat format) const {
  std::vector<std::string> ids;
  for (const Request& request : requests) {
    if (request.format == format) ids.push_back(request.unitId);
  }
  return ids;
}

void LocalMobileAds::Serve(Request request, std::function<void(const std::optional<AdError>&)> onAnswer) {
  // The format is read before the request is moved into the log.
  const Responder& responder = Loads(request.format);
  requests.push_back(std::move(request));
  // The reason is fixed when the load is asked for, and used only if the reply fails. Being
  // offline comes first, so a responder set to NoAd still gives "Network error." without a
  // connection.
  const AdError error{!App::Current().facts.isOnline     ? "Network error."
                      : responder.answer == Answer::NoAd ? "No fill."
                                                         : "Internal error."};
  responder.Reply([error, onAnswer = std::move(onAnswer)](bool succeeded) {
    onAnswer(succeeded ? std::nullopt : std::optional(error));
  });
}

NativeAdContent LocalMobileAds::NextNativeContent() {
  // Content set by hand wins and does not advance the rotation. Otherwise the assets are served in
  // turn: three of them give 0, 1, 2, then 0 again. An empty folder gives blank content.
  if (nativeContent) return *nativeContent;
  const auto all = Assets<NativeAdContent>::LoadAll(NATIVE_FOLDER);
  return all.empty() ? NativeAdContent() : *all[nativesServed++ % all.size()];
}

void LocalMobileAds::Start(const Options&, StartHandler onDone) {
  const auto reply = [onDone = std::move(onDone)](bool succeeded) {
    // A failed start is reported as no status at all, not as an adapter in another state.
    onDone(succeeded ? std::optional(StartStatus{{"LocalMobileAds", AdapterState::Ready}}) : std::nullopt);
  };
  start.Reply(reply, false);
}

void LocalMobileAds::LoadFullScreen(AdFormat format, const std::string& unitId, LoadHandler onDone) {
  Serve({format, unitId}, [format, onDone = std::move(onDone)](const auto& error) {
    // The handler gets either an ad and no error, or a null ad and the error.
    onDone(error ? nullptr : std::make_shared<FullScreen>(format), error);
  });
}

std::shared_ptr<BannerView> LocalMobileAds::CreateBanner(const std::string& unitId, BannerSize size,
                                                         BannerAnchor anchor) {
  const auto banner = std::make_shared<Banner>(unitId, size);
  // Nothing is loaded yet, so this only stores the place for the first Refresh that draws.
  banner->SetPosition(anchor);
  return banner;
}

std::shared_ptr<NativeAdLoader> LocalMobileAds::CreateNativeLoader(const std::string& unitId) {
  return std::make_shared<NativeLoader>(unitId);
}

std::string LocalMobileAds::TestUnitId(AdFormat format) const {
  const bool isIos = App::Current().facts.IsApple();
  return (isIos ? "local-test-ios/" : "local-test-android/") + ToLower(EnumName(format));
}

float LocalMobileAds::DeviceScale() const {
  // The smaller ratio decides. A screen 1.5 times the reference width and 2 times its height gives
  // 1.5 * UI_UNITS_PER_DP pixels to a dp.
  const Vec2 pixelsPerUnit = Vec2(App::Current().facts.screenSize) / CanvasScaler::REFERENCE_SIZE;
  return std::min(pixelsPerUnit.x, pixelsPerUnit.y) * UI_UNITS_PER_DP;
}

float LocalMobileAds::DeviceSafeWidth() const { return ScreenInDp().x; }

}  // namespace sky
