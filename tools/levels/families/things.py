"""What sailors and kings own."""

from levels.families import family, span
from levels.figures import *


@family(home=4, shank=span(3, 6), fluke=span(3, 6), rope=(0, 4, 5, 6, 7, 8, 9))
def anchor(shank, fluke, rope):
    arms = mirrored(stroke("440,-20 340,-170 150,-235", fluke))
    crossbar = mirrored(card(150, 200, 90))
    ropes = mirrored(stroke("810,-215 770,20 670,170 480,240", rope)) if rope else []
    return stacked(arms, crossbar, between(shank, (0, -225, 0), (0, 230, 0))) + ropes


@family(home=1, hull=span(2, 6), sail=span(2, 4), masts=(1, 2, 3))
def ship(hull, sail, masts):
    beam = 130 + 90 * sail * masts / 1.6
    keel = stacked(mirrored(stroke(f"{beam + 110},-190 {beam * 0.7 + 40},-255 125,-268", hull, ALONG)), card(0, -268, 90))
    canvas = moved(rows(span(1, sail), 230 / (sail - 1) if sail > 2 else 170), 0, 115)
    return keel + abreast(canvas, masts, PITCH * sail + 30)


@family(side=span(5, 8), wing=(0, 3, 4, 5, 6, 7, 8, 9))
def heart(side, wing):
    half = stroke("150,170 280,240 420,150 360,-10 150,-150", side)
    wings = between(wing, (775, 200, -50), (680, -200, -100))
    return stacked(card(0, 110), mirrored(half), card(0, -228)) + mirrored(wings)


@family(home=9, prongs=(3, 5, 7), height=span(2, 6), band=(1, 2))
def crown(prongs, height, band):
    step = 300 if prongs == 3 else 215
    spikes = joined(between(height, (x * 1.2, 220 - 90 * (i % 2), -x / 45), (x, -70, 0))
                    for i, x in enumerate(centred(prongs, step)))
    rim = [abreast(card(0, -170 - 50 * course), prongs - 1 + course, step) for course in range(band)]
    return stacked(spikes, *rim)


@family(home=2, count=(1, 2), shaft=span(4, 7), barb=span(2, 5))
def arrows(count, shaft, barb):
    head = folded(between(barb, (680 - 40 * barb, 205, 50), (680, 140, 50)))
    if count == 2:
        return mirrored(stacked(head, between(shaft, (140, 0, 90), (790, 0, 90))))
    feathers = folded(between(barb, (-520 - 50 * barb, 140, 55), (-520, 140, 55)))
    return stacked(head + feathers, between(2 * shaft - 1, (-560, 0, 90), (790, 0, 90), peaked))


@family(home=5, shaft=span(4, 8), teeth=(2, 3), bit=span(1, 4), order=(woven, peaked))
def key(shaft, teeth, bit, order):
    bow = moved(arc(10, 250, 90, 414, lambda i, n: order(i, n + 1), 90), -560)
    wards = joined(between(bit, (790 - 200 * i, -225 + 50 * (i % 2), 0), (790 - 200 * i, -110, 0)) for i in range(teeth))
    return bow + stacked(wards, between(shaft, (-100, 0, 90), (770, 0, 90), woven if shaft == 8 else rising))


@family(home=8, lid=(7, 9, 11), order=(peaked, woven, hollow), iris=span(2, 4), white=(0, 2, 3, 4))
def eye(lid, order, iris, white):
    lids = folded(stroke("-690,125 -370,225 0,268 370,225 690,125", lid, ALONG, order))
    return stacked(lids, mirrored(card(810, 0))) + rosette(iris) + mirrored(trail(white, 250, 0, 55, 0, 90))


@family(width=span(2, 4), knot=span(1, 3), thick=(1, 2))
def bow_tie(width, knot, thick):
    counts = [n for n in span(1, width) for n in ([n] if thick == 1 else [n, n])]
    step = min(170, 640 / len(counts))
    loop = [Card(150 + step * i, y, 90, -i) for i, n in enumerate(counts) for y in centred(n, PITCH)]
    return stacked(mirrored(loop), column(knot, 0, step=50))


@family(post=span(3, 6), beam=span(3, 5), load=span(2, 4), tilt=(0, 4))
def scales(post, beam, load, tilt):
    arms = moved(turned(mirrored(between(beam, (560, 0, 90), (130, 0, 90))), tilt), 0, 225)
    pan = upended(rows(span(1, load), 45))
    pans = joined(moved(pan, side * 560, -135 + side * 7 * tilt) for side in (-1, 1))
    return stacked(arms, between(post, (0, -230, 0), (0, 225, 0))) + pans


@family(home=9, size=(2, 3), tail=span(5, 9), pair=(False, True))
def kites(size, tail, pair):
    sail = rows([*span(1, size), *range(size - 1, 0, -1)], 90 if pair else 116)
    if pair:
        return mirrored(moved(sail, 670, 50) + stroke("400,-245 240,-170 170,20 130,210", tail))
    return moved(sail, 620) + stroke("220,-120 0,-220 -250,-60 -450,150 -780,90", 2 * tail - 3, ALONG, peaked)


@family(home=2, count=span(3, 5), handle=span(2, 5), flame=span(3, 5))
def torches(count, handle, flame):
    fire = moved(fan(flame, 50, 190), 0, 205)
    return abreast(stacked(between(handle, (0, -225, 0), (0, 20, 0)), fire), count, min(540, 1440 / (count - 1)))


@family(home=3, count=(1, 2, 3), bowl=(3, 4), stem=span(1, 3), handles=span(0, 6))
def goblets(count, bowl, stem, handles):
    cup = moved(rows(range(bowl, 0, -1), 200 / (bowl - 1)), 0, 130)
    foot = stacked(between(stem, (0, -60, 0), (0, -190, 0)) if stem > 1 else card(0, -150), mirrored(card(122, -268, 90)))
    ears = mirrored(stroke("500,230 690,150 660,-50 460,-140", handles, ALONG)) if handles > 3 and count == 1 else []
    return abreast(stacked(cup, foot), count, 1860 / max(count, 2.3)) + ears
