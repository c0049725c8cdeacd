"""Points, curves and outlines. A point is (x, y) with y pointing down, as in SVG."""

import math


def points(text):
    """Reads "x,y x,y ..."."""
    return [tuple(float(number) for number in pair.split(",")) for pair in text.split()]


def lerp(a, b, t):
    return a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t


def moved(line, dx, dy):
    return [(x + dx, y + dy) for x, y in line]


def polar(angle, radius, squash=1.0):
    return math.cos(math.radians(angle)) * radius, math.sin(math.radians(angle)) * radius * squash


def oval(x, y, rx, ry, count=10):
    return moved([polar(360 * i / count, rx, ry / rx) for i in range(count)], x, y)


def bounds(line):
    xs, ys = zip(*line)
    return min(xs), min(ys), max(xs), max(ys)


def spline(knots, closed=False, steps=8):
    """A Catmull-Rom curve through the knots."""
    padded = [knots[-1], *knots, *knots[:2]] if closed else [knots[0], *knots, knots[-1]]
    curve = []
    for four in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in (step / steps for step in range(steps)):
            curve.append(tuple(
                b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                for a, b, c, d in zip(*four)))
    return curve if closed else [*curve, knots[-1]]


def length(line):
    return sum(map(math.dist, line, line[1:]))


def spaced(line, count):
    """That many points at equal distances along the line, from its first point to its last."""
    step, result, owed = length(line) / (count - 1), [], 0.0
    for a, b in zip(line, line[1:]):
        span = math.dist(a, b)
        while owed < span and len(result) < count - 1:
            result.append(lerp(a, b, owed / span))
            owed += step
        owed -= span
    return [*result, line[-1]]


def every(line, distance, closed=False):
    line = [*line, line[0]] if closed else line
    result = spaced(line, max(3, round(length(line) / distance)) + 1)
    return result[:-1] if closed else result


def normals(line, closed=False):
    """Unit vectors to the left of the direction of travel: outwards on a clockwise outline."""
    before = [line[-1] if closed else line[0], *line[:-1]]
    after = [*line[1:], line[0] if closed else line[-1]]
    return [((b[1] - a[1]) / (math.dist(a, b) or 1), (a[0] - b[0]) / (math.dist(a, b) or 1))
            for a, b in zip(before, after)]


def grown(line, distance, squash=0.7):
    """An outline pushed outwards; less so up and down, since the ground is seen at a slant."""
    return [(x + nx * distance, y + ny * distance * squash) for (x, y), (nx, ny) in zip(line, normals(line, True))]


def jittered(rng, line, amount):
    return [(x + rng.uniform(-amount, amount), y + rng.uniform(-amount, amount) * 0.7) for x, y in line]


def coast(rng, knots, rough=8, grain=60):
    """A clockwise outline through the knots, with small bays and capes."""
    knots = points(knots) if isinstance(knots, str) else knots
    return spline(jittered(rng, every(spline(knots, True), grain, True), rough), True, 4)


def tessellation(sites, reach):
    """For each site, the outline of what is nearer to it than to any other."""
    for site in sites:
        outline = oval(*site, reach, reach, 8)
        for other in sites:
            if 0 < math.dist(site, other) < 2 * reach:
                beyond = [math.dist(point, site) ** 2 - math.dist(point, other) ** 2 for point in outline]
                cut = []
                for i, (point, excess) in enumerate(zip(outline, beyond)):
                    if (beyond[i - 1] > 0) != (excess > 0):
                        cut.append(lerp(outline[i - 1], point, beyond[i - 1] / (beyond[i - 1] - excess)))
                    if excess <= 0:
                        cut.append(point)
                outline = cut
        yield site, outline


def ribbon(line, half_width):
    """The outline of a stroke whose half width is a function of the way along it, 0 to 1."""
    sides = [(x, y, nx * half_width(i / (len(line) - 1)), ny * half_width(i / (len(line) - 1)))
             for i, ((x, y), (nx, ny)) in enumerate(zip(line, normals(line)))]
    return [(x + dx, y + dy) for x, y, dx, dy in sides] + [(x - dx, y - dy) for x, y, dx, dy in reversed(sides)]
