#pragma once
// The "COM" window: the port, baud rate, parity, data bits and stop bits of a serial port,
// each picked from a fixed, sorted list, on template 139.
//
// The caller may preset the five texts, runs DoModal and, after IDOK, reads them: each holds
// its list's selected entry, or "" when none is selected. After IDCANCEL (Exit, Esc, the close
// box) they hold what they held before. Opening selects, in each list, the first entry that
// begins with the preset text, ignoring case. Nothing is refused.

#include "platform/Dialog.h"

#include <QString>

class CCOMDlg : public Dialog {
    Q_OBJECT

public:
    explicit CCOMDlg(QWidget* parent = nullptr);
    ~CCOMDlg() override;

    QString m_strBaudRate;
    QString m_strDataBits;
    QString m_strParity;
    QString m_strPort;
    QString m_strStopBits;

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;
};
