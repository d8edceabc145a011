#!/usr/bin/python3
"""Draws the plots of a recorded flight (the CSV that the headless program's "record" command writes):
altitude, airspeed and angle of attack against time, and the ground track.

    scripts/plot/flight_plots.py [--format png|svg] [--out-dir DIR] FlightDemo.csv

Writes <name>-profile.<format> and <name>-track.<format> beside the CSV (or into DIR). Needs
matplotlib (Debian: python3-matplotlib, installed by scripts/install-deps.sh).
"""
import argparse
import csv
import os
import sys

import matplotlib

matplotlib.use("Agg")  # files only: no display needed
import matplotlib.pyplot as plt  # noqa: E402


def read_record(path):
    """The CSV's columns as lists of floats, by column name; empty cells become None."""
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f))
    if not rows:
        raise ValueError(path + ": no samples")
    columns = {}
    for name in rows[0]:
        columns[name] = [float(r[name]) if r[name] not in ("", None) else None for r in rows]
    return columns


def mark_phases(ax, data):
    """Shades the time on the ground, so that take-off and touch-down show in every panel."""
    t, landed, alt = data["time"], data["landed"], data["altitude"]
    start = None
    for i, ti in enumerate(t):
        on_ground = landed[i] == 1 or alt[i] < 5.0
        if on_ground and start is None:
            start = ti
        if (not on_ground or i == len(t) - 1) and start is not None:
            ax.axvspan(start, ti, color="0.9", zorder=0)
            start = None


def profile(data, name, out):
    fig, axes = plt.subplots(3, 1, sharex=True, figsize=(9, 9))
    panels = [("altitude", "altitude [m]"), ("airspeed", "airspeed [m/s]"), ("aoa", "angle of attack [deg]")]
    # The angle of attack means nothing while the vessel barely moves: left out below 20 m/s.
    aoa = [a if s is not None and s >= 20.0 else float("nan") for a, s in zip(data["aoa"], data["airspeed"])]
    series = {"altitude": data["altitude"], "airspeed": data["airspeed"], "aoa": aoa}
    for ax, (column, label) in zip(axes, panels):
        mark_phases(ax, data)
        ax.plot(data["time"], series[column], color="tab:blue", linewidth=1.5)
        ax.set_ylabel(label)
        ax.grid(True, alpha=0.4)
    axes[0].set_title(name + ": altitude, airspeed and angle of attack (grey: on the ground)")
    axes[-1].set_xlabel("time [s]")
    fig.tight_layout()
    fig.savefig(out)
    plt.close(fig)


def track(data, name, out):
    fig, ax = plt.subplots(figsize=(7, 7))
    east = [e / 1000.0 for e in data["east"]]
    north = [n / 1000.0 for n in data["north"]]
    ax.plot(east, north, color="tab:green", linewidth=1.5)
    ax.plot(east[:1], north[:1], "o", color="tab:green", label="start")
    ax.plot(east[-1:], north[-1:], "s", color="tab:red", label="end")
    ax.set_xlabel("east [km]")
    ax.set_ylabel("north [km]")
    ax.set_aspect("equal", adjustable="datalim")
    ax.grid(True, alpha=0.4)
    ax.legend()
    ax.set_title(name + ": ground track")
    fig.tight_layout()
    fig.savefig(out)
    plt.close(fig)


def main(argv):
    parser = argparse.ArgumentParser(description="Plots of a recorded flight.")
    parser.add_argument("csv", help="the flight record")
    parser.add_argument("--format", choices=("png", "svg"), default="png")
    parser.add_argument("--out-dir", help="where the plots go (default: beside the CSV)")
    args = parser.parse_args(argv)
    try:
        data = read_record(args.csv)
    except (OSError, ValueError, KeyError) as e:
        print("flight_plots: %s" % e, file=sys.stderr)
        return 1
    name = os.path.splitext(os.path.basename(args.csv))[0]
    out_dir = args.out_dir or os.path.dirname(os.path.abspath(args.csv))
    os.makedirs(out_dir, exist_ok=True)
    outputs = [os.path.join(out_dir, "%s-%s.%s" % (name, kind, args.format)) for kind in ("profile", "track")]
    profile(data, name, outputs[0])
    track(data, name, outputs[1])
    for o in outputs:
        print("flight_plots: wrote " + o)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
