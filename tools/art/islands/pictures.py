"""The four pictures of an island, from its module: paint(scene), sea(rng, shores), desk(rng) and tile(rng)."""

import random

from art.islands.scene import Scene
from art.paint.svg import document
from art.paint.water import BACKGROUND

FOLDER = "GUI/Atlas/GameBackGround"
ISLAND = (-960, -600, 1920, 1200)
TILE = (-220, -250, 440, 360)


def files(plan, painter):
    number, scene = plan.number, Scene(plan)
    painter.paint(scene)
    sea = painter.sea(random.Random(number), scene.shores)
    yield f"{FOLDER}/island_{number}.svg", document(ISLAND, scene.picture())
    yield f"{FOLDER}/sea_{number}.svg", document(BACKGROUND, sea, opaque=True, density=1)
    yield f"{FOLDER}/desk_{number}.svg", document(BACKGROUND, painter.desk(random.Random(number)), opaque=True)
    yield f"GUI/Atlas/GameAllIsland/tile_{number}.svg", document(TILE, painter.tile(random.Random(number)))
