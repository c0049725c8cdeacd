"""Island 3: terraces of ice that climb from a penguin shore past a hamlet to a frozen palace."""

from art.paint import plants, props, sky, terrain, water
from art.paint.geometry import jittered, moved, oval, points, spline
from art.paint.svg import (SHADOW, arch, at, box, clipped, disc, domed, flat, glow, gradient, hazed, mirrored, shadow,
                           solid, stroke)
from art.paint.terrain import Soil

SNOW = Soil("#ffffff", "#dcecfb", "#72c4f0", "ripples", 0.1, 15, "#cfe6fd")
DRIFT, ICE = "#c4dcf5", "#a9e2fb"


def palace():
    wall = "M-96-74" + "h12v-10h12v10" * 8 + "V4Q0 16-96 4z"
    spires = (at(-52, -40, props.tower(44, 128, ICE, "#6f8cf0", 76)) +
              at(56, -40, props.tower(42, 108, ICE, "#6f8cf0", 70)) +
              at(0, -30, props.tower(66, 170, "#c9f0ff", "#5f78e8", 104, flag="#ff6f8a")))
    return (glow(0, -130, 230, "#d9fbff", 0.6) + shadow(20, 8, 180, 34) + spires +
            props.masonry(wall, (-96, -84, 96, 16), "#bfeaff") + solid(arch(0, 10, 62, 72), "#e9faff") +
            glow(0, -16, 60, "#ffd45e", 0.6) + solid(arch(0, 10, 44, 60), "#4a6ad0", gradient("#fff3b0", "#ffb84d")) +
            sky.sparkle(0, -76, 13) +
            "".join(at(x, 8, props.tower(52, 98, ICE, "#6f8cf0", 66, flag="#ff6f8a"))
                    for x in (-108, 108)) + mirrored(at(150, 18, props.crystals("#8fdcff", 0.3))))


def cabin(wood="#b8703e"):
    front, side = "M-48 4V-48L-6-84L36-48V4z", "M36 4V-48L78-60V-10z"
    snow = ("M-62-42Q-66-52-56-58L-10-98L36-108Q44-108 50-102L88-68"
            "Q94-56 80-54L50-44Q42-40 34-48L-6-80L-46-44Q-54-36-62-42z")
    return (shadow(22, 2, 92) + solid(side, wood, gradient("#7d4630", "#66382c")) + solid(front, wood) +
            clipped(front + side, stroke("".join(f"M-50 {y}H36l44-13"
                                                 for y in range(-62, 4, 11)), "#4a2418", 1.6, 0.55)) +
            solid(arch(-22, 4, 22, 36), "#c9403c") + props.window(box(2, -36, 22, 20), 13, -26) +
            props.window(disc(-6, -56, 7), -6, -56) + solid(snow, "#a9c8ec", gradient("#ffffff", "#e2f0fd")) +
            flat("M-6-92L38-104L84-64L46-50z", DRIFT, 0.6) + solid(box(34, -118, 17, 34, 2), "#b86a5c") +
            solid(box(31, -124, 23, 10, 5), "#a9c8ec", "#ffffff") +
            flat(disc(46, -136, 7) + disc(54, -150, 10) + disc(68, -166, 13), "#ffffff", 0.7) +
            flat(disc(-30, 5, 30, 5) + disc(26, 5, 24, 6), "#ffffff"))


def igloo():
    dome = "M-56 0C-56-76 56-76 56 0Q0 20-56 0z"
    return (shadow(12, 4, 76) + props.masonry(dome, (-56, -60, 56, 14), "#b5d8f5", 14, 24, domed("#e6f4ff")) +
            solid(arch(-16, 16, 44, 42), "#b5d8f5", "#f4fbff") +
            solid(arch(-17, 16, 26, 31), "#3a5a9a", gradient("#2f4a8a", "#ffc45e")))


def snowman():
    balls = "".join(
        solid(disc(0, y, r), "#a9c8ec", gradient("#ffffff", (0.5, "#ffffff"), DRIFT, to=(0.8, 0.8)), 1.6)
        for y, r in ((-20, 23), (-52, 16)))
    return (shadow(6, 0, 32) + stroke("M-18-30l-20-14m7 5l-1-9M18-30l20-14m-7 5l9 1", "#6b4326", 2.6) + balls +
            solid("M-15-43q15 8 30 0v7l-5 2l3 18h-9l-2-16q-10 1-17-4z", "#f0524d", edge=1.3) +
            solid("M-16-63h5v-18h22v18h5v5h-32z", "#3a4068", edge=1.3) + flat(box(-11, -68, 22, 4), "#f0524d") +
            flat(disc(-6, -54, 2) + disc(5, -54, 2) + disc(-3, -24, 2) + disc(-3, -14, 2), SHADOW) +
            flat("M0-52v6l-15-1z", "#ff8a24"))


