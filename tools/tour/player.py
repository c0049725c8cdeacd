"""Gets about the island and plays levels, knowing only what the screen shows."""

import re

from tour.game import Stuck

ISLAND = "GameIsLandView/UILayer"
MARKERS = "GameIsLandView/GameIslandLayer/GameLayer/LevelRoot"
PLAY = "GameStartView/PanelArea/bottomArea/Btn_Play"
DESK = "GameView/GameCardArea/DeskCardArea"
HAND = "GameView/GameCardArea/HandCardArea"
TOP_BAR = "GameView/GameUIArea/DeskTopArea"
END = "GameView/GameUIArea/DeskBottomArea/LeftBottomArea/Btn_End"
NEXT = "GameResultView/PanelArea/bottomArea/Btn_Next"
RAIN = "GameRedRainView/AdaptScreen/LaunchCard"
RESULT_PAGES = ("GameResultView", "GameResultPiggyView", "GameRedRainView")
WILD = 0


def reach_island(game):
    game.wait("the island", lambda: game.buttons(f"{ISLAND}/Btn_Map") and not game.shows("GameLoadingView"))
    game.run(2.5)
    if game.try_tap("GameStartView/PanelArea/topArea/Btn_Close"):
        game.run(1)


def open_start_page(game, level):
    if not game.shows("GameStartView"):
        game.tap(f"{MARKERS}/level{level}", then=0)
    game.wait_for(PLAY)


def start_level(game, level):
    open_start_page(game, level)
    game.tap(PLAY, then=0)
    wait_for_deal(game)


def wait_for_deal(game):
    game.wait("the deal", lambda: game.tree(f"{TOP_BAR}/RightArea/Btn_Setting") and faces(game, f"{HAND}/ShowHandCard"))
    game.run(1.5)


def leave_result(game):
    """Goes on from a win, past the ad that may follow it."""
    game.wait_for(NEXT, then=4)
    game.tap(NEXT, then=0.2)
    if game.shows("Sandbox"):
        game.tap("Sandbox", "Btn_Confirm", then=0.2)


def faces(game, target):
    """The face-up cards under the target, bottom first, as (target, rank)."""
    nodes = game.tree(target)
    found = ((node, re.search(r"/p_(?:wild|[a-z]+_(\d+))", node.get("sprite", ""))) for node in nodes)
    return [(f"#{node['parent']}", int(match[1] or WILD)) for node, match in found if match]


def fits(rank, open_rank):
    return open_rank == WILD or (rank - open_rank) % 13 in (1, 12)


def chain(rank, others):
    """How many of the others can follow a card of this rank."""
    return max((1 + chain(other, others[:i] + others[i + 1:])
                for i, other in enumerate(others) if fits(other, rank) and other not in others[:i]), default=0)


def best_card(game):
    cards, pile = faces(game, DESK), faces(game, f"{HAND}/ShowHandCard")
    ranks = [rank for _, rank in cards]
    choices = [(chain(rank, ranks[:i] + ranks[i + 1:]), card)
               for i, (card, rank) in enumerate(cards) if pile and fits(rank, pile[-1][1])]
    return max(choices)[1] if choices else None


def has_stock(game):
    return len(game.tree(f"{HAND}/HandCard")) > 1


def play_wild(game):
    """False on the first levels, which have no wild card."""
    return game.try_tap(f"{HAND}/Image/UniversalCard")


def move(game, wild=False):
    """Plays the best card, or else draws. A wild card is the last resort, or with `wild` comes before drawing."""
    if card := best_card(game):
        game.ask(f"tap {card}")
    elif not ((wild or not has_stock(game)) and play_wild(game)):
        game.try_tap(f"{HAND}/HandCard")


def is_over(game):
    return any(page in RESULT_PAGES for page in game.ask("pages")["pages"])


def play(game, until=is_over, wild=False, watch=None):
    """`watch` is called a few times after each move."""
    for _ in range(300):
        if until(game):
            return
        move(game, wild)
        for _ in range(3):
            game.run(0.3)
            if watch:
                watch(game)
    raise Stuck("the level does not end")


def empty_stock(game):
    while has_stock(game):
        game.tap(f"{HAND}/HandCard", then=0.6)
    if not game.tree(END):
        game.tap(f"{HAND}/HandCard")
    game.run(1)


def catch_card(game):
    """Taps a card of the red rain that is near the middle of the screen's height."""
    page = game.tree("GameRedRainView")
    for node in game.tree(RAIN):
        if node.get("button") and 0.3 < node["rect"][1] / page[0]["rect"][3] < 0.6:
            game.ask(f"tap #{node['id']}")
            return
