/*
 * Fuzzer entry point passing each input to loadDataFileInput; always returns 0.
 */
#include "LoadDataFileInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    loadDataFileInput(data, size);
    return 0;
}
