"""Animals of the islands."""

from art.paint.geometry import points
from levels.families import family, span
from levels.figures import *


@family(home=4, body=span(2, 4), belly=span(0, 1), tail=span(2, 5), order=(rising, hollow), facing=(list, reflected))
def fish(body, belly, tail, order, facing):
    counts = [*span(1, body), *[body - 1, body] * belly, *range(body - 1, 0, -1)]
    scales = [Card(-140 * i, y, 90, -order(i, len(counts))) for i, n in enumerate(counts) for y in centred(n, PITCH)]
    root = -140 * (len(counts) - 1) - 150
    fin = folded(between(tail, (root - 45 * tail, 205, 60), (root, 128, 60)))
    return facing(stacked(fin, scales))


@family(home=1, count=span(3, 5), wing=span(1, 4))
def gulls(count, wing):
    gull = stacked(mirrored(between(wing, (143 + 12 * wing, 20 + 14 * wing, -50), (143, 30, -65))), card(0, 0))
    places = {3: "-600,-150 0,150 600,-150", 4: "-600,175 200,175 -200,-175 600,-175",
              5: "-620,175 0,175 620,175 -330,-175 330,-175"}
    return joined(moved(gull, x, y) for x, y in points(places[count]))


@family(home=7, count=(1, 2), upper=span(2, 8), lower=span(2, 6))
def butterflies(count, upper, lower):
    far = 320 if count == 2 else 230 + 55 * upper
    wings = (between(upper, (far, 205, -45), (170, 125, -68))
             + between(lower, (far * 0.8, -208, 42), (170, -132, 62)))
    return abreast(stacked(mirrored(wings), card(0, 0)), count, 940)


@family(home=9, feathers=span(6, 8), under=(0, 4, 5, 6, 7), tail=(3, 5))
def eagle(feathers, under, tail):
    wing = stroke("790,190 520,205 300,140 130,90", feathers, -165)
    down = stroke("680,-110 450,-110 310,-170", under, -150) if under else []
    plume = moved(upended(fan(tail, 44, 150)), 0, -205)
    return stacked(mirrored(wing + down), card(0, 190)) + plume


@family(home=6, plumes=(2, 3), length=span(2, 8), body=span(2, 4))
def peacock(plumes, length, body):
    feathers = {2: [((300, 210, -25), (150, 0, -25)), ((760, 20, -65), (380, -150, -65))],
                3: [((150, 218, -10), (110, 70, -10)), ((620, 205, -48), (350, 10, -48)),
                    ((790, -170, -82), (370, -245, -82))]}
    tail = joined(between(length, tip, root) for tip, root in feathers[plumes])
    return stacked(mirrored(tail), between(body, (0, -80, 0), (0, -230, 0)))


@family(home=1, shell=(3, 4), claw=span(2, 5), leg=span(2, 5))
def crab(shell, claw, leg):
    edge = PITCH * shell / 2
    arm = between(claw, (edge + 290, 100, -55), (edge + 150, 5, -55))
    pincers = card(edge + 230, 215, 8) + card(edge + 450, 160, -75)
    legs = between(leg, (edge + 150 + 55 * leg, -228, 68), (edge + 145, -225, 80))
    return moved(rows([shell - 1, shell, shell - 1]), 0, -90) + mirrored(stacked(pincers, arm) + legs)


@family(home=4, count=span(1, 3), length=span(2, 6))
def jellyfish(count, length):
    arms = (6, 4, 3)[count - 1]
    tentacles = joined(between(length, (x * (1.5, 1.2, 1.12)[count - 1], -215, x / 22), (x, 10, 0))
                       for x in centred(arms, PITCH + 6))
    bell = moved(rows([arms - 1, arms - 2], -70), 0, 190)
    return abreast(stacked(tentacles, bell), count, 1860 / count)


@family(home=1, shell=span(3, 5), flipper=span(2, 4), neck=span(2, 3))
def turtle(shell, flipper, neck):
    back = rows([*span(shell - 2, shell), shell - 1, shell - 2], 90)
    edge = PITCH * shell / 2
    flippers = mirrored(folded(between(flipper, (edge + 110 + 45 * flipper, 225, -62), (edge + 145, 212, -62))))
    return back + flippers + trail(neck, edge + 135, 0, 70, 0, 90) + card(-edge - 135, 0, 90)


@family(home=8, leg=span(3, 7), pairs=(2, 3), body=(3, 5))
def spider(leg, pairs, body):
    reach = min(750, 440 + 55 * leg)
    legs = folded(stroke(f"{reach},215 {reach / 2 + 155},255 310,215", leg))
    if pairs == 3:
        legs += between(leg, (reach + 50, 0, 90), (300, 0, 90))
    return mirrored(legs) + rows([1, 2, 1, 2, 1][:body])


@family(home=6, n=span(11, 25), slope=(2, 3, 4, 6, 8), egg=span(0, 4))
def serpent(n, slope, egg):
    body = stroke("-800,-220 -690,120 -480,230 -290,60 -170,-170 40,-240 230,-80 330,150 540,240 790,130", n, ALONG,
                  ridged(slope))
    return body + column(egg, -510, -160, 45) + column(egg, 20, 150, 45) + column(egg, 600, -150, 45)


@family(home=8, ribs=span(2, 4), length=span(2, 5))
def bat(ribs, length):
    wing = joined(between(length, (250 + 185 * i, 80 + 50 * i - 55 * length, 4 * i), (235 + 175 * i, 80 + 45 * i, 0))
                  for i in range(ribs))
    bones = [Card(150 + 175 * i, 150 + 38 * i, 102, i % 2) for i in range(ribs)]
    return stacked(mirrored(wing), mirrored(bones), column(3, 0, 0, 110))
