/*
 * Supplies values from outside the rule run and manages database connections. The four source
 * functions ignore their arguments and return empty lists, while connections come from a
 * replaceable factory. An external variable is looked up among the facts first; failing that, the
 * installed asker gets a request with the facts and the trail. Its reply updates the shared value,
 * stop flag and facts, unless the user chose Exit, which leaves as an exception.
 */
#include "runtime/ExternalSources.h"

#include "runtime/Errors.h"
#include "runtime/FactTable.h"
#include "runtime/QuestionInterface.h"
#include "runtime/RuntimeState.h"

#include <utility>

std::vector<std::string> GetValuesFromDatabase(const std::string& /*text2*/,
                                               const std::string& /*text1*/) {
    // All four sources answer with an empty list and no exception, so a caller sees the same
    // result as from a source that had no values.
    return {};
}

std::vector<std::string> GetValuesFromSocket(const std::string& /*text1*/, const int& /*number1*/,
                                             const int& /*number2*/, const std::string& /*text2*/,
                                             int /*reserved*/) {
    return {};
}

std::vector<std::string> GetValuesFromCom(const std::string& /*text*/, const int& /*number1*/,
                                          const int& /*number2*/, const int& /*number3*/,
                                          const int& /*number4*/, int /*reserved*/) {
    return {};
}

std::vector<std::string> GetValuesFromFtp(const std::string& /*text1*/,
                                          const std::string& /*text2*/,
                                          const std::string& /*text3*/,
                                          const std::string& /*text4*/,
                                          const std::string& /*text5*/) {
    return {};
}

void SourceNoOp2(std::string /*first*/, std::string /*second*/) {}

void SourceNoOp4(std::string /*first*/, std::string /*second*/, std::string /*third*/,
                 std::string /*fourth*/) {}

namespace {

constexpr char kNoDatabaseLibrary[] = "No database library is available on this system";
constexpr char kNoConnection[] = "Invalid pointer: no connection object";

// No database library is linked into the program: nothing can be opened.
class UnavailableDatabaseConnection : public DatabaseConnection {
public:
    void Open(const std::string& /*connectionString*/, const std::string& /*user*/,
              const std::string& /*password*/, int /*options*/) override {
        throw PlatformError(kNoDatabaseLibrary);
    }
    // Reporting closed keeps CloseDbConnection away from the throwing Close below, so an unopened
    // connection of this kind can still be released without an error.
    int State() override { return kStateClosed; }
    void Close() override { throw PlatformError(kNoDatabaseLibrary); }
};

// A local static is built on first use, so the factory can be set or read even while other files'
// globals are being initialised. It starts empty, and the returned reference lets the setter
// replace it.
std::function<DatabaseConnectionPtr()>& Factory() {
    static std::function<DatabaseConnectionPtr()> factory;
    return factory;
}

// Gives an empty pointer the same exception type as a failed open, so callers have one type to
// catch.
DatabaseConnection& Require(const DatabaseConnectionPtr& connection) {
    if (!connection) {
        throw PlatformError(kNoConnection);
    }
    return *connection;
}

} // namespace

DatabaseConnectionPtr CreateDatabaseConnection() {
    // Calling an empty std::function would throw std::bad_function_call, so the default is chosen
    // here instead.
    if (Factory()) {
        return Factory()();
    }
    return std::make_unique<UnavailableDatabaseConnection>();
}

void SetDatabaseConnectionFactory(std::function<DatabaseConnectionPtr()> factory) {
    Factory() = std::move(factory);
}

bool OpenDbConnection(DatabaseConnectionPtr& connection, std::string connectionString) {
    constexpr int kUnspecifiedOptions = -1;
    Require(connection).Open(connectionString, "", "", kUnspecifiedOptions);
    return true;
}

void CloseDbConnection(DatabaseConnectionPtr& connection) {
    DatabaseConnection& open = Require(connection);
    if (open.State() == DatabaseConnection::kStateOpen) {
        open.Close();
    }
    // Reached only when State and Close did not throw; after a failure the caller's pointer still
    // holds the connection.
    connection.reset();
}

std::string AskExternalVariable(std::string name, DataType type) {
    const std::string known = GetFactValue(name);
    if (!known.empty()) {
        return known;
    }
    ExternalVariableAsker* asker = GetExternalVariableAsker();
    if (asker == nullptr) {
        // A window that could not open reports nothing and changes no facts.
        return g_strExternalValue;
    }
    ExternalVariableRequest request;
    // The name may be moved from here because the fact lookup above was its last use.
    request.name = std::move(name);
    request.type = type;
    request.facts = g_facts;
    request.explanation = g_explanation;
    ExternalVariableReply reply = asker->Ask(request);
    // Tested before anything from the reply is stored, so after Exit this function has changed
    // neither the value, the stop flag nor the facts.
    if (reply.result == kExternalExit) {
        throw TextError("");
    }
    // When nothing was handed over, both globals keep their contents, and the return below gives
    // the value already held. The facts are still replaced.
    if (reply.handed) {
        SetExternalVariableResult(std::move(reply.value), reply.stop);
    }
    g_facts = std::move(reply.facts);
    return g_strExternalValue;
}

void SetExternalVariableResult(std::string value, bool stop) {
    g_strExternalValue = std::move(value);
    // Written with every stored answer, so a false here also clears a stop left by an earlier one.
    g_bStopRun = stop;
}
