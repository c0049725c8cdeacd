"""The faces of the PK leaderboard's robots, in the order of their rows."""

from art.paint.svg import at, clipped, disc, document, domed, flat, gradient, light, mirrored, solid, stroke

INK, PINK, MUZZLE = "#2a160c", "#ff9db0", "#fff3dc"
BACKDROPS = ("#4db4f5", "#7ed86a", "#b98af5", "#45cfc4", "#ff9a8a")


def ears(outline, inside, colour):
    return mirrored(solid(outline, colour, edge=1.5) + (flat(inside, PINK) if inside else ""))


def head(fur):
    return solid(disc(0, 8, 27, 24), fur, domed(fur), 1.5)


def eyes(x=11, y=4):
    return mirrored(flat(disc(x, y, 3.4, 4.2), INK)) + flat(disc(x - 1, y - 1.5, 1.3) + disc(-x - 1, y - 1.5, 1.3), "#fff")


def snout(nose=INK):
    return flat(disc(0, 18, 12, 9), MUZZLE) + flat(disc(0, 13, 4.2, 3), nose) + \
        mirrored(stroke("M0 15q0 8 6 4", INK, 1.5))


def bear(fur):
    return ears(disc(21, -12, 10), disc(21, -12, 5), fur) + head(fur) + snout() + eyes()


def panda(fur):
    patches = mirrored(flat(disc(12, 5, 8, 9), "#4d5468") + flat(disc(11, 4, 5), "#fff"))
    return ears(disc(21, -12, 10), None, "#3a4054") + head(fur) + patches + snout() + eyes()


def mouse(fur):
    return ears(disc(22, -12, 14), disc(22, -12, 9), fur) + head(fur) + snout("#e8607c") + eyes()


def cat(fur):
    whiskers = mirrored(stroke("M15 15l16-3M15 19l15 3", INK, 1.1, 0.7))
    return ears("M6-13L25-28L26 0z", "M13-12L22-20L23-5z", fur) + head(fur) + snout("#e8607c") + whiskers + eyes()


def fox(fur):
    cheeks = mirrored(flat("M0 14Q12 6 26 11Q22 31 0 31z", MUZZLE))
    return ears("M4-13L24-32L27 2z", "M12-12L21-22L23-5z", fur) + head(fur) + cheeks + snout() + eyes()


def rabbit(fur):
    return ears(disc(11, -20, 7, 18), disc(11, -21, 3.5, 13), fur) + head(fur) + snout("#e8607c") + eyes()


def dog(fur):
    return head(fur) + ears("M15-14Q36-14 34 16Q22 22 20 2z", None, "#7a4a28") + flat(disc(0, 25, 4, 5), "#f0607c") + \
        snout() + eyes()


def pig(fur):
    nose = solid(disc(0, 17, 11, 8), "#ff8fb0", edge=1.5) + mirrored(flat(disc(4, 17, 1.8, 3), "#8f2552"))
    return ears("M8-14Q20-28 28-20L25 0z", None, fur) + head(fur) + nose + eyes()


def frog(fur):
    bulges = mirrored(solid(disc(14, -12, 11), fur, edge=1.5) + flat(disc(14, -12, 7), "#fff"))
    return head(fur) + bulges + eyes(14, -12) + stroke("M-15 13q15 15 30 0", INK, 2) + mirrored(flat(disc(20, 9, 4), PINK))


def lion(fur):
    mane = "".join(at(0, 6, solid(disc(0, 27, 9), "#c8641e", edge=1.5), angle=turn) for turn in range(0, 360, 30))
    return mane + head(fur) + snout() + eyes()


def bandana(colour):
    dots = flat(disc(-12, -9, 1.8) + disc(0, -13, 1.8) + disc(12, -9, 1.8), "#fff")
    return solid("M-25-2Q-20-19 0-19T25-2Q0-10-25-2z", colour, edge=1.5) + dots


SAILOR = solid("M-15-12l-4-11q19-9 38 0l-4 11z", "#f4f8ff", edge=1.5) + stroke("M-14-12h28", "#1b5fc0", 4)
BOW = at(14, -14, mirrored(solid("M0 0l11-7v14z", "#ff4f7b", edge=1.5)) + solid(disc(0, 0, 3), "#ffd23c", edge=1), angle=20)

CREW = (
    bear("#b9783f") + SAILOR, cat("#ffa53c") + BOW, panda("#f8f6f0"), rabbit("#f4ede4"), fox("#f57a2a"),
    frog("#6fcf45"), pig("#ffb3c6") + BOW, mouse("#b4bccb"), dog("#e8b878") + bandana("#e03a44"),
    bear("#7d4c2c") + bandana("#ffc629"), cat("#e8cf9c") + SAILOR, lion("#ffc94d"), dog("#f6e6c8"), cat("#9aa6bd"),
    rabbit("#c99a6a") + BOW, bear("#f2f0ea") + bandana("#2a8ee0"), frog("#4fd0b0"), pig("#ffc7a8") + SAILOR,
    mouse("#c48a58") + bandana("#3fae1f"))


def portrait(figure, backdrop):
    inside = flat(disc(0, 0, 37), gradient(light(backdrop, 0.45), backdrop)) + figure
    frame = stroke(disc(0, 0, 37), "#8a5a20", 5.5) + stroke(disc(0, 0, 37), "#fff6d8", 3)
    return document((-40, -40, 80, 80), clipped(disc(0, 0, 37), inside) + frame)


def files():
    for number, figure in enumerate(CREW, 1):
        yield f"GUI/Atlas/GameKingPk/img_pk_leader_face{number}.svg", portrait(figure, BACKDROPS[number % len(BACKDROPS)])
