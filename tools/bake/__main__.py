"""Bakes assets/ into the folder that the game reads: python3 tools/bake [OUTPUT]"""

import argparse
import fcntl
import hashlib
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from bake.job import ROOT, SOURCES, BakeError


def state_of_sources():
    """Changes whenever a source or a tool does, and is cheap enough to run before every start."""
    digest = hashlib.sha256()
    for folder in (SOURCES, ROOT / "tools/bake", ROOT / "tools/art"):
        for file in sorted(folder.rglob("*")):
            digest.update(f"{file} {file.stat().st_mtime_ns}".encode())
    return digest.hexdigest()


def bake(output):
    from bake import bundles, copies, pictures, runner, sounds, video

    runner.bake([*video.jobs(), *sounds.jobs(), *bundles.jobs(), *copies.jobs(), *pictures.jobs()], output)


def main():
    parser = argparse.ArgumentParser(description="Bakes assets/ into the folder that the game reads.")
    parser.add_argument("output", nargs="?", type=Path, default=ROOT / "build/assets", help="(%(default)s)")
    output = parser.parse_args().output
    output.parent.mkdir(parents=True, exist_ok=True)
    with open(output.with_suffix(".stamp"), "a+") as stamp:
        fcntl.flock(stamp, fcntl.LOCK_EX)
        state = state_of_sources()
        stamp.seek(0)
        if output.is_dir() and stamp.read() == state:
            return
        stamp.truncate(0)
        try:
            bake(output)
        except BakeError as error:
            sys.exit(f"bake: {error}")
        stamp.write(state)


main()