def penguin():
    half = solid("M11-28q12 8 10 20q-7-3-10-10z", "#34406a", edge=1) + flat(disc(6, 0, 6, 2.6), "#ff9a2e")
    return (shadow(3, 0, 20) + mirrored(half) +
            solid("M0-44C16-44 12-30 15-16Q16 0 0-1Q-16 0-15-16C-12-30-16-44 0-44z", "#34406a", edge=1.2) +
            flat(disc(0, -14, 10.5, 12) + disc(-4, -32, 5, 6) + disc(4, -32, 5, 6), "#ffffff") +
            flat(disc(-4, -33, 1.6) + disc(4, -33, 1.6), SHADOW) + flat("M-4-29h8l-4 5z", "#ff9a2e"))


def floe(rng, size):
    top = jittered(rng, oval(0, 0, size, size * 0.42, 7), size * 0.16)
    return (stroke(moved(top, 0, 14), "#bff0ff", 16, 0.25, closed=True) +
            solid(moved(top, 0, 10), "#72c4f0", edge=1.5) + flat(moved(top, 0, 5), "#8fd4f7") +
            flat(top, gradient("#ffffff", "#dcecfb")))


def snowbound_peak(rng, width, height):
    """With drifts at its foot, which join it to the ground."""
    mounds = [(width * (i / 8 - 0.5) * 0.94, width * 0.06 * (1 - (i / 4 - 1)**2)) for i in (0, 8, 1, 7, 2, 6, 3, 5, 4)]
    paint = gradient("#e2effd", (0.3, "#f6faff"), (0.7, "#f6faff"), "#f6faff00")
    drifts = "".join(flat(disc(x, y + 4, width * 0.1, rng.uniform(16, 30)), paint) for x, y in mounds)
    return terrain.peak(rng, width, height, "#7f92c4", "#e2f0fd", 0.55) + drifts


def firs():
    return [plants.pine(colour, DRIFT) for colour in ("#2a8a72", "#237a78", "#37996a")]


def paint(scene):
    rng = scene.rng
    scene.plateau(
        "-760,60 -400,-60 300,-60 740,-30 850,130 770,210 810,310 "
        "660,370 540,450 380,425 270,420 262,330 380,270 330,190 100,180 "
        "10,230 50,310 60,390 -80,400 -200,460 -380,420 -560,440 -690,370 -820,330 -770,220 -850,140", 46, SNOW,
        "#e6fbff")
    scene.paint(at(230, 276, floe(rng, 52)))
    scene.plateau(
        "-740,-60 -500,-200 0,-240 500,-220 760,-110 790,90 700,170 "
        "480,186 250,182 40,164 -200,196 -400,212 -660,160 -760,60", 40, SNOW)
    for x, y, width, height in ((-330, -240, 440, 290), (-520, -200, 300, 200), (-70, -230, 360, 230), (130, -220, 240,
                                                                                                        140)):
        scene.put(x, y + 20, snowbound_peak(rng, width, height), room=(width * 0.4, 120))
    scene.plateau(
        "-720,-130 -600,-230 -200,-280 300,-290 620,-270 700,-170 "
        "640,-70 440,-36 200,-34 -50,-36 -300,-34 -520,-30 -680,-40", 48, SNOW)
    scene.path("#c9d8f0", paved=True)

    scene.landmark(450, -180, palace(), 1.05, (170, 200))
    scene.landmark(120, 80, cabin(), 0.8, (64, 80))
    scene.landmark(-170, 84, cabin("#c9884a"), 0.78, (64, 80), flip=True)
    scene.landmark(440, 84, cabin("#a85a44"), 0.8, (64, 80))
    scene.landmark(-400, 284, igloo(), 0.8, (52, 50))
    scene.landmark(-290, 60, snowman(), 0.9, (30, 70))
    for x, y, size in ((214, 280, 0.9), (248, 284, 0.65), (735, 290, 1), (-760, 250, 1), (-730, 266, 0.7)):
        scene.landmark(x, y, penguin(), size, (16, 36))
    scene.put(800, 470, floe(rng, 80) + at(-16, 4, penguin()) + at(22, 10, penguin(), 0.7))
    scene.scatter(firs(), 46, (SNOW, ), (34, 104), (0.5, 0.95))
    scene.scatter([
        props.crystals("#8fdcff", 0.3),
        props.rocks(rng, "#8a9ac0", "#ffffff"),
        props.rock(rng, "#8a9ac0", "#ffffff")
    ], 30, (SNOW, ), (28, 34), (0.5, 0.9))
    scene.scatter([plants.tuft(rng, "#8fb4c9", 18), sky.sparkle(0, -6, 8, "#9fdcff")], 26, (SNOW, ), (12, 14))


