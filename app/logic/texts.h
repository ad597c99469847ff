// The words both front ends show that belong to no game: the program's name,
// the captions of its messages, the buttons of its prompts and messages, the
// button that prints a sheet.
// "&" marks a button's access key, as in the menus' texts (app/logic/menus.h).
#pragma once

#include <string_view>

namespace app {

// The program's name: the caption of its plain messages and error boxes, the
// creator of a sheet's PDF.
inline constexpr std::string_view kProgramName = "Torvélin";

// A message's caption by its kind.
inline constexpr std::string_view kWarningCaption = "Avertissement";
inline constexpr std::string_view kErrorCaption = "Erreur";
inline constexpr std::string_view kInformationCaption = "Information";
inline constexpr std::string_view kConfirmationCaption = "Confirmation";

// The buttons of the prompts and messages.
inline constexpr std::string_view kOkButton = "OK";
inline constexpr std::string_view kCancelButton = "Annuler";
inline constexpr std::string_view kYesButton = "&Oui";
inline constexpr std::string_view kNoButton = "&Non";

// The button that prints a sheet: the worksheet dialog's, the sheet's page's.
inline constexpr std::string_view kPrintButton = "&Imprimer";

}  // namespace app
