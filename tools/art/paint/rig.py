"""Writes a rig with one looping clip, and its sprites. Positions and angles are SVG's: y down, clockwise."""

import xml.etree.ElementTree as ET
from dataclasses import dataclass

from art.paint.svg import document

FOLDER = "GUI/Atlas/Scenery"


@dataclass(frozen=True)
class Sprite:
    """Turns about the origin of its view."""
    name: str
    view: tuple
    content: str
    density: float = None

    def file(self):
        return f"{FOLDER}/{self.name}.svg", document(self.view, self.content, density=self.density)

    def attributes(self):
        left, top, width, height = self.view
        return {"sprite": f"{FOLDER}/{self.name}", "pivot": f"{-left / width:.4f} {1 + top / height:.4f}"}


class Rig:
    def __init__(self, path, clip, seconds):
        self.path, self.seconds = path, seconds
        self.sprites = set()
        self._root = ET.Element("Rig")
        self._clip = ET.Element("Clip", name=clip, length=str(seconds))
        self._bones = 0

    def bone(self, sprite=None, x=0, y=0, scale=1, angle=0, parent=None, flip=False, **attributes):
        """`sprite` is a Sprite, or the resource path of one that is made elsewhere."""
        self._bones += 1
        if isinstance(sprite, Sprite):
            self.sprites.add(sprite)
            attributes |= sprite.attributes()
        elif sprite:
            attributes["sprite"] = sprite
        return ET.SubElement(self._root if parent is None else parent, "Bone", name=f"bone{self._bones}",
                             pos=f"{x:.1f} {-y:.1f}", scale=f"{-scale if flip else scale:.3f} {scale:.3f}",
                             angle=f"{-angle:.1f}", **attributes)

    def wave(self, bone, what, amount, cycles=1, phase=0.0):
        ET.SubElement(self._clip, "Wave", bone=bone.get("name"), property=what, amount=f"{amount:.3f}",
                      cycles=str(cycles), phase=f"{phase % 1:.3f}")

    def cycle(self, bone, phase, cycles=1, **tracks):
        """Each track runs evenly through its values, then starts over. Fade the bone out to hide the jump."""
        for what, values in tracks.items():
            sign, last = -1 if what in ("y", "angle") else 1, len(values) - 1
            keys = [((turn + min(i / last, 0.998) - phase % 1) * self.seconds / cycles, value * sign)
                    for turn in range(cycles + 1) for i, value in enumerate(values)]
            keys = [(0, _value_at(keys, 0)), *(key for key in keys if 0.001 < key[0] < self.seconds - 0.001),
                    (self.seconds, _value_at(keys, 0))]
            ET.SubElement(self._clip, "Keys", bone=bone.get("name"), property=what.replace("_", "-"),
                          keys=" ".join(f"{time:.4f}:{value:.2f}" for time, value in keys))

    def file(self):
        root = ET.Element("Rig")
        root.extend([*self._root, self._clip])
        ET.indent(root)
        return f"Rigs/{self.path}.xml", ET.tostring(root, encoding="unicode")


def _value_at(keys, time):
    (start, a), (end, b) = next(pair for pair in zip(keys, keys[1:]) if pair[0][0] <= time < pair[1][0])
    return a + (b - a) * (time - start) / (end - start)
