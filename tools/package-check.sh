#!/usr/bin/env bash
# Builds the Debian package and checks it: its file list and fields, the desktop
# entry, lintian, and a first start of the unpacked program in a fresh home
# folder, which must fill ~/.local/share/KuponTakip and write nothing under usr/.
# KT_SKIP_PACKAGE=1 skips it.
set -euo pipefail
if [ "${KT_SKIP_PACKAGE:-0}" = 1 ]; then
    echo "package check skipped (KT_SKIP_PACKAGE=1)"
    exit 0
fi
root=$(cd "$(dirname "$0")/.." && pwd)
fail() {
    echo "package check FAILED: $*" >&2
    exit 1
}

deb=$("$root/tools/package.sh" "${1:-$root/build-deb}" | tail -n 1)
echo "package: $deb"
[[ $(basename "$deb") =~ ^kupontakip_[0-9][0-9.]*-[0-9]+_amd64\.deb$ ]] || fail "file name $deb"

work=$(mktemp -d)
pid=
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# Files (not folders) of the package, exactly.
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $NF}' | sed 's|^\./|/|' | sort >"$work/files"
sort >"$work/expected" <<'LIST'
/usr/bin/KuponTakip
/usr/bin/kt_etiket
/usr/share/applications/kupontakip.desktop
/usr/share/doc/kupontakip/changelog.Debian.gz
/usr/share/doc/kupontakip/copyright
/usr/share/icons/hicolor/scalable/apps/kupontakip.svg
/usr/share/kupontakip/Help/0.html
/usr/share/kupontakip/Help/1.html
/usr/share/kupontakip/Help/10.html
/usr/share/kupontakip/Help/12.html
/usr/share/kupontakip/Help/13.html
/usr/share/kupontakip/Help/14.html
/usr/share/kupontakip/Help/16.html
/usr/share/kupontakip/Help/17.html
/usr/share/kupontakip/Help/18.html
/usr/share/kupontakip/Help/20.html
/usr/share/kupontakip/Help/21.html
/usr/share/kupontakip/Help/22.html
/usr/share/kupontakip/Help/23.html
/usr/share/kupontakip/Help/24.html
/usr/share/kupontakip/Help/4.html
/usr/share/kupontakip/Help/5.html
/usr/share/kupontakip/Help/6.html
/usr/share/kupontakip/Help/7.html
/usr/share/kupontakip/Help/8.html
/usr/share/kupontakip/Help/9.html
/usr/share/kupontakip/Help/index.html
/usr/share/kupontakip/Help/stil.css
/usr/share/kupontakip/Label/test.evos
/usr/share/kupontakip/Label/test.pvos
/usr/share/kupontakip/Label/test.zvos
/usr/share/kupontakip/SOUND/1.WAV
/usr/share/kupontakip/SOUND/2.WAV
/usr/share/kupontakip/SOUND/CLAP.WAV
/usr/share/kupontakip/SOUND/Ghost.WAV
/usr/share/man/man1/KuponTakip.1.gz
/usr/share/man/man1/kt_etiket.1.gz
LIST
diff -u "$work/expected" "$work/files" || fail "file list differs (- expected, + in the package)"
if dpkg-deb --contents "$deb" | awk '{print $2}' | grep -qv '^root/root$'; then
    fail "files not owned by root/root"
fi

field() { dpkg-deb --field "$deb" "$1"; }
depends=$(field Depends)
recommends=$(field Recommends)
echo "Depends: $depends"
echo "Recommends: $recommends"
for p in libqt6sql6-sqlite libqt6core6 libqt6widgets6 libqt6multimedia6 libcups2 libcurl4 \
    libzint2.11 libssl3 fonts-dejavu-extra; do
    grep -Eq "(^|, )$p( |,|$)" <<<"$depends" || fail "Depends lacks $p"
done
for p in libqt6sql6-odbc tdsodbc libqt6sql6-psql; do
    grep -Eq "(^|, )$p( |,|$)" <<<"$recommends" || fail "Recommends lacks $p"
done
[ -n "$(field Maintainer)" ] && [ -n "$(field Section)" ] || fail "Maintainer or Section missing"
# An upgrade or a removal must not reach into home folders: no maintainer scripts.
mkdir "$work/control"
dpkg-deb --control "$deb" "$work/control"
scripts=$(cd "$work/control" && ls | grep -Ev '^(control|md5sums)$' || true)
[ -z "$scripts" ] || fail "unexpected control files: $scripts"

usr=$work/root
dpkg -x "$deb" "$usr"
desktop-file-validate "$usr/usr/share/applications/kupontakip.desktop" ||
    fail "desktop entry invalid"

echo "lintian:"
lintian --fail-on error "$deb" ||
    fail "lintian reports errors"

# First start of the unpacked program: a fresh home, its own temporary folder (the
# single-instance lock lives there), no variables from this shell.
home=$work/home
mkdir -p "$home" "$work/tmp"
(cd "$usr" && find . -printf '%p %s %T@ %m\n' | sort) >"$work/usr.before"
env -i PATH=/usr/bin:/bin HOME="$home" TMPDIR="$work/tmp" LANG=C.UTF-8 \
    QT_QPA_PLATFORM=offscreen "$usr/usr/bin/KuponTakip" >"$work/program.log" 2>&1 &
pid=$!
data=$home/.local/share/KuponTakip
wanted=(Label/test.zvos Label/test.evos Label/test.pvos SOUND/1.WAV SOUND/2.WAV
    SOUND/CLAP.WAV SOUND/Ghost.WAV 1.WAV 2.WAV Help/index.html KuponTakip.db)
missing() {
    for f in "${wanted[@]}"; do
        [ -s "$data/$f" ] || { echo "$f"; return 0; }
    done
    return 1
}
deadline=$((SECONDS + 20))
while waiting=$(missing); do
    if ! kill -0 "$pid" 2>/dev/null; then
        cat "$work/program.log" >&2
        fail "the program ended before $waiting appeared"
    fi
    if ((SECONDS >= deadline)); then
        cat "$work/program.log" >&2
        fail "no $data/$waiting after 20 s"
    fi
    sleep 0.2
done
kill -0 "$pid" 2>/dev/null || fail "the program ended at start"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=

share=$usr/usr/share/kupontakip
for f in Label/test.zvos Label/test.evos Label/test.pvos SOUND/1.WAV SOUND/2.WAV \
    SOUND/CLAP.WAV SOUND/Ghost.WAV; do
    cmp -s "$share/$f" "$data/$f" || fail "$data/$f differs from the package's"
    [ -w "$data/$f" ] || fail "$data/$f is not writable"
done
cmp -s "$share/SOUND/1.WAV" "$data/1.WAV" && cmp -s "$share/SOUND/2.WAV" "$data/2.WAV" ||
    fail "1.WAV/2.WAV in the program folder differ from the package's sounds"
(cd "$usr" && find . -printf '%p %s %T@ %m\n' | sort) >"$work/usr.after"
diff -u "$work/usr.before" "$work/usr.after" || fail "the program wrote under the unpacked usr/"
echo "package check passed: $(basename "$deb")"
