"""Land with thickness: turf, cliffs, beaches and mountains."""

import math
from dataclasses import dataclass

from art.paint.geometry import bounds, coast, every, grown, jittered, lerp, moved, normals, oval, points, polar, spline
from art.paint.svg import SHADOW, at, clipped, dark, data, disc, flat, gradient, light, shadow, solid, stroke, tone


@dataclass(frozen=True)
class Soil:
    far: str  # the top's colour at the back
    near: str  # and at the front
    rock: str
    grain: str = "tufts"  # a key of GRAINS
    mottle: float = 0.22  # how dark its patches are
    lip: float = 13  # how far the top hangs over the cliff
    hem: str = None  # the colour of what hangs over; a shade of the top's by default


GRAINS = {
    "tufts": "m-6 0l-3-7m8 7l0-10m5 10l4-7",
    "ripples": "q10-6 20-1t20-2",
    "cracks": "l11-4l9 5l12-3m-12 3l-3 7",
    "specks": "h3m12 5h1m-22 3h1",
}


def strewn(rng, area, count):
    left, top, right, bottom = area
    return [(rng.uniform(left, right), rng.uniform(top, bottom)) for _ in range(count)]


def patch(rng, x, y, size, squash=0.42):
    return spline([(px, y + (py - y) * squash) for px, py in jittered(rng, oval(x, y, size, size, 8), size * 0.3)],
                  True, 5)


def surface(rng, outline, soil, busy=1.0):
    """The top of a piece of land: mottled, grained and lit along its rim."""
    area = bounds(outline)
    amount = (area[2] - area[0]) * (area[3] - area[1]) / 10000 * busy
    marks = [
        flat(patch(rng, x, y, rng.uniform(25, 95)), rng.choice([light(soil.far, 0.3),
                                                                dark(soil.near, soil.mottle)]), 0.2)
        for x, y in strewn(rng, area,
                           round(amount * 1.1) + 2)
    ]
    for colour in (dark(soil.near, 0.3), light(soil.far, 0.5)):
        grain = "".join(f"M{x:.0f} {y:.0f}{GRAINS[soil.grain]}" for x, y in strewn(rng, area, round(amount * 1.3) + 1))
        marks.append(stroke(grain, colour, 2.2, 0.5))
    rim = stroke(outline, light(soil.far, 0.5), 9, 0.55, closed=True)
    return flat(outline, gradient(soil.far, soil.near)) + clipped(outline, "".join(marks) + rim)


def _column(rng, a, b, drop, lean, rock):
    """One pillar of a cliff under the stretch of rim from a to b, as a stack of blocks."""
    facing = (b[1] - a[1]) / math.dist(a, b)
    colour = tone(rock, -0.1 - 0.3 * facing + rng.uniform(-0.09, 0.09))
    blocks = max(1, round(drop / rng.uniform(30, 60)))
    cuts = [0, *((i + rng.uniform(-0.25, 0.25)) / blocks for i in range(1, blocks)), 1]
    rows = [[(x + (lean[0] - x) * lean[1] * t**1.7, y + drop * t) for x, y in (a, b)] for t in cuts]
    parts = []
    for depth, (p, q), (s, r) in reversed(list(zip(cuts, rows, rows[1:]))):
        mx, my = lerp(s, r, rng.uniform(0.3, 0.7))
        shade = tone(colour, -0.3 * depth + rng.uniform(-0.04, 0.04))
        parts += [
            solid([p, q, r, (mx, my + 6), s], shade, gradient(light(shade, 0.1), dark(shade, 0.2)), 1.6),
            flat([p, lerp(p, q, 0.28), lerp(s, r, 0.2), s], SHADOW, 0.14),
            stroke(moved([lerp(q, p, 0.12), lerp(r, s, 0.12)], 0, 2), light(shade, 0.5), 2.2, 0.4)
        ]
    return "".join(parts)


def cliff(rng, outline, height, rock, hanging=False):
    """The faces under an outline. Those of a hanging island close in towards a ragged point."""
    left, _, right, _ = bounds(outline)
    middle, rim, columns = (left + right) / 2, [], []
    for point in every(outline, 13, True):
        if not rim or math.dist(rim[-1], point) > rng.uniform(20, 75):
            rim.append(point)
    for a, b in zip(rim, [*rim[1:], rim[0]]):
        if b[0] < a[0]:
            off_centre = abs(a[0] + b[0] - 2 * middle) / (right - left)
            share = (1.05 - 0.6 * off_centre) * rng.uniform(0.8, 1.1) if hanging else rng.uniform(0.94, 1.1)
            columns.append((a[1] + b[1], _column(rng, a, b, height * share, (middle, 0.5 * hanging), rock)))
    return "".join(column for _, column in sorted(columns))


def _overhang(rng, outline, soil):
    rim = every(outline, 21, True)
    drips = "".join(
        disc(x, y + soil.lip * rng.uniform(0.1, 0.7), rng.uniform(10, 16), soil.lip * rng.uniform(0.5, 0.9))
        for (x, y), (_, down) in zip(rim, normals(rim, True)) if down > 0.35)
    skirt = data(moved(outline, 0, soil.lip * 0.5)) + data(outline) + drips
    return (at(0, 6, flat(skirt, SHADOW, 0.25)) + stroke(skirt, dark(soil.hem or soil.near, 0.6), 4) +
            flat(skirt, soil.hem or dark(soil.near, 0.2)))


def slab(rng, outline, height, soil, hanging=False):
    """A plateau whose top is the outline."""
    cast = "" if hanging else "".join(flat(moved(outline, reach, height + reach), SHADOW, 0.11) for reach in (9, 19))
    return (cast + cliff(rng, outline, height, soil.rock, hanging) + _overhang(rng, outline, soil) +
            surface(rng, outline, soil))


