"""Island 1: a green island in a ring of sand, with a waterfall, huts and a lighthouse."""

from art.paint import plants, props, sky, terrain, water
from art.paint.geometry import moved, points, spline
from art.paint.svg import (SHADOW, arch, at, box, clipped, disc, domed, flat, glow, gradient, hazed, rod, rounded,
                           shadow, solid, stroke)
from art.paint.terrain import Soil

SAND = Soil("#fff0c2", "#f9dc9c", "#dfba7c", "ripples", 0.08)
GRASS = Soil("#a6e05c", "#68bf42", "#cf9558")
HEIGHTS = Soil("#b4e868", "#74c748", "#c9a57e")
POOL = ("#8ff0ec", "#27b4e0", "#d9c48e")
FALLS = ((90, -322, 40, 112), (100, -176, 58, 122))  # x, top, width, height
# x, y and size of the palms that sway: the rigs draw them.
BACK_PALMS = ((-50, -360, 0.75), (-170, -220, 0.85), (330, -230, 0.9), (-330, -130, 0.95), (480, -190, 0.9), (660, -130,
                                                                                                              0.8))
FRONT_PALMS = ((-690, 370, 1.0), (770, 250, 1.05), (-770, 30, 0.8))


def lighthouse():
    shaft = "M-38 0L-24-170h48L38 0Q0 18-38 0z"
    bands = "".join(flat(f"M-42 {y}q42 16 84 0v-34q-42 16-84 0z", rounded("#f0524d")) for y in (-30, -98))
    return (shadow(26, 4, 78) + solid(shaft, "#e6ddd0", rounded("#fbf4e8")) + clipped(shaft, bands) +
            solid(arch(-2, 8, 20, 32), "#3f86c9") + solid(arch(-1, -68, 11, 18), "#3f86c9") +
            solid(arch(-1, -134, 10, 16), "#3f86c9") + glow(0, -198, 90, "#fff3a8", 0.9) +
            solid(box(-18, -216, 36, 42), "#5b6c85", gradient("#fffbd0", "#ffd45e")) +
            stroke("M-7-216v40M7-216v40", "#4a5a78", 2) +
            solid("M-36-178q36 8 72 0l-9 15q-27 8-54 0z", "#f0524d", rounded("#f0524d")) +
            stroke("M-34-194q34 8 68 0M-34-194v16M-17-191v16M0-190v16M17-191v16M34-194v16", "#4a5a78", 2.2) +
            solid("M-26-214Q-20-242 0-244Q20-242 26-214Q0-208-26-214z", "#f0524d", domed("#f0524d")) +
            solid(disc(0, -248, 5), "#ffc629"))


def thatch(half, top, hem):
    fringe = "".join(f"L{half - i * half / 8:.0f} {hem + 12 - 12 * (i / 8 - 1) ** 2 + i % 2 * 7:.0f}"
                     for i in range(17))
    roof = f"M0 {top}Q{half * 0.5} {top + 16} {half} {hem}{fringe}Q{-half * 0.5} {top + 16} 0 {top}z"
    straws = "".join(f"M{i * 2} {top}L{i * half / 6:.0f} {hem + 20}" for i in range(-6, 7))
    return solid(roof, "#e9b653", rounded("#efc25e")) + clipped(roof, stroke(straws, "#a8702a", 1.5, 0.55, "22 9"))


def hut():
    wall = "M-44-70V-4Q0 16 44-4V-70z"
    canes = "".join(f"M{x}-70V10" for x in range(-36, 44, 9))
    return (shadow(16, 2, 82) + solid(wall, "#cf9a58", rounded("#cf9a58")) +
            clipped(wall,
                    stroke(canes, "#7d4c22", 1.5, 0.6) + flat(disc(0, -58, 60, 28), SHADOW, 0.3)) +
            solid(arch(-10, 6, 26, 42), "#5a3420") + solid(disc(23, -24, 8), "#5a3420") + thatch(68, -116, -62) +
            thatch(44, -128, -94) + rod("M-7-142L3-124M8-141L-3-124", "#b9803e", 3))


def parasol(colour):
    top = "M-46-56Q-34-90 0-90Q34-90 46-56Q34-60 24-51Q12-57 0-49Q-12-57-24-51Q-34-60-46-56z"
    towel = "M-6-8l50-6l22 20l-54 8z"
    return (shadow(8, 0, 50) + solid(towel, "#3fb0ee") +
            clipped(towel, stroke("M4-12l20 28M22-14l22 28M38-16l22 28", "#ffffff", 5)) + at(
                0, 0,
                rod("M0 0V-94", "#f6efe0", 2.5) + solid(top, colour, domed(colour)) +
                flat("M0-89Q-20-80-24-52Q-12-58 0-50zM0-89Q34-89 45-57Q34-61 24-52Q20-80 0-89z", "#fffaf0", 0.92),
                angle=-10))


