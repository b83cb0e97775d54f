// Started by the process tests: writes its current folder and then each of its arguments after
// the first, one per line, to the file its first argument names (whole, through a rename).

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 2) return 1;
    char folder[4096];
    if (::getcwd(folder, sizeof(folder)) == nullptr) return 1;
    const std::string target = argv[1];
    const std::string part = target + ".part";
    {
        std::ofstream out(part, std::ios::trunc);
        out << folder << '\n';
        for (int i = 2; i < argc; ++i) out << argv[i] << '\n';
    }
    return std::rename(part.c_str(), target.c_str()) == 0 ? 0 : 1;
}
