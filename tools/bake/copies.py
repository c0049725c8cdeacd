"""Files that the game reads as they are written, and the fonts."""

import shutil
from functools import partial
from pathlib import Path

from bake.job import SOURCES, BakeError, Job

COPIED_SUFFIXES = {".xml", ".tsv", ".json", ".txt", ".html", ".bytes"}
FONTS = {
    "Fonts/main.otf": Path("/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"),
    "Fonts/fallback.ttc": Path("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"),
}


def copy_job(output, source):
    if not source.is_file():
        raise BakeError(f"{source} is missing: run tools/setup play")
    return Job(output, source.read_bytes(), partial(shutil.copyfile, source))


def jobs():
    for source in sorted(SOURCES.rglob("*")):
        if source.suffix in COPIED_SUFFIXES:
            yield copy_job(source.relative_to(SOURCES).as_posix(), source)
    for output, source in FONTS.items():
        yield copy_job(output, source)
