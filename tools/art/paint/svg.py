"""Colours, paints and shapes as SVG text. Light falls from the upper left.

An outline is path data or a list of points. Gradients, clips and symbols are named after their content, and a
document takes along the ones that it uses.
"""

import hashlib
import re
from functools import cache

SHADOW = "#1d1848"
_definitions = {}
_REFERENCE = re.compile(r"#(d[0-9a-f]{10})")


@cache
def mix(a, b, t):
    channels = ((int(a[i:i + 2], 16), int(b[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(p + (q - p) * t):02x}" for p, q in channels)


@cache
def dark(colour, t):
    """Deeper in its own hue, and a little towards the blue of the shadows."""
    channels = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    top = max(*channels, 1)
    deep = "#" + "".join(f"{round((channel / top) ** 3 * top * 0.4):02x}" for channel in channels)
    return mix(colour, mix(deep, SHADOW, 0.24), t)


def light(colour, t):
    return mix(colour, "#fffce6", t)


def tone(colour, t):
    """Lighter above zero, darker below."""
    return light(colour, round(t, 2)) if t > 0 else dark(colour, round(-t, 2))


@cache
def define(tag, attributes, content):
    name = "d" + hashlib.sha1((tag + attributes + content).encode()).hexdigest()[:10]
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{content}</{tag}>'
    return name


def _stops(colours):
    """Evenly spread, unless given as (offset, colour). A colour may carry an alpha."""
    stops = (stop if isinstance(stop, tuple) else (i / (len(colours) - 1), stop) for i, stop in enumerate(colours))
    return "".join(f'<stop offset="{at:.3f}" stop-color="{colour[:7]}" '
                   f'stop-opacity="{int(colour[7:] or "ff", 16) / 255:.2f}"/>' for at, colour in stops)


@cache
def gradient(*colours, to=(0, 1)):
    return "url(#" + define("linearGradient", f'x2="{to[0]}" y2="{to[1]}"', _stops(colours)) + ")"


@cache
def radial(*colours, centre=(0.5, 0.5), radius=0.5):
    return "url(#" + define("radialGradient", f'cx="{centre[0]}" cy="{centre[1]}" r="{radius}"', _stops(colours)) + ")"


def rounded(colour):
    """The paint of an upright cylinder."""
    return gradient(colour, (0.22, light(colour, 0.35)), (0.55, colour), dark(colour, 0.45), to=(1, 0))


def domed(colour):
    return radial(light(colour, 0.55), (0.45, colour), dark(colour, 0.4), centre=(0.35, 0.25), radius=0.85)


def data(outline, closed=True):
    if isinstance(outline, str):
        return outline
    return "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in outline) + ("z" if closed else "")


def disc(x, y, rx, ry=None):
    arc = f"a{rx:.1f} {ry or rx:.1f} 0 1 1"
    return f"M{x - rx:.1f} {y:.1f}{arc} {2 * rx:.1f} 0{arc} {-2 * rx:.1f} 0z"


def box(x, y, width, height, corner=0):
    w, h, r = width - 2 * corner, height - 2 * corner, corner
    return (f"M{x + r:.1f} {y:.1f}h{w:.1f}q{r} 0 {r} {r}v{h:.1f}q0 {r} {-r} {r}h{-w:.1f}"
            f"q{-r} 0 {-r} {-r}v{-h:.1f}q0 {-r} {r} {-r}z")


def arch(x, y, width, height):
    """A round-topped door that stands on (x, y)."""
    return f"M{x - width / 2} {y}v{width / 2 - height}a{width / 2} {width / 2} 0 0 1 {width} 0V{y}z"


def flat(outline, paint, alpha=1.0):
    opacity = f' fill-opacity="{alpha:.2f}"' if alpha < 1 else ""
    return f'<path d="{data(outline)}" fill="{paint}"{opacity}/>'


def solid(outline, colour, paint=None, edge=2.0):
    """The house style: a gradient inside a darker edge of the same hue."""
    paint = paint or gradient(light(colour, 0.25), colour, dark(colour, 0.2), to=(0.4, 1))
    return f'<path d="{data(outline)}" fill="{paint}" stroke="{dark(colour, 0.62)}" stroke-width="{edge:.1f}"/>'


def stroke(line, colour, width, alpha=1.0, dashes=None, closed=False, cap="round"):
    extra = f' stroke-dasharray="{dashes}"' if dashes else ""
    return (f'<path d="{data(line, closed)}" fill="none" stroke="{colour}" stroke-width="{width:.1f}" '
            f'stroke-opacity="{alpha:.2f}" stroke-linecap="{cap}"{extra}/>')


def rod(line, colour, width):
    """A stroke with an edge and a highlight: a post, a branch, a rope."""
    shine = at(-width * 0.16, -width * 0.12, stroke(line, light(colour, 0.3), width * 0.35))
    return stroke(line, dark(colour, 0.62), width + 3) + stroke(line, colour, width) + shine


def glow(x, y, rx, colour, alpha=1.0, ry=None):
    return flat(disc(x, y, rx, ry), radial(colour, (0.35, colour + "90"), (0.7, colour + "28"), colour + "00"), alpha)


def shadow(x, y, rx, ry=None):
    return flat(disc(x, y, rx, ry or rx * 0.36), radial(SHADOW, (0.65, SHADOW + "d0"), SHADOW + "00"), 0.3)


def at(x, y, content, scale=1.0, angle=0.0, flip=False, squash=1.0):
    turn = f" rotate({angle:.1f})" if angle else ""
    size = f" scale({-scale if flip else scale:.3f} {scale * squash:.3f})" if flip or (scale, squash) != (1, 1) else ""
    return f'<g transform="translate({x:.1f} {y:.1f}){turn}{size}">{content}</g>'


def mirrored(content):
    return content + at(0, 0, content, flip=True)


def clipped(outline, content):
    return f'<g clip-path="url(#{define("clipPath", "", flat(outline, "#000"))})">{content}</g>'


def symbol(content):
    """The same picture, kept once in a document however often it is drawn."""
    return f'<use href="#{define("g", "", content)}"/>'


def hazed(content, colour, amount):
    """Faded towards the colour of the air. This is a filter: use it on whole layers."""
    rows = " ".join(" ".join(f"{1 - amount if column == row else 0:.2f}" for column in range(4)) +
                    f" {int(colour[1 + 2 * row:3 + 2 * row], 16) / 255 * amount:.3f}" for row in range(3))
    name = define("filter", 'color-interpolation-filters="sRGB"', f'<feColorMatrix values="{rows} 0 0 0 1 0"/>')
    return f'<g filter="url(#{name})">{content}</g>'


def document(view, content, opaque=False, density=None):
    """A sprite that shows `view`: (left, top, width, height)."""
    used, unread = {}, [content]
    while unread:
        for name in _REFERENCE.findall(unread.pop()):
            if name not in used:
                used[name] = _definitions[name]
                unread.append(used[name])
    options = (' data-opaque="true"' if opaque else "") + (f' data-density="{density}"' if density else "")
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{" ".join(map(str, view))}"{options}>'
            f'<defs>{"".join(used.values())}</defs><g stroke-linejoin="round">{content}</g></svg>')
