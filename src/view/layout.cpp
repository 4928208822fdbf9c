#include "view/layout.h"

#include <algorithm>

namespace tarnwick {

namespace {

constexpr int32_t kSmall = 0;
constexpr int32_t kMedium = 1;
constexpr int32_t kLarge = 2;

Size ExtentFor(const GameState& game, const Settings& settings, int32_t cardSize,
               const LayoutEnvironment& env) {
  CardMetrics metrics = ComputeCardMetrics(cardSize, settings.cardSet, settings.typeDy);
  return ComputeBoardExtent(game, metrics, env.statusBarHeight);
}

bool Fits(Size extent, Size client) {
  return extent.width <= client.width && extent.height <= client.height;
}

}  // namespace

CardMetrics CardMetricsFor(const Settings& settings) {
  int32_t size =
      settings.cardSize == kSmall || settings.cardSize == kMedium ? settings.cardSize : kLarge;
  return ComputeCardMetrics(size, settings.cardSet, settings.typeDy);
}

void ApplyCardSettings(BoardLayout& layout, const Settings& settings) {
  ApplyCardMetrics(layout, CardMetricsFor(settings));
  layout.cornerRadius = settings.cornerRadius;
}

int32_t ChooseCardSize(const GameState& game, const Settings& settings, const LayoutEnvironment& env) {
  if (settings.autoScaling == 0 || settings.cardSet == kCardSetWindows95) return settings.cardSize;
  for (int32_t size : {kLarge, kMedium}) {
    if (Fits(ExtentFor(game, settings, size, env), env.client)) return size;
  }
  return kSmall;
}

LayoutPlan PlanLayout(const GameState& game, const Settings& settings, const LayoutEnvironment& env) {
  LayoutPlan plan;
  plan.cardSize = ChooseCardSize(game, settings, env);
  Settings chosen = settings;
  chosen.cardSize = plan.cardSize;
  Size extent = ComputeBoardExtent(game, CardMetricsFor(chosen), env.statusBarHeight);
  plan.clientSize.width = std::min(std::max(env.client.width, extent.width), env.screen.width);
  plan.clientSize.height = std::min(std::max(env.client.height, extent.height), env.screen.height);
  return plan;
}

Point ComputeLayoutOrigin(const GameState& game, const Settings& settings,
                          const LayoutEnvironment& env) {
  CardMetrics metrics = CardMetricsFor(settings);
  Size extent = ComputeBoardExtent(game, metrics, env.statusBarHeight);
  Point origin;
  // The extent carries a right margin of a quarter card; adding it back centres the span
  // from grid column 0 to the right edge of the right-most object.
  origin.x = std::max(0, (metrics.width / 4 + env.client.width - extent.width) / 2);
  // Any non-zero showToolBar means the bar is shown, so the board starts below it once,
  // whatever number the settings file held.
  origin.y = (settings.showToolBar != 0 ? env.toolBarHeight : 0) + metrics.height / 4;
  return origin;
}

std::optional<int32_t> SteppedCardSize(int32_t cardSize, int32_t delta) {
  int64_t stepped = std::clamp<int64_t>(int64_t{cardSize} + delta, kSmall, kLarge);
  if (stepped == cardSize) return std::nullopt;
  return static_cast<int32_t>(stepped);
}

}  // namespace tarnwick
