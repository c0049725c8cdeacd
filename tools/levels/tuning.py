"""What simulation has chosen for each level, kept in tuning.tsv so that the tables can be made without it."""

import csv
from dataclasses import asdict, dataclass, fields, replace
from pathlib import Path

from levels.campaign import RAIN, Hand

FILE = Path(__file__).with_name("tuning.tsv")


@dataclass
class Tuning:
    draft: int = 0  # seeds the card library
    blanks: int = 35  # the percent of first draws that fit nothing
    stock: int = 18
    pay: int = 100  # the percent of the usual gold that plays, links and hands pay
    star1: int = 1000
    star2: int = 3000
    star3: int = 5000
    rain: int = 0  # the hand that brings the red rain, on a level that has one


def _first_rain(level):
    """The first red rain comes with the easiest hand."""
    if level.twist != RAIN:
        return 0
    return Hand.STRAIGHT if level.novelty == RAIN else Hand.STRAIGHT_FLUSH


def _guess(level):
    """A stingier stock island by island, so that the stock itself can stay a size that one takes in at a glance."""
    size = level.desk.size
    return Tuning(blanks=50 + 4 * (level.island - 1), stock=min(10 + size // 2, 30), star1=90 * size,
                  star2=150 * size, star3=200 * size, rain=_first_rain(level))


def load(levels):
    """By level number. A level that was never tuned gets a rough guess."""
    tunings = {level.number: _guess(level) for level in levels}
    if FILE.exists():
        for row in csv.DictReader(FILE.read_text().splitlines(), delimiter="\t"):
            number = int(row.pop("level"))
            tuning = Tuning(**{name: int(value) for name, value in row.items()})
            tunings[number] = tuning if tuning.rain else replace(tuning, rain=tunings[number].rain)
    return tunings


def save(tunings):
    lines = [["level", *(field.name for field in fields(Tuning))]]
    lines += [[number, *asdict(tuning).values()] for number, tuning in sorted(tunings.items())]
    FILE.write_text("".join("\t".join(map(str, line)) + "\n" for line in lines))
