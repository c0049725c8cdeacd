"""The course of the 300 levels: which desk, which rules and how hard. The tuner fits the rest to this."""

import random
from collections import Counter
from dataclasses import dataclass
from enum import IntEnum

from art.islands.plans import PLANS
from levels import progress
from levels.desk import Desk
from levels.families import FAMILIES
from levels.scripts import SCRIPTS

SEED = "heldra"


class Hand(IntEnum):
    ROYAL_FLUSH = 1
    STRAIGHT_FLUSH = 2
    STRAIGHT = 3
    FULL_HOUSE = 4
    RUN = 5


BOMB, LOOP, RAIN, SLIDE = "gas bomb", "looping links", "red rain", "sliding hands"
# The level on which each thing is first met. The tutorial announces the bomb and the rain at these.
ARRIVALS = {Hand.RUN: 1, Hand.ROYAL_FLUSH: 3, Hand.STRAIGHT: 6, BOMB: 9, Hand.FULL_HOUSE: 12, LOOP: 14,
            Hand.STRAIGHT_FLUSH: 17, RAIN: 20, SLIDE: 26}
# Drawn like lots until none is left; None is a plain level.
TWISTS = (BOMB, BOMB, RAIN, RAIN, LOOP, SLIDE, SLIDE, None, None, None, None, None, None)

# By island.
WIN_RATES = (0.92, 0.84, 0.79, 0.745, 0.705, 0.665, 0.625, 0.585, 0.545)
DESK_SIZES = (16, 22, 26, 29, 32, 34, 36, 38, 40)
# What the next levels add to both, over and over, so that no two in a row feel alike.
SWELL = ((0.0, 0), (-0.03, 4), (0.04, -5), (-0.02, 2), (0.02, -2), (-0.04, 6), (0.03, -6))
BOSS, BREATHER = (-0.19, 11), (0.11, -8)
# Bosses that came out easier than their aim on the measuring seeds aim this much deeper, so that they stay
# 10 points under their island.
DEEPER = {15: 0.04, 178: 0.04, 201: 0.04, 233: 0.04}
LARGEST_DESK = 52
LARGEST_BOMB_DESK = 30  # bonus time deals the desk a second time
FAMILY_REST = 14  # levels before a family may return


@dataclass
class Level:
    number: int
    island: int
    is_boss: bool
    twist: str
    win_rate: float  # the aim, for the reference player
    desk: Desk = None

    @property
    def hands(self):
        return [hand for hand in Hand if ARRIVALS[hand] <= self.number]

    @property
    def novelty(self):
        return next((thing for thing, level in ARRIVALS.items() if level == self.number), None)


def chance(*purpose):
    return random.Random(" ".join(map(str, (SEED, *purpose))))


def _twists():
    """By level. A boss has no bonus round, and no twist comes twice running."""
    bosses = {boss for plan in PLANS for boss in plan.bosses}
    firsts = {level: thing if thing in TWISTS else None for thing, level in ARRIVALS.items()}
    twists, bag, dice = {0: None}, [], chance("twists")
    for number in range(1, PLANS[-1].levels.stop):
        bag = bag or dice.sample(TWISTS, len(TWISTS))
        fitting = [twist for twist in bag if twist is None or (
            ARRIVALS[twist] + 1 < number and twist != twists[number - 1]
            and not (number in bosses and twist in (BOMB, RAIN)))]
        twists[number] = firsts.get(number, fitting[0] if fitting else None)
        bag.remove(fitting[0] if fitting else bag[0])
    return twists


def _choose_desk(level, size, earlier, unused):
    dice = chance("desk", level.number)
    resting = {desk.family for desk in earlier[-FAMILY_REST:]}
    uses = Counter(desk.family for desk in earlier)
    seen = {(desk.family, desk.size) for desk in earlier}

    def misfit(desk):
        return (abs(desk.size - size) + 1.6 * uses[desk.family] + 5 * ((desk.family, desk.size) in seen)
                - 3 * (FAMILIES[desk.family].home == level.island) + 0.7 * abs(len(desk.layers) - (1 + size / 5.5))
                + 1.5 * max(0, size / 8 - len(desk.open_cards)) + 2 * dice.random())

    desk = min((desk for desk in unused if desk.family not in resting), key=misfit)
    unused.remove(desk)
    return desk


def _rhythm(plan):
    """What each level adds to the island's win rate and desk size. The rates' mean is zero."""
    bosses = {boss for island in PLANS for boss in island.bosses}
    beats = [BOSS if number in bosses else BREATHER if number - 1 in bosses else SWELL[number % len(SWELL)]
             for number in plan.levels]
    mean = sum(rate for rate, _ in beats) / len(beats)
    return [(rate - mean, size) for rate, size in beats]


def levels():
    unused = []
    for name, family in FAMILIES.items():
        progress.show(f"drawing {name}")
        unused += family.variants()
    progress.show(f"{len(unused)} desks in {len(FAMILIES)} families", done=True)
    twists, result = _twists(), []
    for plan, win_rate, desk_size in zip(PLANS, WIN_RATES, DESK_SIZES):
        for number, (easier, larger) in zip(plan.levels, _rhythm(plan)):
            aim = min(win_rate + easier - DEEPER.get(number, 0), 0.98)
            level = Level(number, plan.number, number in plan.bosses, twists[number], aim)
            if number in SCRIPTS:
                level.desk, level.win_rate = SCRIPTS[number].desk, 0.99
            else:
                size = min(max(desk_size + larger, 13), LARGEST_BOMB_DESK if level.twist == BOMB else LARGEST_DESK)
                level.desk = _choose_desk(level, size, [earlier.desk for earlier in result], unused)
            result.append(level)
    return result
