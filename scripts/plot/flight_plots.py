#!/usr/bin/python3
"""Draws the plots of a recorded flight (the CSV that the headless program's "record" command writes):
altitude, airspeed, angle of attack, pitch (with the pitch the attitude hold keeps) and throttle
against time, and the altitude over the distance flown. Both mark the flight's events: lift-off and
touch-down, gear up and down, changes of the pitch hold, engines on and off.

    scripts/plot/flight_plots.py [--format png|svg] [--out-dir DIR] FlightDemo.csv

Writes <name>-profile.<format> and <name>-distance.<format> beside the CSV (or into DIR). Needs
matplotlib (Debian: python3-matplotlib, installed by scripts/install-deps.sh).
"""
import argparse
import csv
import math
import os
import sys

import matplotlib

matplotlib.use("Agg")  # files only: no display needed
import matplotlib.pyplot as plt  # noqa: E402

EVENT_COLOURS = {"ground": "tab:brown", "gear": "tab:purple", "hold": "tab:orange", "engines": "tab:red"}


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


def events(data):
    """The flight's events in time order, as (time, kind, text), read from the changes between rows."""
    t = data["time"]
    landed, gear, throttle = data["landed"], data["gear"], data["throttle"]
    hold = data.get("pitch_hold", [None] * len(t))
    found = []
    for i in range(1, len(t)):
        if landed[i - 1] == 1 and landed[i] == 0:
            found.append((t[i], "ground", "lift-off"))
        if landed[i - 1] == 0 and landed[i] == 1:
            found.append((t[i], "ground", "touch-down"))
        if gear[i - 1] is not None and gear[i] is not None:
            # Only the start of a travel: the gear moves every row while it travels.
            before = gear[i - 1] - gear[i - 2] if i >= 2 and gear[i - 2] is not None else 0.0
            now = gear[i] - gear[i - 1]
            if now < 0 <= before:
                found.append((t[i - 1], "gear", "gear up"))
            if now > 0 >= before:
                found.append((t[i - 1], "gear", "gear down"))
        if hold[i] != hold[i - 1]:
            text = "pitch hold off" if hold[i] is None else "pitch hold %g°" % hold[i]
            found.append((t[i], "hold", text))
        if throttle[i - 1] > 0 and throttle[i] == 0:
            found.append((t[i], "engines", "engines off"))
        if throttle[i - 1] == 0 and throttle[i] > 0:
            found.append((t[i], "engines", "engines on"))
    if hold and hold[0] is not None:
        found.insert(0, (t[0], "hold", "pitch hold %g°" % hold[0]))
    return found


def shade_ground(ax, data):
    """Shades the time on the ground, so that take-off and touch-down show in every panel."""
    t, landed = data["time"], data["landed"]
    start = None
    for i, ti in enumerate(t):
        if landed[i] == 1 and start is None:
            start = ti
        if (landed[i] != 1 or i == len(t) - 1) and start is not None:
            ax.axvspan(start, ti, color="0.9", zorder=0)
            start = None


def mark_events(axes, found, strip):
    """A dotted line for each event in every panel, and its name in the strip above them, on one of
    three rows in turn so that names of events close together stay apart."""
    strip.set_ylim(0, 3)
    strip.set_yticks([])
    for side in ("left", "right", "top"):
        strip.spines[side].set_visible(False)
    for n, (time, kind, text) in enumerate(found):
        colour = EVENT_COLOURS[kind]
        for ax in axes:
            ax.axvline(time, color=colour, linestyle=":", linewidth=1.2, zorder=1)
        row = 2.5 - n % 3
        strip.plot([time, time], [0, row], color=colour, linestyle=":", linewidth=1.2)
        strip.text(time, row, " " + text, color=colour, fontsize=8, va="center", ha="left")


def profile(data, name, out):
    fig, all_axes = plt.subplots(6, 1, sharex=True, figsize=(10, 14),
                                 gridspec_kw={"height_ratios": [0.9, 3, 3, 3, 3, 2]})
    strip, axes = all_axes[0], all_axes[1:]
    t = data["time"]
    # The angle of attack means nothing while the vessel barely moves: left out below 20 m/s.
    aoa = [a if s is not None and s >= 20.0 else float("nan") for a, s in zip(data["aoa"], data["airspeed"])]
    hold = data.get("pitch_hold", [None] * len(t))
    held = [h if h is not None else float("nan") for h in hold]
    panels = [
        (data["altitude"], "altitude [m]"),
        (data["airspeed"], "airspeed [m/s]"),
        (aoa, "angle of attack [deg]"),
        (data["pitch"], "pitch [deg]"),
        ([100.0 * x for x in data["throttle"]], "throttle [%]"),
    ]
    for ax, (values, label) in zip(axes, panels):
        shade_ground(ax, data)
        ax.plot(t, values, color="tab:blue", linewidth=1.5)
        ax.set_ylabel(label)
        ax.grid(True, alpha=0.4)
    axes[3].plot(t, held, color="tab:orange", linestyle="--", linewidth=1.2, drawstyle="steps-post",
                 label="pitch hold")
    axes[3].plot([], [], color="tab:blue", label="pitch")
    axes[3].legend(loc="lower left", fontsize=8)
    axes[4].set_ylim(-5, 105)
    mark_events(axes, events(data), strip)
    strip.set_title(name + ": the flight over time (grey: on the ground; dotted: events)")
    axes[-1].set_xlabel("time [s]")
    fig.tight_layout()
    fig.savefig(out)
    plt.close(fig)


def distance_flown(data):
    """The distance along the ground from the start [km], summed from the ground track."""
    east, north = data["east"], data["north"]
    dist = [0.0]
    for i in range(1, len(east)):
        dist.append(dist[-1] + math.hypot(east[i] - east[i - 1], north[i] - north[i - 1]) / 1000.0)
    return dist


def altitude_over_distance(data, name, out):
    fig, ax = plt.subplots(figsize=(10, 5))
    dist = distance_flown(data)
    ax.plot(dist, data["altitude"], color="tab:green", linewidth=1.5)
    ax.plot(dist[:1], data["altitude"][:1], "o", color="tab:green", label="start")
    ax.plot(dist[-1:], data["altitude"][-1:], "s", color="tab:red", label="end")
    at = {t: i for i, t in enumerate(data["time"])}
    for n, (time, kind, text) in enumerate(events(data)):
        i = at[time]
        colour = EVENT_COLOURS[kind]
        ax.plot(dist[i], data["altitude"][i], "^", color=colour)
        # Names of events close together go on four rising rows, each with a line to its mark.
        ax.annotate(text, xy=(dist[i], data["altitude"][i]), xytext=(8, 14 + 18 * (n % 4)),
                    textcoords="offset points", fontsize=8, color=colour,
                    arrowprops={"arrowstyle": "-", "color": colour, "linewidth": 0.8})
    low, high = min(data["altitude"]), max(data["altitude"])
    ax.set_ylim(low - 0.05 * (high - low), high + 0.3 * (high - low))  # room for the names above
    ax.set_xlabel("distance along the ground [km]")
    ax.set_ylabel("altitude [m]")
    ax.grid(True, alpha=0.4)
    ax.legend(loc="upper right")
    ax.set_title(name + ": altitude over the distance flown")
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
    outputs = [os.path.join(out_dir, "%s-%s.%s" % (name, kind, args.format)) for kind in ("profile", "distance")]
    profile(data, name, outputs[0])
    altitude_over_distance(data, name, outputs[1])
    for o in outputs:
        print("flight_plots: wrote " + o)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
