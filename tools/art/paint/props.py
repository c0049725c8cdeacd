"""Rocks and small built things that more than one island uses. Each stands on the origin."""

from art.paint.geometry import jittered, lerp, points, polar
from art.paint.svg import (SHADOW, at, box, clipped, dark, disc, domed, flat, glow, gradient, light, rod, rounded,
                           shadow, solid, stroke)

WOOD = "#c58a4c"


def rock(rng, colour="#9aa3ad", cap=None):
    a, b, c, d, e, f, g, h = jittered(rng, points("-28,0 -24,-20 -8,-34 14,-31 27,-14 29,1 4,7 2,-17"), 4)
    body = [a, b, c, d, e, f, g]
    return (shadow(7, 2, 40) + flat(body, gradient(colour, dark(colour, 0.2))) +
            flat([b, c, d, lerp(d, e, 0.6), h], cap or light(colour, 0.35)) +
            flat([h, lerp(d, e, 0.6), e, f, g], dark(colour, 0.35)) +
            stroke(body, dark(colour, 0.62), 1.8, closed=True))


def rocks(rng, colour="#9aa3ad", cap=None):
    return rock(rng, colour, cap) + at(-28, 7, rock(rng, colour, cap), 0.5) + at(25, 10, rock(rng, colour, cap), 0.34)


def awash(content, radius=44, colour="#ffffff"):
    """With rings of foam round its foot."""
    return (stroke(disc(0, 4, radius * 1.3, radius * 0.46), colour, 2.5, 0.4, "50 16 22 12") +
            flat(disc(0, 4, radius, radius * 0.32), colour, 0.65) + content)


def crystals(colour, shine=0.55):
    shard = (solid("M-8 0L-11-38L0-54L11-38L8 0Q0 4-8 0z", colour, gradient(light(colour, 0.6), colour), 1.5) +
             flat("M0-54L11-38L8 0L2 2L2-35z", dark(colour, 0.4), 0.55) + flat("M0-54L-11-38L2-35z", "#ffffff", 0.6))
    return glow(0, -18, 62, colour, shine) + at(-11, 0, shard, 0.7, -28) + at(11, 0, shard, 0.78, 24) + at(0, 3, shard)


def starfish(colour):
    arms = [polar(36 * i - 80, 5.5 if i % 2 else 14, 0.75) for i in range(10)]
    return solid(arms, colour, edge=1.5) + flat("".join(disc(x / 2, y / 2, 1.1) for x, y in arms[::2]), "#fff3d6")


def shell(colour="#ffd9d0", edge=1.3):
    return (solid("M-4 2L-13-8Q-14-17-6-18Q0-23 6-18Q14-17 13-8L4 2z", colour, edge=edge) +
            stroke("M-2 0L-7-16M0 0V-19M2 0L7-16", dark(colour, 0.3), edge))


