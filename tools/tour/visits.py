"""The ways through the game that lead past every page. Each visit makes one contact sheet."""

from art.islands.plans import PLANS
from tour import player
from tour.game import Game, Stuck
from tour.player import HAND, ISLAND, MARKERS, NEXT, PLAY, TOP_BAR

RICH = {"gold": 21450, "items": 30, "stars": 3}
BOMB_LEVEL, RAIN_LEVEL = 9, 20
GET = "GameGetRewardView/Btn_Get"
WAYS_ON = (GET, "GameGuideView/GuidePanel", "GameTreasureBoxView/AdaptScreen/BoxTips",
           "GameTreasureBoxView/AdaptScreen/BoxInfo", "GameSevenSignView/PanelArea/CloseBtn",
           "GameStarRewardView/PanelArea/CloseBtn", "GamePiggyBankView/PanelArea/backGround/closeBtn",
           "GameLuckRollView/AdaptScreen/Btn_Close")
# What a step of the tutorial opens: the guide page, or a feature's page in its guided mode.
GUIDED = ("GameGuideView", "GameStarRewardView", "GameLuckRollView", "GamePiggyBankView", "GameGetRewardView")


def first_start(tour):
    with Game(tour) as game:
        game.run(0.5)
        game.shot("title")
        game.wait_for("GameFirstGiftView", then=0.5)
        game.shot("gift-closed")
        game.run(3)
        game.shot("gift")
        game.tap("GameFirstGiftView/AdaptArea/playBtn")
        game.wait_for("GameGuideView/GuideMaskTip", then=1.5)
        game.shot("spotlight-card")
        player.play(game, until=lambda _: game.tree(f"{HAND}/GuideHandCard"))
        game.run(1.5)
        game.shot("spotlight-stock")


def tutorial(tour):
    """Tips and panels come up on the way back from a win."""
    for name, level in (("shop", 3), ("tasks", 4), ("boosters", 5), ("stars", 7), ("wheel", 8), ("bomb", 9),
                        ("piggy", 10), ("pk", 12), ("last-level", 15), ("island-gift", 16), ("rain", 20)):
        with Game(tour, level=level - 1, tutorial=1, **RICH) as game:
            game.run(6)
            walk(game, lambda: game.shows("GameView") and not game.shows("GameIsLandView"), level - 1)
            player.wait_for_deal(game)
            player.play(game, wild=True, watch=read_level_tip)
            player.leave_result(game)
            walk(game, lambda: any(game.shows(page) for page in GUIDED))
            game.run(1.5)
            game.shot(name)


def read_level_tip(game):
    if game.tree("GameGuideView/GuideTips"):
        game.run(0.5)
        game.shot("in-a-level")
        game.ask("tap GameGuideView")


def walk(game, arrived, level=None):
    """Answers whatever comes up on the island, and starts the level if one is given."""
    def step():
        if arrived():
            return True
        if game.tree("GameGuideView/GuideTips"):
            game.ask("tap GameGuideView")
        ways = WAYS_ON + ((PLAY, "GameBranchLevelView/PanelArea/BackGround/LevelRoot/level%d" % level,
                           f"{MARKERS}/level{level}", f"{MARKERS}/levels1") if level else ())
        any(game.try_tap(way) for way in ways)

    game.wait("the island", step)


