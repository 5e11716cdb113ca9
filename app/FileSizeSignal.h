#pragma once
// A write past the process's file-size limit (ulimit -f) would end the program through
// SIGXFSZ, with no message and the user's facts unsaved. With the signal ignored the write
// fails with EFBIG instead, and the writers report it as any other failed write.

// Called once at start-up, before anything is written.
void IgnoreFileSizeSignal();
