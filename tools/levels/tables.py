"""The six rows of a level, and the files that hold them."""

from collections import defaultdict
from pathlib import Path

from levels.campaign import ARRIVALS, BOMB, LOOP, RAIN, SLIDE, Hand, chance
from levels.desk import MOST_LAYERS
from levels.scripts import SCRIPTS, face_numbers

ASSETS = Path(__file__).resolve().parents[2] / "assets"
STOCK_SPACING = 20
EXTRA_CARDS = 5
KEEP_QUEUE, CLEAR_QUEUE = 1, 2
FIVE_CARDS, TICKET, UNDO, WILD, WHEEL_TICKET = 2, 3, 4, 5, 7

# By island: the price of an attempt, and what a win should pay on average.
PRICES = (1400, 2400, 2700, 2850, 2950, 3000, 3000, 3050, 3050)
WINNINGS = (1500, 1900, 2000, 2000, 2050, 2100, 2100, 2200, 2200)
FIRST_PRICES = (100, 200, 300, 400, 500, 600, 700)


def stock_card_gold(level):
    """A red rain pays for the stock that is left too."""
    return 40 if level.twist == RAIN else 80


def _list(values, separator=","):
    return separator.join(map(str, values))


def _stock(size):
    """The last card is drawn first."""
    return _list(range(1, size + 1)), _list((f"{STOCK_SPACING * (i - size)},0" for i in range(1, size + 1)), "|")


def layout_row(level, tuning):
    desk = level.desk
    row = {"allLayers": len(desk.layers)}
    row["handCard"], row["handCardPos"] = _stock(tuning.stock)
    row["addHandCard"], row["addHandCardPos"] = _stock(EXTRA_CARDS)

    def covers(cards, layer):
        if not 1 <= layer <= len(desk.layers):
            return "null"
        return _list((_list(desk.lying_on(card, layer)) or 0 for card in cards), "|")

    columns = {"layer": lambda cards, n: _list(range(1, len(cards) + 1)),
               "pos": lambda cards, n: _list((f"{card.x},{card.y}" for card in cards), "|"),
               "rota": lambda cards, n: _list(card.angle for card in cards),
               "mask": lambda cards, n: covers(cards, n - 1),
               "fmask": lambda cards, n: covers(cards, n + 1)}
    for name, cell in columns.items():
        for n in range(1, MOST_LAYERS + 1):
            row[f"{name}{n}"] = cell(desk.layers[n - 1], n) if n <= len(desk.layers) else "null"
    return row


def _first_link_stage(level):
    """Hands are judged from stage three on, so the levels that are about hands start there."""
    if level.twist == LOOP or level.number < ARRIVALS[Hand.ROYAL_FLUSH]:
        return 1
    if level.twist or level.novelty:
        return 3
    return chance("stage", level.number).choice((1, 2, 2, 3))


def _prize(level):
    """What the first win brings for certain, if anything."""
    if level.is_boss:
        return WILD
    return {0: UNDO, 4: FIVE_CARDS, 8: TICKET}.get(level.number % 12)


def rules_row(level, tuning):
    price = PRICES[level.island - 1]

    def gold(usual):
        return max(5, 5 * round(usual * tuning.pay / 500))

    def prices(*shares):
        return _list(50 * round(price * share / 50) for share in shares)

    return {
        "star1": tuning.star1, "star2": tuning.star2, "star3": tuning.star3,
        "linkType": KEEP_QUEUE if level.twist == SLIDE else CLEAR_QUEUE, "startLink": _first_link_stage(level),
        "linkLoop": str(level.twist == LOOP).lower(),
        "addFiveGold": prices(0.9), "addFiveIsGains": "true", "addFiveGains": prices(0.5),
        "huangjia": gold(600), "tonghua": gold(400), "shunzi": gold(250), "hulu": gold(200),
        "lianpai": gold(300 if level.twist == LOOP else 120), "linkStep1": gold(100), "linkStep2": gold(150),
        "cardScore": 150, "handCardOff": 0.1, "baseScore": 100, "addOff": 0.1,
        "hjScore": 1000, "thScore": 700, "szScore": 400, "hlScore": 300, "lpScore": 200,
        "handReGold": stock_card_gold(level), "handReGoldOff": 0.05,
        "perLinkCard": max(1, round(25 * tuning.pay / 100)), "linkCardOff": 0.15,
        "fallBackCostCoin": prices(0.2, 0.3, 0.5), "universalCostCoin": prices(1.3, 1.7, 2.2),
        "levelCost": FIRST_PRICES[level.number - 1] if level.number <= len(FIRST_PRICES) else price,
        "itemInfo": f"{_prize(level) or UNDO},1|{WHEEL_TICKET},1", "itemRan": "6|2",
        "firstRan": 100 if _prize(level) else 0, "costTick": 1}


