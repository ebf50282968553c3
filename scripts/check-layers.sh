#!/usr/bin/env bash
# Fails when a file includes a header of a layer above its own, when a Qt header appears in the
# Qt-free core, or when the core's own code includes a header of the system. The layers, from the
# bottom:
#
#   rules → records → display → printing → platform → widgets → control → tools (and tests)
#
# A file of src/LAYER may include its own layer and those below it. rules, records, display and
# printing use the standard library only: the C and C++ standard headers, and no POSIX or other
# system header (the system's calls are the platform's), but for the few of core_extras below.
# Outside src: tools/, bench/ and tests/ may include any layer; the tests of the core
# (tests/rules, records, display, printing), the shared test helpers (tests/support, but for its
# Qt mains in tests/support/qt) and the fuzz targets (fuzz/, built with the core alone) may
# include only the core and no Qt header, and so may the C++ of the web element (web/, built with
# emscripten). Nothing in src includes a file from outside src.
#
# Usage: scripts/check-layers.sh [FOLDER]   (FOLDER: the checkout to check, default this one)
# The files are those git knows in a checkout, every file below FOLDER elsewhere; finding none
# to read is a failure, never a pass.
set -euo pipefail
if [ $# -gt 1 ]; then
    echo "usage: scripts/check-layers.sh [FOLDER]" >&2
    exit 2
fi
cd "${1:-$(dirname "$0")/..}"

layers=(rules records display printing platform widgets control)
core_top=3  # printing: the highest layer of the Qt-free core

# The headers of the C and C++ standard libraries: all that the core's own code includes.
declare -A standard=()
for header in algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat \
    charconv chrono cinttypes ciso646 climits clocale cmath codecvt compare complex concepts \
    condition_variable coroutine csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib cstring \
    ctime cuchar cwchar cwctype deque exception execution filesystem format forward_list fstream \
    functional future initializer_list iomanip ios iosfwd iostream istream iterator latch limits \
    list locale map memory memory_resource mutex new numbers numeric optional ostream queue \
    random ranges ratio regex scoped_allocator semaphore set shared_mutex source_location span \
    sstream stack stdexcept stop_token streambuf string string_view syncstream system_error \
    thread tuple type_traits typeindex typeinfo unordered_map unordered_set utility valarray \
    variant vector version \
    assert.h complex.h ctype.h errno.h fenv.h float.h inttypes.h iso646.h limits.h locale.h \
    math.h setjmp.h signal.h stdalign.h stdarg.h stdatomic.h stdbool.h stddef.h stdint.h \
    stdio.h stdlib.h stdnoreturn.h string.h tgmath.h threads.h time.h uchar.h wchar.h wctype.h; do
    standard[$header]=1
done
# The core's headers beyond the standard library, each with the folder or file it may stand in:
# iconv, the one C library the readers convert character sets with; uchardet, behind the one
# function of charset_detection.h (a build without it has charset_detection_none.cpp); and the
# compiler's own vector instructions of the byte scanning.
core_extras=(
    "iconv.h src/records/"
    "uchardet.h src/records/charset_detection.cpp"
    "immintrin.h src/records/byte_scan.h"
)

# Whether FILE of the core may include the header HEADER beyond the standard library.
core_extra_allowed() {
    local entry
    for entry in "${core_extras[@]}"; do
        if [ "$1" = "${entry%% *}" ] && [[ "$2" == "${entry#* }"* ]]; then
            return 0
        fi
    done
    return 1
}

# The rank of a layer name, or nothing when it names no layer.
rank_of() {
    local i
    for i in "${!layers[@]}"; do
        if [ "${layers[$i]}" = "$1" ]; then
            echo "$i"
            return
        fi
    done
}

# PATH with its "." and ".." segments resolved (the path need not exist).
normalize() {
    local part out=()
    local IFS=/
    for part in $1; do
        case "$part" in
            '' | .) ;;
            ..) [ ${#out[@]} -gt 0 ] && unset 'out[${#out[@]}-1]' ;;
            *) out+=("$part") ;;
        esac
    done
    echo "${out[*]}"
}

