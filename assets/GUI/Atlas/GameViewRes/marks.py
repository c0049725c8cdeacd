"""The small cards of the link bar and the poker-hand banner, and the large digits."""

RANKS = "A 2 3 4 5 6 7 8 9 10 J Q K".split()
SUITS = {"s": "spades", "h": "hearts", "c": "clubs", "d": "diamonds"}
HANDS = {
    "royal": "10s Js Qs Ks As",
    "straightflush": "5h 6h 7h 8h 9h",
    "straight": "3c 4d 5s 6h 7c",
    "full": "Kh Qs Kd Qc Ks",
    "flush": "8d 9c 8s 7h 6c",
}
BLACK, RED = "#1c2540", "#d9202f"


def ink(suit):
    return RED if suit in ("hearts", "diamonds") else BLACK


def small_card(suit):
    paper = '<rect x="-22" y="-32" width="44" height="64" rx="7" fill="url(#paper)" stroke="#a99c80" stroke-width="1.500"/>'
    return f'{paper}<use href="#{suit}" transform="translate(0,15) scale(.27)" fill="{ink(suit)}"/>'


def small_rank(rank, colour=BLACK):
    return f'<text y="-3" font-size="33" text-anchor="middle" fill="{colour}">{rank}</text>'


def fan(hand):
    for place, card in enumerate(hand.split()):
        suit = SUITS[card[-1]]
        turn = f"rotate({(place - 2) * 8} 0 400) translate(0,-8) scale(1.5)"
        yield f'<g transform="{turn}" filter="url(#drop)">{small_card(suit)}{small_rank(card[:-1], ink(suit))}</g>'


def digit(number):
    style = 'font-size="104" text-anchor="middle" stroke="#6b1a10" stroke-width="13" stroke-linejoin="round" paint-order="stroke"'
    return f'<g {style}><text y="40">{number}</text><text y="36" fill="url(#gold)">{number}</text></g>'


def sheet(box, drawings):
    sprites = "".join(f'<svg id="{name}" viewBox="{box}">{drawing}</svg>' for name, drawing in drawings.items())
    return f'<svg xmlns="http://www.w3.org/2000/svg">{sprites}</svg>'


def files():
    marks = {f"img_combo_{suit}": small_card(suit) for suit in SUITS.values()}
    marks |= {f"img_combo_{number}": small_rank(rank) for number, rank in enumerate(RANKS, 1)}
    yield "GUI/Atlas/GameViewRes/marks.svg", sheet("-23 -33 46 66", marks)
    yield "GUI/Atlas/GameViewRes/img_card_add_number/digits.svg", sheet("-36 -48 72 96", {n: digit(n) for n in range(10)})
    yield "GUI/Atlas/GameGasBomb/hands.svg", sheet("-168 -70 336 147", {f"img_bomb_{name}": "".join(fan(hand)) for name, hand in HANDS.items()})
