#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays deals 1-DEALS of shipped games by the window's hints (tarnwick-cli autoplay: the
# window's budget, nothing of the face-down cards seen) and keeps one row per game in
# tools/win_rates/autoplay.csv; tools/win_rates/publish.py sets them beside the win rates
# in docs/win-rates.md. Without GAME arguments every shipped game is played; with them only
# those, their rows replacing the old ones, so that the slow games can be played with fewer
# deals. The hint's budget is a time: the figures move a little with the machine's load.
#   usage: tools/win_rates/autoplay.sh [DEALS] [JOBS] [GAME.txt...]
set -euo pipefail
cd "$(dirname "$0")/../.."
deals=${1:-1000}
jobs=${2:-$(nproc)}
shift $(( $# > 2 ? 2 : $# ))
out=tools/win_rates/autoplay.csv
games=("$@")
if [[ ${#games[@]} -eq 0 ]]; then
  for script in data/Script/*.txt; do games+=("$(basename "$script")"); done
fi
rows=$(mktemp)
for name in "${games[@]}"; do
  (cd build/dist && nice ./tarnwick-cli autoplay "$name" --seeds "1-$deals" --jobs "$jobs" --csv) |
    tail -n +2 >> "$rows"
done
# The new rows replace the old ones of the same games; the file stays sorted by name.
python3 - "$out" "$rows" <<'PY'
import csv, sys
out, new = sys.argv[1], sys.argv[2]
header = ["name", "deals", "won", "rate", "stuck", "loops", "stuck_with_moves"]
kept = {}
try:
    with open(out, encoding="utf-8") as f:
        kept = {row["name"]: row for row in csv.DictReader(f)}
except FileNotFoundError:
    pass
with open(new, encoding="utf-8") as f:
    for row in csv.DictReader(f, fieldnames=header):
        kept[row["name"]] = row
with open(out, "w", encoding="utf-8", newline="") as f:
    writer = csv.DictWriter(f, fieldnames=header, lineterminator="\n")
    writer.writeheader()
    for name in sorted(kept, key=str.lower):
        writer.writerow(kept[name])
PY
rm -f "$rows"
