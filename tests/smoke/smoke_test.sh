#!/usr/bin/env bash
# Starts the real program under Xvfb with a home of its own, waits for its
# window, dismisses the start-up Open dialog, quits with Ctrl+Q and checks
# that the preferences were written. Exit 77: no Xvfb here (skipped), but
# not in CI, whose scripts install it.
set -uo pipefail
program=$1
title="Zantor Design QMX Configurator"

if ! command -v Xvfb >/dev/null; then
    [ -n "${CI:-}" ] && { echo "FAIL: Xvfb not found"; exit 1; }
    echo "Xvfb not found: skipped"
    exit 77
fi
for tool in xdotool; do
    command -v $tool >/dev/null || { echo "$tool not found"; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ -f "$work/app.log" ] && cat "$work/app.log"; exit 1; }

# Let the server pick a free display and tell us its number.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
# The pointer rests off the window: a tooltip would count as a second window.
xdotool mousemove 0 0

mkdir -p "$work/home" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/home/.config" \
    XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
    "$program" >"$work/app.log" 2>&1 &
app_pid=$!

window=""
for _ in $(seq 150); do
    window=$(xdotool search --name "^$title\$" 2>/dev/null | head -n1)
    [ -n "$window" ] && break
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended early"
    sleep 0.1
done
[ -n "$window" ] || fail "no window titled \"$title\""

# The start-up Open dialog comes a quarter of a second after the window.
dialog=""
for _ in $(seq 100); do
    for candidate in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
        [ "$candidate" != "$window" ] && dialog=$candidate
    done
    [ -n "$dialog" ] && break
    sleep 0.1
done
if [ -n "$dialog" ]; then
    xdotool windowfocus --sync "$dialog" 2>/dev/null || xdotool windowfocus "$dialog"
    sleep 0.2
    xdotool key Escape
    for _ in $(seq 50); do
        xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -qx "$dialog" || break
        sleep 0.1
    done
else
    fail "no start-up Open dialog"
fi

# The hidden chord on the real keyboard: Alt+Shift+K+W held longer than the
# watch timer's period brings up the Setup page's caution alert.
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
sleep 0.2
xdotool keydown alt keydown shift keydown k keydown w
sleep 0.4
xdotool keyup w keyup k keyup shift keyup alt
alert=""
for _ in $(seq 50); do
    for candidate in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
        [ "$candidate" != "$window" ] && alert=$candidate
    done
    [ -n "$alert" ] && break
    sleep 0.1
done
[ -n "$alert" ] || fail "the key chord brought up no caution alert"
xdotool windowfocus --sync "$alert" 2>/dev/null || xdotool windowfocus "$alert"
sleep 0.2
xdotool key Escape
alert_open=yes
for _ in $(seq 50); do
    xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -qx "$alert" || { alert_open=""; break; }
    sleep 0.1
done
[ -z "$alert_open" ] || fail "Escape left the caution alert open"

# A loaded machine may still be taking the alert down when the focus moves
# back, and the focus request then fails: try again, a few times.
for _ in 1 2 3; do
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window" 2>/dev/null
    sleep 0.3
    xdotool key ctrl+q
    for _ in $(seq 50); do
        kill -0 "$app_pid" 2>/dev/null || break 2
        sleep 0.1
    done
done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not quit on Ctrl+Q"
wait "$app_pid"
status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the program exited with status $status"

prefs="$work/data/Zantor_QMX_Configurator/Zantor_QMX_Configurator.pref"
[ -f "$prefs" ] || fail "no preferences file at $prefs"
grep -q '"DAB_expand_ensemble_13F": false' "$prefs" || fail "preferences incomplete"
grep -q '"window_top"' "$prefs" || fail "window position not written"
echo "smoke ok"
