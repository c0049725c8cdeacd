"""Contact sheets of desks."""

import subprocess

from levels.desk import HEIGHT, WIDTH

COLUMNS = 6
CELL = (1960, 860)


def _picture(caption, desk):
    yield '<rect x="-960" y="-440" width="1920" height="820" rx="40" fill="#1f7f8c"/>'
    yield f'<text x="-930" y="-365" font-size="76" font-family="Dosis" font-weight="800" fill="#ffe9a8">{caption}</text>'
    for layer in desk.layers:
        for card in layer:
            fill = "#fffdf4" if card in desk.open_cards else "#d9483b"
            yield (f'<rect x="{-WIDTH / 2}" y="{-HEIGHT / 2}" width="{WIDTH}" height="{HEIGHT}" rx="14" fill="{fill}" '
                   f'stroke="#40121a" stroke-width="7" transform="translate({card.x} {-card.y}) rotate({-card.angle})"/>')


def draw_sheet(desks, file):
    """`desks` holds pairs of a caption and a desk. The file is a PNG."""
    cells = (f'<g transform="translate({(i % COLUMNS + 0.5) * CELL[0]} {(i // COLUMNS + 0.53) * CELL[1]})">'
             + "".join(_picture(f"{caption} {desk.family}: {desk.size} in {len(desk.layers)}", desk)) + "</g>"
             for i, (caption, desk) in enumerate(desks))
    size = f"{COLUMNS * CELL[0]} {-(-len(desks) // COLUMNS) * CELL[1]}"
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {size}">{"".join(cells)}</svg>'
    subprocess.run(["rsvg-convert", "-w", "1900", "-b", "#10303c", "-o", file], input=svg.encode(), check=True)
