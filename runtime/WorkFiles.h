#pragma once
// The names of the files a consultation keeps in its working folder.

// The facts of the last run, and the file "View Facts" edits by default.
inline constexpr char kFactsFileName[] = "Facts.cnf";
// The explanation trail of the last run.
inline constexpr char kExplanationFileName[] = "Explanation.dat";
