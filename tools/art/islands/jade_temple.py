"""Island 6: deep jungle round a stepped temple, with stone heads and a sinkhole."""

from art.paint import plants, props, sky, terrain, water
from art.paint.geometry import every, points, spline
from art.paint.svg import (SHADOW, at, box, clipped, dark, disc, flat, glow, gradient, hazed, light, mirrored, shadow,
                           solid, stroke, symbol)
from art.paint.terrain import Soil

FLOOR = Soil("#58b848", "#2f9444", "#7d8a6c")
CANOPY = Soil("#6cc84c", "#3fa446", "#8a9478")
RIVER = ("#8af5d0", "#14a8a0", "#6c8a58")
STONE, JADE, MOSS = "#bcbc94", "#2fe0a0", "#5cb444"
GREENS = ("#1f9450", "#3aae44", "#178a64")


def vine(knots, size=0.22):
    line = spline(points(knots))
    leaves = "".join(
        at(x, y, plants.leaf(GREENS[i % 2], 3), size, 180 + (-1)**i * 55)
        for i, (x, y) in enumerate(every(line, size * 48)))
    return stroke(line, "#1c6a3a", size * 9) + leaves


def moss(rng, x, y, width):
    return solid(plants.scallops(rng, x, y, width, 7, 9), MOSS, edge=1.2)


def temple(rng):
    parts = [shadow(24, 4, 300, 44)]
    for tier, half in enumerate((236, 196, 156, 118)):
        y = -tier * 60
        face = f"M{-half} {y}l10-44H{half - 10}l10 44z"
        fret = "".join(f"M{x} {y - 12}v-14h14v9h-7" for x in range(-half + 20, half - 24, 24))
        parts += [
            props.masonry(face, (-half, y - 44, half, y), STONE, 15, 34,
                          gradient(light(STONE, 0.1), dark(STONE, 0.28), to=(1, 0.3))),
            stroke(fret, "#1f8a70", 3, 0.75) if tier % 2 else "",
            solid(f"M{-half + 4} {y - 46}l22-24H{half - 26}l22 24z", STONE, light(STONE, 0.35)),
            solid(box(-half + 3, y - 48, 2 * half - 6, 10, 2), STONE)
        ]
        parts += [
            moss(rng, side * rng.uniform(70, half - 30), y - 48, rng.uniform(16, 30))
            for side in (-1, 1, rng.choice((-1, 1)))
        ]
    stairs = "M-54 14L-32-232H32L54 14z"
    parts += [
        props.masonry("M-70-236l5-70H65l5 70z", (-70, -306, 70, -236), STONE),
        solid(box(-80, -322, 160, 20, 3), STONE),
        stroke("M-70-312H70", "#f0b429", 7, dashes="9 7", cap="butt"),
        solid("M-52-322v-16h16v-16h18v-16h36v16h18v16h16v16z", STONE),
        glow(0, -344, 80, JADE, 0.9),
        solid("M0-364l15 19l-15 19l-15-19z", JADE),
        flat("M0-364v38l-15-19z", "#ffffff", 0.45),
        solid("M-24-234l4-54h40l4 54z", "#1c4a44", gradient("#123a3c", JADE)),
        solid(stairs, STONE, light(STONE, 0.4)),
        clipped(stairs, stroke("".join(f"M-60 {y}H60" for y in range(-224, 16, 13)), dark(STONE, 0.4), 5, 0.6)),
        mirrored(
            solid("M52 14L30-234H44L70 14z", STONE) + solid(box(46, -12, 34, 32, 8), "#4fb890") +
            flat(disc(56, -2, 3.4) + disc(70, -2, 3.4), "#ffe14d") + stroke("M53 11l5-3l5 4l5-4l5 3", "#ffffff", 2.4)),
        vine("-130,-168 -136,-130 -128,-96"),
        vine("150,-108 158,-70 150,-30"),
        vine("-64,-304 -68,-280 -62,-250"),
        vine("-200,-46 -206,-20 -200,0")
    ]
    return "".join(parts)


def stone_head(rng):
    skull = "M-40 0Q-48-50-40-84Q0-104 40-84Q48-50 40 0Q0 12-40 0z"
    half = (solid(box(38, -58, 13, 36, 5), dark(STONE, 0.15)) + solid(disc(45, -22, 7), "#f0b429", edge=1.4))
    eye = glow(19, -50, 20, JADE, 0.8) + solid("M8-50q11-9 23 0q-12 7-23 0z", "#1c6a54", "#a8ffd9", 1.6)
    return (shadow(12, 2, 66) + mirrored(half) + solid(skull, "#a4ac8c") +
            clipped(skull, flat("M22-100Q36-50 22 12H60V-100z", SHADOW, 0.18)) +
            solid("M-45-64Q0-74 45-64v-15Q0-90-45-79z", STONE) +
            stroke("M-38-72Q0-82 38-72", "#6c7458", 5, dashes="5 8", cap="butt") + mirrored(eye) +
            solid("M-5-54L-13-30Q0-24 13-30L5-54z", STONE, edge=1.5) +
            solid("M-19-14Q0-27 19-14Q0-1-19-14z", "#949c7c", edge=1.5) + stroke("M-18-14H18", "#4a5440", 2) +
            moss(rng, -14, -91, 24) + at(-36, 6, plants.tuft(rng)))


