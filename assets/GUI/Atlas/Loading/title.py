"""The title picture: a beach that looks out on the islands of the journey."""

import math
import random

WIDTH, HEIGHT, HORIZON = 2520, 1440, 850
SUN = (1260, 560)

DEFINITIONS = """
<linearGradient id="titleSky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1670d8"/>
<stop offset=".42" stop-color="#45b4f5"/><stop offset=".76" stop-color="#b4ecfb"/><stop offset="1" stop-color="#fff0c8"/></linearGradient>
<linearGradient id="titleSea" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1688d8"/>
<stop offset=".35" stop-color="#16b0dc"/><stop offset=".7" stop-color="#55e0d8"/><stop offset="1" stop-color="#b9f7dc"/></linearGradient>
<linearGradient id="titleCloud" gradientUnits="userSpaceOnUse" x1="0" y1="-110" x2="0" y2="40">
<stop offset=".3" stop-color="#fff"/><stop offset="1" stop-color="#c4e6fb"/></linearGradient>
<radialGradient id="titleRay" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="1300">
<stop offset="0" stop-color="#fff" stop-opacity=".4"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>
<linearGradient id="titleAsh" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9a6a86"/><stop offset="1" stop-color="#6f86b0"/></linearGradient>
<linearGradient id="titleIce" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8fb4e6"/><stop offset="1" stop-color="#7cc0e4"/></linearGradient>
<linearGradient id="titleHill" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7fd46a"/><stop offset="1" stop-color="#2c9a68"/></linearGradient>
<g id="titlePuff" fill="url(#titleCloud)"><circle cx="-130" cy="-4" r="44"/><circle cx="-66" cy="-36" r="62"/><circle cx="14" cy="-58" r="74"/>
<circle cx="92" cy="-20" r="56"/><circle cx="152" cy="6" r="34"/><rect x="-200" y="0" width="410" height="42" rx="21"/></g>
<path id="titleGull" d="M-34-4Q-16-20 0 2Q16-20 34-4Q16-10 0 10Q-16-10-34-4z" fill="#fff"/>
"""

VOLCANO = """<g transform="translate(600 858)">
<g fill="#fff" opacity=".75"><circle cx="6" cy="-236" r="22"/><circle cx="-18" cy="-268" r="30"/><circle cx="-62" cy="-296" r="38"/><circle cx="-112" cy="-304" r="26"/></g>
<path d="M-230 0Q-90-70-40-204q40 14 80 0Q96-70 240 0z" fill="url(#titleAsh)"/>
<path d="M40-204Q96-70 240 0H70Q40-100 14-197z" fill="#4c4a80" opacity=".3"/>
<path d="M-40-204q40-12 80 0l12 32q-14 4-18 34q-4 16-12 0q-4-26-14-22q-8 4-10 46q-6 16-12 0q0-44-12-44q-12 16-24-12z" fill="url(#orange)"/>
<path d="M-290 2q30-50 80-36q30-40 80-14q40-22 80 4q50-30 100-4q50-24 90 4q50-20 80 14q40-6 60 32z" fill="url(#titleHill)"/>
<path d="M-320 8q20-18 70-14h490q50-4 74 14z" fill="#ffeebb"/></g>"""

SNOW = """<g transform="translate(1960 856)">
<path d="M-250 0l130-150l50 46l84-136l96 140l40-40L270 0z" fill="url(#titleIce)" stroke="url(#titleIce)" stroke-width="12" stroke-linejoin="round"/>
<path d="M-42-150l56-90l62 90l-34-16l-20 30l-24-32zM-160-104l40-46l42 40l-26-6l-16 20l-14-18zM122-112l28-28l34 40l-30-10l-12 14z" fill="#fff" stroke="#fff" stroke-width="12" stroke-linejoin="round"/>
<path d="M14-240l96 140l40-40L270 0H60l-30-110z" fill="#3f6fc0" opacity=".2"/>
<path d="M-290 8q20-24 80-20q90-22 200-6q140-16 230 6q60-2 80 20z" fill="#f2fbff"/></g>"""

SHIP = """<g transform="translate(1900 975) scale(.74)" stroke-linejoin="round">
<ellipse cy="26" rx="130" ry="13" fill="#0d6cb4" opacity=".35"/>
<path d="M-4-226h8V-20h-8z" fill="#6b3a17"/><path d="M4-226l52 12l-52 16z" fill="url(#red)"/>
<path d="M12-192Q104-130 98-44H12q20-70 0-148z" fill="url(#cream)" stroke="#d9b377" stroke-width="3"/>
<path d="M-12-176Q-50-100-104-44h92z" fill="url(#paper)" stroke="#d9b377" stroke-width="3"/>
<use href="#hearts" transform="translate(54 -92) scale(.42)" fill="#e8453f"/>
<path d="M-122-34H122Q106 20 70 24H-70Q-104 18-122-34z" fill="url(#wood)" stroke="#5c2f10" stroke-width="4"/>
<path d="M-114-18H114" stroke="#ffd45c" stroke-width="7"/>
<path d="M-120 24q20-14 40 0t40 0t40 0t40 0t40 0t40 0" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round"/></g>"""