def masonry(outline, area, colour, course=14, brick=30, paint=None):
    """A wall of bricks that fills an outline; `area` is (left, top, right, bottom)."""
    left, top, right, bottom = map(round, area)
    joints, tints = [], []
    for row, y in enumerate(range(top, bottom, course)):
        joints.append(f"M{left} {y}H{right}")
        for x in range(left - brick // 2 * (row % 2), right, brick):
            joints.append(f"M{x} {y}v{course}")
            if (x * 7 + row * 13) % 11 < 3:
                tints.append(box(x, y, brick, course))
    return solid(outline, colour, paint) + clipped(
        outline,
        stroke("".join(joints), dark(colour, 0.5), 1.3, 0.45) + flat("".join(tints), dark(colour, 0.5), 0.14))


def window(outline, x, y, colour="#ffd45e", frame="#6b4326"):
    """Lit from inside; (x, y) is its middle."""
    return (glow(x, y, 30, colour, 0.55) + solid(outline, frame, gradient(light(colour, 0.6), colour), 2.4) +
            clipped(outline, stroke(f"M{x} {y - 30}v60M{x - 30} {y}h60", dark(frame, 0.4), 1.8)))


def pennant(colour, height=34):
    return rod(f"M0 0v{-height}", "#e8d9b0", 1.5) + at(1, -height,
                                                       solid("M0 0q9-4 16 1t16 2q-7 8-16 7t-16 5z", colour, edge=1.3))


def tower(width, height, wall, roof, spire, lamp="#ffd45e", flag=None):
    """Round, under a pointed roof."""
    half, eave = width / 2, width / 2 + 8
    body = f"M{-half} {-height}V0q{half} {half * 0.5} {width} 0V{-height}z"
    cone = (f"M{-eave} {-height}Q{-half * 0.35} {-height - spire * 0.4} 0 {-height - spire}"
            f"Q{half * 0.35} {-height - spire * 0.4} {eave} {-height}Q0 {-height + half * 0.6} {-eave} {-height}z")
    tiles = "".join(f"M{-eave} {-height - spire * t}q{eave} {half * 0.5} {2 * eave} 0"
                    for t in (0.17, 0.34, 0.51, 0.68))
    pane = f"M-6 {-height + 46}v-14q6-13 12 0v14z"
    return (masonry(body, (-half, -height, half, 14), wall, 13, 19, rounded(wall)) +
            clipped(body, flat(disc(0, -height, eave, half * 0.62), SHADOW, 0.22)) +
            window(pane, 0, -height + 36, lamp, wall) +
            (at(0, -height - spire + 3, pennant(flag, 26)) if flag else "") + solid(cone, roof, rounded(roof)) +
            clipped(cone, stroke(tiles, dark(roof, 0.45), 1.5, 0.55)))


def flame(size=1.0, colour="#ff8a24"):
    tongue = "M0 0C-14-2-12-16-6-22Q-4-17-2-17Q-4-28 3-35Q3-25 9-18C14-10 11 0 0 0z"
    return at(
        0, 0,
        glow(0, -14, 50, colour, 0.7) + flat(tongue, gradient(light(colour, 0.3), colour)) +
        at(0, -1, flat(tongue, "#fff3a8"), 0.55), size)


def brazier(stone="#7d7486", fire="#ff8a24"):
    return (shadow(4, 0, 22) + solid("M-11 0l4-26h14l4 26q-11 5-22 0z", stone, rounded(stone)) +
            at(0, -34, flame(0.9, fire)) + solid("M-16-37h32q-2 14-16 14t-16-14z", stone, rounded(stone)))


def column(height, stone, broken=False):
    top = "l8-8l6 6l10-9" if broken else "h24"
    flutes = f"M-5-10V{-height + 2}M4-10V{-height + 2}"
    return (shadow(10, 0, 30) + solid(box(-17, -9, 34, 11, 3), stone) +
            solid(f"M-12-8V{-height}{top}V-8z", stone, rounded(stone)) + stroke(flutes, dark(stone, 0.35), 1.6, 0.7) +
            ("" if broken else solid(box(-18, -height - 9, 36, 11, 3), stone)))


def fence(count, colour=WOOD):
    posts = "".join(solid(f"M{x - 4} 0v-24l4-6l4 6v24z", colour, edge=1.4) for x in range(0, count * 17, 17))
    return at(-count * 8, 0, rod(f"M-6-17H{count * 17 - 11}M-6-7H{count * 17 - 11}", dark(colour, 0.2), 2) + posts)


def barrel():
    return (shadow(4, 0, 22) + solid("M-12 0Q-17-15-12-30h24Q17-15 12 0Q0 6-12 0z", WOOD, rounded(WOOD), 1.6) +
            stroke("M-14-8q14 6 28 0M-14-22q14 6 28 0", "#5b5566", 2.6) +
            solid(disc(0, -30, 12, 4.5), light(WOOD, 0.2), edge=1.4))


def skull(colour="#f0e6d2", eyes="#2a1f3a"):
    return (solid("M-8 0v-6C-22-12-17-34 0-34S22-12 8-6v6q-8 3-16 0z", colour, domed(colour), 1.2) +
            flat("M-12-20q5-1 9 3q-1 6-6 5q-4-2-3-8zM12-20q-5-1-9 3q1 6 6 5q4-2 3-8zM0-13l3 5h-6z", eyes) +
            stroke("M-4-4v4M0-4v5M4-4v4", dark(colour, 0.55), 1))


def sailboat(sail="#fff6e4", stripe="#f0524d"):
    main = "M4-122Q52-84 58-30Q30-36 4-28z"
    hull = "M-62-24Q0-12 66-26Q58 2 36 7H-36Q-56-2-62-24z"
    return (rod("M0-18V-128", "#8a5530", 4) + solid(main, "#d9c9ac", gradient(sail, dark(sail, 0.12), to=(1, 0))) +
            clipped(main, stroke("M0-52q30-8 62 0M0-84q26-8 50 0", stripe, 13)) +
            solid("M-5-112Q-42-76-56-30Q-28-38-5-30z", "#d9c9ac", gradient(sail, dark(sail, 0.08))) +
            at(0, -122, pennant(stripe, 14), 0.8) + solid(hull, "#b5703a") +
            clipped(hull,
                    stroke("M-62-21Q0-9 66-23", "#fff0cf", 7) + stroke("M-62-7Q0 3 66-9", "#7d4522", 1.6)))
