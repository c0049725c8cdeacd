"""Plain geometry."""

import math

from levels.families import family, span
from levels.figures import *


@family(count=span(4, 9), depth=span(2, 6), sway=(0, 120))
def palisade(count, depth, sway):
    return abreast(column(depth, 0, step=65), count, min(230, 1700 / (count - 1)), sway * (count % 2))


@family(count=span(2, 5), height=span(2, 5))
def peaks(count, height):
    return abreast(rows(span(1, height)), count, PITCH * max(height - 1, 2))


@family(count=span(1, 5), width=span(2, 5))
def diamonds(count, width):
    return abreast(rows([*span(1, width), *range(width - 1, 0, -1)]), count, PITCH * width + 40)


@family(home=5, count=span(1, 4), width=span(2, 5), order=(rising, peaked))
def hourglasses(count, width, order):
    return abreast(rows([*range(width, 1, -1), *span(1, width)], 130, order), count, PITCH * width + 80)


@family(home=9, width=span(6, 9), bands=span(2, 6), tapers=(True, False))
def rainbow(width, bands, tapers):
    step = math.degrees(164 / (1380 - 62 * bands))
    counts = [width - (band if tapers else band % 2) for band in range(bands)]
    return stacked(*(arc(n, 1440 - 62 * band, -step * (n - 1) / 2, step * (n - 1) / 2, lambda i, n: 0)
                     for band, n in enumerate(counts)))


@family(count=(2, 3), depth=span(2, 8))
def chevrons(count, depth):
    step = min(90, 380 / depth)
    arms = mirrored(trail(depth, 130, step * depth, 0, -step, -28))
    return abreast(stacked(arms, card(0, -15)), count, 580)


@family(legs=(2, 4, 6), slope=span(2, 8), gems=span(0, 4))
def zigzag(legs, slope, gems):
    n, order = legs * slope + 1, ridged(slope)
    step, rise = min(110, 1700 / (n - 1)), min(110, REACH / slope)
    line = [Card(x, -rise * order(i, n), 0, order(i, n)) for i, x in enumerate(centred(n, step))]
    return line + abreast(column(gems, 0, -rise * gems / 6, 30), legs // 2, 2 * slope * step) if gems else line


@family(count=(2, 3), arm=span(2, 4), tilt=(0, 45))
def crosses(count, arm, tilt):
    far = 295 if tilt and count == 2 else 232
    cross = stacked(around(ray(arm, tilt, far, 199), 4), card(0, 0, 45 - tilt))
    return abreast(cross, count, 820 if count == 2 else 620)


@family(count=(2, 3), side=span(1, 3), centre=span(0, 3))
def frames(count, side, centre):
    corners = mirrored(folded(card(170, 190)))
    edges = (folded(between(side, (0, 268 - 22 * (side - 1), 90), (0, 268, 90)))
             + mirrored(between(side, (215 - 22 * (side - 1), 0, 0), (215, 0, 0))))
    return abreast(stacked(corners, edges) + column(centre, 0, 0, 18), count, 620 if count == 3 else 760)


@family(home=7, count=span(2, 3), leaves=span(4, 9), tiers=(1, 2))
def fans(count, leaves, tiers):
    spread = min(17 * (leaves - 1), 80 if count == 3 else 110)
    if tiers == 1:
        return abreast(stacked(fan(leaves, spread, 230), card(0, -190)), count, sway=110 * (count % 2))
    return abreast(folded(moved(fan(leaves, spread * 0.6, 300), 0, 205)), count)


@family(count=(1, 2), order=(woven, peaked), core=span(0, 3), flank=span(0, 6))
def rings(count, order, core, flank):
    ring = arc(10, 250, 0, 324, lambda i, n: order(i, n + 1), 90) + rosette(core)
    return abreast(ring, count, 740) + mirrored(column(flank, 480 + 370 * (count - 1)))


@family(curl=span(6, 9), tail=span(0, 9), turns=(reflected, lambda figure: turned(figure, 180)))
def spirals(curl, tail, turns):
    coil = stroke("170,-255 480,-245 750,-130 790,110 580,250 350,160 380,-10 540,-10", curl + tail, ALONG,
                  lambda i, n: abs(i - tail))
    return coil + turns(coil)


@family(home=4, lines=(1, 2, 3), n=(9, 11, 13, 15, 17, 19), slope=(1, 2, 4))
def waves(lines, n, slope):
    swell = (130, 75, 16)[lines - 1]
    step = min(150, 1580 / (n - 1))
    wave = [Card(x, swell * math.cos(x / 130), math.degrees(math.atan(-swell / 130 * math.sin(x / 130))) * 0.5
                 + (90 if lines == 3 else 0), ridged(slope)(i, n)) for i, x in enumerate(centred(n, step))]
    return joined(moved(wave, 0, y) for y in centred(lines, 300 if lines == 2 else 235))


@family(width=span(3, 7), depth=span(1, 3), lines=(1, 2))
def basket(width, depth, lines):
    warp = abreast(trail(depth, 0, 24 * (depth - 1), 0, -24), width, 260)
    weft = abreast(card(0, 0, 90), width - 1, 260)
    band = stacked(warp, weft)
    return band if lines == 1 else folded(moved(band, 0, 150))


@family(depth=span(2, 9), beams=(2, 3), core=span(1, 3))
def burst(depth, beams, core):
    reach = min(780, 300 + 95 * depth)
    if beams == 2:
        arms = folded(between(depth, (reach, 225, -72), (175, 110, -72)))
    else:
        arms = folded(between(depth, (reach, 245, -82), (190, 190, -82))) + between(depth, (reach, 0, 90), (250, 0, 90))
    return stacked(mirrored(arms), column(core, 0, step=60))
