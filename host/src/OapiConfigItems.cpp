// OapiConfigItems.cpp: the oapi function that reads a key of the class config a module is handed.
#include <cstring>

#include "ClassConfigKeys.h"
#include "SimulationImpl.h"
#include "TextUtil.h"

namespace
{

// The most a value fills of the module's buffer, its closing zero included: a module that gives
// 256 characters gets any value whole or cut, never written past.
constexpr size_t CONFIG_VALUE_SIZE = 256;

} // namespace

bool oapiReadItem_string(FILEHANDLE f, char *item, char *string)
{
    host::FileCursor *in = host::cursorOf(f, host::FileCursor::CONFIG);
    std::string value;
    bool found = false;
    if (in && item && string) {
        host::ConfigFile cfg;
        cfg.lines = in->lines;
        found = host::classKey(cfg, item, value);
    }
    if (found) {
        value = host::trim(value).substr(0, CONFIG_VALUE_SIZE - 1);
        memcpy(string, value.c_str(), value.size() + 1);
    }
    if (host::contextLogging())
        host::logContext("oapiReadItem_string", {found ? 1.0 : 0.0},
                         std::string(item ? item : "") + " " + value);
    return found;
}
