"""Plants that grow on more than one island. Each stands on the origin."""

import math

from art.paint.geometry import every, jittered, lerp, normals, oval, points, polar, ribbon, spaced, spline
from art.paint.svg import (at, clipped, dark, data, disc, domed, flat, glow, gradient, light, mix, rod, rounded, shadow,
                           solid, stroke, symbol)
from art.paint.terrain import shore, strewn

LEAF, BARK = "#4cb944", "#a06a38"


def scallops(rng, x, y, rx, ry, bump):
    ring = jittered(rng, oval(x, y, rx, ry, max(6, round(3 * (rx + ry) / bump))), bump * 0.16)
    arcs = (f"A{math.dist(a, b) * 0.6:.1f} {math.dist(a, b) * 0.6:.1f} 0 0 1 {b[0]:.1f} {b[1]:.1f}"
            for a, b in zip(ring, [*ring[1:], ring[0]]))
    return f"M{ring[0][0]:.1f} {ring[0][1]:.1f}{''.join(arcs)}z"


def foliage(rng, clumps, colour, bump=13, highlight="#f4ff8a"):
    """Leafy clumps, from (x, y, radius), back to front."""
    parts = []
    for x, y, r in clumps:
        parts += [
            solid(scallops(rng, x, y, r, r * 0.8, bump), colour, gradient(dark(colour, 0.1), dark(colour, 0.42)), 1.8),
            flat(scallops(rng, x - r * 0.08, y - r * 0.17, r * 0.82, r * 0.58, bump), colour),
            flat(scallops(rng, x - r * 0.22, y - r * 0.35, r * 0.5, r * 0.3, bump * 0.85), mix(colour, highlight, 0.35))
        ]
        flecks = "".join(
            disc(x + dx, y + dy - r * 0.15, bump * 0.2, bump * 0.13) for _ in range(round(r * 2.2 / bump))
            for dx, dy in [polar(rng.uniform(0, 360), r * rng.uniform(0.3, 0.8), 0.7)])
        parts.append(flat(flecks, mix(colour, highlight, 0.65)))
    return "".join(parts)


def bush(rng, colour=LEAF, blossom=None):
    body = shadow(6, 0, 46) + foliage(rng, [(0, -26, 23), (-21, -12, 17), (19, -11, 19)], colour, 11)
    if blossom:
        body += "".join(flower(rng.uniform(-28, 28), rng.uniform(-34, -8), blossom, 0.8) for _ in range(5))
    return body


def thicket(rng, width, colour=LEAF, highlight="#f4ff8a", bump=24):
    """A large mound of leaves for a foreground."""
    rows = ((0.3, 2, 0.25), (0.18, 3, 0.12), (0.05, 4, 0))
    return "".join(
        foliage(rng, [(width * 0.22 * (i - (count - 1) / 2), -width *
                       (lift + rng.uniform(-0.03, 0.03)), width * rng.uniform(0.14, 0.19))
                      for i in range(count)], dark(colour, shade), bump, highlight) for lift, count, shade in rows)


def tree(rng, colour=LEAF, bark=BARK, highlight="#f4ff8a", bump=13):
    trunk = "M-14 2Q-4-14-7-38L-26-66l7-4L0-48L16-72l7 4L8-38Q5-12 16 2Q0 7-14 2z"
    crown = [(x + rng.uniform(-5, 5), y + rng.uniform(-5, 5), r)
             for x, y, r in ((2, -110, 33), (-33, -88, 28), (34, -86, 29), (-3, -78, 27))]
    return shadow(14, 0, 58) + solid(trunk, bark, rounded(bark)) + foliage(rng, crown, colour, bump, highlight)


def flower(x, y, colour, size=1.0):
    petals = "".join(disc(*polar(72 * i - 90, 4.4), 3.5) for i in range(5))
    return at(x, y,
              symbol(stroke(petals, dark(colour, 0.4), 1.4) + flat(petals, colour) + flat(disc(0, 0, 2.4), "#ffd23c")),
              size)


def flowers(rng, colour, leaf=LEAF):
    return tuft(rng, leaf, 16) + "".join(
        flower(x + rng.uniform(-3, 3), y, colour, rng.uniform(0.6, 0.85)) for x, y in ((-12, -9), (1, -17), (12, -6)))


