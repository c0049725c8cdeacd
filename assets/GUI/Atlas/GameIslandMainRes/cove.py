"""The pictures of the branch page: for each island an islet of its own, with the path on which every branch's
levels lie. They are opaque to keep the assets small, so the corners take the dialog's cream."""

from types import SimpleNamespace
from typing import Callable, NamedTuple

from art.islands import (blossom_bay, cloud_castle, ember_peak, frost_fjord, golden_oasis, jade_temple, palm_beach,
                         spooky_marsh)
from art.islands import reef_life as reef
from art.islands.pearl_lagoon import PINK_SAND, REEF
from art.islands.plans import BRANCH_ROUTE
from art.islands.scene import Scene
from art.paint import plants, props, sky, water
from art.paint.geometry import spaced
from art.paint.svg import at, box, clipped, document, flat, gradient, hazed, stroke
from art.paint.terrain import Soil

VIEW = (-654, -374, 1308, 748)
FRAME = box(-650, -370, 1300, 740, 40)
HORIZON = -215
TREES = ((-400, -130, 0.9), (-190, -180, 0.6), (250, -140, 0.85), (510, -60, 0.95), (-540, 130, 0.7))


class Theme(NamedTuple):
    beach: Soil
    ground: Soil
    heights: Soil
    pool: tuple
    falls: tuple  # colour and crest
    path: dict  # for Scene.path
    sky: tuple  # three stops, top to horizon
    clouds: tuple  # top and under
    sea: tuple  # three stops
    shallows: str
    landmark: Callable  # rng -> (picture, scale)
    tree: Callable  # rng -> picture
    greens: Callable  # rng -> pictures
    flowers: tuple
    shore: Callable  # rng -> pictures on the beach
    critter: Callable  # rng -> picture
    rocks: str
    night: bool = False


def ash_rocks(rng):
    return [props.rocks(rng, "#6c5a80"), props.rock(rng, "#584668"), ember_peak.vent()]


