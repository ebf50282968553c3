#!/bin/sh
# scripts/check-layers.sh on small trees of its own (outside any git checkout, so it reads every
# file): a clean tree passes; a header of the system in the core's own code fails, naming the
# file and the line, while the platform may include it and iconv stays the records layer's; a
# folder with nothing to check fails instead of passing.
# Argument: the script.
set -eu
Script=$1
Tree=$(mktemp -d "${TMPDIR:-/tmp}/xvexo-layers-XXXXXX")
trap 'rm -rf "$Tree"' EXIT
Fail() {
    echo "check-layers test: $*" >&2
    exit 1
}
# Runs the script on folder $1 of the tree; its output in Out, its exit status in Status.
Check() {
    Status=0
    Out=$("$Script" "$Tree/$1" 2>&1) || Status=$?
}

mkdir -p "$Tree/clean/src/records" "$Tree/clean/src/platform" "$Tree/clean/src/display"
printf '#include <string>\n#include <iconv.h>\n#include "records/a.h"\n' \
    >"$Tree/clean/src/records/a.cpp"
printf '#pragma once\n#include <cstdint>\n' >"$Tree/clean/src/records/a.h"
printf '#include <sys/socket.h>\n#include <unistd.h>\n#include "records/a.h"\n' \
    >"$Tree/clean/src/platform/b.cpp"
printf '#include <vector>\n' >"$Tree/clean/src/display/c.cpp"
Check clean
[ "$Status" = 0 ] || Fail "a clean tree failed: $Out"

cp -r "$Tree/clean" "$Tree/posix"
printf '#include <sys/socket.h>\n' >>"$Tree/posix/src/records/a.cpp"
printf '#include "poll.h"\n' >>"$Tree/posix/src/display/c.cpp"
Check posix
[ "$Status" = 1 ] || Fail "system headers in the core passed: $Out"
echo "$Out" | grep -q '^src/records/a.cpp:4: includes <sys/socket.h>, a header of the system' ||
    Fail "the socket header is not named: $Out"
echo "$Out" | grep -q '^src/display/c.cpp:2: includes <poll.h>, a header of the system' ||
    Fail "a quoted system header is not named: $Out"
echo "$Out" | grep -q '^src/platform' && Fail "the platform may include the system's headers: $Out"

cp -r "$Tree/clean" "$Tree/iconv"
printf '#include <iconv.h>\n' >>"$Tree/iconv/src/display/c.cpp"
Check iconv
[ "$Status" = 1 ] || Fail "iconv outside the records layer passed: $Out"

mkdir "$Tree/empty"
Check empty
[ "$Status" = 1 ] || Fail "an empty folder passed: $Out"
echo "$Out" | grep -q 'no source file found' || Fail "an empty folder is not said so: $Out"
