#pragma once
// The application: start-up runs the main window modally once; when it closes, the program
// ends.

class CKelvarothApp {
public:
    // Runs the main window; returns false (nothing else to run) once it has closed.
    bool InitInstance();
};
