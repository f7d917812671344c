/*
 * Gives typed names to the message box styles and to the button ids a box returns. A style is
 * built by OR from at most one value out of each group: buttons, icon, default button and
 * modality, plus single-bit options. The masks take such a style apart again.
 */
#pragma once

#include <windows.h>

// The styles of message boxes and the buttons they answer.
class MessageBoxFlags {
public:
    // The button sets are numbers within one field, not separate bits, so two of them must not be
    // combined.
    static constexpr UINT mb_okcancel = MB_OKCANCEL;
    static constexpr UINT mb_abortretryignore = MB_ABORTRETRYIGNORE;
    static constexpr UINT mb_yesnocancel = MB_YESNOCANCEL;
    static constexpr UINT mb_yesno = MB_YESNO;
    static constexpr UINT mb_retrycancel = MB_RETRYCANCEL;
    static constexpr UINT mb_canceltrycontinue = MB_CANCELTRYCONTINUE;
    // Several icon names share a value: error, stop and hand; warning and exclamation; information
    // and asterisk. A switch cannot have a case for both names of a pair.
    static constexpr UINT mb_iconerror = MB_ICONERROR;
    static constexpr UINT mb_iconstop = MB_ICONSTOP;
    static constexpr UINT mb_iconwarning = MB_ICONWARNING;
    static constexpr UINT mb_iconinformation = MB_ICONINFORMATION;
    // Counts buttons from the left; the first is zero and so the default when no value is given.
    static constexpr UINT mb_defbutton1 = MB_DEFBUTTON1;
    static constexpr UINT mb_defbutton2 = MB_DEFBUTTON2;
    static constexpr UINT mb_defbutton3 = MB_DEFBUTTON3;
    static constexpr UINT mb_defbutton4 = MB_DEFBUTTON4;
    static constexpr UINT mb_applmodal = MB_APPLMODAL;
    static constexpr UINT mb_systemmodal = MB_SYSTEMMODAL;
    static constexpr UINT mb_taskmodal = MB_TASKMODAL;
    // Adds a Help button, which sends WM_HELP to the owner and leaves the box open.
    static constexpr UINT mb_help = MB_HELP;
    static constexpr UINT mb_setforeground = MB_SETFOREGROUND;
    static constexpr UINT mb_topmost = MB_TOPMOST;
    static constexpr UINT mb_right = MB_RIGHT;
    // Masks pick one group out of a style. With mb_yesno 0x4, mb_iconerror 0x10 and mb_defbutton2
    // 0x100 the style is 0x114, and the type, icon and default masks give back 0x4, 0x10 and
    // 0x100.
    static constexpr UINT mb_typemask = MB_TYPEMASK;
    static constexpr UINT mb_iconmask = MB_ICONMASK;
    static constexpr UINT mb_defmask = MB_DEFMASK;
    static constexpr UINT mb_modemask = MB_MODEMASK;
    // Is zero, so it can be recognised only by comparing the masked value, not by testing a bit.
    static constexpr UINT mb_ok = MB_OK;
    static constexpr UINT mb_iconhand = MB_ICONHAND;
    static constexpr UINT mb_iconquestion = MB_ICONQUESTION;
    static constexpr UINT mb_iconexclamation = MB_ICONEXCLAMATION;
    static constexpr UINT mb_iconasterisk = MB_ICONASTERISK;
    static constexpr int idok = IDOK;
    static constexpr int idcancel = IDCANCEL;
    static constexpr int idabort = IDABORT;
    static constexpr int idretry = IDRETRY;
    static constexpr int idignore = IDIGNORE;
    static constexpr int idyes = IDYES;
    static constexpr int idno = IDNO;
    static constexpr int idclose = IDCLOSE;
    static constexpr int idhelp = IDHELP;
    // Try Again and Continue have ids of their own, distinct from Retry and Ignore.
    static constexpr int idtryagain = IDTRYAGAIN;
    static constexpr int idcontinue = IDCONTINUE;
};