def tuft(rng, colour=LEAF, height=26):
    return "".join(
        solid(
            f"M{lean * 5 - 3} 0Q{lean * 6 - 2} {-tall * 0.6:.0f} {lean * height * 0.36:.0f} {-tall:.0f}"
            f"Q{lean * 6 + 3} {-tall * 0.5:.0f} {lean * 5 + 3} 0z", colour, edge=1) for lean in (-2, 2, -1, 1, 0)
        for tall in [height * rng.uniform(0.85, 1.1) * (1 - abs(lean) * 0.17)])


def lawn(rng, knots, soil):
    """The foreground of a desk, with blades of grass along its far edge and here and there on it."""
    blades = "".join(f"M{x - 9:.0f} {y + 6:.0f}q5-8 {lean + 9:.0f} "
                     f"{-rng.uniform(14, 30):.0f}Q{x + 3:.0f} {y - 4:.0f} {x + 9:.0f} {y + 6:.0f}z"
                     for x, y in every(spline(points(knots)), 11) for lean in [rng.uniform(-12, 12)])
    clump = symbol(tuft(rng, mix(soil.far, soil.near, 0.5)))
    return (shore(rng, knots, soil) + flat(blades, gradient(light(soil.far, 0.15), soil.far)) +
            "".join(at(x, y, clump, y / 420) for x, y in strewn(rng, (-1260, 370, 1260, 720), 26)))


def frond(colour=LEAF, edge=1.6, cuts=7):
    """Arches from the origin 100 units to the right."""
    rib = spaced(spline(points("0,0 30,-20 68,-18 100,12")), cuts * 2 + 1)

    def side(sign, width):
        for i, ((x, y), (nx, ny)) in enumerate(zip(rib, normals(rib))):
            reach = sign * width * math.sin(math.pi * (i / (len(rib) - 1))**0.8)
            yield x + nx * reach, y + ny * reach
            if i % 2 and 1 < i < len(rib) - 1:
                yield x + nx * reach * 0.35 + ny * 4, y + ny * reach * 0.35 - nx * 4

    upper, lower = list(side(1, 10)), list(side(-1, 19))
    return symbol(
        solid(upper + lower[::-1], colour, gradient(colour, dark(colour, 0.35)), edge) +
        flat(upper + rib[::-1], mix(colour, "#eaff7a", 0.4)) + stroke(rib, mix(colour, "#f4ffb0", 0.6), edge))


# (angle, mirrored, size, depth of shade) of a palm's fronds, back to front.
CROWN = ((48, False, 0.72, 0.3), (46, True, 0.7, 0.3), (-58, False, 0.68, 0.18), (-50, True, 0.72, 0.18),
         (14, False, 0.92, 0.08), (12, True, 0.9, 0.08), (-20, False, 0.92, 0), (-16, True, 0.88, 0))


def palm_trunk(height, lean, girth=8.0, edge=1.8):
    spine = spline([(0, 0), (lean * 0.2, -height * 0.5), (lean, -height)])
    outline = ribbon(spine, lambda t: girth * (1.15 - 0.55 * t**0.6))
    rings = "".join(f"M{x - girth * 1.3:.1f} {y - 2:.1f}q{girth * 1.3} {girth * 0.9} {girth * 2.6} 2"
                    for x, y in spaced(spine, round(height / girth / 1.5)))
    shade = stroke([(x + girth * 0.8, y) for x, y in spine], dark(BARK, 0.6), girth, 0.35)
    return solid(outline, BARK, gradient("#b98048", "#d8a466"), edge) + clipped(
        outline,
        stroke(rings, dark(BARK, 0.4), edge, 0.7) + at(0, edge, stroke(rings, "#f3cf94", edge, 0.5)) + shade)


def coconuts():
    return "".join(solid(disc(x, y, 7), "#7a4a26", domed("#7a4a26"), 1.2) for x, y in ((-7, 5), (7, 6), (0, 11)))


def palm_crown(colour=LEAF, edge=1.6):
    return "".join(
        at(0, 0, frond(dark(colour, shade), edge), size, -angle if flip else angle, flip)
        for angle, flip, size, shade in CROWN) + coconuts()


def palm(rng, colour=LEAF):
    height, lean = rng.uniform(115, 145), rng.uniform(-38, 38)
    return (shadow(lean + 18, 2, 60, 17) + palm_trunk(height, lean) +
            at(lean, -height, palm_crown(colour), 0.82, lean / 4) + at(0, 4, tuft(rng, colour, 17)))


