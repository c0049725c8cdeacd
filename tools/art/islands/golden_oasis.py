"""Island 5: dunes round an oasis, with a caravan's camp, red mesas and the pyramids."""

from art.paint import plants, props, sky, terrain, water
from art.paint.geometry import points, spline
from art.paint.svg import (SHADOW, at, box, clipped, disc, domed, flat, glow, gradient, hazed, mirrored, rod, rounded,
                           shadow, solid, stroke)
from art.paint.terrain import Soil

DUNES = Soil("#ffd98a", "#f5b85c", "#d9743c", "ripples", 0.12, 8)
MESA = Soil("#f7b070", "#e8904e", "#d0603a", "cracks", 0.12, 7)
MEADOW = Soil("#b4d85a", "#7cc04a", "#c9b45a")
STONE = "#f0cf94"


def pyramid(door=True):
    lit, shaded = "M0-250L-200-10L50 26z", "M0-250L50 26L210-24z"
    courses = "".join(
        f"M{-200 * t:.0f} {240 * t - 250:.0f}L{50 * t:.0f} {276 * t - 250:.0f}L{210 * t:.0f} {226 * t - 250:.0f}" +
        "".join(f"M{(-200 + 250 * u) * t:.0f} {(240 + 36 * u) * t - 250:.0f}l2-17" for j in range(i)
                for u in [(j + 0.6) / (i + 0.2)]) for i in range(3, 14) for t in [i / 14])
    gate = (solid("M-104 8L-96-62L-40-56L-34 18z", STONE) + solid("M-104-74l72 8v13l-72-8z", "#3fb0c4") +
            solid("M-86 10l3-54l30 3l2 56z", "#5a3420", gradient("#3a2030", "#c9702c")) +
            solid(disc(-68, -64, 7), "#ffc629"))
    return (flat("M50 26L210-24L256 8z", SHADOW, 0.18) + solid(lit, "#e8b060", gradient("#ffe9a8", "#f2bc68")) +
            solid(shaded, "#c9803c", gradient("#d9944a", "#b86a3a")) +
            clipped(lit + shaded, stroke(courses, "#8a4a22", 1.6, 0.4)) + glow(0, -232, 70, "#fff3a0", 0.8) +
            solid("M0-252L-36-207L9-200z", "#ffc629", gradient("#fffbd0", "#ffc629")) +
            solid("M0-252L9-200L38-209z", "#f0a01c") + sky.sparkle(-6, -236, 16) + (gate if door else ""))


def sphinx():
    cloth = "M0-128Q30-128 36-104L50-62L26-54L22-34H-22L-26-54L-50-62L-36-104Q-30-128 0-128z"
    paw = solid("M12-22h26q8 14 8 30q-18 8-36 0z", STONE) + stroke("M22 0v10M34 0v10", "#a8702a", 1.8)
    eye = flat("M5-92q7-6 14 0q-7 4-14 0z", "#ffffff") + stroke("M5-92q7-6 14 0h3", SHADOW, 1.8) + flat(
        disc(12, -92, 2.2), SHADOW)
    return (shadow(30, 4, 110, 24) + solid("M10-66Q70-76 96-50Q112-30 104-8L40 2z", "#dcae6c") +
            solid("M-36-60h72l6 58h-84z", STONE, rounded(STONE)) + mirrored(paw) + solid(cloth, "#ffc629") +
            clipped(cloth, stroke("".join(f"M-50 {y}q50-10 100 0" for y in range(-116, -30, 14)), "#2f7fc9", 6.5)) +
            solid("M-22-106h44v24Q20-60 0-58Q-20-60-22-82z", STONE) + mirrored(eye) +
            stroke("M-3-78h6M-7-70q7 4 14 0", "#a8602a", 2) + solid(box(-4, -59, 8, 18, 3), "#2f7fc9", edge=1.4) +
            solid(disc(0, -112, 4, 7), "#f0524d", edge=1.2))


def obelisk():
    return (shadow(14, 0, 34) + solid(box(-19, -12, 38, 14, 2), STONE) +
            solid("M-13-12L-9-104H9L13-12z", STONE, rounded(STONE)) + solid("M-9-104L0-122L9-104z", "#ffc629") + stroke(
                disc(-1, -88, 3) + "M-1-85v11m-4-7h8M-5-64l3-3l3 3l3-3M-5-54h8v7h-8zM-5-36l4-6l4 6M-5-26h9", "#2f8fa8",
                1.7))


def tent(colour):
    cloth = "M0-86Q22-54 62-42L68 0Q0 16-68 0L-62-42Q-22-54 0-86z"
    stripes = "".join(flat(f"M0-86L{x} -38L{x * 1.12} 14h15L{x + 13} -38z", "#fff3dc") for x in (-60, -33, -6, 21, 48))
    return (shadow(12, 4, 88) + at(0, -84, props.pennant("#ffc629", 22), 0.8) + solid(cloth, colour) +
            clipped(cloth, stripes + flat("M0-86Q20-30 22 14H70V-86z", SHADOW, 0.2)) +
            solid("M-6-36Q-10-8-28 7H18Q0-8-6-36z", "#4a2430") +
            solid("M-63-43Q0-30 63-43" + "q-6 13-16 3" * 4 + "q-9 10-15.500-3" * 4 + "z", "#ffc629", edge=1.4))


