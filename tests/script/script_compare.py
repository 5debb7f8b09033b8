#!/usr/bin/env python3
"""Runs one editing script through both front ends and compares what they did.

usage: script_compare.py CLI WINDOW FIXTURES SCRIPT [--copy FILE]... [--dialog-refuses]

The script (tests/fixtures/cli/scripts/SCRIPT) runs through `ravovev-cli run -` and through
`ravovev --script -` (the window, off screen), each in the same scratch folder with fresh
copies of the --copy fixtures and a fresh temporary directory. "@WORK@" in the script stands
for the scratch folder, "@FIXTURES@" for the fixture folder. Compared: standard output (the
transcript and every print table), standard error (the program name aside), the exit status
and every file the run left in the scratch folder (PDFs without their creation dates and
picture names, which differ from run to run, and so without their lengths and offsets;
workbooks by their parts, without the times of their making).

--dialog-refuses: the script gives the open dialog a file that does not exist, which the
window's file dialog does not take, while the CLI's answer reaches the core and its own
refusal. Both fail the line, each with its own message; so each "message:" line only has
to stand at the same place in both transcripts, and the folder the core remembers for
the next open dialog (temp/tixcad.ini) is left out.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile


def run(command, script_bytes, work, env):
    proc = subprocess.run(command, input=script_bytes, capture_output=True, env=env, cwd=work, timeout=120)
    return proc.returncode, proc.stdout.decode("utf-8", "replace"), proc.stderr.decode("utf-8", "replace")


def workbook_content(path):
    """A workbook's parts without the times of its making (in the parts and the archive)."""
    try:
        book = zipfile.ZipFile(path)
    except zipfile.BadZipFile:
        with open(path, "rb") as f:
            return f.read()
    parts = []
    for name in sorted(book.namelist()):
        data = re.sub(rb"<dcterms:(created|modified)[^>]*>[^<]*</dcterms:\1>", b"", book.read(name))
        parts.append(name.encode() + b"\0" + data)
    return b"\0\0".join(parts)


def files_of(work):
    found = {}
    for root, _, names in os.walk(work):
        for name in names:
            path = os.path.join(root, name)
            with open(path, "rb") as f:
                data = f.read()
            if name.endswith(".pdf"):
                data = re.sub(rb"/prPicture\d+", b"/prPicture#", data)
                data = re.sub(rb"D:\d{14}[^)]*", b"D:#", data)
                # The picture name's length moves the stream lengths and the offsets.
                data = re.sub(rb"/Length \d+", b"/Length #", data)
                data = data[:data.find(b"\nxref")]
            if name.endswith(".xlsx"):
                data = workbook_content(path)
            found[os.path.relpath(path, work)] = data
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("window")
    parser.add_argument("fixtures")
    parser.add_argument("script")
    parser.add_argument("--copy", action="append", default=[])
    parser.add_argument("--dialog-refuses", action="store_true")
    opts = parser.parse_args()

    # The file dialog hands back clean paths; the fixtures are named that way in both runs.
    fixtures = os.path.realpath(opts.fixtures)
    work = os.path.realpath(tempfile.mkdtemp(prefix="ravovev-script-"))
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    env["QT_QPA_PLATFORM"] = "offscreen"
    env["RAVOVEV_NO_FILE_REGISTRATION"] = "1"
    with open(os.path.join(fixtures, "scripts", opts.script), encoding="utf-8") as f:
        script = f.read().replace("@WORK@", work).replace("@FIXTURES@", fixtures).encode("utf-8")

    results = {}
    try:
        for name, program in (("ravovev-cli", [opts.cli, "--temp", os.path.join(work, "temp"), "run", "-"]),
                              ("ravovev", [opts.window, "--script", "-", "--temp", os.path.join(work, "temp")])):
            shutil.rmtree(work, ignore_errors=True)
            os.makedirs(work)
            for copy in opts.copy:
                shutil.copy(os.path.join(fixtures, copy), work)
            status, out, err = run(program, script, work, env)
            err = err.replace(name + ":", "PROGRAM:")
            results[name] = (status, out, err, files_of(work))
    finally:
        shutil.rmtree(work, ignore_errors=True)

    cli, window = results["ravovev-cli"], results["ravovev"]
    failures = []
    if window[0] < 0 or cli[0] < 0:
        failures.append("a program crashed")
    if cli[0] != window[0]:
        failures.append(f"exit status: ravovev-cli {cli[0]}, ravovev {window[0]}")
    cli_out, window_out = cli[1], window[1]
    if opts.dialog_refuses:
        def mask(text):
            return re.sub(r"(?m)^message: .*$", "message: ...", text)
        cli_out, window_out = mask(cli_out), mask(window_out)
    if cli_out != window_out:
        failures.append("standard output differs:\n--- ravovev-cli\n" + cli[1] + "--- ravovev\n" + window[1])
    if cli[2] != window[2]:
        failures.append("standard error differs:\n--- ravovev-cli\n" + cli[2] + "--- ravovev\n" + window[2])
    if opts.dialog_refuses:
        for files in (cli[3], window[3]):
            files.pop(os.path.join("temp", "tixcad.ini"), None)
    for path in sorted(set(cli[3]) | set(window[3])):
        if path not in cli[3] or path not in window[3]:
            failures.append(f"{path} was written by one program only")
        elif cli[3][path] != window[3][path]:
            failures.append(f"{path} differs")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
