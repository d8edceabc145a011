#!/usr/bin/env bash
# Draws the RUDERO's textures with ImageMagick, from procedural art only, into data/vessel/Textures:
#   RUDERO/RUDERO_hull.dds   the airframe's skin: light grey panels with seams, rivet rows, a walkway
#   RUDERO/RUDERO_dial.dds   an instrument face for the cockpit's dials
#   turbo_exh.dds            the engines' flame (the exhaust texture the vessel registers)
#   Contrail.dds             a soft puff (the contrail particle texture the vessel registers)
# Every run draws the same pictures (fixed seeds).
#   scripts/make-textures.sh [<output folder>]
set -euo pipefail

out=${1:-"$(cd "$(dirname "$0")/.." && pwd)/data/vessel/Textures"}
mkdir -p "$out/RUDERO"
# Debian's name for ImageMagick 6's convert, so that no other program of that name stands in.
im=$(command -v convert-im6.q16 || command -v convert)

# Hull: 512 x 512, a faint mottle, panel seams every 64 px across and 128 px along, rivet rows.
seams=()
for i in $(seq 0 64 512); do seams+=(-draw "line $i,0 $i,511"); done
for j in $(seq 0 128 512); do seams+=(-draw "line 0,$j 511,$j"); done
rivets=()
for j in $(seq 8 128 512); do
    for i in $(seq 4 8 508); do rivets+=(-draw "point $i,$j"); done
done
"$im" -size 512x512 -seed 11 plasma:grey50-grey60 -blur 0x3 -colorspace Gray -auto-level +level 84%,91% \
    -stroke '#9a9ea4' -strokewidth 1 "${seams[@]}" \
    -stroke '#b4b8bc' "${rivets[@]}" \
    -fill '#c2c6ca' -stroke none -draw "rectangle 240,0 272,511" \
    -define dds:compression=dxt1 -define dds:mipmaps=0 "DDS:$out/RUDERO/RUDERO_hull.dds"

# Dial: 64 x 64, black face, white rim and ticks, a needle.
ticks=()
for a in $(seq 0 30 330); do
    ticks+=(-draw "line $(awk -v a="$a" 'BEGIN{r=atan2(0,-1)/180*a; printf "%d,%d %d,%d", 32+22*cos(r), 32+22*sin(r), 32+28*cos(r), 32+28*sin(r)}')")
done
"$im" -size 64x64 xc:'#202224' -fill '#101112' -stroke '#e8e8e8' -strokewidth 2 -draw "circle 32,32 32,2" \
    -strokewidth 1 "${ticks[@]}" -stroke '#ffb000' -strokewidth 2 -draw "line 32,32 46,16" \
    -define dds:compression=dxt1 -define dds:mipmaps=0 "DDS:$out/RUDERO/RUDERO_dial.dds"

# Flame: 64 x 256, white-hot at the nozzle (top), through orange to clear, brightest along the middle.
"$im" -size 64x256 gradient:'#fffbe8-#ff5a10' \
    \( -size 64x256 gradient:white-grey20 \( -size 64x256 xc:black -fill white -draw "ellipse 32,128 26,127 0,360" -blur 0x8 \) \
       -compose multiply -composite \) \
    -alpha off -compose copy_opacity -composite \
    -define dds:compression=dxt5 -define dds:mipmaps=0 "DDS:$out/turbo_exh.dds"

# Puff: 64 x 64, white, its opacity falling off smoothly from the middle.
"$im" -size 64x64 radial-gradient:white-black -level 0%,100%,1.6 \
    \( -size 64x64 xc:white \) +swap -alpha off -compose copy_opacity -composite \
    -define dds:compression=dxt5 -define dds:mipmaps=0 "DDS:$out/Contrail.dds"
