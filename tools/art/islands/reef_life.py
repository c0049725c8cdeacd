"""What lives on the reef of island 4, above the water and under it."""

import math

from art.paint import plants, sky
from art.paint.geometry import polar, ribbon
from art.paint.svg import (SHADOW, at, clipped, dark, disc, domed, flat, glow, gradient, light, radial, rounded, shadow,
                           solid, stroke)


def staghorn(rng, colour):
    wood = [limb for angle in (-128, -90, -54) for limb in plants.limbs(rng, (0, 0), angle, rng.uniform(24, 34), 11, 2)]
    tips = "".join(disc(*line[-1], 2.6) for line, girth in wood if girth < 7)
    return glow(0, -34, 70, colour, 0.35) + shadow(4, 0, 30) + plants.branching(wood, colour, 0.85) + flat(
        tips, light(colour, 0.8))


def sea_fan(rng, colour):
    lobes = [plants.scallops(rng, x, y, r, r * 0.9, 8) for x, y, r in ((2, -56, 25), (-22, -36, 20), (23, -33, 19))]
    lace = "".join(solid(lobe, light(colour, 0.2), gradient(light(colour, 0.45), colour), 1) for lobe in lobes)
    veins = [
        limb for angle in (-126, -88, -52)
        for limb in plants.limbs(rng, (0, 0), angle, 31 if angle == -88 else 25, 5, 3)
    ]
    ribs = "".join(stroke(line, dark(colour, 0.35), girth) for line, girth in veins)
    return shadow(4, 0, 28) + lace + clipped("".join(lobes) + disc(0, -12, 20), ribs)


def sponges(colour):
    tube = (solid("M-6 0Q-12-26-10-48h20Q12-26 6 0Q0 3-6 0z", colour, rounded(colour), 1.4) +
            solid(disc(0, -48, 10, 4.5), colour, light(colour, 0.55), 1.2) +
            flat(disc(0, -48, 6.5, 2.5), dark(colour, 0.6)) +
            flat(disc(-3, -32, 1.6) + disc(3, -22, 1.4) + disc(-2, -13, 1.2), light(colour, 0.6)))
    return shadow(4, 0, 30) + at(1, -2, tube, 1.1, 3) + at(-11, 0, tube, 0.78, -17) + at(12, 2, tube, 0.62, 20)


def anemone(rng, colour):
    arms = [(polar(angle, 20), polar(angle + rng.uniform(-16, 16), rng.uniform(27, 35)))
            for angle in range(-175, 0, 17)]
    lines = "".join(f"M0-4Q{a[0] * 0.7:.0f} {a[1] - 6:.0f} {b[0]:.0f} {b[1] - 4:.0f}" for a, b in arms)
    return (glow(0, -14, 52, colour, 0.5) + stroke(lines, dark(colour, 0.55), 7) + stroke(lines, colour, 4.6) +
            flat("".join(disc(x, y - 4, 2.8) for _, (x, y) in arms), light(colour, 0.85)) +
            solid(disc(0, -3, 13, 6), dark(colour, 0.25), edge=1.2))


def brain_coral(colour):
    dome = "M-26 0C-28-38 28-38 26 0Q0 9-26 0z"
    folds = "".join(f"M-30 {y}" + "q4-8 8-1t8 0" * 4 for y in (-20, -11, -2))
    return shadow(4, 1, 34) + solid(dome, colour, domed(colour), 1.4) + clipped(
        dome, stroke(folds, dark(colour, 0.35), 1.8, 0.7))


def corals(rng):
    return [
        staghorn(rng, "#ff6fa8"),
        sea_fan(rng, "#b97aff"),
        sponges("#ffb23c"),
        staghorn(rng, "#4fe6d8"),
        sea_fan(rng, "#ff8a6a"),
        sponges("#7f9cff")
    ]


def polyps(rng):
    return [anemone(rng, "#5cf0e0"), anemone(rng, "#ff8ad0"), brain_coral("#9be86a"), brain_coral("#ff9ab0")]


def kelp(height, colour, phase=0.0):
    spine = [(math.sin(i * 0.42 + phase) * 15, -height * i / 30) for i in range(31)]
    blade = ribbon(spine, lambda t: 19 * math.sin(math.pi * (0.08 + 0.92 * t)**0.8) * (1 + 0.2 * math.sin(t * 30)))
    return solid(blade, colour, gradient(light(colour, 0.25), dark(colour, 0.35))) + stroke(
        spine[:-3], light(colour, 0.4), 2.5, 0.6)


