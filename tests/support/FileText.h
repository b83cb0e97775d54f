#pragma once

// The bytes of a file, for tests that check what the code under test wrote.

#include <fstream>
#include <sstream>
#include <string>

// The whole file as it is on disk; empty when it cannot be opened.
inline std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
