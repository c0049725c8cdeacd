"""Where the levels, branches and boxes of the nine islands lie. Both the tables and the painted paths come from here.

Positions are units from the screen's centre with y pointing down, as in the pictures.
"""

import math
from dataclasses import dataclass
from functools import cached_property

from art.paint.geometry import points, spaced, spline

BRANCH_ROUTE = spline(points("-480,-40 -380,130 -220,160 -100,20 30,-70 170,0 270,140 450,110"))


@dataclass(frozen=True)
class Box:
    level: int
    place: tuple  # on the island; None for the box at the end of a branch


@dataclass(frozen=True)
class Plan:
    number: int
    name: str
    levels: range
    branches: tuple  # ranges of levels
    bosses: tuple
    knots: str  # of the path, from the first level to the last
    chests: str  # the places of the boxes beside the path

    @cached_property
    def route(self):
        return spline(points(self.knots))

    @cached_property
    def stops(self):
        """What the markers stand for, in order: a level, or the range of a branch."""
        owners = [next((branch for branch in self.branches if level in branch), level) for level in self.levels]
        return list(dict.fromkeys(owners))

    @cached_property
    def markers(self):
        return spaced(self.route, len(self.stops))

    @cached_property
    def boxes(self):
        """In the order of their ids. A chest belongs to the nearest level that a plain level follows."""
        hosts = {stop: marker for stop, marker, following in zip(self.stops, self.markers, self.stops[1:])
                 if isinstance(stop, int) and isinstance(following, int)}
        beside = [Box(min(hosts, key=lambda level: math.dist(hosts[level], place)), place)
                  for place in points(self.chests)]
        return sorted(beside + [Box(branch[-1], None) for branch in self.branches], key=lambda box: box.level)


def span(first, last):
    return range(first, last + 1)


PLANS = (
    Plan(1, "Palm Beach", span(1, 15), (span(11, 13),), (10, 15),
         "-560,250 -330,310 -60,290 210,300 450,240 520,110 330,60 60,110 -200,90 -410,30 -520,-90",
         "-130,195 640,230"),
    Plan(2, "Ember Peak", span(16, 47), (span(24, 28), span(37, 41)), (23, 32, 42, 47),
         "-580,-190 -690,50 -600,280 -420,300 -400,80 -390,-140 -220,-205 -140,-10 -140,210 0,350 280,360 540,330 "
         "700,230 600,120 330,125",
         "-540,70 -265,10 200,255"),
    Plan(3, "Frost Fjord", span(48, 83), (span(55, 59), span(65, 69), span(75, 79)), (54, 63, 73, 83),
         "-640,290 -350,350 0,330 350,360 620,280 610,140 300,140 0,120 -300,160 -590,100 -580,-70 -300,-90 0,-90 "
         "340,-100",
         "-90,232 715,90 -440,40"),
    Plan(4, "Pearl Lagoon", span(84, 117), (span(92, 96), span(105, 110)), (91, 100, 111, 117),
         "-170,350 -450,320 -660,150 -640,-70 -420,-210 -100,-260 250,-250 540,-160 680,30 610,240 390,340 190,270 "
         "20,130",
         "-480,160 -420,-95 550,50 370,215"),
    Plan(5, "Golden Oasis", span(118, 153), (span(125, 128), span(134, 138), span(144, 148)), (124, 132, 142, 153),
         "-30,-190 -250,-150 -490,-140 -670,0 -660,220 -450,350 -190,330 -30,170 130,200 260,350 520,340 690,200 "
         "610,70 420,110 290,30",
         "-350,-255 -310,235 440,230"),
    Plan(6, "Jade Temple", span(154, 184), (span(161, 165), span(173, 177)), (160, 169, 178, 184),
         "640,-130 680,100 600,310 330,360 0,360 -330,360 -610,300 -680,80 -610,-110 -440,-100 -410,110 -230,190 "
         "0,130",
         "550,130 170,255 -545,110 -270,65"),
    Plan(7, "Blossom Bay", span(185, 226), (span(192, 197), span(204, 209), span(216, 221)), (191, 201, 213, 226),
         "-700,110 -610,310 -400,350 -300,200 -450,50 -560,-100 -410,-210 -190,-130 -60,60 -30,280 170,370 420,345 "
         "650,260 660,90 440,100 250,90 220,-70 400,-120",
         "-490,220 -370,-80 330,230"),
    Plan(8, "Spooky Marsh", span(227, 265), (span(234, 238), span(244, 249), span(255, 260)), (233, 242, 252, 265),
         "690,-110 470,-190 250,-130 330,20 560,80 660,240 480,360 230,330 70,190 -100,320 -350,370 -600,310 "
         "-670,160 -490,120 -290,150 -130,20 -250,-80",
         "470,-70 470,215 -380,260"),
    Plan(9, "Cloud Castle", span(266, 300), (span(273, 277), span(283, 287), span(292, 296)), (272, 281, 290, 300),
         "-390,-200 -610,-170 -670,-10 -650,180 -470,250 -220,260 30,310 280,260 500,250 680,160 680,-50 570,-190 "
         "400,-130 230,-10 0,10",
         "-500,120 30,195 510,125"),
)
