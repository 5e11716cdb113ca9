#pragma once
// The EndGame knowledge base as data: its cluster, its goal, its seven attributes with their
// questions and value labels, and the comparisons each label stands for. The rule table is in
// EndGameRules.h.

#include "runtime/Values.h"

#include <array>
#include <cstddef>

inline constexpr char kEndGameCluster[] = "EndGame";

// One comparison of an attribute's values with a constant, made by the attribute record's own
// operator: <= and > with an integer, == with a text.
enum class LabelTestKind { AtMost, Above, Equals };

struct LabelTest {
    LabelTestKind kind;
    int number;       // AtMost, Above
    const char* text; // Equals
};

// A value label of an attribute: its text, its one-character code in the rule table, and the
// tests it stands for, made in order; the label holds when every test holds.
struct ValueLabel {
    char code;
    const char* text;
    std::size_t testCount;
    std::array<LabelTest, 2> tests;
};

inline constexpr std::size_t kMaxLabels = 3;

struct LabelSet {
    std::size_t count;
    std::array<ValueLabel, kMaxLabels> labels;
};

// A whole-number distance falls into exactly one of three ranges.
inline constexpr LabelSet kDistanceLabels{
    3,
    {{{'1', "<= 1", 1, {{{LabelTestKind::AtMost, 1, nullptr}}}},
      {'2',
       "> 1 and <= 2",
       2,
       {{{LabelTestKind::Above, 1, nullptr}, {LabelTestKind::AtMost, 2, nullptr}}}},
      {'3', "> 2", 1, {{{LabelTestKind::Above, 2, nullptr}}}}}}};

// A yes/no value is "FALSE" or "TRUE".
inline constexpr LabelSet kYesNoLabels{
    2,
    {{{'F', "FALSE", 1, {{{LabelTestKind::Equals, 0, "FALSE"}}}},
      {'T', "TRUE", 1, {{{LabelTestKind::Equals, 0, "TRUE"}}}}}}};

// The definition of an attribute, in the order its record takes it, and its value labels.
struct AttributeDefinition {
    const char* name;
    DataType type;
    SourceKind source;
    bool multiValued;
    const char* question;
    double min;
    double max;
    const char* cluster;
    const char* pictureFile;
    const char* helpFile;
    const LabelSet* labels;
};

inline constexpr std::size_t kAttributeCount = 7;

// In the order of definition, of acquisition, of the tests in every rule and of the
// explanation lines.
inline constexpr std::array<AttributeDefinition, kAttributeCount> kEndGameAttributes{{
    {"King2Knight", kTypeInteger, kSourceUser, false,
     "What is the distance from the King to the Knight?", 0.0, 0.0, kEndGameCluster, "", "",
     &kDistanceLabels},
    {"King2Rook", kTypeInteger, kSourceUser, false,
     "What is the distance from the King to the Rook?", 0.0, 0.0, kEndGameCluster, "", "",
     &kDistanceLabels},
    {"Knight2WKing", kTypeInteger, kSourceUser, false,
     "What is the distance between the knight and the white king?", 0.0, 0.0, kEndGameCluster, "",
     "", &kDistanceLabels},
    {"KRKInLine", kTypeBoolean, kSourceUser, false, "Are the King, Rook, and Knight in line?", 0.0,
     0.0, kEndGameCluster, "", "", &kYesNoLabels},
    {"Rook2WKing", kTypeInteger, kSourceUser, false,
     "What is the distance from the Rook to the White King?", 0.0, 0.0, kEndGameCluster, "", "",
     &kDistanceLabels},
    {"RookOnKing", kTypeBoolean, kSourceUser, false, "Does the rook bear on the black king?", 0.0,
     0.0, kEndGameCluster, "", "", &kYesNoLabels},
    {"RookOnKnight", kTypeBoolean, kSourceUser, false, "Does the rook bear on the knight?", 0.0,
     0.0, kEndGameCluster, "", "", &kYesNoLabels},
}};

// The goal: its definition, its allowed values, and the value it takes in the asking pass when
// no rule fires (one empty value, with the CNF g_dDefaultCnf).
struct GoalDefinition {
    const char* name;
    DataType type;
    bool flag;
    std::array<const char*, 2> allowedValues;
    std::array<const char*, 1> defaultValues;
};

inline constexpr GoalDefinition kEndGameGoal{"Game", kTypeString, false, {"Lost", "Safe"}, {""}};
