"""Seas, shallows, ponds and falls. Lava is painted with the same brushes."""

from art.paint.geometry import bounds, coast, grown
from art.paint.svg import at, box, clipped, dark, data, disc, flat, glow, gradient, light, radial, stroke
from art.paint.terrain import patch, strewn

BACKGROUND = (-1260, -720, 2520, 1440)
EVERYWHERE = (-1260, -720, 1260, 720)
WAVE = "q9 7 18-1q9 8 18 0q9 8 18 1"


def wavelets(rng, area, count, colour="#ffffff", alpha=0.3):
    """Smaller towards the top of the area, which is farther away."""
    return "".join(
        at(x, y, stroke(f"M-27 0{WAVE}", colour, 3.2, alpha * rng.uniform(0.5, 1)),
           rng.uniform(0.5, 0.8) + 0.6 * (y - area[1]) / (area[3] - area[1])) for x, y in strewn(rng, area, count))


def glints(rng, area, count, colour="#ffffff", alpha=0.4, size=60):
    """Flat streaks of light on calm water."""
    return "".join(
        flat(disc(x, y, size * rng.uniform(0.3, 1), rng.uniform(1.5, 3.5)), colour, alpha * rng.uniform(0.4, 1))
        for x, y in strewn(rng, area, count))


def open_sea(rng, middle, deep, crest="#ffffff"):
    swells = "".join(
        flat(patch(rng, x, y, rng.uniform(70, 240), 0.24), rng.choice([middle, dark(deep, 0.1)]), 0.1)
        for x, y in strewn(rng, EVERYWHERE, 130))
    return (flat(box(*BACKGROUND), radial(
        (0.35, middle), deep, radius=0.62)) + swells + wavelets(rng, EVERYWHERE, 170, crest))


def shallows(rng, shores, colour, reach=130):
    """Bands of ever lighter water towards the shores."""
    return "".join(
        flat(coast(rng, grown(shore[::4], reach * share), 14 * share, 90), colour, alpha)
        for share, alpha in ((1.3, 0.1), (1, 0.17), (0.7, 0.26), (0.42, 0.45)) for shore in shores)


def surf(shore, colour="#ffffff"):
    return (stroke(grown(shore, 40), colour, 3, 0.4, "70 40 16 30 120 60", True) +
            stroke(grown(shore, 24), colour, 5, 0.6, "150 22 50 16 8 16", True) + flat(grown(shore, 13), colour, 0.8))


def pond(rng, outlines, shallow, deep, rim, crest="#ffffff"):
    """One body of water sunk into the ground, with the far bank showing. Its outlines run clockwise and may overlap."""
    area = bounds([point for outline in outlines for point in outline])
    basin = "".join(map(data, outlines))
    water = (flat(basin, shallow) +
             "".join(flat(grown(outline, -inset), deep, 0.4) for inset in (7, 15)
                     for outline in outlines) + glints(rng, area, round(
                         (area[2] - area[0]) * (area[3] - area[1]) / 1500), crest, 0.7, 20))
    verge = "".join(data(coast(rng, grown(outline[::3], 10), 4, 30)) for outline in outlines)
    return (flat(verge, rim, 0.7) + stroke(basin, dark(rim, 0.5), 3.5) + flat(basin, dark(rim, 0.35)) +
            clipped(basin,
                    at(0, 7, flat(basin, crest)) + at(0, 10, water)))


def spray(rng, width, colour="#ffffff"):
    puffs = "".join(disc(width * (i / 8 - 0.5) * 1.3, rng.uniform(-5, 4), rng.uniform(6, 12)) for i in range(9))
    return at(0, 4, flat(puffs, colour, 0.4), 1.2) + flat(puffs, colour)


def waterfall(rng, width, height, colour="#5fd6f2", crest="#ffffff"):
    """Falls from the origin."""
    half = width / 2
    sheet = f"M{-half + 5} -6q{half - 5} -8 {width - 10} 0q6 6 7 {height + 6}h{-width - 4}q1 {-height} 7 {-height - 6}z"
    streaks = "".join(
        stroke(f"M{x:.0f} {y:.0f}v{rng.uniform(0.15, 0.4) * height:.0f}", rng.choice(
            [crest, crest, dark(colour, 0.25)]), rng.uniform(2, 5), 0.55)
        for x, y in strewn(rng, (-half, -10, half, height), round(width / 3)))
    return (stroke(sheet, dark(colour, 0.45), 3) +
            flat(sheet, gradient(colour, (0.1, light(colour, 0.7)),
                                 (0.3, colour), light(colour, 0.5))) + clipped(sheet, streaks) +
            glow(0, height, width * 1.1, crest, 0.6, width * 0.55) + at(0, height, spray(rng, width, crest)))
