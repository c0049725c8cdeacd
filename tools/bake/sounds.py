"""Scores and noise recipes, mixed and baked into Ogg files. docs/assets.md describes the sources."""

import collections
import re
from functools import partial
from pathlib import Path

from bake.job import SOURCES, BakeError, Job, run

INSTRUMENTS = "/usr/share/sounds/sf2/TimGM6mb.sf2"
RATE = 44100
FLOAT_WAV = ("-r", RATE, "-c", 2, "-e", "floating-point", "-b", 32)
DEFAULT_PEAK = -9


def sox(*arguments):
    # -R makes the noise generators repeat themselves from bake to bake.
    run("sox", "-R", "-V1", *arguments)


def render_score(score, wav):
    abc, midi = wav.with_suffix(".abc"), wav.with_suffix(".mid")
    abc.write_text(score)
    said = run("abc2midi", abc, "-o", midi).decode()
    if "Error" in said or "Warning" in said:
        raise BakeError(said.strip())
    run("fluidsynth", "-niq", "-g", 0.5, "-r", RATE, "-O", "float", "-o", "synth.reverb.level=0.55",
        "-o", "synth.reverb.room-size=0.45", "-F", wav, INSTRUMENTS, midi)


def render_noise(line, wav):
    start, level, *effects = line.split()
    sox("-n", *FLOAT_WAV, wav, *effects, "gain", "-n", int(level) - 12, "pad", start)


def loop_length(score):
    """In samples, from "%%loop QUARTERS" and the tempo; None for a score that ends."""
    quarters = re.search(r"^%%loop (\d+)", score, re.M)
    return quarters and round(int(quarters[1]) * 60 / int(re.search(r"^Q:1/4=(\d+)", score, re.M)[1]) * RATE)


def close_loop(wav, length, looped):
    """What rings on past the end is mixed into the start, so the seam cannot be heard."""
    body, tail = wav.with_name("body.wav"), wav.with_name("tail.wav")
    sox(wav, body, "pad", 0, 1, "trim", 0, f"{length}s")
    sox(wav, tail, "pad", 0, 1, "trim", f"{length}s")
    sox("-m", "-v", 1, body, "-v", 1, tail, looped)


def trim_silence(wav, trimmed):
    sox(wav, trimmed, "gain", "-n", -1, "reverse", "silence", 1, 0.002, "-46d", "fade", "t", 0.015, "reverse")


def make_sound(score, noises, target):
    layers = [target.with_name(f"layer{index}.wav") for index in range(len(noises))]
    for line, layer in zip(noises, layers):
        render_noise(line, layer)
    if score:
        layers.append(target.with_name("score.wav"))
        render_score(score, target.with_name("raw.wav"))
        sox(target.with_name("raw.wav"), layers[-1], "gain", "-n", -12)

    mixed, finished = target.with_name("mixed.wav"), target.with_name("finished.wav")
    sox(*(["-m"] if len(layers) > 1 else []), *layers, mixed)
    length = loop_length(score)
    close_loop(mixed, length, finished) if length else trim_silence(mixed, finished)
    peak = re.search(r"^%%peak (-\d+)", score, re.M)
    sox(finished, "-C", 4, target, "gain", "-n", peak[1] if peak else loudest(noises))


def loudest(noises):
    return DEFAULT_PEAK + max((int(line.split()[1]) for line in noises), default=0)


def scores():
    for book in sorted((SOURCES / "Audio").glob("*.abc")):
        for score in re.split(r"^(?=X:)", book.read_text(), flags=re.M)[1:]:
            yield re.search(r"^T:(\w+)", score, re.M)[1], score


def jobs():
    noises = collections.defaultdict(list)
    for line in (SOURCES / "Audio/noises.sox").read_text().splitlines():
        if line and not line.startswith("#"):
            name, recipe = line.split(maxsplit=1)
            noises[name].append(recipe)
    tunes = dict(scores())
    for name in sorted(tunes.keys() | noises.keys()):
        score = tunes.get(name, "")
        recipe = f"{Path(__file__).read_text()}{score}{noises[name]}".encode()
        yield Job(f"Audio/{name}.ogg", recipe, partial(make_sound, score, noises[name]))
