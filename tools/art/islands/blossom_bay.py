"""Island 7: gardens of cherry trees joined by red bridges, under a snowy mountain and a pagoda."""

from art.paint import plants, props, sky, terrain, water
from art.paint.geometry import oval, points, spline
from art.paint.svg import (SHADOW, at, box, clipped, dark, disc, flat, glow, gradient, hazed, mirrored, rod, rounded,
                           shadow, solid, stroke, symbol)
from art.paint.terrain import Soil

LAWN = Soil("#c4e888", "#8ccc68", "#a49cb4", mottle=0.15)
GRAVEL = Soil("#fff6e6", "#f0e2d0", "#c9b8b0", "ripples", 0.08)
RED, SLATE, PINKS = "#e8483c", "#4a6a94", ("#ff9ec4", "#ffb8d4", "#f88ab8")


def roof(half, y, rise):
    """With eaves that sweep up."""
    outline = (f"M{-half} {y - 12}Q{-half * 0.55} {y - 10} {-half * 0.4} {y - rise}"
               f"H{half * 0.4}Q{half * 0.55} {y - 10} {half} {y - 12}Q{half * 0.9} {y + 3} {half * 0.6} {y + 3}"
               f"H{-half * 0.6}Q{-half * 0.9} {y + 3} {-half} {y - 12}z")
    tiles = "".join(f"M{i * half * 0.06:.0f} {y - rise}L{i * half * 0.13:.0f} {y + 4}" for i in range(-7, 8))
    eave = (f"M{-half} {y - 12}Q{-half * 0.9} {y + 3} {-half * 0.6} {y + 3}"
            f"H{half * 0.6}Q{half * 0.9} {y + 3} {half} {y - 12}")
    return solid(outline, SLATE) + clipped(outline, stroke(tiles, dark(SLATE, 0.5), 1.5, 0.55)) + stroke(
        eave, "#ffd470", 2.6)


def storey(half, y, height):
    posts = "".join(f"M{half * t:.0f} {y}v{-height}" for t in (-1, -0.4, 0.4, 1))
    return (solid(box(-half, y - height, 2 * half, height), "#e6d4bc", "#fff3e0") +
            props.window(box(-half * 0.26, y - height + 16, half * 0.52, height - 20), 0, y - height / 2 + 5) +
            stroke(posts + f"M{-half} {y - 3}H{half}", RED, 5.5, cap="butt") +
            flat(box(-half - 3, y - height, 2 * half + 6, 13), SHADOW, 0.3))


def paper_lantern():
    return glow(0, 14, 26, "#ffb84d", 0.7) + stroke("M0-4V28", "#6b3a17", 1.4) + solid(
        disc(0, 14, 7, 8.5), RED, gradient("#ffc46a", RED), 1.2)


def pagoda():
    parts = [
        shadow(20, 4, 130, 26),
        props.masonry("M-84 6l6-24H78l6 24z", (-84, -18, 84, 6), "#c4bcc9", 12, 24),
        solid("M-24 10l4-28h40l4 28z", "#e2dce2"),
        stroke("M-22-9h44M-23 0h46", "#8a8298", 2)
    ]
    for level, half in enumerate((58, 49, 40, 31)):
        y = -18 - level * 64
        parts += [
            storey(half, y, 46),
            mirrored(at(half + 30, y - 46, paper_lantern(), 0.8)),
            roof(half + 44, y - 42, 28 if level < 3 else 40)
        ]
    return "".join(parts) + rod("M0-292v-48M-9-304h18M-7-314h14M-5-324h10", "#ffc629", 3) + solid(
        disc(0, -344, 5), "#ffc629")


def tea_house():
    return (shadow(14, 2, 90, 20) + solid(box(-62, -8, 124, 12, 2), props.WOOD) + storey(48, -8, 48) +
            mirrored(at(64, -54, paper_lantern(), 0.8)) + roof(84, -52, 40) + rod("M-36-93h72", dark(SLATE, 0.2), 5))


