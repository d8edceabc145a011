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

// For texts that differ only in a blank or '-' against an underscore ("Base X", "Base_X"): as caseName,
// but with each underscore written as its code, "x5F".
inline std::string exactCaseName(const std::string &what)
{
    std::string spelled;
    for (char c : what)
        spelled += c == '_' ? std::string("x5F") : std::string(1, c);
    return caseName(spelled);
}

// A number as part of a case's name: 0.3 gives "0p3", -157.5 "minus157p5", 2 "2".
inline std::string numberName(double value)
{
    std::string text = std::to_string(value < 0 ? -value : value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    for (char &c : text)
        if (c == '.') c = 'p';
    return (value < 0 ? "minus" : "") + text;
}

} // namespace testsupport
