"""The bonus banner: a ribbon unrolls, and its letters drop in one after the other."""

LETTERS = [("B", -395), ("O", -290), ("N", -181), ("U", -72), ("S", 30), ("T", 165), ("I", 238), ("M", 325), ("E", 432)]


def sprite(letter):
    style = 'font-size="168" text-anchor="middle" stroke="#3a1478" stroke-width="20" stroke-linejoin="round" paint-order="stroke"'
    return (
        f'<svg id="letter_{letter}" viewBox="-80 -84 160 176"><g {style}><text y="69">{letter}</text>'
        f'<text y="60" fill="url(#gold)">{letter}</text></g></svg>'
    )


def rig():
    bones = keys = ""
    for place, (letter, x) in enumerate(LETTERS):
        start = 0.2 + 0.06 * place
        bones += f'<Bone name="{letter}" sprite="GUI/Atlas/GameGasBomb/letter_{letter}" pos="{x - 16} 30"/>'
        keys += f'<Keys bone="{letter}" property="scale" ease="OutBack" keys="0:0 {start:.2f}:0 {start + 0.3:.2f}:1"/>'
        keys += f'<Keys bone="{letter}" property="y" ease="OutBounce" keys="0:150 {start:.2f}:150 {start + 0.45:.2f}:0"/>'
    return f"""<Rig>
      <Bone name="veil" sprite="GUI/Atlas/Transition/plain" size="8000 8000" color="#140a3c" alpha="0.7"/>
      <Bone name="rays" sprite="GUI/Atlas/Common/rays" scale="2.4" color="#ffe9a0"/>
      <Bone name="stars" pos="0 200">
        <Bone name="left" sprite="GUI/Atlas/Common/star" pos="-190 -6" angle="18" scale="1.5"/>
        <Bone name="right" sprite="GUI/Atlas/Common/star" pos="190 -6" angle="-18" scale="1.5"/>
        <Bone name="middle" sprite="GUI/Atlas/Common/star" pos="0 40" scale="2.2"/>
      </Bone>
      <Bone name="ribbon" sprite="GUI/Atlas/GameGasBomb/img_bonus_ribbon"/>
      {bones}
      <Clip name="Start" length="1.2">
        <Keys bone="veil rays" property="alpha" keys="0:0 0.25:1"/>
        <Keys bone="rays" property="angle" ease="OutSine" keys="0:0 1.2:-50"/>
        <Keys bone="ribbon" property="scale-x" ease="OutBack" keys="0:0 0.35:1"/>
        <Keys bone="stars" property="scale" ease="OutBack" keys="0:0 0.5:0 0.85:1"/>
        <Keys bone="stars" property="y" ease="OutBack" keys="0:-200 0.5:-200 0.85:0"/>
        {keys}
      </Clip>
    </Rig>"""


def files():
    letters = "".join(sprite(letter) for letter, _ in LETTERS)
    yield "GUI/Atlas/GameGasBomb/banner.svg", f'<svg xmlns="http://www.w3.org/2000/svg">{letters}</svg>'
    yield "Rigs/Level/BonusBanner.xml", rig()
