/*
 * Maps a help entry and a language to a file name: the three guide entries give the guide and
 * Instructions gives the instructions, with language 0 choosing German and any other value
 * English.
 */
#include "shell/help_documents.h"

namespace ravovev {

std::string HelpDocumentName(HelpEntry entry, int language) {
  const bool german = language == 0;
  switch (entry) {
    case HelpEntry::Menu:
    case HelpEntry::ToolButton:
    case HelpEntry::WelcomeButton: return german ? kGuideGerman : kGuideEnglish;
    case HelpEntry::Instructions: return german ? kInstructionsGerman : kInstructionsEnglish;
  }
  return kGuideGerman;
}

}  // namespace ravovev
