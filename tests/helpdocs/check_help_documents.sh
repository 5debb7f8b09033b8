#!/bin/sh
# check_help_documents.sh PROGRAM_DIR SOURCE_DIR HELPDOCS_TOOL
# Each help document the program opens lies in the program directory, passes qpdf's
# structure check, has pages with the expected wording, and matches (as text) what the
# generator makes of its source text today.
set -u
program_dir=$1
source_dir=$2
tool=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# text file | document | minimum pages | phrases that must appear (separated by ';')
while IFS='|' read -r text pdf pages phrases; do
  [ -n "$text" ] || continue
  doc="$program_dir/$pdf"
  if [ ! -f "$doc" ]; then fail "$pdf is not in the program directory"; continue; fi
  qpdf --check "$doc" >"$work/qpdf.txt" 2>&1 || { fail "$pdf: qpdf --check"; cat "$work/qpdf.txt"; }
  grep -q "No syntax or stream encoding errors" "$work/qpdf.txt" || fail "$pdf: qpdf reports problems"
  pdftotext -layout "$doc" "$work/shipped.txt" || { fail "$pdf: pdftotext"; continue; }
  count=$(grep -c "$(printf '\f')" "$work/shipped.txt")
  [ "$count" -ge "$pages" ] || fail "$pdf: $count pages, expected at least $pages"
  old_ifs=$IFS; IFS=';'
  for phrase in $phrases; do
    grep -q -- "$phrase" "$work/shipped.txt" || fail "$pdf: \"$phrase\" is missing"
  done
  IFS=$old_ifs
  "$tool" "$source_dir/tools/helpdocs/texts/$text" "$source_dir" "$work/fresh.pdf" >/dev/null || { fail "$pdf: generator"; continue; }
  pdftotext -layout "$work/fresh.pdf" "$work/fresh.txt"
  cmp -s "$work/fresh.txt" "$work/shipped.txt" ||
    fail "$pdf differs from its source text tools/helpdocs/texts/$text (run make helpdocs)"
done <<'TABLE'
readme_deutsch.txt|readme_deutsch.pdf|6|Benutzerhandbuch;Inhalt;Einfügen und Einrasten;Knotenpunktliste;Tastenübersicht;Seite 2 von
readme_english.txt|readme_english.pdf|6|User guide;Contents;Inserting and snapping;junction list;Keys;Page 2 of
instructions_de.txt|DOK-Q-7731_ZADArivi_Edition4_de_01-09.pdf|5|Betriebs- und Wartungsanleitung;Absperrschieber;Unterflurhydrant;Musterhersteller;Seite 2 von
instructions_en.txt|DOK-Q-7731_ZADArivi_Edition4_en_01-09.pdf|5|operating and maintenance instructions;gate valve;underground hydrant;sample maker;Page 2 of
TABLE

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "help documents: all good"