def leaf(colour, edge=1.5):
    """A broad leaf from the origin 60 units up."""
    veins = "M0 0V-54" + "".join(f"M-10 {y - 9}L0 {y}L10 {y - 9}" for y in (-16, -26, -36))
    return symbol(
        solid("M0-4C-24-14-17-44 0-62C17-44 24-14 0-4z", colour, edge=edge) +
        flat("M0-4C24-14 17-44 0-62z", dark(colour, 0.5), 0.3) + stroke(veins, light(colour, 0.5), edge * 0.8, 0.7))


def broadleaf(rng, colour=LEAF, edge=1.5):
    return shadow(4, 0, 42) + "".join(
        at(0, 0, leaf(dark(colour, shade), edge), size * rng.uniform(0.9, 1.1), angle + rng.uniform(-6, 6))
        for angle, size, shade in ((0, 0.9, 0.25), (-36, 0.85, 0.12), (38, 0.85, 0.2), (-72, 0.7, 0), (74, 0.7, 0.08),
                                   (-12, 0.55, 0)))


def pine(colour="#2f8f6a", snow=None):
    parts = [shadow(10, 0, 44), solid("M-6 2v-24h12v24q-6 3-12 0z", "#7d5236")]
    for y, half, tall in ((-16, 40, 52), (-44, 32, 46), (-70, 23, 44)):

        def tier(reach, drop):
            return (f"M0 {y - tall}Q{reach * 0.35} {drop - tall * 0.35} {reach} {drop}" +
                    f"q{-reach * 0.2} 9 {-reach * 0.5} 2" * 2 + f"q{-reach * 0.3} 7 {-reach * 0.5} -2" * 2 +
                    f"Q{-reach * 0.35} {drop - tall * 0.35} 0 {y - tall}z")

        parts.append(solid(tier(half, y), colour, rounded(colour), 1.6))
        if snow:
            parts.append(flat(tier(half * 0.74, y - 12), gradient("#ffffff", (0.5, "#ffffff"), snow, to=(1, 0))))
    return "".join(parts)


def limbs(rng, start, angle, reach, girth, depth):
    """Yields (line, girth) of a forking branch."""
    dx, dy = polar(angle, reach)
    end = (start[0] + dx, start[1] + dy)
    yield spline([start, *jittered(rng, [lerp(start, end, 0.5)], reach * 0.17), end], steps=5), girth
    for turn in (-1, 1) if depth else ():
        yield from limbs(rng, end, angle + turn * rng.uniform(18, 48), reach * rng.uniform(0.58, 0.8), girth * 0.6,
                         depth - 1)


def branching(wood, colour, tip=0.6):
    """Paints limbs() as one body."""
    edges, bodies, shines = [], [], []
    for line, girth in wood:

        def outline(share):
            return ribbon(line, lambda t: girth * share * (1 - (1 - tip) * t) / 2)

        body = data(outline(1)) + disc(*line[-1], girth * tip / 2)
        edges.append(stroke(body, dark(colour, 0.65), 3.4))
        bodies.append(flat(body, colour))
        shines.append(at(-girth * 0.1, -girth * 0.04, flat(outline(0.25), light(colour, 0.22), 0.7)))
    return "".join(edges + bodies + shines)


def dead_tree(rng, colour, depth=3):
    return (shadow(10, 0, 40) + solid("M-20 3Q-7-4-6-18H6Q8-4 21 3L5 1L0 6L-6 1z", colour) +
            branching(limbs(rng, (0, -4), -90 + rng.uniform(-9, 9), 46, 16, depth), colour))


def mushroom(colour, shine=False):
    spots = disc(-9, -30, 4, 3) + disc(5, -35, 3.4, 2.4) + disc(12, -25, 3, 2.4)
    return ((glow(0, -22, 48, colour, 0.6) if shine else shadow(4, 0, 20)) +
            solid("M-6 0Q-3-10-4-22h8Q4-10 7 0Q0 4-6 0z", "#f3e6cc", rounded("#f3e6cc"), 1.4) +
            solid("M-21-21C-20-46 20-46 21-21Q0-12-21-21z", colour, domed(colour), 1.5) + flat(spots, "#ffffff", 0.85))


def reeds(rng, colour="#6fa544"):
    stems = "".join(
        stroke(f"M{x / 3} 0L{x} {y}", dark(colour, 0.3), 2) + rod(f"M{x} {y}l{x / 8} -10", "#8a5530", 4)
        for x, y in ((-11, -36), (2, -46), (13, -33)))
    return stems + tuft(rng, colour, 32)


def lily_pad(colour="#58b84e", blossom=None):
    return (solid("M0 0L17 6A21 10 0 1 1 21 0z", colour, edge=1.4) + (flower(-4, -5, blossom, 1.1) if blossom else ""))