def crab():
    half = (stroke("M10-4l10 2l3 6M9-2l7 4l1 5M10-9l8-6", "#b8322a", 2.4) +
            solid("M16-14q-4-10 3-13l2 7l5-4q3 9-10 10z", "#f4604a", edge=1.2) +
            solid(disc(4, -17, 3.2), "#ffffff", "#ffffff", 1) + flat(disc(4, -17, 1.4), SHADOW))
    return half + at(0, 0, half, flip=True) + solid(disc(0, -7, 13, 8), "#f4604a", domed("#f4604a"), 1.3)


def jetty():
    piles = "".join(at(x, y, props.awash(rod("M0 2v-42", "#8a5a30", 8), 11)) for x, y in ((66, 52), (124, 70)))
    boards = "".join(at(i * 13, i * 4.2, solid("M14-16l12 4L0 18l-12-4z", props.WOOD, edge=1.3)) for i in range(11))
    return (flat("M20 0l140 46l-26 30L-6 30z", SHADOW, 0.2) + rod("M92 14v-22M150 32v-22", "#8a5a30", 8) + boards +
            piles + at(112, 34, props.barrel(), 0.8))


def paint(scene):
    rng = scene.rng
    scene.beach(
        "-800,-110 -620,-240 -300,-250 60,-290 420,-250 700,-170 830,30 810,260 640,400 380,440 120,470 "
        "-160,440 -420,470 -700,400 -830,240 -790,70", SAND)
    scene.plateau(
        "-700,-150 -520,-250 -260,-250 60,-300 420,-260 660,-180 740,0 730,220 560,320 300,365 0,350 -300,370 "
        "-560,330 -660,240 -580,130 -640,0", 40, GRASS)
    scene.plateau("-760,-210 -680,-262 -590,-240 -580,-180 -660,-140 -750,-150", 74, HEIGHTS)
    scene.pond("-40,-70 100,-90 240,-66 260,-20 170,10 50,24 -50,-10", POOL)
    scene.plateau("-250,-240 -140,-310 100,-330 340,-310 430,-240 350,-186 210,-168 100,-178 -40,-162 -180,-180", 112,
                  HEIGHTS)
    scene.pond("20,-220 100,-230 180,-216 150,-196 60,-196", POOL, ("100,-210 100,-176", 25))
    scene.plateau("-110,-360 -20,-402 120,-408 250,-372 230,-330 100,-322 -40,-318", 100, HEIGHTS)
    scene.pond("30,-366 100,-382 160,-364 120,-346 60,-346", POOL, ("92,-360 90,-322", 17))
    for x, y, width, height in FALLS:
        scene.paint(at(x, y, water.waterfall(rng, width, height)))
        scene.keep_in_view(x, y + height + 40, (width * 1.5, height + 80))
    scene.path("#f6dea2")

    scene.landmark(-672, -190, lighthouse(), 0.95, (50, 60))
    scene.landmark(540, -60, hut(), 1.05, (75, 110))
    scene.landmark(660, 20, hut(), 0.8, (60, 90), flip=True)
    scene.put(590, -20, props.barrel())
    scene.put(-720, 130, parasol("#f0524d"), room=(70, 60))
    scene.put(220, 446, parasol("#ffb02e"), 0.75, (70, 60), flip=True)
    scene.put(610, 395, jetty())
    scene.put(-420, 448, crab())
    scene.put(270, 205, props.fence(6), room=(60, 20))
    scene.put(-330, -40, props.fence(5), room=(50, 20))
    for x, y, size in ((-40, -50, 0.9), (236, -46, 1), (-10, 10, 0.5)):
        scene.put(x, y, props.rocks(rng, "#b3aa9c"), size)
    for x, y, size in ((-850, 390, 1.2), (870, -110, 1.3), (-250, 520, 0.9), (-860, -200, 0.8)):
        scene.put(x, y, props.awash(props.rocks(rng)), size)
    for x, y, size in BACK_PALMS + FRONT_PALMS:
        scene.landmark(x, y + 20, "", room=(30, 60 * size))
    green = (GRASS, HEIGHTS)
    scene.scatter([plants.palm(rng) for _ in range(5)], 6, green, (60, 150), (0.6, 0.8), (-760, -360, 760, -200))
    scene.scatter([plants.tree(rng, colour) for colour in ("#4cb944", "#37a552")], 8, green, (50, 130), (0.6, 0.85))
    scene.scatter([plants.bush(rng),
                   plants.bush(rng, "#37a552", "#ff7fa6"),
                   plants.broadleaf(rng, "#3fb457")], 50, green, (36, 44), (0.65, 1.05))
    scene.scatter([plants.flowers(rng, colour)
                   for colour in ("#ffffff", "#ff7fa6", "#ffe14d")] + [props.rock(rng, "#b3aa9c")], 50, green, (18, 20),
                  (0.6, 1))
    scene.scatter([
        props.starfish("#ff8a5c"),
        props.shell(),
        props.starfish("#ffb7cf"),
        at(0, 0, props.rocks(rng, "#c9b9a0"), 0.6)
    ], 24, (SAND, ), (24, 20))


