"""The shop's backdrop: a market stall on the beach. A 16:9 screen sees y from 180 to 1260."""

import random

WIDTH = 2520
STRIPE = 140
EAVES, VALANCE, COUNTER = 240, 290, 1160


def view():
    clouds = "".join(f'<use href="#cloud" transform="translate({x} {y}) scale({size})" opacity=".85"/>'
                     for x, y, size in [(260, 560, 1), (900, 470, .8), (1650, 540, 1.1), (2300, 480, .9)])
    return f"""
        <rect width="{WIDTH}" height="860" fill="url(#sky)"/>{clouds}
        <rect y="800" width="{WIDTH}" height="300" fill="url(#sea)"/><rect y="800" width="{WIDTH}" height="300" fill="url(#waves)"/>
        <path d="M0 1010Q600 1090 1260 1050T2520 1000V1200H0z" fill="url(#sand)" stroke="#fff" stroke-width="10"/>
        <use href="#palm" transform="translate(110 1140) scale(1.15)"/><use href="#palm" transform="translate(2410 1140) scale(-1.15 1.15)"/>
        <linearGradient id="dusk" x2="0" y2="1"><stop offset="0" stop-color="#0a3f94" stop-opacity=".8"/>
          <stop offset="1" stop-color="#1479c9" stop-opacity=".05"/></linearGradient>
        <rect y="{EAVES}" width="{WIDTH}" height="{COUNTER - EAVES}" fill="url(#dusk)"/>"""


def awning():
    parts = [f'<rect y="{VALANCE}" width="{WIDTH}" height="70" fill="#04102a" opacity=".5" filter="url(#soft)"/>']
    for n in range(WIDTH // STRIPE):
        roof, flap, edge = ("#e8434a", "url(#red)", "#8f1622") if n % 2 == 0 else ("#fbe9c8", "url(#cream)", "#c79a5c")
        left, right = n * STRIPE, (n + 1) * STRIPE
        top_left, top_right = (WIDTH / 2 + (x - WIDTH / 2) * 0.86 for x in (left, right))
        top_left, top_right = (0 if n == 0 else top_left), (WIDTH if right == WIDTH else top_right)
        parts.append(f'<path d="M{top_left} 0H{top_right}L{right} {EAVES}H{left}z" fill="{roof}"/>'
                     f'<path d="M{left} {EAVES}V{VALANCE}a{STRIPE / 2} 46 0 0 0 {STRIPE} 0V{EAVES}z" fill="{flap}" '
                     f'stroke="{edge}" stroke-width="3"/>')
    return "".join(parts) + f"""
        <linearGradient id="slope" x2="0" y2="1"><stop offset="0" stop-color="#5a1020" stop-opacity=".45"/>
          <stop offset=".8" stop-color="#5a1020" stop-opacity="0"/></linearGradient>
        <rect width="{WIDTH}" height="{EAVES}" fill="url(#slope)"/>
        <rect x="-10" y="{EAVES - 9}" width="{WIDTH + 20}" height="18" fill="url(#gold)" stroke="#9a5208" stroke-width="3"/>"""


def counter():
    rng = random.Random(7)
    planks = []
    for x in range(0, WIDTH, 180):
        grain = "".join(f'<path d="M{x + rng.randint(25, 155)} {COUNTER + rng.randint(70, 170)}q{rng.randint(-9, 9)} 40 0 '
                        f'{rng.randint(60, 110)}"/>' for _ in range(3))
        planks.append(f'<rect x="{x}" y="{COUNTER}" width="180" height="290" fill="url(#wood)" stroke="#5c2f10" stroke-width="5"/>'
                      f'<g fill="none" stroke="#5c2f10" stroke-width="3" stroke-linecap="round" opacity=".3">{grain}</g>'
                      f'<circle cx="{x + 90}" cy="{COUNTER + 78}" r="8" fill="url(#gold)" stroke="#5c2f10" stroke-width="3"/>')
    return "".join(planks) + f"""
        <rect y="{COUNTER + 36}" width="{WIDTH}" height="20" fill="#2a1204" opacity=".35"/>
        <rect x="-10" y="{COUNTER - 44}" width="{WIDTH + 20}" height="84" fill="#e2a962" stroke="#5c2f10" stroke-width="5"/>
        <rect y="{COUNTER + 8}" width="{WIDTH}" height="30" fill="url(#wood)"/>
        <path d="M0 {COUNTER + 8}H{WIDTH}" stroke="#ffe2ad" stroke-width="4"/>
        <use href="#coinSack" transform="translate(150 {COUNTER - 100})"/><use href="#coinHeap" transform="translate(2370 {COUNTER - 78})"/>"""


def files():
    yield "GUI/Atlas/GameShop/img_shop_stall.svg", (
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {WIDTH} 1440" data-opaque="true">'
        f"{view()}{counter()}{awning()}</svg>")
