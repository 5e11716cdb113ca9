#pragma once
// Start-up services of the Windows program that Linux does not need: socket support needs no
// initialisation and Qt widgets need no control containment. Both succeed and do nothing.

inline bool InitializeSockets() {
    return true;
}
inline void EnableControlContainment() {}
