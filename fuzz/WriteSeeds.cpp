// Writes a few small, valid data files into the folder given as the argument: the starting
// corpus of the data-file fuzzer.

#include "SampleModel.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const SampleModelSize sizes[] = {{0, 0, 0}, {1, 0, 1}, {3, 2, 20}, {2, 3, 40}};
    int n = 0;
    for (const auto& size : sizes) {
        CDataModel model;
        buildSampleModel(model, size);
        const auto bytes = model.storeToBytes();
        std::ofstream out(std::string(argv[1]) + "/seed-" + std::to_string(n++) + ".dat", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::perror("writing a seed");
            return 1;
        }
    }
    return 0;
}
