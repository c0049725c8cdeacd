"""Island 2: plates of basalt in a sea of lava, under a volcano with a skull for a gate."""

import math

from art.paint import plants, props, sky, terrain, water
from art.paint.geometry import every, jittered, lerp, moved, oval, points, ribbon, spline, tessellation
from art.paint.svg import (at, box, clipped, disc, flat, glow, gradient, hazed, light, mirrored, mix, radial, rod,
                           rounded, shadow, solid, stroke)
from art.paint.terrain import Soil

ASH = Soil("#8d7492", "#6c5578", "#6a4460", "cracks", lip=8)
CINDER = Soil("#a07a86", "#7f5a70", "#5f4262", "cracks", lip=8)
LAVA = ("#ff7a1c", "#ffe45c", "#5a3450", "#fff3a0")
HOT = "#ffe066"
CRATER, DESK_CRATER = (340, -372), (620, -322)


def lava_flow(knots, width):
    line = spline(points(knots))
    outline = ribbon(line, lambda t: width * (1 - 0.55 * t + 0.18 * math.sin(t * 15)))
    return (stroke(line, "#ff5a1c", width * 4.4, 0.13) + stroke(line, "#ff5a1c", width * 3, 0.2) +
            solid(outline, "#e8401c", gradient("#ffc22e", "#ff6a1c")) + flat(disc(*line[-1], width * 0.55), "#ff6a1c") +
            flat(ribbon(line, lambda t: width * 0.4 * (1 - t) * (1 + 0.6 * math.sin(t * 23))), "#fff08a", 0.9))


def volcano(rng):
    """720 wide and 400 high."""
    west = jittered(rng, spline(points("-360,0 -230,-110 -130,-260 -88,-392"), steps=4), 7)
    east = jittered(rng, spline(points("88,-392 136,-250 240,-100 360,0"), steps=4), 7)
    body = west + east + points("290,34 170,48 40,62 -110,52 -260,36")
    ridges = []
    for share in (-0.75, -0.42, -0.1, 0.22, 0.52, 0.8):
        crest = jittered(rng, [(x * share, y + 60 * i / 12) for i, (x, y) in enumerate(east)], 9)
        ridges += [
            flat(crest + [(x + 8 + i * 5, y) for i, (x, y) in enumerate(crest)][::-1], "#24143c", 0.3 + share * 0.15),
            stroke(crest, "#d99a9a", 2.5, 0.4 - share * 0.25)
        ]
    mouth = jittered(rng, oval(0, -392, 92, 27, 14), 4)
    return (shadow(20, 30, 430, 70) +
            solid(body, "#6a4460", gradient("#a8707c", (0.5, "#7a4e6a"), "#47305a", to=(1, 0.2)), 3) +
            clipped(body, "".join(ridges) + glow(0, -390, 220, "#ff6a2a", 0.6)) + solid(mouth, "#8a5060", edge=3) +
            flat(disc(0, -391, 76, 19), "#6a1c24") + flat(disc(0, -386, 70, 15), radial("#fffbd0", HOT, "#ff8a1c")) +
            lava_flow("-42,-378 -62,-310 -110,-230 -130,-140 -215,-60 -262,26", 16) +
            lava_flow("46,-378 70,-300 66,-240 130,-160 170,-70 230,-20", 13) +
            lava_flow("0,-374 -6,-330 8,-285 -4,-240", 11) + "".join(
                at(x, y, props.rocks(rng, "#6a4a70"), size)
                for x, y, size in ((-335, 14, 1), (-205, 50, 0.8), (345, 10, 1.1), (285, 38, 0.8), (236, 0, 1),
                                   (205, 50, 0.6))) + glow(0, -410, 150, "#ffb23c", 0.65, 100))


def skull_gate():
    half = (solid("M40-108Q96-112 92-176Q122-130 98-92Q84-74 52-74z", "#f0dfc4") + solid(
        "M0-136Q70-136 70-72Q70-44 54-34L58 0Q42 8 28 2L26-30H0z", "#b9a3ae", gradient("#d9c6c8", "#8f7590"), 2.5) +
            glow(31, -72, 42, "#ff7a1c", 0.8) +
            solid("M12-70L52-92Q58-58 34-56Q18-56 12-70z", "#a8301c", radial("#fff3a0", "#ff7a1c")) +
            solid("M1-34h12l-5 18zM15-34h13l-4 28z", "#fff3dc", edge=1.5))
    return (flat(box(-34, -40, 68, 44), gradient("#4a1020", "#ff8a24")) + mirrored(half) +
            flat(box(-2.5, -134, 5, 98), gradient("#d9c6c8", "#9d859c")) + flat("M0-62l9 18h-18z", "#3a1c34") +
            stroke("M-14-134l8 16l-8 10l6 10", "#5f4262", 2))


