"""The game's logo, and the window icon that repeats its fan of cards."""

import math

RED, BLACK = "#d92e3a", "#22304a"

DEFINITIONS = """
<linearGradient id="logoFace" x1="0" y1="0" x2="0" y2="1"><stop offset=".2" stop-color="#fffbd0"/><stop offset=".48" stop-color="#ffdc45"/>
<stop offset=".52" stop-color="#ffc11f"/><stop offset=".85" stop-color="#f7901a"/></linearGradient>
<path id="logoSpark" d="M0-30Q4-4 30 0Q4 4 0 30Q-4 4-30 0Q-4-4 0-30z" fill="#fff"/>
"""


def card(rank, suit, transform):
    ink = RED if suit in ("hearts", "diamonds") else BLACK
    return (f'<g transform="{transform}" fill="{ink}"><use href="#blank"/>'
            f'<text x="-44" y="-62" font-size="58" text-anchor="middle">{rank}</text>'
            f'<use href="#{suit}" transform="translate(-44 -34) scale(.36)"/>'
            f'<use href="#{suit}" transform="translate(14 26) scale(.95)"/></g>')


def arched(word, advances, radius, attributes, drop=0):
    """The word on an arc whose top is at the origin, letter by letter: the renderer has no text on a path."""
    letters, along = [], -sum(advances) / 2
    for letter, advance in zip(word, advances):
        turn = (along + advance / 2) / radius
        x, y = radius * math.sin(turn), radius * (1 - math.cos(turn)) + drop
        letters.append(f'<text transform="translate({x:.1f} {y:.1f}) rotate({math.degrees(turn):.1f})">{letter}</text>')
        along += advance
    return f'<g text-anchor="middle" stroke-linejoin="round" {attributes}>{"".join(letters)}</g>'


def name():
    def layer(fill, stroke, width, drop=0):
        paint = f'font-size="270" fill="{fill}" stroke="{stroke}" stroke-width="{width}"'
        return arched("HELDRA", [178, 152, 140, 172, 170, 178], 2000, paint, drop)

    plaque = '<path d="M-460-50Q0-150 460-50" fill="none" stroke="#1c5cb8" stroke-width="190"/>'
    rim = layer("#123a7a", "#123a7a", 66, 18) + plaque + layer("#1c5cb8", "#1c5cb8", 64)
    depth = "".join(layer("#a84a08", "#a84a08", 26, drop) for drop in (12, 6, 0))
    face = layer("#fff8c8", "#fff8c8", 15, -3) + layer("url(#logoFace)", "url(#logoFace)", 12)
    return f'<g filter="url(#drop)">{rim}</g>{depth}{face}'


def ribbon():
    tail = ('<path d="M330 48l178 34l-52 50l30 66l-176-36z" fill="#c42636" stroke="#7d1220" stroke-width="6"/>'
            '<path d="M310 162l4-40l78 18z" fill="#7d1220"/>')

    def word(paint, drop):
        return arched("SOLITAIRE", [72, 78, 66, 40, 68, 78, 42, 76, 68], 2000, f'font-size="104" {paint}', drop)

    return (f'<g stroke-linejoin="round" filter="url(#drop)">{tail}<g transform="scale(-1 1)">{tail}</g>'
            '<path d="M-410 20Q0-58 410 20l-18 122Q0 68-392 142z" fill="url(#red)" stroke="#7d1220" stroke-width="6"/></g>'
            '<path d="M-394 31Q0-43 394 31M-380 127Q0 56 380 127" fill="none" stroke="#ffe08a" stroke-width="3.500"/>'
            + word('fill="#7d1220" stroke="#7d1220" stroke-width="14"', 83) + word('fill="#fff" stroke="#fff" stroke-width="2"', 80))


def logo():
    hand = [("10", "clubs"), ("J", "diamonds"), ("Q", "spades"), ("K", "hearts"), ("A", "spades")]
    fan = "".join(card(rank, suit, f"translate(0 335) rotate({15 * (place - 2)}) translate(0 -565) scale(1.12)")
                  for place, (rank, suit) in enumerate(hand))
    fronds = "".join(f'<use href="#frond" transform="scale({side} 1) translate(370 {y}) rotate({turn}) scale({size})"/>'
                     for side in (1, -1) for y, turn, size in [(-70, -38, 1), (-20, -8, 1.15), (30, 22, 1.05)])
    sparks = "".join(f'<use href="#logoSpark" transform="translate({x} {y}) scale({size})"/>'
                     for x, y, size in [(-452, -62, 1.1), (208, -112, .8), (468, 96, .7)])
    return (f'<svg viewBox="-690 -390 1380 770" data-density="1.5"><defs>{DEFINITIONS}</defs>{fronds}{fan}'
            f'<g transform="translate(0 146)">{ribbon()}</g><g transform="translate(0 68)">{name()}</g>{sparks}</svg>')


def icon():
    return ('<svg viewBox="0 0 128 128"><rect x="4" y="4" width="120" height="120" rx="28" fill="url(#sky)"/>'
            '<path d="M4 86q15-10 30 0t30 0t30 0t30 0v10a28 28 0 0 1-28 28H32a28 28 0 0 1-28-28z" fill="url(#deep)"/>'
            '<use href="#cardBack" transform="translate(46 63) rotate(-16) scale(.34)"/>'
            + card("A", "hearts", "translate(76 62) rotate(10) scale(.37)") +
            '<use href="#coin" transform="translate(36 99) scale(.5)"/>'
            '<rect x="4" y="4" width="120" height="120" rx="28" fill="none" stroke="#14509e" stroke-width="5"/></svg>')


def files():
    yield "GUI/Atlas/Loading/logo.svg", logo()
    yield "GUI/Atlas/App/icon.svg", icon()
