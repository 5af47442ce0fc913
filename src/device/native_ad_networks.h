// The native-ad networks, as stand-ins: each load is answered with a sample ad (a title, texts, pictures)
// that says it is a sample. The first network's loader answers on a thread of its own; the native network
// answers on the main thread, a frame after the call. Nothing is fetched and nothing is counted anywhere.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/renderer.h"

namespace sixfold {

// The native network's ad: one object per load.
class NativeAdStandIn {
 public:
  explicit NativeAdStandIn(std::string placementId) : m_placement(std::move(placementId)) {}
  std::function<void()> NativeAdDidLoad, NativeAdWillLogImpression, NativeAdDidClick;
  std::function<void(std::string error)> NativeAdDidFailWithError;
  void LoadAd();
  void ExternalClick();
  void ExternalLogImpression();
  void Dispose() { m_disposed = true; }
  bool IsDisposed() const { return m_disposed; }
  std::string UniqueId() const { return m_id; }

  std::string Title, Subtitle, SocialContext, CallToAction;
  std::string IconImageURL, CoverImageURL, AdChoicesImageURL, AdChoicesLinkURL;
  int impressions = 0, clicks = 0;
  // What the next loads answer: filled, failed, or never (tests only).
  enum class Fill { Filled, Failed, Silent };
  static inline Fill fill = Fill::Filled;
  // Where its pictures live: the stand-in server's picture host.
  static inline std::string pictureBase = "http://pictures.sixfold.invalid/pictures/";

 private:
  std::string m_placement, m_id;
  bool m_disposed = false;
  std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// The first network's native ad and its loader; the loader's events come on another thread.
struct UnifiedNativeAdStandIn {
  std::vector<TexturePtr> images;
  TexturePtr icon, adChoicesLogo;
  std::string headline, body, callToAction, advertiser, price, store;
  double starRating = 0;
  bool destroyed = false;
  // Registration of the objects that show each asset; the sample accepts every one.
  bool Register(const std::string&) { return !destroyed; }
  void Destroy() { destroyed = true; }
};

class AdLoaderStandIn {
 public:
  explicit AdLoaderStandIn(std::string adUnitId) : m_adUnitId(std::move(adUnitId)) {}
  std::function<void(std::string message)> OnAdFailedToLoad;
  std::function<void(std::shared_ptr<UnifiedNativeAdStandIn>)> OnUnifiedNativeAdLoaded;
  void LoadAd();
  static inline NativeAdStandIn::Fill fill = NativeAdStandIn::Fill::Filled;

 private:
  std::string m_adUnitId;
  int m_count = 0;
};

}  // namespace sixfold