def camel():
    hide = "#d99a58"
    body = ("M-34-34Q-38-54-24-58Q-14-80 0-62Q10-74 20-54Q32-48 34-66"
            "Q34-84 46-82L60-76Q62-68 48-68Q48-36 24-32Q-6-24-34-34z")
    return (shadow(4, 0, 50, 10) + rod("M-20-34l3 17l-2 16M22-34l4 17v16", "#b87a42", 4) +
            rod("M-28-36l-2 18l1 18M14-34l-1 17l1 17M-35-46q-7 6-6 16", hide, 4) + solid(body, hide, edge=1.6) +
            solid("M-14-66Q0-58 12-64L14-38H-16z", "#d8404a", edge=1.4) +
            stroke("M-15-41h28", "#ffd23c", 3, dashes="1 5") + flat(disc(47, -77, 1.7), SHADOW) +
            solid("M38-80l-2-8l7 5z", hide, edge=1.2))


def cactus(blossom=None):
    stems = rod("M-2-26H-12q-9 0-9-9V-52M2-38H12q9 0 9-9V-62", "#4faa58", 11) + rod("M0-6V-76", "#58b85c", 17)
    return (shadow(12, 0, 32) + stems + stroke("M3-6V-78M-21-36V-52M21-46V-62", "#25703c", 1.5, 0.7, "5 4") +
            (plants.flower(2, -86, blossom) if blossom else ""))


def prickly_pear():
    pads = "".join(
        at(
            x, y,
            solid(disc(0, -11, 8.5, 12), "#6cb85a", edge=1.4) +
            flat(disc(-3, -14, 1) + disc(3, -9, 1) + disc(2, -17, 1), "#fff3c0"), angle=angle)
        for x, y, angle in ((-4, -16, -35), (4, -18, 25), (0, 0, 0), (12, 2, 40)))
    return shadow(4, 0, 22) + pads + plants.flower(13, -39, "#ff6f9c", 0.7)


def urn():
    return (shadow(4, 0, 16) + solid("M-6 0Q-18-16-6-25L-8-31H8L6-25Q18-16 6 0z", "#d9743c", domed("#d9743c"), 1.4) +
            stroke("M-11-15q11 5 22 0", "#3fc4d0", 3))


def dune(width, height):
    half = width / 2
    crest = f"C{half * 0.25} {-height * 0.65} {-half * 0.25} {-height * 0.4} {half * 0.15} {height * 0.2}"
    return (flat(f"M{-half} {height * 0.2}Q{-half * 0.4} {-height * 0.9} 0 {-height}{crest}z",
                 gradient("#ffeab0", "#ffdc9000")) +
            flat(f"M0 {-height}{crest}H{half}Q{half * 0.4} {-height * 0.75} 0 {-height}z",
                 gradient("#d9843c", "#e8a05000")) + stroke(f"M0 {-height}{crest}", "#fff3cc", 2, 0.6))


def paint(scene):
    rng = scene.rng
    scene.beach(
        "-830,60 -790,-160 -720,-290 -300,-300 400,-290 740,-230 830,-60 860,200 "
        "740,420 420,490 180,470 110,380 20,350 -70,410 -200,480 -520,490 -790,370",
        Soil("#fff0c2", "#fbe0a0", "#dfba7c", "ripples", 0.08))
    scene.plateau(
        "-770,-30 -690,-220 -470,-320 -200,-330 -20,-310 70,-290 300,-320 "
        "600,-290 770,-200 790,-90 790,60 790,260 620,390 400,420 220,410 "
        "140,330 70,260 -10,262 -70,330 -170,405 -420,425 -660,360 -770,200", 46, DUNES)
    scene.beach("-590,40 -480,-66 -280,-70 -130,0 -120,140 -240,240 -440,262 -580,190", MEADOW, None)
    scene.pond("-510,70 -420,10 -290,20 -210,80 -250,160 -370,192 -480,160", ("#8ff5e6", "#1cb0dc", "#e8d490"))
    scene.plateau("-740,-250 -660,-330 -530,-340 -480,-290 -560,-250 -670,-210", 84, MESA)
    scene.plateau("-690,-350 -620,-385 -550,-365 -570,-330 -650,-320", 52, MESA)
    scene.paint("".join(
        at(x, y, dune(width, 44))
        for x, y, width in ((-170, -240, 230), (60, 50, 240), (690, -60, 190), (110, -90, 200), (570, 250, 130))))
    scene.path("#fff0cf", paved=True)

    scene.landmark(160, -220, pyramid(False), 0.6, (110, 120))
    scene.landmark(650, -160, pyramid(False), 0.55, (110, 120))
    scene.landmark(400, -90, pyramid(), 1.2, (230, 240))
    scene.landmark(110, 50, sphinx(), 1, (70, 120))
    scene.landmark(540, 0, obelisk(), 0.9, (20, 100))
    scene.landmark(-90, -30, tent("#d8404a"), 0.85, (60, 70))
    scene.landmark(-170, 200, tent("#2f9fc9"), 0.65, (44, 50))
    scene.landmark(-150, -260, camel(), 0.85, (44, 70))
    scene.landmark(-60, -272, camel(), 0.7, (40, 60))
    for x, y, size in ((-520, 40, 0.8), (-450, 4, 0.72), (-260, 10, 0.8), (-205, 70, 0.66), (-520, 190, 0.7)):
        scene.put(x, y, plants.palm(rng, "#58b048"), size)
    for x, y, height in ((280, 240, 34), (320, 256, 56), (735, 70, 60)):
        scene.put(x, y, props.column(height, STONE, height < 50), 0.85)
    for x, y in ((-350, 140), (-310, 70), (-420, 90)):
        scene.put(x, y, plants.lily_pad(blossom="#ffffff"), 0.8)
    scene.scatter([
        plants.reeds(rng),
        plants.bush(rng, "#58b048", "#ff8a5c"),
        plants.broadleaf(rng),
        plants.flowers(rng, "#ff7fa6")
    ], 26, (MEADOW, ), (24, 36), (0.6, 0.9))
    scene.scatter([cactus(), cactus("#ff6f9c")], 15, (DUNES, MESA), (28, 84), (0.55, 0.9))
    scene.scatter([
        prickly_pear(),
        props.rocks(rng, "#d98a58"),
        props.rock(rng, "#c9744a"),
        urn(),
        plants.tuft(rng, "#b8a448"),
        plants.tuft(rng, "#9aa84a")
    ], 60, (DUNES, MESA), (24, 30), (0.55, 0.95))


