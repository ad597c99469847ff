#!/usr/bin/env bash
# The manual page as man shows it, at the widths of narrow and wide terminals:
# no word is cut at a line's end (roff's hyphenation patterns are English ones,
# which cut French words where French never does: "mag-iques", "permis-sion"),
# and a colon, a semicolon, an exclamation or a question mark that ends a
# word has its space before it, as French writes them (one inside a word, as
# in the command line's carre3:50, is no punctuation).
# Usage: man_page.sh torvelin.6
set -euo pipefail
page=$1
status=0
for width in 40 50 60 70 80 90 100 120; do
  text=$(groff -k -man -Tutf8 -P-cbou -rLL="${width}n" "$page" 2>&1)
  # groff shows a break inside a word with U+2010, the hyphen.
  if cut=$(grep -n '[[:alpha:]]‐$' <<<"$text"); then
    echo "man_page: at $width columns a word is cut at a line's end:" >&2
    echo "$cut" >&2
    status=1
  fi
  if glued=$(grep -nE '[^[:space:]][:;!?]([[:space:]]|$)' <<<"$text"); then
    echo "man_page: at $width columns a colon, semicolon, ! or ? has no space before it:" >&2
    echo "$glued" >&2
    status=1
  fi
done
exit $status
