#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the win rate of every shipped game with tarnwick-cli winrate and writes
# data/win-rates.csv: 1,000 deals of each game, and 10,000 of the games with published
# figures, at 500,000 positions a deal (a cap on positions, not time, so the figures do
# not depend on the machine or its load). Takes about an hour on 6 cores.
# Then run tools/win_rates/publish.py to write docs/win-rates.md and the rules pages.
#   usage: tools/win_rates/measure.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=${1:-$(nproc)}
out=data/win-rates.csv
big=("Klondike.txt" "Klondike by threes.txt" "FreeCell.txt")
header=$(cd build/dist && ./tarnwick-cli winrate Klondike.txt --seeds 1-1 --nodes 1 --csv | head -1)
echo "$header" > "$out.new"
for script in data/Script/*.txt; do
  name=$(basename "$script")
  seeds=1-1000 nodes=500000
  for b in "${big[@]}"; do [[ $name == "$b" ]] && seeds=1-10000; done
  (cd build/dist && ./tarnwick-cli winrate "$name" --seeds "$seeds" --nodes "$nodes" \
    --seconds 10 --jobs "$jobs" --csv) | tail -n +2 >> "$out.new"
done
mv "$out.new" "$out"
