"""Island 4: an atoll of glowing reef round a giant clam. Its desk lies on the sea bed, and is also a film."""

import random
from typing import NamedTuple

from art.islands import reef_life as reef
from art.paint import plants, props, sky, terrain, water
from art.paint.geometry import coast, oval
from art.paint.svg import at, flat, glow, hazed, stroke
from art.paint.terrain import Soil

PINK_SAND = Soil("#ffe6ea", "#f7c6dc", "#c996d0", "ripples", 0.1)
REEF = Soil("#6fe6cf", "#36bcbc", "#8a68d0", "specks")
ISLETS = (
    "-780,60 -740,-110 -620,-230 -440,-300 -320,-270 -330,-150 -380,-50 -470,20 "
    "-400,130 -380,230 -280,280 -130,290 -90,380 -220,440 -480,430 -700,330",
    "-190,-290 -80,-370 150,-385 330,-330 340,-220 200,-180 20,-190 -140,-190",
    "440,-240 600,-270 750,-150 810,40 770,240 620,370 400,430 270,370 270,270 310,160 440,110 470,0 440,-110",
)


def paint(scene):
    rng = scene.rng
    for knots in (*ISLETS, oval(0, 96, 190, 92)):
        scene.beach(knots, PINK_SAND, "#c9fff8")
    scene.plateau("-750,30 -710,-110 -600,-220 -440,-285 -360,-250 -360,-130 -400,-50 -500,-10 -570,40 -660,60", 32,
                  REEF)
    scene.plateau("470,-220 600,-250 730,-140 780,20 740,100 600,110 500,90 490,-10 470,-110", 32, REEF)
    scene.plateau("-70,-370 30,-410 170,-400 230,-360 130,-340 0,-338", 36, REEF)
    scene.path("#ffedc4", planks="#d9a6c0", rails="#fff0f5")

    scene.landmark(0, 10, reef.giant_clam(rng), 0.92, (150, 150))
    scene.keep_in_view(0, 70, (120, 60))
    scene.landmark(80, -362, reef.shell_house("#ffb48a"), 0.95, (56, 110))
    scene.landmark(690, -120, reef.shell_house("#ff9ac4"), 1, (56, 110))
    scene.landmark(-650, -170, reef.shell_house("#b9a0ff"), 0.95, (56, 110), flip=True)
    corals, polyps, land = reef.corals(rng), reef.polyps(rng), (PINK_SAND, REEF)
    for i, (x, y) in enumerate(((-260, 10), (290, -50), (-230, 180), (30, 420), (-850, 330), (860, 350), (-850, -200),
                                (860, -230), (150, 470))):
        scene.put(x, y, props.awash(props.rocks(rng, "#8a78d0") + at(0, -20, corals[i % 6], 0.85), colour="#c9fff8"),
                  0.9)
    scene.scatter([plants.palm(rng, "#2fc4b0") for _ in range(3)], 8, land, (50, 150), (0.6, 0.85))
    scene.scatter(corals, 44, land, (32, 66), (0.65, 1.1))
    scene.scatter(polyps, 44, land, (24, 28), (0.6, 0.95))
    scene.scatter([props.starfish("#ff8a5c"), props.shell(), props.starfish("#7f9cff")], 30, land, (14, 14))


def sea(rng, shores):
    sunken = "".join(
        flat(terrain.patch(rng, x, y, rng.uniform(20, 60)), rng.choice(("#ff8ad0", "#1c7ac0", "#8affd9")), 0.25)
        for x, y in terrain.strewn(rng, (-420, -180, 460, 300), 50))
    school = "".join(
        at(x, y, reef.fish(rng.choice(("#ff9a3c", "#ffe14d"))), 0.42, rng.uniform(-25, 10))
        for area in ((-330, -130, -150, -50), (170, 30, 380, 110), (-330, 80, -220, 130))
        for x, y in terrain.strewn(rng, area, 4))
    jellies = "".join(
        at(x, y, reef.jellyfish(rng.choice(("#ff8ad0", "#7fe8ff"))), rng.uniform(0.5, 0.9), rng.uniform(-20, 20))
        for x, y in ((-760, -330), (-880, 120), (560, -390), (900, 130), (-640, 490), (680, 480), (-300, -420),
                     (-1100, -100), (1120, 300), (200, 630)))
    return (water.open_sea(rng, "#3050c0", "#1c1668", "#9fdcff") + water.shallows(rng, shores, "#36d8e6", 110) +
            flat(coast(rng, oval(0, 50, 560, 290)), "#4ff0e0", 0.4) + glow(0, 50, 600, "#b0fff0", 0.8, 330) + sunken +
            school + water.wavelets(rng, (-420, -180, 460, 300), 26, alpha=0.7) + jellies +
            sky.motes(rng, water.EVERYWHERE, 260, "#7ff5ff"))


