"""Plants, skies and mountains."""

import math

from levels.families import family, span
from levels.figures import *


@family(home=1, count=(1, 2), trunk=span(3, 7), frond=span(2, 5))
def palms(count, trunk, frond):
    reach = 325 if count == 2 else 300 + 60 * frond
    upper = between(frond, (reach, 255, -88), (150, 238, -74))
    lower = between(frond, (reach, -30 - reach / 5, 32), (225, 5, 62))
    palm = stacked(between(trunk, (0, -230, 0), (0, -5, 0)), mirrored(upper + lower), card(0, 170))
    return abreast(palm, count, 930)


@family(home=1, length=span(2, 5), sun=([1, 2], [2, 3], [1, 2, 3]), sea=(7, 9, 11, 13), order=(woven, peaked))
def sunrise(length, sun, sea, order):
    beams = (between(length, (500 + 58 * length, -10, -80), (400, -70, -80))
             + between(length, (330 + 55 * length, 220, -62), (290, 200, -50)))
    disc = moved(rows(sun, 60), 0, -130 + 30 * len(sun) + 35)
    return mirrored(beams) + disc + trail(sea, -65 * (sea - 1), -270, 130, 0, 90, order=order)


@family(home=7, count=span(1, 3), petals=(6, 8, 10), heart=span(1, 3), leaf=span(0, 7))
def flowers(count, petals, heart, leaf):
    bloom = stacked(arc(petals, {6: 175, 8: 205, 10: 230}[petals], 0, 360 - 360 / petals, woven), rosette(heart))
    leaves = folded(between(leaf, (520 + 36 * leaf, 205, -55), (490, 140, -55))) if count == 1 else []
    return abreast(bloom, count, 620 if count == 3 else 760) + mirrored(leaves)


@family(home=7, count=span(1, 3), petals=span(2, 7), pad=(0, 3, 5))
def lotus(count, petals, pad):
    radius = (400, 280, 185)[count - 1]
    bloom = stacked(mirrored(arc(petals, radius, 80, math.degrees(math.atan(82 / (radius - 118))) + 1)),
                    card(0, radius + 20))
    step = min(130, radius / 2.2) if pad == 5 else 150
    return abreast(bloom + trail(pad, -step * (pad - 1) / 2, -130, step, 0, 90, order=peaked), count, 1860 / count)


@family(home=3, count=(2, 3), tiers=span(2, 4), trunk=span(1, 4))
def pines(count, tiers, trunk):
    boughs = [mirrored(card(128 + 14 * tier, 140 - 70 * tier, 30 + 5 * tier)) for tier in range(tiers)]
    stem = between(trunk, (0, -230, 0), (0, 90 - 70 * tiers, 0))
    return abreast(stacked(stem, *boughs[::-1], card(0, 230)), count, 620 if count == 3 else 780)


@family(home=3, count=(5, 7, 9), longest=span(3, 7), shortest=span(1, 3))
def icicles(count, longest, shortest):
    lengths = [longest if i % 2 == count // 2 % 2 else shortest for i in range(count)]
    spikes = joined(between(n, (x, 170 - min(85, 400 / longest) * (n - 1), 0), (x, 170, 0))
                    for n, x in zip(lengths, centred(count, 200)))
    return stacked(spikes, [Card(x, 265, 90) for x in centred(count // 2, 400)])


@family(home=2, height=span(3, 6), plume=span(2, 6))
def volcano(height, plume):
    cone = moved(rows(span(2, height + 1), 210 / (height - 1)), 0, -125)
    smoke = stroke("130,235 350,265 580,220 760,90", plume + 1, ALONG)
    return cone + mirrored(inverted(smoke))


@family(home=8, moons=(1, 2), n=(5, 7), star=([1, 2, 1], [1, 2, 1, 2, 1], [1, 2, 3, 2, 1]))
def crescents(moons, n, star):
    moon = stroke("170,245 -90,190 -200,0 -90,-190 170,-245", n, ALONG, peaked)
    if moons == 2:
        return mirrored(moved(moon, -600)) + rows(star, 100)
    return moved(moon, -560) + moved(rows(star, 90), 50) + moved(rows([1, 2, 1], 80), 560, 120)


@family(home=5, count=(2, 3), stem=span(3, 7), arm=span(1, 4))
def cacti(count, stem, arm):
    limb = stacked(card(130, -60, 90), between(arm, (205, 10, 0), (205, 10 + 45 * (arm - 1), 0)))
    return abreast(stacked(mirrored(limb), between(stem, (0, -230, 0), (0, 230, 0))), count, 820 if count == 2 else 630)


@family(home=9, count=(2, 3), width=span(3, 5), drops=span(2, 4))
def clouds(count, width, drops):
    cloud = moved(rows([width - 2, width - 1, width], 60), 0, 170)
    rain = abreast(trail(drops, 0, -150, -8, -22, -15), width - 1, 220)
    return abreast(cloud + rain, count, 1860 / count)


@family(leaves=span(6, 9), medal=([1, 2, 1], [1, 2, 3, 2, 1], [2, 3, 4, 3, 2]))
def laurel(leaves, medal):
    sprig = stroke("160,-205 470,-190 720,-30 740,195", leaves, -50)
    return mirrored(inverted(sprig)) + moved(rows(medal, 36), 0, 150)


@family(home=8, count=span(2, 3), stalk=span(1, 5), cap=(3, 5, 7))
def toadstools(count, stalk, cap):
    hood = moved(fan(cap, {3: 50, 5: 92, 7: 132}[cap], 340 if cap == 7 else 330 if cap == 5 else 300, peaked), 0, 215)
    return abreast(stacked(between(stalk, (0, -230, 0), (0, 20, 0)), hood), count, 1860 / count)
