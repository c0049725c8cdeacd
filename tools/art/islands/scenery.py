"""The scenery that moves on the maps and desks of the first islands. Every rig is made for the screen's centre."""

import random

from art.islands import ember_peak, palm_beach
from art.islands.pictures import FOLDER
from art.paint import plants, props, sky, water
from art.paint.geometry import points
from art.paint.rig import Rig, Sprite
from art.paint.svg import at, dark, disc, domed, flat, glow, gradient, radial, shadow, solid, stroke
from art.paint.terrain import strewn

WAVE = Sprite("wave", (-44, -14, 88, 28),
              flat("M-42 6Q-22 4-8-9Q-2-13 4-8Q18 5 42 6Q18 11-2 0Q-20 10-42 6z", "#ffffff", 0.85))
GLINT = Sprite("glint", (-16, -16, 32, 32), sky.sparkle(0, 0, 15))
STREAK = Sprite("streak", (-4, -18, 8, 36), flat(disc(0, 0, 2.6, 17), "#ffffff", 0.9))
RIPPLE = Sprite("ripple", (-64, -22, 128, 44), stroke(disc(0, 0, 60, 18), "#ffffff", 3))
SPRAY = Sprite("spray", (-60, -20, 120, 44), water.spray(random.Random(1), 50))
BOAT = Sprite("boat", (-70, -140, 144, 152), props.sailboat())
WING = Sprite("wing", (-2, -12, 32, 18), solid("M0 3Q8-12 28-4Q12-3 0 5z", "#c9dcf0", "#ffffff", 1))
CROWN = Sprite("palm_crown", (-100, -80, 200, 160), plants.palm_crown())
TRUNK = Sprite("palm_trunk", (-16, -146, 56, 152), plants.palm_trunk(140, 24))
FOOT = Sprite("palm_foot", (-40, -24, 124, 46),
              shadow(22, 2, 60, 17) + at(0, 5, plants.tuft(random.Random(1), height=20)))
TALL_TRUNK = Sprite("tall_trunk", (-44, -712, 190, 730), plants.palm_trunk(700, 110, 32, 3), 1.5)
FRONDS = {
    shade: Sprite(f"frond_{shade * 100:.0f}", (-10, -108, 330, 168),
                  at(0, 0, plants.frond(dark(plants.LEAF, shade), 0.9, 9), 3), 1.5)
    for *_, shade in plants.CROWN
}
UNDERGROWTH = Sprite("undergrowth", (-140, -170, 290, 220),
                     at(0, 0, plants.broadleaf(random.Random(1), "#3fb457", 1), 2.8), 1.5)
COCONUTS = Sprite("coconuts", (-50, -14, 100, 76), at(0, 0, plants.coconuts(), 3))
LAVA_BUBBLE = Sprite(
    "lava_bubble", (-28, -26, 56, 38),
    stroke(disc(0, 1, 24, 7), ember_peak.HOT, 3) +
    solid("M-17 0C-17-28 17-28 17 0Q0 8-17 0z", "#ff8a1c", domed("#ffb62e"), 1.5) +
    flat(disc(-6, -13, 4, 3), "#fffbe0"))
HEAT = Sprite("heat", (-100, -50, 200, 100), glow(0, 0, 100, "#ffc23c", 0.8, 50), 0.5)
EMBER = Sprite("ember", (-14, -14, 28, 28),
               flat(disc(0, 0, 14), radial("#fffbd0", (0.22, "#ffc23c"), (0.4, "#ff6a1c70"), "#ff6a1c00")))
SMOKE = Sprite(
    "smoke", (-60, -52, 120, 104),
    flat(plants.scallops(random.Random(2), 0, 0, 46, 38, 34), gradient("#7a6084", "#b8707a")) +
    flat(plants.scallops(random.Random(3), -8, -10, 28, 20, 24), "#a88cac", 0.6), 1)
