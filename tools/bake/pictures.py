"""SVG sources, and the scripts that write SVG, baked into textures and the sprite list."""

import math
import runpy
from functools import partial
from pathlib import PurePosixPath

from bake import sheets
from bake.job import SOURCES, Job, run, text_job

LARGE = 900  # units; a larger sprite is baked for 1440 lines, a smaller one for 2160


def rasterise(document, width, height):
    return run("rsvg-convert", "--width", width, "--height", height, stdin=document.encode())


def make_png(document, width, height, target):
    target.write_bytes(rasterise(document, width, height))


def make_jpeg(document, width, height, target):
    pixels = run("ffmpeg", "-v", "error", "-i", "-", "-pix_fmt", "rgb24", "-c:v", "ppm", "-f", "image2pipe", "-",
                 stdin=rasterise(document, width, height))
    target.write_bytes(run("cjpeg", "-quality", 90, "-optimize", stdin=pixels))


def sprite_job(path, attributes, document):
    """The job, and the sprite's line in the list: path, file, size in units, slices, pixels a unit."""
    width, height = (float(number) for number in attributes["viewBox"].split()[2:])
    density = float(attributes.get("data-density", 4 / 3 if max(width, height) > LARGE else 2))
    pixels = [math.ceil(side * density - 1e-3) for side in (width, height)]
    make, suffix = (make_jpeg, ".jpg") if attributes.get("data-opaque") == "true" else (make_png, ".png")
    slices = attributes.get("data-slice", "0 0 0 0").split()
    line = "\t".join([path, path + suffix, f"{width:g}", f"{height:g}", *slices, f"{density:g}"])
    return Job(path + suffix, f"{pixels}{document}".encode(), partial(make, document, *pixels)), line


def sources():
    """Yields (origin, path below assets/, text) of the files that are written by hand or by a script."""
    for file in sorted((SOURCES / "GUI").rglob("*.svg")):
        yield file, file.relative_to(SOURCES).as_posix(), file.read_text()
    for script in sorted((SOURCES / "GUI").rglob("*.py")):
        for path, text in runpy.run_path(str(script))["files"]():
            yield f"{script} ({path})", path, text


def jobs():
    shared, lines = sheets.shared_definitions(), []
    for origin, path, text in sources():
        file = PurePosixPath(path)
        if file.suffix != ".svg":
            yield text_job(path, text)
            continue
        for name, attributes, document in sheets.sprites(text, file.stem, shared, origin):
            job, line = sprite_job(f"{file.parent}/{name}", attributes, document)
            lines.append(line)
            yield job
    yield text_job("sprites.tsv", "".join(line + "\n" for line in sorted(lines)))