def sea(rng, shores):
    pillars = "".join(
        at(x, y, props.awash(terrain.crag(rng, width, height, MESA), width * 0.62))
        for x, y, width, height in ((-880, -260, 90, 110), (890, -250, 100, 80), (-1090, 240, 150, 150), (1110, 380,
                                                                                                          130, 170)))
    return (water.open_sea(rng, "#1cc0c4", "#087c9e") + water.shallows(rng, shores, "#9af5d0") + pillars +
            at(20, -390, props.awash(props.sailboat("#fff0cf", "#f5a01f"), 66), 0.6))


def tile(rng):
    return (
        terrain.sandbar(rng, DUNES, "#2fd0cc") + at(10, 4, pyramid(), 0.76) + at(-122, 34, plants.palm(rng), 0.95) +
        water.pond(rng, [spline(points("-100,46 -50,36 0,50 -20,68 -80,66"), True)], "#8ff5e6", "#1cb0dc", "#9ccc54") +
        at(72, 64, sphinx(), 0.62) + at(146, 40, cactus("#ff6f9c"), 0.7))


def desk(rng):
    far = (at(-360, 10, pyramid(False), 0.6) + at(-620, 20, pyramid(), 1.15) + at(-900, 20, pyramid(False), 0.7) +
           "".join(
               at(x, 20, terrain.crag(rng, width, height, MESA))
               for x, width, height in ((1150, 300, 210), (880, 220, 140), (740, 80, 90))))
    caravan = "".join(at(300 + i * 84, 76 - i * 5, camel(), 0.72) for i in range(3))
    grove = "".join(
        at(x, y,
           plants.palm_trunk(tall, lean, 8, 1) + at(lean, -tall, plants.palm_crown("#58b048", 0.8), 0.8), 3)
        for x, y, tall, lean in ((-1160, 430, 170, -10), (-990, 440, 210, 26)))
    return (sky.sky("#3a8fd8", (0.22, "#8fc8e6"), (0.38, "#ffe0b0"),
                    (0.5, "#ffb878"), "#ffb878") + sky.sun(330, -190, 84, halo="#ffe9a0") +
            sky.clouds(rng, ((-420, -360, 300), (780, -330, 360), (-1050, -560, 320),
                             (200, -590, 260)), "#fff8ec", "#f7cfb8") +
            terrain.hills("-1300,0 -400,-6 100,-30 600,-4 1300,-20", "#f7bc80", "#f0a868") +
            hazed(far, "#ffc48c", 0.36) +
            terrain.hills("-1300,60 -800,40 -300,100 100,84 500,56 900,90 1300,50", "#f9c478",
                          (0.4, "#e0904a"), "#e0904a", rim="#ffe2a8") + hazed(caravan, "#e8a060", 0.3) +
            at(-420, 210, dune(900, 120)) + at(620, 230, dune(800, 110)) +
            terrain.shore(rng, "-1300,220 -800,250 -300,300 200,270 700,290 1300,210",
                          Soil("#fbcf84", "#e09a50", "", "ripples", 0.08)) + grove +
            at(-1080, 520, plants.thicket(rng, 360, "#6cb04a")) + at(-840, 500, urn(), 3) + at(-770, 520, urn(), 2) +
            at(1130, 420, obelisk(), 4) + at(900, 440, cactus("#ff6f9c"), 3.2) +
            at(1020, 580, props.rocks(rng, "#d98a58"), 2.6) + at(680, 510, prickly_pear(), 2.4))
