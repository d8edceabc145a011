// FlightRecorder.h: the record of one vessel's flight: a printed line at a fixed interval and every
// sample as a row of a CSV file, for the plots.
#ifndef HOST_FLIGHT_FLIGHTRECORDER_H
#define HOST_FLIGHT_FLIGHTRECORDER_H

#include <cstdio>
#include <functional>
#include <string>

#include "host/HostApi.h"

class Vessel;

namespace host
{
namespace flight
{

class FlightSession;

class HOSTAPI FlightRecorder
{
public:
    typedef std::function<void(const std::string &line)> Printer;

    // Records the vessel of that name while the recorder lives. A line goes to print every
    // printInterval seconds (none for 0); with a CSV path, a row goes there every csvInterval seconds.
    FlightRecorder(FlightSession &session, const std::string &vesselName, double printInterval, Printer print,
                   const std::string &csvPath = std::string(), double csvInterval = 0.25);
    ~FlightRecorder();
    FlightRecorder(const FlightRecorder &) = delete;
    FlightRecorder &operator=(const FlightRecorder &) = delete;

    bool ok() const { return error_.empty(); }
    const std::string &error() const { return error_; }
    const std::string &vesselName() const { return vesselName_; }
    int rows() const { return rows_; }

    // Called by the session after each step the vessel flew.
    void sample(::Vessel &v);

    static const char *csvHeader();
    // The printed line for a vessel now: height, speeds, angles, fuel, gear and status.
    static std::string describe(::Vessel &v);

private:
    FlightSession &session_;
    std::string vesselName_;
    double printInterval_, csvInterval_;
    Printer print_;
    FILE *csv_ = nullptr;
    std::string error_;
    double nextPrint_ = 0, nextRow_ = 0;
    bool started_ = false;
    int rows_ = 0;
    double lon0_ = 0, lat0_ = 0; // where the record began, for the ground track
};

// The gear as the vessel's module saves it ("GEAR <state> <proportion>"); false when it writes none.
HOSTAPI bool gearProportion(::Vessel &v, double &proportion);

} // namespace flight
} // namespace host

#endif // HOST_FLIGHT_FLIGHTRECORDER_H
