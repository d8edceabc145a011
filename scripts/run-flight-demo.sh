#!/usr/bin/env bash
# Builds what the demos run in the native release build and flies the demo flight with the host's
# flight model and the sound add-on active: take-off from the runway, climb, level flight, engines
# off and a glide, printed every 5 s. The whole flight goes to build/release/sim/FlightDemo.csv; its
# plots (altitude, airspeed, angle of attack, pitch and throttle over time, and the altitude over the
# distance flown, both with the flight's events marked) to FlightDemo-profile.png and
# FlightDemo-distance.png beside it.
set -euo pipefail
source "$(dirname "$0")/common.sh"
enter_release_sim
echo "== ./orbiter-headless $FLIGHT_DEMO_ARGS   (in build/release/sim)"
./orbiter-headless $FLIGHT_DEMO_ARGS
/usr/bin/python3 "$ROOT/scripts/plot/flight_plots.py" FlightDemo.csv
