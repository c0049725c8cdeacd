"""The curve of the levels as measured, the issue's aims for it, and its plot."""

import csv
import statistics
from dataclasses import asdict, dataclass, fields

from levels.campaign import BOMB, RAIN


@dataclass
class Measured:
    level: int
    island: int
    boss: int
    twist: str
    deals: int
    win_rate: float
    one_star: float  # of the wins
    three_stars: float  # of the wins
    close_losses: float  # of the losses
    bonus: float  # of the deals
    rain: float  # of the deals


def measure(level, deals):
    wins = [deal for deal in deals if deal.win]
    losses = [deal for deal in deals if not deal.win]
    share = lambda part, whole: len(part) / len(whole) if whole else 0.0
    return Measured(level.number, level.island, int(level.is_boss), level.twist or "", len(deals),
                    share(wins, deals), share([d for d in wins if d.stars >= 1], wins),
                    share([d for d in wins if d.stars >= 3], wins),
                    share([d for d in losses if d.desk_left <= 5], losses),
                    share([d for d in deals if d.bonus >= 0], deals), share([d for d in deals if d.rain], deals))


def save(rows, path):
    with path.open("w", newline="") as file:
        writer = csv.writer(file, delimiter="\t", lineterminator="\n")
        writer.writerow(field.name for field in fields(Measured))
        for row in rows:
            writer.writerow(f"{value:.3f}" if isinstance(value, float) else value for value in asdict(row).values())


def load(path):
    types = {field.name: field.type for field in fields(Measured)}
    with path.open() as file:
        return [Measured(**{name: (float if types[name] in ("float", float) else int if types[name] in ("int", int)
                                   else str)(value) for name, value in row.items()})
                for row in csv.DictReader(file, delimiter="\t")]


def island_means(rows):
    return {island: statistics.mean(r.win_rate for r in rows if r.island == island)
            for island in sorted({r.island for r in rows})}


def checks(rows):
    """Each aim, what was measured, and whether it holds."""
    means = island_means(rows)
    by_level = {r.level: r for r in rows}
    bosses = [r for r in rows if r.boss]
    boss_gaps = [means[r.island] - r.win_rate for r in bosses]
    easier_after = [by_level[r.level + 1].win_rate > r.win_rate for r in bosses if r.level + 1 in by_level]
    all_wins = sum(r.win_rate * r.deals for r in rows)
    weighted = lambda attribute: sum(getattr(r, attribute) * r.win_rate * r.deals for r in rows) / all_wins
    losses = sum((1 - r.win_rate) * r.deals for r in rows)
    close = sum(r.close_losses * (1 - r.win_rate) * r.deals for r in rows) / losses if losses else 1
    bomb_rows = [r for r in rows if r.twist == BOMB]
    rain_rows = [r for r in rows if r.twist == RAIN]
    falling = all(a >= b for a, b in zip(list(means.values()), list(means.values())[1:]))
    worst = min(rows, key=lambda r: r.win_rate)
    return [
        ("island 1 mean at least 85%", f"{means[1]:.0%}", means[1] >= 0.85),
        ("falling island by island", " ".join(f"{m:.0%}" for m in means.values()), falling),
        ("island 9 mean 50-60%", f"{means[9]:.0%}", 0.5 <= means[9] <= 0.6),
        ("bosses 10 points under their island", f"least gap {min(boss_gaps):.0%}", min(boss_gaps) >= 0.10),
        ("an easier level after each boss", f"{sum(easier_after)} of {len(easier_after)}", all(easier_after)),
        ("worst level at least 25%", f"level {worst.level}: {worst.win_rate:.0%}", worst.win_rate >= 0.25),
        ("wins with a star at least 95%", f"{weighted('one_star'):.1%}", weighted("one_star") >= 0.95),
        ("wins with three stars 20-50%", f"{weighted('three_stars'):.0%}", 0.2 <= weighted("three_stars") <= 0.5),
        ("losses with five desk cards or fewer: a third", f"{close:.0%}", close >= 1 / 3),
        ("bonus time in at least 10% of a bomb level's deals",
         f"least {min(r.bonus for r in bomb_rows):.0%} (level {min(bomb_rows, key=lambda r: r.bonus).level})",
         min(r.bonus for r in bomb_rows) >= 0.1),
        ("red rain in 10-50% of a rain level's deals",
         f"{min(r.rain for r in rain_rows):.0%} to {max(r.rain for r in rain_rows):.0%}",
         all(0.1 <= r.rain <= 0.5 for r in rain_rows)),
    ]
