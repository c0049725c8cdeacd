"""Draws the measured curve as SVG: every level's win rate, the bosses, and each island's mean."""

from levels.curve import island_means

WIDTH, HEIGHT = 1500, 620
LEFT, RIGHT, TOP, BOTTOM = 80, 30, 60, 70
COLOURS = {"level": "#3d7fd9", "boss": "#d9443d", "mean": "#2e9b45", "three": "#a45bd1"}


def _x(level, count):
    return LEFT + (level - 0.5) * (WIDTH - LEFT - RIGHT) / count


def _y(rate):
    return TOP + (1 - rate) * (HEIGHT - TOP - BOTTOM)


def _islands(rows, count):
    parts = []
    for island in sorted({r.island for r in rows}):
        numbers = [r.level for r in rows if r.island == island]
        left, right = _x(numbers[0] - 0.5, count), _x(numbers[-1] + 0.5, count)
        shade = "#f4efe2" if island % 2 else "#fbf8f0"
        parts.append(f'<rect x="{left:.1f}" y="{TOP}" width="{right - left:.1f}" height="{HEIGHT - TOP - BOTTOM}" '
                     f'fill="{shade}"/>')
        parts.append(f'<text x="{(left + right) / 2:.1f}" y="{HEIGHT - BOTTOM + 48}" text-anchor="middle">'
                     f'island {island}</text>')
    return parts


def _grid():
    parts = []
    for percent in range(0, 101, 25):
        y = _y(percent / 100)
        parts.append(f'<line x1="{LEFT}" x2="{WIDTH - RIGHT}" y1="{y:.1f}" y2="{y:.1f}" stroke="#d8cfbd"/>')
        parts.append(f'<text x="{LEFT - 10}" y="{y + 6:.1f}" text-anchor="end">{percent}%</text>')
    return parts


def _series(rows, count):
    parts = []
    three = " ".join(f"{_x(r.level, count):.1f},{_y(r.three_stars * r.win_rate):.1f}" for r in rows)
    parts.append(f'<polyline points="{three}" fill="none" stroke="{COLOURS["three"]}" stroke-width="1.2" '
                 f'opacity="0.55"/>')
    wins = " ".join(f"{_x(r.level, count):.1f},{_y(r.win_rate):.1f}" for r in rows)
    parts.append(f'<polyline points="{wins}" fill="none" stroke="{COLOURS["level"]}" stroke-width="1.5"/>')
    for r in rows:
        colour, radius = (COLOURS["boss"], 5) if r.boss else (COLOURS["level"], 2.5)
        parts.append(f'<circle cx="{_x(r.level, count):.1f}" cy="{_y(r.win_rate):.1f}" r="{radius}" '
                     f'fill="{colour}"/>')
    for island, mean in island_means(rows).items():
        numbers = [r.level for r in rows if r.island == island]
        y = _y(mean)
        parts.append(f'<line x1="{_x(numbers[0], count):.1f}" x2="{_x(numbers[-1], count):.1f}" y1="{y:.1f}" '
                     f'y2="{y:.1f}" stroke="{COLOURS["mean"]}" stroke-width="4" stroke-linecap="round"/>')
    return parts


def _legend():
    entries = [("level", "win rate of a level"), ("boss", "boss"), ("mean", "island mean"),
               ("three", "deals won with three stars")]
    parts, x = [], LEFT
    for key, text in entries:
        parts.append(f'<circle cx="{x + 8}" cy="{TOP - 26}" r="7" fill="{COLOURS[key]}"/>')
        parts.append(f'<text x="{x + 22}" y="{TOP - 20}">{text}</text>')
        x += 60 + 11 * len(text)
    return parts


def draw(rows, path):
    count = max(r.level for r in rows)
    body = [*_islands(rows, count), *_grid(), *_series(rows, count), *_legend()]
    deals = min(r.deals for r in rows)
    body.append(f'<text x="{WIDTH - RIGHT}" y="{TOP - 20}" text-anchor="end">reference player, no boosters, '
                f'{deals} deals a level</text>')
    path.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
                    f'font-family="Dosis, sans-serif" font-size="18" fill="#5a4632">\n'
                    f'<rect width="{WIDTH}" height="{HEIGHT}" fill="#fffdf7"/>\n' + "\n".join(body) + "\n</svg>\n")
