#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every translation of the program is finished for the program as it stands:
# lupdate runs over ui/ into a copy of each resources/translations/quorvane_*.ts
# (but the Greek source list) and no text may be left unfinished, new or
# missing; and the Greek source list translates nothing but the Greek forms
# of the texts that count things. Fails naming each text at fault.
# Usage: translations_finished.sh SOURCE_FOLDER LUPDATE
set -eu
source=$1
lupdate=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
found=0
for ts in "$source"/resources/translations/quorvane_*.ts; do
  name=$(basename "$ts")
  [ "$name" != quorvane_el.ts ] || continue
  found=1
  cp "$ts" "$work/$name"
  "$lupdate" -silent -source-language el -locations none -no-obsolete "$source/ui/UiTexts.cpp" "$source/ui/HelpPageTexts.cpp" -ts "$work/$name"
  # A text with no translation is marked unfinished, its translation empty.
  unfinished=$(python3 - "$work/$name" <<'PY'
import sys
import xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot().iter("context"):
    for message in context.iter("message"):
        translation = message.find("translation")
        forms = [f.text for f in translation.iter("numerusform")] or [translation.text]
        if translation.get("type") in ("unfinished", "vanished", "obsolete") or not all(forms):
            print(context.findtext("name") + ": " + message.findtext("source"))
PY
)
  if [ -n "$unfinished" ]; then
    echo "$name: texts without a translation (run the target update_translations and translate them):"
    echo "$unfinished"
    status=1
  else
    echo "$name: every text translated"
  fi
done
[ "$found" -eq 1 ] || { echo "no translation in $source/resources/translations"; exit 1; }
# The Greek list gives the Greek forms of the texts that count things and
# nothing else, so the program's Greek stays its source texts; the last
# form (the plural) of each is its source.
greek=$(python3 - "$source/resources/translations/quorvane_el.ts" <<'PY'
import sys
import xml.etree.ElementTree as ET
for message in ET.parse(sys.argv[1]).getroot().iter("message"):
    source = message.findtext("source")
    translation = message.find("translation")
    forms = [f.text or "" for f in translation.iter("numerusform")]
    if message.get("numerus") == "yes":
        if any(forms) and forms[-1] != source:
            print(source + ": its last form is not the source")
    elif translation.text:
        print(source + ": translated in the Greek list")
PY
)
if [ -n "$greek" ]; then
  echo "quorvane_el.ts:"
  echo "$greek"
  status=1
fi
exit "$status"
