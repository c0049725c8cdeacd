"""What desks are drawn with. A figure is a list of cards; y points up and angles turn counter-clockwise, in degrees."""

import math
from typing import NamedTuple

from art.paint.geometry import points, spaced, spline

PITCH = 170  # between upright cards side by side
REACH = 464  # between the highest and the lowest upright card
UPRIGHT, ALONG, ACROSS = None, -90, 0  # how cards lie on a stroke


class Card(NamedTuple):
    x: float
    y: float
    angle: float = 0
    height: float = 0  # of two cards that overlap, the higher lies on top


def card(x, y, angle=0):
    return [Card(x, y, angle)]


# Orders: the height of card i of n.

def rising(i, n):
    return i


def peaked(i, n):
    return min(i, n - 1 - i)


def hollow(i, n):
    return -peaked(i, n)


def woven(i, n):
    return i % 2


def ridged(slope):
    """Up for so many cards, then down for as many."""
    return lambda i, n: peaked(i % (2 * slope), 2 * slope + 1)


def centred(n, step):
    return [(i - (n - 1) / 2) * step for i in range(n)]


def trail(n, x, y, dx, dy, angle=0, turn=0, order=rising):
    return [Card(x + i * dx, y + i * dy, angle + i * turn, order(i, n)) for i in range(n)]


def between(n, start, end, order=rising):
    """From one (x, y, angle) to another. A single card lies at the end."""
    shares = [i / (n - 1) if n > 1 else 1 for i in range(n)]
    return [Card(*(a + (b - a) * t for a, b in zip(start, end)), order(i, n)) for i, t in enumerate(shares)]


def column(n, x, y=0, step=70):
    """Centred on y, with its lowest card on top."""
    step = min(step, REACH / max(n - 1, 1))
    return trail(n, x, y + step * (n - 1) / 2, 0, -step)


def rows(counts, step=110, order=rising):
    """Centred rows of upright cards, from the top down."""
    step = min(step, REACH / max(len(counts) - 1, 1))
    return [Card(x, y, 0, order(i, len(counts)))
            for i, (count, y) in enumerate(zip(counts, centred(len(counts), -step))) for x in centred(count, PITCH)]


def arc(n, radius, first, last, order=rising, lie=0):
    """Around the origin, clockwise from straight up. The cards point outwards, unless `lie` turns them."""
    bearings = (first + (last - first) * i / max(n - 1, 1) for i in range(n))
    return [Card(radius * math.sin(math.radians(bearing)), radius * math.cos(math.radians(bearing)), lie - bearing,
                 order(i, n)) for i, bearing in enumerate(bearings)]


def fan(n, spread, radius=260, order=rising):
    """A hand of cards whose middle lies at the origin."""
    return moved(arc(n, radius, -spread / 2, spread / 2, order), 0, -radius)


def ray(n, bearing, first, last):
    """Outward-pointing cards from one radius to another."""
    return turned(between(n, (0, first, 0), (0, last, 0)), -bearing)


def stroke(knots, n, lie=ALONG, order=rising):
    """Evenly along a curve through "x,y x,y ..."."""
    fine = 20
    path = spaced(spline(points(knots)), (n - 1) * fine + 1)
    cards = []
    for i in range(n):
        (x0, y0), (x1, y1) = path[max(i * fine - 1, 0)], path[min(i * fine + 1, len(path) - 1)]
        angle = 0 if lie is UPRIGHT else math.degrees(math.atan2(y1 - y0, x1 - x0)) + lie
        cards.append(Card(*path[i * fine], angle, order(i, n)))
    return cards


def moved(figure, x, y=0):
    return [c._replace(x=c.x + x, y=c.y + y) for c in figure]


def turned(figure, degrees):
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return [Card(c.x * cos - c.y * sin, c.x * sin + c.y * cos, c.angle + degrees, c.height) for c in figure]


def reflected(figure):
    return [c._replace(x=-c.x, angle=-c.angle) for c in figure]


def upended(figure):
    return [c._replace(y=-c.y, angle=-c.angle) for c in figure]


def inverted(figure):
    """The same picture, played from its other end."""
    return [c._replace(height=-c.height) for c in figure]


def mirrored(figure):
    """With its image to the left. A card on the axis is there once."""
    return figure + reflected([c for c in figure if abs(c.x) > 1])


def folded(figure):
    """With its image below."""
    return figure + upended([c for c in figure if abs(c.y) > 1])


def around(figure, n):
    return [c for i in range(n) for c in turned(figure, 360 * i / n)]


def abreast(figure, n, step=None, sway=0):
    """Copies side by side, spread over the desk unless `step` is given. Every second one lies `sway` higher."""
    step = step or min(1860 / n, max(c.x for c in figure) - min(c.x for c in figure) + 2 * PITCH)
    return [c for i, x in enumerate(centred(n, step)) for c in moved(figure, x, sway * (i % 2))]


def stacked(*figures):
    """Each figure lies over those before it."""
    cards = []
    for figure in filter(None, figures):
        lift = max((c.height for c in cards), default=0) + 1 - min(c.height for c in figure)
        cards += [c._replace(height=c.height + lift) for c in figure]
    return cards


def joined(figures):
    return [c for figure in figures for c in figure]


def rosette(n):
    """Cards turned about one point, with the top one upright."""
    return [Card(0, 0, 180 * i / n, -i) for i in range(n)]
