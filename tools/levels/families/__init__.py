"""The shape families. Each is a function that draws a figure; its variants are all choices of its arguments."""

import itertools
from dataclasses import dataclass
from typing import Callable

from levels.desk import Desk, Unplayable
from levels.figures import inverted

SIZES = range(10, 55)
OPEN_CARDS = range(2, 13)
MOST_LOOSE_CARDS = 1
FAMILIES = {}


@dataclass(frozen=True)
class Family:
    draw: Callable
    home: int  # the island whose theme it fits, or 0
    choices: dict

    def figures(self):
        for values in itertools.product(*self.choices.values()):
            figure = self.draw(**dict(zip(self.choices, values)))
            yield from (figure, inverted(figure))

    def desk(self, figure):
        desk = Desk(self.draw.__name__, figure)
        if desk.size not in SIZES or len(desk.open_cards) not in OPEN_CARDS or len(desk.layers) < 2:
            raise Unplayable("too few or too many cards")
        if len(desk.open_cards) * 2 > desk.size + 1:
            raise Unplayable("too little is hidden")
        if len(set(desk.open_cards).difference(*desk.covers.values())) > MOST_LOOSE_CARDS:
            raise Unplayable("it falls apart")
        return desk

    def variants(self):
        """Those that the rules can play as they look, each once."""
        desks = {}
        for figure in self.figures():
            try:
                desk = self.desk(figure)
            except Unplayable:
                continue
            desks.setdefault(str([[card[:3] for card in layer] for layer in desk.layers]), desk)
        return list(desks.values())


def family(home=0, **choices):
    def register(draw):
        FAMILIES[draw.__name__] = Family(draw, home, choices)
        return draw

    return register


def span(first, last):
    return range(first, last + 1)


from levels.families import buildings, creatures, nature, patterns, things  # noqa: E402, F401
