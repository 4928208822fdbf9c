// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/win_rate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tarnwick::cli {

namespace {

constexpr double kZ95 = 1.959963984540054;  // the two-sided 95 % point of the normal law

}  // namespace

double Percent(int64_t part, int64_t whole) {
  return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

Interval WilsonInterval(int64_t successes, int64_t trials) {
  if (trials <= 0) return Interval{0.0, 1.0};
  const double n = static_cast<double>(trials);
  const double p = static_cast<double>(successes) / n;
  const double z2 = kZ95 * kZ95;
  const double denominator = 1.0 + z2 / n;
  const double centre = (p + z2 / (2.0 * n)) / denominator;
  const double half = kZ95 * std::sqrt(p * (1.0 - p) / n + z2 / (4.0 * n * n)) / denominator;
  return Interval{std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

double Percentile95(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  // The smallest value that at least 95 % of the values do not exceed.
  const size_t rank = (values.size() * 95 + 99) / 100;
  return values[std::max<size_t>(rank, 1) - 1];
}

std::string WinRateLine(std::string_view name, const WinRateTally& tally) {
  const Interval interval = WilsonInterval(tally.won, tally.deals());
  return std::string(name) + ": " + std::to_string(tally.deals()) + " deals, " +
         std::to_string(tally.won) + " won, " + std::to_string(tally.lost) + " lost, " +
         std::to_string(tally.unknown) + " unknown, win rate " +
         Format("%.1f", Percent(tally.won, tally.deals())) + " % (" +
         Format("%.1f", 100.0 * interval.low) + "\u2013" + Format("%.1f", 100.0 * interval.high) +
         " %), median " + Format("%.1f", Median(tally.milliseconds)) + " ms, p95 " +
         Format("%.1f", Percentile95(tally.milliseconds)) + " ms";
}

std::string WinRateCsvLine(std::string_view name, const WinRateTally& tally) {
  const Interval interval = WilsonInterval(tally.won, tally.deals());
  return CsvField(name) + "," + std::to_string(tally.deals()) + "," + std::to_string(tally.won) +
         "," + std::to_string(tally.lost) + "," + std::to_string(tally.unknown) + "," +
         Format("%.3f", Percent(tally.won, tally.deals())) + "," +
         Format("%.3f", 100.0 * interval.low) + "," + Format("%.3f", 100.0 * interval.high) + "," +
         Format("%.3f", Median(tally.milliseconds)) + "," +
         Format("%.3f", Percentile95(tally.milliseconds));
}

}  // namespace tarnwick::cli
