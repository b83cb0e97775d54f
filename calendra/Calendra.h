/*
 * The data interface of libCalendra.so for the greeting-card program: it reads the planner's
 * data file without the planner running and hands out, for one month, the text of every
 * day's notes.
 *
 * Calling order: VormaDatOpen, any number of VormaDatGenerateData, then VormaDatClose before
 * the next VormaDatOpen. The library state is process-wide; call from one thread at a time.
 * Texts and paths are UTF-8.
 */
#ifndef ALMANORA_CALENDRA_H
#define ALMANORA_CALENDRA_H

#ifdef __cplusplus
extern "C" {
#endif

/*
 * The size, in bytes with the terminating NUL, of every buffer passed to
 * VormaDatGenerateData. A day whose notes need more is cut after its last whole line that fits.
 */
#define VORMADAT_MAX_DAY_TEXT 4096

/*
 * Opens the data file "planr32.dat" of the planner's data folder, found whatever the case of
 * its name. folder is joined to the file name as it is, so it must end in "/" (or "\\").
 * Returns 1 when the file was opened and read, 0 when it cannot be opened or is damaged; after
 * 0 nothing of the file is held.
 */
int VormaDatOpen(const char* folder);

/* Forgets the data read by VormaDatOpen. */
void VormaDatClose(void);

/*
 * Writes the day texts of month (1-12) of year: texts[d - 1] receives the notes of day d, one
 * line each ending in "\n", NUL-terminated, at most VORMADAT_MAX_DAY_TEXT bytes. texts must
 * hold at least as many buffers as the month has days. Without an open data file every day
 * text is empty.
 */
void VormaDatGenerateData(int month, int year, char** texts);

#ifdef __cplusplus
}
#endif

#endif
