#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes docs/win-rates.md and the win-rate section of every rules page from
data/win-rates.csv (written by tools/win_rates/measure.sh), with the figures of
tools/win_rates/autoplay.csv (written by tools/win_rates/autoplay.sh) beside them."""
import csv
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
BEGIN, END = "<!-- win rate -->", "<!-- /win rate -->"

# Figures published for the same rules, all cards known.
PUBLISHED = {
    "Klondike by threes": (81.945, "81.945 % ± 0.084 %"),
    "Black Hole": (86.9, "86.9 %"),
    "All in a Row": (67.1, "67.1 %"),
    "Baker's Game": (74.3, "74.3 %"),
}


def comparison(name, row):
    """One line setting the published figure beside ours, and what the difference means."""
    figure, text = PUBLISHED[name]
    won = float(row["rate"])
    deals = int(row["deals"])
    undecided = 100.0 * int(row["unknown"]) / deals
    lost = 100.0 * int(row["lost"]) / deals
    line = (f"- **{name}**: published {text}; ours {won:.1f} % won "
            f"({float(row['low']):.1f}–{float(row['high']):.1f} %), {lost:.1f} % proven lost, "
            f"{undecided:.1f} % undecided. ")
    # The most the rate can be: every undecided deal won, with the sampling error of that
    # share too, so a figure just past the won-or-undecided share is no sign of other rules.
    most = 100.0 * wilson_high(int(row["won"]) + int(row["unknown"]), deals)
    if float(row["low"]) <= figure <= float(row["high"]):
        line += "The published figure lies within our interval."
    elif won <= figure <= won + undecided:
        line += (f"The published figure lies between the deals we proved won ({won:.1f} %) and "
                 f"those plus the undecided ones ({won + undecided:.1f} %), as it must if the rules "
                 "are the same; at this budget the solver leaves too many deals undecided to pin "
                 "the rate closer.")
    elif float(row["low"]) <= figure <= most:
        line += (f"The published figure lies within the sampling error of the deals we proved won "
                 f"and those plus the undecided ones (at most {most:.1f} %), as it can if the rules "
                 "are the same.")
    else:
        line += "The published figure lies outside what our counts allow: the rules must differ."
    return line


def wilson_high(successes, trials):
    """The upper end of the 95 % Wilson interval of successes in trials, from 0 to 1."""
    z = 1.959963984540054
    p = successes / trials
    centre = (p + z * z / (2 * trials)) / (1 + z * z / trials)
    half = z * ((p * (1 - p) / trials + z * z / (4 * trials * trials)) ** 0.5) / (1 + z * z / trials)
    return min(1.0, centre + half)


def scripts():
    """Display name -> help page number, from the shipped scripts."""
    pages = {}
    for path in sorted((ROOT / "data" / "Script").glob("*.txt")):
        text = path.read_text(encoding="latin-1")
        name = re.search(r"^NAME\s*=\s*(.+?)\s*$", text, re.M)
        help_id = re.search(r"^HELP_ID\s*=\s*(\d+)", text, re.M)
        if name and help_id:
            pages[name.group(1)] = int(help_id.group(1))
    return pages


def sentence(row, nodes):
    return (f"With every card known, the solver won {row['won']} of {row['deals']} deals: "
            f"{float(row['rate']):.1f} % (95 % interval {float(row['low']):.1f}–"
            f"{float(row['high']):.1f} %). {row['lost']} were proven lost and {row['unknown']} "
            f"were left undecided after {nodes} positions each.")


def nodes_for(row):
    return "500,000"


def autoplay_rows():
    """Game name -> its row of tools/win_rates/autoplay.csv; empty without the file."""
    path = ROOT / "tools" / "win_rates" / "autoplay.csv"
    if not path.exists():
        return {}
    return {row["name"]: row for row in csv.DictReader(open(path, encoding="utf-8"))}


def by_hints(row):
    """The hints' columns of a game: won by hints, stuck with a move left, loops."""
    if row is None:
        return "— | — | —"
    return (f"{float(row['rate']):.1f} % of {row['deals']} | {row['stuck_with_moves']} | "
            f"{row['loops']}")


def main():
    rows = list(csv.DictReader(open(ROOT / "data" / "win-rates.csv", encoding="utf-8")))
    hints = autoplay_rows()
    pages = scripts()
    lines = [
        "# Win rates",
        "",
        "How many deals of each game can be won with every card known (the cards face down "
        "counted as seen), as `tarnwick-cli winrate` measures them: deals 1–1,000 of each game "
        "(deals 1–10,000 for Klondike, Klondike by threes and FreeCell) at 500,000 searched "
        "positions a deal. *Won* deals are solutions replayed to the win; *lost* ones had "
        "every position searched; *unknown* ones ran out of positions, so the true rate lies "
        "between the won share and the won share plus the unknown share. The interval is the "
        "95 % Wilson interval of the won share; median and p95 are the solving times of one "
        "deal on a machine shared with other work. Regenerate with "
        "`tools/win_rates/measure.sh` and `tools/win_rates/publish.py`.",
        "",
        "*By hints* is what a player who follows the window's Hint alone wins "
        "(`tarnwick-cli autoplay`: the window's budget of 0.15 s of search a hint, nothing "
        "of the face-down cards seen), over the deals given; *stuck* counts the deals where the "
        "hint stopped with a legal move left and no proof that the game was lost, *loops* those "
        "where a hinted move led back to a position already played. The hint's budget is a "
        "time, so these figures move a little with the machine's load. Regenerate with "
        "`tools/win_rates/autoplay.sh`; a dash marks a game not played by hints.",
        "",
        "| Game | Deals | Won | Lost | Unknown | Win rate | 95 % interval | Median | p95 | "
        "By hints | Stuck | Loops |",
        "|---|---:|---:|---:|---:|---:|---|---:|---:|---:|---:|---:|",
    ]
    solved = {row["name"]: row for row in rows}
    for name in sorted(set(solved) | set(hints), key=str.lower):
        row = solved.get(name)
        figures = ("— | — | — | — | — | — | — | —" if row is None else
                   f"{row['deals']} | {row['won']} | {row['lost']} | {row['unknown']} | "
                   f"{float(row['rate']):.1f} % | {float(row['low']):.1f}–{float(row['high']):.1f} % | "
                   f"{float(row['median_ms']):.0f} ms | {float(row['p95_ms']):.0f} ms")
        lines.append(f"| {name} | {figures} | {by_hints(hints.get(name))} |")
    lines += ["", "## Beside published figures", ""]
    by_name = {row["name"]: row for row in rows}
    for name in PUBLISHED:
        if name in by_name:
            lines.append(comparison(name, by_name[name]))
    (ROOT / "docs" / "win-rates.md").write_text("\n".join(lines) + "\n", encoding="utf-8")

    for row in rows:
        page = ROOT / "data" / "help" / f"{pages[row['name']]}.html"
        text = page.read_text(encoding="utf-8")
        block = f"{BEGIN}\n<h2>Win rate</h2>\n<p>{sentence(row, nodes_for(row))}</p>\n{END}\n"
        if BEGIN in text:
            text = re.sub(re.escape(BEGIN) + ".*?" + re.escape(END) + "\n", block, text,
                          flags=re.S)
        else:
            text = text.replace('<p><a href="index.html">', block + '<p><a href="index.html">', 1)
        page.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
