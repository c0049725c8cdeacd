"""The nine islands and their moving scenery, painted by tools/art/islands."""

from art.islands import (blossom_bay, cloud_castle, ember_peak, frost_fjord, golden_oasis, jade_temple, palm_beach,
                         pearl_lagoon, pictures, scenery, spooky_marsh)
from art.islands.plans import PLANS

PAINTERS = (palm_beach, ember_peak, frost_fjord, pearl_lagoon, golden_oasis, jade_temple, blossom_bay, spooky_marsh,
            cloud_castle)


def files():
    for plan, painter in zip(PLANS, PAINTERS, strict=True):
        yield from pictures.files(plan, painter)
    yield from scenery.files()