STARFISH = """<path d="M0-38l11 25l27 2l-20 19l6 27l-24-14l-24 14l6-27l-20-19l27-2z" fill="url(#red)" stroke="#e0503f" stroke-width="10" stroke-linejoin="round"/>
<path d="M0-22v.1M20-5v.1M13 19v.1M-13 19v.1M-20-5v.1M0 0v.1" stroke="#ffe3c4" stroke-width="6" stroke-linecap="round"/>"""

SHELL = """<path d="M-10 22L-36-4Q-34-34 0-38Q34-34 36-4L10 22l4 10h-28z" fill="#ffd0d6" stroke="#d9808f" stroke-width="4" stroke-linejoin="round"/>
<path d="M0 20V-34M-5 20l-15-46M5 20l15-46" stroke="#eb9daa" stroke-width="3" fill="none"/>"""


def use(symbol, x, y, scale=1, extra=""):
    return f'<use href="#{symbol}" transform="translate({x:.0f} {y:.0f}) scale({scale})" {extra}/>'


def sky():
    rays = "".join(f'<path d="M0 0L1500-110V110z" transform="rotate({turn})"/>' for turn in range(0, 360, 18))
    clouds = [(470, 400, 1.15), (2090, 350, 1.25), (860, 120, .8), (1750, 90, .95), (130, 700, .9), (2400, 660, .8)]
    bank = "".join(use("titlePuff", x, HORIZON - 14, scale, 'opacity=".7"')
                   for x, scale in [(240, 1), (930, .8), (1230, .55), (1580, .85), (2290, 1.05)])
    gulls = [(690, 290, 1), (610, 250, .7), (1900, 520, .9), (1980, 560, .6)]
    return (f'<rect width="{WIDTH}" height="{HORIZON + 2}" fill="url(#titleSky)"/>'
            f'<g transform="translate{SUN}" fill="url(#titleRay)">{rays}<circle r="640" fill="url(#glow)"/></g>'
            + "".join(use("titlePuff", *cloud) for cloud in clouds) + bank
            + "".join(use("titleGull", *gull) for gull in gulls))


def sea(dice):
    glints = []
    for _ in range(130):
        depth = dice.random()
        x, y = dice.uniform(0, WIDTH), HORIZON + 22 + 200 * depth
        glints.append(f'<path d="M{x:.0f} {y:.0f}h{dice.uniform(14, 40) * (1 + depth):.0f}" '
                      f'stroke-width="{2 + 3 * depth:.1f}" opacity="{.75 - abs(x - SUN[0]) / 2300:.2f}"/>')
    return (f'<rect y="{HORIZON}" width="{WIDTH}" height="330" fill="url(#titleSea)"/>'
            f'<ellipse cx="{SUN[0]}" cy="{HORIZON + 70}" rx="560" ry="80" fill="url(#glow)" opacity=".45"/>'
            f'<g stroke="#fff" stroke-linecap="round">{"".join(glints)}</g>')


def shore(offset, ripple):
    """The outline of everything below a line that runs along the bay."""
    def height(x):
        return 1120 + offset - 130 * ((x - WIDTH / 2) / (WIDTH / 2)) ** 2 + ripple * (math.sin(x / 61) + math.sin(x / 143))

    return f'M0 {HEIGHT}L' + " ".join(f"{x} {height(x):.1f}" for x in range(0, WIDTH + 1, 10)) + f"V{HEIGHT}z"


def beach(dice):
    grains = "".join(f'<ellipse cx="{dice.uniform(0, WIDTH):.0f}" cy="{dice.uniform(1170, HEIGHT):.0f}" '
                     f'rx="{dice.uniform(3, 8):.1f}" ry="2.500" fill="{dice.choice(["#dcae66", "#fff6da"])}"/>'
                     for _ in range(260))
    return (f'<path d="{shore(-52, 7)}" fill="#c8fbea" fill-opacity=".45" stroke="#fff" stroke-opacity=".6" stroke-width="4"/>'
            f'<path d="{shore(-18, 6)}" fill="#fff"/><path d="{shore(2, 5)}" fill="#ecd095"/>'
            f'<path d="{shore(28, 2)}" fill="url(#sand)"/>{grains}'
            f'<g transform="translate(1850 1195) rotate(14) scale(1 .8)">{STARFISH}</g>'
            f'<g transform="translate(1960 1150) rotate(-18) scale(.8 .7)">{SHELL}</g>'
            f'<g transform="translate(980 1350) rotate(20) scale(1 .85)">{SHELL}</g>'
            f'<g transform="translate(1600 1370) rotate(-20) scale(.9 .7)">{STARFISH}</g>')


def treasure():
    coins = [(-128, 78), (-84, 92), (104, 84), (140, 70), (60, 100), (190, 104)]
    return ('<g transform="translate(600 1110)"><ellipse cy="84" rx="170" ry="26" fill="#c9974e" opacity=".5"/>'
            '<use href="#chestClosed" transform="translate(0 -8) rotate(-4) scale(1.300)" fill="url(#wood)"/>'
            + "".join(use("coin", x, y, ".72 .56") for x, y in coins) + "</g>")


def files():
    dice = random.Random(11)
    body = sky() + sea(dice) + VOLCANO + SNOW + SHIP + beach(dice) + treasure()
    yield ("GUI/Atlas/Loading/title.svg",
           f'<svg viewBox="0 0 {WIDTH} {HEIGHT}" data-opaque="true"><defs>{DEFINITIONS}</defs>{body}</svg>')
