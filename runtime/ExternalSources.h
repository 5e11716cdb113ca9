#pragma once
// Values that come from outside the question dialog: the four external value sources (none of
// which delivers anything on this platform), two entry points without effect, the database
// connection's open and close, and the external-variable question.

#include "runtime/Tables.h"
#include "runtime/Values.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The value sources of the source kinds database, socket, serial port and FTP, called with the
// fields of the attribute's settings record. Each returns the value entries it fetched: always
// none.
std::vector<std::string> GetValuesFromDatabase(const std::string& text2, const std::string& text1);
std::vector<std::string> GetValuesFromSocket(const std::string& text1, const int& number1,
                                             const int& number2, const std::string& text2,
                                             int reserved);
std::vector<std::string> GetValuesFromCom(const std::string& text, const int& number1,
                                          const int& number2, const int& number3,
                                          const int& number4, int reserved);
std::vector<std::string> GetValuesFromFtp(const std::string& text1, const std::string& text2,
                                          const std::string& text3, const std::string& text4,
                                          const std::string& text5);

// Entry points that accept texts and do nothing.
void SourceNoOp2(std::string first, std::string second);
void SourceNoOp4(std::string first, std::string second, std::string third, std::string fourth);

// A connection to a database. Every failure is thrown as a PlatformError with its description.
class DatabaseConnection {
public:
    static constexpr int kStateClosed = 0;
    static constexpr int kStateOpen = 1;

    virtual ~DatabaseConnection() = default;
    // Opens synchronously (options -1: none given).
    virtual void Open(const std::string& connectionString, const std::string& user,
                      const std::string& password, int options) = 0;
    virtual int State() = 0;
    virtual void Close() = 0;
};

// Who holds a connection holds it through this pointer; an empty one holds no connection.
using DatabaseConnectionPtr = std::unique_ptr<DatabaseConnection>;

// A new connection object from the installed factory. The default one stands for the absence
// of any database library: its Open always fails, and it is never open.
DatabaseConnectionPtr CreateDatabaseConnection();
// Replaces the factory (an empty function restores the default).
void SetDatabaseConnectionFactory(std::function<DatabaseConnectionPtr()> factory);

// Opens the connection with the text, an empty user name and an empty password; true when it
// opened. A failed open, or an empty pointer, throws PlatformError instead of returning false.
bool OpenDbConnection(DatabaseConnectionPtr& connection, std::string connectionString);

// Closes the connection when it is open, then releases it, leaving the pointer empty. An empty
// pointer, or a failing State or Close, throws PlatformError.
void CloseDbConnection(DatabaseConnectionPtr& connection);

// The value of an external variable: the last fact of the name when its value is not empty;
// otherwise the external-variable window is asked; the value and stop flag that its OK or Abort
// handed over go through SetExternalVariableResult, then its facts are taken back, and
// g_strExternalValue is returned. The
// window's Exit throws TextError("") (the silent abandon of the run); then the facts are not
// taken back. Without a window installed, the facts stay and g_strExternalValue is returned.
std::string AskExternalVariable(std::string name, DataType type);

// How the external-variable window's answer is stored: the value goes to g_strExternalValue,
// the stop flag to g_bStopRun, in that order.
void SetExternalVariableResult(std::string value, bool stop);
