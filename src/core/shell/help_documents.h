#pragma once
// The user guide and the operating instructions that lie beside the program, and which
// of them each help command opens.
//
// How a window uses it: each help control calls Planner::OpenHelp with its entry (F1
// and the "Hilfe" menu item: HelpEntry::Menu, the help tool button: ToolButton, the
// welcome page's button: WelcomeButton, the instructions tool button and menu item:
// Instructions); "Speichern" of the instructions menu calls Planner::SaveInstructions.
// Both go through UiPort (OpenDocument, ChooseSaveFile with a proposed name).
#include <string>

namespace ravovev {

enum class HelpEntry {
  Menu,           // menu item "Hilfe" and F1: the guide of the active language (an English
                  // user pressing F1 gets the English guide, as from every other help control)
  ToolButton,     // the tool bar's help button: the guide of the active language
  WelcomeButton,  // the start page's "Hilfe" button: the guide of the active language
  Instructions,   // the operating instructions of the active language
};

inline constexpr const char* kGuideGerman = "readme_deutsch.pdf";
inline constexpr const char* kGuideEnglish = "readme_english.pdf";
inline constexpr const char* kInstructionsGerman = "DOK-Q-7731_ZADArivi_Edition4_de_01-09.pdf";
inline constexpr const char* kInstructionsEnglish = "DOK-Q-7731_ZADArivi_Edition4_en_01-09.pdf";

// The document's file name for the entry in the active language (0 German).
std::string HelpDocumentName(HelpEntry entry, int language);

}  // namespace ravovev
