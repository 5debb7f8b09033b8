#!/usr/bin/env python3
"""Crash recovery end to end, on the real window in script mode (offscreen):

1. `ravovev --script - --keep-open --recovery` opens a copy of a fixture project, mirrors an element
   and lets the virtual clock run past the recovery delay; the test waits until the copy
   is in the temporary directory and kills the program with SIGKILL.
2. A second run on the same temporary directory is asked "Wiederherstellen?" while it
   starts (script mode answers Yes) and prints the element table and the undo count.
3. The restored table is the one `ravovev-cli` prints after the same edits, the project
   counts as changed, the user's file is untouched, and after the second run's clean end
   no copy is left.

usage: kill_and_restore.py RAVOVEV RAVOVEV_CLI FIXTURE_PROJECT
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

EDITS = ["select 1", "mirror-h"]
TIMEOUT = 60


def fail(message, *outputs):
    print("FAIL: " + message)
    for text in outputs:
        print(text)
    sys.exit(1)


def copies(temp):
    if not os.path.isdir(temp):
        return []
    return sorted(n for n in os.listdir(temp) if n.startswith("ravovev-recovery-"))


def table(transcript):
    """The lines of the first printed element table."""
    lines = transcript.splitlines()
    for i, line in enumerate(lines):
        if line.startswith("Nr.\tBenennung"):
            rows = [line]
            for row in lines[i + 1:]:
                if not row[:1].isdigit() or "\t" not in row:
                    break
                rows.append(row)
            return rows
    return None


def main():
    ravovev, cli, fixture = sys.argv[1:4]
    work = tempfile.mkdtemp(prefix="ravovev-recovery-test-")
    try:
        temp = os.path.join(work, "temp")
        project = os.path.join(work, "p.nuro")
        shutil.copy(fixture, project)
        original = open(project, "rb").read()
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")

        # What the edits give, from the command-line program.
        script = ["open " + project] + EDITS + ["print elements"]
        expected = subprocess.run([cli, "--temp", os.path.join(work, "cli-temp"), "run", "-"], input="\n".join(script) + "\n",
                                  capture_output=True, text=True, env=env, timeout=TIMEOUT)
        want = table(expected.stdout)
        if expected.returncode != 0 or not want:
            fail("ravovev-cli did not print the table", expected.stdout, expected.stderr)

        # 1. Edit, let the recovery delay pass on the virtual clock, then kill.
        first = subprocess.Popen([ravovev, "--script", "-", "--temp", temp, "--keep-open", "--recovery"], stdin=subprocess.PIPE,
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
        first.stdin.write(("\n".join(["open " + project] + EDITS + ["wait 5000"]) + "\n").encode())
        first.stdin.flush()
        deadline = time.time() + TIMEOUT
        while not any(n.endswith(".info") for n in copies(temp)):
            if first.poll() is not None:
                fail("the first run ended before it was killed", first.stdout.read().decode(), first.stderr.read().decode())
            if time.time() > deadline:
                first.kill()
                fail("no recovery copy appeared", first.stdout.read().decode(), first.stderr.read().decode())
            time.sleep(0.1)
        os.kill(first.pid, signal.SIGKILL)
        first.wait()
        left = copies(temp)
        if len(left) != 2:
            fail("the killed run should leave its copy and side file: %s" % left)
        if open(project, "rb").read() != original:
            fail("the project file was written before any save")

        # 2. The next start asks "Wiederherstellen?" while the window starts, before the
        #    script's transcript begins; script mode answers Yes when no answer is queued.
        second = subprocess.run([ravovev, "--script", "-", "--temp", temp, "--recovery"], input="print elements\nprint undo\n",
                                capture_output=True, text=True, env=env, timeout=TIMEOUT)
        out = second.stdout
        if second.returncode != 0:
            fail("the second run failed (status %d)" % second.returncode, out, second.stderr)
        got = table(out)
        if got != want:
            fail("the restored table differs from the edited one", "\n".join(want or []), "---", "\n".join(got or []))
        if out.splitlines()[-1] != "2":
            fail("the restored project should count as changed (two undo snapshots)", out)
        # 3. The user's file only changes by a save; a clean end leaves no copy behind.
        if open(project, "rb").read() != original:
            fail("restoring wrote the project file")
        if copies(temp):
            fail("copies left after a clean end: %s" % copies(temp))
        print("restored after SIGKILL: %d element rows, the project changed and its file untouched" % (len(got) - 1))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