def torii():
    half = solid("M34 0l-3-92h11l6 92z", RED, rounded(RED)) + solid(box(31, -12, 20, 15, 3), "#3a3850")
    return (mirrored(half) + solid(box(-56, -76, 112, 9, 1), RED) + solid(box(-6, -92, 12, 20), "#ffc629", edge=1.4) +
            solid("M-64-102Q0-92 64-102l-4 12Q0-84-60-90z", RED) +
            solid("M-72-113Q0-100 72-113l-5 11Q0-92-67-102z", "#3a3850"))


def stone_lantern():
    stone = "#bcb8c8"
    return (shadow(5, 0, 22) + solid("M-13 0l3-7h5v-16h-7v-5h24v5h-7v16h5l3 7z", stone, edge=1.4) +
            solid(box(-9, -42, 18, 14), stone, edge=1.4) + glow(0, -35, 24, "#ffd45e", 0.8) +
            flat(box(-4.5, -40, 9, 9, 2), "#ffe98a") +
            solid("M-20-43Q-6-46-3-55h6Q6-46 20-43Q0-37-20-43z", stone, edge=1.4) +
            solid(disc(0, -58, 3.4), stone, edge=1.2))


def bamboo(rng, edge=1.2):
    canes = []
    for x, tall in ((-14, 92), (14, 104), (0, 122)):
        leaves = "".join(
            at(0, -tall * t, solid("M0 0Q12-9 28-2Q14 3 0 0z", "#58b84e", edge=edge * 0.7), 1,
               rng.uniform(-40, 10) * side, side < 0) for t in (0.55, 0.72, 0.86, 1) for side in (-1, 1))
        canes.append(
            at(
                x, 0,
                solid(box(-3.5, -tall, 7, tall, 2), "#8ccc4c", rounded("#8ccc4c"), edge) +
                stroke("".join(f"M-4 {-y}h8" for y in range(16, tall, 19)), "#3f8a34", edge * 1.4) + leaves,
                angle=x * 0.4))
    return shadow(6, 0, 30) + "".join(canes)


def petals(rng, area, count, size=1.0):
    petal = symbol(flat("M0 0Q3-6 10-4L8-1L11 1Q5 5 0 0z", gradient("#ffe6f0", "#ff9ec4", to=(1, 0))))
    return "".join(
        at(x, y, petal, size * rng.uniform(0.7, 1.2), rng.uniform(0, 360)) for x, y in terrain.strewn(rng, area, count))


def cherry(rng, colour):
    return flat(terrain.patch(rng, 4, 2, 44), "#ffc4dc", 0.55) + petals(rng, (-46, -12, 46, 16), 8, 0.7) + plants.tree(
        rng, colour, "#7a4c48", "#ffffff", 10)


def koi(colour):
    body = "M18 0Q10-9-4-5Q-12-2-16 1L-25-5L-22 2L-26 8L-15 4Q6 11 18 0z"
    return flat("M6-5l-7-7l-1 7M6 5l-6 8l-2-7", "#ffffff", 0.8) + flat(body, "#fff8f0") + clipped(
        body, flat(disc(10, -1, 5) + disc(-5, 2, 6), colour))


def snowy_mountain():
    body = "M-420 0Q-170-90-56-290Q-30-300-14-292Q20-302 54-290Q170-90 420 0Q0 50-420 0z"
    snow = "M-160-320V-170L-118-150L-92-184L-74-132L-42-178L-14-122L16-176L48-134L70-182L112-146L160-170V-320z"
    return solid(body, "#7f8cd0", gradient("#8a94dc", (0.7, "#8fa0d8"), "#9cc4a8")) + clipped(
        body,
        flat(snow, gradient("#ffffff", "#ffe6f2")) + flat("M20-300Q50-150 150 40H440V-300z", "#3a3a9c", 0.2) +
        flat("M-30-290Q-70-150-190 10Q-100-90-30-290zM0-280Q-6-130-50 20Q10-110 0-280z", "#3a3a9c", 0.13))