def rain_hand(level, tuning):
    return Hand(tuning.rain) if level.twist == RAIN else None


def library_row(level, tuning):
    dice = chance("library", level.number, tuning.draft)
    # Bonus time deals at random from the library, so one of few ranks makes long chains.
    usual = {Hand.ROYAL_FLUSH: 0, Hand.STRAIGHT_FLUSH: 2, Hand.STRAIGHT: 3, Hand.FULL_HOUSE: 2, Hand.RUN: 3}
    weights = [usual[hand] * (4 if level.twist == BOMB and hand >= Hand.FULL_HOUSE else 1) for hand in level.hands]
    star = level.novelty if level.novelty in level.hands else rain_hand(level, tuning)
    if not star and Hand.ROYAL_FLUSH in level.hands and dice.random() < 0.2:
        star = Hand.ROYAL_FLUSH
    groups = []
    while (missing := level.desk.size - sum(size for _, size in groups)) > 0:
        hand = star if star and len(groups) in (0, 3) else dice.choices(level.hands, weights)[0]
        groups.append((hand, 5 if hand <= Hand.STRAIGHT_FLUSH else max(5, min(missing, dice.randint(5, 8)))))
    # A royal flush can only follow a break.
    royals = sum(hand == Hand.ROYAL_FLUSH for hand, _ in groups)
    breaks = max(royals, round(len(groups) * dice.uniform(0.2, 0.6)))
    return {"totalNum": sum(size for _, size in groups), "interNum": breaks, "groupNum": len(groups),
            "cardInfo": _list((f"{hand:d},{size}" for hand, size in groups), "|")}


def weights_row(level, tuning):
    opening = round((100 - tuning.blanks) * 0.6)
    return {"s1": opening, "s2": 100 - tuning.blanks - opening, "s3": tuning.blanks, "offs": "4,6,8",
            "adds1": 65, "adds2": 25, "adds3": 10, "addoffs": 4}


def rain_row(level, tuning):
    brisk = level.island > 5
    return {"bornType": int(rain_hand(level, tuning) or 0), "durTime": 0.8, "randomPos": "6,9", "totalTime": 12,
            "moveTime": "2.2,2.6,3" if brisk else "2.6,3,3.5", "posNum": "2,3"}


def _bomb_odds(desk):
    """Near the top, so that bonus time comes before the stock is spent, and only where it must be dug up."""
    top = len(desk.layers)
    if any(card in desk.open_cards for card in desk.layers[-2]):
        return f"{top},100"
    return f"{top - 1},100"


def bomb_row(level, tuning):
    return {"cardProcess": 0.15, "reduceProcess": 0.05, "startProcess": 0.25,
            "bornProbality": _bomb_odds(level.desk) if level.twist == BOMB else 0,
            "hjTime": 10, "thTime": 8, "szTime": 5, "hlTime": 4, "lpTime": 3, "bombTotalTime": 25 + level.desk.size}


KINDS = {"MapData": layout_row, "GameConfig": rules_row, "CardLibConfig": library_row, "HandCardData": weights_row,
         "RedRainConfig": rain_row, "GasBombConfig": bomb_row}


def write_tables(levels, tunings, assets=ASSETS):
    tables = defaultdict(list)
    for level in levels:
        for kind, row in KINDS.items():
            tables[f"{kind}{level.island}"].append({"id": level.number, **row(level, tunings[level.number])})
    tables["ControlLevelConfig"] = [{"id": number, "deskCards": _list(face_numbers(script.faces)),
                                     "handCards": _list(face_numbers(script.stock))}
                                    for number, script in SCRIPTS.items()]
    for name, rows in tables.items():
        lines = [rows[0].keys(), *(row.values() for row in rows)]
        (assets / f"Data/Heldra{name}.tsv").write_text("".join(_list(line, "\t") + "\n" for line in lines))
