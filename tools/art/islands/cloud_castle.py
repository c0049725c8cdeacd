"""Island 9: meadows that float above the clouds, with windmills, balloons and a white castle."""

from art.paint import plants, props, sky, terrain, water
from art.paint.geometry import coast, oval
from art.paint.svg import (arch, at, box, clipped, disc, domed, flat, glow, gradient, hazed, mirrored, rod, rounded,
                           shadow, solid, stroke, symbol)
from art.paint.terrain import Soil

MEADOW = Soil("#c0f080", "#74d068", "#b898c8", mottle=0.15)
MARBLE, GOLD = "#f6f0fa", "#ffc23c"
SPRING = ("#d0fbff", "#5cd0f5", "#e6dcf0")


def domed_tower(width, height):
    half = width / 2
    body = f"M{-half} {-height}V0q{half} {half * 0.4} {width} 0V{-height}z"
    dome = (f"M{-half} 0C{-half * 1.7} {-half * 1.2} {-half * 0.2} {-half * 1.5} 0 {-half * 2.3}"
            f"C{half * 0.2} {-half * 1.5} {half * 1.7} {-half * 1.2} {half} 0z")
    return (props.masonry(body, (-half, -height, half, 12), "#c4b0e0", 15, 22,
                          gradient("#f0e8fa", (0.25, "#ffffff"), "#c9b8e8", to=(1, 0))) +
            solid(arch(0, -height + 52, half * 0.55, 32), "#4a8ce0") + at(
                0, -height,
                at(0, -half * 2.2, props.pennant("#ff6f9c", 22), 0.8) + solid(dome, GOLD, domed(GOLD)) +
                solid(box(-half - 5, -4, width + 10, 10, 4), "#6cb0f5")))


def castle():
    wall = "M-108-76" + "h12v-10h12v10" * 9 + "V4Q0 18-108 4z"
    wing = solid("M18-104Q40-140 84-136Q76-124 66-122Q70-114 54-110Q54-102 40-102Q34-94 18-98z", GOLD, edge=1.4)
    return (glow(0, -150, 260, "#fff8d0", 0.7) + shadow(16, 8, 190, 30) + mirrored(at(66, -40, domed_tower(44, 132))) +
            at(0, -30, domed_tower(76, 178)) +
            props.masonry(wall, (-108, -86, 108, 18), "#c4b0e0", paint=gradient("#ffffff", "#dcd0f0")) +
            at(0, 22, mirrored(wing)) + solid(arch(0, 12, 64, 80), GOLD) +
            solid(arch(0, 12, 48, 70), "#4a8ce0", gradient("#3f6cd8", "#9fe6ff")) + solid(disc(0, -78, 13), GOLD) +
            sky.sparkle(0, -78, 10) + mirrored(solid("M54-62h22v44l-11-9l-11 9z", "#ff6f9c", edge=1.4)) +
            at(-122, 10, domed_tower(50, 100)) + at(122, 10, domed_tower(50, 100)))


def windmill():
    sail = rod("M0 0V-74", "#a06a38", 2.5) + solid("M2-18h16l4-56H2z", "#d8c4a8", "#fffaf0", 1.4) + stroke(
        "M2-32h17M2-46h18M2-60h19", "#c9a878", 1.2)
    return (shadow(12, 2, 52) + props.masonry("M-30 0L-20-84h40L30 0Q0 12-30 0z",
                                              (-30, -84, 30, 8), "#e6d4c0", paint=rounded("#fff3e0")) +
            solid(arch(0, 6, 18, 28), "#4a8ce0") +
            solid("M-27-82Q-20-116 0-118Q20-116 27-82Q0-74-27-82z", "#f0647c", domed("#f0647c")) +
            "".join(at(0, -88, sail, angle=angle) for angle in (25, 115, 205, 295)) + solid(disc(0, -88, 5), GOLD))


def balloon(colour, stripe="#fff6e0"):
    bag = "M0-130C62-130 62-66 14-30H-14C-62-66-62-130 0-130z"
    return (stroke("M-13-30L-9-10M13-30L9-10M0-30V-10", "#7d4c2c", 1.4) +
            solid(box(-11, -12, 22, 15, 4), props.WOOD, edge=1.4) + solid(bag, colour) +
            flat("M0-130C-42-124-38-66-10-30h5C-16-70-18-120 0-130zM0-130C42-124 38-66 10-30H5C16-70 18-120 0-130z",
                 stripe) + clipped(bag, flat("M20-134C56-100 30-56 0-28H60V-134z", "#3a2c8c", 0.18)) +
            solid(box(-16, -34, 32, 6, 3), GOLD, edge=1.2))


