// CallLog.h: the ordered record of the calls a module makes on a vessel, for tests to compare with tables.
#ifndef HOST_CALLLOG_H
#define HOST_CALLLOG_H

#include <string>
#include <vector>

namespace host
{

// One call: its name as the SDK spells it, its numeric arguments in order (vectors give three
// numbers, handles the index of the element they name, or -1 for none) and its text argument.
struct CallRecord {
    std::string name;
    std::vector<double> args;
    std::string text;
};

} // namespace host

#endif // HOST_CALLLOG_H