def paint(scene):
    rng, foam = scene.rng, "#ffffff"
    scene.paint(
        at(0, -236, snowy_mountain(), 0.86) + sky.clouds(rng, ((-290, -212, 250), (290, -212, 270),
                                                               (0, -190, 330)), under="#f5d4ea"))
    scene.plateau(
        "250,-190 400,-270 620,-270 770,-160 780,20 770,200 720,330 "
        "560,385 380,415 150,430 100,350 170,250 170,130 130,20 150,-100", 44, LAWN, foam)
    scene.plateau(
        "-680,-190 -520,-290 -330,-290 -150,-220 -20,-60 30,80 40,220 20,330 -80,350 "
        "-130,240 -150,90 -240,20 -330,50 -240,150 -220,280 -310,400 -520,410 "
        "-720,350 -790,180 -770,20 -690,-60", 44, LAWN, foam)
    scene.plateau("470,-190 560,-250 700,-230 740,-140 680,-70 540,-60 480,-110", 36, LAWN)
    scene.pond("440,190 510,168 580,186 570,232 490,256 430,240", ("#b8f5f0", "#4fc0dc", "#b8b0b8"))
    scene.beach(oval(-630, 20, 84, 42), GRAVEL, None)
    scene.paint(
        stroke(disc(-640, 22, 42, 17) + disc(-640, 22, 58, 26), "#c9b8a8", 2) +
        at(490, 220, koi("#ff6a2c"), angle=-20) + at(540, 204, koi(RED), angle=170))
    scene.path("#f4e6d4", paved=True, planks="#e0845c", rails=RED)

    scene.landmark(600, -120, pagoda(), 1.02, (90, 300))
    scene.landmark(480, 40, tea_house(), 0.75, (66, 70))
    scene.landmark(-560, -206, tea_house(), 0.75, (60, 70))
    scene.put(-186, 470, mirrored(at(41, 0, props.awash("", 16))) + torii(), 1.05)
    scene.landmark(-640, 26, props.rocks(rng, "#9a94ac", "#8cc86c"), 0.7, (70, 30))
    for x, y in ((510, -84), (690, -92), (-590, 190), (250, 290), (-150, 10), (350, 24)):
        scene.landmark(x, y, stone_lantern(), 0.9, (16, 44))
    scene.scatter([cherry(rng, colour) for colour in PINKS], 30, (LAWN, ), (46, 120), (0.55, 0.95))
    scene.scatter([bamboo(rng) for _ in range(2)], 9, (LAWN, ), (24, 110), (0.6, 0.85))
    scene.scatter([plants.bush(rng, "#5cb45c", "#ff7fb0"),
                   plants.bush(rng, "#e8644c"),
                   plants.bush(rng, "#6cbc54")], 34, (LAWN, ), (30, 40), (0.5, 0.8))
    scene.scatter([
        plants.flowers(rng, "#ffffff"),
        plants.flowers(rng, "#b98aff"),
        props.rock(rng, "#aaa4b8"),
        petals(rng, (-16, -10, 16, 6), 5, 0.8)
    ], 70, (LAWN, ), (14, 18), (0.5, 0.9))


def sea(rng, shores):
    islets = "".join(
        at(
            x, y,
            props.awash(terrain.crag(rng, 110, 60, LAWN), 74) +
            at(0, -58, plants.tree(rng, PINKS[0], "#7a4c48", "#ffffff", 10), 0.75))
        for x, y in ((-860, -220), (890, 430), (-1100, 300), (1110, -160)))
    fish = "".join(
        at(x, y, koi("#ff6a2c"), 1.1, angle)
        for x, y, angle in ((-200, 130, 60), (-180, 230, 110), (90, 130, -80), (-850, 400, 20), (30, 490, 190)))
    return (water.open_sea(rng, "#6cc8ec", "#6c84dc") + water.shallows(rng, shores, "#b8f5ee", 100) +
            petals(rng, water.EVERYWHERE, 320, 1.2) + fish + islets)


