#!/bin/sh
# Builds the Debian package from the finished build tree (CPack installs the built
# binaries; nothing is compiled again), unpacks it into a scratch root and runs the
# unpacked ravovev-cli there on the packaged demo project: it must find its catalogue and
# documents in the package's share/ravovev/, not in the build tree; the desktop entry is
# validated and, where lintian is installed, the package must have no errors. Exit 77 (skipped) without dpkg-deb or cpack.
# Usage: package_test.sh BUILD_DIR SOURCE_DIR
set -eu
build=$1
source=$2
for tool in dpkg-deb cpack; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is missing (Debian package dpkg / cmake)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/pkg/*.deb)
echo "package: $(basename "$deb")"
dpkg-deb -f "$deb" Package Version Section Depends
[ "$(dpkg-deb -f "$deb" Package)" = ravovev ] || fail "package name"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "Depends lacks the Qt libraries (shlibdeps)"

root="$work/root"
dpkg-deb -x "$deb" "$root"
for f in usr/bin/ravovev usr/bin/ravovev-cli \
         usr/share/ravovev/resources/catalogue/SUMGE.txt usr/share/ravovev/resources/lang/frmMain.txt \
         usr/share/applications/ravovev.desktop usr/share/mime/packages/ravovev.xml \
         usr/share/icons/hicolor/48x48/mimetypes/application-x-ravovev-project.png \
         usr/share/icons/hicolor/scalable/apps/ravovev.svg \
         usr/share/man/man1/ravovev-cli.1.gz usr/share/doc/ravovev/copyright \
         usr/share/ravovev/readme_deutsch.pdf usr/share/ravovev/readme_english.pdf \
         usr/share/ravovev/DOK-Q-7731_ZADArivi_Edition4_de_01-09.pdf \
         usr/share/ravovev/DOK-Q-7731_ZADArivi_Edition4_en_01-09.pdf; do
  [ -e "$root/$f" ] || fail "missing $f"
done
[ ! -e "$root/usr/share/ravovev/resources/desktop" ] || fail "desktop files inside the program's resources"

# The unpacked program against the build tree's: the same completeness lines.
demo="$root/usr/share/doc/ravovev/examples/demo_de.nuro"
[ -e "$demo" ] || fail "missing the demo project"
cli="$root/usr/bin/ravovev-cli"
status=0
"$cli" --temp "$work/temp" check "$demo" >"$work/check.txt" || status=$?
[ "$status" -le 1 ] || fail "check exited with $status"
"$build/ravovev-cli" --temp "$work/temp-build" check "$demo" >"$work/check-build.txt" || true
cmp "$work/check.txt" "$work/check-build.txt" || fail "check differs from the build tree's"
"$cli" --temp "$work/temp" pdf "$demo" -o "$work/demo.pdf"
[ -s "$work/demo.pdf" ] || fail "no PDF"
if command -v qpdf >/dev/null 2>&1; then qpdf --check "$work/demo.pdf" >/dev/null || fail "qpdf --check"; fi

if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$root/usr/share/applications/ravovev.desktop" || fail "desktop-file-validate"
else
  echo "desktop-file-validate missing: desktop entry not validated"
fi
if command -v lintian >/dev/null 2>&1; then
  lintian --fail-on error "$deb" 2>/dev/null || fail "lintian reports errors"
else
  echo "lintian missing: package not checked"
fi
echo "package test passed"