def middle_level(plan):
    return next(stop for stop in plan.stops[len(plan.stops) * 3 // 5:] if isinstance(stop, int))


def maps(tour):
    for plan in PLANS:
        with Game(tour, level=middle_level(plan), **RICH) as game:
            player.reach_island(game)
            game.shot(f"map-{plan.number}")


def desks(tour):
    for plan in PLANS:
        with Game(tour, level=middle_level(plan), **RICH) as game:
            player.reach_island(game)
            player.start_level(game, middle_level(plan))
            game.shot(f"desk-{plan.number}")


def branches(tour):
    first_id = 1
    for plan in PLANS:
        with Game(tour, level=plan.branches[0][1], **RICH) as game:
            player.reach_island(game)
            if not game.shows("GameBranchLevelView"):
                game.tap(f"{MARKERS}/levels{first_id}", then=2)
            game.shot(f"branch-{plan.number}")
        first_id += len(plan.branches)


def watch_round(game):
    for name, target in (("bomb", "GameView/MaskBomb"), ("bonus-banner", "GameView/BoundsTime"),
                         ("hand-banner", f"{TOP_BAR}/RightArea/BombCardType")):
        if game.tree(target):
            game.run(0.4)
            game.shot(name)


def level(tour):
    with Game(tour, level=10, **RICH) as game:
        player.reach_island(game)
        player.open_start_page(game, 10)
        game.shot("start-boss")
        game.tap(PLAY, then=0.12)
        game.shot("clouds-closing")
        game.run(0.3)
        game.shot("clouds")
        game.wait_for(player.DESK, then=1.3)
        game.shot("deal")
        player.wait_for_deal(game)
        player.play(game, until=player.best_card)
        player.move(game)
        game.run(0.2)
        game.shot("in-flight")
        game.run(1)
        player.empty_stock(game)
        game.shot("empty-stock")
        game.tap(f"{TOP_BAR}/RightArea/Btn_Setting")
        game.shot("settings")
        game.tap("GameSettingView/BackGround/Btn_Close")
        game.tap(player.END)
        game.shot("give-up")
        game.tap("GameConfirmView/PanelArea/bottomArea/Btn_Quit", then=4)
        game.shot("lost")


def victory(tour):
    with Game(tour, level=15, **RICH | {"items": 0}) as game:
        player.reach_island(game)
        player.start_level(game, 15)
        game.shot("prices")
        player.play(game, watch=watch_round)
        game.wait_for("GameResultPiggyView", then=1.5)
        game.shot("piggy")
        game.wait_for(NEXT, then=4)
        game.shot("won")
        player.leave_result(game)
        game.wait_for("GameBoatView", then=0)
        for frame in range(3):
            game.run(0.7)
            game.shot(f"boat-{frame + 1}")


def bonus_rounds(tour):
    with Game(tour, level=BOMB_LEVEL, **RICH) as game:
        player.reach_island(game)
        player.open_start_page(game, BOMB_LEVEL)
        game.shot("start")
        player.start_level(game, BOMB_LEVEL)
        player.play(game, lambda _: game.tree(f"{TOP_BAR}/RightArea/BombProcessGround"), True, watch_round)
        game.run(1)
        game.shot("gas-bar")
        player.play(game, lambda _: game.tree(f"{TOP_BAR}/MidArea")[1:], True, watch_round)
        game.run(4)
        game.shot("bonus-time")
    for seed in range(1, 30):
        with Game(tour, seed, level=RAIN_LEVEL, **RICH) as game:
            player.reach_island(game)
            player.start_level(game, RAIN_LEVEL)
            player.play(game)
            if game.shows("GameRedRainView"):
                return red_rain(game)
    raise Stuck("no deal led to the red rain")


def red_rain(game):
    game.shot("rain-begins")
    game.run(2)
    for _ in range(3):
        player.catch_card(game)
        game.run(0.6)
    game.run(0.5)
    game.shot("rain")
    game.wait("the rain's end", lambda: player.catch_card(game) or not game.tree(player.RAIN)[1:])
    game.run(3.3)
    game.shot("rain-paid")


def treasure(tour):
    for name, last in (("box", PLANS[0].boxes[0].level), ("treasure", PLANS[0].boxes[1].level)):
        with Game(tour, level=last, **RICH) as game:
            player.reach_island(game)
            player.start_level(game, last)
            player.play(game, wild=True)
            player.leave_result(game)
            game.wait_for("GameIsLandView/BoxSpineRoot", then=0.9)
            game.shot("box-opening")
            if name == "box":
                game.wait_for(GET, then=1.5)
                game.shot("box-reward")
                continue
            game.wait_for("GameTreasureBoxView", then=3)
            game.shot("treasure")
            while game.try_tap("GameTreasureBoxView/AdaptScreen/BoxInfo"):
                game.run(1.2)
                is_bomb = any("bomb" in node.get("sprite", "") for node in game.tree("GameTreasureBoxView"))
                game.shot("treasure-bomb" if is_bomb else "treasure-prize")
                if is_bomb:
                    break


def features(tour):
    with Game(tour, level=22, **RICH) as game:
        player.reach_island(game)
        for name, button, close in (("free-coins", "Btn_FreeCoins", "GameDailyView/PanelArea/backGround/colseBtn"),
                                    ("sign-in", "Btn_SevenSign", "GameSevenSignView/PanelArea/CloseBtn"),
                                    ("tasks", "Btn_Task", "GameTaskView/PanelArea/backGround/closeBtn"),
                                    ("settings", "Btn_Setting", "GameSettingView/BackGround/Btn_Close")):
            game.tap(f"{ISLAND}/{button}", then=1.5)
            game.shot(name)
            game.tap(close)
        game.tap(ISLAND, "StarRewardItem", then=1.5)
        game.shot("star-rewards")
        game.tap("GameStarRewardView/PanelArea/CloseBtn")
        game.tap(ISLAND, "PiggyBankItem", then=1.5)
        game.shot("piggy-bank")
        game.tap("GamePiggyBankView/PanelArea/backGround/helpBtn")
        game.shot("piggy-help")
        game.tap("GamePiggyBankView/PanelArea/helpImg/helpCloseBtn")
        game.tap("GamePiggyBankView/PanelArea/backGround/closeBtn")
        game.tap(f"{ISLAND}/Btn_Map", then=1.5)
        game.shot("island-list")
        width, height = game.tree("GameMapView")[0]["rect"][2:]
        for _ in range(3):
            game.drag((width * 0.9, height / 2), (width * 0.1, height / 2))
        game.run(1)
        game.shot("island-list-end")


def shop(tour):
    with Game(tour, level=22, **RICH) as game:
        player.reach_island(game)
        game.tap(f"{ISLAND}/goldArea", then=1.5)
        game.shot("shop")
        game.tap("GameShopView", "Btn_More")
        game.shot("shop-more")
        game.tap("GameShopView", "Btn_Buy")
        game.shot("purchase")
        game.tap("Sandbox", "Btn_Cancel", then=0.6)
        game.shot("toast")
        game.run(3)
        game.tap("GameShopView", "Btn_Buy")
        game.tap("Sandbox", "Btn_Confirm", then=2)
        game.shot("bought")
        game.tap(GET, then=2)
        game.tap("GameShopView/AdaptScreen/Btn_Close")
        game.tap(f"{ISLAND}/Btn_FreeCoins")
        game.tap("GameDailyView", "collectBtn")
        game.shot("ad-offer")
        game.tap("GameADConfirmView", "Btn_Watch", then=2)
        game.shot("ad")
        game.tap("Sandbox", "Btn_Confirm", then=2)
        game.tap(GET, then=2)
        game.shot("free-coins-waiting")


def wheel_and_pk(tour):
    with Game(tour, level=22, **RICH) as game:
        player.reach_island(game)
        game.tap(f"{ISLAND}/Btn_LuckRoll", then=1.5)
        game.shot("wheel")
        game.tap("GameLuckRollView", "Btn_Start", then=2)
        game.shot("wheel-turning")
        game.wait_for(GET, then=1.5)
        game.shot("wheel-prize")
        game.tap(GET, then=2)
        game.tap("GameLuckRollView", "Btn_Change", then=1.5)
        game.shot("wheel-paid")
        game.tap("GameLuckRollView", "Btn_Close")
        game.tap(ISLAND, "KingItem", then=2)
        game.shot("pk")
        game.tap("GameKingView", "bRedBtn", then=1.2)
        game.shot("pk-guess")


def longest_values(tour):
    with Game(tour, level=300, gold=2**31 - 1, items=2**31 - 1, stars=3) as game:
        player.reach_island(game)
        game.tap(f"{ISLAND}/UserInfo/Btn_User")
        game.shot("profile")
        for name, picture in (("", "message"), ("Wilhelmina Maximiliana Featherstonehaugh", "long-name")):
            game.tap("GamePlayerInfoView", "Btn_Name")
            game.ask(f"type {name}")
            game.run(1)
            game.shot(picture)
            game.try_tap("GameCommonView", "Btn_Ok")
            game.run(1)
        game.tap("GamePlayerInfoView", "Btn_Close")
        game.shot("island")
        for name, button, page, close in (("shop", "goldArea", "GameShopView", "Btn_Close"),
                                          ("wheel", "Btn_LuckRoll", "GameLuckRollView", "Btn_Close"),
                                          ("pk", "KingItem", "GameKingView", "closeBtn")):
            game.tap(ISLAND, button, then=1.5)
            game.shot(name)
            game.tap(page, close)
        player.open_start_page(game, 300)
        game.shot("start")
        player.start_level(game, 300)
        game.shot("level")


VISITS = (first_start, tutorial, maps, desks, branches, level, victory, bonus_rounds, treasure, features, shop,
          wheel_and_pk, longest_values)


def readme(tour):
    """The README's pictures, under their file names."""
    with Game(tour, level=8, **RICH | {"items": 3}) as game:
        player.reach_island(game)
        game.shot("island")
        player.start_level(game, 8)
        for _ in range(4):
            player.move(game)
            game.run(1.5)
        game.shot("level")
        player.play(game, wild=True)
        game.wait_for(NEXT, then=4)
        game.shot("result")
    with Game(tour, level=middle_level(PLANS[6]), **RICH) as game:
        player.reach_island(game)
        game.shot("far-island")
