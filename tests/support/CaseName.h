// CaseName.h: a parameterised case's name from the text that describes it ("Ctrl+G" gives "Ctrl_G"),
// so that a case keeps its name whatever the build and can be picked out with --gtest_filter.
#pragma once

#include <cctype>
#include <string>

namespace testsupport
{

// Letters and digits stay; '+', blanks and '-' become '_', '.' 'p'; every other character its name or code.
inline std::string caseName(const std::string &what)
{
    std::string name;
    for (unsigned char c : what) {
        if (std::isalnum(c))
            name += (char)c;
        else if (c == '+' || c == ' ' || c == '-' || c == '_')
            name += '_';
        else if (c == '.')
            name += 'p';
        else if (c == '[')
            name += "LeftBracket";
        else if (c == ']')
            name += "RightBracket";
        else {
            static const char HEX[] = "0123456789ABCDEF";
            name += std::string("x") + HEX[c >> 4] + HEX[c & 15];
        }
    }
    return name.empty() ? "empty" : name;
}

} // namespace testsupport
