"""What hangs in the air: clouds, light, stars and birds."""

from art.paint.geometry import polar
from art.paint.svg import at, box, clipped, disc, flat, glow, gradient, mix, radial, stroke
from art.paint.terrain import strewn
from art.paint.water import BACKGROUND


def sky(*colours):
    return flat(box(*BACKGROUND), gradient(*colours))


def cloud(rng, width, top="#ffffff", under="#c4def7"):
    """A heap of puffs on a flattish base through the origin."""
    def puffs(count, spread, size, lift):
        for i in range(count):
            across = (i + rng.uniform(0.3, 0.7)) / count * 2 - 1
            radius = width * size * (1.1 - 0.7 * abs(across)) * rng.uniform(0.8, 1.15)
            yield across * width * spread, -radius * lift, radius

    back, front = list(puffs(5, 0.46, 0.2, 0.9)), list(puffs(4, 0.4, 0.13, 0.3))
    body = "".join(disc(*puff) for puff in back + front) + disc(0, -width * 0.02, width * 0.47, width * 0.075)
    lights = "".join(flat(disc(*puff), gradient(top, (0.15, top + "c0"), (0.7, top + "00"))) for puff in back + front)
    return flat(body, gradient(top, (0.25, mix(top, under, 0.2)), (0.9, under))) + clipped(body, lights)


def clouds(rng, places, top="#ffffff", under="#c4def7"):
    """From (x, y, width)."""
    return "".join(at(x, y, cloud(rng, width, top, under)) for x, y, width in places)


def sun(x, y, radius, colour="#fffbe0", halo="#fff3b8"):
    return (glow(x, y, radius * 7, halo, 0.75) + flat(disc(x, y, radius * 1.3), colour, 0.25) +
            flat(disc(x, y, radius), colour))


def rays(rng, x, y, angles, reach, colour="#ffffff", alpha=0.2):
    """Shafts of light from a point, at angles clockwise from the right."""
    paint = gradient(colour, colour + "00", to=(1, 0))
    return "".join(at(x, y, flat([(0, 0), polar(-half, reach), polar(half, reach)], paint, alpha), angle=angle)
                   for angle in angles for half in [rng.uniform(1.2, 3.4)])


def sparkle(x, y, size, colour="#ffffff"):
    return at(x, y, flat("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10z", colour), size / 10)


def stars(rng, area, count, colour="#ffffff"):
    return "".join(sparkle(x, y, rng.uniform(6, 11), colour) if rng.random() < 0.12 else
                   flat(disc(x, y, rng.uniform(1, 2.8)), colour, rng.uniform(0.3, 0.9))
                   for x, y in strewn(rng, area, count))


def motes(rng, area, count, colour, size=12):
    """Fireflies, embers or plankton."""
    return "".join(flat(disc(x, y, size * rng.uniform(0.5, 1.2)),
                        radial("#ffffff", (0.16, colour), (0.3, colour + "60"), colour + "00"))
                   for x, y in strewn(rng, area, count))


def mist(rng, area, count, colour, alpha=0.3):
    return "".join(glow(x, y, rng.uniform(180, 380), colour, alpha, rng.uniform(30, 60))
                   for x, y in strewn(rng, area, count))


def birds(rng, area, count, colour="#ffffff"):
    bird = flat("M0 2Q-9-11-25-5Q-10-6 0 7Q10-7 25-8Q8-12 0 2z", colour)
    return "".join(at(x, y, bird, rng.uniform(0.6, 1.1), rng.uniform(-15, 15)) for x, y in strewn(rng, area, count))


def rainbow(radius, band, alpha=0.6):
    """Half a circle over the origin."""
    colours = ("#ff6f7d", "#ffb14d", "#ffee70", "#7ee88a", "#62c4ff", "#a98bff")
    return "".join(stroke(f"M{-r} 0a{r} {r} 0 0 1 {2 * r} 0", colour, band + 0.5, alpha, cap="butt")
                   for i, colour in enumerate(colours) for r in [radius - i * band])
