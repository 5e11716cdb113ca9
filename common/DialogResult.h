#pragma once
// Results of a modal window, as the runtime and the windows exchange them. Standard C++ only:
// both the runtime and the platform layer use it, and neither depends on the other for it.

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
// The external-variable window's Exit: the caller abandons the run silently.
inline constexpr int kExternalExit = 3;
