#!/usr/bin/env bash
# The preview of a file's conversion, framed under openbox over a desktop
# background, in build/screenshots/preview/: an address book opened from the
# command line, its second change unticked, at 96 and 192 pixels per inch
# (Xft.dpi), in the standard light palette and in the dark ones of qt6ct's
# darker scheme and Adwaita-Dark:
#   preview-<dpi>.png  preview-<dpi>-qt6ct-darker.png  preview-<dpi>-adwaita-dark.png
# Exits non-zero when the box did not appear.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$PWD/${TERNAVEL:-build/dev/app/ternavel}
out=$PWD/build/screenshots/preview
mkdir -p "$out"

if [ -z "${PREVIEW_SHOTS_INSIDE_X:-}" ]; then
    convert -size 2560x1600 gradient:'#5b7d99-#2c3e50' "$out/desktop.png"
    exec env PREVIEW_SHOTS_INSIDE_X=1 xvfb-run -a -s "-screen 0 2560x1600x24 -noreset" "$0" "$@"
fi

# Neutral names, numbers of the old plan, and values the conversion leaves.
book=$out/contacts.vcf
printf '%s\r\n' BEGIN:VCARD VERSION:3.0 "FN:Mairie" "TEL;TYPE=work:45 67 89 01" "TEL;TYPE=fax:45.67.89.02" \
    "TEL:(1) 42 60 31 10" END:VCARD BEGIN:VCARD VERSION:3.0 "FN:Cabinet Exemple" "ORG:Cabinet Exemple" \
    "TEL;TYPE=work:56 78 90 12" "TEL;TYPE=cell:06 12 34 56 78" "TEL:36 65 65 65" "TEL:45 67 89 01 poste 12" \
    END:VCARD BEGIN:VCARD VERSION:3.0 "FN:Agence" "TEL:+590 590 12 34 56" "TEL:19 49 30 1234567" \
    "TEL;TYPE=home:16 1 45 67 89 03" END:VCARD >"$book"

display -window root "$out/desktop.png" || true
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true' EXIT
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do sleep 0.1; done

# shot NAME DPI [ENV...]: the box of the program started in the environment.
shot() {
    local name=$1 dpi=$2 id=
    shift 2
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"
    env "$@" "$program" "$book" &
    local pid=$!
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name '^Conversion de contacts.vcf$' 2>/dev/null | head -1) && [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || { echo "no preview box ($name)" >&2; kill "$pid"; exit 1; }
    sleep 1
    xdotool windowactivate --sync "$id"
    xdotool key Down space
    sleep 0.5
    import -window "$id" -frame "$out/$name.png"
    xdotool key Escape
    sleep 0.3
    xdotool search --onlyvisible --name '^Ternavel$' windowactivate --sync key alt+f 2>/dev/null || kill "$pid"
    wait "$pid" || true
}

for dpi in 96 192; do
    shot "preview-$dpi" "$dpi"
    shot "preview-$dpi-qt6ct-darker" "$dpi" QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$PWD/tests/app/palettes"
    shot "preview-$dpi-adwaita-dark" "$dpi" QT_STYLE_OVERRIDE=Adwaita-Dark
done
rm "$book" "$out/desktop.png"
echo "preview screenshots in $out"
