#!/usr/bin/env bash
# Renders the SVG icon into the PNG sizes. The window icon uses these, as
# PNG needs no image plugin at run time, and desktops that draw no SVG
# take them from the installed theme. Needs rsvg-convert (librsvg2-bin).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/hicolor"
svg=scalable/apps/com.zantordesign.QmxConfigurator.svg
for size in 16 32 48 64 128 256; do
    mkdir -p "${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" "$svg" -o "${size}x${size}/apps/$(basename "$svg" .svg).png"
done
