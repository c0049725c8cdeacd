"""The captain's cabin and his card table. Both are drawn about their centres."""

import random

from art.paint.svg import (at, box, clipped, dark, disc, document, flat, glow, gradient, light, radial, rod, rounded,
                           shadow, solid, stroke, tone)

WALL, BEAM, BRASS, FELT = "#9a5a2c", "#6e3a1a", "#f0b032", "#1f9a5e"
TABLE_X = 230
FLOOR_Y = 330


def planks(rng, top, bottom, height, colour):
    boards = ""
    for y in range(top, bottom, height):
        x = -1260 - rng.randrange(400)
        while x < 1260:
            length = rng.randrange(380, 700)
            boards += solid(box(x, y, length, height, 5), tone(colour, rng.uniform(-0.12, 0.08)))
            for _ in range(3):
                start = f"M{x + rng.randrange(20, length - 200)} {y + rng.randrange(12, height - 12)}"
                boards += stroke(start + "q45 -7 90 0t90 0", dark(colour, 0.5), 2, 0.25)
            boards += flat(disc(x + 16, y + height / 2, 4), dark(colour, 0.6))
            x += length
    return boards


def sunset():
    """What the windows show, with the horizon at y = 0."""
    view = flat(box(-1500, -340, 3000, 340), gradient("#6a6fd8", "#f08fb0", "#ffc37a", "#fff0b0"))
    view += glow(-190, -10, 240, "#fff6c8") + flat(disc(-190, -8, 46), "#fffbe6")
    for x, y, size in ((-470, -90, 0.5), (250, -100, 0.45), (480, -190, 0.6), (-300, -210, 0.5)):
        view += at(x, y, '<use href="#cloud" opacity=".55"/>', size, squash=0.7)
    view += flat("M200 2q50-44 100-22q40-36 110 22z", "#8a5fa8")
    view += flat(box(-1500, 0, 3000, 300), gradient("#58b4dc", "#1f64b8"))
    return view + "".join(stroke(f"M{-190 - w} {y}h{2 * w}", "#fff3c0", 4, 0.7) for y, w in ((8, 50), (22, 34), (38, 44)))


def stern_window():
    outline = "M-560 200V-60Q-560-170-380-200Q0-256 380-200Q560-170 560-60V200z"
    bars = "".join(rod(f"M{x} -260V200", BEAM, 14) for x in (-336, -112, 112, 336)) + rod("M-560-120H560", BEAM, 10)
    return clipped(outline, sunset() + bars) + rod(outline, BEAM, 34) + stroke(outline, BRASS, 4, 0.8)


def porthole():
    rivets = "".join(at(0, 0, flat(disc(0, 92, 5), dark(BRASS, 0.5)), angle=turn) for turn in range(0, 360, 45))
    return solid(disc(0, 0, 108), BRASS, edge=4) + clipped(disc(0, 0, 76), at(60, 20, sunset(), 0.5)) + \
        stroke(disc(0, 0, 76), dark(BRASS, 0.6), 5) + rivets


def lantern():
    return (glow(0, 50, 230, "#ffd978", 0.6) + stroke("M0-400V-14", "#3a2412", 6, dashes="14 8") +
            solid("M-26 14h52l8 76h-68z", "#ffd45c", radial("#ffffff", "#ffe27a", "#ffab2e"), 3) +
            stroke("M-10 14l-4 76M10 14l4 76", dark(BRASS, 0.6), 3) + solid("M-36 16L-12-16h24l24 32z", BRASS, edge=3) +
            solid(box(-40, 88, 80, 14, 6), BRASS, edge=3))


def barrel():
    staves = "".join(stroke(f"M{x} -270Q{x * 1.45} -135 {x} 0", dark(WALL, 0.6), 3, 0.6) for x in (-54, -18, 18, 54))
    hoops = "".join(rod(f"M-104 {y}q104 26 208 0", "#7d8794", 14) for y in (-208, -68))
    return (shadow(0, 4, 150) + solid("M-88-270Q-132-135-88 0Q0 28 88 0Q132-135 88-270z", WALL, rounded("#b8733a"), 4) +
            staves + hoops + solid(disc(0, -270, 88, 20), "#cf9556", edge=4))


def cabin():
    rng = random.Random(7)
    room = planks(rng, -720, FLOOR_Y, 75, WALL) + planks(rng, FLOOR_Y, 720, 98, "#b57a42")
    room += flat(box(-1260, FLOOR_Y, 2520, 140), gradient("#2a120690", "#2a120600"))
    room += solid(box(-1270, FLOOR_Y - 30, 2540, 44), BEAM, edge=3)
    room += at(TABLE_X, -410, stern_window())
    for x in (-960, -450, 910):
        room += solid(box(x - 30, -730, 60, 730 + FLOOR_Y + 20), BEAM, rounded(BEAM), 3)
    room += solid(box(-1270, -730, 2540, 66), BEAM, edge=3)
    for x in (-1120, 1110):
        room += at(x, -250, porthole()) + at(x, 470, barrel())
    room += at(1110, 150, '<use href="#coinHeap"/>', 0.75) + at(-1120, 120, '<use href="#coinSack"/>', 0.9)
    room += at(-450, -500, lantern(), 0.9) + at(1030, -520, lantern())
    room += flat(box(-1260, -720, 2520, 1440), radial((0.55, "#1d0c2000"), (1, "#1d0c2088"), radius=0.72))
    return document((-1260, -720, 2520, 1440), room, opaque=True)


def table():
    top, cloth = box(-706, -414, 1412, 770, 110), box(-672, -346, 1344, 672, 80)
    legs = "".join(shadow(x, 484, 100, 16) + solid(f"M{x - 52} 340h104l-20 110q22 36-32 36t-32-36z", BEAM, rounded(BEAM), 4)
                   for x in (-540, 540))
    wood = solid(box(-706, -380, 1412, 764, 110), dark(BEAM, 0.15), edge=4) + solid(top, "#b8702f", edge=5)
    wood += stroke(box(-697, -405, 1394, 752, 102), light(WALL, 0.6), 3, 0.6)
    felt = flat(cloth, radial(light(FELT, 0.14), FELT, dark(FELT, 0.4), centre=(0.5, 0.35), radius=0.75))
    felt += flat(cloth, "url(#waves)", 0.22) + clipped(cloth, stroke(cloth, dark(FELT, 0.9), 22, 0.3))
    felt += stroke(cloth, dark(BRASS, 0.6), 9) + stroke(cloth, BRASS, 5)
    # A place for each card of the row, as GameKingView deals them.
    for slot in range(8):
        place = box(-68, -104, 136, 208, 14)
        suit = f'<use href="#{("spades", "hearts", "clubs", "diamonds")[slot % 4]}" fill="#d8ffe0" opacity=".16"/>'
        felt += at(528 - 151 * slot, -212, flat(place, dark(FELT, 0.8), 0.25) + stroke(place, "#ffe08a", 2.5, 0.45) +
                   at(0, 0, suit, 0.7))
    studs = "".join(solid(disc(x, -381, 9), BRASS) for x in (-600, -530, -460, 530, 600))
    return document((-716, -500, 1432, 1000), legs + wood + felt + studs)


def files():
    yield "GUI/Atlas/GameKingPk/img_pk_cabin.svg", cabin()
    yield "GUI/Atlas/GameKingPk/img_pk_table.svg", table()
