"""Runs jobs side by side, through a cache that is keyed by their recipes."""

import collections
import filecmp
import hashlib
import os
import shutil
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from bake.job import ROOT, BakeError

CACHE = Path(os.environ.get("HELDRA_BAKE_CACHE", ROOT / "build/bake-cache"))


def cached_result(job):
    cached = CACHE / (hashlib.sha256(job.recipe).hexdigest() + Path(job.output).suffix)
    if not cached.exists():
        with tempfile.TemporaryDirectory(dir=CACHE) as scratch:
            made = Path(scratch) / cached.name
            try:
                job.make(made)
            except BakeError as error:
                raise BakeError(f"{job.output}: {error}") from None
            made.replace(cached)
    return cached


def deliver(job, output):
    cached, target = cached_result(job), output / job.output
    if not (target.exists() and filecmp.cmp(cached, target)):
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(cached, target)


def bake(jobs, output):
    counts = collections.Counter(job.output for job in jobs)
    twice = [path for path, count in counts.items() if count > 1]
    if twice:
        raise BakeError(f"more than one source makes {', '.join(twice)}")

    CACHE.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda job: deliver(job, output), jobs))

    for file in output.rglob("*"):
        if file.is_file() and file.relative_to(output).as_posix() not in counts:
            file.unlink()
