"""The first play of levels 1 to 3. Desk cards take their faces in this order as they are uncovered."""

from dataclasses import dataclass

from levels.desk import Desk
from levels.families import FAMILIES

RANKS, SUITS = "A23456789TJQK", "shcd"


@dataclass(frozen=True)
class Script:
    desk: Desk
    faces: str
    stock: str


def face_numbers(cards):
    return [100 * (SUITS.index(suit) + 1) + RANKS.index(rank) + 1 for rank, suit in cards.split()]


def _desk(family, **choices):
    return Desk(family, FAMILIES[family].draw(**choices))


SCRIPTS = {
    # Four cards in a chain, then nothing fits; the draw opens a chain that passes from the King to the Ace.
    1: Script(_desk("palisade", count=5, depth=2, sway=0),
              "5h 6s 7d Jc Qh 8c 2d Ks Ah 3c", "4s Td 9h 4c Qd 6h 2s 8d"),
    # Nine cards downwards fill the link bar twice, and a draw then empties it.
    2: Script(_desk("rainbow", width=7, bands=2, tapers=True),
              "8d 7c 6h 5s 4d 3c 2h As Kd 8s 9h Tc Jd", "9s 7h Qc 5d 9c 3h Js 7d"),
    # The first play uncovers the ten of spades, and the draw lets the royal flush be played in one go.
    3: Script(_desk("diamonds", count=3, width=2),
              "6d 7c 8h Ts Js Qs Ks As 2h 3d 4c 5h", "5c 9d Qh 3s 6c Td Ad 4h"),
}
