#pragma once
// Settings of the external value sources an attribute can draw on. Nothing in this program
// fills them; acquisition hands their fields to the source functions, which ignore them. The
// fields carry neutral names because nothing gives them a meaning beyond their types.

#include <string>

struct DatabaseSettings {
    std::string m_strText1;
    std::string m_strText2;
};

struct SocketSettings {
    std::string m_strText1;
    int m_nNumber1 = 0;
    int m_nNumber2 = 0;
    std::string m_strText2;
};

struct ComSettings {
    std::string m_strText;
    int m_nNumber1 = 0;
    int m_nNumber2 = 0;
    int m_nNumber3 = 0;
    int m_nNumber4 = 0;
};

struct FtpSettings {
    std::string m_strText1;
    std::string m_strText2;
    std::string m_strText3;
    std::string m_strText4;
    std::string m_strText5;
};

// Each empties every text and zeroes every number of its record.
void ClearDatabaseSettings(DatabaseSettings& settings);
void ClearSocketSettings(SocketSettings& settings);
void ClearComSettings(ComSettings& settings);
void ClearFtpSettings(FtpSettings& settings);
