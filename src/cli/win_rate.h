// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of `tarnwick-cli winrate`: how many deals of a game were won, lost and left
// unknown, the win rate with its 95 % Wilson interval, and the solving times.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::cli {

struct WinRateTally {
  int64_t won = 0;
  int64_t lost = 0;
  int64_t unknown = 0;
  std::vector<double> milliseconds;  // of every deal, in any order

  int64_t deals() const { return won + lost + unknown; }
};

// Fractions from 0 to 1.
struct Interval {
  double low = 0.0;
  double high = 0.0;
};

// The 95 % Wilson score interval of `successes` in `trials`; 0 to 1 for no trials.
Interval WilsonInterval(int64_t successes, int64_t trials);

// The median (the mean of the middle two of an even count) and the 95th percentile by
// nearest rank; 0 for no values.
double Median(std::vector<double> values);
double Percentile95(std::vector<double> values);

// "NAME: D deals, W won, L lost, U unknown, win rate R % (LO–HI %), median M ms, p95 P ms"
// with the rate, its interval and the times to one decimal.
std::string WinRateLine(std::string_view name, const WinRateTally& tally);

// The same as comma-separated values under kWinRateCsvHeader: rates in percent to three
// decimals, times in milliseconds to three, the name quoted when it holds a comma or a
// quote.
inline constexpr std::string_view kWinRateCsvHeader =
    "name,deals,won,lost,unknown,rate,low,high,median_ms,p95_ms";
std::string WinRateCsvLine(std::string_view name, const WinRateTally& tally);

// A CSV field: the text, quoted when it holds a comma, a quote or a line end.
std::string CsvField(std::string_view text);

// part of whole in percent; 0 when whole is 0.
double Percent(int64_t part, int64_t whole);

// value printed by a printf format that takes one double ("%.1f").
std::string Format(const char* format, double value);

}  // namespace tarnwick::cli
