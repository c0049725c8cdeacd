"""The lucky wheel's round parts, and the rigs of its lamps and flames."""

import math

SEGMENTS = 8
LAMPS = 24
FLAMES = 20
DISC, RIM = 372, 432  # radii
FREE = [("#ff9d8a", "#e0303c"), ("#8fe0ff", "#1b7fe0"), ("#c3f57a", "#3fae1f"), ("#ff9fd6", "#e0379a"),
        ("#8ff3e6", "#0fa6b0"), ("#ffd36b", "#f5791a"), ("#d9a8ff", "#7b3fd6"), ("#fffbd0", "#ffc31f")]
PAID = [("#c98bff", "#5a22b0"), ("#fff3a0", "#f5a312")] * 3 + [("#c98bff", "#5a22b0"), ("#ff9d8a", "#d01f38")]


def at(radius, degrees):
    """A point in SVG space, counter-clockwise from the top."""
    return -radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def sprite(name, half, body, density=1.5):
    return (f"GUI/Atlas/GameLuckRoll/{name}.svg",
            f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{-half} {-half} {2 * half} {2 * half}" '
            f'data-density="{density}">{body}</svg>')


def disc(colours):
    """Segment n is centred on 45 n + 20 degrees, where the spin stops it."""
    x, y = at(DISC, 22.5)
    wedges, spokes = [], []
    for n, (light, dark) in enumerate(colours, 1):
        turn = f'transform="rotate({-45 * n - 20})"'
        wedges.append(f"""
            <radialGradient id="wedge{n}" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="{DISC}">
              <stop offset=".2" stop-color="{light}"/><stop offset=".95" stop-color="{dark}"/></radialGradient>
            <g {turn}><path d="M0 0L{x:.1f} {y:.1f}A{DISC} {DISC} 0 0 1 {-x:.1f} {y:.1f}z" fill="url(#wedge{n})"/>
              <circle cy="-184" r="74" fill="url(#glow)" opacity=".75"/></g>""")
        spokes.append(f"""
            <g {turn}><g transform="rotate(22.5)"><path d="M0 0V{-DISC}" stroke="#9a5208" stroke-width="11"/>
              <path d="M0 0V{-DISC}" stroke="#ffe680" stroke-width="6"/>
              <circle cy="{26 - DISC}" r="12" fill="url(#gold)" stroke="#9a5208" stroke-width="3"/>
              <circle cx="-3" cy="{22 - DISC}" r="3.5" fill="#fff"/></g></g>""")
    return "".join(wedges + spokes)


def frame():
    sockets = "".join(f'<circle cy="-398" r="13" transform="rotate({n * 360 / LAMPS})"/>' for n in range(LAMPS))
    return f"""
        <linearGradient id="glass" x2=".35" y2="1"><stop offset="0" stop-color="#fff" stop-opacity=".34"/>
          <stop offset=".8" stop-color="#fff" stop-opacity="0"/></linearGradient>
        <path d="M-344 20A346 346 0 0 1 310-150Q-20-170-344 20z" fill="url(#glass)"/>
        <g fill="none">
          <circle r="356" stroke="#3a0f20" stroke-width="18" opacity=".22"/>
          <circle r="398" stroke="#7a3c06" stroke-width="{2 * (RIM - 398) + 6}"/>
          <circle r="398" stroke="url(#gold)" stroke-width="{2 * (RIM - 398) - 2}"/>
          <circle r="398" stroke="#7d1220" stroke-width="44"/><circle r="398" stroke="#cf2436" stroke-width="37"/>
          <path d="M-388-175A426 426 0 0 1-110-411" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".8"/>
        </g>
        <g fill="#f0a030" stroke="#6b1a0a" stroke-width="3">{sockets}</g>
        <circle cy="8" r="92" fill="#3a0f20" opacity=".3"/>
        <circle r="86" fill="url(#gold)" stroke="#9a5208" stroke-width="5"/>
        <circle r="66" fill="url(#red)" stroke="#8f1622" stroke-width="4"/>
        <ellipse cy="-32" rx="42" ry="24" fill="#fff" opacity=".28"/><use href="#star" transform="translate(0 3) scale(1.02)"/>"""


def bones(name, count, radius, extra):
    lines = []
    for n in range(count):
        x, y = at(radius, -n * 360 / count)
        lines.append(f'<Bone name="{name}{n}" sprite="GUI/Atlas/GameLuckRoll/img_wheel_{name}" '
                     f'pos="{x:.1f} {-y:.1f}" angle="{-n * 360 / count:.1f}" {extra}/>')
    return "".join(lines)


def lights():
    chase = ["0:1 0.3:0.1 0.6:0.1 0.9:1", "0:0.1 0.3:1 0.6:0.1 0.9:0.1", "0:0.1 0.3:0.1 0.6:1 0.9:0.1"]
    keys = "".join(f'<Keys bone="lamp{n}" property="alpha" keys="{chase[n % 3]}"/>' for n in range(LAMPS))
    return f'<Rig>{bones("lamp", LAMPS, 398, "")}<Clip name="idle" length="0.9">{keys}</Clip></Rig>'


def fire():
    names = " ".join(f"flame{n}" for n in range(FLAMES))
    flicker = "".join(f'<Wave bone="flame{n}" property="scale-y" amount="0.22" cycles="2" phase="{n * 0.37 % 1:.2f}"/>'
                      f'<Wave bone="flame{n}" property="angle" amount="7" cycles="1" phase="{n * 0.61 % 1:.2f}"/>'
                      for n in range(FLAMES))
    flames = bones("flame", FLAMES, 396, 'pivot="0.5 0.05"')
    return f"""<Rig>{flames}
        <Clip name="burn" length="0.6"><Keys bone="{names}" property="scale" ease="OutBack" keys="0:0 0.6:1"/>{flicker}</Clip>
        <Clip name="burnidle" length="0.6">{flicker}</Clip></Rig>"""


def files():
    yield sprite("img_wheel_round", DISC + 4, disc(FREE))
    yield sprite("img_wheel_round_pay", DISC + 4, disc(PAID))
    yield sprite("img_wheel_frame", RIM + 6, frame())
    yield "Rigs/Wheel/Lights.xml", lights()
    yield "Rigs/Wheel/Fire.xml", fire()
