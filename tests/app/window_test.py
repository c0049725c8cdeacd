"""The first level in a real window, played with the mouse, while the mixer is recorded.

Usage: xvfb-run -a -s '-screen 0 960x540x24' window_test.py BUILD_FOLDER MUSIC SOUND     (the switches: 1 or 0)
"""

import array
import json
import os
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SIZE = "960x540"
PAUSE = 1.2  # between taps, for the cards to land
DEAL = 9  # from the gift to the first move


def centre(node):
    x, y, width, height = node["rect"]
    return round(x + width / 2), round(y + height / 2)


class Rehearsal:
    """The first level is scripted, so the driver can tell beforehand where the mouse has to click."""

    def __init__(self, programs, folder):
        self.driver = subprocess.Popen([programs / "heldra-drive", "--data-dir", folder, "--size", SIZE],
                                       stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def ask(self, command):
        print(command, file=self.driver.stdin, flush=True)
        answer = json.loads(self.driver.stdout.readline())
        assert answer["ok"], answer
        return answer

    def tap(self, node, wait):
        taken = self.ask(f"tap #{node['id']}")["hit"] == node["path"]
        self.ask(f"run {wait}")
        return taken

    def moves(self):
        """The desk cards that fit the waste, and then the stock."""
        nodes = self.ask("tree GameView/GameCardArea")["nodes"]
        faces = [node for node in nodes if node["path"].endswith("/cardColor")]
        ranks = {face["parent"]: int(face["sprite"].split("_")[-1]) for face in faces if face["sprite"][-1].isdigit()}
        waste = ranks[[face for face in faces if "/ShowHandCard/" in face["path"]][-1]["parent"]]
        fitting = [node for node in nodes if node.get("button") and (ranks.get(node["id"], waste) - waste) % 13 in (1, 12)]
        return fitting + [node for node in nodes if node["path"].endswith("/HandCard")]

    def play(self):
        self.ask("run 4")
        gift = next(node for node in self.ask("tree GameFirstGiftView")["nodes"] if node.get("button"))
        self.tap(gift, DEAL)
        taps = []
        while any("/DeskCardArea/" in node["path"] and "button" in node for node in self.ask("tree GameView")["nodes"]):
            taps.append(next(centre(node) for node in self.moves() if self.tap(node, PAUSE)))
            assert len(taps) < 60, "the first level cannot be won"
        self.driver.communicate()
        return centre(gift), taps


def set_switches(folder, music, sound):
    folder.mkdir()
    with sqlite3.connect(folder / "preferences.db") as store:
        store.execute("CREATE TABLE preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL)")
        store.executemany("INSERT INTO preferences VALUES (?, ?)", [("Heldra_music", music), ("Heldra_sound", sound)])
    store.close()


def shown(folder, page):
    journal = folder / "sandbox/analytics.jsonl"
    return journal.exists() and f'"screen_name":"{page}"' in journal.read_text()


def wait_for(folder, page):
    deadline = time.monotonic() + 120
    while not shown(folder, page):
        assert time.monotonic() < deadline, f"{page} never showed"
        time.sleep(0.1)


def watch_loading_bar():
    """Films one row of pixels through the bar; the result gives the number of green ones in each picture."""
    film = subprocess.Popen(["ffmpeg", "-v", "error", "-f", "x11grab", "-draw_mouse", "0", "-framerate", "15",
                             "-video_size", "380x2", "-i", os.environ["DISPLAY"] + "+290,483",
                             "-pix_fmt", "rgb24", "-f", "rawvideo", "-"], stdout=(reel := tempfile.TemporaryFile()))

    def finish():
        film.terminate()
        film.wait()
        reel.seek(0)
        rows = iter(lambda: reel.read(380 * 2 * 3), b"")
        return [sum(g > r + 30 and g > b + 60 for r, g, b in zip(row[::3], row[1::3], row[2::3])) for row in rows]

    return finish


def click(point):
    subprocess.run(["xdotool", "mousemove", *map(str, point), "click", "1"], check=True)


def play_in_window(programs, folder, tape, gift, taps):
    """Returns the place on the tape, in samples, of each tap and of the end of its pause."""
    loading_bar = watch_loading_bar()
    sound = {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": str(tape)}
    game = subprocess.Popen([programs / "heldra", "--data-dir", folder, "--size", SIZE], env=os.environ | sound)
    try:
        try:
            wait_for(folder, "GameFirstGiftView")
        finally:
            widths = loading_bar()
        filling = widths[:widths.index(max(widths))]
        assert len(set(filling)) >= 3, f"the loading bar did not fill: {widths}"
        time.sleep(PAUSE)
        click(gift)
        wait_for(folder, "GameView")
        time.sleep(6)
        marks = []
        for point in taps:
            marks.append(tape.stat().st_size // 2)
            click(point)
            time.sleep(PAUSE)
        marks.append(tape.stat().st_size // 2)
        wait_for(folder, "GameResultView")
        game.send_signal(signal.SIGTERM)
        assert game.wait(60) == 0, "SIGTERM did not close the game cleanly"
        return marks
    finally:
        game.kill()


def check_tape(tape, marks, music, sound):
    samples = array.array("h", tape.read_bytes())
    peak = lambda start, end: max(map(abs, samples[start:end]))
    loudest = peak(0, len(samples))
    print(f"{len(marks) - 1} taps, peak {loudest / 32768:.2f} of full scale")
    assert loudest < 32767, "the mix clips"
    assert (loudest > 0) == (music or sound), "the switches are not obeyed"
    second_before_first_tap = peak(marks[0] - 88200, marks[0])
    assert (second_before_first_tap > 500) == music, "the music does not follow its switch"
    if sound and not music:
        assert all(peak(start, end) > 2000 for start, end in zip(marks, marks[1:])), "a play made no sound"


def main():
    programs, music, sound = Path(sys.argv[1]), sys.argv[2], sys.argv[3]
    with tempfile.TemporaryDirectory() as scratch:
        folder, tape = Path(scratch) / "data", Path(scratch) / "tape.raw"
        gift, taps = Rehearsal(programs, Path(scratch) / "rehearsal").play()
        set_switches(folder, music, sound)
        marks = play_in_window(programs, folder, tape, gift, taps)
        check_tape(tape, marks, music == "1", sound == "1")
        assert not (folder / "Log").exists(), "an error was logged"


main()