def rotunda():
    return (shadow(8, 2, 62) + solid(disc(0, -2, 48, 14), "#d8cce8", MARBLE) + "".join(
        at(x, y, props.column(58, MARBLE), 0.5, squash=1.7)
        for x, y in ((-14, -9), (14, -9), (-34, -2), (34, -2),
                     (0, 6))) + solid("M-42-62C-40-108 40-108 42-62z", "#6cb0f5", domed("#6cb0f5")) +
            solid("M-46-66Q0-56 46-66v9Q0-46-46-57z", GOLD) + solid(disc(0, -101, 5), GOLD))


def sheep(rng):
    return (shadow(2, 0, 24) + stroke("M-9-8V0M8-8V0", "#4a4060", 3.4) +
            solid(plants.scallops(rng, 0, -17, 17, 11, 9), "#c9c0e0", gradient("#ffffff", "#e6e0f5"), 1.3) +
            solid(disc(18, -21, 7, 6) + disc(12, -25, 4, 2), "#5a5074", edge=1) + flat(disc(20, -23, 1.4), "#ffffff"))


def floater(rng, width):
    """A small hanging island whose top is at the origin."""
    return terrain.slab(rng, coast(rng, oval(0, 0, width / 2, width * 0.17), width * 0.02, width / 5), width * 0.5,
                        MEADOW, True)


def skyfall(rng, width, height):
    return water.waterfall(rng, width, height, "#8fe2fa") + at(0, height + 22, sky.cloud(rng, width * 3.4))


def paint(scene):
    rng = scene.rng
    scene.paint(at(0, -130, sky.rainbow(390, 13, 0.75)) + sky.clouds(rng, ((-340, -100, 200), (350, -100, 200))))
    for knots, depth in (("-750,-190 -640,-290 -460,-310 -320,-250 -310,-170 -440,-120 -600,-100 -720,-110",
                          130), ("350,-170 440,-270 600,-310 750,-240 780,-110 730,-20 620,-20 540,-80 400,-80",
                                 130), ("-250,-90 -170,-190 0,-220 190,-180 280,-70 270,30 130,70 -60,76 -210,30", 150),
                         ("-770,110 -660,60 -500,60 -390,130 -370,250 -450,320 -620,300 -750,230",
                          190), ("430,110 540,50 700,70 790,140 750,250 600,315 450,320 400,230", 190),
                         ("-270,230 -150,180 30,150 200,180 320,230 290,330 120,375 -80,370 -240,320", 170)):
        scene.plateau(knots, depth, MEADOW, hanging=True)
    scene.pond("-200,-20 -140,-40 -96,-14 -120,12 -176,10", SPRING, ("-146,0 -150,58", 13))
    scene.pond("640,240 690,222 724,240 690,262 650,262", SPRING, ("672,250 662,296", 13))
    scene.paint(at(-150, 56, skyfall(rng, 30, 84)) + at(662, 294, skyfall(rng, 30, 170)))
    scene.path("#fff0d0", paved=True, planks="#f6e6f5", rails=GOLD)

    scene.landmark(10, -96, castle(), 1.12, (170, 280))
    scene.landmark(-540, -250, windmill(), 1.05, (50, 150))
    scene.landmark(700, -200, rotunda(), room=(50, 100))
    scene.landmark(620, 110, windmill(), 0.62, (30, 90))
    for x, y in ((-120, 222), (160, 226), (-580, 120), (-440, -260)):
        scene.landmark(x, y, sheep(rng), room=(22, 26), flip=x > 0)
    for x, y, width in ((-860, 380, 110), (870, -300, 100), (-850, -300, 80), (370, 450, 70)):
        scene.put(x, y, floater(rng, width) + at(0, 4, props.crystals("#b98aff", 0.3), width / 110))
    trees = [plants.tree(rng, colour, "#c9a488", "#ffffff") for colour in ("#ffc84a", "#6cd8a0", "#c4a0f5")]
    scene.scatter(trees, 18, (MEADOW, ), (44, 124), (0.5, 0.8))
    scene.scatter([
        plants.bush(rng, "#5cc878", "#ffffff"),
        props.crystals("#9fd0ff", 0.3),
        props.column(36, MARBLE, True)
    ], 24, (MEADOW, ), (26, 40), (0.5, 0.8))
    scene.scatter([plants.flowers(rng, colour) for colour in ("#ffffff", "#ff8ab8", "#8fb4ff")], 60, (MEADOW, ),
                  (14, 18), (0.6, 0.9))


