// FlightRecorder.cpp: periodic flight lines and the CSV record of a flight.
#include "FlightRecorder.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "Earth.h"
#include "FlightSession.h"
#include "Telemetry.h"
#include "TextUtil.h"
#include "host/Simulation.h"

namespace host
{
namespace flight
{

namespace
{

// Distances east and north [m] along the surface from where the record began.
void groundTrack(const FlightData &d, double lon0, double lat0, double &east, double &north)
{
    // remainder takes the short way across the date line: from 179 to -179 degrees is 2 degrees
    // east, not 358 west. East is scaled by the starting latitude throughout.
    east = remainder(d.longitude - lon0, 2 * PI) * EARTH_RADIUS * cos(lat0);
    north = (d.latitude - lat0) * EARTH_RADIUS;
}

// x as printed with the given decimals, without a "-0.0" for rounding noise around zero, which
// differs between platforms.
double shown(double x, int decimals)
{
    // Half a unit of the last printed digit: with one decimal -0.04 becomes 0.0, while -0.06 still
    // prints as -0.1.
    double half = 0.5 * pow(10.0, -decimals);
    return fabs(x) < half ? 0.0 : x;
}

const char *gearWord(bool known, double p)
{
    if (!known) return "-";
    if (p >= 1) return "down";
    if (p <= 0) return "up";
    return "moving";
}

} // namespace

bool gearProportion(::Vessel &v, double &proportion)
{
    for (const std::string &line : v.sim.vesselLines(v)) {
        if (line.compare(0, 5, "GEAR ") != 0) continue;
        int state = 0;
        double p = 0;
        // Both numbers must parse. The first GEAR line decides, and on failure proportion keeps
        // the caller's value.
        if (sscanf(line.c_str() + 5, "%d %lf", &state, &p) != 2) return false;
        proportion = p;
        return true;
    }
    return false;
}

// A print interval of zero or less turns printing off. A CSV interval of zero or less falls back
// to 0.25 s, since sample() adds it until it passes the current time and would otherwise never
// finish.
FlightRecorder::FlightRecorder(FlightSession &session, const std::string &vesselName, double printInterval,
                               Printer print, const std::string &csvPath, double csvInterval)
    : session_(session), vesselName_(vesselName), printInterval_(printInterval > 0 ? printInterval : 0),
      csvInterval_(csvInterval > 0 ? csvInterval : 0.25), print_(print)
{
    if (!csvPath.empty()) {
        csv_ = fopen(session.simulation().resolve(csvPath).c_str(), "wb");
        if (!csv_) {
            error_ = csvPath + ": cannot write the flight record";
            // Leaving before registration means a recorder that failed to open its file gets no
            // samples from the session, so it prints no lines either.
            return;
        }
        fprintf(csv_, "%s\n", csvHeader());
    }
    session_.addRecorder(this);
}

FlightRecorder::~FlightRecorder()
{
    // The session keeps a plain pointer to this recorder, so it must go before the object does,
    // and the session must outlive the recorder. If registration was never reached, this removes
    // nothing.
    session_.removeRecorder(this);
    if (csv_) fclose(csv_);
}

const char *FlightRecorder::csvHeader()
{
    return "time,altitude,airspeed,mach,vertical_speed,aoa,sideslip,pitch,bank,heading,throttle,fuel,gear,"
           "landed,"
           "east,north,pitch_hold,wx,wy,wz";
}

std::string FlightRecorder::describe(::Vessel &v)
{
    FlightData d = flightData(v);
    double gear = 0;
    bool known = gearProportion(v, gear);
    return format(
        "%s: alt %.1f m  speed %.1f m/s  Mach %.3f  aoa %.1f  pitch %.1f  bank %.1f  hdg %.1f  fuel %.0f kg"
        "  gear %s  %s",
        v.name.c_str(), shown(d.altitude, 1), shown(d.airspeed, 1), shown(d.mach, 3), shown(d.aoa * DEG, 1),
        shown(d.pitch * DEG, 1), shown(d.bank * DEG, 1), shown(d.heading * DEG, 1), shown(d.fuel, 0),
        gearWord(known, gear), d.landed ? "landed" : "flying");
}

void FlightRecorder::sample(::Vessel &v)
{
    if (!equalsNoCase(v.name, vesselName_)) return;
    double t = v.sim.simTime();
    const double eps = 1e-9;
    if (!started_) {
        started_ = true;
        nextPrint_ = nextRow_ = t;
        FlightData d = flightData(v);
        lon0_ = d.longitude;
        lat0_ = d.latitude;
    }
    if (print_ && printInterval_ > 0 && t >= nextPrint_ - eps) {
        print_(describe(v));
        while (nextPrint_ <= t + eps)
            nextPrint_ += printInterval_;
    }
    if (csv_ && t >= nextRow_ - eps) {
        FlightData d = flightData(v);
        double gear = 0;
        bool known = gearProportion(v, gear);
        double east, north;
        groundTrack(d, lon0_, lat0_, east, north);
        // The pitch the attitude hold keeps [deg], empty while it holds none.
        const PilotState *pilot = session_.findPilot(v);
        const std::string hold =
            pilot && pilot->hold.pitchOn ? format("%.1f", shown(pilot->hold.pitch * DEG, 1)) : std::string();
        // The angular velocity [deg/s] in the simulator's signs (+x nose up, +y nose left, +z right
        // wing down) against the fixed frame, as the simulator gives it: with the Earth's turn, which
        // runs about the host frame's z axis.
        const VECTOR3 w = v.state.landed
                              ? _V(0, 0, 0)
                              : (v.state.vrot + tmul(v.state.rotation, _V(0, 0, EARTH_TURN_RATE))) * DEG;
        fprintf(
            csv_,
            "%.2f,%.2f,%.2f,%.4f,%.2f,%.3f,%.3f,%.3f,%.3f,%.2f,%.3f,%.1f,%s,%d,%.1f,%.1f,%s,%.4f,%.4f,%.4f\n",
            t, shown(d.altitude, 2), shown(d.airspeed, 2), shown(d.mach, 4), shown(d.verticalSpeed, 2),
            shown(d.aoa * DEG, 3), shown(d.sideslip * DEG, 3), shown(d.pitch * DEG, 3),
            shown(d.bank * DEG, 3), shown(d.heading * DEG, 2), shown(d.throttle, 3), shown(d.fuel, 1),
            known ? format("%.3f", gear).c_str() : "", d.landed ? 1 : 0, shown(east, 1), shown(north, 1),
            hold.c_str(), shown(w.x, 4), shown(w.y, 4), shown(w.z, 4));
        rows_++;
        while (nextRow_ <= t + eps)
            nextRow_ += csvInterval_;
    }
}

} // namespace flight
} // namespace host
