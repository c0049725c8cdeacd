"""Island 8: hummocks and boardwalks in a glowing bog, with a graveyard and a crooked manor."""

from art.paint import plants, props, sky, terrain, water
from art.paint.geometry import points, spline
from art.paint.svg import (arch, at, clipped, dark, disc, domed, flat, glow, gradient, hazed, mirrored, radial, rod,
                           shadow, solid, stroke)
from art.paint.terrain import Soil

PEAT = Soil("#72a07c", "#48786a", "#5a4668", lip=15)
HILL = Soil("#7f7ca4", "#5f5a8a", "#4f4470")
SLIME, WALL, ROOF, LAMP, DEADWOOD = "#9af56a", "#8a7cb0", "#463a78", "#ffd04a", "#4a3a5c"


def gable(half, y, rise, lean):
    outline = (f"M{-half} {y}Q{-half * 0.35} {y - rise * 0.35} {lean} {y - rise}"
               f"Q{half * 0.4} {y - rise * 0.35} {half} {y}Q0 {y - 8} {-half} {y}z")
    return solid(outline, ROOF) + clipped(
        outline,
        stroke("".join(f"M{-half} {row}" + "q6 8 12 0" * 16 for row in range(y - rise, y, 12)), "#8f80c8", 1.3, 0.5))


def manor():
    wing = "M-120 0l-6-92H122L116 0z"
    hall = "M-48 8l-8-160H58L48 8z"
    boards = stroke("".join(f"M-130 {y}l260-3" for y in range(-146, 8, 11)), dark(WALL, 0.5), 1.3, 0.5)
    windows = "".join(
        props.window(arch(x, y, 20, 34), x, y - 16, LAMP, "#3a2c58")
        for x, y in ((-92, -30), (86, -32), (-24, -92), (26, -94)))
    return (shadow(16, 6, 190, 32) + at(104, -40, props.tower(52, 140, WALL, ROOF, 104, SLIME), angle=6) +
            at(-96, -110, solid("M-10 0v-62h-4v-9h28v9h-4V0z", "#7a5a78"), angle=-8) + solid(wing, dark(WALL, 0.12)) +
            clipped(wing, boards) + solid("M-140-84Q-116-110-108-140H84Q104-108 136-86Q0-96-140-84z", ROOF) +
            solid(hall, WALL) + clipped(hall, boards) + windows + gable(76, -142, 112, -12) +
            props.window(disc(-4, -180, 12), -4, -180, SLIME, "#3a2c58") +
            stroke("M-12-254v-26m-10 10h22l-5-4", "#2a2048", 2.6) + glow(0, -16, 60, LAMP, 0.5) +
            solid(arch(0, 8, 40, 58), "#3a2c58", gradient("#ffb23c", "#e8602c")) + stroke("M0-50V8", "#5a2a30", 2) +
            gable(44, -54, 30, 0) + rod("M-34-54V8M34-54V8", "#b4a8d0", 3) + solid("M-42 8h84l6 12h-96z", "#8f8aa8") +
            at(-140, 16, props.fence(4, "#5a4c78")) + at(140, 16, props.fence(4, "#5a4c78")))


def pumpkin(carved=True):
    lobes = "".join(
        solid(disc(x, -17, rx, 17), "#f57a1c", domed("#ff8a24"), 1.3) for x, rx in ((-11, 13), (11, 13), (0, 12)))
    face = flat("M-14-19l5-8l5 9zM14-19l-5-8l-5 9zM-15-13l6 2l3 3l3-3l3 3l3-3l3 3l3-3l6-2Q10-2 0-3Q-10-2-15-13z",
                "#fff08a")
    return (glow(0, -14, 54, "#ffa02c", 0.5) if carved else shadow(3, 0, 28)) + rod(
        "M0-32q0-7 5-9", "#5a8a3c", 3) + lobes + (face if carved else "")


