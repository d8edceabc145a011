// Glue.cpp: the two functions the SDK's module glue calls in the simulator: InitLib and Date2Int.
#include <cstring>

#include "SimulationImpl.h"

OAPIFUNC void InitLib(HINSTANCE hModule);
OAPIFUNC int Date2Int(char *date);

void InitLib(HINSTANCE hModule)
{
    host::Simulation::Impl *impl = host::currentImpl();
    if (!impl) return;
    impl->initLibCalls.push_back(hModule);
    if (impl->loading) {
        impl->loading->calledInitLib = true;
        impl->loading->initLibInstance = hModule;
    }
}

// "Aug 30 2010" (as __DATE__ writes it, the day padded with a blank) gives 100830: YYMMDD.
int Date2Int(char *date)
{
    if (host::Simulation::Impl *impl = host::currentImpl()) impl->date2IntCalls++;
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (!date) return 0;
    size_t len = strnlen(date, 32);
    if (len < 10) return 0;
    int month = 0;
    for (int m = 0; m < 12; m++)
        if (!strncmp(date, months[m], 3)) month = m + 1;
    if (!month || date[3] != ' ') return 0;
    const char *p = date + 4;
    if (*p == ' ') p++; // a one-digit day is padded with a blank
    int day = 0, digits = 0;
    while (*p >= '0' && *p <= '9' && digits < 2)
        day = day * 10 + (*p++ - '0'), digits++;
    if (!digits || day < 1 || day > 31 || *p != ' ') return 0;
    p++;
    int year = 0;
    digits = 0;
    while (*p >= '0' && *p <= '9' && digits < 4)
        year = year * 10 + (*p++ - '0'), digits++;
    if (digits != 4 || *p) return 0;
    return (year % 100) * 10000 + month * 100 + day;
}
