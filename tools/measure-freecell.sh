#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the solver and the reference solver of Debian's freecell-solver-bin on FreeCell
# deals 1 to 1000 of the classic numbering, one after the other in the same run, and
# prints both times and their ratio:
#
#   bash tools/measure-freecell.sh [BUILD FOLDER]
#
# Ours is the benchmark bench_solver_freecell (one thread, the solver's default budget);
# the reference is `freecell-solver-range-parallel-solve 1 1000 1 -l lg`, one process,
# timed by the wall clock, with the states it checked. Then the median length of the
# reference's solutions (`fc-solve -l lg -sam`, every move shown, deal by deal) beside
# ours.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
bench=$build/bench/bench_solver_freecell
reference=freecell-solver-range-parallel-solve

[ -x "$bench" ] || { echo "measure-freecell.sh: $bench is not built" >&2; exit 2; }
command -v "$reference" > /dev/null ||
  { echo "measure-freecell.sh: $reference is missing (apt-get install freecell-solver-bin)" >&2; exit 2; }

start=$(date +%s.%N)
"$reference" 1 1000 1 -l lg > /tmp/measure-freecell.$$ 2>&1
end=$(date +%s.%N)
reference_states=$(sed -n 's/.*total_num_iters=\([0-9]*\).*/\1/p' /tmp/measure-freecell.$$ | tail -1)
rm -f /tmp/measure-freecell.$$
reference_seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')

output=$("$bench" --benchmark_filter='Deals/1000/')
summary=$(grep '^FreeCell classic deals' <<< "$output" || true)
[ -n "$summary" ] || { echo "measure-freecell.sh: the benchmark printed no summary" >&2; exit 1; }
ours_seconds=$(sed -n 's/.*total \([0-9.]*\) s,.*/\1/p' <<< "$summary")

echo "tarnwick:  $summary"
grep '^not won:' <<< "$output" || true
echo "reference: FreeCell classic deals 1-1000: total $reference_seconds s," \
  "$reference_states states checked ($reference -l lg)"
awk -v a="$ours_seconds" -v b="$reference_seconds" \
  'BEGIN { printf "ratio: %.1f x the reference time\n", a / b }'
ours_expanded=$(sed -n 's/.* \([0-9]*\) expanded,.*/\1/p' <<< "$summary")
awk -v a="$ours_expanded" -v b="$reference_states" \
  'BEGIN { printf "positions expanded: %.1f x the states the reference checked\n", a / b }'
lengths=$(for deal in $(seq 1 1000); do
  make-microsoft-freecell-board -t "$deal" | FREECELL_SOLVER_QUIET=1 fc-solve -l lg -sam |
    grep -c '^Move' || true
done | sort -n)
echo "reference: median solution $(sed -n 501p <<< "$lengths") moves (fc-solve -l lg -sam)"