THEMES = {
    1: Theme(palm_beach.SAND, palm_beach.GRASS, palm_beach.HEIGHTS, palm_beach.POOL, ("#5fd6f2", "#ffffff"),
             {"colour": "#f6dea2"}, ("#8a63e0", "#f79ac0", "#ffe2a0"), ("#ffe9f2", "#e9a3cf"),
             ("#6aa6ee", "#1fb0d8", "#1273c4"), "#6df0dc", lambda rng: (props.crystals("#b98bff"), 1.2),
             plants.palm, lambda rng: [plants.bush(rng, "#37a552", "#d9a0ff"), plants.broadleaf(rng, "#3fb457")],
             ("#ffffff", "#d9a0ff", "#ffe14d"), lambda rng: [props.starfish("#ff8a5c"), props.shell()],
             lambda rng: palm_beach.crab(), "#b3aa9c"),
    2: Theme(ember_peak.CINDER, ember_peak.ASH, ember_peak.CINDER, ember_peak.LAVA, ("#ff8a1c", ember_peak.HOT),
             {"colour": "#c9a6a0", "paved": True, "planks": "#8a6a78", "rails": "#4a3450"},
             ("#26143f", "#b8445a", "#ff9a4c"), ("#9a5a78", "#5a2a50"), ("#ff8a1c", "#f2581c", "#d8381c"), "#ffc22e",
             lambda rng: (ember_peak.skull_gate(), 0.85), lambda rng: plants.dead_tree(rng, "#4a3048"),
             lambda rng: [props.crystals("#ff7a3c"), props.crystals("#ff4f6a")], ("#e8783c", "#ffd23f", "#c9483c"),
             ash_rocks, lambda rng: ember_peak.totem(), "#6c5a80", True),
    3: Theme(frost_fjord.SNOW, frost_fjord.SNOW, frost_fjord.SNOW, ("#dff6ff", "#8fd0f0", "#b8d8ee"),
             ("#bfeaff", "#ffffff"), {"colour": "#cfe2f5", "paved": True},
             ("#2c3f8f", "#7c9be6", "#e2f0ff"), ("#ffffff", "#b8cdf0"), ("#8fd0f5", "#3a9ad8", "#1f6fb8"), "#e4f8ff",
             lambda rng: (frost_fjord.igloo(), 1.3), lambda rng: plants.pine("#2a8a72", "#ffffff"),
             lambda rng: [plants.pine(colour, "#ffffff") for colour in ("#237a78", "#37996a")],
             ("#9fdcff", "#ffffff", "#c8e8ff"), lambda rng: [props.rocks(rng, "#8a9ac0", "#ffffff"),
                                                             props.crystals("#8fdcff", 0.3)],
             lambda rng: frost_fjord.penguin(), "#8a9ac0", True),
    4: Theme(PINK_SAND, REEF, REEF, ("#b8fff0", "#36d0d0", "#c996d0"), ("#a8fff4", "#ffffff"),
             {"colour": "#fff0f4", "paved": True}, ("#3f2aa8", "#b07ae8", "#ffc8ec"), ("#ffe0f4", "#c890e0"),
             ("#5ad8f0", "#1fa8d8", "#1a5cc0"), "#9cfff0", lambda rng: (reef.giant_clam(rng), 0.8),
             lambda rng: reef.staghorn(rng, "#ff7ab0"),
             lambda rng: [reef.anemone(rng, "#ff9ad0"), reef.sea_fan(rng, "#b07ae8"), reef.brain_coral("#ffb060")],
             ("#ff7ab0", "#fff0a0", "#8af0ff"), lambda rng: [props.starfish("#ff6a8a"), props.shell("#ffe0f0")],
             lambda rng: reef.shell_house("#ff9ad0"), "#c996d0"),
    5: Theme(golden_oasis.DUNES, golden_oasis.MEADOW, golden_oasis.MESA, ("#8ff0ec", "#27b4e0", "#d9b47c"),
             ("#5fd6f2", "#ffffff"), {"colour": golden_oasis.STONE, "paved": True},
             ("#f06a4a", "#ffab6a", "#fff0b0"), ("#fff2d8", "#f0b088"), ("#4ad8d0", "#1fb0c8", "#1280b8"), "#9ff5e0",
             lambda rng: (golden_oasis.pyramid(), 0.55), plants.palm,
             lambda rng: [golden_oasis.cactus(), golden_oasis.prickly_pear()], ("#ff7a5c", "#ffe14d", "#ffffff"),
             lambda rng: [golden_oasis.urn(), props.rocks(rng, "#d9a070")], lambda rng: golden_oasis.camel(),
             "#d9a070"),
    6: Theme(palm_beach.SAND, jade_temple.FLOOR, jade_temple.CANOPY, jade_temple.RIVER, ("#8af5d0", "#ffffff"),
             {"colour": "#d8c8a0", "paved": True}, ("#2f7a7a", "#7cc8a0", "#e4f8c0"), ("#f0fff0", "#9cc8b0"),
             ("#40c8b0", "#18a090", "#0f6c78"), "#8af5d0", lambda rng: (jade_temple.stone_head(rng), 1.0),
             lambda rng: plants.tree(rng, "#1f9450"),
             lambda rng: [jade_temple.fern("#3aae44"), jade_temple.torch_lily(rng), plants.broadleaf(rng, "#178a64")],
             ("#ff5a4a", "#ffd23f", "#ff8ad0"), lambda rng: [props.rocks(rng, "#8a9478"), props.shell()],
             lambda rng: jade_temple.toucan(), "#8a9478"),
    7: Theme(blossom_bay.GRAVEL, blossom_bay.LAWN, blossom_bay.LAWN, ("#b8f0ff", "#5cb8e8", "#a49cb4"),
             ("#9fe4ff", "#ffffff"), {"colour": "#fff2e2", "paved": True}, ("#b07ae0", "#ff9ac8", "#ffe6d8"),
             ("#fff0f6", "#f0a8cc"), ("#8ab8f0", "#5aa0e0", "#3a70c8"), "#c8f0ff",
             lambda rng: (blossom_bay.torii(), 0.9), lambda rng: blossom_bay.cherry(rng, "#ffb0d4"),
             lambda rng: [plants.bush(rng, "#6cb85c", "#ffc0dc"), blossom_bay.stone_lantern()],
             ("#ffffff", "#ffb0d4", "#ff7ab0"), lambda rng: [props.rocks(rng, "#a49cb4"), props.shell("#ffe0ec")],
             lambda rng: blossom_bay.koi("#ff8a3c"), "#a49cb4"),
    8: Theme(spooky_marsh.HILL, spooky_marsh.PEAT, spooky_marsh.HILL, ("#a8f0b8", "#3a8a6a", "#5a4668"),
             ("#8af0a8", "#e8fff0"), {"colour": "#b8aacb", "paved": True, "planks": "#6a5470", "rails": "#3a2a48"},
             ("#100c30", "#3a2a70", "#7a6ab0"), ("#6a6090", "#3a3060"), ("#2a5060", "#1a3444", "#0e1c2c"), "#6af0a0",
             lambda rng: (spooky_marsh.gravestone(cross=True), 1.5), lambda rng: spooky_marsh.willow(rng),
             lambda rng: [spooky_marsh.pumpkin(), spooky_marsh.gravestone(), plants.mushroom("#b07ae8", True)],
             ("#b8ff8a", "#ffb23c", "#d0a0ff"), lambda rng: [props.rocks(rng, "#5f5a8a"), spooky_marsh.lantern()],
             lambda rng: spooky_marsh.ghost(), "#5f5a8a", True),
    9: Theme(cloud_castle.MEADOW, cloud_castle.MEADOW, cloud_castle.MEADOW, cloud_castle.SPRING, ("#d0fbff", "#ffffff"),
             {"colour": "#fff6e0", "paved": True}, ("#5aa0f0", "#a8d4ff", "#f4faff"), ("#ffffff", "#c8dcf5"),
             ("#dcecff", "#c0dcff", "#a8c8f5"), "#ffffff", lambda rng: (cloud_castle.windmill(), 0.9),
             lambda rng: plants.tree(rng, "#74d068"),
             lambda rng: [plants.bush(rng, "#74d068", "#ffe0f0"), plants.mushroom("#ff7a8a")],
             ("#ffffff", "#ffd0f0", "#fff08a"), lambda rng: [props.rocks(rng, "#b898c8")],
             lambda rng: cloud_castle.sheep(rng), "#b898c8"),
}


