"""An island picture in the making: ground from the bottom up, then the path, then what stands on it."""

import math
import random

from art.paint import terrain, water
from art.paint.geometry import coast, every, moved, normals, points, ribbon, spline
from art.paint.props import WOOD
from art.paint.svg import SHADOW, at, dark, disc, flat, light, rod, solid, stroke, symbol, tone

CELL = 8
STEEP, WET = "steep", "wet"


def cell(x, y):
    return int(x // CELL), int(y // CELL)


def cells_inside(outline):
    crossings = {}
    for (ax, ay), (bx, by) in zip(outline, [*outline[1:], outline[0]]):
        for row in range(math.ceil(min(ay, by) / CELL - 0.5), math.ceil(max(ay, by) / CELL - 0.5)):
            crossings.setdefault(row, []).append(ax + (bx - ax) * ((row + 0.5) * CELL - ay) / (by - ay))
    for row, xs in crossings.items():
        xs.sort()
        for start, end in zip(xs[::2], xs[1::2]):
            yield from ((column, row) for column in range(round(start / CELL), round(end / CELL)))


def cells_near(x, y, rx, ry):
    (left, top), (right, bottom) = cell(x - rx, y - ry), cell(x + rx, y + ry)
    return ((column, row) for column in range(left, right + 1) for row in range(top, bottom + 1))


class Scene:
    def __init__(self, plan):
        self.plan = plan
        self.rng = random.Random(plan.number)
        self.shores = []  # outlines at the water line
        self._layers, self._things = [], []
        self._ground = {}  # cell to Soil, STEEP or WET
        self._taken = set()  # cells in which nothing more may stand
        self._in_view = set()  # cells that nothing may hide
        for x, y in every(plan.route, 16):
            self._in_view.update(cells_near(x, y, 22, 20))
        for x, y in plan.markers + [box.place for box in plan.boxes if box.place]:
            self._in_view.update(cells_near(x, y + 4, 42, 42))

    def paint(self, content):
        self._layers.append(content)

    def _cover(self, outline, kind):
        self._ground.update(dict.fromkeys(cells_inside(outline), kind))

    def _shore(self, outline, foam):
        if foam:
            self.shores.append(outline)
            self._layers.insert(0, water.surf(outline, foam))

    def beach(self, knots, soil, foam="#ffffff"):
        outline = coast(self.rng, knots, 7, 90)
        self._shore(moved(outline, 0, 8), foam)
        self.paint(terrain.bank(self.rng, outline, soil))
        self._cover(outline, soil)

    def plateau(self, knots, height, soil, foam=None, hanging=False):
        """With `foam`, it rises straight from the water."""
        outline = coast(self.rng, knots)
        self._shore(moved(outline, 0, height), foam)
        self.paint(terrain.slab(self.rng, outline, height, soil, hanging))
        for drop in range(round(height), 0, -24):
            self._cover(moved(outline, 0, drop), STEEP)
        self._cover(outline, soil)

    def pond(self, knots, colours, outflow=None):
        """`outflow` gives the knots and the half width of a stream that leaves it."""
        outlines = [coast(self.rng, knots, 6, 42)]
        if outflow:
            outlines.append(ribbon(spline(points(outflow[0])), lambda t: outflow[1] * (1 + 0.15 * math.sin(t * 9))))
        self.paint(water.pond(self.rng, outlines, *colours))
        for outline in outlines:
            self._cover(outline, WET)
            self._in_view.update(cells_inside(outline))

    def _on_land(self, x, y):
        return self._ground.get(cell(x, y), WET) not in (STEEP, WET)

    def path(self, colour, paved=False, planks=WOOD, rails=None):
        """Trodden or paved where there is land, and a bridge or steps wherever there is none."""
        line = every(self.plan.route, 6)
        runs = []
        for i, point in enumerate(line):
            firm = all(self._on_land(*near) for near in line[max(0, i - 2):i + 3])
            if not runs or runs[-1][0] != firm:
                runs.append((firm, line[max(0, i - 1):i]))
            runs[-1][1].append(point)
        for firm, run in sorted(runs, reverse=True):
            if len(run) > 1:
                self.paint(self._trail(run, colour, paved) if firm else self._bridge(run, planks, rails or planks))

    def _trail(self, line, colour, paved):
        rng, line = self.rng, every(line, 13)
        outline = ribbon(line, lambda t: rng.uniform(21, 25))
        parts = [
            stroke(outline, dark(colour, 0.5), 10, 0.2, closed=True),
            flat(moved(outline, 0, -3), dark(colour, 0.35)),
            flat(outline, dark(colour, 0.22 if paved else 0.06)),
            stroke(line, light(colour, 0.3), 22, 0.5, cap="butt")
        ]
        for i, ((x, y), (nx, ny)) in enumerate(zip(line, normals(line))):
            if paved:
                side = (-1)**i * rng.uniform(10.5, 13)
                stone = terrain.patch(rng, x + nx * side, y + ny * side, 10.5, 0.85)
                parts.append(
                    flat(moved(stone, 0, 2.5), dark(colour, 0.45)) + flat(stone, tone(colour, rng.uniform(-0.08, 0.3))))
            elif rng.random() < 0.5:
                side = rng.uniform(-22, 22)
                parts.append(flat(disc(x + nx * side, y + ny * side, rng.uniform(2, 5), 2.2), dark(colour, 0.25), 0.7))
        return "".join(parts)

    def _bridge(self, line, planks, rails):
        line = every(line, 12)
        parts = [
            stroke(moved(line, 5, 20), SHADOW, 46, 0.2, cap="butt"),
            stroke(moved(line, 0, 6), dark(planks, 0.55), 48, cap="butt")
        ]
        for (x, y), (nx, ny) in zip(line, normals(line)):
            board = solid("M-26-5h52v10h-52z", tone(planks, self.rng.choice((-0.08, 0, 0.12))), edge=1.2)
            parts.append(at(x, y, board, angle=math.degrees(math.atan2(ny, nx)) + self.rng.uniform(-3, 3)))
        posts = every(line, 36)
        for side in (24, -24):
            feet = [(x + nx * side, y + ny * side) for (x, y), (nx, ny) in zip(posts, normals(posts))]
            parts.append(rod("".join(f"M{x:.0f} {y + 5:.0f}v-22" for x, y in feet), dark(rails, 0.12), 5))
            parts.append(rod(moved(feet, 0, -13), light(rails, 0.15), 2.5))
        return "".join(parts)

    def put(self, x, y, content, scale=1.0, room=(30, 20), flip=False):
        """Stands something at (x, y), and keeps later things out of `room`: half its width, and its height."""
        self._things.append((y, at(x, y, content, scale, flip=flip)))
        self._taken.update(cells_near(x, y - room[1] / 2 + 8, room[0], room[1] / 2 + 8))

    def landmark(self, x, y, content, scale=1.0, room=(60, 100), flip=False):
        """Like put(), and nothing that is scattered may hide it."""
        self.put(x, y, content, scale, room, flip)
        self.keep_in_view(x, y, room)

    def keep_in_view(self, x, y, room):
        self._in_view.update(cells_near(x, y - room[1] / 2 + 6, room[0] * 0.8, room[1] / 2 + 6))

    def scatter(self, pictures, count, soils, size, scale=(0.8, 1.1), area=(-900, -480, 900, 540)):
        """Stands up to `count` pictures of about `size` (half width, height) wherever they hide no path."""
        symbols = [symbol(picture) for picture in pictures]
        for x, y in terrain.strewn(self.rng, area, count * 30):
            factor = self.rng.uniform(*scale)
            half, tall = size[0] * factor, size[1] * factor
            if cell(x, y) in self._taken or any(
                    self._ground.get(cell(x + dx, y + dy)) not in soils
                    for dx, dy in ((0, 8), (0, -8), (half * 0.6, 0), (-half * 0.6, 0))):
                continue
            if self._in_view.isdisjoint(cells_near(x, y - tall / 2, half * 0.7, tall / 2)):
                self.put(x, y, self.rng.choice(symbols), factor, (half * 0.9, half * 0.5))
                count -= 1
                if count == 0:
                    return

    def overlay(self, content):
        self._things.append((math.inf, content))

    def picture(self):
        return "".join(self._layers) + "".join(thing for _, thing in sorted(self._things))