def gravestone(cross=False):
    stone = "#a4a4c0"
    if cross:
        body = solid("M-5 0v-30h-12v-10h12v-13h10v13h12v10H5V0z", stone, edge=1.6)
    else:
        body = solid(arch(4, -1, 32, 44), dark(stone, 0.3), edge=1.6) + solid(arch(
            0, 0, 32, 44), stone, edge=1.6) + stroke("M0-35v13m-5-9h10M-8-15h16M-6-9h12", dark(stone, 0.55), 2)
    return shadow(5, 2, 28) + at(0, 0, body, angle=7 if cross else -5) + flat(disc(0, 2, 21, 5), "#3f5450")


def ghost():
    sheet = ("M0-62C22-62 22-40 24-30L36-34Q36-20 24-16Q26-4 34 4Q22 8 16 0Q10 10 2 1"
             "Q-6 10-12 0Q-22 4-22-16Q-36-20-35-34L-22-30C-22-44-20-62 0-62z")
    return (glow(0, -28, 70, "#c4f5ff", 0.5) + flat(sheet, gradient("#ffffff", (0.6, "#e2f4ff"), "#b0d8f5a0")) +
            flat(disc(-8, -42, 3.4, 5) + disc(7, -42, 3.4, 5) + disc(0, -29, 3.6, 4.6), "#2a2450") +
            flat(disc(-14, -34, 3.4, 2) + disc(13, -34, 3.4, 2), "#ffb0c8"))


def lantern():
    return (glow(0, -10, 46, LAMP, 0.8) + solid("M-8-19h16l-3 19h-10z", "#3a2c58", gradient("#fff8c0", "#ffb23c")) +
            solid("M-11-19L0-29L11-19z", "#3a2c58", edge=1.2))


def lamp_post():
    return (glow(10, 0, 50, LAMP, 0.3, 20) + rod("M0 0Q-4-40 0-72Q10-84 22-72", DEADWOOD, 4) + at(22, -44, lantern()))


def cauldron():
    return (at(-12, 4, props.flame(0.7)) + at(12, 4, props.flame(0.6)) +
            solid("M-22-40C-44-6-20-4 0-4S44-6 22-40z", "#3f3a5c", domed("#4a4468")) + glow(0, -48, 56, SLIME, 0.7) +
            solid(disc(0, -41, 26, 8), "#3f3a5c") +
            flat(disc(0, -42, 21, 5) + disc(-6, -50, 5) + disc(8, -60, 4) + disc(-2, -72, 3), SLIME))


def willow(rng):
    strands = "".join(
        at(x, -92 +
           abs(x) * 0.3, solid(f"M-7 0Q-9 {drop * 0.6:.0f} 0 {drop:.0f}Q8 {drop * 0.5:.0f} 7 0z", "#4f9a8c", edge=1.2))
        for x in (-52, 52, -38, 38, -24, 22) for drop in [rng.uniform(36, 62)])
    return plants.dead_tree(rng, DEADWOOD, 2) + strands + plants.foliage(rng, [(0, -112, 32), (-32, -94, 26),
                                                                               (32, -94, 26)], "#3f8a84", 12, "#b8ffd8")


def bats(rng, area, count):
    bat = mirrored(flat("M0-3L3-9L5-3Q14-13 28-5Q21-3 21 4Q15-1 11 6Q5 2 0 9z", "#1c1438"))
    return "".join(
        at(x, y, bat, rng.uniform(0.6, 1.2), rng.uniform(-25, 25)) for x, y in terrain.strewn(rng, area, count))


