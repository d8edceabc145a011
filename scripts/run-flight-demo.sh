#!/usr/bin/env bash
# Builds the native release build and flies the demo flight with the host's flight model: take-off
# from the runway, climb, level flight, engines off and a glide, printed every 5 s. The whole flight
# goes to build/release/sim/FlightDemo.csv; its plots (altitude, airspeed and angle of attack over
# time, and the ground track) to FlightDemo-profile.png and FlightDemo-track.png beside it.
set -euo pipefail
source "$(dirname "$0")/common.sh"
enter_release_sim
echo "== ./orbiter-headless --script 'scripts\\flight-demo.txt' FlightDemo   (in build/release/sim)"
./orbiter-headless --script 'scripts\flight-demo.txt' FlightDemo
/usr/bin/python3 "$ROOT/scripts/plot/flight_plots.py" FlightDemo.csv
