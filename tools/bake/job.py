"""What every kind of asset has in common: a job that makes one file."""

import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

ROOT = Path(__file__).resolve().parents[2]
SOURCES = ROOT / "assets"


class BakeError(Exception):
    """A fault in a source. The text names the file."""


@dataclass(frozen=True)
class Job:
    output: str  # below the baked folder
    recipe: bytes  # everything that the result depends on: equal recipes share one cached file
    make: Callable[[Path], None]  # writes the result to the given path


def text_job(output, text):
    return Job(output, text.encode(), lambda target: target.write_text(text))


def run(*command, stdin=None):
    """Runs a tool and returns what it printed."""
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    if result.returncode != 0:
        raise BakeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
