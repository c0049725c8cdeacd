"""Reads SVG sources into sprites that stand alone, each with just the definitions that it uses."""

import re
import xml.etree.ElementTree as ET
from xml.sax.saxutils import quoteattr

from bake.job import SOURCES, BakeError

NAMESPACE = "http://www.w3.org/2000/svg"
REFERENCE = re.compile(r'(?:url\(#|href="#)([\w.-]+)')
IDENTIFIER = re.compile(r'\sid="([^"]+)"')


def parse(text, origin):
    try:
        root = ET.fromstring(text.replace(f' xmlns="{NAMESPACE}"', ""))
    except ET.ParseError as error:
        raise BakeError(f"{origin}: {error}") from None
    if root.find(".//feDropShadow") is not None:
        raise BakeError(f"{origin}: rsvg-convert drops whatever uses feDropShadow; use url(#drop)")
    return root


def markup(element):
    return ET.tostring(element, encoding="unicode").strip()


def definitions(root):
    return {item.get("id"): markup(item) for defs in root.findall("defs") for item in defs if item.get("id")}


def shared_definitions():
    shared = {}
    for file in sorted((SOURCES / "art").glob("*.svg")):
        own = definitions(parse(file.read_text(), file))
        if own.keys() & shared.keys():
            raise BakeError(f"{file}: defines {sorted(own.keys() & shared.keys())} a second time")
        shared |= own
    return shared


def needed_definitions(body, library, origin):
    known, needed, unread = set(IDENTIFIER.findall(body)), [], [body]
    while unread:
        for name in REFERENCE.findall(unread.pop()):
            if name in known:
                continue
            if name not in library:
                raise BakeError(f"{origin}: nothing defines #{name}")
            known.update(IDENTIFIER.findall(library[name]))
            needed.append(library[name])
            unread.append(library[name])
    return "".join(needed)


def variants(sprite, origin):
    """The sprite itself, or one copy for each <variant> with its attributes put in for ${name}."""
    rows = sprite.findall("variant")
    if not rows:
        yield sprite
    for row in rows:
        sprite.remove(row)
    for row in rows:
        text = markup(sprite)
        for key, value in row.items():
            text = text.replace("${" + key + "}", value.replace("&", "&amp;").replace("<", "&lt;"))
        if "${" in text:
            raise BakeError(f"{origin}: variant {row.get('id')} lacks {re.search(r'[$][{][^}]*.', text)[0]}")
        variant = parse(text, origin)
        variant.set("id", row.get("id"))
        yield variant


def sprites(text, name, shared, origin):
    """Yields (name, attributes, document). A root with a viewBox is one sprite; any other root is a sheet."""
    root = parse(text, origin)
    if root.get("viewBox"):
        root.set("id", name)
        members, library = [root], shared
    else:
        members, library = root.findall("svg"), shared | definitions(root)
    for member in members:
        for sprite in variants(member, origin):
            if not (sprite.get("id") and sprite.get("viewBox")):
                raise BakeError(f"{origin}: every sprite of a sheet needs an id and a viewBox")
            body = "".join(markup(child) for child in sprite)
            defs = needed_definitions(body, library, f"{origin}, {sprite.get('id')}")
            box = quoteattr(sprite.get("viewBox"))
            head = f'<svg xmlns="{NAMESPACE}" viewBox={box} preserveAspectRatio="none" font-family="Dosis" font-weight="800">'
            yield sprite.get("id"), sprite.attrib, f"{head}<defs>{defs}</defs>{body}</svg>"