def ribs():
    bones = "".join(
        at(x, x * 0.08, solid("M-30 6Q-44-60 6-84Q-26-52-20 6zM34-8Q44-56 8-84Q30-50 26-8z", "#efe0c6"), size)
        for x, size in ((50, 0.75), (22, 0.92), (-8, 1), (-38, 0.85)))
    return shadow(0, 0, 90, 22) + bones + rod("M-52-68Q0-100 66-54Q90-30 104-4", "#efe0c6", 7) + at(
        -86, 10, props.skull(), 1.4, -14)


def totem():
    return (shadow(8, 0, 36) + solid(box(-21, -78, 42, 80, 7), "#9a5a44", rounded("#9a5a44")) + mirrored(
        solid("M3-56l15-9v15h-13z", "#7a2a1c", HOT, 1.5) + solid("M0-76l6-24l7 18l12-14l-3 22z", "#f0702c", edge=1.5)) +
            solid("M0-56l7 20h-14z", "#b8704e", edge=1.5) + solid(box(-14, -28, 28, 17, 5), "#7a2a1c", "#ff9a2e", 1.5) +
            stroke("M-7-27v5M0-27v5M7-27v5M-4-12v-4M4-12v-4", "#fff3dc", 3))


def vent():
    return (shadow(5, 0, 40) + solid("M-32 0Q-16-12-12-28h24Q16-12 32 0Q0 12-32 0z", "#6a4a6a", rounded("#74526f")) +
            glow(0, -30, 34, "#ff8a24", 0.8) + solid(disc(0, -28, 12, 4.5), "#a8301c", HOT) +
            stroke("M-3-25q-4 10 0 17", "#ff9a2e", 4))


def fissure(rng):
    line = jittered(rng, [(x, 0) for x in range(-36, 37, 12)], 7)
    return glow(0, 0, 52, "#ff6a1c", 0.45, 22) + solid(ribbon(line, lambda t: 3.6 * math.sin(t * math.pi)), "#a8301c",
                                                       "#ffb62e", 1.5)


def crust(rng, sites, coolness, project):
    """Floes of cooled lava round the sites, which close up where `coolness` of a place reaches 1."""
    floes = []
    for site, outline in tessellation(sites, 170):
        share = min(0.9, coolness(*project(*site)) * rng.uniform(0.75, 1.1))
        if share > 0.25:
            edge = jittered(rng, every([lerp(site, corner, share) for corner in outline], 26, True), 3)
            plate = [project(*point) for point in edge]
            colour = mix("#a8342a", "#3f1c3a", round(share * rng.uniform(0.9, 1.1), 1))
            floes.append(
                stroke(moved(plate, 0, 4), "#e0381c", 12, 0.5, closed=True) + flat(moved(plate, 0, 6), "#a02420") +
                flat(plate, gradient(light(colour, 0.07), colour)) +
                stroke([plate[0], *jittered(rng, [project(*site)] * 2, 12), plate[len(plate) //
                                                                                  3]], "#c8482c", 1.5, 0.4))
    return "".join(floes)


def sites(rng, columns, rows):
    return jittered(rng, [(column * 150 + row % 2 * 75, row * 130) for row in rows for column in columns], 56)


def paint(scene):
    rng = scene.rng
    scene.plateau(
        "-720,-200 -560,-290 -380,-250 -200,-300 -90,-240 -70,-40 -70,130 -20,250 10,380 -130,400 -270,300 -340,370 "
        "-560,380 -740,290 -800,60", 62, ASH, HOT)
    scene.plateau(
        "10,-110 110,-220 250,-260 560,-240 760,-120 800,90 800,280 640,390 380,430 150,425 110,300 60,150 -10,40", 62,
        ASH, HOT)
    scene.pond("-590,150 -530,136 -480,160 -484,204 -540,214 -586,190", LAVA)
    scene.pond("70,40 130,50 170,90 140,124 90,100", LAVA, ("130,90 136,150 82,196", 16))
    scene.paint(at(82, 190, water.waterfall(rng, 30, 70, "#ff8a1c", HOT)))
    scene.pond("330,232 420,214 540,218 560,246 470,268 360,270", LAVA)
    scene.path("#c9a6a0", paved=True, planks="#8a6a78", rails="#4a3450")

    scene.landmark(CRATER[0], 14, volcano(rng), room=(300, 300))
    scene.landmark(332, 62, skull_gate(), 1.2, (110, 60))
    for x in (196, 470):
        scene.landmark(x, 72, props.brazier(), 1.1, (20, 50))
    scene.landmark(-260, 200, ribs(), 0.8, (70, 60))
    scene.landmark(-520, -40, totem(), room=(26, 80))
    scene.landmark(740, 110, totem(), 0.9, (26, 80))
    for x, y, width, height in ((-690, -190, 110, 110), (-470, -240, 90, 130), (-410, -236, 70, 70), (730, -50, 110,
                                                                                                      140),
                                (-880, 400, 90, 80), (890, -150, 80, 100), (-870, -180, 70, 60), (870, 450, 100, 60)):
        scene.put(x, y, terrain.crag(rng, width, height, CINDER), room=(width / 2, 40))
    scene.scatter([plants.dead_tree(rng, "#4a3048") for _ in range(3)], 11, (ASH, ), (36, 100), (0.65, 0.95))
    scene.scatter([props.crystals("#ff7a3c"), props.crystals("#ff4f6a"), vent()], 20, (ASH, ), (30, 44), (0.65, 1.1))
    scene.scatter([props.rocks(rng, "#6c5a80"),
                   props.rock(rng, "#584668"),
                   fissure(rng), fissure(rng)], 44, (ASH, ), (30, 20), (0.55, 1))
    scene.scatter([plants.tuft(rng, "#e8783c"),
                   plants.tuft(rng, "#c9483c"),
                   at(0, 0, props.skull(), 0.5)], 30, (ASH, ), (14, 18), (0.6, 0.9))


