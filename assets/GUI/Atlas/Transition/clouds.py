"""Two banks of cloud with a billowing right edge. The rig mirrors them for the other side."""

import math
import random

BANKS = {  # seed, lit side, shaded side
    "cloud_far": (3, "#d9edff", "#93c4f2"),
    "cloud_near": (8, "#ffffff", "#b4d9fa"),
}


def billow(generator, x, y, radius):
    """A round heap with smaller puffs along its rim, shaded as one shape."""
    puffs = [(x, y, radius)]
    for step in range(8):
        angle = (step + generator.random() * 0.6) * math.tau / 8
        puffs.append((x + radius * 0.8 * math.cos(angle), y + radius * 0.62 * math.sin(angle), radius * generator.uniform(0.4, 0.56)))
    shade = "".join(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.0f}"/>' for x, y, r in puffs)
    light = "".join(f'<circle cx="{x - r * 0.04:.0f}" cy="{y - r * 0.2:.0f}" r="{r * 0.8:.0f}"/>' for x, y, r in puffs)
    return shade, light


def bank(seed, lit, shaded):
    generator = random.Random(seed)
    drawing = f'<rect width="1250" height="1700" fill="{lit}"/>'
    for column, x in enumerate(range(1330, -100, -340)):
        for y in range(1750 - column % 2 * 170, -200, -330):
            shade, light = billow(generator, x + generator.uniform(-90, 60), y + generator.uniform(-40, 40), generator.uniform(190, 260))
            drawing += f'<g fill="{shaded}">{shade}</g><g fill="{lit}" filter="url(#haze)">{light}</g>'
    return drawing


def files():
    haze = '<defs><filter id="haze"><feGaussianBlur stdDeviation="13"/></filter></defs>'
    banks = "".join(f'<svg id="{name}" viewBox="0 0 1760 1700" data-density="0.6">{bank(*look)}</svg>' for name, look in BANKS.items())
    yield "GUI/Atlas/Transition/clouds.svg", f'<svg xmlns="http://www.w3.org/2000/svg">{haze}{banks}</svg>'
