"""The voyage to a new island, one rig for each island that a boat can reach: the island ahead is its list tile."""

from art.islands.plans import PLANS

RIG = """<Rig>
  <Bone name="scene">
    <Bone name="backing" sprite="GUI/Atlas/Transition/plain" size="9000 9000" color="#3fa9f0"/>
    <Bone name="horizon" sprite="GUI/Atlas/Transition/horizon"/>
    <Bone name="island" sprite="GUI/Atlas/GameAllIsland/tile_{island}" pivot="0.5 0.14" size="560 458" pos="560 -112"/>
    <Bone name="far" sprite="GUI/Atlas/Transition/swell_far" pivot="0.5 1" pos="0 -110"/>
    <Bone name="course" pos="0 -250">
      <Bone name="boat" sprite="GUI/Atlas/Transition/boat" pivot="0.485 0.176" scale="0.92">
        <Bone name="pennant" sprite="GUI/Atlas/Transition/pennant" pivot="0.97 0.5" pos="-8 512"/>
      </Bone>
    </Bone>
    <Bone name="mid" sprite="GUI/Atlas/Transition/swell_mid" pivot="0.5 1" pos="140 -270"/>
    <Bone name="near" sprite="GUI/Atlas/Transition/swell_near" pivot="0.5 1" pos="-100 -400"/>
    <Bone name="caption" sprite="GUI/Atlas/Transition/caption" pos="0 410"/>
  </Bone>
  <Clip name="ZCGD" length="3">
    <Keys bone="scene" property="alpha" keys="0:0 0.3:1"/>
    <Keys bone="course" property="x" ease="OutSine" keys="0:-1150 3:20"/>
    <Wave bone="boat" property="angle" amount="4" cycles="2.5"/>
    <Wave bone="boat" property="y" amount="12" cycles="2.5" phase="0.25"/>
    <Wave bone="pennant" property="scale-x" amount="0.15" cycles="9"/>
    <Wave bone="pennant" property="angle" amount="8" cycles="6"/>
    <Keys bone="island" property="x" ease="OutSine" keys="0:300 3:0"/>
    <Keys bone="island" property="scale" ease="OutSine" keys="0:0.6 3:1"/>
    <Keys bone="far" property="x" keys="0:90 3:-90"/>
    <Keys bone="mid" property="x" keys="0:150 3:-250"/>
    <Keys bone="near" property="x" keys="0:400 3:-280"/>
    <Wave bone="far near" property="y" amount="9" cycles="2"/>
    <Wave bone="mid" property="y" amount="9" cycles="2" phase="0.5"/>
    <Keys bone="caption" property="scale" ease="OutBack" keys="0:0 0.4:0 0.8:1"/>
  </Clip>
</Rig>
"""


def files():
    for plan in PLANS[1:]:
        yield f"Rigs/Level/Voyage_{plan.number}.xml", RIG.format(island=plan.number)
