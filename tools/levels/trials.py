"""Plays levels with the reference player through heldra-trial, on tables written for the purpose."""

import csv
import shutil
import subprocess
import tempfile
from contextlib import contextmanager
from dataclasses import dataclass
from pathlib import Path

from levels import progress
from levels.tables import write_tables

ROOT = Path(__file__).resolve().parents[2]
TRIAL = ROOT / "build/release/heldra-trial"
BAKED = ROOT / "build/assets"
JOBS = 4


@dataclass
class Deal:
    win: bool
    rain: bool
    draws: int
    bonus: int  # draws before bonus time, or -1
    stars: int
    score: int  # at the end, without the stock that was left
    gold: int
    desk_left: int
    desk_before_draws: list


@contextmanager
def assets_with(levels, tunings):
    """The baked assets, with the level tables written from these tunings."""
    with tempfile.TemporaryDirectory(prefix="heldra-tables-") as folder:
        folder = Path(folder)
        for entry in BAKED.iterdir():
            if entry.name != "Data":
                (folder / entry.name).symlink_to(entry)
        shutil.copytree(BAKED / "Data", folder / "Data")
        write_tables(levels, tunings, folder)
        yield folder


def _read(line):
    row = dict(zip(HEADER, line.rstrip("\n").split("\t")))
    draws = [int(n) for n in row["deskBeforeDraws"].split(",") if n]
    return int(row["level"]), Deal(row["win"] == "1", row["rain"] == "1", int(row["draws"]), int(row["bonus"]),
                                   int(row["stars"]), int(row["score"]), int(row["gold"]), int(row["deskLeft"]),
                                   draws)


HEADER = "level deal win rain draws bonus stars score gold deskLeft deskBeforeDraws".split()


def play(numbers, assets, seed, deals, what="playing", jobs=JOBS):
    """By level, the deals played. Levels are shared out among `jobs` processes."""
    if not TRIAL.exists():
        raise SystemExit(f"{TRIAL} is missing: tools/build release heldra-trial")
    shares = [numbers[i::jobs] for i in range(jobs)]
    runs = [subprocess.Popen([TRIAL, *map(str, share), "--assets", assets, "--seed", str(seed),
                              "--deals", str(deals)], stdout=subprocess.PIPE, text=True)
            for share in shares if share]
    results = {number: [] for number in numbers}
    finished = 0
    for run in runs:
        run.stdout.readline()
    # Each process prints a level at a time; read them in turn so that the progress line moves.
    open_runs = list(runs)
    while open_runs:
        for run in list(open_runs):
            line = run.stdout.readline()
            if not line:
                open_runs.remove(run)
                continue
            level, deal = _read(line)
            results[level].append(deal)
            if len(results[level]) == deals:
                finished += 1
                progress.show(f"{what}: {finished} of {len(numbers)} levels, {deals} deals each")
    for run in runs:
        if run.wait():
            raise SystemExit(f"heldra-trial failed with {run.returncode}")
    progress.show(f"{what}: {len(numbers)} levels, {deals} deals each", done=True)
    return results
