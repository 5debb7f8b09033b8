#!/usr/bin/env python3
"""The window under a real X server, driven from outside as a person would drive it.

usage: xdotool_smoke.py WINDOW DEMO EXPECTED

Starts a virtual X server (Xvfb, no window manager), then `ravovev --script - --keep-open`
on a copy of the demo project DEMO. The script opens the project, adds a junction and
chooses a gate valve; `where` and `where-world` tell where the controls and world points
are on the screen. xdotool then clicks "Einfügen" and the drawing, drags the preview
picture of a cross onto the drawing, presses Page Up and saves with Ctrl+S. The saved
project must equal EXPECTED (what `ravovev-cli run` makes of the same steps, see
tests/fixtures/script/xdotool_steps.txt).

Exits 77 (skipped) when Xvfb or xdotool is missing or the X server does not start.
"""
import os
import random
import select
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77


def skip(reason):
    print("SKIP:", reason)
    sys.exit(SKIP)


def start_xvfb():
    """A virtual X server on a free display that answers, as (process, ":N")."""
    if not shutil.which("Xvfb"):
        skip("Xvfb is not installed")
    if not shutil.which("xdotool"):
        skip("xdotool is not installed")
    candidates = [n for n in random.sample(range(100, 600), 40) if not os.path.exists(f"/tmp/.X{n}-lock")]
    for number in candidates[:5]:
        read_end, write_end = os.pipe()
        server = subprocess.Popen(["Xvfb", f":{number}", "-displayfd", str(write_end), "-screen", "0", "1920x1200x24",
                                   "-nolisten", "tcp"],
                                  pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        ready, _, _ = select.select([read_end], [], [], 15)
        announced = os.read(read_end, 64).decode().strip() if ready else ""
        os.close(read_end)
        display = f":{number}"
        # The server answers once a client can ask it for its screen.
        answers = False
        for _ in range(20):
            if not announced or server.poll() is not None:
                break
            probe = subprocess.run(["xdotool", "getdisplaygeometry"], env=dict(os.environ, DISPLAY=display),
                                   capture_output=True, timeout=10)
            if probe.returncode == 0:
                answers = True
                break
            time.sleep(0.25)
        if answers:
            return server, display
        server.kill()
        server.wait()
    skip("the virtual X server did not start")


class Window:
    """The program in script mode: lines go to its standard input, answers come back."""

    def __init__(self, program, work, env):
        self.proc = subprocess.Popen([program, "--script", "-", "--keep-open", "--temp", os.path.join(work, "temp")],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                     cwd=work, env=env)
        self.buffer = b""
        self.transcript = []

    def send(self, *lines):
        for line in lines:
            self.proc.stdin.write((line + "\n").encode("utf-8"))
        self.proc.stdin.flush()

    def wait_for(self, prefix, timeout=30):
        """The first new output line that starts with prefix."""
        deadline = time.time() + timeout
        while True:
            while b"\n" in self.buffer:
                line, self.buffer = self.buffer.split(b"\n", 1)
                text = line.decode("utf-8", "replace")
                self.transcript.append(text)
                if text.startswith(prefix):
                    return text
            remaining = deadline - time.time()
            if remaining <= 0 or self.proc.poll() is not None:
                ended = "" if self.proc.poll() is None else f"the program ended with status {self.proc.returncode}: " + \
                    self.proc.stderr.read().decode("utf-8", "replace") + "\n"
                raise RuntimeError(f"{ended}no line starting with {prefix!r}; transcript:\n" + "\n".join(self.transcript))
            ready, _, _ = select.select([self.proc.stdout], [], [], remaining)
            if ready:
                self.buffer += os.read(self.proc.stdout.fileno(), 65536)

    def where(self, name):
        self.send("where " + name)
        _, x, y, w, h = self.wait_for(name + " ").split()
        return int(x) + int(w) // 2, int(y) + int(h) // 2

    def where_world(self, x, y):
        self.send(f"where-world {x} {y}")
        fields = self.wait_for(f"world {x} {y} ").split()
        return int(fields[3]), int(fields[4])

    def settle(self):
        """Waits until the window has handled what came before (the X events included)."""
        time.sleep(1.0)
        self.send("where frmMain")
        self.wait_for("frmMain ")


def main():
    program, demo, expected = (os.path.realpath(p) for p in sys.argv[1:4])
    server, display = start_xvfb()
    work = os.path.realpath(tempfile.mkdtemp(prefix="ravovev-xdotool-"))
    window = None
    try:
        env = dict(os.environ, DISPLAY=display, RAVOVEV_NO_FILE_REGISTRATION="1")
        env.pop("QT_QPA_PLATFORM", None)
        env.pop("WAYLAND_DISPLAY", None)
        project = os.path.join(work, "demo_de.nuro")
        shutil.copy(demo, project)

        def xdo(*args):
            subprocess.run(["xdotool", *args], env=env, check=True, timeout=30)

        window = Window(program, work, env)
        window.send("open " + project, "name Xdo", "junction new",
                    "element NURO® GERO® 200 Absperrschieber MU/SP", "dn 100")
        # "Einfügen", then a click on the drawing places the valve.
        button = window.where("Button1")
        at = window.where_world(0, 0)
        xdo("mousemove", "--sync", str(button[0]), str(button[1]), "click", "1")
        window.settle()
        xdo("mousemove", "--sync", str(at[0]), str(at[1]), "click", "1")
        window.settle()
        # The cross's preview picture dragged onto the drawing near the valve's spigot.
        window.send("element NURO® Muffenkreuz")
        preview = window.where("Image2")
        to = window.where_world(-400, 30)
        xdo("mousemove", "--sync", str(preview[0]), str(preview[1]), "mousedown", "1")
        for step in range(1, 6):
            x = preview[0] + (to[0] - preview[0]) * step // 5
            y = preview[1] + (to[1] - preview[1]) * step // 5
            xdo("mousemove", "--sync", str(x), str(y))
        xdo("mouseup", "1")
        window.settle()
        # Keys go to the focused window: one zoom step, then Ctrl+S saves the project.
        window_id = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(window.proc.pid)], env=env, check=True,
                                   capture_output=True, text=True, timeout=30).stdout.split()[0]
        xdo("windowfocus", "--sync", window_id)
        xdo("key", "Page_Up")
        window.settle()
        xdo("key", "ctrl+s")
        window.settle()
        window.send("print elements")
        window.wait_for("2\t")

        with open(project, "rb") as f:
            saved = f.read()
        with open(expected, "rb") as f:
            wanted = f.read()
        if saved != wanted:
            print("FAIL: the saved project differs from", expected)
            print("transcript:\n" + "\n".join(window.transcript))
            sys.stdout.buffer.write(b"--- saved\n" + saved)
            return 1
        return 0
    finally:
        if window:
            window.proc.stdin.close()
            window.proc.terminate()
            try:
                window.proc.wait(10)
            except subprocess.TimeoutExpired:
                window.proc.kill()
        server.terminate()
        server.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
