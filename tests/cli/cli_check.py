#!/usr/bin/env python3
"""Runs ravovev-cli once and compares what it did with what is expected.

usage: cli_check.py CLI FIXTURES [options] -- ARGS...
  --status N            expected exit status (default 0)
  --stdout FILE         expected standard output, exactly (FILE relative to FIXTURES)
  --stderr-has TEXT     standard error must contain TEXT (repeatable)
  --stdout-has TEXT     standard output must contain TEXT (repeatable)
  --stdin FILE          feed FILE (relative to FIXTURES) to standard input
  --file-has PATH TEXT  after the run, file PATH must exist and contain TEXT
  --no-file PATH        after the run, PATH must not exist
  --copy FILE           copy FILE (relative to FIXTURES) into the scratch folder first
  --check-pdf PATH      after the run, `qpdf --check` must accept PATH (skipped without qpdf)

Every run gets a fresh scratch folder; "@WORK@" in arguments, in the standard input and in
the expected texts stands for it, "@FIXTURES@" for the fixture folder. The CLI always runs
with --temp @WORK@/temp, so it never touches the user's settings.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile


def check_dxf(path):
    """Problems ezdxf finds in a DXF file: it must read and pass ezdxf's audit. Debian's
    python3 has python3-ezdxf; the summary script of the unit tests does the reading."""
    if not os.path.isfile(path):
        return [f"file {path} was not written"]
    python = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "dxf_summary.py")
    run = subprocess.run([python, script, path], capture_output=True)
    if run.returncode != 0:
        return [f"ezdxf cannot read {path}: {run.stderr.decode(errors='replace')}"]
    lines = run.stdout.decode(errors="replace").splitlines()
    if "audit 0" not in lines:
        return [f"ezdxf's audit finds problems in {path}: {lines[:1]}"]
    return []


def main():
    argv = sys.argv[1:]
    if "--" not in argv:
        sys.exit("cli_check.py: missing -- before the CLI arguments")
    split = argv.index("--")
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("fixtures")
    parser.add_argument("--status", type=int, default=0)
    parser.add_argument("--stdout")
    parser.add_argument("--stdin")
    parser.add_argument("--stderr-has", action="append", default=[])
    parser.add_argument("--stderr-lacks", action="append", default=[])
    parser.add_argument("--stdout-has", action="append", default=[])
    parser.add_argument("--file-has", nargs=2, action="append", default=[])
    parser.add_argument("--no-file", action="append", default=[])
    parser.add_argument("--copy", action="append", default=[])
    parser.add_argument("--check-pdf", action="append", default=[])
    parser.add_argument("--check-dxf", action="append", default=[])
    opts = parser.parse_args(argv[:split])
    cli_args = argv[split + 1:]

    work = tempfile.mkdtemp(prefix="ravovev-cli-")
    fixtures = opts.fixtures.rstrip("/")

    def subst(text):
        return text.replace("@WORK@", work).replace("@FIXTURES@", fixtures)

    failures = []
    try:
        for name in opts.copy:
            shutil.copy(os.path.join(fixtures, name), work)
        stdin_bytes = None
        if opts.stdin:
            with open(os.path.join(fixtures, opts.stdin), encoding="utf-8") as f:
                stdin_bytes = subst(f.read()).encode("utf-8")
        env = dict(os.environ)
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        command = [opts.cli, "--temp", os.path.join(work, "temp")] + [subst(a) for a in cli_args]
        run = subprocess.run(command, input=stdin_bytes, capture_output=True, env=env, timeout=120)
        out = run.stdout.decode("utf-8", errors="replace")
        err = run.stderr.decode("utf-8", errors="replace")

        if run.returncode != opts.status:
            failures.append(f"exit status {run.returncode}, expected {opts.status}")
        if run.returncode < 0 or "Sanitizer" in err:
            failures.append("the program crashed")
        if opts.stdout:
            with open(os.path.join(fixtures, opts.stdout), encoding="utf-8") as f:
                expected = subst(f.read())
            if out != expected:
                failures.append("standard output differs:\n--- expected\n" + expected + "--- actual\n" + out)
        for text in opts.stdout_has:
            if subst(text) not in out:
                failures.append(f"standard output lacks {subst(text)!r}")
        for text in opts.stderr_has:
            if subst(text) not in err:
                failures.append(f"standard error lacks {subst(text)!r}")
        for text in opts.stderr_lacks:
            if subst(text) in err:
                failures.append(f"standard error holds {subst(text)!r}")
        for path, text in opts.file_has:
            path = subst(path)
            if not os.path.isfile(path):
                failures.append(f"file {path} was not written")
                continue
            with open(path, "rb") as f:
                data = f.read()
            if subst(text).encode("cp1252") not in data:
                failures.append(f"file {path} lacks {subst(text)!r}")
        for path in opts.no_file:
            if os.path.exists(subst(path)):
                failures.append(f"file {subst(path)} exists but should not")
        for path in opts.check_pdf:
            qpdf = shutil.which("qpdf")
            if qpdf and os.path.isfile(subst(path)):
                check = subprocess.run([qpdf, "--check", subst(path)], capture_output=True)
                if check.returncode != 0:
                    failures.append(f"qpdf rejects {subst(path)}: {check.stdout.decode(errors='replace')}")
        for path in opts.check_dxf:
            failures.extend(check_dxf(subst(path)))
        if failures:
            print("command:", " ".join(command))
            print("stderr:", err)
            print("stdout:", out)
            for f in failures:
                print("FAIL:", f)
            return 1
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
