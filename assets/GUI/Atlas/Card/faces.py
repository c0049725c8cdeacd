"""The 52 faces, and the full-picture court cards of the PK table. The figures are in art/cards.svg."""

SUITS = {
    "spades": dict(ink="#1c2540", fill="cardBlack", robe="#2f6fd6", dark="#173f8c", tint="#d6e8ff", skin="#ffd9b3", hair="#3a3550", beard="#f2f4fa"),
    "hearts": dict(ink="#d9202f", fill="cardRed", robe="#e5384a", dark="#96182b", tint="#ffdfe0", skin="#ffdfc2", hair="#f6c343", beard="#f7d777"),
    "clubs": dict(ink="#1c2540", fill="cardBlack", robe="#2fa55a", dark="#156436", tint="#d9f4d9", skin="#c98a5b", hair="#3b2418", beard="#4d3222"),
    "diamonds": dict(ink="#d9202f", fill="cardRed", robe="#f58a1f", dark="#a84c0c", tint="#ffecc9", skin="#f6c79a", hair="#b8441f", beard="#d9692e"),
}
LETTERS = {1: "A", 11: "J", 12: "Q", 13: "K"}
INDEX_SCALE = 0.72  # of a rank drawn 76 high, so that four rows of pips fit between the two corners
LINE = 'stroke="#4a2a1c" stroke-width="2" stroke-linejoin="round" stroke-linecap="round"'


def pip(suit, x, y, scale, fill=None, turned=False):
    fill = fill or f"url(#{SUITS[suit]['fill']})"
    turn = " rotate(180)" if turned else ""
    return f'<use href="#{suit}" transform="translate({x},{y}){turn} scale({scale})" fill="{fill}"/>'


def head(look):
    return (
        f'<path d="M-9 28h18v20q-9 8-18 0z" fill="{look["skin"]}"/>'
        f'<circle cx="-29" cy="6" r="6" fill="{look["skin"]}"/><circle cx="29" cy="6" r="6" fill="{look["skin"]}"/>'
        f'<path d="M-28-8q0-24 28-24t28 24v12q0 32-28 32t-28-32z" fill="{look["skin"]}"/><use href="#courtFeatures"/>'
    )


def robe(look):
    return (
        f'<path d="M-68 110q-2-56 36-66h64q38 10 36 66z" fill="{look["robe"]}"/>'
        f'<path d="M-68 110q-2-56 36-66q-18 26-14 66zM68 110q2-56-36-66q18 26 14 66z" fill="{look["dark"]}" opacity=".45" stroke="none"/>'
    )


def king(suit, look):
    beard = look["beard"]
    return (
        f'<path d="M-30-16q-14 22-8 40q8 8 16 2h44q8 6 16-2q6-18-8-40z" fill="{beard}"/>{robe(look)}<use href="#courtErmine"/>{head(look)}'
        f'<path d="M-29 8q-5 26 8 38q4 12 12 12q4 8 9 8t9-8q8 0 12-12q13-12 8-38q-6 14-16 13h-26q-10 1-16-13z" fill="{beard}"/>'
        '<path d="M-7 27q7 10 14 0z" fill="#a32a2a"/>'
        f'<path d="M0 18q-10-6-16 2q-4 4-9 1q4 11 15 7q8-3 10-6q2 3 10 6q11 4 15-7q-5 3-9-1q-6-8-16-2z" fill="{beard}"/>'
        f'<path d="M-21-6q8-7 16-2q-8 4-16 2zM21-6q-8-7-16-2q8 4 16 2z" fill="{beard}" stroke-width="1.500"/>'
        f'<path d="M-26-24q0-26 26-26t26 26z" fill="{look["robe"]}"/><use href="#courtCrown"/>'
        f'<g stroke="none">{pip(suit, 0, -29, 0.14)}</g>'
    )


def queen(suit, look):
    hair = look["hair"]
    return (
        f'<path d="M0-40q-40 0-40 40q0 14-7 26q-8 22 12 34h70q20-12 12-34q-7-12-7-26q0-40-40-40z" fill="{hair}"/>{robe(look)}'
        f'<path d="M-32 44q4 34 32 38q28-4 32-38z" fill="{look["skin"]}"/><use href="#courtLace"/>{head(look)}<use href="#courtLashes"/>'
        f'<path d="M0-22q-8 16-31 20q-4-34 31-34t31 34q-23-4-31-20z" fill="{hair}"/>'
        '<path d="M-22-14q8-3 13-11M22-14q-8-3-13-11" fill="none" stroke="#fff" stroke-opacity=".4"/><use href="#courtTiara"/>'
        f'<g stroke="none">{pip(suit, 0, -39, 0.12)}{pip(suit, 0, 66, 0.13)}</g>'
    )


def jack(suit, look):
    hair = look["hair"]
    return (
        f'<path d="M-30-18q-12 22-6 42q8 8 18 2h36q10 6 18-2q6-20-6-42z" fill="{hair}"/>{robe(look)}<use href="#courtCollar"/>{head(look)}'
        '<path d="M-10 20q10 13 20 0q-10 3-20 0z" fill="#fff"/><path d="M-18-6q6-4 11-1M18-7q-6-4-11-1" fill="none"/>'
        f'<path d="M-30-2q-2-22 10-26h40q12 4 10 26q-8-4-10-14q-10 8-20 2q-4 5-18 0q-4 8-12 12z" fill="{hair}"/><use href="#courtFeather"/>'
        f'<path d="M-32-20q-18-10-6-22q18-14 46-10q30 4 30 18q0 6-8 10z" fill="{look["robe"]}"/>'
        '<path d="M-30-38q14-10 34-8" fill="none" stroke="#fff" stroke-opacity=".45" stroke-width="3"/>'
        '<path d="M-33-16q32-14 65-4l-1-9q-32-10-65 4z" fill="url(#gold)"/><circle cx="19" cy="-29" r="9" fill="#fff"/>'
        f'<g stroke="none">{pip(suit, 19, -29, 0.12)}</g>'
    )


