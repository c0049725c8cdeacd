"""One run of heldra-drive, and the pictures taken during it."""

import json
import os
import subprocess
import tempfile

NOW = 1_800_007_200  # a fixed morning, so that two tours give the same pictures
GLANCE = 0.2


class Stuck(Exception):
    pass


class Game:
    """Without `progress`, the options of heldra-save, it is a first start."""

    def __init__(self, tour, seed=1, **progress):
        self._tour = tour
        self._folder = tempfile.TemporaryDirectory()
        common = ["--data-dir", self._folder.name, "--now", str(NOW)]
        quiet = {"stderr": subprocess.DEVNULL, "env": os.environ | {"TZ": "UTC", "LP_NUM_THREADS": "1"}}
        if progress:
            options = [f"--{name}={value}" for name, value in progress.items()]
            subprocess.run([tour.programs / "heldra-save", *common, *options], check=True, **quiet)
        self._driver = subprocess.Popen(
            [tour.programs / "heldra-drive", *common, "--size", tour.size, "--seed", str(seed)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, **quiet)

    def __enter__(self):
        return self

    def __exit__(self, fault, *_):
        try:
            if fault is Stuck:
                self.shot("stuck")
            errors = [] if fault else self.ask("errors")["errors"]
        finally:
            self._driver.communicate()
            self._folder.cleanup()
        if errors:
            raise Stuck(f"the game reported {errors}")

    def _answer(self, command):
        print(command, file=self._driver.stdin, flush=True)
        line = self._driver.stdout.readline()
        if not line:
            raise RuntimeError(f"the driver ended at '{command}'")
        return json.loads(line)

    def ask(self, command):
        answer = self._answer(command)
        if not answer["ok"]:
            raise Stuck(f"{command}: {answer['error']}")
        return answer

    def run(self, seconds):
        self.ask(f"run {seconds}")

    def shows(self, page):
        return page in self.ask("pages")["pages"]

    def tree(self, target):
        """The target and the active nodes under it; none if it is not on show."""
        return self._answer(f"tree {target}").get("nodes", [])

    def buttons(self, target, name=""):
        """What would answer a tap at or under the target, as targets. A list may have scrolled some off to the left."""
        return [f"#{node['id']}" for node in self.tree(target)
                if node.get("button") and node["path"].endswith(name) and node["rect"][0] >= 0]

    def try_tap(self, target, name=""):
        buttons = self.buttons(target, name)
        return bool(buttons and self.ask(f"tap {buttons[0]}"))

    def tap(self, target, name="", then=1.0):
        self.wait(f"{target} {name}", lambda: self.try_tap(target, name))
        self.run(then)

    def drag(self, start, end):
        self.ask("press %f %f" % start)
        for part in (0.5, 1):
            self.ask("move %f %f" % tuple(a + (b - a) * part for a, b in zip(start, end)))
        self.run(0.5)
        self.ask("release")

    def wait(self, what, condition, seconds=40):
        for _ in range(round(seconds / GLANCE)):
            if condition():
                return
            self.run(GLANCE)
        raise Stuck(f"waited in vain for {what}; the pages are {self.ask('pages')['pages']}")

    def wait_for(self, target, then=1.0):
        self.wait(target, lambda: self.tree(target))
        self.run(then)

    def shot(self, name):
        """Only the first picture of each name is taken."""
        if file := self._tour.claim(name):
            self.ask(f"shot {file}")
