"""The film behind the desk of island 4: SVG layers that ffmpeg moves. Every motion ends where it began."""

from functools import partial
from pathlib import Path

from art.islands import pearl_lagoon
from art.paint.svg import document
from art.paint.water import BACKGROUND
from bake.job import Job, run
from bake.pictures import make_png

SECONDS, RATE = 16, 24
SWINGS = 4  # of what sways or bobs, in one loop
DENSITY = 2 / 3  # pixels a unit


def sine(size, cycles, phase, time="t"):
    return f"{size * DENSITY}*sin(2*PI*({time}*{cycles / SECONDS}+{phase}))"


def warp(top_x="0", y="0"):
    """Shears and shifts a layer within its own frame by fractions of a pixel, where an overlay would judder.
    This is slow, so one swing is worked out and then repeated."""
    return (f"perspective=eval=frame:x0='{top_x}':y0='{y}':x1='W+{top_x}':y1='{y}':y2='H+{y}':y3='H+{y}',"
            f"loop=-1:{SECONDS * RATE // SWINGS},setpts=N")


def movement(layer):
    """A filter for the layer itself, and the expressions of its place."""
    x, y = ((layer.place[i] + layer.view[i] - BACKGROUND[i]) * DENSITY for i in (0, 1))
    wave, frames = partial(sine, layer.swing, phase=layer.phase), f"in/{RATE}"
    return {
        "still": ("null", x, y),
        "drift": ("null", f"{x}+{wave(2)}", y),
        "sway": (warp(top_x=wave(SWINGS, time=frames)), x, y),
        "bob": (warp(y=wave(SWINGS, time=frames)), x, y),
        "swim": ("null", f"mod(t/{SECONDS}+{layer.phase},1)*(W+w)-w", f"{y}+{wave(4)}"),
        "rise": ("null", f"{x}+{wave(6)}", f"H-mod(2*t/{SECONDS}+{layer.phase},1)*(H+h)"),
    }[layer.motion]


def filter_graph(layers):
    """Each picture is decoded once and repeated."""
    hold = f"loop=-1:1,settb=1/{RATE},setpts=N"
    steps = [f"[0]format=yuv444p,{hold}[under1]"]
    for i, layer in enumerate(layers[1:], 1):
        own, x, y = movement(layer)
        steps += [
            f"[{i}]format=yuva444p,{hold},{own}[layer{i}]",
            f"[under{i}][layer{i}]overlay=x='{x}':y='{y}':format=yuv444[under{i + 1}]"
        ]
    return ";".join([*steps, f"[under{len(layers)}]format=yuv420p"])


def make_film(pictures, graph, target):
    inputs = []
    for i, (text, width, height) in enumerate(pictures):
        file = target.with_name(f"layer{i}.png")
        make_png(text, round(width * DENSITY), round(height * DENSITY), file)
        inputs += ["-framerate", RATE, "-i", file]
    run("ffmpeg", "-v", "error", *inputs, "-filter_complex_threads", 1, "-filter_complex", graph, "-frames:v",
        SECONDS * RATE, "-r", RATE, "-c:v", "libx264", "-preset", "veryfast", "-crf", 21, "-g", SECONDS * RATE, "-bf",
        0, target)


def jobs():
    layers = pearl_lagoon.film()
    pictures = [(document(layer.view, layer.picture), *layer.view[2:]) for layer in layers]
    recipe = repr((pictures, filter_graph(layers))).encode() + Path(__file__).read_bytes()
    yield Job("map4BackGround.mp4", recipe, partial(make_film, pictures, filter_graph(layers)))
