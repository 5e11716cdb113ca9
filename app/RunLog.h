#pragma once
// The run log of the timed repeat mode: its time lines and its file, <working folder>/<project
// name>.log, which holds the lines of the last cycle.

#include <ctime>
#include <string>

// Both prefixes are twelve characters before the tab.
inline constexpr char kStartTimePrefix[] = "START TIME :\t";
inline constexpr char kEndTimePrefix[] = "END TIME   :\t";

// The local time as ctime renders it: "Www Mmm dd hh:mm:ss yyyy" and a line break, the day of
// the month padded with a blank, English names whatever the locale. A time that has no local
// form gives the line break alone.
std::string CalendarTimeText(std::time_t time);

// The prefix followed by the time's text; each line ends in the text's line break.
std::string StartTimeLine(std::time_t time);
std::string EndTimeLine(std::time_t time);

// Writes g_runLog, each entry followed by a line break, over the log file through the safe
// writer, so the file holds either the old lines or the new ones. A file that cannot be
// written is not reported; the lines stay in g_runLog.
void WriteRunLog();