def index(suit, rank):
    """The rank and suit of the top left corner, kept above the pips."""
    ink = SUITS[suit]["ink"]
    label = f'<text x="-67" y="-50" font-size="76" fill="{ink}" stroke="{ink}" stroke-width="1.500" stroke-linejoin="round">{LETTERS.get(rank, rank)}</text>'
    if rank == 10:  # the font's zero has a dot in it, and reads as an eight from afar
        label = f'<path d="M-63-94l9-6v45M-36-88a13 13 0 0 1 26 0v20a13 13 0 0 1-26 0z" fill="none" stroke="{ink}" stroke-width="11.500" stroke-linecap="round" stroke-linejoin="round"/>'
    if rank in (6, 9):  # turned, one is the other but for the bar
        label += f'<path d="M-62-40h30" stroke="{ink}" stroke-width="7" stroke-linecap="round"/>'
    shrunk = f'translate(-67,-109) scale({INDEX_SCALE}) translate(67,106)'  # about its top left, a little nearer the edge
    return f'<g transform="{shrunk}">{label}</g>' + pip(suit, 54, -91, 0.3)


def corners(suit, rank):
    """Two, the second turned half round, so that a card turned on the desk reads right from the nearer one."""
    one = index(suit, rank)
    return f'{one}<g transform="rotate(180)">{one}</g>'


def ace(suit):
    shine = {"spades": (-19, 28, 40), "hearts": (-29, 15, 35), "clubs": (-9, 6, 40), "diamonds": (-11, 25, 38)}[suit]
    gloss = f'<ellipse transform="translate({shine[0]},{shine[1] - 40}) rotate({shine[2]})" rx="5" ry="11" fill="#fff" opacity=".3"/>'
    return f'<use href="#cardAceRing" transform="scale(.8)"/><g transform="scale(.58)">{pip(suit, 0, 0, 1)}{gloss}</g>'


# Where the pips of each number lie, in columns (-1, 0, 1) and rows (-3 at the top to 3 at the bottom), as on printed
# cards: however the card lies, the count shows how many it is.
PIPS = {
    2: [(0, -3), (0, 3)],
    3: [(0, -3), (0, 0), (0, 3)],
    4: [(-1, -3), (1, -3), (-1, 3), (1, 3)],
    5: [(-1, -3), (1, -3), (0, 0), (-1, 3), (1, 3)],
    6: [(-1, -3), (1, -3), (-1, 0), (1, 0), (-1, 3), (1, 3)],
    7: [(-1, -3), (1, -3), (0, -1.5), (-1, 0), (1, 0), (-1, 3), (1, 3)],
    8: [(-1, -3), (1, -3), (0, -1.5), (-1, 0), (1, 0), (0, 1.5), (-1, 3), (1, 3)],
    9: [(-1, -3), (1, -3), (-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1), (-1, 3), (1, 3)],
    10: [(-1, -3), (1, -3), (0, -2), (-1, -1), (1, -1), (-1, 1), (1, 1), (0, 2), (-1, 3), (1, 3)],
}
COLUMN, ROW, PIP = 32, 14.5, 0.21  # units apart, and the size of a pip against the large one


def pips(suit, rank):
    """The pips of the lower half are turned half round, as the lower corner is."""
    return "".join(pip(suit, column * COLUMN, row * ROW, PIP, turned=row > 0) for column, row in PIPS[rank])


def portrait(suit, rank):
    """The court figure from crown to shoulders, in a framed window between the two corners."""
    window = '<rect x="-62" y="-45" width="124" height="90" rx="14"/>'
    drawing = {11: jack, 12: queen, 13: king}[rank](suit, SUITS[suit])
    return (f'<clipPath id="window{rank}">{window}</clipPath><g fill="{SUITS[suit]["tint"]}">{window}</g>'
            f'<g clip-path="url(#window{rank})"><g transform="translate(0,4) scale(.86)" {LINE}>{drawing}</g></g>'
            f'<g fill="none" stroke="url(#gold)" stroke-width="4">{window}</g>')


def face(suit, rank):
    middle = ace(suit) if rank == 1 else pips(suit, rank) if rank <= 10 else portrait(suit, rank)
    return middle + corners(suit, rank)


def full_face(suit, rank):
    ground = f'<g clip-path="url(#cardInside)"><rect x="-70" y="-110" width="140" height="220" fill="{SUITS[suit]["tint"]}"/><use href="#cardRays"/></g>'
    frame = '<rect x="-71" y="-111" width="142" height="222" rx="11" fill="none" stroke="url(#gold)" stroke-width="5"/>'
    return ground + frame + face(suit, rank)


def sprite(name, drawing):
    return f'<svg id="{name}" viewBox="-78 -118 156 236"><use href="#cardPaper"/>{drawing}</svg>'


def files():
    for suit in SUITS:
        sprites = [sprite(f"p_{suit}_{rank}", face(suit, rank)) for rank in range(1, 14)]
        sprites += [sprite(f"p_{suit}_{rank}_f", full_face(suit, rank)) for rank in range(11, 14)]
        yield f"GUI/Atlas/Card/{suit}.svg", f'<svg xmlns="http://www.w3.org/2000/svg">{"".join(sprites)}</svg>'
