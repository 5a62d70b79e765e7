/*
 * Loads one native ad through the mobile ads service and draws it into the game's own widgets.
 * `LoadAd` is the entry for screens, timers and `DOLoadAd`: it shows an ad that is waiting,
 * ignores the call, or goes on to `Request`. The service's events come back through `Queued` to
 * the `On...` handlers, which move `_status`, tell `onResult` and plan the next `LoadAd`. `ShowAd`
 * fills the widgets and then registers them with the ad, and `DestroyAd` undoes all that.
 * `_status`, `lastTimeLoaded` and `timeToReload` together decide whether a new request may go out.
 */
#include "ads/AdmobNativeUI.h"

#include <cmath>

#include "ads/AdsManager.h"
#include "framework/GameStateManager.h"
#include "platform/core/Format.h"
#include "platform/render/Texture.h"
#include "platform/storage/SettingsStore.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/Text.h"
#include "shell/DataManager.h"
#include "startup/UMP.h"

namespace sky {
namespace {

constexpr int RETRY_STEP = 15;  // seconds more for each retry
constexpr float RELOAD_AFTER_CLICK = 0.5f;
constexpr float LONGEST_RELOAD_TIME = 1e6f;  // keeps a wild remote value within the clock's range
constexpr float FILL_WITHOUT_RATING = 0.85f;
constexpr float NO_IMPRESSIONS = 0.001f;  // not 0, as the click rate divides by it
constexpr char CLICKS[] = "totalClick_";
constexpr char IMPRESSIONS[] = "totalShowSuccess_";

bool IsPicture(const std::shared_ptr<Texture>& texture) {
  return texture && texture->Size().x > 0 && texture->Size().y > 0;
}

float AspectRatioOf(const Texture& texture) { return static_cast<float>(texture.Size().x) / texture.Size().y; }

/// Only the height is really bounded: a wide picture keeps its shape.
SpritePtr BoundedSprite(std::shared_ptr<Texture>& texture, Int2 maxSize) {
  if (texture->Size().x > maxSize.x || texture->Size().y > maxSize.y) {
    // The width is the ratio times `maxSize.x`: 1200x600 under 200x200 becomes 400x200, and
    // 100x400 becomes 50x200. The shape is kept as long as `maxSize` is square, as both defaults
    // are.
    AdmobNativeUI::Resize(texture, static_cast<int>(AspectRatioOf(*texture) * maxSize.x), maxSize.y);
  }
  return Sprite::FromTexture(texture);
}

// Blends the four pixels around `uv`, first along two rows and then between them. The texture must
// have at least one pixel, or the clamp has an upper bound below its lower one.
Color SampleBilinear(const Texture& texture, Vec2 uv) {
  const Int2 size = texture.Size();
  // Pixel centres lie at half steps, hence the 0.5. In a row of 4 pixels, u = 0.5 gives 1.5,
  // halfway between pixels 1 and 2. The clamp keeps points near the border on the outermost
  // pixels.
  const Vec2 point = glm::clamp(uv * Vec2(size) - 0.5f, Vec2(0), Vec2(size - 1));
  const Int2 low(point);
  const Int2 high = glm::min(low + 1, size - 1);
  const Vec2 share = point - Vec2(low);
  const auto row = [&](int y) {
    return Lerp(texture.At(low.x, y).ToColor(), texture.At(high.x, y).ToColor(), share.x);
  };
  return Lerp(row(low.y), row(high.y), share.y);
}

std::string Shortened(const std::string& text, int maxLength) {
  const std::string start = FirstCharacters(text, maxLength);
  // A shorter size means that something was cut off. The dots come on top of `maxLength`, so a
  // limit of 24 can give 27 characters.
  return start.size() < text.size() ? start + "..." : text;
}

// An unset widget gives null, which `Register` skips, so callers need no check of their own.
template <class T>
GameObject* ObjectOf(const Ref<T>& widget) {
  return widget ? &widget->GetObject() : nullptr;
}

}  // namespace

// The arguments are copied into the queued call, as it runs after the event has returned. The
// `auto` return type is deduced from this body, so the definition has to stand above its uses in
// `Request` and `ShowAd`.
template <class... Args>
auto AdmobNativeUI::Queued(void (AdmobNativeUI::*handler)(Args...)) {
  return [this, handler](Args... args) {
    Dispatcher::Enqueue(WhileAlive([this, handler, args...] { (this->*handler)(args...); }));
  };
}

void AdmobNativeUI::Awake() {
  GameStateManager::OnGameStateChanged->Subscribe(
      this, [this](GameState current, GameState, const std::any&) { itemName = EnumName(current); });
  containter->SetActive(false);
}

void AdmobNativeUI::Start() {
  // Real time, so the first load also comes when the game's clock is stopped.
  if (autoLoadOnStart) DelayUnscaled(static_cast<float>(timeAutoReloadDelay), [this] { LoadAd(); });
  timeToReload = std::chrono::seconds(timeAutoReload);
}

void AdmobNativeUI::OnDestroy() { DestroyAd(); }

std::string AdmobNativeUI::adUnitId() const {
  // The test unit wins over both platform units, even after `SetAdUnitId`.
  if (isTest) return adUnitIdTest;
  return App::Current().facts.IsApple() ? _adUnitIdIPhone : _adUnitIdAndroid;
}

void AdmobNativeUI::SetAdUnitId(std::string id) {
  (App::Current().facts.IsApple() ? _adUnitIdIPhone : _adUnitIdAndroid) = std::move(id);
}

void AdmobNativeUI::SetStatus(AdEvent value) {
  // The new value is stored before it is compared, and a repeated one is not reported again.
  if (std::exchange(_status, value) == value) return;
  AdsManager::SetStatus(adType, value, placementName, itemName, AdMediation::ADMOB, adUnitId());
}

void AdmobNativeUI::Write(LogLevel level, const std::string& message) const {
  Log::Write(level, TAG + ToUpper(placementName) + " " + ToUpper(itemName) + " " + message);
}

// With the default names, clicks are kept under `totalClick_default_default`. As `itemName`
// follows the game state, an event counts for the state the game is in when the event is handled.
std::string AdmobNativeUI::CounterKey(const char* counter) const { return counter + placementName + "_" + itemName; }

float AdmobNativeUI::totalClick() const { return SettingsStore::GetFloat(CounterKey(CLICKS)); }

float AdmobNativeUI::totalShowSuccess() const {
  return SettingsStore::GetFloat(CounterKey(IMPRESSIONS), NO_IMPRESSIONS);
}

void AdmobNativeUI::StoreCounter(const char* counter, float value) const {
  SettingsStore::SetFloat(CounterKey(counter), value);
  SettingsStore::Save();
}

std::string AdmobNativeUI::LoadDuration() const {
  return FixedText(std::chrono::duration<double>(App::Current().Now() - timeStartLoad).count(), 2) + " seconds";
}

// The first three checks end in `Cancel`, which also drops an ad that is already on show. After
// them the status decides: a waiting ad is shown, a paid or requested one is left alone until it
// is due, and anything else leads to a new request.
void AdmobNativeUI::LoadAd() {
  if (!DataManager::GameConfig().adUseNative) return Cancel("LoadAd BUT adUseNative False --> RETURN");
  if (!UMP::CanRequestAds()) return Cancel("LoadAd BUT CanRequestAds False --> RETURN");
  if (GetObject().IsDoomed()) return Cancel("LoadAd BUT the object is gone --> RETURN");
  if (_status == AdEvent::LoadAvaiable) {
    Write(LogLevel::Info, "LoadAd Avaiable --> ShowAd");
    CancelReloadAd();
    return ShowAd();
  }

  const DateTime now = App::Current().Now();
  // An ad loaded at 12:00:00 with a `timeToReload` of 15 s is due from 12:00:15. Resetting the
  // status is what lets the call pass the next check.
  if (const DateTime due = lastTimeLoaded + timeToReload; due <= now) {
    Write(LogLevel::Warning, "LoadAd TIME to reload " + DateTimeText(due) + " " + DateTimeText(now));
    SetStatus(AdEvent::None);
  }
  if (_status == AdEvent::ShowSuccess || _status == AdEvent::LoadRequest) {
    return Write(LogLevel::Warning, "LoadAd NOTTIME to reload " + EnumName(_status));
  }
  Request();
}

void AdmobNativeUI::Request() {
  // Drops the previous ad, its loader's subscriptions and all planned reloads, so that one request
  // is followed at a time. `DestroyAd` leaves the status alone, so it is set afterwards.
  DestroyAd();
  SetStatus(AdEvent::LoadRequest);
  timeStartLoad = App::Current().Now();
  adLoader = MobileAds::Get().CreateNativeLoader(adUnitId());
  // The handlers are attached before `Load`, so that no answer can be missed.
  adLoader->onLoaded.Subscribe(this, Queued(&AdmobNativeUI::OnNativeAdLoaded));
  adLoader->onFailed.Subscribe(this, Queued(&AdmobNativeUI::OnNativeAdFailedToLoad));
  adLoader->onClicked.Subscribe(this, Queued(&AdmobNativeUI::OnNativeAdClicked));
  adLoader->Load({});
}

void AdmobNativeUI::Cancel(const std::string& warning) {
  Write(LogLevel::Warning, warning);
  DestroyAd();
  SetStatus(AdEvent::Cancel);
  // `onResult` is emptied before the call, so the caller hears this once and may start another
  // load from inside the callback without its new `onResult` being wiped.
  CallIfSet(std::exchange(onResult, {}), adType, _status);
}

// Stores the request's settings, starts the load and then only watches the clock. The answer
// itself comes from the event handlers or from `Cancel`, so everything must be stored before
// `LoadAd`, which can cancel at once.
Routine AdmobNativeUI::DOLoadAd(Result result, std::string id, std::string placement, std::string item, float timeOut,
                                bool showOnLoaded, bool autoReload) {
  Write(LogLevel::Info, "Loading Native... with timeout " + NumberText(timeOut));
  if (!id.empty()) SetAdUnitId(std::move(id));
  placementName = std::move(placement);
  itemName = std::move(item);
  onResult = std::move(result);
  isShowOnLoaded = showOnLoaded;
  isAutoReload = autoReload;
  LoadAd();

  // Another component may be running this routine, and outlive this one.
  const Ref<AdmobNativeUI> self = this;
  // `self` is tested first, because `_status` must not be read once the component is gone.
  const auto isWaiting = [&] { return self && (_status == AdEvent::None || _status == AdEvent::LoadRequest); };
  for (float remaining = timeOut; remaining > 0 && isWaiting(); remaining -= Time::Delta()) co_await NextFrame();
  // Either an answer has changed the status or the component no longer exists, so no member may be
  // touched from here on.
  if (!isWaiting()) co_return;
  Write(LogLevel::Info, "Loading Native... TIMEOUT with " + NumberText(timeOut));
  // The request itself goes on. An ad that arrives late is still taken and, with `isShowOnLoaded`,
  // shown, but this caller no longer hears of it.
  SetStatus(AdEvent::LoadTimeOut);
  CallIfSet(std::exchange(onResult, {}), adType, _status);
}

void AdmobNativeUI::OnNativeAdLoaded(std::shared_ptr<NativeAd> ad) {
  // Unsubscribing does not call back a handler that is already queued, so an ad can arrive after
  // the screen was disabled. It has to be released here, as `nativeAd` does not hold it yet.
  if (!IsActiveAndEnabled()) {
    if (ad) ad->Destroy();
    return DestroyAd();
  }
  Write(LogLevel::Info, "OnNativeAdLoaded in " + LoadDuration());
  SetStatus(AdEvent::LoadAvaiable);
  lastTimeLoaded = App::Current().Now();
  reloadCount = 0;
  if (!ad) return DestroyAd();

  // The ad is stored before the callback runs, so that the callback can already call `ShowAd`. The
  // callback is called through a copy, as it may replace `onResult` meanwhile, and it is kept for
  // later reloads.
  nativeAd = std::move(ad);
  CallIfSet(Result(onResult), adType, _status);
  if (isShowOnLoaded) ShowAd();
  CancelReloadAd();
  if (!isAutoReload) return;
  const float remoteTime = DataManager::GameConfig().adUseNativeTimeReLoad;
  if (remoteTime > 0) timeAutoReload = static_cast<int>(std::min(remoteTime, LONGEST_RELOAD_TIME));
  timeToReload = std::chrono::seconds(timeAutoReload);
  // One second more than `timeToReload`, so that the ad is surely due when the timer fires. With
  // 15 s, `LoadAd` runs after 16 s; a moment too early it would refuse a paid ad's replacement and
  // plan no other try.
  DelayReloadAd(static_cast<float>(timeAutoReload + 1));
}

void AdmobNativeUI::OnNativeAdFailedToLoad(AdError error) {
  if (!IsActiveAndEnabled()) {
    Write(LogLevel::Warning, "OnNativeAdFailedToLoad BUT the object is gone");
    return DestroyAd();
  }
  Write(LogLevel::Warning, "OnNativeAdFailedToLoad in " + LoadDuration());
  SetStatus(AdEvent::LoadNotAvaiable);
  if (!error.message.empty()) Write(LogLevel::Warning, "OnNativeAdFailedToLoad " + error.message);
  if (isAutoReload && reloadCount < reloadMax) {
    // With a `reloadMax` of 3 the waits are 15, 30 and 45 seconds, and then the retries end. A
    // successful load or a click that reloads gives the full budget back.
    const int delay = RETRY_STEP * ++reloadCount;
    Write(LogLevel::Warning, "re-load in " + std::to_string(delay) + " seconds");
    CancelReloadAd();
    DelayReloadAd(static_cast<float>(delay));
  }
  CallIfSet(Result(onResult), adType, _status);
}

void AdmobNativeUI::OnNativeAdClicked() {
  StoreCounter(CLICKS, totalClick() + 1);
  // One click on one impression gives 1 / 1.001, logged as 99.9%.
  Write(LogLevel::Info, "OnNativeAdClicked!!! " + FixedText(clickRate() * 100, 1) + "%");
  CallIfSet(onClick);
  if (!onClickReload) return;
  // Makes the ad due at once. This still holds if a paid event sets the status back to
  // `ShowSuccess` before the timer fires. An automatic reload that is also planned is cancelled by
  // `Request`.
  lastTimeLoaded = {};
  SetStatus(AdEvent::None);
  reloadCount = 0;
  DelayReloadAd(RELOAD_AFTER_CLICK);
}

void AdmobNativeUI::OnPaidEvent(AdValue value) {
  StoreCounter(IMPRESSIONS, totalShowSuccess() + 1);
  // From now on `LoadAd` keeps this ad until it is due. An ad that was shown but not paid for may
  // be replaced at any call.
  SetStatus(AdEvent::ShowSuccess);
  Write(LogLevel::Info, "OnPaidEvent!!! " + std::to_string(value.micros) + " " + value.currencyCode);
  AdsManager::LogImpressionData(AdMediation::ADMOB, value, adUnitId());
}

void AdmobNativeUI::DelayReloadAd(float time) {
  reloads.push_back(Delay(time, [this] { LoadAd(); }));
}

void AdmobNativeUI::CancelReloadAd() {
  // The list can hold several timers, since a click adds one beside the automatic reload. It can
  // also hold the one that has just fired and led here through `LoadAd`.
  for (TaskHandle& reload : std::exchange(reloads, {})) reload.Cancel();
}

// May be called at any time and repeatedly: each part is checked for being set, and the ad and
// loader are taken out of their members before they are released. An exception is logged and goes
// no further, which matters to `OnDestroy`.
void AdmobNativeUI::DestroyAd() try {
  if (containter) containter->SetActive(false);
  CancelReloadAd();
  // The placeholders go back first, so that no widget still shows a texture of the ad when it is
  // destroyed.
  if (adIcon) adIcon->SetSprite(adIconSprite);
  if (adImage) adImage->SetSprite(adImageSprite);
  if (adChoice) adChoice->GetObject().SetActive(false);
  if (const auto ad = std::exchange(nativeAd, {})) {
    ad->onPaid.Unsubscribe(this);
    ad->Destroy();
  }
  if (const auto loader = std::exchange(adLoader, {})) {
    loader->onLoaded.Unsubscribe(this);
    loader->onFailed.Unsubscribe(this);
    loader->onClicked.Unsubscribe(this);
  }
} catch (const std::exception& error) {
  Log::Exception(error);
}

void AdmobNativeUI::ShowAd() {
  if (GetObject().IsDoomed() || !DataManager::GameConfig().adUseNative) {
    Write(LogLevel::Warning, GetObject().IsDoomed() ? "ShowAd BUT the object is gone" : "ShowAd BUT adUseNative False");
    return DestroyAd();
  }
  SetStatus(AdEvent::ShowRequest);
  if (!nativeAd) {
    // `Show` is reported even here, so that each failure follows a show in the reports.
    SetStatus(AdEvent::Show);
    return SetStatus(AdEvent::ShowFailed);
  }
  try {
    Write(LogLevel::Info, "ShowAd Start render native ad");
    // The same ad can be shown more than once; without this, each payment would be counted once
    // per show.
    nativeAd->onPaid.Unsubscribe(this);
    nativeAd->onPaid.Subscribe(this, Queued(&AdmobNativeUI::OnPaidEvent));
    containter->SetActive(true);
    // The icon must come before the image, which also fills the icon if it still has its
    // placeholder. The views are registered after their contents are set.
    if (adIcon) RenderIcon();
    RenderTexts();
    if (adChoice) RenderAdChoice();
    if (adImage) RenderImage();
    RegisterViews();
    if (installGroup) RenderInstallGroup();
    SetStatus(AdEvent::Show);
  } catch (const std::exception& error) {
    Write(LogLevel::Error, error.what());
    Log::Exception(error);
    SetStatus(AdEvent::ShowFailed);
  }
}

void AdmobNativeUI::RenderIcon() {
  // Named before scaling, because `Resize` hands the name on to the copy.
  if (nativeAd->icon) nativeAd->icon->name = "iconTexture_" + adUnitId();
  adIcon->SetSprite(IsPicture(nativeAd->icon) ? BoundedSprite(nativeAd->icon, iconMaxSize) : adIconSprite);
  adIcon->preserveAspect = true;
  if (adIconAspectRatioFitter) adIconAspectRatioFitter->SetAspectRatio(1);
}

void AdmobNativeUI::RenderTexts() {
  const NativeAd& ad = *nativeAd;
  // An empty headline or body leaves the widget's present text, while the advertiser and call to
  // action are overwritten even by an empty text.
  if (adHeadLine && !ad.headline.empty()) adHeadLine->SetText(ToUpper(Shortened(ad.headline, adHeadLineMaxLenght)));
  if (adBody && !ad.body.empty()) adBody->SetText(Shortened(ad.body, adBodyMaxLenght));
  if (advertiser) advertiser->SetText(ad.advertiser);
  if (callToActionText) callToActionText->SetText(ToUpper(ad.callToAction));
}

void AdmobNativeUI::RenderAdChoice() {
  const bool hasLogo = IsPicture(nativeAd->adChoicesLogo);
  adChoice->GetObject().SetActive(hasLogo);
  if (!hasLogo) return Write(LogLevel::Info, "AdChoice icon is null");
  nativeAd->adChoicesLogo->name = "adChoiceTexture_" + adUnitId();
  adChoice->SetSprite(Sprite::FromTexture(nativeAd->adChoicesLogo));
  adChoice->preserveAspect = true;
}

void AdmobNativeUI::RenderImage() {
  if (nativeAd->images.empty()) return Write(LogLevel::Warning, "AdImageTextures is null");
  for (const std::shared_ptr<Texture>& image : nativeAd->images) {
    if (image) image->name = fmt::format("adImageTexture_{}x{}_{}", image->Size().x, image->Size().y, adUnitId());
  }
  // A reference, so that a scaled copy also replaces the original in the ad's own list.
  std::shared_ptr<Texture>& texture = nativeAd->images.front();
  if (!IsPicture(texture)) return adImage->SetSprite(adImageSprite);

  // Measured before scaling, which cuts the width to whole pixels: 1200x628 has the ratio 1.9108,
  // its 382x200 copy 1.91.
  const float ratio = AspectRatioOf(*texture);
  Write(LogLevel::Info, fmt::format("{} {}x{}px ratio {} total {}", texture->name, texture->Size().x, texture->Size().y,
                                    NumberText(ratio), nativeAd->images.size()));
  adImage->SetSprite(BoundedSprite(texture, adImageMaxSize));
  if (adImageAspectRatioFitter) adImageAspectRatioFitter->SetAspectRatio(ratio);
  // The placeholder still being there shows that `RenderIcon` found no usable icon. The main image
  // then stands in, with its own ratio instead of 1.
  if (!adIcon || adIcon->GetSprite() != adIconSprite) return;
  adIcon->SetSprite(adImage->GetSprite());
  if (adIconAspectRatioFitter) adIconAspectRatioFitter->SetAspectRatio(ratio);
}

void AdmobNativeUI::RegisterViews() {
  Register(ObjectOf(adIcon), "Icon");
  Register(ObjectOf(adHeadLine), "Headline");
  Register(ObjectOf(adBody), "Body");
  Register(callToAction.Get(), "CallToAction");
  Register(ObjectOf(adChoice), "AdChoice");
  Register(ObjectOf(advertiser), "Advertiser");

  const float clickHeight = DataManager::GameConfig().adUseNativeBannerHeight;
  // Only the height is configured; the width stays. Zero or less keeps the size from the layout.
  if (adImageCollider && clickHeight > 0) adImageCollider->SetSize({adImageCollider->Size().x, clickHeight});
  Register(ObjectOf(adImage), "Image");
}

void AdmobNativeUI::Register(GameObject* view, const char* name) {
  // A refused view is only logged, so the others are still registered.
  if (view && !nativeAd->RegisterView(*view)) Write(LogLevel::Warning, std::string("Failed to register ") + name);
}

void AdmobNativeUI::RenderInstallGroup() {
  const NativeAd& ad = *nativeAd;
  installGroup->SetActive(!ad.store.empty());
  if (store && !ad.store.empty()) {
    store->SetText(ad.store);
    Register(ObjectOf(store), "store");
  }
  // Five stars fill the bar, so 4.5 gives 0.9. An ad without a rating gets 0.85, as much as 4.25
  // stars.
  const float fill = ad.starRating > 0 ? static_cast<float>(ad.starRating) * 0.2f : FILL_WITHOUT_RATING;
  if (starRatingFill) starRatingFill->SetFillAmount(fill);
  if (price) price->SetText(ad.price.empty() ? "FREE" : ad.price);
  Register(ObjectOf(price), "price");
}

std::shared_ptr<Texture> AdmobNativeUI::Resize(std::shared_ptr<Texture>& texture, int newWidth, int newHeight) {
  // The painter holds the source itself, as `texture` points to the copy in the end.
  const Texture::Painter paint = [source = texture](Texture& scaled) {
    scaled.Fill([&](Vec2 uv) { return SampleBilinear(*source, uv); });
  };
  // A very narrow picture can come out at width 0: 1x1000 under 200x200 gives 0.2, cut to 0. At
  // least one pixel is kept.
  const auto resized = std::make_shared<Texture>(Int2(std::max(newWidth, 1), std::max(newHeight, 1)), paint);
  resized->name = texture->name;
  return texture = resized;
}

}  // namespace sky
