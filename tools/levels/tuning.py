"""What simulation has chosen for each level, kept in tuning.tsv so that the tables can be made without it."""

import csv
from dataclasses import asdict, dataclass, fields
from pathlib import Path

FILE = Path(__file__).with_name("tuning.tsv")


@dataclass
class Tuning:
    draft: int = 0  # seeds the card library and the red rain's hand
    blanks: int = 35  # the percent of first draws that fit nothing
    stock: int = 18
    pay: int = 100  # the percent of the usual gold that plays, links and hands pay
    star1: int = 1000
    star2: int = 3000
    star3: int = 5000


def load(levels):
    """By level number. A level that was never tuned gets a rough guess."""
    tunings = {level.number: Tuning(stock=min(10 + level.desk.size // 2, 30), star1=90 * level.desk.size,
                                    star2=150 * level.desk.size, star3=200 * level.desk.size) for level in levels}
    if FILE.exists():
        for row in csv.DictReader(FILE.read_text().splitlines(), delimiter="\t"):
            number = int(row.pop("level"))
            tunings[number] = Tuning(**{name: int(value) for name, value in row.items()})
    return tunings


def save(tunings):
    lines = [["level", *(field.name for field in fields(Tuning))]]
    lines += [[number, *asdict(tuning).values()] for number, tuning in sorted(tunings.items())]
    FILE.write_text("".join("\t".join(map(str, line)) + "\n" for line in lines))