def sea(rng, shores):
    def coolness(x, y):
        return ((abs(x / 860)**4 + abs((y - 110) / 400)**4)**0.25 - 0.88) * 3.2

    return (flat(box(*water.BACKGROUND), radial((0.45, "#ff8a1c"), (0.7, "#f2581c"), "#d8381c", radius=0.7)) +
            water.shallows(rng, shores, "#ffc22e", 70) + water.glints(rng, water.EVERYWHERE, 300, HOT, 0.6, 30) +
            crust(rng, sites(rng, range(-9, 10), range(-11, 12)), coolness, lambda x, y: (x, y * 0.52)))


def tile(rng):
    return (terrain.sandbar(rng, ASH, "#ff8a1c") + sky.clouds(rng, ((20, -186, 150), ), "#b9a0b4", "#6c5578") +
            at(0, 14, volcano(rng), 0.44) + at(0, 52, skull_gate(), 0.55) + at(-112, 50, props.crystals("#ff7a3c")) +
            at(124, 44, plants.dead_tree(rng, "#4a3048"), 0.9))


def desk(rng):
    crags = "".join(
        at(x, -20, terrain.peak(rng, width, height, "#6a3a62"))
        for x, width, height in ((-1150, 520, 330), (-800, 460, 250), (-470, 420, 150), (-120, 380, 90), (1180, 480,
                                                                                                          280)))
    floes = crust(rng, sites(rng, range(-14, 15), range(1, 8)), lambda x, y: 0.5 + y / 600 + 0.2 * math.sin(x / 170),
                  lambda x, y: (x * (0.55 + y / 900), y * (0.1 + y / 5200) - 6))
    ledge = spline(points("-1400,180 -900,215 -500,262 0,250 500,266 900,210 1400,190 1400,800 -1400,800"), True)
    corner = (at(-1090, 330, terrain.crag(rng, 230, 330, CINDER)) + at(-930, 380, terrain.crag(rng, 170, 170, CINDER)) +
              at(-1090, 4, plants.dead_tree(rng, "#3a2440", 4), 2) + at(-880, 520, props.crystals("#ff7a3c"), 2.6) +
              at(-1100, 600, props.rocks(rng, "#584668"), 3.4) + at(-700, 400, fissure(rng), 2.2))
    return (sky.sky("#26143f", (0.2, "#55235a"), (0.38, "#b8445a"),
                    (0.49, "#ff9a4c"), "#ff9a4c") + sky.stars(rng, (-1260, -720, 1260, -380), 70, "#ffd9c2") +
            sky.clouds(rng, ((-640, -330, 460), (-60, -430, 320),
                             (1090, -420, 380)), "#7c4068", "#c2586a") + hazed(crags, "#c2506a", 0.42) +
            terrain.hills("-1300,-16 1300,-16", "#ffb23c", (0.12, "#f2601c"),
                          (0.4, "#d8381c"), "#d8381c") + water.glints(rng, (-1260, 20, 1260, 240), 110, HOT, 0.6, 70) +
            floes + terrain.hills("-1300,-16 1300,-16", "#ff9a4c00", (0.04, "#f0703c90"),
                                  (0.4, "#b8343050"), "#b8343050") +
            hazed(at(DESK_CRATER[0], -10, volcano(rng), 0.8), "#b8445a", 0.16) +
            stroke(ledge, "#ffb23c", 50, 0.35, closed=True) + stroke(ledge, HOT, 16, 0.9, closed=True) +
            terrain.surface(rng, ledge, Soil("#6c4a68", "#3c2a52", "", "cracks"), 0.3) + corner +
            at(0, 16, corner, flip=True))