SNOW = Sprite("snow", (-10, -10, 20, 20), flat(disc(0, 0, 10), radial((0.5, "#ffffff"), "#ffffff00")))
SNOWFLAKE = Sprite(
    "snowflake", (-18, -18, 36, 36), "".join(
        at(0, 0, stroke("M0 0V-15M-4.500-13L0-8.500L4.500-13", colour, width), angle=angle)
        for colour, width in (("#9cc4f0", 4), ("#ffffff", 2.2)) for angle in range(0, 360, 60)))


def ocean(rng):
    rig = Rig("Map/ocean", "Dahai", 8)
    for x, y in points(
            "-900,-60 -930,250 -800,480 -560,530 60,535 420,520 910,200 900,-10 820,-240 -440,-320 -330,-360 -500,-410 "
            "-860,-330 -1100,80 1090,120 -1040,-220 1060,-260 -300,640 380,650 700,-560 -600,-600 1040,440 -1060,420"):
        rig.cycle(rig.bone(WAVE, x, y, rng.uniform(0.7, 1.1)), rng.random(), 2, x=(-18, 18), scale_y=(0.3, 1, 1, 0.3),
                  alpha=(0, 0.8, 0.8, 0))
        rig.cycle(rig.bone(GLINT, x + rng.uniform(-60, 60), y + 30), rng.random(), 3, scale=(0, 0, 0, 0.8, 0))
    return rig


def waterfall(rng):
    rig = Rig("Map/waterfall", "PB", 3)
    for x, top, width, height in palm_beach.FALLS:
        for i in range(9):
            streak = rig.bone(STREAK, x + width * 0.8 * (i / 8 - 0.5), top + 12)
            rig.cycle(streak, rng.random(), 4, y=(0, height * 0.3, height - 26), alpha=(0, 0.9, 0.9, 0.3))
        for phase in (0, 0.5):
            rig.cycle(rig.bone(RIPPLE, x, top + height + 14, width / 58), phase, 2, scale=(0.6, 1.3),
                      alpha=(0, 0.8, 0.4, 0))
            spray = rig.bone(SPRAY, x, top + height + phase * 6, width / 50, alpha="0.9")
            rig.wave(spray, "scale-y", 0.22, 5, phase)
            rig.wave(spray, "scale-x", 0.07, 3, phase)
    return rig


def boat(_):
    rig = Rig("Map/boat", "Boat", 12)
    mooring = rig.bone(None, 680, -320, 0.62)
    rig.wave(mooring, "x", 26)
    for phase in (0, 0.5):
        rig.cycle(rig.bone(RIPPLE, 0, 4, parent=mooring), phase, 4, scale=(0.9, 1.7), alpha=(0, 0.8, 0.4, 0))
    hull = rig.bone(BOAT, parent=mooring)
    rig.wave(hull, "angle", 4, 4)
    rig.wave(hull, "y", 3, 4, 0.25)
    for x, y, phase in ((480, -430, 0), (540, -460, 0.06), (430, -470, 0.12)):
        gull = rig.bone(None, x, y, 0.9)
        rig.wave(gull, "x", 90, 1, phase)
        rig.wave(gull, "y", 16, 2, phase)
        for flip in (False, True):
            rig.wave(rig.bone(WING, parent=rig.bone(parent=gull, flip=flip)), "angle", 20, 14, phase * 5)
    return rig


def palms(rng, path, clip, places):
    rig = Rig(path, clip, 5)
    for x, y, size in places:
        root, phase = rig.bone(None, x, y, size, flip=x < 0), rng.random()
        trunk = rig.bone(TRUNK, parent=root)
        rig.bone(FOOT, parent=root)
        crown = rig.bone(CROWN, 24, -140, 0.85, 6, trunk)
        rig.wave(trunk, "angle", 2.2, 1, phase)
        rig.wave(crown, "angle", 5, 1, phase - 0.15)
        rig.wave(crown, "scale-y", 0.04, 2, phase)
    return rig