def paint(scene):
    rng, scum = scene.rng, "#8fe88a"
    for knots in ("190,-190 330,-280 520,-290 700,-240 790,-120 720,-20 600,-30 560,-10 480,10 400,70 300,80 230,-20",
                  "-770,-90 -660,-240 -420,-280 -180,-230 -60,-110 -40,40 -150,90 -300,50 -480,30 -700,20",
                  "560,70 680,60 780,160 750,300 600,390 420,420 330,370 380,290 380,190 470,140",
                  "-10,110 90,70 190,130 220,230 270,330 190,380 90,300 0,250",
                  "-760,130 -600,95 -420,100 -260,115 -190,200 -100,270 -70,370 -250,420 -470,420 -680,370 -780,260"):
        scene.plateau(knots, 26, PEAT, scum)
    scene.plateau("-700,-150 -610,-250 -440,-270 -320,-210 -340,-110 -460,-66 -620,-74", 62, HILL)
    scene.path("#a89cb0", paved=True, planks="#94786c")

    scene.landmark(-490, -130, manor(), 1.05, (150, 240))
    for i, (x, y) in enumerate(
        ((-560, 232), (-505, 262), (-480, 212), (-260, 268), (-210, 250), (590, -190), (650, -200), (370, -60))):
        scene.landmark(x, y, gravestone(i % 3 == 1), 0.85, (18, 36))
    for x, y in ((-170, -120), (130, 140), (740, 190), (330, -200), (-740, 260)):
        scene.landmark(x, y, lamp_post(), room=(20, 70))
    for x, y, size in ((-310, 20, 1), (-660, -90, 1), (570, 280, 0.9), (740, -50, 1), (-150, 400, 0.9), (180, 230,
                                                                                                         0.8)):
        scene.landmark(x, y, pumpkin(), size, (22, 30))
    scene.landmark(560, 200, cauldron(), 0.8, (26, 50))
    for x, y, size in ((70, -110, 1.1), (-730, -260, 0.9), (320, 210, 0.8)):
        scene.put(x, y, ghost(), size)
    land = (PEAT, HILL)
    scene.scatter([willow(rng) for _ in range(2)], 9, land, (50, 130), (0.7, 1))
    scene.scatter([plants.dead_tree(rng, DEADWOOD) for _ in range(3)], 12, land, (34, 104), (0.7, 1.15))
    scene.scatter([
        plants.mushroom("#c46aff", True),
        plants.mushroom("#4fe0e8", True),
        plants.reeds(rng, "#7fa060"),
        plants.bush(rng, "#6a549c"),
        pumpkin(False)
    ], 60, land, (22, 36), (0.5, 0.9))
    scene.scatter([plants.tuft(rng, "#8aac6c"),
                   props.rock(rng, "#7f7c9c", "#7fac74"),
                   at(0, 0, props.skull(), 0.6)], 44, land, (14, 18), (0.5, 0.8))
    scene.overlay(sky.motes(rng, (-800, -300, 800, 440), 50, "#d8ff7a") + bats(rng, (-330, -440, 0, -320), 5))


def sea(rng, shores):
    growth = [
        plants.lily_pad("#4f9468"),
        plants.lily_pad("#3f8468", "#d8a0ff"),
        props.awash(plants.reeds(rng, "#5f8c60"), 18, "#6fc890")
    ]
    weeds = "".join(
        at(x, y, rng.choice(growth), rng.uniform(0.7, 1.2)) for x, y in terrain.strewn(rng, water.EVERYWHERE, 170))
    snags = "".join(
        at(x, y, props.awash(plants.dead_tree(rng, "#33284c"), 26, "#6fc890"), size)
        for x, y, size in ((-870, -200, 1.5), (880, -240, 1.3), (60, -260, 1.2), (-1110, 260, 1.9), (1100, 340, 1.8),
                           (870, 470, 1.1)))
    return (water.open_sea(rng, "#1f5c68", "#1a1440", "#7fd8b8") + water.shallows(rng, shores, "#3fb884", 80) + weeds +
            snags + sky.mist(rng, water.EVERYWHERE, 44, "#b8a8f0", 0.2))


def moon(x, y, radius):
    craters = "".join(
        disc(x + radius * dx, y + radius * dy, radius * size)
        for dx, dy, size in ((-0.35, -0.3, 0.2), (0.3, 0.2, 0.26), (-0.25, 0.5, 0.12), (0.4, -0.45, 0.1)))
    return glow(x, y, radius * 3.4, "#d8f5d0", 0.5) + flat(disc(
        x, y, radius), radial("#fffde0", (0.8, "#f4f5c0"), "#dce8a8")) + flat(craters, "#b8c890", 0.4)


