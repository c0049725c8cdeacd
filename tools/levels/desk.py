"""Turns a figure into layers and cover lists, from the cards' rotated outlines."""

import itertools
import math

from levels.figures import Card

WIDTH, HEIGHT = 156, 236
HALF_DESK = (930, 350)
MOST_LAYERS = 9
# A player must be able to tell whether two cards touch.
LEAST_GAP, LEAST_COVER = 2, 12


class Unplayable(Exception):
    pass


def _axes(card):
    cos, sin = math.cos(math.radians(card.angle)), math.sin(math.radians(card.angle))
    return (cos, sin), (-sin, cos)


def _reach(axes, x, y):
    """How far a card extends from its centre in a direction."""
    (ax, ay), (bx, by) = axes
    return (abs(ax * x + ay * y) * WIDTH + abs(bx * x + by * y) * HEIGHT) / 2


def overlap(a, b):
    """How far two cards would have to move to part; negative for a gap."""
    dx, dy = b.x - a.x, b.y - a.y
    if (gap := math.hypot(dx, dy) - math.hypot(WIDTH, HEIGHT)) > LEAST_GAP:
        return -gap
    first, second = _axes(a), _axes(b)
    return min(_reach(first, x, y) + _reach(second, x, y) - abs(dx * x + dy * y) for x, y in first + second)


def _placed(figure):
    """Centred, in whole units, no card upside down, and each place once."""
    middle = []
    for axis, direction in enumerate(((1, 0), (0, 1))):
        edges = [c[axis] + side * _reach(_axes(c), *direction) for c in figure for side in (-1, 1)]
        if max(edges) - min(edges) > 2 * HALF_DESK[axis] + 0.01:
            raise Unplayable("too " + ("wide", "high")[axis])
        middle.append((max(edges) + min(edges)) / 2)
    cards = {Card(int(round(c.x - middle[0], 3)), int(round(c.y - middle[1], 3)), 90 - (90 - round(c.angle)) % 180,
                  c.height) for c in figure}
    if any(abs(c[axis]) + _reach(_axes(c), *direction) > HALF_DESK[axis] + 0.01
           for c in cards for axis, direction in enumerate(((1, 0), (0, 1)))):
        raise Unplayable("over the edge")
    return sorted(cards, key=lambda c: (c.height, c.x, c.y))


def _direct_covers(cards):
    """For each card, those that lie on it with no card in between."""
    depths = {(a, b): overlap(a, b) for a, b in itertools.combinations(cards, 2)}
    covers, above = {}, {}
    for i, lower in reversed(list(enumerate(cards))):
        near = [upper for upper in cards[i + 1:] if depths[lower, upper] > -LEAST_GAP]
        implied = set().union(*(above[upper] for upper in near))
        covers[lower] = [upper for upper in near if upper not in implied]
        above[lower] = implied.union(near)
        for upper in covers[lower]:
            if upper.height == lower.height:
                raise Unplayable("cards of one height touch")
            if depths[lower, upper] < LEAST_COVER:
                raise Unplayable("a cover is too slight to see")
    return covers


def _depths(covers):
    """Layers counted from the top. The rules only know covers from one layer to the next, so each must be that."""
    steps = {card: [] for card in covers}
    for lower, uppers in covers.items():
        for upper in uppers:
            steps[lower].append((upper, -1))
            steps[upper].append((lower, 1))
    depths = {}
    for start in covers:
        if start in depths:
            continue
        heap, pending = {start: 0}, [start]
        for card in pending:
            for other, step in steps[card]:
                if other not in heap:
                    heap[other] = heap[card] + step
                    pending.append(other)
                elif heap[other] != heap[card] + step:
                    raise Unplayable("a cover skips a layer")
        depths |= {card: depth - min(heap.values()) for card, depth in heap.items()}
    return depths


class Desk:
    """`layers` runs from the bottom up, each from left to right."""

    def __init__(self, family, figure):
        self.family = family
        self.covers = _direct_covers(_placed(figure))
        depths = _depths(self.covers)
        if max(depths.values()) >= MOST_LAYERS:
            raise Unplayable("too many layers")
        self.layers = [sorted(card for card in depths if depths[card] == depth)
                       for depth in range(max(depths.values()), -1, -1)]
        self.size = len(depths)
        self.open_cards = [card for card, uppers in self.covers.items() if not uppers]

    def lying_on(self, card, layer):
        """The numbers of the cards of a layer, counted from 1, that overlap a card."""
        cards = self.layers[layer - 1] if 1 <= layer <= len(self.layers) else []
        return [number for number, other in enumerate(cards, 1) if overlap(card, other) > 0]