def sea(rng, shores):
    return (water.open_sea(rng, "#1fb0e0", "#0d62bd") + water.shallows(rng, shores, "#6df0dc") +
            sky.clouds(rng, ((-1130, 720, 480), (1150, 730, 480), (-1180, -480, 380), (1160, -400, 330))))


def tile(rng):
    return (terrain.sandbar(rng, SAND, "#3fd0e6") + at(0, 16, terrain.stack(rng, 250, 24, GRASS)) +
            at(-20, -8, terrain.stack(rng, 150, 92, HEIGHTS)) + at(-24, -72, water.waterfall(rng, 32, 86)) +
            at(-44, -104, plants.palm(rng), 0.62) + at(88, 8, lighthouse(), 0.8) +
            at(-112, 14, plants.palm(rng), 0.95) + at(36, 40, plants.bush(rng, blossom="#ff7fa6"), 0.8) +
            at(-86, 70, props.starfish("#ff8a5c")))


def far_island(rng):
    return (at(-60, 0, terrain.peak(rng, 380, 170, "#58b070")) + at(120, 0, terrain.peak(rng, 260, 105, "#58b070")) +
            flat(disc(10, 16, 310, 16), "#ffe9b0") +
            "".join(at(x, 14, plants.bush(rng), 0.9) for x in range(-230, 270, 48)) +
            at(-220, 12, plants.palm(rng), 0.55) + at(230, 12, plants.palm(rng), 0.5))


def desk(rng):
    tide = "-1300,250 -900,215 -500,262 -80,232 340,268 800,222 1300,256"
    edge = spline(points(tide))
    foam = "".join(disc(x, y + 26, rng.uniform(26, 46), rng.uniform(8, 14)) for x, y in edge)
    corner = (at(-1090, 450, plants.thicket(rng, 480, "#3fb04f")) + at(-800, 520, props.rocks(rng, "#c2b29c"), 1.7) +
              at(-950, 590, plants.broadleaf(rng, "#3fb457", 0.9), 4) + plants.flower(-905, 470, "#ff6f9c", 3.4) +
              plants.flower(-850, 520, "#ffffff", 2.4))
    return (sky.sky("#2b93ea", (0.26, "#6cc8fa"), (0.46, "#e2f7f4"), "#e2f7f4") + sky.sun(520, -330, 52) +
            sky.clouds(rng, ((-600, -250, 400), (90, -380, 240), (860, -190, 340), (-1120, -430, 300), (-150, -62, 420),
                             (420, -62, 300), (-300, -600, 320), (900, -580, 280))) +
            sky.birds(rng,
                      (-380, -400, -120, -300), 4) + terrain.hills("-1300,-60 1300,-60", "#1682d2", (0.2, "#1fb6de"),
                                                                   (0.42, "#86efdc"), "#86efdc") +
            hazed(at(-640, -72, far_island(rng)) + at(760, -66, far_island(rng), 0.55, flip=True), "#8fd2f0", 0.42) +
            at(330, -22, props.sailboat(), 0.5) + water.wavelets(rng, (-1260, -40, 1260, 200), 90) +
            water.glints(rng, (400, -55, 640, 120), 40, alpha=0.55) +
            stroke(moved(edge, 90, -26), "#ffffff", 5, 0.5, "260 50 70 40") +
            at(0, 22, terrain.hills(tide, "#e6c488", "#f3d79c")) + at(0, 74, terrain.shore(rng, tide, SAND)) +
            flat(foam, "#ffffff", 0.9) + stroke(moved(edge, 0, 18), "#ffffff", 20) + corner +
            at(0, 10, corner, flip=True) + at(-650, 440, props.starfish("#ff8a5c"), 2.6) +
            at(690, 480, props.shell(edge=0.8), 2.4, 14) + at(620, 380, crab(), 1.8))