def tile(rng):
    corals = reef.corals(rng)
    return (terrain.sandbar(rng, PINK_SAND, "#36d8e6") + at(-118, 14, corals[0], 1.5) + at(120, 14, corals[3], 1.4) +
            at(0, 8, reef.giant_clam(rng), 0.76) + at(-116, 58, corals[2]) + at(112, 60,
                                                                                reef.polyps(rng)[1]) +
            at(130, -170, reef.jellyfish("#ff8ad0"), 0.8))


def _depths(rng):
    corals = reef.corals(rng)
    far = "".join(
        at(x, 230,
           terrain.crag(rng, width, height, REEF) + at(0, -height, rng.choice(corals), 1.5))
        for x, width, height in ((-1120, 300, 420), (-820, 240, 260), (-560, 200, 130), (520, 180, 110),
                                 (790, 260, 290), (1120, 300, 400)))
    ripples = "".join(
        stroke(terrain.patch(rng, x, y, rng.uniform(60, 130), 0.2), "#c9fff8", 3, 0.16, closed=True)
        for x, y in terrain.strewn(rng, (-1260, -720, 1260, -440), 80))
    return (sky.sky("#5fe6e0", (0.2, "#22b4c9"), (0.55, "#0f7494"), "#14407c") +
            glow(-150, -720, 900, "#d9fff8", 0.7, 480) + ripples + hazed(far, "#127c9c", 0.72) +
            terrain.hills("-1300,200 -700,230 -100,190 500,226 1300,190", "#2a8ca8", "#2a6a9c") + terrain.shore(
                rng, "-1300,300 -700,280 0,310 700,276 1300,300", Soil("#7fc0cc", "#4a62ac", "", "ripples", 0.12)))


def _reef_walls(rng):
    corals, polyps = reef.corals(rng), reef.polyps(rng)
    walls = []
    for side, first in ((-1, 0), (1, 3)):
        walls += [
            at(side * 1130, 470, terrain.crag(rng, 380, 260, REEF)),
            at(side * 1150, 210, corals[first + 1], 3.2),
            at(side * 920, 540, terrain.crag(rng, 280, 130, REEF)),
            at(side * 930, 410, corals[first], 3),
            at(side * 1100, 660, corals[5 - first], 3),
            at(side * 770, 560, corals[first + 2], 2.1),
            at(side * 880, 620, polyps[first % 2], 2.6),
            at(side * 650, 560, polyps[2 + first % 2], 1.6)
        ]
    return "".join(walls) + at(-520, 610, props.starfish("#ff8a5c"), 2.4) + at(420, 630, props.shell(), 2.2)


class Layer(NamedTuple):
    picture: str
    view: tuple = water.BACKGROUND
    place: tuple = (0, 0)
    motion: str = "still"  # one of those in tools/bake/video.py
    swing: float = 0
    phase: float = 0


def film():
    """The layers of the desk, from back to front."""
    rng = random.Random(4)
    layers = [Layer(_depths(rng))]
    for x, phase in ((-520, 0), (60, 0.35), (560, 0.7)):
        light = sky.rays(rng, 0, -200, (76, 86, 97), 1150, "#d9fff8", 0.17)
        layers.append(Layer(light, (-240, 0, 600, 960), (x, -720), "drift", 60, phase))
    for colour, size, y, phase in (("#ffd23c", 0.7, -380, 0.2), ("#ff8a3c", 1.0, -150, 0.62), ("#7fe8ff", 0.6, 90,
                                                                                               0.85)):
        school = "".join(at(x, dy, reef.fish(colour), size) for x, dy in ((60, 0), (-10, -34), (-30, 28), (-96, -6)))
        layers.append(Layer(school, (-141, -72, 240, 132), (0, y), "swim", 16, phase))
    for colour, size, place, phase in (("#ff8ad0", 1.5, (-800, -260), 0), ("#b9a0ff", 1, (-660, -90), 0.4),
                                       ("#7fe8ff", 1.3, (780, -300), 0.7)):
        layers.append(Layer(at(0, 0, reef.jellyfish(colour), size), (-120, -150, 240, 300), place, "bob", 30, phase))
    for x, height, phase in ((-1010, 620, 0), (-770, 400, 0.3), (790, 480, 0.55), (1030, 640, 0.8)):
        weed = (at(-26, 0, reef.kelp(height * 0.75, "#2aa88a", 2), angle=-4) + reef.kelp(height, "#3fc98a") +
                at(28, 0, reef.kelp(height * 0.55, "#6fd878", 4), angle=6))
        layers.append(Layer(weed, (-120, -660, 240, 666), (x, 500), "sway", 40, phase))
    for x, phase in ((-870, 0.3), (-600, 0.75), (690, 0.5), (930, 0.1), (-1150, 0.6)):
        bubbles = "".join(at(rng.uniform(-22, 22), y, reef.bubble(rng.uniform(6, 17))) for y in range(-120, 121, 48))
        layers.append(Layer(bubbles, (-48, -150, 96, 300), (x, 0), "rise", 14, phase))
    return [*layers, Layer(_reef_walls(rng), (-1260, -90, 2520, 810))]


def desk(_):
    """The film at rest, without what travels through it."""
    return "".join(at(*layer.place, layer.picture) for layer in film() if layer.motion not in ("swim", "rise"))
