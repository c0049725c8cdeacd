"""Asset bundles: a zip file for each packed layout, the asset map, and the manifest of what each bundle needs."""

import io
import json
import re
import zipfile

from bake.job import SOURCES, Job

FOLDER = "StreamingAssets/AssetBundles"
PACKAGE = "Assets/AssetsPackage/"
MAP = "AssetsMap.bytes"
# These are packed together with the layouts that they include.
PAGES = ["GameDebugView", "MaskLoadingView", "TipView"]


def bundle_name(path):
    return (path.replace(" ", "").replace(".", "_") + ".assetbundle").lower()


def includes(path):
    """The layouts that this one needs, directly or not."""
    direct = {name + ".xml" for name in re.findall(r'<Include[^>]*\ssrc="([^"]+)"', (SOURCES / path).read_text())}
    return direct.union(*map(includes, direct))


def bundle_job(name, entry, content):
    packed = io.BytesIO()
    with zipfile.ZipFile(packed, "w") as archive:
        archive.writestr(zipfile.ZipInfo(entry), content, zipfile.ZIP_DEFLATED)  # undated, so always the same bytes
    return Job(f"{FOLDER}/{name}", packed.getvalue(), lambda target: target.write_bytes(packed.getvalue()))


def jobs():
    pages = {f"GUI/Pattros/UIPattros/{page}.xml" for page in PAGES}
    paths = sorted(pages.union(*map(includes, pages)))
    for path in paths:
        yield bundle_job(bundle_name(path), PACKAGE + path, (SOURCES / path).read_bytes())
    yield bundle_job(bundle_name(MAP), PACKAGE + MAP, "".join(f"{bundle_name(path)},{path}\n" for path in paths))

    manifest = {bundle_name(path): sorted(map(bundle_name, includes(path))) for path in paths}
    channel = (SOURCES / FOLDER / "package_name.bytes").read_text()
    yield bundle_job(channel, "AssetBundleManifest", json.dumps(manifest, indent=1))
