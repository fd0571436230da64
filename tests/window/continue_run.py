#!/usr/bin/env python3
"""The game in a real window, played with the mouse as a person plays it.

Starts the game on an X server of its own with a fresh data folder, clicks from the title through the opening steps
(new adventure, three talents, a class) onto the first floor and one event further, kills the game outright, starts
it again on the same folder (which must clear the temporary file of a write that the kill cut short), continues, and
checks that the same run goes on: same class, talents, floor and event, then progress after one more click.

A click is aimed where the templates place the button, through the window's own size and the game's fitting of its
1080 x 2340 screen into it, and is checked first against the pixels: a run of the button's colour, about as tall as
its template says, must be there. After each click the expected change is waited for with a deadline (a save file
written, or a page whose buttons show), never a fixed sleep.

On failure it prints the step, and leaves the screen as a picture, the game's log and its data folder in the output
folder.
usage: continue_run.py --game PATH --out FOLDER [--seed N] [--screen WxH]
"""

import argparse
import ctypes
import json
import os
import select
import shutil
import signal
import subprocess
import sys
import time

CANVAS_WIDTH, CANVAS_HEIGHT = 1080, 2340
# How long one step may take on a slow machine; a step that works takes a fraction of a second.
STEP_SECONDS = 20


# The whole of it, inside the test runner's own limit: past this it stops and cleans up by itself.
TOTAL_SECONDS = 90


class Failure(Exception):
    pass


def end_with_this_process():
    """Makes the child started next end when this process ends, even when it is killed outright."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def deadline_loop(seconds=STEP_SECONDS, pause=0.05):
    """Yields until the deadline passes, pausing between turns."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        yield
        time.sleep(pause)


# The styles of the buttons clicked here, from assets/templates/styles: the colour at the top of the button, and
# how much darker its bottom is ("shade").
STYLES = {
    "button": ((0x5A, 0x40, 0x26), 0.3),
    "primary": ((0xB9, 0x82, 0x2C), 0.3),
    "danger": ((0x8E, 0x2E, 0x1E), 0.3),
}


def has_style_colour(pixel, style, tolerance=8):
    """Whether the pixel is the style's colour at some height of its top-to-bottom shading."""
    base, shade = STYLES[style]
    brightest = max(base)
    darkening = (1 - max(pixel) / brightest) / shade
    if not -0.05 <= darkening <= 1.05:
        return False
    factor = 1 - shade * min(max(darkening, 0), 1)
    return all(abs(p - b * factor) <= tolerance for p, b in zip(pixel, base))


