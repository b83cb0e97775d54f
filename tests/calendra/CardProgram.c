/*
 * Plays the greeting-card program: loads libCalendra.so by path, looks its three calls up by
 * name, opens a data folder and prints the day texts of the months asked for.
 *
 * usage: card_program <library> <folder> <month> <year> [<month> <year> ...]
 * output: "open <result>", then per month "month <m> <year> <days written>" and one line
 * "<day>|<text with each newline shown as \n>" per written day.
 */
#include "Calendra.h"

#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef int (*OpenFunction)(const char*);
typedef void (*CloseFunction)(void);
typedef void (*GenerateFunction)(int, int, char**);

#define BUFFERS 31
static const char untouched[] = "\001untouched";

static void printEscaped(const char* text)
{
    for (; *text != '\0'; ++text) {
        if (*text == '\n')
            fputs("\\n", stdout);
        else
            putchar(*text);
    }
    putchar('\n');
}

static void printMonth(GenerateFunction generate, int month, int year, char** texts)
{
    int day;
    int written = 0;
    for (day = 0; day < BUFFERS; ++day) strcpy(texts[day], untouched);
    generate(month, year, texts);
    while (written < BUFFERS && strcmp(texts[written], untouched) != 0) ++written;
    printf("month %d %d %d\n", month, year, written);
    for (day = 0; day < written; ++day) {
        printf("%d|", day + 1);
        printEscaped(texts[day]);
    }
}

int main(int argc, char** argv)
{
    void* library;
    OpenFunction open;
    CloseFunction close;
    GenerateFunction generate;
    char* texts[BUFFERS];
    int i;

    if (argc < 3 || argc % 2 != 1) {
        fprintf(stderr, "usage: %s <library> <folder> [<month> <year> ...]\n", argv[0]);
        return 2;
    }
    library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (library == NULL) {
        fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    *(void**)&open = dlsym(library, "VormaDatOpen");
    *(void**)&close = dlsym(library, "VormaDatClose");
    *(void**)&generate = dlsym(library, "VormaDatGenerateData");
    if (open == NULL || close == NULL || generate == NULL) {
        fprintf(stderr, "an export is missing\n");
        return 1;
    }
    for (i = 0; i < BUFFERS; ++i) texts[i] = malloc(VORMADAT_MAX_DAY_TEXT);

    printf("open %d\n", open(argv[2]));
    for (i = 3; i + 1 < argc; i += 2) printMonth(generate, atoi(argv[i]), atoi(argv[i + 1]), texts);
    close();

    for (i = 0; i < BUFFERS; ++i) free(texts[i]);
    dlclose(library);
    return 0;
}
