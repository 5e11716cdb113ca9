/*
 * Joins text only: an empty folder gives "/name", a root path.
 */
#include "runtime/Paths.h"

std::string JoinPath(const std::string& folder, const std::string& name) {
    return folder + "/" + name;
}
