#pragma once
// What the asking pass hands the windows that ask the user for a value, and what it gets back.
// The runtime owns these interfaces; the question dialog and the external-variable dialog
// implement them, and tests script them.

#include "common/DialogResult.h"
#include "runtime/Tables.h"
#include "runtime/Values.h"

#include <string>
#include <vector>

// One question about one attribute.
struct QuestionRequest {
    std::string name;
    std::string question;
    DataType type = 0;
    bool multiValued = false;
    std::vector<std::string> offeredValues;
    double min = 0.0;
    double max = 0.0;
    std::string pictureFile;
    std::string helpFile;
    FactTable facts;
    ExplanationList explanation;
    ConditionCatalog catalog;
};

struct QuestionReply {
    int result = 0;     // IDOK, IDCANCEL, or anything else for a window that failed to open
    std::string answer; // after IDOK: value entries joined by ","
    std::string cnf;    // the CNF text as typed
    FactTable facts;    // the window's facts table; always replaces g_facts
};

class QuestionAsker {
public:
    virtual ~QuestionAsker() = default;
    virtual QuestionReply Ask(const QuestionRequest& request) = 0;
};

// The value of one external variable. The reply says how the window closed and, after OK or
// Abort, the value and whether the run stops, which the runtime then reports through
// SetExternalVariableResult.
struct ExternalVariableRequest {
    std::string name;
    DataType type = 0;
    FactTable facts;
    ExplanationList explanation;
};

struct ExternalVariableReply {
    int result = 0;      // IDOK after OK or Abort, kExternalExit after Exit/Esc/close box
    bool handed = false; // OK or Abort handed over `value` and `stop`
    std::string value;
    bool stop = false;
    FactTable facts; // the window's facts table
};

class ExternalVariableAsker {
public:
    virtual ~ExternalVariableAsker() = default;
    virtual ExternalVariableReply Ask(const ExternalVariableRequest& request) = 0;
};

// The askers in use. Without one installed, a question behaves like a window that failed to
// open: no answer, facts unchanged, no flag touched. The caller keeps ownership.
void SetQuestionAsker(QuestionAsker* asker);
QuestionAsker* GetQuestionAsker();
void SetExternalVariableAsker(ExternalVariableAsker* asker);
ExternalVariableAsker* GetExternalVariableAsker();
