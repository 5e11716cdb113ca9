#pragma once
// Joining a folder and a file name into a path of the working folder.

#include <string>

// folder + "/" + name. A folder that already ends in "/" gives a double "/", which the
// file system reads as one.
std::string JoinPath(const std::string& folder, const std::string& name);
