#pragma once
// The "Socket" window: the host name, port number and socket type ("Stream" or "Datagram") of
// a socket source, on template 136.
//
// The caller may preset m_strHost, m_nPort and m_strSocketType, runs DoModal and then reads
// them, m_nSocketType and m_bExit. The port field takes digits only; a text that is no whole
// number is refused as the field is read, and a number beyond the 32-bit range reads as its
// end. OK refuses an empty host name (tested trimmed) and a port outside 1..30000, then sets
// m_nSocketType (1 for "Stream", else 2) and ends with IDOK and m_bExit false. Exit, Esc and
// the close box end with IDCANCEL and m_bExit true, reading nothing.

#include "platform/Dialog.h"

#include <QString>

class CSocketDlg : public Dialog {
    Q_OBJECT

public:
    static constexpr int kStream = 1;
    static constexpr int kDatagram = 2;

    explicit CSocketDlg(QWidget* parent = nullptr);
    ~CSocketDlg() override;

    int m_nSocketType = 0; // set by an accepted OK
    QString m_strHost;
    QString m_strSocketType;
    int m_nPort = 0;
    bool m_bExit = false;

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
};