def islet(theme):
    scene = Scene(SimpleNamespace(number=0, route=BRANCH_ROUTE, markers=spaced(BRANCH_ROUTE, 20), boxes=[]))
    rng = scene.rng
    scene.beach("-590,-60 -470,-160 -200,-170 80,-190 380,-160 570,-80 605,100 540,260 260,300 0,280 -280,305 -540,250 -610,90",
                theme.beach)
    scene.plateau("-560,-90 -430,-170 -180,-180 80,-200 380,-170 540,-80 570,90 500,196 260,220 10,190 -250,232 -490,190 -570,50",
                  34, theme.ground)
    scene.pond("-310,-20 -260,-50 -190,-40 -200,10 -270,30", theme.pool)
    scene.plateau("-350,-176 -270,-226 -150,-216 -120,-166 -200,-134 -300,-136", 84, theme.heights)
    scene.paint(at(-246, -134, water.waterfall(rng, 36, 92, *theme.falls)))
    scene.keep_in_view(-246, -20, (50, 130))
    scene.path(**theme.path)

    scene.keep_in_view(450, 200, (110, 180))
    scene.landmark(400, -70, *theme.landmark(rng), (60, 80))
    scene.put(70, 120, props.rocks(rng, theme.rocks))
    scene.put(-470, 268, theme.critter(rng))
    for x, y, size in TREES:
        scene.put(x, y, theme.tree(rng), size, flip=x > 0)
    for x, y, size in ((-590, 320, 0.9), (590, 322, 0.7)):
        scene.put(x, y, props.awash(props.rocks(rng, theme.rocks)), size)
    green, area = (theme.ground, theme.heights), (-600, -230, 600, 310)
    scene.scatter([theme.tree(rng), theme.tree(rng)], 4, green, (50, 130), (0.6, 0.8), area)
    scene.scatter(theme.greens(rng), 22, green, (36, 44), area=area)
    scene.scatter([plants.flowers(rng, colour) for colour in theme.flowers], 26, green, (18, 20), area=area)
    scene.scatter(theme.shore(rng), 10, (theme.beach, ), (24, 20), area=area)
    return scene


def picture(theme):
    scene = islet(theme)
    rng = scene.rng
    lights = sky.stars(rng, (-640, -370, 640, HORIZON - 40), 40, "#fff6d8") if theme.night else sky.sun(130, -236, 38)
    dusk = (flat(f"M-654-374H654V{HORIZON}H-654z", gradient(*theme.sky)) + lights +
            sky.clouds(rng, ((-520, -270, 200), (420, -290, 170)), *theme.clouds) +
            hazed(at(570, HORIZON - 4, palm_beach.far_island(rng), 0.3), theme.sky[1], 0.6))
    sea = (flat(f"M-654 {HORIZON}H654V374H-654z", gradient(*theme.sea)) +
           clipped(f"M-654 {HORIZON}H654V374H-654z", water.shallows(rng, scene.shores, theme.shallows, 50)))
    # The dialog's cream lies round the frame's corners.
    cream = flat(box(*VIEW), gradient("#fff5de", "#ffecc6"))
    return cream + clipped(FRAME, dusk + sea + scene.picture()) + stroke(FRAME, "#b98442", 6)


def files():
    for number, theme in THEMES.items():
        yield f"GUI/Atlas/GameIslandMainRes/img_side_cove_{number}.svg", document(VIEW, picture(theme), opaque=True, density=1.25)