# What a file may include: "RANK QTFREE OWN", the highest layer's rank, 1 when it must stay free
# of Qt, and its own layer ("core" for the core's tests and the fuzz targets, "any" for the rest).
limits_of() {
    local file=$1 top rest sub rank
    top=${file%%/*}
    rest=${file#*/}
    sub=${rest%%/*}
    case "$top" in
        src)
            rank=$(rank_of "$sub")
            if [ -z "$rank" ]; then
                echo "-1 0 none"
            elif [ "$rank" -le "$core_top" ]; then
                echo "$rank 1 $sub"
            else
                echo "$rank 0 $sub"
            fi
            ;;
        fuzz | web) echo "$core_top 1 core" ;;
        tests)
            rank=$(rank_of "$sub")
            if { [ -n "$rank" ] && [ "$rank" -le "$core_top" ]; } ||
                { [ "$sub" = support ] && [[ "$rest" != support/qt/* ]]; }; then
                echo "$core_top 1 core"
            else
                echo "99 0 any"
            fi
            ;;
        *) echo "99 0 any" ;;
    esac
}

# The files to check: those git knows (tracked, or new and not ignored) in a checkout; every file
# of the folders elsewhere (an exported tree), leaving out the web element's installed packages.
list_files() {
    local folders=(src tests bench fuzz tools web)
    if [ "$(git rev-parse --is-inside-work-tree 2>/dev/null)" = true ]; then
        git ls-files --cached --others --exclude-standard -- "${folders[@]/%//*}"
    else
        local present=() folder
        for folder in "${folders[@]}"; do
            [ -d "$folder" ] && present+=("$folder")
        done
        [ ${#present[@]} -gt 0 ] || return 0
        find "${present[@]}" -name node_modules -prune -o -type f -print
    fi
}

failures=0
checked=0
fail() {
    echo "$1"
    failures=$((failures + 1))
}

while IFS= read -r file; do
    [ -f "$file" ] || continue
    read -r limit qt_free own <<<"$(limits_of "$file")"
    if [ "$own" = none ]; then
        fail "$file: is in no layer; add its folder to scripts/check-layers.sh and the code map"
        continue
    fi
    checked=$((checked + 1))
    dir=$(dirname "$file")
    core_source=0
    [[ "$file" == src/* && "$qt_free" = 1 ]] && core_source=1
    while IFS=: read -r line text; do
        header=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]*)[>"].*/\1/' <<<"$text")
        if [ "$qt_free" = 1 ] && [[ "$header" =~ ^(Q[A-Za-z0-9]*|Qt[A-Za-z]*/.*|q[a-z0-9_]*\.h)$ ]]; then
            fail "$file:$line: includes <$header>, a Qt header, in the Qt-free core"
            continue
        fi
        # Where the header is: beside the file, below src/ or below tests/ (the include roots).
        target=""
        if [[ "$text" == *\"* ]] && [ -f "$dir/$header" ]; then
            target=$(normalize "$dir/$header")
        elif [ -f "src/$header" ]; then
            target=$(normalize "src/$header")
        elif [ -f "tests/$header" ]; then
            target=$(normalize "tests/$header")
        elif [ -n "$(rank_of "${header%%/*}")" ] && [[ "$header" == */* ]]; then
            target=$(normalize "src/$header")  # a layer's header that does not exist (yet)
        fi
        if [ -z "$target" ]; then
            # A header of neither this tree nor a layer: the standard library's, or the system's.
            if [ "$core_source" = 1 ] && [ -z "${standard[$header]:-}" ] &&
                ! core_extra_allowed "$header" "$file"; then
                fail "$file:$line: includes <$header>, a header of the system, in the Qt-free core (the standard library only: the system's calls belong in src/platform)"
            fi
            continue
        fi
        if [[ "$file" == src/* && "$target" != src/* ]]; then
            fail "$file:$line: includes \"$header\" from $target; code in src includes only src"
            continue
        fi
        [[ "$target" == src/* ]] || continue
        sub=${target#src/}
        rank=$(rank_of "${sub%%/*}")
        [ -n "$rank" ] || continue
        if [ "$rank" -gt "$limit" ] && [ "$own" = core ]; then
            fail "$file:$line: includes \"$header\" of ${layers[$rank]}; this file may use only the Qt-free core"
        elif [ "$rank" -gt "$limit" ]; then
            fail "$file:$line: includes \"$header\" of ${layers[$rank]}, a layer above $own"
        fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$file" || true)
done < <(list_files | grep -E '\.(h|hpp|cpp|cc)$' | sort -u)

if [ "$checked" -eq 0 ]; then
    echo "layers: no source file found in $PWD (src/, tests/, bench/, fuzz/, tools/, web/); nothing was checked"
    exit 1
fi
if [ "$failures" -gt 0 ]; then
    echo "layers: $failures include(s) break the layers (see the code map in README.md)"
    exit 1
fi
echo "layers: every include of $checked files keeps to its layer"
