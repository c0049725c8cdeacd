"""The captions that the feature pages and dialogs swap as sprites."""

CAPTIONS = [  # path below GUI/Atlas, words, width, font size, outline, letters
    ("GameCommon/img_text_tips", "NOTICE", 300, 68, "#14509e", "#fff"),
    ("GameShop/img_text_failure", "NOT PAID", 360, 68, "#14509e", "#fff"),
    ("GameLuckRoll/img_text_spin", "SPIN", 240, 80, "#2a7d12", "#fff"),
    ("GameLuckRoll/img_text_spinpay", "BUY A SPIN", 460, 80, "#2a7d12", "#fff7b0"),
    ("GameTask/text_collect", "COLLECT", 260, 56, "#2a7d12", "#fff"),
    ("GameTask/img_text_collect_gray", "COLLECT", 260, 56, "#55626f", "#dbe4ec"),
    ("GamePig/img_text_open", "OPEN", 220, 56, "#2a7d12", "#fff"),
    ("GamePig/img_text_open1", "SMASH", 220, 56, "#2a7d12", "#fff"),
    ("GameResult/img_text_next", "NEXT", 220, 56, "#2a7d12", "#fff"),
    ("GameResult/img_text_play", "PLAY", 220, 56, "#2a7d12", "#fff"),
    ("GameGuide/img_text_gotit", "GOT IT", 220, 56, "#2a7d12", "#fff"),
    ("GameResult/img_text_tomap", "TO MAP", 260, 56, "#2a7d12", "#fff"),
]


def files():
    for path, words, width, size, outline, letters in CAPTIONS:
        baseline = round(size * 0.36)
        yield f"GUI/Atlas/{path}.svg", f"""
            <svg xmlns="http://www.w3.org/2000/svg" viewBox="{-width // 2} -44 {width} 88">
              <g font-size="{size}" text-anchor="middle" stroke="{outline}" stroke-width="{size / 6:.1f}"
                 stroke-linejoin="round" paint-order="stroke">
                <text y="{baseline + 3}" fill="{outline}">{words}</text><text y="{baseline}" fill="{letters}">{words}</text>
              </g>
            </svg>""".strip()