def giant_tree(rng, colour):
    trunk = "M-30 4Q-9-10-8-50Q-8-86-34-112l8-5L0-94L24-120l8 5Q9-86 9-50Q10-10 32 4L10-2L2 8L-9-2z"
    crown = [(0, -150, 38), (-46, -128, 32), (48, -130, 33), (-16, -118, 28), (22, -114, 25)]
    return (shadow(16, 0, 70) + solid(trunk, "#8a6440") + vine("-50,-110 -54,-84 -48,-58", 0.16) +
            vine("46,-110 50,-92 46,-72", 0.16) + plants.foliage(rng, crown, colour, 12))


def fern(colour, edge=2.0):
    return shadow(0, 0, 40) + "".join(
        at(0, -2, plants.frond(dark(colour, shade), edge, 9), size, -angle if flip else angle, flip)
        for angle, size, shade in ((-66, 0.46, 0.2), (-38, 0.48, 0.1), (-10, 0.44, 0)) for flip in (False, True))


def torch_lily(rng):
    petals = "".join(
        at(0, -34, solid("M0 0Q-7-14 0-26Q7-14 0 0z", colour, edge=1), angle=angle)
        for angle, colour in ((-55, "#f0402c"), (55, "#f0402c"), (-26, "#ff8a24"), (26, "#ff8a24"), (0, "#ffd23c")))
    return at(0, 0, plants.broadleaf(rng, "#2fa058"), 0.7) + stroke("M0-10V-36", "#2a7d3a", 3) + petals


def toucan():
    return (solid("M-8-8l-8 26l10-2l8-22z", "#2a2c48", edge=1) +
            solid("M2-46C-18-46-20-10-4-2C14-2 18-40 2-46z", "#2a2c48", edge=1) +
            flat("M4-43Q16-36 10-18Q-4-22-3-36z", "#fff3b0") +
            solid("M8-45Q36-50 42-28Q24-35 10-32z", "#ff8a24", gradient("#ffd23c", "#f0502c", to=(1, 0)), 1) +
            flat(disc(3, -38, 3.2), "#5cc8ff") + flat(disc(3, -38, 1.7), SHADOW) +
            stroke("M-3-3v5M3-4v6", "#5c8ac8", 2))


def paint(scene):
    rng = scene.rng
    scene.plateau(
        "-740,-170 -600,-270 -380,-240 -200,-310 150,-320 420,-290 "
        "600,-250 760,-210 750,-40 810,110 730,260 660,380 480,400 350,440 "
        "120,415 -80,440 -260,410 -440,425 -660,370 -740,230 -810,100 -740,-20", 56, FLOOR, "#d9fff0")
    scene.pond("270,70 350,26 440,50 456,130 400,190 310,170", RIVER, ("370,150 350,230 400,300 420,360 416,424", 24))
    scene.paint(at(416, 420, water.waterfall(rng, 46, 66, "#4fe0c8")))
    scene.plateau("250,-230 360,-300 510,-270 550,-170 500,-90 380,-62 270,-100", 112, CANOPY)
    scene.pond("320,-170 400,-190 450,-156 410,-124 340,-128", RIVER, ("384,-150 372,-104 378,-62", 20))
    scene.paint(at(378, -62, water.waterfall(rng, 46, 128, "#4fe0c8")))
    scene.keep_in_view(378, 150, (70, 290))
    scene.path("#c9c49c", paved=True)

    scene.landmark(0, 10, temple(rng), 1.1, (240, 300))
    for x in (-120, 120):
        scene.landmark(x, 76, props.brazier(STONE), 1.1, (20, 60))
    scene.landmark(-60, 296, stone_head(rng), 0.85, (46, 80))
    scene.landmark(-520, 262, stone_head(rng), 0.75, (42, 70), flip=True)
    scene.landmark(200, 150, props.column(62, STONE) + at(0, -70, toucan()), 0.9, (24, 100))
    for x, y, height in ((-350, 286, 34), (-310, 296, 22), (520, 260, 40), (560, 10, 60)):
        scene.put(x, y, props.column(height, STONE, True) + moss(rng, 0, -8, 14), 0.9)
    for x, y in ((320, 120), (410, 130)):
        scene.put(x, y, plants.lily_pad(blossom="#ff8ad0"), 0.9)
    land = (FLOOR, CANOPY)
    scene.scatter([giant_tree(rng, colour) for colour in GREENS], 26, land, (54, 170), (0.6, 1))
    scene.scatter([plants.palm(rng, "#2fa84c") for _ in range(2)], 8, land, (40, 150), (0.6, 0.9))
    scene.scatter([
        fern("#6cd04a"),
        fern("#2fb878"),
        plants.broadleaf(rng, "#1fa468"),
        plants.bush(rng, "#1f9450", "#ffd23c"),
        torch_lily(rng)
    ], 120, land, (30, 40), (0.6, 1.1))
    scene.scatter([
        plants.mushroom("#f0602c"),
        props.rock(rng, "#9aa48c", MOSS),
        plants.flowers(rng, "#e07aff"),
        plants.tuft(rng, "#8ad84a")
    ], 50, land, (14, 20), (0.45, 0.75))


