// Result.h: success or failure of a host operation, with a message for the user when it failed.
#ifndef HOST_RESULT_H
#define HOST_RESULT_H

#include <string>

namespace host
{

struct Result {
    bool ok = true;
    std::string message; // on failure: what went wrong, naming the file and line where there is one

    explicit operator bool() const { return ok; }
    static Result success() { return Result(); }
    static Result failure(const std::string &message)
    {
        Result r;
        r.ok = false;
        r.message = message;
        return r;
    }
};

} // namespace host

#endif // HOST_RESULT_H
