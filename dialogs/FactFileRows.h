#pragma once
// How the fact editor shows a fact on its grid and takes it back: the texts of the cluster
// and CNF columns, and the rows it reads from a facts file.

#include "runtime/Tables.h"
#include "runtime/Values.h"

#include <optional>
#include <string>
#include <string_view>

// How the grid shows the cluster marker of an externally sourced variable.
inline constexpr char kExternalVariable[] = "External Variable";

// "External Variable" for the marker in any letter case; any other cluster unchanged.
std::string ShownCluster(std::string_view cluster);
// The marker for "External Variable" in any letter case; any other text unchanged.
std::string StoredCluster(const std::string& shown);
// The CNF text cut before its first "."; whole when it has none or begins with one.
std::string ShownCnf(std::string_view cnf);

// One line of a facts file as the editor reads it: its "$"-fields, padded to four; a line
// whose cluster is exactly the marker keeps only its first three fields and the cluster
// "External Variable". An empty or blank line gives no row.
std::optional<FactRow> EditorRowOfLine(std::string line);
