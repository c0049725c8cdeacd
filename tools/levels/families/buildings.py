"""Things of stone and timber."""

from levels.families import family, span
from levels.figures import *


@family(home=5, height=span(4, 9), obelisk=span(0, 6))
def pyramid(height, obelisk):
    return rows(span(1, height)) + mirrored(column(obelisk, PITCH * height / 2 + 170))


@family(home=6, width=span(5, 10), courses=span(2, 6))
def wall(width, courses):
    return rows([width - course % 2 for course in range(courses)], 125)


@family(home=6, steps=span(3, 5), lowest=span(1, 4), order=(1, -1))
def stairs(steps, lowest, order):
    heights = list(range(lowest, lowest + steps))[::-order]
    rise = min(90, REACH / (max(heights) - 1))
    return mirrored(joined(column(n, 185 * i, rise * n / 2, rise) for i, n in enumerate(heights)))


@family(half=span(4, 8), pier=span(2, 5), boats=(1, 2))
def bridge(half, pier, boats):
    deck = stroke("-600,105 -320,200 0,230 320,200 600,105", 2 * half + 1, ACROSS if half > 5 else ALONG, peaked)
    piers = mirrored(between(pier, (835, 130, 0), (835, -230, 0)))
    boat = stacked(mirrored(card(130, -252, 98)), card(0, -160))
    return deck + piers + abreast(boat, boats, 620)


@family(home=9, tower=span(3, 8), keep=span(2, 5), walls=span(1, 3))
def castle(tower, keep, walls):
    turret = moved(stacked(between(tower, (0, -230, 0), (0, 110, 0)), mirrored(card(86, 230))), 730)
    curtain = moved(rows([2, 1, 2][:walls], 80), 385, -230 + 40 * (walls - 1))
    return mirrored(turret + curtain) + moved(rows([1 + i % 2 for i in range(keep)]), 0, -230 + 55 * (keep - 1))


@family(home=6, pillars=span(3, 6), height=span(2, 7))
def temple(pillars, height):
    shafts = abreast(between(height, (0, -230, 0), (0, 0, 0)), pillars, 270)
    beams = abreast(card(0, 150, 90), pillars, 270)
    gable = [Card(x, 265 - abs(x) / 6, 90 - x / 60) for x in centred(pillars - 1, 270)]
    return stacked(shafts, beams, gable)


@family(home=7, count=(1, 2), post=span(2, 6), beam=span(2, 4))
def gates(count, post, beam):
    half = 270 if count == 2 else 480
    posts = mirrored(between(post, (half - 50, -228, 0), (half - 70, 90, 0)))
    lintel = mirrored(between(beam, (half + 50, 245, 102), (125, 215, 90)))
    lantern = column(3, 0, -160, 50) if count == 1 else []
    return abreast(stacked(posts, lintel, card(0, 215)) + lantern, count, 940)


@family(count=span(3, 5), height=span(2, 7), stepped=(0, 1))
def towers(count, height, stepped):
    def tower(n):
        top = -170 + min(70, 260 / n) * (n - 1)
        return stacked(card(0, -270, 90), between(n, (0, -170, 0), (0, top, 0)), mirrored(card(84, top + 130)))

    return joined(moved(tower(max(1, height + stepped * 2 * (peaked(i, count) - 1))), x)
                  for i, x in enumerate(centred(count, min(480, 1500 / (count - 1)))))


@family(home=3, count=(2, 3), storeys=span(1, 4), tiles=span(1, 3))
def village(count, storeys, tiles):
    walls = mirrored(between(storeys, (84, -20 - 65 * (storeys - 1), 0), (84, -20, 0)))
    roof = mirrored(between(tiles, (142 + (12 if count == 3 else 55) * (tiles - 1), 150 - 38 * (tiles - 1), 55),
                            (143, 150, 55)))
    return abreast(stacked(walls, roof, card(0, 230)), count, 620 if count == 3 else 860)


@family(home=7, count=span(1, 3), roofs=(2, 3), eave=span(1, 3))
def pagodas(count, roofs, eave):
    widest = (520, 300, 180)[count - 1]
    floors = []
    for floor in range(roofs):
        y, width = -250 + 190 * floor, widest - (widest - 130) * floor / roofs
        floors.append(mirrored(between(eave, (width, y + 22, 100), (124, y, 90))))
    core = [Card(0, -155 + 190 * floor, 0, floor) for floor in range(roofs)]
    return abreast(stacked(joined(floors), core), count, 1860 / count)
