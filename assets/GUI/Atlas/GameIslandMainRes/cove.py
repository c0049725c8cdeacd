"""The picture of the branch page: an islet at sunset, with the path on which every branch's levels lie."""

from types import SimpleNamespace

from art.islands.palm_beach import GRASS, HEIGHTS, POOL, SAND, crab, far_island
from art.islands.plans import BRANCH_ROUTE
from art.islands.scene import Scene
from art.paint import plants, props, sky, water
from art.paint.geometry import spaced
from art.paint.svg import at, box, clipped, document, flat, gradient, hazed, stroke

VIEW = (-654, -374, 1308, 748)
FRAME = box(-650, -370, 1300, 740, 40)
HORIZON = -215


def islet():
    scene = Scene(SimpleNamespace(number=0, route=BRANCH_ROUTE, markers=spaced(BRANCH_ROUTE, 20), boxes=[]))
    rng = scene.rng
    scene.beach("-590,-60 -470,-160 -200,-170 80,-190 380,-160 570,-80 605,100 540,260 260,300 0,280 -280,305 -540,250 -610,90",
                SAND)
    scene.plateau("-560,-90 -430,-170 -180,-180 80,-200 380,-170 540,-80 570,90 500,196 260,220 10,190 -250,232 -490,190 -570,50",
                  34, GRASS)
    scene.pond("-310,-20 -260,-50 -190,-40 -200,10 -270,30", POOL)
    scene.plateau("-350,-176 -270,-226 -150,-216 -120,-166 -200,-134 -300,-136", 84, HEIGHTS)
    scene.paint(at(-246, -134, water.waterfall(rng, 36, 92)))
    scene.keep_in_view(-246, -20, (50, 130))
    scene.path("#f6dea2")

    scene.keep_in_view(450, 200, (110, 180))
    scene.landmark(400, -70, props.crystals("#b98bff"), 1.2, (60, 80))
    scene.put(70, 120, props.rocks(rng, "#b3aa9c"))
    scene.put(-470, 268, crab())
    for x, y, size in ((-400, -130, 0.9), (-190, -180, 0.6), (250, -140, 0.85), (510, -60, 0.95), (-540, 130, 0.7)):
        scene.put(x, y, plants.palm(rng), size, flip=x > 0)
    for x, y, size in ((-590, 320, 0.9), (590, 322, 0.7)):
        scene.put(x, y, props.awash(props.rocks(rng)), size)
    green, area = (GRASS, HEIGHTS), (-600, -230, 600, 310)
    scene.scatter([plants.tree(rng, "#37a552"), plants.tree(rng, "#c98be8")], 4, green, (50, 130), (0.6, 0.8), area)
    scene.scatter([plants.bush(rng, "#37a552", "#d9a0ff"), plants.broadleaf(rng, "#3fb457")], 22, green, (36, 44), area=area)
    scene.scatter([plants.flowers(rng, colour) for colour in ("#ffffff", "#d9a0ff", "#ffe14d")], 26, green, (18, 20), area=area)
    scene.scatter([props.starfish("#ff8a5c"), props.shell()], 10, (SAND,), (24, 20), area=area)
    return scene


def files():
    scene = islet()
    rng = scene.rng
    dusk = (flat(f"M-654-374H654V{HORIZON}H-654z", gradient("#8a63e0", "#f79ac0", "#ffe2a0")) + sky.sun(130, -236, 38) +
            sky.clouds(rng, ((-520, -270, 200), (420, -290, 170)), "#ffe9f2", "#e9a3cf") +
            hazed(at(570, HORIZON - 4, far_island(rng), 0.3), "#c58fd8", 0.6))
    sea = (flat(f"M-654 {HORIZON}H654V374H-654z", gradient("#6aa6ee", "#1fb0d8", "#1273c4")) +
           clipped(f"M-654 {HORIZON}H654V374H-654z", water.shallows(rng, scene.shores, "#6df0dc", 50)))
    picture = clipped(FRAME, dusk + sea + scene.picture()) + stroke(FRAME, "#b98442", 6)
    yield "GUI/Atlas/GameIslandMainRes/img_side_cove.svg", document(VIEW, picture)
