#pragma once
// ODBC-style connection strings, built from the fields of the connection-string form.

#include <string>

struct ConnectionFields {
    bool useDsn = false; // the source names a data source (DSN=) instead of a driver (DRIVER=)
    std::string source;
    std::string server;
    std::string port;
    std::string database;
    std::string user;
    std::string password;
};

// "DRIVER={source};" or "DSN=source;", then "SERVER=", "PORT=", "DATABASE=", "UID=" and "PWD="
// for each field that is not empty, each ended by ";". A value that holds ";", "{", "}" or "="
// or begins or ends with a blank (one of those Trim removes) is put in braces with every "}"
// doubled, so no text typed into a field can add a keyword of its own. The password goes in
// exactly as typed.
std::string BuildConnectionString(const ConnectionFields& fields);

// The same string as it may be shown: a password that was given reads as "********".
std::string DisplayedConnectionString(const ConnectionFields& fields);
