#!/bin/sh
# Prints the SHA-256 digest of each access word given, one a line, as the calibration window's
# access file holds them: 64 lower-case hexadecimal characters of the word's 8-bit characters
# (Windows-1250). The words themselves are never stored.
#   scripts/access-digests.sh WORD... > QX4718RAccess.ini
set -eu
if [ "$#" -eq 0 ]; then
    echo "usage: $0 WORD..." >&2
    exit 2
fi
for word in "$@"; do
    printf '%s' "$word" | iconv -f UTF-8 -t CP1250 | sha256sum | cut -d' ' -f1
done