def cloud_bank(rng, y, width, top, under):
    heaps = [symbol(sky.cloud(rng, width, top, under)) for _ in range(3)]
    return (flat(box(-1260, y - 10, 2520, 740 - y), under) + "".join(
        at(x, y + rng.uniform(-12, 22), rng.choice(heaps), rng.uniform(0.85, 1.2))
        for x in range(-1300, 1400, round(width * 0.62))))


def sea(rng, _):
    return (sky.sky("#3f7fe8", (0.4, "#7fc0fa"),
                    (0.7, "#c4d4ff"), "#c4d4ff") + sky.rays(rng, 0, -760, range(35, 150, 14), 1300, alpha=0.16) +
            sky.clouds(rng, ((-1000, -420, 380), (1080, -120, 420), (-1080, 60, 440), (560, -440, 260),
                             (-820, 0, 220)), "#eaf4ff", "#a8ccf8") + cloud_bank(rng, 330, 340, "#dce6ff", "#a8bcf5") +
            cloud_bank(rng, 500, 460, "#f4f2ff", "#bcc4f8") + cloud_bank(rng, 700, 600, "#ffffff", "#d8d4fa") +
            at(-760, -330, balloon("#ff6f7d"), 0.7) + at(-1080, -150, balloon("#ffb02e"), 1.2) +
            at(1100, 240, balloon("#a47aff"), 1.3) + sky.birds(rng, (260, -460, 460, -380), 4))


def tile(rng):
    return (at(0, -40, sky.rainbow(196, 8, 0.8)) + at(0, -4, floater(rng, 300), squash=0.52) +
            at(0, -4, castle(), 0.68) + sky.clouds(rng, ((-150, 10, 120), (152, 0, 116))))


def desk(rng):
    def wooded(width, landmark):
        return floater(rng, width) + at(-width * 0.28, 0, plants.tree(rng, "#ffc84a", "#c9a488", "#ffffff"),
                                        width / 420) + landmark

    far = at(600, -130, wooded(380, at(20, 6, castle(), 0.72))) + at(-620, -170, wooded(260, at(
        30, 8, windmill()))) + at(-250, -20, wooded(110, "")) + at(1120, -360, wooded(170, ""))
    corner = (at(-1130, 420, plants.tree(rng, "#6cd8a0", "#c9a488", "#ffffff", 8), 3.4) +
              at(-900, 440, props.column(110, MARBLE), 2.6) + at(-900, 134, props.crystals("#b98aff"), 1.5) +
              at(-1000, 570, plants.thicket(rng, 340, "#5cc878")) + at(-790, 510, plants.flowers(rng, "#ff8ab8"), 2.6))
    return (sky.sky("#4f74e0", (0.25, "#9cb4fa"), (0.45, "#ffd8e0"), (0.56, "#fff0c8"), "#fff0c8") +
            sky.sun(0, 40, 70, halo="#fff0c0") + sky.rays(rng, 0, 40, range(-165, 0, 19), 1200, alpha=0.2) +
            at(0, 200, sky.rainbow(760, 20, 0.24)) + cloud_bank(rng, 90, 280, "#fff2e6", "#f0c8e0") +
            hazed(far, "#d8ccf5", 0.3) + cloud_bank(rng, 200, 420, "#fbdfe8", "#c4a8e6") +
            cloud_bank(rng, 330, 560, "#e6d8fc", "#9c94e0") + at(-860, -260, balloon("#ff6f7d"), 1.2) +
            at(260, -340, balloon("#ffb02e"), 0.55) + sky.birds(rng, (-420, -420, -160, -320), 4) +
            plants.lawn(rng, "-1300,300 -800,320 -300,346 300,346 800,320 1300,300",
                        Soil("#a8e080", "#4fac70", "", mottle=0.12)) + corner + at(0, 0, corner, flip=True) +
            at(640, 440, sheep(rng), 2.2, flip=True))