def karst(rng, width, height):
    return terrain.crag(rng, width, height, CANOPY) + at(0, -height + 6,
                                                         plants.thicket(rng, width * 0.85, "#2fa04c", bump=width / 9))


def sea(rng, shores):
    pillars = "".join(
        at(x, y, props.awash(karst(rng, width, height), width * 0.66, "#d9fff0"))
        for x, y, width, height in ((-860, -250, 110, 130), (880, -270, 100, 100), (-1100, 100, 170, 230),
                                    (1090, 260, 150, 210), (-860, 470, 90, 70)))
    return (water.open_sea(rng, "#12a090", "#07566c", "#c9fff0") + water.shallows(rng, shores, "#6ce8b8", 110) +
            pillars + sky.mist(rng, (-1260, -720, 1260, -330), 16, "#d9fff0") +
            sky.birds(rng, (500, -480, 760, -400), 4, "#ff6a4c"))


def tile(rng):
    return (terrain.sandbar(rng, FLOOR, "#1cbca4") + at(-120, 4, giant_tree(rng, GREENS[0]), 0.95) +
            at(126, 8, giant_tree(rng, GREENS[1]), 0.85) + at(0, 36, temple(rng), 0.6) + at(-128, 56, fern("#6cd04a")) +
            at(112, 66, stone_head(rng), 0.55))


def canopy(rng):
    """Leaves that hang into the upper left corner of the desk."""
    leaves = []
    for lift, shade in ((0, 0.4), (70, 0.2), (150, 0), (230, 0.15), (310, 0.3)):
        for x in range(-1280, -380, 62):
            y = -470 - lift - (max(0, x + 1150) / 44)**2 + rng.uniform(-24, 24)
            leaves.append(
                at(x, y, plants.leaf(dark(rng.choice(GREENS), shade), 0.9), rng.uniform(2, 2.8),
                   165 + rng.uniform(-38, 38)))
    return flat("M-1260-720H-520Q-800-500-1260-480z", "#0f4a38") + "".join(leaves)


def desk(rng):
    def forest(foot, colour, width):
        return "".join(
            at(x, foot + rng.uniform(-14, 14), rng.choice(mounds))
            for mounds in [[symbol(plants.thicket(rng, width, colour)) for _ in range(3)]]
            for x in range(-1300, 1400, round(width * 0.7)))

    far = "".join(
        at(x, 60, karst(rng, width, height))
        for x, width, height in ((-700, 240, 380), (-420, 170, 230), (620, 260, 420), (380, 150, 200),
                                 (-1050, 220, 300), (1020, 200, 280)))
    trunk = "M-1020 470Q-960 380-975 100Q-985-300-1040-720H-1200Q-1130-200-1160 150Q-1170 380-1270 470L-1130 440z"
    side = (solid(trunk, "#6a4c34", gradient("#3f3030", "#8a6440", to=(1, 0)), 3) +
            stroke("M-1030 380Q-1010 0-1080-500M-1090 300Q-1070 0-1110-300", "#3a2620", 4, 0.5, "160 50") +
            vine("-900,-520 -890,-330 -910,-120", 0.6) + vine("-790,-540 -780,-420 -795,-290", 0.5) +
            vine("-990,-100 -1060,20 -1150,70", 0.6) + canopy(rng) +
            at(-1130, 600, plants.broadleaf(rng, "#178a58", 0.8), 5) + at(-900, 590, fern("#4cbc48", 1), 4.4))
    return (sky.sky("#6fd0c4", (0.3, "#c9f2c4"), (0.5, "#f4f8c0"), "#f4f8c0") + hazed(far, "#a8e4c0", 0.72) +
            hazed(forest(110, "#2f9c5c", 260), "#8fd8b0", 0.6) +
            terrain.hills("-1300,100 1300,100", "#6cb890", "#2f8060") +
            hazed(at(0, 140, temple(rng), 1.2), "#9cdcb0", 0.48) + hazed(forest(240, "#238c50", 300), "#4fb088", 0.42) +
            sky.mist(rng, (-1260, 150, 1260, 240), 10, "#d9ffe0", 0.25) +
            plants.lawn(rng, "-1300,220 -700,244 0,236 700,246 1300,216", Soil("#58ac54", "#1c6c48", "")) +
            sky.rays(rng, -420, -900, (52, 61, 70, 81), 1500, "#fffbd0", 0.26) + at(650, 390, stone_head(rng), 2) +
            side + at(0, 0, side, flip=True) + at(-770, 500, torch_lily(rng), 2.6) +
            at(-830, 250,
               props.column(56, STONE) + at(0, -66, toucan()), 2.2) +
            sky.motes(rng, (-1000, -200, 1000, 400), 30, "#f4ff9a"))
