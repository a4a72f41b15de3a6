#!/usr/bin/env bash
# Idle cost of the running program: starts it on a data file of 2,000 person
# records (and 50 tasks) with the main window open, lets start-up settle, then
# measures the process's CPU time over 60 seconds. Prints the share of one core.
#
#   bash scripts/idle_cpu.sh [build-folder] [seconds]
#
# Runs headless (offscreen) in a throw-away user folder; nothing of the real
# user's data or settings is touched.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
seconds=${2:-60}
program="$build/kalvorix"
[ -x "$program" ] || { echo "no program at $program (build first)" >&2; exit 1; }

home=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/data/kalvorix" "$home/runtime"
chmod 700 "$home/runtime"

/usr/bin/python3 - "$home/data/kalvorix/data.ini" <<'PY'
import random, sys
random.seed(7)
first = ["Jana", "Petr", "Eva", "Josef", "Marie", "Jan", "Tereza", "Pavel", "Lucie", "Tomáš"]
last = ["Nováková", "Svoboda", "Dvořák", "Černá", "Procházka", "Kučerová", "Veselý", "Horák"]
out = ["[pocet]", "pocet=2000", ""]
for n in range(1, 2001):
    out += [f"[{n}]", f"jm={random.choice(first)}", f"pr={random.choice(last)}", "ni=", "jn=0",
            f"dn={random.randint(1, 28)}", f"mn={random.randint(1, 12)}", f"rn={random.randint(1940, 2015)}",
            "nn=1", "un=7", f"ds={random.randint(1, 28)}", f"ms={random.randint(1, 12)}", "ss=1", "us=3",
            f"dp={random.randint(1, 28)}", f"mp={random.randint(1, 12)}", f"rp={random.randint(1970, 2020)}",
            "pp=1", "up=7", "ka=0", ""]
out += ["[jine]", "jine=50", ""]
for n in range(1, 51):
    out += [f"[j{n}]", f"dd={random.randint(1, 28)}", f"mm={random.randint(1, 12)}", "yy=2026", "pr=2",
            f"ch={random.randint(0, 23)}", f"cm={random.randint(0, 59)}", f"tx=Úkol {n}\\n",
            "pe=1" if n % 2 else "pe=0"] + (["ed=", "tp=1"] if n % 2 else []) + [""]
with open(sys.argv[1], "wb") as f:
    f.write("\r\n".join(out).encode("cp1250"))
PY

env -u PULSE_SERVER QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_RUNTIME_DIR="$home/runtime" "$program" >/dev/null 2>&1 &
pid=$!

ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
sleep 8 # start-up, the first refresh and the first-display step
kill -0 "$pid" 2>/dev/null || { echo "the program ended during start-up" >&2; exit 1; }
hz=$(getconf CLK_TCK)
t0=$(ticks); s0=$(date +%s.%N)
sleep "$seconds"
t1=$(ticks); s1=$(date +%s.%N)
/usr/bin/python3 -c "
used = ($t1 - $t0) / $hz
wall = $s1 - $s0
print(f'CPU {used:.2f} s over {wall:.1f} s wall: {100 * used / wall:.2f} % of one core')
"