def desk_palm(rng, path, clip, x, y, size):
    rig = Rig(path, clip, 7)
    trunk = rig.bone(TALL_TRUNK, parent=rig.bone(None, x, y, size, flip=x > 0))
    rig.wave(trunk, "angle", 0.8, 1, rng.random())
    for angle, flip, length, shade in plants.CROWN:
        frond = rig.bone(FRONDS[shade], 0, 0, length, angle, rig.bone(None, 110, -700, parent=trunk, flip=flip))
        rig.wave(frond, "angle", rng.uniform(2, 4), 2, rng.random())
    rig.bone(COCONUTS, 110, -700, parent=trunk)
    rig.wave(rig.bone(UNDERGROWTH, x, y + 50), "angle", 1.5, 2)
    return rig


def lava(rng, path, places):
    rig = Rig(path, "YJXD_ocean", 6)
    for x, y in points(places):
        phase = rng.random()
        rig.cycle(rig.bone(HEAT, x, y, blend="add"), phase, 2, alpha=(0, 0.3, 0.5, 0))
        rig.cycle(rig.bone(LAVA_BUBBLE, x, y, rng.uniform(0.6, 1)), phase, 2, scale=(0, 0.5, 0.8, 1, 1.05, 1.4),
                  alpha=(1, 1, 1, 1, 1, 0))
    return rig


def erupt(rng, rig, x, y):
    rig.wave(rig.bone(HEAT, x, y - 6, 1.2, blend="add", alpha="0.5"), "alpha", 0.6, 4)
    for i in range(7):
        rig.cycle(rig.bone(SMOKE, x + rng.uniform(-20, 20), y - 22), i / 7, x=(0, 16, 70, 170), y=(0, -70, -125, -165),
                  scale=(0.4, 0.9, 1.3, 1.6), angle=(0, rng.uniform(-50, 50)), alpha=(0, 0.95, 0.8, 0.45, 0))
    for _ in range(12):
        height = rng.uniform(60, 140)
        rig.cycle(rig.bone(EMBER, x, y), rng.random(), 4, x=(0, rng.uniform(-150, 150)),
                  y=[-height * (1 - (i / 3.5 - 1)**2) for i in range(8)], alpha=(0, 1, 1, 1, 0))


def embers(rng, rig, area, count):
    for x, y in strewn(rng, area, count):
        ember = rig.bone(EMBER, x, y, rng.uniform(0.5, 1))
        rig.cycle(ember, rng.random(), 2, y=(0, -rng.uniform(120, 240)), x=(0, 22, 6, 40), alpha=(0, 1, 0.8, 0))


def volcano_island(rng):
    """The page hides the still picture of this island, so the rig carries it."""
    rig = Rig("Map/yjIsLand", "YJ_Island", 8)
    rig.bone(f"{FOLDER}/island_2")
    erupt(rng, rig, *ember_peak.CRATER)
    embers(rng, rig, (-900, -200, 900, 540), 26)
    return rig


def volcano_desk(rng):
    rig = Rig("Desk/yjsGround", "YJZJM", 8)
    erupt(rng, rig, *ember_peak.DESK_CRATER)
    embers(rng, rig, (-1200, 0, 1200, 400), 30)
    return rig


def files():
    rng = random.Random(1)
    rigs = (
        ocean(rng),
        waterfall(rng),
        boat(rng),
        palms(rng, "Map/bottomTree", "houjing_tree", palm_beach.BACK_PALMS),
        palms(rng, "Map/forwardTree", "qianjing_tree", palm_beach.FRONT_PALMS),
        desk_palm(rng, "Desk/GameLeftTree", "L_idle", -1010, 400, 1),
        desk_palm(rng, "Desk/GameRightTree", "R_idle2", 1000, 410, 0.92),
        lava(
            rng, "Map/yanjiang", "-850,120 -820,330 -700,470 -270,450 -130,520 50,490 "
            "560,510 860,250 850,40 0,-250 -320,-320 -820,-80 700,-270"),
        lava(rng, "Desk/yjBottom", "-760,150 -560,70 -380,200 -150,110 90,210 300,90 520,190 740,120"),
        volcano_island(rng),
        volcano_desk(rng),
    )
    for rig in rigs:
        yield rig.file()
    for sprite in {SNOW, SNOWFLAKE}.union(*(rig.sprites for rig in rigs)):
        yield sprite.file()
