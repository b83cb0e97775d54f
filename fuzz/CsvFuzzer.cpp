/*
 * Fuzzer entry point: passes each input to readCsvInput and always returns 0.
 */
#include "CsvInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    readCsvInput(data, size);
    return 0;
}
