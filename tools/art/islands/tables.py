"""The rows that the island plans give to the game's tables."""

from art.islands.plans import BRANCH_ROUTE, PLANS
from art.paint.geometry import moved, spaced

GOLD, ADD_FIVE, TICKET, UNDO, WILD, WHEEL_TICKET = 1, 2, 3, 4, 5, 7
FIXED_BOX, TREASURE_GAME = 1, 2
MOST_BOXES = 6
WHEEL_LEVEL = 8
ARROW_LIFT = 45  # the travel arrow stands this far above a box's centre
BRANCHES = [(plan, branch) for plan in PLANS for branch in plan.branches]


def commas(values):
    return ",".join(map(str, values))


def places(positions):
    """The game's y points up."""
    return "|".join(f"{round(x)},{round(-y)}" for x, y in positions)


def gold(plan, amount):
    """Rewards grow by a tenth of the first island's with each island."""
    return round(amount * (0.9 + 0.1 * plan.number) / 50) * 50


def box_content(plan, index):
    """Fixed rewards and treasure games take turns; the box of a branch is the richer one of its kind."""
    on_branch = plan.boxes[index].place is None
    if index % 2:
        return f"{TREASURE_GAME}|{'5,8' if on_branch else '3,6'}"
    boosters = (UNDO, WILD, ADD_FIVE, TICKET)
    items = [(GOLD, gold(plan, 3000 if on_branch else 1500)), (boosters[(plan.number - 1 + index // 2) % 4], 1)]
    if on_branch:
        items.append((WHEEL_TICKET, 1))
    return f"{FIXED_BOX}|" + commas(f"{item}*{count}" for item, count in items)


def treasure_pool(plan):
    prizes = [(GOLD, gold(plan, amount)) for amount in (200, 300, 400, 500, 600, 1000)]
    return "|".join(map(commas, prizes + [(UNDO, 1), (WILD, 1), (ADD_FIVE, 1)]))


def island_row(plan):
    number, count = plan.number, len(plan.boxes)
    return {
        "id": number, "totalLevel": len(plan.levels), "totalBox": count,
        "boxInfo": commas(box.level for box in plan.boxes), "bossLevel": commas(plan.bosses), "landName": plan.name,
        "gameSceneImg": f"desk_{number}", "landImg": f"tile_{number}", "isLandBottomImg": f"sea_{number}",
        "isLandImg": f"island_{number}", "costStar": 0, "showRoll": WHEEL_LEVEL,
        **{f"box{i + 1}": box_content(plan, i) if i < count else "null" for i in range(MOST_BOXES)},
        "ranBoxReward": treasure_pool(plan),
    }


def marker_row(plan):
    names = [stop if isinstance(stop, int) else f"s{BRANCHES.index((plan, stop)) + 1}" for stop in plan.stops]
    return {"id": plan.number, "levelPos": places(plan.markers), "realLevelId": commas(names)}


def box_columns(boxes):
    """From a map of box id to place."""
    return {"boxPos": places(boxes.values()), "moveBoxPos": places(moved(boxes.values(), 0, -ARROW_LIFT)),
            "boxId": commas(boxes)}


def box_row(plan):
    return {"id": plan.number, **box_columns({i: box.place for i, box in enumerate(plan.boxes, 1) if box.place})}


def branch_row(number, plan, branch):
    *markers, end = spaced(BRANCH_ROUTE, len(branch) + 1)
    boxes = box_columns({i: end for i, box in enumerate(plan.boxes, 1) if box.level in branch})
    return {
        "id": number, "mapId": plan.number, "allLevels": commas(branch), "levelPos": places(markers),
        "boxId": boxes["boxId"], "boxPos": boxes["boxPos"], "moveBoxPos": boxes["moveBoxPos"],
        "levelNum": len(branch), "showLevel": f"{branch[0]}+", "jump": "null",
    }


def tables():
    """Table name to rows."""
    return {
        "HeldraGameLevelData": [island_row(plan) for plan in PLANS],
        "HeldraLevelPosConfig": [marker_row(plan) for plan in PLANS],
        "HeldraBoxPosConfig": [box_row(plan) for plan in PLANS],
        "HeldraBranchLevelConfig": [branch_row(number, *entry) for number, entry in enumerate(BRANCHES, 1)],
    }