def sea(rng, shores):
    floes = "".join(
        at(x, y, floe(rng, rng.uniform(16, 64)))
        for x, y in sorted(terrain.strewn(rng, water.EVERYWHERE, 120), key=lambda p: p[1])
        if (x / 960)**4 + ((y - 90) / 450)**4 > 1)
    bergs = "".join(
        at(x, y, props.awash(terrain.peak(rng, size, size * 0.75, "#9fdcfa", "#f2fbff", 0.6), size * 0.56))
        for x, y, size in ((-840, -280, 170), (860, -300, 150), (-1100, 300, 240), (1120, 120, 220)))
    return water.open_sea(rng, "#2a8fd0", "#173f8f") + water.shallows(rng, shores, "#7fe0f5", 100) + floes + bergs


def tile(rng):
    return (terrain.sandbar(rng, SNOW, "#4ab4ec") +
            at(-74, 0, terrain.peak(rng, 190, 150, "#7f92c4", "#e2f0fd", 0.55)) + at(14, 22, palace(), 0.72) +
            at(-132, 44,
               firs()[0], 0.85) + at(142, 44,
                                     firs()[1], 0.7) + at(-66, 66, snowman(), 0.8) + at(76, 70, penguin()))


def aurora(knots, colour, height):
    line = spline(points(knots), steps=60)
    paint = gradient(colour + "00", (0.6, colour + "48"), (0.9, colour + "b0"), colour + "00")
    return "".join(
        flat(box(x - 14, y - tall, 28, tall), paint, 0.3) for i, (x, y) in enumerate(line)
        for tall in [height * (1 + i * 37 % 11 / 40)])


def desk(rng):
    def range_of(peaks, foot):
        return "".join(
            at(x, foot, terrain.peak(rng, width, height, "#6f82c0", "#d9e8fd", 0.55)) for x, width, height in peaks)

    trees = firs()
    wood = "".join(
        at(x, 96 + rng.uniform(-8, 8), rng.choice(trees),
           rng.uniform(0.5, 0.7) + abs(x) / 2200) for x in range(-1270, 1280, 34) if abs(x + 40) > 330)
    corner = at(-1150, 400, trees[1], 4.6) + at(-930, 380, trees[0], 3.3) + at(
        -1060, 560, props.rocks(rng, "#8a9ac0", "#ffffff"), 2.6)
    return (sky.sky("#141f5c", (0.25, "#27489c"), (0.45, "#6a8fdc"),
                    (0.55, "#e6c4e6"), "#e6c4e6") + sky.stars(rng, (-1260, -720, 1260, -140), 190) +
            aurora("-1300,-330 -800,-260 -350,-360 150,-290 600,-400 1300,-330", "#5cffc0", 220) +
            aurora("-1300,-560 -700,-520 -200,-470 300,-520 800,-260 1300,-220", "#b98aff", 170) +
            hazed(range_of(
                ((-330, 560, 250), (120, 520, 190), (480, 560, 270), (1200, 600, 330)), 70), "#9fa8e6", 0.5) +
            hazed(range_of(
                ((-1150, 640, 360), (-720, 700, 400),
                 (820, 660, 360)), 80), "#7f94dc", 0.2) + terrain.hills("-1300,76 1300,76", "#c9d8f7", "#c9d8f7") +
            terrain.hills("-1300,116 -500,110 0,92 500,112 1300,112", "#a9c8f2",
                          (0.3, "#4f94d8"), "#4f94d8") + hazed(wood, "#7f9cdc", 0.35) +
            water.glints(rng, (-1260, 130, 1260, 270), 60, size=110) + at(640, 130, cabin(), 0.9) +
            terrain.hills("-1300,190 -800,220 -400,290 300,300 800,230 1300,180", "#dceafd", "#9fb8e6", rim="#ffffff") +
            terrain.shore(rng, "-1300,330 -700,370 -100,330 600,360 1300,320",
                          Soil("#d9e8fd", "#9fb8ea", "", "ripples", 0.08)) + corner + at(0, 20, corner, flip=True) +
            at(-800, 480, snowman(), 2.1) + at(610, 480, penguin(), 2.3) + at(690, 500, penguin(), 1.6))