def bank(rng, outline, soil):
    """Low land that slopes into the water, wet at its foot."""
    return (flat(moved(grown(outline, 9), 0, 8), soil.rock) + flat(moved(outline, 0, 6), dark(soil.near, 0.1)) +
            surface(rng, outline, soil))


def peak(rng, width, height, rock, cap=None, cap_share=0.42):
    """A mountain that stands on the origin, with a lit and a shaded flank and perhaps snow."""
    def ridge(foot, rough):
        steps = [lerp((0, -height), foot, i / 7) for i in range(8)]
        return [steps[0], *jittered(rng, steps[1:-1], rough), steps[-1]]

    half = width / 2
    west, east = ridge((-half, 0), width * 0.03), ridge((half, 0), width * 0.03)
    spine = ridge((half * 0.12, width * 0.08), width * 0.06)
    body = [*west[::-1], *east[1:], (half * 0.6, width * 0.05), spine[-1], (-half * 0.55, width * 0.05)]
    marks = []
    if cap:
        hem = [(half * (i / 7 - 1), -height * (1 - cap_share + (-1)**i * rng.uniform(0.02, 0.1))) for i in range(15)]
        marks.append(flat([(-half, -height), *hem, (half, -height)], gradient("#ffffff", cap)))
    marks.append(flat([*spine, (half, width * 0.1), (half, -height)], "#2b2f86", 0.33))
    for side, colour, alpha in ((west, "#2b2f86", 0.16), (east, "#ffffff", 0.13)):
        for i in (1, 3, 5):
            start = lerp(side[i], spine[i], 0.35)
            foot = lerp(side[min(i + 3, 7)], spine[min(i + 3, 7)], 0.35)
            marks.append(
                flat([start, lerp(side[i + 1], spine[i + 1], 0.75), foot,
                      lerp(side[i + 1], spine[i + 1], 0.45)], colour, alpha))
    return solid(body, rock, edge=2.5) + clipped(body, "".join(marks))


def hills(knots, *colours, rim=None):
    """A band of land or water from a skyline down to the bottom of a background."""
    line = spline(points(knots))
    body = flat([*line, (line[-1][0], 730), (line[0][0], 730)], gradient(*colours))
    return body + (stroke(line, rim, 5, 0.8) if rim else "")


def shore(rng, knots, soil):
    """A band like hills(), with the grain of its soil."""
    line = spline(points(knots))
    return surface(rng, [*line, (line[-1][0], 740), (line[0][0], 740)], soil, 0.3)


def sandbar(rng, soil, water):
    """What the island of a list tile stands on: a bank in a ring of water."""
    outline = spline(jittered(rng, oval(0, 22, 172, 54, 12), 6), True)
    return (solid(disc(0, 34, 214, 72), water, gradient(water, light(water, 0.3))) +
            stroke(disc(0, 36, 198, 61), "#ffffff", 3, 0.6, "90 16 30 14") + bank(rng, outline, soil))


def crag(rng, width, height, soil):
    """A weathered pillar of rock on the origin: a capped shaft between two lower ones, with rubble at the foot."""
    parts = [shadow(width * 0.1, 0, width * 0.8, width * 0.2)]
    side = rng.choice((-1, 1))
    for x, y, girth, share in ((side * 0.33, -0.03, 0.22, 0.7), (0, 0, 0.42, 1), (-side * 0.32, 0.07, 0.24, 0.42)):
        waist = height * share * rng.uniform(0.4, 0.65) if height * share > width * 0.7 else 0
        if waist:
            parts.append(
                at(width * x, width * y, _ledge(rng, width * girth * 1.15, waist, soil.rock, light(soil.rock, 0.25))))
        parts.append(
            at(width * (x + rng.uniform(-0.03, 0.03)), width * y - waist,
               _ledge(rng, width * girth * 0.95, height * share - waist, soil.rock, soil.far)))
    for side, size in ((-0.52, 0.17), (0.44, 0.13), (-0.3, 0.09)):
        parts.append(
            at(width * side, width * (0.2 - size * 0.8),
               _ledge(rng, width * size, width * size, soil.rock, light(soil.rock, 0.25))))
    return "".join(parts)


def _ledge(rng, half, height, rock, cap):
    angles = [0, *(angle + rng.uniform(-13, 13) for angle in (42, 78, 108, 142)), 180, 235, 300]
    foot = [polar(angle, half * rng.uniform(0.95, 1.05), 0.27) for angle in angles]
    top = [(x * rng.uniform(0.8, 0.9), y * 0.8 - height * rng.uniform(0.96, 1.04)) for x, y in foot]
    faces = "".join(
        flat([foot[i], foot[i + 1], top[i + 1], top[i]], gradient(tone(rock, shade), tone(rock, shade - 0.16)))
        for i, shade in enumerate((-0.4, -0.24, -0.08, 0.1, 0.0)))
    cracks = "".join(
        data([
            top[i], *jittered(rng, [lerp(top[i], foot[i], 0.35)], half * 0.05),
            lerp(top[i], foot[i], rng.uniform(0.5, 0.9))
        ], False) for i in (1, 2, 4))
    return (stroke([*foot[:6], *top[5:], top[0]], dark(rock, 0.62), 4, closed=True) + faces +
            stroke(cracks, dark(rock, 0.55), 1.6, 0.6) + flat(top, cap) + stroke(top[:6], light(cap, 0.4), 2, 0.8))


def stack(rng, width, height, soil, hanging=False):
    """A small round plateau whose foot is on the origin."""
    top = coast(rng, oval(0, -height, width / 2, width * 0.2), width * 0.03, width / 4)
    return slab(rng, top, height, soil, hanging)
