; The Windows installer: installs Quivora for all users into Program Files, with Start-menu
; entries and an uninstaller. Built by bauen.sh, which passes VERSION, QUELLE (the folder
; with everything the program needs) and ZIEL (the installer's file name).
; A 64-bit installer for the 64-bit program: it runs wherever the program runs, and
; writes the program's folder and registry keys in the system's own 64-bit views.
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"

Name "Quivora"
OutFile "${ZIEL}"
InstallDir "$PROGRAMFILES64\Quivora"
RequestExecutionLevel admin
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1031 "ProductName" "Quivora"
VIAddVersionKey /LANG=1031 "FileDescription" "Quivora – Quizspiel für den Unterricht"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ICON "${QUELLE}\quivora.ico"
!define MUI_UNICON "${QUELLE}\quivora.ico"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

!define DEINSTALL "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quivora"

Section "Quivora"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${QUELLE}\*.*"
  WriteUninstaller "$INSTDIR\Deinstallieren.exe"
  CreateDirectory "$SMPROGRAMS\Quivora"
  CreateShortcut "$SMPROGRAMS\Quivora\Quivora.lnk" "$INSTDIR\quivora.exe" "" "$INSTDIR\quivora.exe" 0
  CreateShortcut "$SMPROGRAMS\Quivora\Quivora mit Fragendesigner.lnk" "$INSTDIR\quivora.exe" "/F" "$INSTDIR\quivora.exe" 0
  CreateShortcut "$SMPROGRAMS\Quivora\Handbuch.lnk" "$INSTDIR\Fragen\handbuch\handbuch.html"
  WriteRegStr HKLM "${DEINSTALL}" "DisplayName" "Quivora"
  WriteRegStr HKLM "${DEINSTALL}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${DEINSTALL}" "DisplayIcon" "$INSTDIR\quivora.exe"
  WriteRegStr HKLM "${DEINSTALL}" "Publisher" "Quivora-Team"
  WriteRegStr HKLM "${DEINSTALL}" "UninstallString" '"$INSTDIR\Deinstallieren.exe"'
  WriteRegStr HKLM "${DEINSTALL}" "QuietUninstallString" '"$INSTDIR\Deinstallieren.exe" /S'
  WriteRegDWORD HKLM "${DEINSTALL}" "NoModify" 1
  WriteRegDWORD HKLM "${DEINSTALL}" "NoRepair" 1
SectionEnd

; The uninstaller removes what the installer put there; the users' own files (winners
; lists and the selection file under %APPDATA%\Quivora, their question files) stay.
Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Quivora\*.lnk"
  RMDir "$SMPROGRAMS\Quivora"
  RMDir /r "$INSTDIR\plugins"
  RMDir /r "$INSTDIR\translations"
  RMDir /r "$INSTDIR\Fragen"
  Delete "$INSTDIR\*.exe"
  Delete "$INSTDIR\*.dll"
  Delete "$INSTDIR\qt.conf"
  Delete "$INSTDIR\quivora.ico"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${DEINSTALL}"
SectionEnd