def tile(rng):
    return (terrain.sandbar(rng, LAWN, "#7fd0f0") + at(-92, 6, cherry(rng, PINKS[0]), 1.25) +
            at(40, 30, pagoda(), 0.76) + at(136, 44, cherry(rng, PINKS[1]), 0.75) + at(-76, 66, torii(), 0.66))


def bough(rng):
    """Reaches into the desk from the left."""
    wood = [(spline(points(knots)), girth)
            for knots, girth in (("-1300,-250 -1080,-330 -900,-350 -720,-430 -520,-440",
                                  52), ("-1100,-326 -1010,-470 -860,-560 -700,-640", 30),
                                 ("-960,-340 -880,-260 -760,-240", 18), ("-780,-400 -690,-350 -600,-345",
                                                                         14), ("-1230,-280 -1140,-170 -1020,-130", 22))]
    along = [point for line, _ in wood for point in line[6::3]]
    clumps = plants.foliage(rng, [(x + rng.uniform(-20, 20), y - rng.uniform(10, 44), rng.uniform(44, 70))
                                  for x, y in along], PINKS[0], 19, "#ffffff")
    blooms = "".join(
        plants.flower(x + rng.uniform(-40, 40), y +
                      rng.uniform(-50, 34), rng.choice(("#ffe6f0", "#ffc4dc")), rng.uniform(1.4, 2.3))
        for x, y in along * 3)
    return clumps + plants.branching(wood, "#6a4044", 0.15) + blooms


def desk(rng):
    trees = [symbol(plants.tree(rng, colour, "#7a4c48", "#ffffff", 10)) for colour in PINKS]
    grove = "".join(
        at(x, 70 + rng.uniform(-8, 8), rng.choice(trees),
           rng.uniform(0.6, 0.8) + abs(x) / 2600) for x in range(-1280, 1300, 66) if abs(x) > 380)
    corner = at(-1150, 480, bamboo(rng, 0.6), 4.4) + at(-1010, 590, plants.thicket(rng, 400, "#5cb060")) + at(
        -850, 470, stone_lantern(), 3.2)
    return (sky.sky("#7f9cec", (0.25, "#c4c0f5"), (0.42, "#ffd4e2"), (0.53, "#fff0d8"), "#fff0d8") +
            sky.sun(-400, -190, 70, "#fff6ec", "#ffe0c8") + hazed(at(60, 50, snowy_mountain(), 1.45), "#e8ccf0", 0.3) +
            sky.clouds(rng, ((-380, 0, 420), (470, -10, 380), (560, -330, 240)), "#fff6fa", "#f0cce8") +
            terrain.hills("-1300,-40 -800,-10 -400,50 0,62 400,46 800,-20 1300,-50", "#a8ccb4",
                          (0.15, "#8cbca0"), "#8cbca0") + terrain.hills("-1300,76 1300,76", "#d4d8f8",
                                                                        (0.3, "#74a8e4"), "#74a8e4") +
            hazed(grove + at(690, 84, pagoda(), 0.85), "#f0d0ec", 0.28) +
            water.glints(rng, (-1260, 90, 1260, 280), 80, size=100) +
            water.glints(rng, (-1260, 84, 1260, 130), 50, "#ffb8d4", 0.7, 90) +
            at(-560, 190,
               mirrored(at(41, 0, props.awash("", 16))) + torii(), 1.5) +
            plants.lawn(rng, "-1300,240 -800,262 -300,296 300,290 800,262 1300,236",
                        Soil("#b4dc88", "#5ca864", "", mottle=0.12)) + petals(rng, (-1260, 300, 1260, 720), 130, 1.6) +
            corner + at(0, 10, corner, flip=True) + bough(rng) + at(0, -40, bough(rng), flip=True) +
            petals(rng, (-1260, -500, 1260, 200), 40, 2))
