#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every text the user reads lives in ui/, marked for translation: this fails,
# naming the lines, when a string literal with Greek letters stands in the
# program's sources anywhere else. Comments may quote the texts. The one
# literal allowed is the saved grid's header line in the core, which is part
# of the file's format and never translated.
# Usage: greek_literals.sh SOURCE_ROOT [FOLDER...] (default: calculator about help pin)
set -eu
root=$1
shift
[ "$#" -gt 0 ] || set -- calculator about help pin
cd "$root"
found=$(find "$@" -name '*.cpp' -o -name '*.h' | sort | xargs perl -CSD -Mutf8 -ne '
    # The code of the line without its // comment, string literals kept.
    my ($code, $quote) = ("", "");
    my @c = split //;
    for (my $i = 0; $i < @c; ++$i) {
        my $ch = $c[$i];
        if ($quote) {
            $code .= $ch;
            if ($ch eq "\\") { $code .= $c[++$i] // ""; }
            elsif ($ch eq $quote) { $quote = ""; }
            next;
        }
        last if $ch eq "/" && ($c[$i + 1] // "") eq "/";
        $quote = $ch if $ch eq "\"" || $ch eq "\x27";
        $code .= $ch;
    }
    my $allowed = $ARGV eq "calculator/core/SavedGridFormat.cpp" && $code =~ /^const QString Header = QStringLiteral\("Στοιχεια Quorvane"\);$/;
    print "$ARGV:$.: $_" if !$allowed && $code =~ /"[^"]*\p{Greek}/;
    close ARGV if eof;
')
if [ -n "$found" ]; then
    echo "Greek string literals outside ui/ (move the text to ui/UiTexts):" >&2
    printf '%s\n' "$found" >&2
    exit 1
fi
echo "no Greek string literal outside ui/ but the saved grid's header"
