#pragma once
// Results of a modal window, as the runtime and the windows exchange them.

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
// The external-variable window's Exit: the caller abandons the run silently.
inline constexpr int kExternalExit = 3;