class Shot:
    """The window's pixels, and the placement of the game's screen in them."""

    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels
        # The screen fits whole and centred, as the game's viewport places it.
        self.scale = min(width / CANVAS_WIDTH, height / CANVAS_HEIGHT)
        self.left = (width - CANVAS_WIDTH * self.scale) / 2
        self.top = (height - CANVAS_HEIGHT * self.scale) / 2

    def to_window(self, x, y):
        """From screen units, y upward, to the window's pixels."""
        return round(self.left + x * self.scale), round(self.top + (CANVAS_HEIGHT - y) * self.scale)

    def rows_above(self, y):
        """The pixels of the window's rows above the screen height y."""
        _, row = self.to_window(0, y)
        return self.pixels[:max(row, 0) * self.width * 3]

    def save_rows(self, path, pixels):
        """Keeps whole rows of pixels of this window as a picture."""
        with open(path, "wb") as picture:
            picture.write(b"P6\n%d %d\n255\n" % (self.width, len(pixels) // (self.width * 3)) + pixels)

    def pixel(self, x, y):
        at = (y * self.width + x) * 3
        return tuple(self.pixels[at:at + 3])

    def style_runs(self, x, style, height):
        """The spans of screen units, (bottom, top), along the column x where the style's colour lies unbroken
        about as tall as a button of that height."""
        column, _ = self.to_window(x, 0)
        runs, start = [], None
        for row in range(self.height + 1):
            inside = row < self.height and has_style_colour(self.pixel(column, row), style)
            if inside and start is None:
                start = row
            elif not inside and start is not None:
                # The outline and the rounding take a few pixels off the button's height.
                if abs((row - start) / self.scale - height) <= max(10, height * 0.08):
                    runs.append((CANVAS_HEIGHT - (row - self.top) / self.scale,
                                 CANVAS_HEIGHT - (start - self.top) / self.scale))
                start = None
        return runs


class Session:
    def __init__(self, arguments):
        self.arguments = arguments
        self.out = arguments.out
        # A fresh data folder; kept after a failure, for its save files.
        self.data = os.path.join(self.out, "data")
        shutil.rmtree(self.data, ignore_errors=True)
        os.makedirs(self.data)
        self.server = None
        self.env = None
        self.game = None
        self.log = None
        self.window = None
        self.step = "starting the display"
        self.starts = 0

    # The display, the game and the window.

    def start_display(self):
        width, height = self.arguments.screen.split("x")
        reading, writing = os.pipe()
        # The server picks a free display itself and writes its number, so that runs side by side never meet. By
        # default it starts afresh when its last client leaves, and refuses the next one meanwhile: the game that is
        # killed is its only client.
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(writing), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp",
             "-noreset"],
            pass_fds=[writing], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=end_with_this_process)
        os.close(writing)
        number = b""
        for _ in deadline_loop(pause=0):
            if select.select([reading], [], [], 0.1)[0]:
                chunk = os.read(reading, 16)
                number += chunk
                if not chunk or number.endswith(b"\n"):
                    break
        os.close(reading)
        if not number.strip():
            raise Failure("the X server did not start")
        self.env = dict(os.environ, DISPLAY=":" + number.decode().strip(), SDL_VIDEODRIVER="x11",
                        SDL_AUDIODRIVER="dummy")
        for name in ("WAYLAND_DISPLAY", "XAUTHORITY"):
            self.env.pop(name, None)
        # Under AddressSanitizer, the display's own libraries that SDL loads (D-Bus, the GL driver) leave allocations
        # behind at exit; the game's own leaks are the business of the tests without a window.
        self.env["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))

    def x(self, *command):
        return subprocess.run(list(command), env=self.env, capture_output=True, text=True, timeout=STEP_SECONDS)

    def start_game(self):
        self.starts += 1
        self.log = open(os.path.join(self.out, f"game-{self.starts}.log"), "w")
        self.game = subprocess.Popen(
            [self.arguments.game, "--data-dir", self.data, "--seed", str(self.arguments.seed)], env=self.env,
            stdin=subprocess.DEVNULL, stdout=self.log, stderr=subprocess.STDOUT,
            preexec_fn=end_with_this_process)
        self.window = None
        for _ in deadline_loop():
            if self.game.poll() is not None:
                raise Failure(f"the game ended by itself with {self.game.returncode}")
            found = self.x("xdotool", "search", "--onlyvisible", "--pid", str(self.game.pid)).stdout.split()
            if found:
                self.window = found[0]
                return
        raise Failure("no window of the game showed")

    def kill_game(self):
        self.game.kill()
        self.game.wait()
        self.log.close()

    def shot(self):
        if self.game.poll() is not None:
            raise Failure(f"the game ended by itself with {self.game.returncode}")
        picture = subprocess.run(["import", "-window", self.window, "-depth", "8", "ppm:-"], env=self.env,
                                 capture_output=True, timeout=STEP_SECONDS)
        parts = picture.stdout.split(b"\n", 3)
        if picture.returncode != 0 or len(parts) != 4 or parts[0] != b"P6" or parts[2] != b"255":
            raise Failure(f"no picture of the window: {picture.stderr.decode(errors='replace').strip()}")
        width, height = map(int, parts[1].split())
        return Shot(width, height, parts[3])

    # Finding a button and clicking it.

    def settled(self):
        """The window's picture once it holds still: a page that is still coming in differs from one picture to the
        next."""
        previous = None
        for _ in deadline_loop():
            shot = self.shot()
            if previous and shot.pixels == previous.pixels:
                return shot
            previous = shot
        raise Failure("the window never held still")

    def find(self, what, x, style, height, pick):
        """Waits for the buttons of a style along the column x, and returns the centre of the one that pick takes
        from their spans, bottom first."""
        runs = []
        for _ in deadline_loop():
            shot = self.settled()
            runs = sorted(shot.style_runs(x, style, height))
            chosen = pick(runs) if runs else None
            if chosen:
                return shot, (x, (chosen[0] + chosen[1]) / 2)
        raise Failure(f"no {what} showed ({style} buttons of {height} at x={x}, bottom to top: {runs})")

    def click(self, what, x, style, height, pick):
        """Clicks the button, and returns the picture of the window before."""
        shot, (x, y) = self.find(what, x, style, height, pick)
        window_x, window_y = shot.to_window(x, y)
        clicked = self.x("xdotool", "mousemove", "--window", self.window, str(window_x), str(window_y), "click", "1")
        if clicked.returncode != 0:
            raise Failure(f"xdotool could not click {what}: {clicked.stderr.strip()}")
        return shot

    def wait_changed(self, before, what):
        """Waits for the window to show something else than before, and to hold still."""
        for _ in deadline_loop():
            shot = self.settled()
            if shot.pixels != before.pixels:
                return shot
        raise Failure(f"the window did not change: {what}")

    # The save files.

    def save_file(self, ending):
        names = [name for name in os.listdir(self.data) if name.endswith(ending)]
        return os.path.join(self.data, names[0]) if len(names) == 1 else None

    def signature(self, ending):
        """What tells a new write of the file apart: it is replaced whole, so a write is a new file."""
        path = self.save_file(ending)
        if not path:
            return None
        status = os.stat(path)
        return status.st_ino, status.st_mtime_ns, status.st_size

    def wait_written(self, ending, before):
        for _ in deadline_loop():
            now = self.signature(ending)
            if now and now != before:
                return
        raise Failure(f"nothing wrote the file *{ending}")

    def run_save(self, check=lambda save: True):
        """The run save once it is whole and passes the check."""
        for _ in deadline_loop():
            path = self.save_file("_run_save.json")
            try:
                save = json.load(open(path)) if path else None
            except (OSError, ValueError):
                save = None
            if save and check(save):
                return save
        raise Failure(f"the run save never showed what was expected; it holds: {self.describe()}")

    def describe(self):
        path = self.save_file("_run_save.json")
        try:
            save = json.load(open(path))
        except (OSError, ValueError, TypeError):
            return "no readable run save"
        return {key: save.get(key) for key in ("classIndex", "talentIds", "floor", "eventIndex", "gold")}

    # Cleaning up on every way out.

    def close(self, failed):
        if failed and self.env and self.server.poll() is None:
            picture = os.path.join(self.out, "failed-screen.png")
            subprocess.run(["import", "-window", "root", picture], env=self.env, capture_output=True,
                           timeout=STEP_SECONDS)
            print(f"the screen at that moment: {picture}", file=sys.stderr)
        if self.game and self.game.poll() is None:
            self.game.kill()
            self.game.wait()
        if self.log and not self.log.closed:
            self.log.close()
        if failed and self.starts:
            for start in range(1, self.starts + 1):
                path = os.path.join(self.out, f"game-{start}.log")
                print(f"--- the game's log of start {start} ({path}):", file=sys.stderr)
                print(open(path).read().rstrip(), file=sys.stderr)
        if self.server and self.server.poll() is None:
            self.server.terminate()
            try:
                self.server.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.server.kill()
                self.server.wait()
        if not failed:
            shutil.rmtree(self.data, ignore_errors=True)
        else:
            print(f"the data folder: {self.data}", file=sys.stderr)


# Where the templates place what is clicked, in screen units, y upward.
# A button that spans a page is looked at near its left end, so that the label is not in the way: pages keep an
# inset of at most 40 and cards a padding of 28, and the corners are rounded by 20.
LEFT_OF_LABEL = 120
# The title menu is a popup of 880 in the middle with a padding of 48: its buttons start at 148.
TITLE_BUTTON = 200
# pages/class_select: two columns of class cards inside an inset of 36 with 20 between them; this lies in the right
# column, left of its label.
RIGHT_CLASS_COLUMN = 660
# pages/floor_event: "快速选择" (130) takes two thirds of the row over the footer, right of "快速设置"; it is the lowest
# golden button there, under the result's "继续" when one shows.
QUICK_SELECT = 450
QUICK_SELECT_HEIGHT = 130
# pages/floor_event: "直接挑战Boss" (110) is the right end of the progress line under the player's block, 360 wide
# inside an inset of 24; "转生" above it lies in the block's padding of 24, 200 wide, so this meets only the former.
SKIP_BOSS = 1080 - 24 - 360 + 24


def near(y):
    """Takes the span that holds the screen height y."""
    return lambda runs: next((run for run in runs if run[0] <= y <= run[1]), None)


def topmost(runs):
    return runs[-1]


def bottommost(runs):
    return runs[0]


# The title menu (page_root) stands on an inset of 200 at the bottom, in a popup with a padding of 48 and buttons 22
# apart: from the bottom "排行榜" (120), "硬核模式" (120), then "开始冒险" or, with a run saved, "重新开始" (130), above
# which "继续游戏" (150) shows with a run to continue.
TITLE_NEW_ADVENTURE_Y = 200 + 48 + 120 + 22 + 120 + 22 + 130 / 2
TITLE_CONTINUE_Y = 200 + 48 + 120 + 22 + 120 + 22 + 130 + 22 + 150 / 2
# pages/main_city: "出发冒险" (190) is the last of the column, over a padding of 64.
DEPART_Y = 64 + 190 / 2
# pages/talent_confirm: "跳过，继续游戏" (140) is the last of the column, over an inset of 40.
CONFIRM_TALENTS_Y = 40 + 140 / 2


def play(session):
    def step(name):
        session.step = name
        print(f"step: {name}", flush=True)

    step("starting the display")
    session.start_display()
    step("starting the game")
    session.start_game()

    step("the title offers a new adventure")
    session.click("开始冒险", TITLE_BUTTON, "primary", 130, near(TITLE_NEW_ADVENTURE_Y))
    step("the main city offers to depart")
    leaderboard = session.signature("_local_leaderboard.json")
    session.click("出发冒险", LEFT_OF_LABEL, "primary", 190, near(DEPART_Y))
    # Departing records the start on the local leaderboard.
    session.wait_written("_local_leaderboard.json", leaderboard)

    for round in range(1, 4):
        step(f"awakening talent {round} of 3")
        # Each card of pages/talent_selection ends in its "觉醒此天赋" (120); the top one is taken.
        shown = session.click("觉醒此天赋", LEFT_OF_LABEL, "primary", 120, topmost)
        # The next round shows other cards, and the last one the page that confirms them.
        session.wait_changed(shown, "the talent was not taken")

    step("confirming the talents")
    session.click("跳过，继续游戏", LEFT_OF_LABEL, "primary", 140, near(CONFIRM_TALENTS_Y))
    step("choosing a class")
    # The six cards of pages/class_select each end in "选择" (120): the top of the right column is the second class.
    session.click("选择", RIGHT_CLASS_COLUMN, "primary", 120, lambda runs: topmost(runs) if len(runs) == 3 else None)
    # Arriving on the floor saves the run.
    opened = session.run_save(lambda save: save.get("classIndex") == 1)
    if (opened["floor"], opened["eventIndex"], len(opened["talentIds"])) != (1, 0, 3):
        raise Failure(f"the run did not open on the first event of floor 1 with three talents: {session.describe()}")

    step("a step into the run with quick select")
    shot = session.click("快速选择", QUICK_SELECT, "primary", QUICK_SELECT_HEIGHT, bottommost)
    before = session.run_save(lambda save: save["eventIndex"] == 1)
    session.wait_changed(shot, "quick select did not resolve the event")
    # The player's block, the event's number and the boss button, down to the foot of the boss button: what the
    # player sees of the run. The event itself, under them, is drawn anew on a load.
    session.find("快速选择 on the next event", QUICK_SELECT, "primary", QUICK_SELECT_HEIGHT, bottommost)
    shot, (_, skip_boss) = session.find("直接挑战Boss on the next event", SKIP_BOSS, "danger", 110, bottommost)
    status_bottom = skip_boss - 110 / 2 - 4
    status = shot.rows_above(status_bottom)

    step("killing the game")
    session.kill_game()
    # A write that a kill cuts short leaves its temporary file, named after the writer's process: the next start
    # removes the killed game's, and leaves one of a process that still runs.
    run_file = session.save_file("_run_save.json")
    killed_write, live_write = (f"{run_file}.{pid}.tmp" for pid in (session.game.pid, os.getpid()))
    for path in (killed_write, live_write):
        with open(path, "w") as file:
            file.write('{"floor": ')

    step("starting the game again")
    session.start_game()
    if os.path.exists(killed_write) or not os.path.exists(live_write):
        raise Failure(f"the start did not remove just the killed game's temporary file: {os.listdir(session.data)}")
    os.remove(live_write)
    step("the title offers to continue")
    session.click("继续游戏", TITLE_BUTTON, "primary", 150, near(TITLE_CONTINUE_Y))
    step("the run continues where it was")
    session.find("快速选择 on the floor", QUICK_SELECT, "primary", QUICK_SELECT_HEIGHT, bottommost)
    shot, _ = session.find("直接挑战Boss on the floor", SKIP_BOSS, "danger", 110, bottommost)
    if shot.rows_above(status_bottom) != status:
        shot.save_rows(os.path.join(session.out, "status-before.ppm"), status)
        shot.save_rows(os.path.join(session.out, "status-after.ppm"), shot.pixels)
        raise Failure("the player's block differs from the one before the kill: status-before.ppm, status-after.ppm")

    step("the continued run moves on")
    # The options of pages/floor_event are buttons of 120 under the event card; the last one passes the event.
    session.click("the event's last option", LEFT_OF_LABEL, "button", 120, bottommost)
    # Its result card waits for "继续" (140), the lowest golden button on this side: "快速设置" under it is no golden
    # one.
    session.click("继续 under the event's result", LEFT_OF_LABEL, "primary", 140, bottommost)
    session.run_save(lambda save: save["eventIndex"] == before["eventIndex"] + 1 and all(
        save[key] == before[key] for key in ("classIndex", "talentIds", "floor")))
    print(f"continued run: {session.describe()}", flush=True)

    step("the game ends on a stop signal")
    session.game.terminate()
    try:
        code = session.game.wait(timeout=STEP_SECONDS)
    except subprocess.TimeoutExpired:
        raise Failure("the game did not end on SIGTERM")
    session.log.close()
    if code != 0:
        raise Failure(f"the game ended with {code}")
    step("the game's log")
    for start in range(1, session.starts + 1):
        for line in open(os.path.join(session.out, f"game-{start}.log")):
            if line.startswith("error: ") or "runtime error:" in line or "Sanitizer" in line:
                raise Failure(f"the log of start {start} reports: {line.strip()}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True, help="the game's program")
    parser.add_argument("--out", required=True, help="folder for the logs and, on failure, the screen's picture")
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--screen", default="720x1300", help="the X screen's size; the game sizes its window to it")
    arguments = parser.parse_args()
    os.makedirs(arguments.out, exist_ok=True)
    for name in os.listdir(arguments.out):
        if name.startswith(("game-", "status-", "failed-")):
            os.remove(os.path.join(arguments.out, name))
    for tool in ("Xvfb", "xdotool", "import"):
        if not shutil.which(tool):
            print(f"{tool} is missing: scripts/packages.txt lists the packages to install", file=sys.stderr)
            return 1

    session = Session(arguments)
    # A stop from outside ends the game and the server as well.
    def stop(number, frame):
        print(f"STOPPED by signal {number} at step '{session.step}'", file=sys.stderr)
        sys.exit(128 + number)

    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(number, stop)

    def too_long(number, frame):
        raise Failure(f"the whole took longer than {TOTAL_SECONDS} s")

    signal.signal(signal.SIGALRM, too_long)
    signal.alarm(TOTAL_SECONDS)
    started = time.monotonic()
    failed = True
    try:
        play(session)
        failed = False
    except Failure as failure:
        print(f"FAILED at step '{session.step}': {failure}", file=sys.stderr)
    except subprocess.TimeoutExpired as timeout:
        print(f"FAILED at step '{session.step}': {timeout.cmd[0]} did not answer", file=sys.stderr)
    except Exception as error:
        print(f"FAILED at step '{session.step}': {error!r}", file=sys.stderr)
    finally:
        signal.alarm(0)
        session.close(failed)
    if not failed:
        print(f"passed in {time.monotonic() - started:.1f} s")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