def giant_clam(rng):
    rim = [polar(angle, 150, 1.08) for angle in range(-188, 9, 28)]
    lid = "M-40 0L" + "A42 42 0 0 1 ".join(f"{x:.0f} {y - 36:.0f}" for x, y in rim) + "L40 0z"
    ribs = "".join(f"M0 0L{x:.0f} {y - 36:.0f}" for x, y in rim)
    bowl = "M-150-18" + "q21 26 43 6" * 3 + "q21 22 42 0" + "q22 20 43-6" * 3 + "Q130 52 0 56Q-130 52-150-18z"
    return (
        glow(0, -70, 280, "#9ff5ff", 0.55) + shadow(10, 46, 170, 30) + solid(lid, "#b06ae0", edge=3) + at(
            0, -2,
            flat(lid, radial("#ffffff", (0.5, "#ffd6f2"), "#e69af0", centre=(0.5, 0.75), radius=0.75)) +
            stroke(ribs, "#c97ae0", 3, 0.55), 0.9) +
        solid(disc(0, -14, 146, 36), "#f078b4", radial("#ffc9e2", "#e860a8")) + glow(0, -56, 120, "#ffffff", 0.9) +
        solid(disc(0, -50, 48), "#c9b8f5",
              radial("#ffffff", (0.5, "#f2f0ff"), (0.85, "#b9c4fa"), "#e9d0ff", centre=(0.38, 0.3), radius=0.75)) +
        flat(disc(-17, -70, 13, 9), "#ffffff") + solid(bowl, "#b97aea", edge=3) + clipped(
            bowl, stroke("".join(f"M{x} -14Q{x * 0.9} 30 {x * 0.5} 58"
                                 for x in range(-107, 108, 43)), "#7a3fb8", 3, 0.6)) + sky.sparkle(34, -88, 20) +
        sky.stars(rng, (-130, -190, 130, -40), 14))


def shell_house(colour):
    whorls = "".join(
        solid(
            f"M{-r} {y}C{-r * 1.15} {y - r * 1.15} {r * 1.15} {y - r * 1.35} {r} {y - r * 0.16}"
            f"Q0 {y + r * 0.36} {-r} {y}z", colour, domed(colour)) +
        stroke(f"M{-r * 0.85} {y - r * 0.3}Q0 {y - r * 0.1} {r * 0.85} {y - r * 0.48}", "#ffffff", r *
               0.12, 0.6, f"1 {r * 0.26}") for y, r in ((-98, 15), (-74, 27), (-42, 40), (0, 54)))
    return (shadow(10, 2, 72) + solid("M-7-104L2-136L8-106z", colour) + whorls + glow(-8, -10, 46, "#ffd45e", 0.7) +
            solid("M-22 7v-18a14 14 0 0 1 28 0v18z", dark(colour, 0.2), gradient("#fff3b0", "#ffb23c"), 3) +
            solid(disc(10, -62, 7), colour, "#ffe98a"))


def jellyfish(colour):
    arms = "".join(f"M{x} 0q-7 14 0 26t0 {22 + abs(x) % 9 * 2}" for x in (-16, -6, 5, 15))
    return (glow(0, 0, 74, colour, 0.5) + stroke(arms, light(colour, 0.4), 3, 0.75) +
            flat("M-28 0C-30-42 30-42 28 0q-7 8-14 1q-7 8-14 1q-7 7-14-1q-7 7-14-1z",
                 gradient(light(colour, 0.75), colour), 0.9) + flat(disc(-10, -19, 7, 4), "#ffffff", 0.7))


def fish(colour, stripe="#ffffff"):
    """Swims to the right."""
    body = "M-24 0Q-4-26 18-13Q28-6 30 1Q20 18 0 16Q-14 14-24 0z"
    return (solid("M-20 0L-39-15Q-33 0-39 15zM-10-12Q-2-29 12-15zM-4 14l-3 10l14-9z", dark(colour, 0.15), edge=1.2) +
            solid(body, colour, edge=1.2) + clipped(body, stroke("M8-20q-6 20 0 40M-10-20q-5 20 0 40", stripe, 5.5)) +
            flat(disc(19, -3, 3.8), "#ffffff") + flat(disc(20, -3, 2.1), SHADOW))


def bubble(radius):
    return (flat(disc(0, 0, radius), radial("#ffffff08", (0.75, "#d9fbff28"), "#ffffffb0")) +
            flat(disc(-radius * 0.35, -radius * 0.4, radius * 0.22), "#ffffff", 0.85))
