#pragma once
// The value model: data types, source kinds, source texts, value entries and CNF texts.

#include <string>
#include <string_view>

// Data type code of a variable. Codes outside 1..6 can occur and must be tolerated.
using DataType = int;
inline constexpr DataType kTypeString = 1;
inline constexpr DataType kTypeLong = 2;
inline constexpr DataType kTypeInteger = 3;
inline constexpr DataType kTypeDate = 4;
inline constexpr DataType kTypeDouble = 5;
inline constexpr DataType kTypeBoolean = 6;

// Where an attribute's values come from when no fact gives them.
using SourceKind = int;
inline constexpr SourceKind kSourceUser = 1;
inline constexpr SourceKind kSourceDatabase = 3;
inline constexpr SourceKind kSourceCom = 8;
inline constexpr SourceKind kSourceFtp = 9;
inline constexpr SourceKind kSourceSocket = 10;

// The cluster [3] of an externally sourced variable's fact rows.
inline constexpr char kExtVarMarker[] = "&ExtVar&";

// Source texts: the last field of a fact row.
inline constexpr char kFromUser[] = " from the User";
inline constexpr char kFromDatabase[] = " from the Database";
inline constexpr char kFromCom[] = " from the COM";
inline constexpr char kFromFtp[] = " from the FTP";
inline constexpr char kFromSocket[] = " from the Socket";
inline constexpr char kFromRules[] = " from the Rules";
inline constexpr char kFromFactFile[] = " from the Fact File";
inline constexpr char kFromDefaultValue[] = " from the Default Value";

// The source text of the facts yielded by a source kind; "" for kinds that yield nothing.
std::string SourceText(SourceKind kind);

// A value entry is one text: value + " CNF " + CNF text.
using ValueEntry = std::string;
ValueEntry MakeValueEntry(const std::string& value, const std::string& cnfText);

// A value entry read back the one way every reader reads it: split at "CNF"; the value part
// keeps the blank before "CNF", the CNF part the blank after it. An entry without "CNF" has
// an empty CNF part (hasCnf false), which reads as 0.
struct ValueEntryParts {
    std::string value;
    std::string cnf;
    bool hasCnf = false;
    double Cnf() const; // the CNF part read with the locale-free atof
};
ValueEntryParts ReadValueEntry(const std::string& entry);

// The same reading as views into the entry, for readers that only look at the parts; the
// entry must outlive the view.
struct ValueEntryView {
    std::string_view value;
    std::string_view cnf;
    bool hasCnf = false;
    double Cnf() const; // the CNF part read with the locale-free atof
};
ValueEntryView ReadValueEntryView(std::string_view entry);

// The full CNF text: "%f" ("100.000000", "62.500000").
std::string FullCnfText(double cnf);
// The shown CNF text: the characters before the first "." (the whole text without one).
std::string ShownCnfText(std::string_view cnfText);
// The shown text of the full CNF text of cnf: its whole-number part, cut and not rounded.
std::string ShownCnfOf(double cnf);
// Appends ShownCnfOf(cnf) to the text.
void AppendShownCnf(std::string& text, double cnf);
// Room for the shown text of a whole-number CNF.
struct ShownCnfDigits {
    char digits[24];
};
// ShownCnfOf(cnf), written into the room, when cnf is a whole number well within a double's
// exact integers (negative zero excepted); empty for every other CNF.
std::string_view WholeShownCnf(double cnf, ShownCnfDigits& room);

// (a / 100 * b / 100) * 100, in that order, nothing clamped.
double MultiplyCnf(double a, double b);

// MM/DD/YYYY to the day number counted from 1899-12-30. Throws TextError
// "Error while converting date to double" for a text that is no such date.
double DateToDouble(const std::string& text);
