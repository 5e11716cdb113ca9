#pragma once
// What the program sets on its QApplication once it exists, shared with the window benchmarks
// so that they measure the program's own set-up.

// Numbers in the C form (QApplication makes the C library follow the user's locale), the
// application name "Kelvaroth", its version, the desktop entry it belongs to, the window icon
// and the font the dialog templates are laid out for.
void SetUpApplication();