def tile(rng):
    return (terrain.sandbar(rng, PEAT, "#3fa884") + at(-128, 24, plants.dead_tree(rng, DEADWOOD), 1.2) +
            at(6, 24, manor(), 0.84) + at(-92, 66, pumpkin()) + at(108, 62, gravestone(), 0.9) +
            at(160, -70, ghost(), 0.8))


def gnarled_tree():
    """Leans into the desk from the left, with a lantern on a bough."""
    boughs = [(spline(points(knots)), girth)
              for knots, girth in (("-1060,440 -1010,230 -1050,0 -980,-220 -1010,-440 -930,-660 -960,-820",
                                    170), ("-1020,-90 -900,-230 -780,-290 -680,-390 -590,-380 -600,-330",
                                           64), ("-1040,40 -1150,-110 -1170,-280 -1270,-400",
                                                 70), ("-1000,-340 -880,-450 -760,-470 -700,-560", 38),
                                   ("-830,-266 -770,-200 -700,-190 -690,-230", 24), ("-1040,400 -950,450 -850,470", 80),
                                   ("-1070,400 -1160,450 -1260,460", 80), ("-1160,-220 -1090,-330 -1110,-450", 28))]
    hollow = solid(disc(-1016, 190, 24, 42), "#1c1438", "#1c1438") + flat(
        disc(-1024, 186, 4, 6) + disc(-1007, 186, 4, 6), LAMP)
    return (plants.branching(boughs, "#3a2c58", 0.06) + hollow + stroke("M-870-240v90", "#1c1438", 3) +
            at(-870, -96, lantern(), 2))


def desk(rng):
    far = "".join(
        at(x, 70, plants.dead_tree(rng, DEADWOOD), rng.uniform(1, 1.9)) for x in range(-1240, 1260, 130)
        if not -800 < x < -380)
    corner = gnarled_tree() + at(-1130, 600, plants.reeds(rng, "#4f7c5c"), 4) + at(
        -950, 570, plants.mushroom("#c46aff", True), 2.2)
    return (sky.sky("#17103c", (0.25, "#372468"), (0.45, "#5f5494"),
                    (0.54, "#6fb0a0"), "#6fb0a0") + sky.stars(rng, (-1260, -720, 1260, -150), 120, "#e2dcff") +
            moon(440, -250, 120) + sky.clouds(rng, ((600, -120, 340), (-160, -360, 340),
                                                    (-1000, -480, 380)), "#6a5ca4", "#43367c") +
            bats(rng, (240, -420, 640, -200), 6) + hazed(far, "#55709a", 0.65) +
            terrain.hills("-1300,50 -850,40 -540,-30 -240,50 200,64 800,44 1300,56", "#3f4878",
                          (0.2, "#2f4468"), "#2f4468") + hazed(at(-540, -26, manor(), 0.95), "#4f4c8c", 0.22) +
            terrain.hills("-1300,100 -400,112 400,96 1300,106", "#4fa48c",
                          (0.3, "#1c4c60"), "#1c4c60") + water.glints(rng, (330, 110, 560, 270), 30, "#eaffc8", 0.5) +
            water.glints(rng, (-1260, 120, 1260, 280), 50, SLIME, 0.25, 90) + "".join(
                at(x, y, plants.lily_pad("#3f8468"), 0.6 + y / 300)
                for x, y in terrain.strewn(rng, (-1200, 140, 1200, 260), 16)) +
            sky.mist(rng, (-1260, 60, 1260, 170), 16, "#c4e8e0", 0.24) +
            plants.lawn(rng, "-1300,240 -800,270 -200,300 400,292 900,262 1300,240", Soil("#456c68", "#252a4c", "")) +
            corner + at(0, 0, corner, flip=True) + at(-800, 400, gravestone(), 2.5) + at(-720, 510, pumpkin(), 2.3) +
            at(690, 410, gravestone(True), 2.6) + at(620, 500, pumpkin(), 1.8) + at(790, 130, ghost(), 1.3) +
            sky.motes(rng, (-1260, -50, 1260, 600), 44, "#d8ff7a", 15))
